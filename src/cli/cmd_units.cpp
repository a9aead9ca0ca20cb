#include "cli/cli_common.h"

#include "core/fleet/units_table.h"
#include "core/i18n/tr.h"

#include <QDir>

namespace velor::cli {

namespace {

// Why a units table was refused, in the command-line tool's words.
QString ProblemText(const UnitRefusal &r) {
    switch (r.problem) {
    case UnitProblem::TooLarge:
        return QStringLiteral("the file is too large for a units table");
    case UnitProblem::NotCsv:
        return QStringLiteral("a quoted field is not closed");
    case UnitProblem::NoHeader:
        return QStringLiteral("the file is empty: a units table starts with a header line");
    case UnitProblem::NoUnitColumn:
        return QStringLiteral("the header has no 'unit' column");
    case UnitProblem::UnknownColumn:
        return QStringLiteral("unknown column '%1' (the columns are unit, dtmf_id, five_tone_id, msk_id, "
                              "message, ptt_bot and ptt_eot)")
            .arg(r.text);
    case UnitProblem::RepeatedColumn:
        return QStringLiteral("column '%1' is named twice").arg(r.text);
    case UnitProblem::ExtraCells:
        return QStringLiteral("a value beyond the columns of the header");
    case UnitProblem::NoUnits:
        return QStringLiteral("no unit follows the header");
    case UnitProblem::EmptyUnit:
        return QStringLiteral("the unit has no name");
    case UnitProblem::BadUnitName:
        return QStringLiteral("unit name '%1' cannot be a file name").arg(r.text);
    case UnitProblem::DuplicateUnit:
        return QStringLiteral("unit '%1' was already named on line %2").arg(r.text).arg(r.otherLine);
    case UnitProblem::BadValue:
        break;
    }
    return r.value.Text(kEnglish);
}

// "fleet.csv: line 3, column 2 (dtmf_id): a code of 3 to 8 characters, or empty"
QString RefusalText(const QString &file, const UnitsTable &table, const UnitRefusal &r) {
    QString where = file;
    if (r.line > 0)
        where += QStringLiteral(": line %1").arg(r.line);
    if (r.column > 0) {
        where += QStringLiteral(", column %1").arg(r.column);
        if (r.line > 1 && r.column <= table.columns.size())
            where +=
                QStringLiteral(" (%1)").arg(QLatin1String(UnitColumnName(table.columns.at(r.column - 1))));
    }
    return where + QStringLiteral(": ") + ProblemText(r);
}

} // namespace

std::optional<UnitsTable> LoadUnitsTable(const QString &path, const MemoryImage &base) {
    const auto bytes = ReadInputFile(path, kMaxUnitsTableBytes + 1);
    if (!bytes)
        return std::nullopt;
    UnitsTable table = ReadUnitsTable(*bytes, base);
    for (const UnitRefusal &r : table.refusals)
        Err(RefusalText(path, table, r));
    if (table.Refused()) {
        Err(QStringLiteral("The units table was refused: nothing was written."));
        return std::nullopt;
    }
    return table;
}

std::optional<MemoryImage> UnitImageFromArgument(const QString &argument, const MemoryImage &base) {
    // A unit name holds no colon, so the last one ends the file's path.
    const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
    const QString path = argument.left(colon), name = argument.mid(colon + 1);
    const auto table = LoadUnitsTable(path, base);
    if (!table)
        return std::nullopt;
    const Unit *unit = table->Find(name);
    if (!unit) {
        Err(QStringLiteral("%1: no unit named '%2'").arg(path, name));
        return std::nullopt;
    }
    return ApplyUnit(base, *unit).image;
}

int RunPersonalize(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption units(QStringLiteral("units"),
                                   QStringLiteral("Units table (CSV): a unit column and identity columns."),
                                   QStringLiteral("UNITS.csv"));
    const QCommandLineOption outDir(
        QStringLiteral("out-dir"),
        QStringLiteral("Folder for the data files, one per unit (made when missing)."),
        QStringLiteral("DIR"));
    parser.addOptions({units, outDir});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Data file the units are made from."));
    const QString usage = QStringLiteral("velor-t3-cli personalize FILE --units UNITS.csv --out-dir DIR");
    if (auto exit = Parse(parser, args, usage, 1, {units, outDir}))
        return *exit;
    const auto base = LoadImageFile(parser.positionalArguments().at(0));
    if (!base)
        return kExitFailure;
    const auto table = LoadUnitsTable(parser.value(units), *base);
    if (!table)
        return kExitFailure;
    const QString dir = parser.value(outDir);
    if (!QDir().mkpath(dir)) {
        Err(QStringLiteral("%1: the folder cannot be made").arg(dir));
        return kExitFailure;
    }
    for (const Unit &unit : table->units) {
        const QString path = QDir(dir).filePath(unit.name + QStringLiteral(".dat"));
        if (!SaveImageFile(path, ApplyUnit(*base, unit).image))
            return kExitFailure;
        Out(path);
    }
    return kExitOk;
}

} // namespace velor::cli
