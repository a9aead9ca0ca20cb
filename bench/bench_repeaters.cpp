// Times a repeater directory import in the core: reading a generated JSON export of N repeaters (default
// 500) spread over a few hundred km, choosing those within 60 km nearest first, and placing them in the
// free channels of a new image. Usage: bench_repeaters [RUNS] [ENTRIES]

#include "core/formats/repeater_directory.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

using namespace velor;

namespace {
// A directory export as the directory writes it: every value a string, some forty fields an entry.
QByteArray Directory(int entries) {
    QRandomGenerator random(28);
    const auto pick = [&random](std::initializer_list<const char *> list) {
        return QString::fromLatin1(*(list.begin() + random.bounded(int(list.size()))));
    };
    QJsonArray results;
    for (int i = 0; i < entries; ++i) {
        const bool uhf = random.bounded(2) == 1;
        const int out = uhf ? 44200000 + 500 * random.bounded(1200) : 14500000 + 500 * random.bounded(500);
        const int in = uhf ? out + 500000 : out - 60000;
        QJsonObject e;
        e[QStringLiteral("Rptr ID")] = QString::number(i + 1);
        e[QStringLiteral("Frequency")] = FormatUnits(out);
        e[QStringLiteral("Input Freq")] = FormatUnits(in);
        e[QStringLiteral("PL")] = pick({"", "100.0", "88.5", "123.0", "D023", "CSQ"});
        e[QStringLiteral("TSQ")] = pick({"", "", "100.0"});
        e[QStringLiteral("Nearest City")] = pick({"Boston", "Worcester", "Lowell", "Salem"});
        e[QStringLiteral("Landmark")] = QString();
        e[QStringLiteral("Lat")] = QString::number(42.36 + (random.generateDouble() - 0.5) * 2.4, 'f', 4);
        e[QStringLiteral("Long")] = QString::number(-71.06 + (random.generateDouble() - 0.5) * 3.6, 'f', 4);
        e[QStringLiteral("Callsign")] = QStringLiteral("W1%1").arg(i, 3, 36, QLatin1Char('A')).toUpper();
        e[QStringLiteral("Use")] = pick({"OPEN", "OPEN", "OPEN", "CLOSED"});
        e[QStringLiteral("Operational Status")] = pick({"On-air", "On-air", "On-air", "Off-air"});
        e[QStringLiteral("FM Analog")] = pick({"Yes", "Yes", "Yes", "No"});
        e[QStringLiteral("DMR")] = pick({"No", "No", "Yes"});
        for (const char *other :
             {"County",     "State",        "Country",        "ARES",          "RACES",
              "SKYWARN",    "CANWARN",      "AllStar Node",   "EchoLink Node", "IRLP Node",
              "Wires Node", "FM Bandwidth", "DMR Color Code", "DMR ID",        "D-Star",
              "NXDN",       "APCO P-25",    "P-25 NAC",       "M17",           "M17 CAN",
              "Tetra",      "Tetra MCC",    "Tetra MNC",      "System Fusion", "Notes",
              "Last Update"})
            e[QString::fromLatin1(other)] = QStringLiteral("No");
        results.append(e);
    }
    QJsonObject top;
    top[QStringLiteral("count")] = entries;
    top[QStringLiteral("results")] = results;
    return QJsonDocument(top).toJson();
}
} // namespace

int main(int argc, char *argv[]) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int entries = argc > 2 ? std::max(1, atoi(argv[2])) : 500;
    const QByteArray file = Directory(entries);
    Codeplug plug;
    plug.bands.lower = {136, 400};
    plug.bands.upper = {174, 480};
    NewImage(plug);
    RepeaterFilter filter;
    filter.near = LocatorCentre(QStringLiteral("FN42ki"));
    filter.radiusKm = 60;

    double readUs = 0, selectUs = 0, placeUs = 0;
    qsizetype matched = 0, placed = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        const RepeaterDirectory dir = ReadRepeaterDirectory(file);
        readUs += timer.nsecsElapsed() / 1e3;
        timer.restart();
        const RepeaterSelection selection = SelectRepeaters(dir, filter, plug.bands);
        selectUs += timer.nsecsElapsed() / 1e3;
        QList<int> chosen;
        for (const RepeaterMatch &m : selection.matches)
            chosen << m.entry;
        timer.restart();
        const RepeaterPlacement placement = PlaceRepeaters(plug.image, plug.bands, dir, chosen);
        placeUs += timer.nsecsElapsed() / 1e3;
        matched = selection.matches.size();
        placed = placement.placed.size();
    }
    std::printf(
        "%d entries (%lld bytes of JSON), %lld within 60 km, %lld placed: read %.0f us, choose %.0f us, "
        "place %.0f us (mean of %d runs)\n",
        entries, static_cast<long long>(file.size()), static_cast<long long>(matched),
        static_cast<long long>(placed), readUs / runs, selectUs / runs, placeUs / runs, runs);
    return 0;
}
