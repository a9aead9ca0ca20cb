#include "gui/shell/print_report.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_columns.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/options.h"
#include "gui/widgets/ui_services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace velor {

namespace {

// ---- Content --------------------------------------------------------------------------------------

// Transmit offset of a channel: TX minus RX with its sign; empty for simplex or without TX.
QString OffsetText(const Channel &ch) {
    if (ch.rx.IsNone() || ch.tx.IsNone())
        return QString();
    const int64_t diff = int64_t(ch.tx.LeadingUnits()) - int64_t(ch.rx.LeadingUnits());
    if (diff == 0)
        return QString();
    return (diff > 0 ? QStringLiteral("+") : QStringLiteral("-")) + FormatUnits(diff > 0 ? diff : -diff);
}

// The printed channel list: channel grid columns and the transmit offset (printed only), with their
// relative widths, in the order of the page.
constexpr int kOffset = -1;
struct PrintedColumn {
    int id; // a channel grid column, or kOffset
    double weight;
};
constexpr PrintedColumn kPrinted[] = {{col::Number, 0.55}, {col::Name, 1.0},   {col::Rx, 1.15},
                                      {col::Tx, 1.15},     {kOffset, 1.05},    {col::Decode, 0.95},
                                      {col::Encode, 0.95}, {col::Power, 0.85}, {col::Bandwidth, 0.85},
                                      {col::ScanAdd, 0.9}};

QList<std::pair<QString, QString>> MainSettings(const ProgramState &state) {
    const int l = state.CurrentLanguage;
    const MemoryImage &image = state.image();
    const BandLimits &bands = state.bands();
    const auto band = [&](int b) {
        return QStringLiteral("%1-%2 MHz").arg(bands.lower[size_t(b)]).arg(bands.upper[size_t(b)]);
    };

    QList<std::pair<QString, QString>> s{
        {Tr(l, /*% "Model" */ QT_TRID_NOOP("model")), ModelIdentifier(image)},
        {Tr(l, /*% "Band A" */ QT_TRID_NOOP("band-a")), band(0)},
        {Tr(l, /*% "Band B" */ QT_TRID_NOOP("band-b")), band(1)},
    };
    // Every option the options window shows, as it shows it: stored values without an item read as the
    // window reads them.
    const Options o = Options::Load(image).Normalized();
    for (const Field<Options> &f : Options::Table()) {
        if (!f.control || f.hidden)
            continue;
        const QString caption = f.caption.In(l) + (f.printNote ? Tr(l, f.printNote) : QString());
        s.append({caption, FieldValueText(f, o, l)});
    }
    return s;
}

// ---- Layout ---------------------------------------------------------------------------------------

struct PageMetrics {
    QRectF area; // the printable area, origin at its top left
    QFont title, text, bold;
    double line = 0;   // height of a line of text
    double row = 0;    // height of a table row
    double top = 0;    // where the body starts under the page header
    double bottom = 0; // where the body ends above the footer
    int channelRows = 1;
    int settingsRows = 1;
};

PageMetrics Measure(const ChannelReport &report, QPagedPaintDevice &device) {
    PageMetrics m;
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    m.area = QRectF(0, 0, paint.width(), paint.height());
    QFont base = QGuiApplication::font();
    if (report.language == kChinese) {
        // One font for the Chinese and the digits keeps every cell's text on the same line.
        base.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                          QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft YaHei"),
                          QStringLiteral("PingFang SC"), base.family()});
    }
    base.setPointSizeF(9);
    // No ligatures: text copied or searched in the PDF reads "Offset", not "O\uFB00set".
    base.setStyleStrategy(QFont::PreferNoShaping);
    m.text = QFont(base, &device);
    m.bold = m.text;
    m.bold.setBold(true);
    m.title = m.bold;
    m.title.setPointSizeF(13);
    const QFontMetricsF text(m.text, &device), title(m.title, &device);
    m.line = text.height();
    m.row = text.height() * 1.45;
    m.top = title.height() + m.line * 2.2;
    m.bottom = m.area.height() - m.line * 1.8;
    const double body = m.bottom - m.top;
    m.channelRows = std::max(1, int((body - m.row) / m.row));                // less the column header row
    m.settingsRows = std::max(1, int((body - m.row * 1.6) / (m.row * 1.1))); // less the page's heading
    return m;
}

