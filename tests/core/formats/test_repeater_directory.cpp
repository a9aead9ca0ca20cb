// Repeater directories read offline: places and distances, what the reader makes of each entry of a small
// directory (and of files that are not one), which entries the filters keep and in what order, the
// channel each makes down to the record bytes, and where they go among the channels already in use.
#include "core/codeplug/channel_codec.h"
#include "core/formats/geo_position.h"
#include "core/formats/repeater_directory.h"
#include "support/repeater_fixture.h"

#include <QtTest>

#include <numeric>

using namespace velor;

namespace {

// Boston as LAT,LON; readsTheFixture expects entry 1's position to equal these two values exactly.
constexpr double kBostonLat = 42.3601, kBostonLon = -71.0589;

// The i-th lower and upper limits pair up into one band, here 136-174 and 400-480 MHz. mapsValues
// shows the upper limit itself is outside: 174.0 makes no channel, while 136 sits inside.
BandLimits WideBands() {
    BandLimits bands;
    bands.lower = {136, 400};
    bands.upper = {174, 480};
    return bands;
}

// Parsed once, on first use, and shared by every test that reads the fixture. It is const, so no
// test can change what another one sees.
const RepeaterDirectory &Fixture() {
    static const RepeaterDirectory dir = ReadRepeaterDirectory(QByteArray(test::kRepeaterDirectoryJson));
    return dir;
}

// The entries' numbers, in the order given.
QList<int> Numbers(const RepeaterDirectory &dir, const QList<RepeaterMatch> &matches) {
    // RepeaterMatch::entry is an index into dir.entries, not the entry's number. Turning indices
    // into numbers lets the data rows be written in the fixture's own numbering.
    QList<int> numbers;
    for (const RepeaterMatch &m : matches)
        numbers << dir.entries[m.entry].number;
    return numbers;
}

// Linear search by entry number; returns -1 when no entry carries that number.
int IndexOf(const RepeaterDirectory &dir, int number) {
    for (int i = 0; i < dir.entries.size(); ++i)
        if (dir.entries[i].number == number)
            return i;
    return -1;
}

// The bytes of channel c's record, as Store wrote them. mapsToChannels compares them with 16-byte
// hex rows.
QByteArray Record(const MemoryImage &image, int c) {
    return image.Slice(RecordAddress(c), kRowSize);
}

} // namespace

