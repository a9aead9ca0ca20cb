#include "gui/radio/fleet_window.h"

#include "core/config/texts.h"
#include "core/datafile/backups.h"
#include "core/fleet/unit_run_log.h"
#include "core/formats/csv.h"
#include "core/i18n/tr.h"
#include "core/radiolink/serial_port.h"
#include "gui/radio/clone_window.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"

#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velor {

namespace {

// A column of the units table as the grid heads it.
QString ColumnCaption(UnitColumn column, int l) {
    switch (column) {
    case UnitColumn::Unit:
        return Tr(l, /*% "Radio" */ QT_TRID_NOOP("fleet-col-unit"));
    case UnitColumn::DtmfId:
        return Tr(l, /*% "DTMF ID" */ QT_TRID_NOOP("fleet-col-dtmf-id"));
    case UnitColumn::FiveToneId:
        return Tr(l, /*% "5-Tone ID" */ QT_TRID_NOOP("fleet-col-five-tone-id"));
    case UnitColumn::MskId:
        return Tr(l, /*% "MSK ID" */ QT_TRID_NOOP("fleet-col-msk-id"));
    case UnitColumn::Message:
        return Tr(l, /*% "Power-on Message" */ QT_TRID_NOOP("fleet-col-message"));
    case UnitColumn::PttBot:
        return Tr(l, /*% "PTT ID at Start" */ QT_TRID_NOOP("fleet-col-ptt-bot"));
    case UnitColumn::PttEot:
        return Tr(l, /*% "PTT ID at End" */ QT_TRID_NOOP("fleet-col-ptt-eot"));
    }
    return QString();
}

// The grid's columns: the table's, then the result of each radio.
const int kResultColumn = int(UnitColumns().size());

QByteArray ReadFile(const QString &path, bool *ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.read(kMaxUnitsTableBytes + 1) : QByteArray();
}

} // namespace