struct Paging {
    int channelPages = 1;
    int settingsPages = 1;
    int Total() const { return channelPages + settingsPages; }
};

Paging Paginate(const ChannelReport &report, const PageMetrics &m) {
    Paging p;
    const auto pages = [](qsizetype items, int perPage) {
        return std::max<int>(1, int((items + perPage - 1) / perPage));
    };
    p.channelPages = pages(report.channels.size(), m.channelRows);
    p.settingsPages = pages(report.settings.size(), m.settingsRows * 2);
    return p;
}

QString Fit(const QString &text, const QFont &font, QPaintDevice *device, double width) {
    return QFontMetricsF(font, device).elidedText(text, Qt::ElideRight, width);
}

void DrawHeaderAndFooter(QPainter &p, const ChannelReport &report, const PageMetrics &m, int page,
                         int total) {
    const QRectF area = m.area;
    const double titleHeight = QFontMetricsF(m.title, p.device()).height();
    p.setFont(m.title);
    p.drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, report.title);
    p.setFont(m.text);
    p.drawText(QRectF(0, 0, area.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter, report.date);
    p.drawText(QRectF(0, titleHeight, area.width(), m.line), Qt::AlignLeft | Qt::AlignVCenter,
               report.fileName);
    const double rule = titleHeight + m.line * 1.4;
    p.drawLine(QPointF(0, rule), QPointF(area.width(), rule));
    const double footer = m.bottom + m.line * 0.6;
    p.drawLine(QPointF(0, footer), QPointF(area.width(), footer));
    p.drawText(QRectF(0, footer, area.width(), area.height() - footer), Qt::AlignHCenter | Qt::AlignBottom,
               report.pageFooter.arg(page).arg(total));
}

void DrawChannels(QPainter &p, const ChannelReport &report, const PageMetrics &m, int pageIndex) {
    double weights = 0;
    for (const PrintedColumn &c : kPrinted)
        weights += c.weight;
    QList<double> x{0};
    for (const PrintedColumn &c : kPrinted)
        x << x.last() + m.area.width() * c.weight / weights;
    const double pad = m.line * 0.3;
    const auto drawRow = [&](double y, const QStringList &cells, const QFont &font) {
        p.setFont(font);
        for (int c = 0; c < cells.size() && c + 1 < x.size(); ++c) {
            const QRectF cell(x[c] + pad, y, x[c + 1] - x[c] - 2 * pad, m.row);
            p.drawText(cell, Qt::AlignVCenter | (c == 1 ? Qt::AlignLeft : Qt::AlignHCenter),
                       Fit(cells[c], font, p.device(), cell.width()));
        }
    };

    double y = m.top;
    p.fillRect(QRectF(0, y, m.area.width(), m.row), QColor(225, 225, 225));
    drawRow(y, report.columns, m.bold);
    y += m.row;
    const qsizetype first = qsizetype(pageIndex) * m.channelRows;
    const qsizetype last = std::min<qsizetype>(report.channels.size(), first + m.channelRows);
    if (report.channels.isEmpty()) {
        p.setFont(m.text);
        p.drawText(QRectF(0, y, m.area.width(), m.row * 2), Qt::AlignCenter, report.noChannels);
        y += m.row * 2;
    }
    for (qsizetype r = first; r < last; ++r) {
        if ((r - first) % 2 == 1)
            p.fillRect(QRectF(0, y, m.area.width(), m.row), QColor(244, 244, 244));
        drawRow(y, report.channels[r], m.text);
        y += m.row;
    }
    // The grid: an outline, the column separators and a rule under the header row.
    p.drawRect(QRectF(0, m.top, m.area.width(), y - m.top));
    p.drawLine(QPointF(0, m.top + m.row), QPointF(m.area.width(), m.top + m.row));
    for (int c = 1; c + 1 < x.size(); ++c)
        p.drawLine(QPointF(x[c], m.top), QPointF(x[c], y));
}