// Each private slot is a test. A slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name, once per row.
class TestRepeaterDirectory : public QObject {
    Q_OBJECT

private slots:
    // A locator names its square's centre; at every length, in either case, from the south-west corner
    // of the world to the north-east one.
    void locatorCentre_data() {
        // For invalid rows only "valid" is fetched, so their 0.0 coordinates are never read.
        QTest::addColumn<QString>("locator");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // The locator text doubles as the row's tag.
        const auto row = [](const char *locator, double lat, double lon) {
            QTest::newRow(locator) << QString::fromLatin1(locator) << true << lat << lon;
        };
        const auto bad = [](const char *tag, const char *locator) {
            QTest::newRow(tag) << QString::fromLatin1(locator) << false << 0.0 << 0.0;
        };
        // A four-character square is 2 degrees of longitude by 1 of latitude. F and N give -80 and
        // 40, the digits add 8 and 2, so the square starts at -72, 42 and its centre lies 1 and
        // 0.5 degrees in: -71.0, 42.5.
        row("FN42", 42.5, -71.0);
        // Subsquare k is index 10 of 24 steps of 1/12 degree in longitude, and i is index 8 of
        // steps of 1/24 in latitude. Half a step, 1/24 and 1/48, then reaches the centre.
        row("FN42ki", 42.0 + 8.0 / 24 + 1.0 / 48, -72.0 + 10.0 / 12 + 1.0 / 24);
        // The digit pair 37 splits the subsquare in ten again: 3 steps of 1/120 degree in
        // longitude and 7 of 1/240 in latitude, plus half a step to the centre.
        row("FN42ki37", 42.0 + 8.0 / 24 + 7.0 / 240 + 1.0 / 480, -72.0 + 10.0 / 12 + 3.0 / 120 + 1.0 / 240);
        // Letters in either case read alike, so this equals FN42ki.
        row("fn42KI", 42.0 + 8.0 / 24 + 1.0 / 48, -72.0 + 10.0 / 12 + 1.0 / 24);
        // The extreme squares keep their centres half a cell from the poles and from ±180, at
        // every length.
        row("AA00", -89.5, -179.0);
        row("AA00aa00", -90 + 1.0 / 480, -180 + 1.0 / 240);
        row("RR99", 89.5, 179.0);
        row("RR99xx99", 90 - 1.0 / 480, 180 - 1.0 / 240);
        // Only lengths of 4, 6 and 8 are accepted. Fields run A-R (18), subsquares A-X (24), and
        // the second pair must be digits.
        bad("empty", "");
        bad("three characters", "FN4");
        bad("five characters", "FN42k");
        bad("seven characters", "FN42ki3");
        bad("field beyond R", "SN42");
        bad("subsquare beyond X", "FN42yz");
        bad("letters for digits", "FNAB");
    }
    void locatorCentre() {
        QFETCH(QString, locator);
        QFETCH(bool, valid);
        const auto centre = LocatorCentre(locator);
        QCOMPARE(centre.has_value(), valid);
        if (!valid)
            return;
        QFETCH(double, lat);
        QFETCH(double, lon);
        // The expected values are sums of fractions such as 1/48, which binary doubles do not hold
        // exactly. The test therefore allows 1e-9 degrees and prints the values it got on failure.
        QVERIFY2(std::abs(centre->lat - lat) < 1e-9 && std::abs(centre->lon - lon) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(centre->lat, 0, 'f', 9).arg(centre->lon, 0, 'f', 9)));
    }

    // A place is LAT,LON or a locator; anything else, or out of range, is none.
    void parsePlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        // Invalid rows leave lat and lon at 0; they are never fetched.
        const auto row = [](const char *text, bool valid, double lat = 0, double lon = 0) {
            QTest::newRow(text) << QString::fromLatin1(text) << valid << lat << lon;
        };
        row("42.3601,-71.0589", true, 42.3601, -71.0589);
        // Spaces around either number are accepted. The bounds ±90 and ±180 are inclusive, as the
        // +90,-180 row shows, while 90.1 and 180.5 fail.
        row(" 42.3601 , -71.0589 ", true, 42.3601, -71.0589);
        row("-33.9,151.2", true, -33.9, 151.2);
        row("+90,-180", true, 90, -180);
        // A bare leading decimal point reads, but an exponent (1e1), a semicolon or a third number
        // does not.
        row(".5,-.5", true, 0.5, -0.5);
        // A locator gives its square's centre, the same value locatorCentre checks.
        row("FN42", true, 42.5, -71.0);
        row("90.1,0", false);
        row("0,180.5", false);
        row("42.36", false);
        row("42.36;-71.06", false);
        row("42.36,-71.06,3", false);
        row("1e1,2", false);
        row("north,west", false);
        row("", false);
    }
    void parsePlace() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto point = ParseGeoPoint(text);
        QCOMPARE(point.has_value(), valid);
        if (valid) {
            QFETCH(double, lat);
            QFETCH(double, lon);
            // QCOMPARE on doubles is Qt's fuzzy comparison, so the parsed value must match the
            // written decimal to within rounding.
            QCOMPARE(point->lat, lat);
            QCOMPARE(point->lon, lon);
        }
    }

    // Great-circle distances: a known pair of cities, across the antimeridian the short way, and across
    // the edges of squares and fields, where neighbouring locators are close although their names differ.
    void distances_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("km");
        const auto row = [](const char *tag, const char *from, const char *to, double km) {
            QTest::newRow(tag) << QString::fromLatin1(from) << QString::fromLatin1(to) << km;
        };
        row("same place", "42.3601,-71.0589", "42.3601,-71.0589", 0);
        // Boston to New York, checked to the metre against the 0.001 km tolerance in distances().
        row("Boston to New York", "42.3601,-71.0589", "40.7128,-74.0060", 306.109);
        // 179.5 E and 179.5 W are one degree apart across 180; a result near 359 degrees would
        // mean the long way round.
        row("one degree on the equator across 180", "0,179.5", "0,-179.5", 111.195);
        // Pole to pole is half a great circle, π times the radius, so this row pins the earth
        // radius GreatCircleKm uses to within a metre.
        row("pole to pole", "90,0", "-90,0", 20015.114);
        // The two centres lie 1/24 degree either side of 0° at latitude 51+23/24+1/48. That is
        // 1/12 degree of longitude, about 9.27 km × cos(51.98°) ≈ 5.71 km.
        row("subsquares either side of the meridian", "IO91xx", "JO01ax", 5.708);
        // The centres are -180+1/24 and 180-1/24, both at latitude 29+8/24+1/48. Crossing 180 they
        // are 1/12 degree apart: 9.27 km × cos(29.35°) ≈ 8.08 km.
        row("subsquares either side of the antimeridian", "AL09ai", "RL99xi", 8.077);
        // FN42aa's centre is 42.0208, -71.9583. The point lies just over the corner into FN31,
        // 4.28 km away although the two locators share only their first letter.
        row("corner of FN42 to a point in FN31", "FN42aa", "41.999,-72.001", 4.280);
    }
    void distances() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, km);
        // Every row's places parse, so dereferencing the optionals is fine here.
        const double got = GreatCircleKm(*ParseGeoPoint(from), *ParseGeoPoint(to));
        QVERIFY2(std::abs(got - km) < 0.001, qPrintable(QString::number(got, 'f', 4)));
        // The distance must be symmetric, to the exact double.
        QCOMPARE(GreatCircleKm(*ParseGeoPoint(to), *ParseGeoPoint(from)), got);
    }

    // What the reader makes of each entry of the fixture: frequencies and tones from strings or numbers,
    // the state fields, positions, and the problem of an entry that cannot make a channel.
    void readsTheFixture() {
        // The fixture holds 14 entries plus one member the reader counts in notEntries rather than
        // as an entry.
        const RepeaterDirectory &dir = Fixture();
        QVERIFY(dir.ok());
        QCOMPARE(dir.format, DirectoryFormat::Json);
        QCOMPARE(dir.entries.size(), 14);
        QCOMPARE(dir.notEntries, 1);
        // One row per fixture entry. narrow is empty where the entry says nothing about bandwidth,
        // and position records only whether one was read.
        struct Expected {
            int number;
            const char *output; // MHz in 10 Hz units as the frequency field stores them
            const char *input;  // "" for none
            const char *pl, *tsq;
            RepeaterStatus status;
            RepeaterUse use;
            bool analog, digital;
            std::optional<bool> narrow;
            bool position;
            EntryProblem problem;
        };
        using S = RepeaterStatus;
        using U = RepeaterUse;
        using P = EntryProblem;
        // Rows go in the reader's order, because the loop pairs expected[i] with entries[i]. The
        // entries must therefore keep their file order.
        const Expected expected[] = {
            {1, "14694000", "14634000", "100.0", "None", S::OnAir, U::Open, true, false, {}, true, P::None},
            {2, "44992500", "44492500", "D023N", "D023N", S::OnAir, U::Open, true, false, true, true,
             P::None},
            {3, "14700000", "14760000", "None", "None", S::OffAir, U::Open, true, false, {}, true, P::None},
            {4, "44200000", "44700000", "None", "None", S::OnAir, U::Open, false, true, {}, true, P::None},
            {5, "14523000", "14463000", "None", "None", S::OnAir, U::Open, true, true, {}, true, P::None},
            {6, "22494000", "22334000", "103.5", "None", S::OnAir, U::Open, true, false, {}, true, P::None},
            {7, "14688000", "14628000", "88.5", "None", S::OnAir, U::Open, true, false, {}, true, P::None},
            {8, "14670000", "14610000", "None", "None", S::OnAir, U::Closed, true, false, {}, true, P::None},
            {9, "14712000", "", "None", "None", S::NotGiven, U::NotGiven, true, false, {}, false, P::None},
            {10,
             "14718000",
             "14778000",
             "None",
             "None",
             S::OnAir,
             U::Open,
             true,
             false,
             {},
             true,
             P::BadTone},
            {11, "14549000", "14489000", "123.0", "D754N", S::OnAir, U::Open, true, false, false, true,
             P::None},
            {12, "14727000", "14787000", "None", "None", S::Unknown, U::Open, true, false, {}, true, P::None},
            {13, "14670000", "", "67.0", "None", S::OnAir, U::Open, true, false, {}, true, P::None},
            {14, "14703000", "14763000", "D411I", "None", S::OnAir, U::Open, true, false, {}, true, P::None},
        };
        // A Decimal is num / 10^scale MHz, and one MHz is 100000 units of 10 Hz. For example, num
        // 14694 at scale 2 gives 14694 × 100000 / 100 = 14694000, rounded by RoundDiv.
        const auto units = [](const Decimal &d) {
            return QString::number(qlonglong(RoundDiv(d.num * 100000, Pow10(d.scale))));
        };
        for (qsizetype i = 0; i < dir.entries.size(); ++i) {
            const RepeaterEntry &e = dir.entries[i];
            const Expected &x = expected[i];
            const QByteArray tag = "entry " + QByteArray::number(x.number);
            QVERIFY2(e.number == x.number, tag);
            QVERIFY2(e.problem == x.problem, tag);
            QVERIFY2(units(e.output) == QLatin1String(x.output), tag);
            // An entry without an input frequency compares as the empty string, matching the ""
            // rows.
            QVERIFY2((e.input ? units(*e.input) : QString()) == QLatin1String(x.input), tag);
            // The PL text is checked only where there is no problem. Entry 10's unreadable tone is
            // checked through field and value below instead.
            if (e.problem == P::None)
                QVERIFY2(e.pl.Text(kEnglish) == QLatin1String(x.pl),
                         tag + ' ' + e.pl.Text(kEnglish).toUtf8());
            QVERIFY2(e.tsq.Text(kEnglish) == QLatin1String(x.tsq), tag);
            QVERIFY2(e.status == x.status && e.use == x.use, tag);
            QVERIFY2(e.analog == x.analog && e.digital == x.digital, tag);
            QVERIFY2(e.narrow == x.narrow, tag);
            QVERIFY2(e.position.has_value() == x.position, tag);
        }
        // Entry 1 carries the text fields, and its position must equal the Boston constants
        // exactly.
        const RepeaterEntry &first = dir.entries[0];
        QCOMPARE(first.callsign, QStringLiteral("W1AAA"));
        QCOMPARE(first.city, QStringLiteral("Boston"));
        QCOMPARE(first.landmark, QStringLiteral("Prudential"));
        QCOMPARE(first.notes, QStringLiteral("Net Tuesdays"));
        QCOMPARE(first.position->lat, kBostonLat);
        QCOMPARE(first.position->lon, kBostonLon);
        // Entry 2 gave its longitude as a JSON number, and it reads the same as a string would.
        QCOMPARE(dir.entries[1].position->lon, -71.1097); // a number, not a string
        // Index 9 is entry 10. field names the member that failed and value keeps its raw text.
        const RepeaterEntry &badTone = dir.entries[9];
        QCOMPARE(badTone.field, QStringLiteral("PL"));
        QCOMPARE(badTone.value, QStringLiteral("D999"));
    }

    // How single fields read, each in an otherwise plain entry: tone forms, numbers, states.
    void readsFields_data() {
        QTest::addColumn<QString>("fields"); // JSON members added to a plain entry
        QTest::addColumn<QString>("pl");     // the tone PL gives ("?" for a problem)
        QTest::addColumn<QString>("input");  // 10 Hz units or "" for none ("?" for a problem)
        QTest::addColumn<int>("status");
        // Input defaults to 14634000 because readsFields adds "Input Freq": "146.34" whenever a
        // row does not give its own. Status defaults to NotGiven.
        const auto row = [](const char *tag, const char *fields, const char *pl,
                            const char *input = "14634000",
                            RepeaterStatus status = RepeaterStatus::NotGiven) {
            QTest::newRow(tag) << QString::fromLatin1(fields) << QString::fromLatin1(pl)
                               << QString::fromLatin1(input) << int(status);
        };
        // A trailing "Hz" and a JSON number both read as a CTCSS tone, and "100" gains its ".0".
        row("PL with Hz", R"("PL": "100.0 Hz")", "100.0");
        row("PL as a number", R"("PL": 88.5)", "88.5");
        row("PL without decimals", R"("PL": "100")", "100.0");
        // A tone or code absent from the radio's lists is a problem, not a silent "None". Zero,
        // "None" and null all mean no tone.
        row("PL not on the radio's list", R"("PL": "100.5")", "?");
        row("PL zero", R"("PL": "0.0")", "None");
        row("PL none", R"("PL": "None")", "None");
        row("DCS with N", R"("PL": "D023N")", "D023N");
        row("DCS inverted", R"("PL": "D754I")", "D754I");
        row("DCS reversed", R"("PL": "d754r")", "D754I");
        row("DCS spelt out", R"("PL": "DCS 023")", "D023N");
        row("DCS not on the list", R"("PL": "D024")", "?");
        row("DCS of four digits", R"("PL": "D0234")", "?");
        row("PL a word", R"("PL": "yes")", "?");
        row("PL null", R"("PL": null)", "None");
        // An empty input string and the number 0 both mean no input, without a problem.
        row("input empty", R"("Input Freq": "")", "None", "");
        row("input zero number", R"("Input Freq": 0)", "None", "");
        row("input with MHz", R"("Input Freq": "146.34 MHz")", "None", "14634000");
        // "-600" is not read as an input frequency. The entry gets BadInput, so both the pl and
        // input columns are "?".
        row("input not a number", R"("Input Freq": "-600")", "?", "?");
        row("status on air", R"("Operational Status": "on air")", "None", "14634000", RepeaterStatus::OnAir);
        row("status testing", R"("Operational Status": "Testing")", "None", "14634000",
            RepeaterStatus::Other);
        // Member names match in any case, and "On-Air" reads as on air.
        row("key in another case", R"("pl": "100.0", "operational status": "On-Air")", "100.0", "14634000",
            RepeaterStatus::OnAir);
    }
    void readsFields() {
        QFETCH(QString, fields);
        QFETCH(QString, pl);
        QFETCH(QString, input);
        QFETCH(int, status);
        QString members = fields;
        // A row without its own input gets 146.34, so the output 146.94 has a normal input.
        if (!fields.contains(QLatin1String("\"Input Freq\"")))
            members += QStringLiteral(R"(, "Input Freq": "146.34")");
        const QByteArray json =
            QStringLiteral(R"({"count": 1, "results": [{"Frequency": "146.94", %1}]})").arg(members).toUtf8();
        const RepeaterDirectory dir = ReadRepeaterDirectory(json);
        QVERIFY2(dir.ok(), qPrintable(dir.detail));
        QCOMPARE(dir.entries.size(), 1);
        const RepeaterEntry &e = dir.entries[0];
        // "?" in pl means the entry has some problem. "?" in input narrows it to BadInput.
        const bool problem = pl == QLatin1String("?");
        QCOMPARE(e.problem != EntryProblem::None, problem);
        if (!problem)
            QCOMPARE(e.pl.Text(kEnglish), pl);
        // The same 10 Hz unit conversion as readsTheFixture uses.
        if (input != QLatin1String("?"))
            QCOMPARE(e.input
                         ? QString::number(qlonglong(RoundDiv(e.input->num * 100000, Pow10(e.input->scale))))
                         : QString(),
                     input);
        else
            QCOMPARE(e.problem, EntryProblem::BadInput);
        QCOMPARE(int(e.status), status);
    }

    // Files that are not a directory: why, and where a JSON error is.
    void refusesFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        // line and column matter only for JsonSyntax rows and default to 0 elsewhere.
        const auto row = [](const char *tag, const QByteArray &bytes, DirectoryError error, int line = 0,
                            int column = 0) { QTest::newRow(tag) << bytes << int(error) << line << column; };
        // A file of nothing but white space counts as empty, like no bytes at all.
        row("empty", "", DirectoryError::Empty);
        row("white space", " \r\n\t", DirectoryError::Empty);
        // The explicit length 14 keeps the embedded NUL and the closing brace in the array.
        // Constructing from the plain string would stop at the NUL.
        row("NUL byte", QByteArray("{\"count\": 0,\0}", 14), DirectoryError::Binary);
        // The third line, `  "results": [`, is 14 characters long, so the error is reported at
        // column 15, just past its end.
        row("JSON cut short", "{\n  \"count\": 1,\n  \"results\": [", DirectoryError::JsonSyntax, 3, 15);
        // Qt's parser places the error just after the character it stopped at.
        row("JSON with a stray comma", "{\"count\": 1,, \"results\": []}", DirectoryError::JsonSyntax, 1, 14);
        // Valid JSON still needs an object with both count and results, and results must be a
        // list.
        row("a list", "[1, 2]", DirectoryError::NotDirectory);
        row("no results", R"({"count": 1})", DirectoryError::NotDirectory);
        row("no count", R"({"results": []})", DirectoryError::NotDirectory);
        row("results not a list", R"({"count": 1, "results": {}})", DirectoryError::NotDirectory);
        // A null results list is not an error; it reads as a directory with no entries.
        row("results null: an empty directory", R"({"count": 0, "results": null})", DirectoryError::None);
        // Text that is not JSON is tried as a channel CSV. It fails with NotChannelCsv and a
        // detail when it lacks the CSV's columns, here Location.
        row("prose", "repeaters near me\n", DirectoryError::NotChannelCsv);
        row("CSV without Location", "Name,Frequency\nA,146.52\n", DirectoryError::NotChannelCsv);
    }
    void refusesFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        // Whatever the error, a refused file yields no entries.
        const RepeaterDirectory dir = ReadRepeaterDirectory(bytes);
        QCOMPARE(int(dir.error), error);
        QVERIFY(dir.entries.isEmpty());
        if (dir.error == DirectoryError::JsonSyntax) {
            QFETCH(int, line);
            QFETCH(int, column);
            QCOMPARE(dir.errorLine, line);
            QCOMPARE(dir.errorColumn, column);
            QVERIFY(!dir.detail.isEmpty());
        }
        if (dir.error == DirectoryError::NotChannelCsv)
            QVERIFY(!dir.detail.isEmpty());
    }

    // A channel CSV is a directory too: each row an entry whatever its Location, its Comment kept as
    // the notes, a row the channel import refuses kept with its reason.
    void readsChannelCsv() {
        // The CSV starts with a UTF-8 byte order mark, ends lines with CRLF and has a blank fourth
        // line. Entries are numbered by the line they stand on (2, 3 and 5), not by their
        // Location.
        const QByteArray csv =
            "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Comment\r\n"
            "0,W1AAA,146.940000,-,0.600000,Tone,100.0,FM,Boston Prudential\r\n"
            "300,w1bbb/r,449.925000,-,5.000000,,,NFM,\r\n"
            "\r\n"
            "2,AM,121.500000,,,,,AM,airband\r\n";
        const RepeaterDirectory dir = ReadRepeaterDirectory(csv);
        QVERIFY(dir.ok());
        QCOMPARE(dir.format, DirectoryFormat::Csv);
        QCOMPARE(dir.entries.size(), 3);
        const RepeaterEntry &a = dir.entries[0];
        QCOMPARE(a.number, 2);
        QCOMPARE(a.callsign, QStringLiteral("W1AAA"));
        QCOMPARE(a.notes, QStringLiteral("Boston Prudential"));
        // Tone 100.0 becomes a CTCSS tone in tenths of a hertz, 1000.
        QCOMPARE(a.pl, Tone::Ctcss(1000));
        // Mode FM sets narrow to false and NFM sets it to true. The CSV has no status or position.
        QCOMPARE(a.narrow, std::optional<bool>(false));
        QCOMPARE(a.status, RepeaterStatus::NotGiven);
        QVERIFY(!a.position);
        const std::optional<Channel> ch = RepeaterChannel(a, WideBands());
        QVERIFY(ch);
        // Duplex "-" with offset 0.6 from 146.94 gives a transmit frequency of 146.34 MHz,
        // 14634000 units.
        QCOMPARE(Freq::FromUnits(14634000), ch->tx);
        const RepeaterEntry &b = dir.entries[1];
        QCOMPARE(b.number, 3);
        QCOMPARE(b.problem, EntryProblem::None);
        QCOMPARE(b.narrow, std::optional<bool>(true));
        // Lower case is raised and the slash dropped, as mapsValues shows for hand-made entries.
        QCOMPARE(RepeaterChannel(b, WideBands())->NameText(), QStringLiteral("W1BBBR"));
        const RepeaterEntry &c = dir.entries[2];
        QCOMPARE(c.number, 5);
        // A row the channel import refuses still becomes an entry. Its reason is kept in value,
        // and its comment in notes.
        QCOMPARE(c.problem, EntryProblem::CsvRow);
        QCOMPARE(c.value, QStringLiteral("mode 'AM' is not one the radio has (FM or NFM)"));
        QCOMPARE(c.notes, QStringLiteral("airband"));
    }

    // Which entries each filter keeps, in which order, and what it leaves out for which reason.
    void selects_data() {
        QTest::addColumn<QString>("near");
        // A radius of 0 leaves filter.radiusKm unset.
        QTest::addColumn<double>("radius"); // 0: none
        QTest::addColumn<bool>("onAirOnly");
        QTest::addColumn<bool>("openOnly");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("narrowBands"); // 144-146 MHz instead of 136-174 / 400-480
        QTest::addColumn<QList<int>>("matches");
        QTest::addColumn<QList<int>>("leftOut"); // per LeftOut reason
        using L = QList<int>;
        // leftOut lists counts for the eight reasons in the order of the header comment. With the
        // defaults, entries 3 and 12 fail on air, 4 is not analog, 6 lies outside the bands and 10
        // has a bad tone. That leaves the nine matches, and 9 + 5 = 14.
        const auto row = [](const char *tag, const char *near, double radius, bool onAir, bool open,
                            const char *text, bool narrow, const L &matches, const L &leftOut) {
            QTest::newRow(tag) << QString::fromLatin1(near) << radius << onAir << open
                               << QString::fromLatin1(text) << narrow << matches << leftOut;
        };
        //                                                       matches in order
        //  left out: on air, open, analog, text, position, far, bands, unusable
        row("defaults: file order", "", 0, true, false, "", false, {1, 2, 5, 7, 8, 9, 11, 13, 14},
            {2, 0, 1, 0, 0, 0, 1, 1});
        // With onAirOnly off, the off-air entry 3 and the unknown-status entry 12 come back. Entry
        // 9's NotGiven status is kept either way.
        row("off-air and unknown kept", "", 0, false, false, "", false, {1, 2, 3, 5, 7, 8, 9, 11, 12, 13, 14},
            {0, 0, 1, 0, 0, 0, 1, 1});
        // With a point and no radius, matches sort by distance. Entry 9 has no position, so it is
        // kept but placed last rather than left out.
        row("near Boston: nearest first, no position last", "42.3601,-71.0589", 0, true, false, "", false,
            {1, 2, 8, 5, 11, 14, 7, 13, 9}, {2, 0, 1, 0, 0, 0, 1, 1});
        // A radius drops entry 9, which has no position, and the three entries beyond 50 km.
        // openOnly drops the closed entry 8: 4 + 2 + 1 + 1 + 1 + 3 + 1 + 1 = 14.
        row("near Boston within 50 km, open only", "42.3601,-71.0589", 50, true, true, "", false,
            {1, 2, 5, 11}, {2, 1, 1, 0, 1, 3, 1, 1});
        // Only entry 14 lies within 5 km of FN42aa's centre. Entries 6 and 10 are counted among
        // the nine far ones, so distance is judged before bands and usability.
        row("radius at a square's corner reaches into the next field", "FN42aa", 5, true, false, "", false,
            {14}, {2, 0, 1, 0, 1, 9, 0, 0});
        // Entry 13 is found within 10 km of a point just east of -180, which only works if
        // distance takes the short way across the antimeridian.
        row("across the antimeridian", "-17.7,-179.99", 10, true, false, "", false, {13},
            {2, 0, 1, 0, 1, 9, 0, 0});
        // Text matching ignores case and finds "cambridge" in entry 2's city. Entries 6 and 10 are
        // counted under text, not bands or unusable.
        row("text in the city", "", 0, true, false, "cambridge", false, {2}, {2, 0, 1, 10, 0, 0, 0, 0});
        // The text splits into words, and repeated spaces are harmless. Each word must appear in
        // some field: "w1a" in the callsign W1AAA and "tuesdays" in the notes "Net Tuesdays".
        row("every word somewhere", "", 0, true, false, "w1a  TUESDAYS", false, {1},
            {2, 0, 1, 10, 0, 0, 0, 0});
        row("text in a landmark", "", 0, true, false, "prudential", false, {1}, {2, 0, 1, 10, 0, 0, 0, 0});
        // A tone the radio lacks does not hide a frequency outside the bands.
        row("144-146 MHz", "", 0, true, false, "", true, {5, 11}, {2, 0, 1, 0, 0, 0, 9, 0});
    }
    void selects() {
        QFETCH(QString, near);
        QFETCH(double, radius);
        QFETCH(bool, onAirOnly);
        QFETCH(bool, openOnly);
        QFETCH(QString, text);
        QFETCH(bool, narrowBands);
        QFETCH(QList<int>, matches);
        QFETCH(QList<int>, leftOut);
        // A default filter has no point and no radius. Only rows that give them set them.
        RepeaterFilter filter;
        if (!near.isEmpty())
            filter.near = ParseGeoPoint(near);
        if (radius > 0)
            filter.radiusKm = radius;
        filter.onAirOnly = onAirOnly;
        filter.openOnly = openOnly;
        filter.text = text;
        const RepeaterDirectory &dir = Fixture();
        // A default BandLimits is the narrow case. In that row entry 10, at 147.18 MHz, counts as
        // outside the bands rather than unusable. Entries 3 and 4 stay counted as off air and not
        // analog, so those reasons come first.
        const RepeaterSelection s = SelectRepeaters(dir, filter, narrowBands ? BandLimits{} : WideBands());
        QCOMPARE(Numbers(dir, s.matches), matches);
        // leftOut becomes a QList so it compares directly with the row. Its order is the order of
        // the reasons.
        QList<int> counts(s.leftOut.begin(), s.leftOut.end());
        QCOMPARE(counts, leftOut);
        // Every entry is counted once, either matched or left out for exactly one reason.
        QCOMPARE(s.matches.size() + std::accumulate(counts.begin(), counts.end(), 0), dir.entries.size());
        // outsideBands and unusable list the entries behind those two counts.
        QCOMPARE(s.outsideBands.size(), s.LeftOutFor(LeftOut::OutsideBands));
        QCOMPARE(s.unusable.size(), s.LeftOutFor(LeftOut::Unusable));
        // Distances are given with a point, and only then.
        for (const RepeaterMatch &m : s.matches)
            QCOMPARE(m.distanceKm.has_value(), filter.near && dir.entries[m.entry].position);
    }

    // The channel each entry makes, down to the 16 record bytes and the name bytes.
    void mapsToChannels_data() {
        QTest::addColumn<int>("number"); // an entry of the fixture
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        // QByteArray::fromHex skips the spaces, which only separate the fields.
        const auto row = [](const char *tag, int number, const char *record, const char *name) {
            QTest::newRow(tag) << number << QByteArray::fromHex(record) << QString::fromLatin1(name);
        };
        // rx | tx | decode (TSQ) | encode (PL) | flags 12 (high, wide), 13 | bytes 14-15
        row("minus offset, PL", 1, "14694000 14634000 FFFF 1000 18 00 FFFF", "W1AAA ");
        // Frequencies are the decimal digits of their 10 Hz units, two per byte, so 449.925 MHz is
        // 44992500. DCS D023N is 8023 and an inverted code starts with C, as entry 14 shows. Byte
        // 12 is 10 here, not 18, because entry 2 is narrow. Entries that leave narrow unset come
        // out wide.
        row("UHF, DCS both ways, narrow", 2, "44992500 44492500 8023 8023 10 00 FFFF", "W1BBB ");
        row("carrier squelch", 5, "14523000 14463000 FFFF FFFF 18 00 FFFF", "W1EEE ");
        // Without an input there is nothing to transmit: tx is all FF and no tone is encoded.
        row("no input: receive only", 9, "14712000 FFFFFFFF FFFF FFFF 18 00 FFFF", "W1III ");
        // Entry 11 decodes DCS 754N (8754) and encodes 123.0 Hz (1230). It is explicitly wide, so
        // byte 12 is 18.
        row("tone up, DCS down, 25 kHz", 11, "14549000 14489000 8754 1230 18 00 FFFF", "W1KKK ");
        // Entry 13's input of 0 reads as none, so its 67.0 Hz tone is not encoded either. Its
        // callsign gives the name 3D2AA.
        row("input 0: receive only, no encode", 13, "14670000 FFFFFFFF FFFF FFFF 18 00 FFFF", "3D2AA ");
        row("reversed DCS", 14, "14703000 14763000 FFFF C411 18 00 FFFF", "W1NNN ");
    }
    void mapsToChannels() {
        QFETCH(int, number);
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        const RepeaterDirectory &dir = Fixture();
        // Channels are built against the wide bands, the same limits selects uses by default.
        const std::optional<Channel> ch = RepeaterChannel(dir.entries[IndexOf(dir, number)], WideBands());
        QVERIFY(ch);
        MemoryImage image;
        // Channel 7 of a fresh image, so only this channel's bytes are set.
        ch->Store(image, 7);
        QCOMPARE(Record(image, 7).toHex(), record.toHex());
        QCOMPARE(ch->NameText(), name);
        // Storing marks the channel used and adds it to scan.
        QVERIFY(GetChannelUsed(image, 7));
        QVERIFY(GetScanAdd(image, 7));
        // The channel is already in normal form, so writing it back from the grid would change
        // nothing.
        QCOMPARE(*ch, ch->Normalized()); // as the grid would write it back
    }

    // Frequencies, offsets and names of entries written by hand: the offset survives a receive frequency
    // moved onto the radio's steps, names follow the channel-name rules, and what the bands or a problem
    // rule out makes no channel.
    void mapsValues_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("callsign");
        QTest::addColumn<bool>("made");
        QTest::addColumn<uint>("rx");
        // tx 0 means no transmit frequency and no encode tone.
        QTest::addColumn<uint>("tx"); // 0: none
        QTest::addColumn<QString>("name");
        const auto row = [](const char *tag, const char *output, const char *input, const char *callsign,
                            bool made, uint rx = 0, uint tx = 0, const char *name = "") {
            QTest::newRow(tag) << QString::fromLatin1(output) << QString::fromLatin1(input)
                               << QString::fromLatin1(callsign) << made << rx << tx
                               << QString::fromLatin1(name);
        };
        // Frequencies on the radio's steps pass through unchanged.
        row("on the steps", "146.94", "146.34", "W1AAA", true, 14694000, 14634000, "W1AAA ");
        // 146.941 moves to the step at 146.94, and the input keeps the -0.6 MHz offset: 146.34,
        // not its own rounding.
        row("between steps: moved, offset kept", "146.941", "146.341", "W1AAA", true, 14694000, 14634000,
            "W1AAA ");
        // 446.00625 lies on a 6.25 kHz step and is kept.
        row("6.25 kHz step", "446.00625", "441.00625", "W1AAA", true, 44600625, 44100625, "W1AAA ");
        // A split that is not a standard offset is kept to the 10 Hz unit: 146.3875 is 14638750.
        row("odd split kept exactly", "147.0", "146.3875", "W1AAA", true, 14700000, 14638750, "W1AAA ");
        // Input in another band than the output is allowed; a short name is padded with spaces to
        // six.
        row("cross-band", "446.0", "146.0", "X", true, 44600000, 14600000, "X     ");
        // An empty callsign gives an empty name, not six spaces.
        row("simplex", "146.52", "146.52", "", true, 14652000, 14652000, "");
        // Names keep their first six characters, upper-cased.
        row("long callsign cut to six", "146.94", "", "VE3ABCDE", true, 14694000, 0, "VE3ABC");
        row("lower case, slash left out", "146.94", "", "w1aaa/r", true, 14694000, 0, "W1AAAR");
        // Characters a channel name cannot hold are dropped, not replaced, before padding.
        row("characters a name cannot hold", "146.94", "", "K1:X,Y.Z", true, 14694000, 0, "K1XYZ ");
        // 135.99 is below 136, and 174.0 on the upper limit is refused, so the upper limit is
        // exclusive.
        row("output below the bands", "135.99", "", "", false);
        row("output on the upper limit", "174.0", "", "", false);
        // An input outside the bands refuses the whole channel, even with a valid output.
        row("input outside the bands", "146.94", "181.0", "", false);
        row("input far below the bands", "146.94", "0.5", "", false);
    }
    void mapsValues() {
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(QString, callsign);
        QFETCH(bool, made);
        // A hand-made entry with PL 100.0 Hz, which appears as the encode tone only when there is
        // a transmit frequency.
        RepeaterEntry e;
        e.output = ReadNumber(output);
        if (!input.isEmpty())
            e.input = ReadNumber(input);
        e.callsign = callsign;
        e.pl = Tone::Ctcss(1000);
        const std::optional<Channel> ch = RepeaterChannel(e, WideBands());
        QCOMPARE(ch.has_value(), made);
        // The same entry with only a problem added still makes no channel, whatever its
        // frequencies.
        e.problem = EntryProblem::BadTone;
        QVERIFY(!RepeaterChannel(e, WideBands())); // a problem never makes a channel
        if (!made)
            return;
        QFETCH(uint, rx);
        QFETCH(uint, tx);
        QFETCH(QString, name);
        QCOMPARE(ch->rx, Freq::FromUnits(rx));
        QCOMPARE(ch->tx, tx ? Freq::FromUnits(tx) : Freq{});
        // With no input the tone is dropped along with the transmit frequency.
        QCOMPARE(ch->txTone, tx ? Tone::Ctcss(1000) : Tone{});
        QCOMPARE(ch->NameText(), name);
        QCOMPARE(ch->power, Power::High);
    }

    // Placing: free channels from the first one asked for, in order, skipping channels in use; an entry
    // equal to a channel there (or placed before it) is skipped and names it; the limit and the end of
    // the channels leave the rest out.
    void places_data() {
        QTest::addColumn<QList<int>>("numbers"); // entries in the order given
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("limit");
        // Below 8, channels 2 and 4 up to 128 minus this value are filled, leaving only the top
        // few free.
        QTest::addColumn<int>("freeChannels");  // how many of channels 121-128 stay free
        QTest::addColumn<QList<int>>("placed"); // entry, channel, entry, channel...
        QTest::addColumn<QList<int>>("same");   // entry, channel...
        QTest::addColumn<QList<int>>("notFitted");
        QTest::addColumn<QList<int>>("beyondLimit");
        using L = QList<int>;
        // The base: channel 1 holds entry 1's channel under another name, channel 3 something else.
        QTest::newRow("from the first free")
            << L{1, 2, 5, 11} << 1 << -1 << 8 << L{2, 2, 5, 4, 11, 5} << L{1, 1} << L{} << L{};
        // First row: entry 1 equals channel 1 apart from name and scan flag, so it lands in same.
        // 2 takes free channel 2, 5 skips channel 3 to 4, and 11 takes 5. Here, starting at 4,
        // channels 2 and 3 are never looked at.
        QTest::newRow("from channel 4") << L{2, 5} << 4 << -1 << 8 << L{2, 4, 5, 5} << L{} << L{} << L{};
        // The second copy of entry 2 equals what was just placed in channel 2, so it is reported
        // as same with that channel.
        QTest::newRow("an entry twice") << L{2, 2} << 1 << -1 << 8 << L{2, 2} << L{2, 2} << L{} << L{};
        // A limit of 2 counts only placed entries. Entry 1, reported as same, does not use up the
        // limit, so only 11 is beyond it.
        QTest::newRow("limit counts what is placed")
            << L{1, 2, 5, 11} << 1 << 2 << 8 << L{2, 2, 5, 4} << L{1, 1} << L{} << L{11};
        // With channels 2 and 4-126 in use, only 127 and 128 remain. Entries 11 and 14 do not fit,
        // and the limit plays no part.
        QTest::newRow("channels run out")
            << L{2, 5, 11, 14} << 1 << -1 << 2 << L{2, 127, 5, 128} << L{} << L{11, 14} << L{};
        // Placing starts at 128, the last channel, so entry 5 has nowhere to go.
        QTest::newRow("from channel 128") << L{2, 5} << 128 << -1 << 8 << L{2, 128} << L{} << L{5} << L{};
    }
    void places() {
        QFETCH(QList<int>, numbers);
        QFETCH(int, first);
        QFETCH(int, limit);
        QFETCH(int, freeChannels);
        QFETCH(QList<int>, placed);
        QFETCH(QList<int>, same);
        QFETCH(QList<int>, notFitted);
        QFETCH(QList<int>, beyondLimit);
        const RepeaterDirectory &dir = Fixture();
        const BandLimits bands = WideBands();
        // A fresh codeplug with the wide bands. PlaceRepeaters is given the same limits.
        Codeplug plug;
        plug.bands = bands;
        NewImage(plug);
        // Channel 1 holds entry 1's channel with the name HOME and scan add off. It is still
        // reported as same, so neither name nor scan flag takes part in the comparison.
        Channel one = *RepeaterChannel(dir.entries[IndexOf(dir, 1)], bands);
        one.name = ChannelNameFromText(QStringLiteral("HOME  "));
        one.scanAdd = false;
        one.Store(plug.image, 1);
        // Channel 3 is a simplex 146.52 MHz channel, matching none of the placed entries.
        Channel::Created(Freq::FromUnits(14652000)).Store(plug.image, 3);
        // Channels 4-120, or 4-126 when only two are to stay free, in use with other frequencies.
        if (freeChannels < 8)
            for (int c = 4; c <= 128 - freeChannels; ++c)
                Channel::Created(Freq::FromUnits(14400000 + 1250 * uint32_t(c))).Store(plug.image, c);
        // Fillers use 144.00 MHz plus c × 12.5 kHz (1250 units), which differs from every entry,
        // so each counts as in use but never as same.
        if (freeChannels < 8) // channel 2 too
            Channel::Created(Freq::FromUnits(14400000)).Store(plug.image, 2);

        QList<int> indices;
        for (int n : numbers)
            indices << IndexOf(dir, n);
        // The result carries its own image. Indices are in the order given, and a limit of -1
        // places without a limit.
        const RepeaterPlacement p = PlaceRepeaters(plug.image, bands, dir, indices, first, limit);
        // Flattened as entry number then channel, to match the rows.
        const auto pairs = [&dir](const QList<PlacedRepeater> &list) {
            QList<int> out;
            for (const PlacedRepeater &r : list)
                out << dir.entries[r.entry].number << r.channel;
            return out;
        };
        const auto entries = [&dir](const QList<int> &list) {
            QList<int> out;
            for (int i : list)
                out << dir.entries[i].number;
            return out;
        };
        QCOMPARE(pairs(p.placed), placed);
        QCOMPARE(pairs(p.same), same);
        QCOMPARE(entries(p.notFitted), notFitted);
        QCOMPARE(entries(p.beyondLimit), beyondLimit);
        // The placed channels are the entries' channels; nothing else in the image changed.
        MemoryImage rest = p.image;
        for (const PlacedRepeater &r : p.placed) {
            QCOMPARE(Channel::Load(p.image, r.channel), *RepeaterChannel(dir.entries[r.entry], bands));
            Channel::Load(plug.image, r.channel).Store(rest, r.channel);
        }
        QVERIFY(rest == plug.image);
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// lives in this .cpp.
QTEST_GUILESS_MAIN(TestRepeaterDirectory)
#include "test_repeater_directory.moc"
