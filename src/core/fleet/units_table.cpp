#include "core/fleet/units_table.h"

#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/formats/csv.h"
#include "core/formats/field_entry.h"

#include <QHash>

#include <array>

namespace velor {

namespace {

constexpr std::array kColumns{UnitColumn::Unit,  UnitColumn::DtmfId,  UnitColumn::FiveToneId,
                              UnitColumn::MskId, UnitColumn::Message, UnitColumn::PttBot,
                              UnitColumn::PttEot};

// A text from the file as a refusal repeats it: shortened, control characters shown as "?".
QString Shown(const QString &text) {
    return QString::fromStdString(yaml::Elided(text.toStdString()));
}

UnitRefusal Refusal(int line, int column, UnitProblem problem, const QString &text = QString()) {
    UnitRefusal r;
    r.line = line;
    r.column = column;
    r.problem = problem;
    r.text = Shown(text);
    return r;
}

} // namespace

const char *UnitColumnName(UnitColumn column) {
    switch (column) {
    case UnitColumn::Unit:
        return "unit";
    case UnitColumn::DtmfId:
        return "dtmf_id";
    case UnitColumn::FiveToneId:
        return "five_tone_id";
    case UnitColumn::MskId:
        return "msk_id";
    case UnitColumn::Message:
        return "message";
    case UnitColumn::PttBot:
        return "ptt_bot";
    case UnitColumn::PttEot:
        break;
    }
    return "ptt_eot";
}

std::span<const UnitColumn> UnitColumns() {
    return kColumns;
}

std::optional<UnitColumn> UnitColumnNamed(const QString &name) {
    const QString key = name.trimmed().toLower();
    for (UnitColumn c : kColumns)
        if (key == QLatin1String(UnitColumnName(c)))
            return c;
    return std::nullopt;
}

const Unit *UnitsTable::Find(const QString &name) const {
    for (const Unit &u : units)
        if (u.name == name)
            return &u;
    return nullptr;
}

bool IsUnitFileName(const QString &name) {
    if (name.isEmpty() || name.size() > 64 || name.startsWith(QLatin1Char('.')) ||
        name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')) ||
        name.endsWith(QLatin1Char(' ')))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"/\\|?*").contains(c))
            return false;
    // Windows gives these names to devices, whatever extension follows.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (reserved.contains(stem))
        return false;
    if (stem.size() == 4 &&
        (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
        stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9'))
        return false;
    return true;
}

UnitsTable ReadUnitsTable(const QByteArray &bytes, const MemoryImage &base) {
    UnitsTable table;
    if (bytes.size() > kMaxUnitsTableBytes) {
        table.refusals << Refusal(0, 0, UnitProblem::TooLarge);
        return table;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const csv::Table csvTable = csv::Read(text);
    if (!csvTable.error.isEmpty()) {
        table.refusals << Refusal(csvTable.errorLine, 0, UnitProblem::NotCsv);
        return table;
    }
    if (csvTable.records.isEmpty()) {
        table.refusals << Refusal(0, 0, UnitProblem::NoHeader);
        return table;
    }

    // The header: every cell names a column, each column once, "unit" among them.
    const csv::Record &header = csvTable.records.front();
    QList<std::optional<UnitColumn>> cellColumns;
    bool headerGood = true;
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const int cell = int(i) + 1;
        const auto column = UnitColumnNamed(header.fields.at(i));
        cellColumns << column;
        if (!column) {
            table.refusals << Refusal(header.line, cell, UnitProblem::UnknownColumn, header.fields.at(i));
            headerGood = false;
        } else if (table.columns.contains(*column)) {
            table.refusals << Refusal(header.line, cell, UnitProblem::RepeatedColumn, header.fields.at(i));
            headerGood = false;
        } else {
            table.columns << *column;
        }
    }
    if (!table.columns.contains(UnitColumn::Unit)) {
        table.refusals << Refusal(header.line, 0, UnitProblem::NoUnitColumn);
        headerGood = false;
    }
    if (!headerGood)
        return table; // the lines cannot be read without knowing what their cells are
    if (csvTable.records.size() == 1) {
        table.refusals << Refusal(header.line, 0, UnitProblem::NoUnits);
        return table;
    }

    QHash<QString, int> namedOn; // unit names folded to lower case: the line they were given on
    for (qsizetype r = 1; r < csvTable.records.size(); ++r) {
        const csv::Record &record = csvTable.records.at(r);
        Unit unit;
        unit.line = record.line;
        bool good = true;
        for (qsizetype i = 0; i < record.fields.size(); ++i) {
            const int cell = int(i) + 1;
            const QString &value = record.fields.at(i);
            if (i >= cellColumns.size()) {
                // Spreadsheets end lines with empty cells; a value beyond the header has no column.
                if (!value.trimmed().isEmpty()) {
                    table.refusals << Refusal(record.line, cell, UnitProblem::ExtraCells);
                    good = false;
                    break;
                }
                continue;
            }
            const UnitColumn column = *cellColumns.at(i);
            if (column == UnitColumn::Unit)
                unit.name = value.trimmed();
            else if (!value.isEmpty())
                unit.values << UnitValue{column, cell, value};
        }
        const int unitCell = int(cellColumns.indexOf(std::optional<UnitColumn>(UnitColumn::Unit))) + 1;
        if (unit.name.isEmpty()) {
            table.refusals << Refusal(record.line, unitCell, UnitProblem::EmptyUnit);
            good = false;
        } else if (!IsUnitFileName(unit.name)) {
            table.refusals << Refusal(record.line, unitCell, UnitProblem::BadUnitName, unit.name);
            good = false;
        } else {
            const QString folded = unit.name.toLower();
            if (const auto it = namedOn.constFind(folded); it != namedOn.constEnd()) {
                UnitRefusal dup = Refusal(record.line, unitCell, UnitProblem::DuplicateUnit, unit.name);
                dup.otherLine = it.value();
                table.refusals << dup;
                good = false;
            } else {
                namedOn.insert(folded, record.line);
            }
        }
        const UnitImage applied = ApplyUnit(base, unit);
        table.refusals << applied.refusals;
        if (good && applied.refusals.isEmpty())
            table.units << unit;
    }
    return table;
}

UnitImage ApplyUnit(const MemoryImage &base, const Unit &unit) {
    DtmfSettings dtmf = DtmfSettings::Load(base);
    FiveToneSettings fiveTone = FiveToneSettings::Load(base);
    MskSettings msk = MskSettings::Load(base);
    Options options = Options::Load(base);
    bool dtmfSet = false, fiveToneSet = false, mskSet = false, optionsSet = false;
    UnitImage result{base, {}};
    for (const UnitValue &v : unit.values) {
        std::optional<yaml::Reason> refused;
        switch (v.column) {
        case UnitColumn::DtmfId:
            refused = EnterFieldText(FieldNamed(DtmfSettings::Table(), "id_code"), dtmf, v.text);
            dtmfSet = true;
            break;
        case UnitColumn::FiveToneId:
            refused = EnterFieldText(FieldNamed(FiveToneSettings::Table(), "id_code"), fiveTone, v.text);
            fiveToneSet = true;
            break;
        case UnitColumn::MskId:
            refused = EnterFieldText(FieldNamed(MskSettings::Table(), "id"), msk, v.text);
            mskSet = true;
            break;
        case UnitColumn::Message:
            refused = EnterFieldText(FieldNamed(Options::Table(), "power_on_message"), options, v.text);
            optionsSet = true;
            break;
        case UnitColumn::PttBot:
        case UnitColumn::PttEot:
            refused = EnterPttIdCode(options, v.column == UnitColumn::PttBot, v.text);
            optionsSet = true;
            break;
        case UnitColumn::Unit:
            break;
        }
        if (refused) {
            UnitRefusal r = Refusal(unit.line, v.cell, UnitProblem::BadValue);
            r.value = *refused;
            result.refusals << r;
        }
    }
    if (!result.refusals.isEmpty())
        return result;
    // Only the regions a value went into are stored: every other byte stays as the base has it.
    if (dtmfSet)
        dtmf.Store(result.image);
    if (fiveToneSet)
        fiveTone.Store(result.image);
    if (mskSet)
        msk.Store(result.image);
    if (optionsSet)
        options.Store(result.image);
    return result;
}

QByteArray WriteUnitsTable(const QList<UnitColumn> &columns, const QList<QStringList> &rows) {
    QStringList header;
    for (UnitColumn c : columns)
        header << QLatin1String(UnitColumnName(c));
    QString text = csv::Line(header);
    for (const QStringList &row : rows)
        text += csv::Line(row);
    return text.toUtf8();
}

} // namespace velor