void DrawSettings(QPainter &p, const ChannelReport &report, const PageMetrics &m, int pageIndex) {
    double y = m.top;
    p.setFont(m.bold);
    p.drawText(QRectF(0, y, m.area.width(), m.row), Qt::AlignLeft | Qt::AlignVCenter, report.settingsTitle);
    y += m.row * 1.6;
    const double gap = m.line * 2;
    const double columnWidth = (m.area.width() - gap) / 2;
    const double step = m.row * 1.1;
    const qsizetype perPage = qsizetype(m.settingsRows) * 2;
    const qsizetype first = pageIndex * perPage;
    const qsizetype last = std::min<qsizetype>(report.settings.size(), first + perPage);
    for (qsizetype i = first; i < last; ++i) {
        const qsizetype k = i - first;
        const double left = k < m.settingsRows ? 0 : columnWidth + gap;
        const double top = y + double(k % m.settingsRows) * step;
        const auto &[label, value] = report.settings[i];
        const double labelWidth = columnWidth * 0.5;
        p.setFont(m.text);
        p.drawText(QRectF(left, top, labelWidth, step), Qt::AlignLeft | Qt::AlignVCenter,
                   Fit(label, m.text, p.device(), labelWidth));
        p.setFont(m.bold);
        p.drawText(QRectF(left + labelWidth, top, columnWidth - labelWidth, step),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   Fit(value, m.bold, p.device(), columnWidth - labelWidth));
        p.setPen(QPen(QColor(200, 200, 200), 0));
        p.drawLine(QPointF(left, top + step), QPointF(left + columnWidth, top + step));
        p.setPen(QPen(Qt::black, 0));
    }
}

void PrepareLayout(QPagedPaintDevice &device) {
    device.setPageOrientation(QPageLayout::Landscape);
    device.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

// The name proposed for a PDF: the data file's name with ".pdf".
QString ProposedPdfName(const ProgramState &state) {
    const QFileInfo file(state.document.CurrentFileName());
    return QFileInfo(file.dir(), file.completeBaseName() + QStringLiteral(".pdf")).filePath();
}

} // namespace

ChannelReport BuildChannelReport(const ProgramState &state, const QDateTime &when) {
    const int l = state.CurrentLanguage;
    const MemoryImage &image = state.image();
    ChannelReport r;
    r.title = Tr(l, /*% "VELOR-T3 Channel Information" */ QT_TRID_NOOP("velor-t3-channel-information"));
    r.fileName = Tr(l, /*% "File: %1" */ QT_TRID_NOOP("file-n"))
                     .arg(QFileInfo(state.document.CurrentFileName()).fileName());
    r.date = when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    for (const PrintedColumn &c : kPrinted)
        r.columns << (c.id == kOffset ? Tr(l, /*% "Offset" */ QT_TRID_NOOP("offset"))
                                      : ColumnHeader(ChannelColumns()[size_t(c.id)], l));
    for (int c = 1; c <= kChannelCount; ++c) {
        // The channel as stored, its frequencies as the channel grid shows them, inside the bands or not.
        const Channel ch = Channel::Load(image, c);
        if (!ch.inUse)
            continue;
        QStringList cells;
        for (const PrintedColumn &p : kPrinted) {
            if (p.id == col::Number)
                cells << QString::number(c);
            else if (p.id == kOffset)
                cells << OffsetText(ch);
            else if (p.id == col::Name)
                cells << ch.NameText().trimmed();
            else if (p.id == col::Encode)
                cells << ch.txTone.Text(l); // the stored tone, with a transmit frequency or without
            else
                cells << CellText(ChannelColumns()[size_t(p.id)], ch, l);
        }
        r.channels << cells;
    }
    r.noChannels = Tr(l, /*% "No channel is in use." */ QT_TRID_NOOP("no-channel-is-in-use"));
    r.settingsTitle = Tr(l, /*% "Optional Features" */ QT_TRID_NOOP("optional-features"));
    r.settings = MainSettings(state);
    r.pageFooter = Tr(l, /*% "Page %1 of %2" */ QT_TRID_NOOP("page-n-of-m"));
    r.language = l;
    return r;
}

int ReportPageCount(const ChannelReport &report, QPagedPaintDevice &device) {
    return Paginate(report, Measure(report, device)).Total();
}