FleetWindow::FleetWindow(ProgramState &state, QWidget *parent)
    : QDialog(parent), state(state), base(state.image()), link(std::make_unique<QSerialPortLink>()) {
    const int l = state.CurrentLanguage;
    setObjectName(QStringLiteral("FleetWindow"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Tr(l, /*% "Program Several Radios" */ QT_TRID_NOOP("fleet-title")));
    programmer = new WriteVerify(*link, this);
    connect(programmer, &WriteVerify::finished, this, &FleetWindow::OnProgrammed);
    connect(programmer, &WriteVerify::progress, this,
            [this](WriteVerifyOutcome::Stage stage, const QString &percent) {
                const int lang = this->state.CurrentLanguage;
                const QString unit = CurrentUnit();
                lblStatus->setText(
                    (stage == WriteVerifyOutcome::Stage::Write
                         ? Tr(lang, /*% "Writing %1… %2" */ QT_TRID_NOOP("fleet-writing-n"), {unit, percent})
                         : Tr(lang, /*% "Reading back %1… %2" */ QT_TRID_NOOP("fleet-reading-back-n"),
                              {unit, percent}))
                        .trimmed());
            });

    auto *intro = new QLabel(
        Tr(l, /*% "The open configuration is written to each radio of the table with the radio's own "
                  "identity. Type the radios below or open a units table; an empty cell keeps the "
                  "configuration's value." */
           QT_TRID_NOOP("fleet-intro")),
        this);
    intro->setWordWrap(true);

    tblUnits = new QTableWidget(0, kResultColumn + 1, this);
    tblUnits->setObjectName(QStringLiteral("tblUnits"));
    QStringList headers;
    for (UnitColumn c : UnitColumns())
        headers << ColumnCaption(c, l);
    headers << Tr(l, /*% "Result" */ QT_TRID_NOOP("fleet-result"));
    tblUnits->setHorizontalHeaderLabels(headers);
    // The header's tool tip names the column as a units table file names it.
    for (UnitColumn c : UnitColumns())
        tblUnits->horizontalHeaderItem(int(c))->setToolTip(QLatin1String(UnitColumnName(c)));
    tblUnits->horizontalHeader()->setStretchLastSection(true);
    tblUnits->setWordWrap(false);
    int columnsWidth = 0;
    for (int c = 0; c < kResultColumn; ++c) {
        tblUnits->setColumnWidth(
            c, std::max(ScaledPixels(96), tblUnits->horizontalHeader()->sectionSizeHint(c)));
        columnsWidth += tblUnits->columnWidth(c);
    }
    // Room for every column and a result such as "failed: Model error!".
    tblUnits->setMinimumSize(
        tblUnits->verticalHeader()->sizeHint().width() + columnsWidth + ScaledPixels(260), ScaledPixels(220));
    connect(tblUnits, &QTableWidget::cellChanged, this, [this] { Check(); });

    cmdOpen = new QPushButton(Tr(l, /*% "&Open Units Table..." */ QT_TRID_NOOP("fleet-open")), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdSave = new QPushButton(Tr(l, /*% "Save Units &Table..." */ QT_TRID_NOOP("fleet-save")), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdAddRow = new QPushButton(Tr(l, /*% "&Add Radio" */ QT_TRID_NOOP("fleet-add-radio")), this);
    cmdAddRow->setObjectName(QStringLiteral("cmdAddRow"));
    connect(cmdOpen, &QPushButton::clicked, this, &FleetWindow::ChooseOpen);
    connect(cmdSave, &QPushButton::clicked, this, &FleetWindow::ChooseSave);
    connect(cmdAddRow, &QPushButton::clicked, this, [this] {
        tblUnits->insertRow(tblUnits->rowCount());
        tblUnits->setCurrentCell(tblUnits->rowCount() - 1, 0);
    });

    lstProblems = new QListWidget(this);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->setMaximumHeight(110);

    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    QFont bold = lblPrompt->font();
    bold.setBold(true);
    lblPrompt->setFont(bold);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtLog->setMaximumHeight(120);
    txtLog->hide();

    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdStart = button(Tr(l, /*% "&Start" */ QT_TRID_NOOP("fleet-start")), "cmdStart");
    cmdSkip = button(Tr(l, /*% "S&kip" */ QT_TRID_NOOP("fleet-skip")), "cmdSkip");
    cmdRetry = button(Tr(l, /*% "&Retry" */ QT_TRID_NOOP("fleet-retry")), "cmdRetry");
    cmdStop = button(Tr(l, /*% "Sto&p" */ QT_TRID_NOOP("fleet-stop")), "cmdStop");
    cmdClose = button(GetText(l, 1046), "cmdClose");
    connect(cmdStart, &QPushButton::clicked, this, &FleetWindow::Start);
    connect(cmdSkip, &QPushButton::clicked, this, &FleetWindow::Skip);
    connect(cmdRetry, &QPushButton::clicked, this, &FleetWindow::Retry);
    connect(cmdStop, &QPushButton::clicked, this, &FleetWindow::Stop);
    connect(cmdClose, &QPushButton::clicked, this, &FleetWindow::reject);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(cmdOpen);
    fileRow->addWidget(cmdSave);
    fileRow->addWidget(cmdAddRow);
    fileRow->addStretch(1);
    auto *runRow = new QHBoxLayout;
    for (QPushButton *b : {cmdStart, cmdSkip, cmdRetry, cmdStop})
        runRow->addWidget(b);
    runRow->addStretch(1);
    runRow->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(fileRow);
    layout->addWidget(tblUnits, 1);
    layout->addWidget(lstProblems);
    layout->addWidget(lblPrompt);
    layout->addWidget(lblStatus);
    layout->addWidget(txtLog);
    layout->addLayout(runRow);

    tblUnits->setRowCount(3);
    Check();
    CentreOver(this, parent);
}

FleetWindow::~FleetWindow() {
    // A cell still being edited is committed when the grid goes, after this window has stopped being
    // one: its change must not reach the checks any more.
    disconnect(tblUnits, nullptr, this, nullptr);
}

QString FleetWindow::CurrentUnit() const {
    return current >= 0 && current < checked.units.size() ? checked.units.at(current).name : QString();
}

QString FleetWindow::AskFile(bool save, const QString &proposed) {
    return velor::AskFile(
        state, this, save, proposed,
        Tr(state.CurrentLanguage, /*% "Units Tables (*.csv)" */ QT_TRID_NOOP("fleet-filter")),
        QStringLiteral("csv"));
}

QString FleetWindow::RefusalText(const UnitRefusal &r) const {
    const int l = state.CurrentLanguage;
    QString why;
    switch (r.problem) {
    case UnitProblem::TooLarge:
        why = Tr(l, /*% "the file is too large for a units table" */ QT_TRID_NOOP("fleet-too-large"));
        break;
    case UnitProblem::NotCsv:
        why = Tr(l, /*% "a quoted field is not closed" */ QT_TRID_NOOP("fleet-not-csv"));
        break;
    case UnitProblem::NoHeader:
        why = Tr(l, /*% "the file is empty" */ QT_TRID_NOOP("fleet-no-header"));
        break;
    case UnitProblem::NoUnitColumn:
        why = Tr(l, /*% "the header has no unit column" */ QT_TRID_NOOP("fleet-no-unit-column"));
        break;
    case UnitProblem::UnknownColumn:
        why = Tr(l, /*% "unknown column '%1'" */ QT_TRID_NOOP("fleet-unknown-column"), {r.text});
        break;
    case UnitProblem::RepeatedColumn:
        why = Tr(l, /*% "column '%1' is named twice" */ QT_TRID_NOOP("fleet-repeated-column"), {r.text});
        break;
    case UnitProblem::ExtraCells:
        why = Tr(l, /*% "a value beyond the columns of the header" */ QT_TRID_NOOP("fleet-extra-cells"));
        break;
    case UnitProblem::NoUnits:
        why = Tr(l, /*% "the table names no radio" */ QT_TRID_NOOP("fleet-no-units"));
        break;
    case UnitProblem::EmptyUnit:
        why = Tr(l, /*% "the radio has no unit name" */ QT_TRID_NOOP("fleet-empty-unit"));
        break;
    case UnitProblem::BadUnitName:
        why = Tr(l, /*% "'%1' cannot be a file name" */ QT_TRID_NOOP("fleet-bad-unit-name"), {r.text});
        break;
    case UnitProblem::DuplicateUnit:
        why = Tr(l, /*% "'%1' is named twice" */ QT_TRID_NOOP("fleet-duplicate-unit"), {r.text});
        break;
    case UnitProblem::BadValue:
        why = r.value.Text(l);
        break;
    }
    // The grid's rows are what a typed table is checked as: line 2 is the grid's first row in use.
    const int row = r.line >= 2 && r.line - 2 < lineRows.size() ? lineRows.at(r.line - 2) + 1 : 0;
    if (row > 0 && r.column > 0)
        return Tr(l, /*% "Row %1, %2: %3" */ QT_TRID_NOOP("fleet-row-column-n"),
                  {QString::number(row), ColumnCaption(UnitColumns()[size_t(r.column - 1)], l), why});
    if (row > 0)
        return Tr(l, /*% "Row %1: %2" */ QT_TRID_NOOP("fleet-row-n"), {QString::number(row), why});
    return why;
}

void FleetWindow::Check() {
    // While a run goes on the table stays as the run took it.
    if (loading || phase == Phase::Waiting || phase == Phase::Programming || phase == Phase::Failed)
        return;
    if (phase == Phase::Finished)
        SetPhase(Phase::Editing);
    QList<QStringList> rows;
    lineRows.clear();
    for (int r = 0; r < tblUnits->rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c = 0; c < kResultColumn; ++c) {
            const QTableWidgetItem *item = tblUnits->item(r, c);
            cells << (item ? item->text() : QString());
            any = any || !cells.last().isEmpty();
        }
        if (!any)
            continue;
        rows << cells;
        lineRows << r;
    }
    const QList<UnitColumn> columns(UnitColumns().begin(), UnitColumns().end());
    checked = rows.isEmpty() ? UnitsTable{} : ReadUnitsTable(WriteUnitsTable(columns, rows), base);

    loading = true;
    for (int r = 0; r < tblUnits->rowCount(); ++r)
        for (int c = 0; c < kResultColumn; ++c)
            if (QTableWidgetItem *item = tblUnits->item(r, c)) {
                item->setBackground(QBrush());
                item->setToolTip(QString());
            }
    lstProblems->clear();
    for (const UnitRefusal &r : checked.refusals) {
        const QString text = RefusalText(r);
        lstProblems->addItem(text);
        if (r.line >= 2 && r.line - 2 < lineRows.size() && r.column >= 1) {
            const int row = lineRows.at(r.line - 2);
            QTableWidgetItem *item = tblUnits->item(row, r.column - 1);
            if (!item) {
                item = new QTableWidgetItem;
                tblUnits->setItem(row, r.column - 1, item);
            }
            item->setBackground(QColor(255, 200, 200));
            item->setToolTip(text);
        }
    }
    loading = false;
    lstProblems->setVisible(checked.Refused());
    SetPhase(Phase::Editing);
}

bool FleetWindow::OpenUnitsFile(const QString &path) {
    const int l = state.CurrentLanguage;
    bool ok = false;
    const QByteArray bytes = ReadFile(path, &ok);
    if (!ok) {
        Ask(state, this, Tr(l, /*% "%1 cannot be read." */ QT_TRID_NOOP("fleet-cannot-read"), {path}),
            windowTitle(), AskIcon::Warning);
        return false;
    }
    // A file whose header cannot be placed in the grid is refused as it stands.
    const UnitsTable read = ReadUnitsTable(bytes, base);
    QStringList fileProblems;
    for (const UnitRefusal &r : read.refusals)
        if (r.line <= 1 && r.problem != UnitProblem::NoUnits)
            fileProblems << (r.line > 0 ? Tr(l, /*% "Line %1: %2" */ QT_TRID_NOOP("fleet-line-n"),
                                             {QString::number(r.line), RefusalText(r)})
                                        : RefusalText(r));
    if (!fileProblems.isEmpty()) {
        Ask(state, this,
            Tr(l, /*% "%1 is not a units table:" */ QT_TRID_NOOP("fleet-not-a-units-table"), {path}) +
                QStringLiteral("\n\n") + fileProblems.join(QLatin1Char('\n')),
            windowTitle(), AskIcon::Warning);
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const csv::Table table = csv::Read(text);
    QList<int> gridColumn;
    for (const QString &name : table.records.front().fields)
        gridColumn << int(*UnitColumnNamed(name));
    loading = true;
    tblUnits->clearContents();
    tblUnits->setRowCount(std::max<int>(1, int(table.records.size()) - 1));
    for (qsizetype r = 1; r < table.records.size(); ++r)
        for (qsizetype c = 0; c < table.records.at(r).fields.size() && c < gridColumn.size(); ++c)
            tblUnits->setItem(int(r - 1), gridColumn.at(c),
                              new QTableWidgetItem(table.records.at(r).fields.at(c)));
    loading = false;
    unitsFile = path;
    Check();
    // What an earlier run over this table finished.
    bool logOk = false;
    done = DoneUnits(ReadRunLog(ReadFile(RunLogPath(path), &logOk)));
    for (int i = 0; i < checked.units.size(); ++i)
        if (done.contains(checked.units.at(i).name))
            ShowResult(checked.units.at(i).name, Tr(l, /*% "done" */ QT_TRID_NOOP("fleet-done")));
    SetPhase(Phase::Editing);
    return true;
}

bool FleetWindow::SaveUnitsFile(const QString &path) {
    QList<QStringList> rows;
    for (int r : lineRows) {
        QStringList cells;
        for (int c = 0; c < kResultColumn; ++c)
            cells << (tblUnits->item(r, c) ? tblUnits->item(r, c)->text() : QString());
        rows << cells;
    }
    const QByteArray content =
        WriteUnitsTable(QList<UnitColumn>(UnitColumns().begin(), UnitColumns().end()), rows);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        Ask(state, this,
            Tr(state.CurrentLanguage, /*% "%1 cannot be saved: %2" */ QT_TRID_NOOP("fleet-cannot-save"),
               {path, file.errorString()}),
            windowTitle(), AskIcon::Warning);
        return false;
    }
    if (path != unitsFile) {
        unitsFile = path;
        bool logOk = false;
        done = DoneUnits(ReadRunLog(ReadFile(RunLogPath(path), &logOk)));
    }
    return true;
}

void FleetWindow::ChooseOpen() {
    const QString path = AskFile(false, unitsFile);
    if (!path.isEmpty())
        OpenUnitsFile(path);
}

void FleetWindow::ChooseSave() {
    const QString path = AskFile(true, unitsFile.isEmpty() ? QStringLiteral("units.csv") : unitsFile);
    if (!path.isEmpty())
        SaveUnitsFile(path);
}

void FleetWindow::Start() {
    if (phase == Phase::Editing || phase == Phase::Finished) {
        if (checked.Refused() || checked.units.isEmpty())
            return;
        // The run is logged beside the units file: a typed table is saved first.
        const QString path = unitsFile.isEmpty() ? AskFile(true, QStringLiteral("units.csv")) : unitsFile;
        if (path.isEmpty() || !SaveUnitsFile(path))
            return;
        base = state.image();
        device = frmClone::DeviceFor(state);
        txtLog->hide();
        current = -1;
        NextUnit();
        if (phase == Phase::Finished)
            return;
    }
    if (phase == Phase::Waiting)
        ProgramCurrent();
}

void FleetWindow::ProgramCurrent() {
    const int l = state.CurrentLanguage;
    const MemoryImage image = ApplyUnit(base, checked.units.at(current)).image;
    // As before every write: the image about to be written is kept, so a radio can be put back.
    const BackupResult backup = WriteBackup(image, BackupKind::Write);
    lblStatus->setText(backup.ok ? QString()
                                 : Tr(l, /*% "No backup was kept: %1" */ QT_TRID_NOOP("no-backup-was-kept-n"))
                                       .arg(backup.systemError));
    ShowResult(CurrentUnit(), QString());
    SetPhase(Phase::Programming);
    programmer->Start(image, device);
}

void FleetWindow::OnProgrammed(const WriteVerifyOutcome &outcome) {
    const int l = state.CurrentLanguage;
    const QString unit = CurrentUnit();
    if (outcome.ok) {
        Log(UnitResult::Done, QString());
        ShowResult(unit, Tr(l, "fleet-done"));
        lblStatus->clear();
        done.insert(unit);
        NextUnit();
        return;
    }
    const QString why =
        outcome.cancelled ? Tr(l, /*% "stopped" */ QT_TRID_NOOP("fleet-stopped")) : FailureText(outcome);
    Log(UnitResult::Failed, why);
    ShowResult(unit, Tr(l, /*% "failed: %1" */ QT_TRID_NOOP("fleet-failed-n"), {why}));
    lblStatus->setText(why);
    if (outcome.cancelled) {
        current = -1;
        SetPhase(Phase::Editing);
        ShowLog();
        return;
    }
    SetPhase(Phase::Failed);
}

QString FleetWindow::FailureText(const WriteVerifyOutcome &outcome) const {
    const int l = state.CurrentLanguage;
    QString why;
    switch (outcome.failure) {
    case TransferFailure::ModelError:
        why = Tr(l, /*% "Model error!" */ QT_TRID_NOOP("model-error"));
        break;
    case TransferFailure::PortRefused:
    case TransferFailure::PortLost:
        why = device + QStringLiteral(": ") + outcome.portError;
        break;
    case TransferFailure::CheckConnection:
        why = Tr(l, /*% "The radio did not answer." */ QT_TRID_NOOP("fleet-no-answer"));
        break;
    case TransferFailure::None: {
        QStringList parts;
        for (const ImageDifference &d : outcome.differences)
            parts << DifferenceLine(d, l);
        why = Tr(l, /*% "the radio holds something else after the write: %1" */ QT_TRID_NOOP("fleet-differs"),
                 {parts.join(QStringLiteral("; "))});
        break;
    }
    }
    if (outcome.stage == WriteVerifyOutcome::Stage::Verify && outcome.failure != TransferFailure::None)
        why = Tr(l, /*% "reading back: %1" */ QT_TRID_NOOP("fleet-reading-back-failed"), {why});
    return why;
}

void FleetWindow::Skip() {
    if (phase != Phase::Waiting && phase != Phase::Failed)
        return;
    Log(UnitResult::Skipped, QString());
    ShowResult(CurrentUnit(), Tr(state.CurrentLanguage, /*% "skipped" */ QT_TRID_NOOP("fleet-skipped")));
    lblStatus->clear();
    NextUnit();
}

void FleetWindow::Retry() {
    if (phase == Phase::Failed)
        ProgramCurrent();
}

void FleetWindow::Stop() {
    if (phase == Phase::Programming) {
        programmer->Cancel(); // the outcome ends the run
        return;
    }
    if (phase != Phase::Waiting && phase != Phase::Failed)
        return;
    current = -1;
    SetPhase(Phase::Editing);
    lblStatus->setText(Tr(state.CurrentLanguage,
                          /*% "The run was stopped. Start takes it up again with the radios not done." */
                          QT_TRID_NOOP("fleet-run-stopped")));
    ShowLog();
}

void FleetWindow::Log(UnitResult result, const QString &detail) {
    QString error;
    if (!AppendRunLog(RunLogPath(unitsFile),
                      {QDateTime::currentDateTime(), CurrentUnit(), device, result, detail}, &error))
        lblStatus->setText(Tr(state.CurrentLanguage,
                              /*% "The log cannot be written: %1" */ QT_TRID_NOOP("fleet-log-not-written"),
                              {error}));
}

void FleetWindow::NextUnit() {
    do
        ++current;
    while (current < checked.units.size() && done.contains(checked.units.at(current).name));
    if (current < checked.units.size()) {
        SetPhase(Phase::Waiting);
        return;
    }
    current = -1;
    SetPhase(Phase::Finished);
    ShowLog();
}

void FleetWindow::ShowResult(const QString &unit, const QString &text) {
    const Unit *u = checked.Find(unit);
    const int index = u ? int(u - checked.units.data()) : -1;
    if (index < 0 || index >= lineRows.size())
        return;
    loading = true;
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    tblUnits->setItem(lineRows.at(index), kResultColumn, item);
    loading = false;
}

void FleetWindow::ShowLog() {
    bool ok = false;
    const QByteArray log = ReadFile(RunLogPath(unitsFile), &ok);
    if (!ok)
        return;
    txtLog->setPlainText(QString::fromUtf8(log));
    txtLog->moveCursor(QTextCursor::End);
    txtLog->show();
}

void FleetWindow::SetPhase(Phase next) {
    phase = next;
    const int l = state.CurrentLanguage;
    const bool editing = phase == Phase::Editing || phase == Phase::Finished;
    const bool usable = !checked.Refused() && !checked.units.isEmpty();
    tblUnits->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers
                                      : QAbstractItemView::NoEditTriggers);
    cmdOpen->setEnabled(editing);
    cmdSave->setEnabled(editing && usable);
    cmdAddRow->setEnabled(editing);
    cmdStart->setEnabled((editing && usable) || phase == Phase::Waiting);
    cmdSkip->setEnabled(phase == Phase::Waiting || phase == Phase::Failed);
    cmdRetry->setEnabled(phase == Phase::Failed);
    cmdStop->setEnabled(!editing);
    cmdClose->setEnabled(phase != Phase::Programming);

    QString prompt;
    if (phase == Phase::Waiting) {
        prompt = Tr(l, /*% "Connect radio %1 and press Start" */ QT_TRID_NOOP("fleet-connect-radio"),
                    {CurrentUnit()});
    } else if (phase == Phase::Failed) {
        prompt = Tr(l, /*% "Radio %1 failed. Retry, Skip or Stop." */ QT_TRID_NOOP("fleet-radio-failed"),
                    {CurrentUnit()});
    } else if (phase == Phase::Finished) {
        int count = 0;
        for (const Unit &u : checked.units)
            count += done.contains(u.name) ? 1 : 0;
        prompt = Tr(l, /*% "The run is over: %1 of %2 radios are done." */ QT_TRID_NOOP("fleet-run-over"),
                    {QString::number(count), QString::number(checked.units.size())});
    } else if (phase == Phase::Editing && usable) {
        // The radio a run starts with: the first the log does not name as done.
        QString first;
        for (const Unit &u : checked.units)
            if (!done.contains(u.name)) {
                first = u.name;
                break;
            }
        if (!first.isEmpty())
            prompt = Tr(l, "fleet-connect-radio", {first});
    }
    lblPrompt->setText(prompt);
}

void FleetWindow::reject() {
    if (phase == Phase::Programming)
        return; // Stop ends the transfer first
    QDialog::reject();
}

} // namespace velor