int RenderChannelReport(const ChannelReport &report, QPagedPaintDevice &device, int firstPage, int lastPage,
                        int copies, bool collate) {
    const PageMetrics m = Measure(report, device);
    const Paging paging = Paginate(report, m);
    const int total = paging.Total();
    firstPage = std::max(1, firstPage);
    lastPage = lastPage <= 0 ? total : std::min(lastPage, total);
    if (firstPage > lastPage)
        return 0;
    copies = std::clamp(copies, 1, 99);
    const int count = lastPage - firstPage + 1;
    QList<int> sequence;
    for (int outer = 0; outer < (collate ? copies : count); ++outer)
        for (int inner = 0; inner < (collate ? count : copies); ++inner)
            sequence << firstPage + (collate ? inner : outer);
    QPainter p;
    if (!p.begin(&device))
        return 0;
    p.setPen(QPen(Qt::black, 0));
    int drawn = 0;
    for (int page : sequence) {
        if (drawn > 0)
            device.newPage();
        DrawHeaderAndFooter(p, report, m, page, total);
        if (page <= paging.channelPages)
            DrawChannels(p, report, m, page - 1);
        else
            DrawSettings(p, report, m, page - 1 - paging.channelPages);
        ++drawn;
    }
    p.end();
    return drawn;
}

bool WriteReportPdf(const ChannelReport &report, const QString &path, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(300);
        pdf.setTitle(report.title);
        pdf.setCreator(QStringLiteral("VELOR-T3"));
        PrepareLayout(pdf);
        if (RenderChannelReport(report, pdf) == 0) {
            file.cancelWriting();
            if (error)
                *error = QStringLiteral("The report could not be drawn.");
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void PrintChannelReport(ProgramState &state, QWidget *parent, QPrinter *printer) {
    QPrinter system(QPrinter::HighResolution);
    QPrinter &target = printer ? *printer : system;
    PrepareLayout(target);
    const ChannelReport report = BuildChannelReport(state, QDateTime::currentDateTime());
    target.setDocName(report.title);
    if (!AskPrint(state, parent, target, ReportPageCount(report, target)))
        return; // cancelled: nothing is printed
    const bool range = target.printRange() == QPrinter::PageRange;
    // Copies are made here when the printer does not make them itself (printing to a file).
    const int copies = target.supportsMultipleCopies() ? 1 : target.copyCount();
    RenderChannelReport(report, target, range ? target.fromPage() : 1, range ? target.toPage() : 0, copies,
                        target.collateCopies());
}

void PreviewChannelReport(ProgramState &state, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareLayout(printer);
    const ChannelReport report = BuildChannelReport(state, QDateTime::currentDateTime());
    printer.setDocName(report.title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    dialog.setWindowTitle(Tr(state.CurrentLanguage, /*% "Print Preview" */ QT_TRID_NOOP("print-preview")));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter *target) {
        const bool range = target->printRange() == QPrinter::PageRange;
        RenderChannelReport(report, *target, range ? target->fromPage() : 1, range ? target->toPage() : 0);
    });
    if (parent)
        dialog.resize(parent->size() * 0.9);
    dialog.exec();
}

bool ExportChannelReportPdf(ProgramState &state, QWidget *parent) {
    const int l = state.CurrentLanguage;
    const QString proposed = ProposedPdfName(state);
    QString path = state.fileDialogHook
                       ? state.fileDialogHook(true, proposed)
                       : QFileDialog::getSaveFileName(
                             parent, Tr(l, /*% "Export PDF" */ QT_TRID_NOOP("export-pdf")), proposed,
                             Tr(l, /*% "PDF files (*.pdf)" */ QT_TRID_NOOP("pdf-files-pdf")));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString error;
    if (!WriteReportPdf(BuildChannelReport(state, QDateTime::currentDateTime()), path, &error)) {
        Ask(state, parent,
            Tr(l, /*% "The PDF file %1 could not be written:\n%2" */ QT_TRID_NOOP(
                   "the-pdf-file-n-could-not-be-written-m"))
                .arg(path, error),
            QStringLiteral("VELOR-T3"), AskIcon::Warning);
        return false;
    }
    return true;
}

} // namespace velor
