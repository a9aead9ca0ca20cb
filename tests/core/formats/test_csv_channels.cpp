// The channel CSV: every Duplex and tone case down to the record bytes, the columns a file may leave out
// or reorder, quoting and line ends, the rows that are skipped and why, and export of a known image.
#include "core/codeplug/channel_codec.h"
#include "core/formats/csv.h"
#include "core/formats/csv_channels.h"

#include <QtTest>

using namespace velor;

namespace {

// Band A 136-174 MHz, band B 400-480 MHz: wide enough for repeater, split and cross-band rows.
Codeplug WideBase() {
    Codeplug plug;
    plug.bands.lower = {136, 400};
    plug.bands.upper = {174, 480};
    NewImage(plug);
    return plug;
}

QByteArray Record(const MemoryImage &image, int c) {
    return image.Slice(RecordAddress(c), kRowSize);
}

QByteArray NameBytes(const MemoryImage &image, int c) {
    return image.Slice(kNameBase + 8 * (c - 1), 8);
}

// A file with the full header and one row: Location 1, 146.520000 MHz and the given "Column=value" cells.
QByteArray OneRow(const QStringList &cells) {
    QStringList row(CsvChannelColumns().size());
    row[0] = QStringLiteral("1");
    row[2] = QStringLiteral("146.520000");
    for (const QString &cell : cells) {
        const qsizetype eq = cell.indexOf(QLatin1Char('='));
        const qsizetype column = CsvChannelColumns().indexOf(cell.left(eq));
        Q_ASSERT(column >= 0);
        row[column] = cell.mid(eq + 1);
    }
    return (csv::Line(CsvChannelColumns()) + csv::Line(row)).toUtf8();
}

QString NotesText(const CsvImport &import) {
    QStringList lines;
    for (const CsvNote &n : import.notes)
        lines << n.Text(kEnglish);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestCsvChannels : public QObject {
    Q_OBJECT

private slots:
    // Each row into channel 1 of a new image: the 16 record bytes, the scan-add bit and the name bytes.
    void rowToRecord_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("scan");
        QTest::addColumn<QByteArray>("name");
        const auto row = [](const char *tag, const QStringList &cells, const char *record, bool scan = true,
                            const char *name = "FFFFFFFFFFFFFFFF") {
            QTest::newRow(tag) << cells << QByteArray::fromHex(record) << scan << QByteArray::fromHex(name);
        };
        // rx 146.52 | tx | rx tone (Decode) | tx tone (Encode) | flags 12, 13 | bytes 14-15
        row("simplex", {}, "14652000 14652000 FFFF FFFF 18 00 FFFF");
        row("duplex +", {"Duplex=+", "Offset=0.600000"}, "14652000 14712000 FFFF FFFF 18 00 FFFF");
        row("duplex -", {"Duplex=-", "Offset=1.000000"}, "14652000 14552000 FFFF FFFF 18 00 FFFF");
        row("split", {"Duplex=split", "Offset=446.006250"}, "14652000 44600625 FFFF FFFF 18 00 FFFF");
        row("off", {"Duplex=off"}, "14652000 FFFFFFFF FFFF FFFF 18 00 FFFF");
        row("off drops the transmit tone", {"Duplex=off", "Tone=TSQL", "cToneFreq=100.0"},
            "14652000 FFFFFFFF 1000 FFFF 18 00 FFFF");
        row("duplex + with no offset", {"Duplex=+"}, "14652000 14652000 FFFF FFFF 18 00 FFFF");

        row("Tone", {"Tone=Tone", "rToneFreq=100.0", "cToneFreq=67.0"},
            "14652000 14652000 FFFF 1000 18 00 FFFF");
        row("TSQL", {"Tone=TSQL", "rToneFreq=67.0", "cToneFreq=123.0"},
            "14652000 14652000 1230 1230 18 00 FFFF");
        row("DTCS", {"Tone=DTCS", "DtcsCode=023", "DtcsPolarity=NN"},
            "14652000 14652000 8023 8023 18 00 FFFF");
        row("DTCS reversed transmit", {"Tone=DTCS", "DtcsCode=754", "DtcsPolarity=RN"},
            "14652000 14652000 8754 C754 18 00 FFFF");
        row("DTCS code without leading zero", {"Tone=DTCS", "DtcsCode=23"},
            "14652000 14652000 8023 8023 18 00 FFFF");
        row("Cross Tone->Tone", {"Tone=Cross", "CrossMode=Tone->Tone", "rToneFreq=100.0", "cToneFreq=88.5"},
            "14652000 14652000 0885 1000 18 00 FFFF");
        row("Cross Tone->DTCS",
            {"Tone=Cross", "CrossMode=Tone->DTCS", "rToneFreq=100.0", "RxDtcsCode=023", "DtcsPolarity=NR"},
            "14652000 14652000 C023 1000 18 00 FFFF");
        row("Cross DTCS->Tone",
            {"Tone=Cross", "CrossMode=DTCS->Tone", "DtcsCode=023", "DtcsPolarity=RN", "cToneFreq=88.5"},
            "14652000 14652000 0885 C023 18 00 FFFF");
        row("Cross DTCS->", {"Tone=Cross", "CrossMode=DTCS->", "DtcsCode=051"},
            "14652000 14652000 FFFF 8051 18 00 FFFF");
        row("Cross ->Tone", {"Tone=Cross", "CrossMode=->Tone", "cToneFreq=67.0", "rToneFreq=254.1"},
            "14652000 14652000 0670 FFFF 18 00 FFFF");
        row("Cross ->DTCS", {"Tone=Cross", "CrossMode=->DTCS", "RxDtcsCode=065", "DtcsCode=754"},
            "14652000 14652000 8065 FFFF 18 00 FFFF");
        row("Cross DTCS->DTCS",
            {"Tone=Cross", "CrossMode=DTCS->DTCS", "DtcsCode=023", "RxDtcsCode=754", "DtcsPolarity=NR"},
            "14652000 14652000 C754 8023 18 00 FFFF");
        row("unused tone columns are not read",
            {"Tone=Tone", "rToneFreq=88.5", "cToneFreq=junk", "DtcsCode=999"},
            "14652000 14652000 FFFF 0885 18 00 FFFF");

        row("NFM", {"Mode=NFM"}, "14652000 14652000 FFFF FFFF 10 00 FFFF");
        row("Low", {"Power=Low"}, "14652000 14652000 FFFF FFFF 08 00 FFFF");
        row("1.5W is low", {"Power=1.5W"}, "14652000 14652000 FFFF FFFF 08 00 FFFF");
        row("2.0W is high", {"Power=2.0W"}, "14652000 14652000 FFFF FFFF 18 00 FFFF");
        row("Mid is high", {"Power=Mid"}, "14652000 14652000 FFFF FFFF 18 00 FFFF");
        row("Skip S", {"Skip=S"}, "14652000 14652000 FFFF FFFF 18 00 FFFF", false);
        row("Skip P scans", {"Skip=P"}, "14652000 14652000 FFFF FFFF 18 00 FFFF", true);

        row("name padded as the grid stores it", {"Name=rpt1"}, "14652000 14652000 FFFF FFFF 18 00 FFFF",
            true, "5250543120 20 FFFF");
        row("name of eight", {"Name=ABCDEFGH"}, "14652000 14652000 FFFF FFFF 18 00 FFFF", true,
            "4142434445464748");
        row("name cut after a space", {"Name=ABCDEFG HIJ"}, "14652000 14652000 FFFF FFFF 18 00 FFFF", true,
            "41424344454647FF");
        row("name filtered", {"Name=Ré,p.e/a:t@1"}, "14652000 14652000 FFFF FFFF 18 00 FFFF", true,
            "525045415431FFFF"); // RPEAT1

        row("frequency snapped to the grid", {"Frequency=146.521300"},
            "14652250 14652250 FFFF FFFF 18 00 FFFF");
        row("6.25 kHz step kept", {"Frequency=446.006250"}, "44600625 44600625 FFFF FFFF 18 00 FFFF");
        row("never snapped onto the upper limit", {"Frequency=173.999990"},
            "17399500 17399500 FFFF FFFF 18 00 FFFF");
        row("spaces around values", {"Frequency= 146.52 ", "Duplex= + ", "Offset= 0.6"},
            "14652000 14712000 FFFF FFFF 18 00 FFFF");
    }
    void rowToRecord() {
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, record);
        QFETCH(bool, scan);
        QFETCH(QByteArray, name);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(OneRow(cells), base.image, base.bands, false);
        QVERIFY2(import.readable, qPrintable(import.error.Text(kEnglish)));
        QCOMPARE(import.skipped, 0);
        QCOMPARE(import.imported, 1);
        QCOMPARE(Record(import.image, 1).toHex(' '), record.toHex(' '));
        QVERIFY(GetChannelUsed(import.image, 1));
        QCOMPARE(GetScanAdd(import.image, 1), scan);
        QCOMPARE(NameBytes(import.image, 1).toHex(' '), name.toHex(' '));
        // Nothing else of the image changed.
        MemoryImage rest = import.image;
        rest.Write(RecordAddress(1), base.image.data() + RecordAddress(1), kRowSize);
        rest.Write(kNameBase, base.image.data() + kNameBase, 8);
        SetChannelUsed(rest, 1, false);
        SetScanAdd(rest, 1, false);
        QVERIFY(rest == base.image);
    }

    // The fields without a column come from the base channel at the same Location.
    void baseChannelKeepsItsOtherFields() {
        Codeplug base = WideBase();
        base.image.Write(RecordAddress(5), {0x14, 0x50, 0x00, 0x00, 0x14, 0x50, 0x00, 0x00, 0x08, 0x85, 0x08,
                                            0x85, 0xE7, 0xBD, 0x12, 0x34});
        SetChannelUsed(base.image, 5, true);
        SetChannelName(base.image, 5, QStringLiteral("OLD"));
        QByteArray csv = OneRow({"Mode=FM", "Power=High", "Name=NEW"});
        csv.replace("\r\n1,", "\r\n5,");
        const CsvImport import = ImportChannelsCsv(csv, base.image, base.bands, false);
        QCOMPARE(import.imported, 1);
        // Direction cleared (the grid writes 0), compander, VOX, BCL, byte 13 and bytes 14-15 kept.
        QCOMPARE(Record(import.image, 5).toHex(' '),
                 QByteArray::fromHex("14652000 14652000 FFFF FFFF 3F BD 1234").toHex(' '));
        QCOMPARE(GetChannelName(import.image, 5), QStringLiteral("NEW   "));
    }

    void replaceEmptiesTheOthers() {
        Codeplug base = WideBase();
        for (int c : {1, 2, 3}) {
            SetChannelUsed(base.image, c, true);
            SetFreq(base.image, c, Side::Rx, QStringLiteral("145.00000"));
            SetFreq(base.image, c, Side::Tx, QStringLiteral("145.00000"));
            SetChannelName(base.image, c, QStringLiteral("CH%1").arg(c));
        }
        base.image[kChannelReference] = 2; // names channel 3
        QByteArray csv = OneRow({});
        csv.replace("\r\n1,", "\r\n2,");

        const CsvImport kept = ImportChannelsCsv(csv, base.image, base.bands, false);
        QCOMPARE(Record(kept.image, 1), Record(base.image, 1));
        QCOMPARE(Record(kept.image, 3), Record(base.image, 3));
        QCOMPARE(GetFreq(kept.image, base.bands, 2, Side::Rx), QStringLiteral("146.52000"));
        QCOMPARE(GetChannelName(kept.image, 2), QString()); // an empty Name cell is an empty name

        const CsvImport replaced = ImportChannelsCsv(csv, base.image, base.bands, true);
        for (int c : {1, 3}) {
            QCOMPARE(Record(replaced.image, c), QByteArray(16, '\xFF'));
            QVERIFY(!GetChannelUsed(replaced.image, c));
            QCOMPARE(NameBytes(replaced.image, c), QByteArray(8, '\xFF'));
        }
        QCOMPARE(replaced.image[kChannelReference], uint8_t(0xFF));
        QCOMPARE(GetFreq(replaced.image, base.bands, 2, Side::Rx), QStringLiteral("146.52000"));
    }

    // Rows that cannot be channels are skipped with their Location and reason; the base channel stays.
    void badRows_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("location"); // as the note names it; 0 for none
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *tag, const QStringList &cells, int location, const char *reason) {
            QTest::newRow(tag) << cells << location << QString::fromUtf8(reason);
        };
        row("Location 0", {"Location=0"}, 0, "Location '0' is not a channel number 1–128");
        row("Location 129", {"Location=129"}, 0, "Location '129' is not a channel number 1–128");
        row("Location text", {"Location=one"}, 0, "Location 'one' is not a channel number 1–128");
        row("Location empty", {"Location="}, 0, "Location '' is not a channel number 1–128");
        row("Location negative", {"Location=-1"}, 0, "Location '-1' is not");
        row("Location with decimals", {"Location=1.5"}, 0, "Location '1.5' is not");
        row("frequency out of both bands", {"Frequency=200.000000"}, 1,
            "200.000000 MHz is outside 136–174 / 400–480 MHz");
        row("frequency on an upper limit", {"Frequency=174"}, 1, "174 MHz is outside");
        row("frequency text", {"Frequency=abc"}, 1, "Frequency 'abc' is not a number of MHz");
        row("frequency with a comma", {"Frequency=146,52"}, 1, "Frequency '146,52' is not a number of MHz");
        row("frequency empty", {"Frequency="}, 1, "Frequency '' is not a number of MHz");
        row("a value holding a place marker", {"Frequency=%2x"}, 1, "Frequency '%2x' is not a number of MHz");
        row("frequency negative", {"Frequency=-146.52"}, 1, "is not a number of MHz");
        row("unknown Duplex", {"Duplex=x"}, 1, "unknown Duplex 'x'");
        row("offset text", {"Duplex=+", "Offset=abc"}, 1, "Offset 'abc' is not a number of MHz");
        row("transmit out of band", {"Duplex=+", "Offset=100"}, 1,
            "transmit frequency 246.520000 MHz is outside 136–174 / 400–480 MHz");
        row("transmit below zero", {"Duplex=-", "Offset=200"}, 1,
            "transmit frequency -53.480000 MHz is outside");
        row("split out of band", {"Duplex=split", "Offset=300.000000"}, 1,
            "transmit frequency 300.000000 MHz is outside");
        row("CTCSS not in the list", {"Tone=Tone", "rToneFreq=88.8"}, 1,
            "rToneFreq '88.8' is not a CTCSS tone the radio has");
        row("CTCSS text", {"Tone=TSQL", "cToneFreq=high"}, 1, "cToneFreq 'high' is not a CTCSS tone");
        row("DCS not in the list", {"Tone=DTCS", "DtcsCode=024"}, 1,
            "DtcsCode '024' is not a DCS code the radio has");
        row("DCS too long", {"Tone=Cross", "CrossMode=->DTCS", "RxDtcsCode=0023"}, 1,
            "RxDtcsCode '0023' is not");
        row("polarity", {"Tone=DTCS", "DtcsPolarity=NX"}, 1, "DtcsPolarity 'NX' is not two of N and R");
        row("polarity of one letter", {"DtcsPolarity=N"}, 1, "DtcsPolarity 'N' is not");
        row("TSQL-R", {"Tone=TSQL-R"}, 1, "tone mode TSQL-R is not one the radio can do");
        row("DTCS-R", {"Tone=DTCS-R"}, 1, "tone mode DTCS-R is not one the radio can do");
        row("unknown tone mode", {"Tone=Tone2"}, 1, "unknown tone mode 'Tone2'");
        row("unknown cross mode", {"Tone=Cross", "CrossMode=Tone->"}, 1, "CrossMode 'Tone->' is not one");
        row("AM", {"Mode=AM"}, 1, "mode 'AM' is not one the radio has (FM or NFM)");
        row("DV", {"Mode=DV"}, 1, "mode 'DV' is not one");
    }
    void badRows() {
        QFETCH(QStringList, cells);
        QFETCH(int, location);
        QFETCH(QString, reason);
        Codeplug base = WideBase();
        SetChannelUsed(base.image, 1, true);
        SetFreq(base.image, 1, Side::Rx, QStringLiteral("145.00000"));
        const CsvImport import = ImportChannelsCsv(OneRow(cells), base.image, base.bands, false);
        QVERIFY(import.readable);
        QCOMPARE(import.imported, 0);
        QCOMPARE(import.skipped, 1);
        QCOMPARE(import.notes.size(), 1);
        const CsvNote &note = import.notes.front();
        QVERIFY(note.skipped);
        QCOMPARE(note.line, 2);
        QCOMPARE(note.location, location);
        QVERIFY2(note.reason.Text(kEnglish).contains(reason), qPrintable(note.reason.Text(kEnglish)));
        QCOMPARE(import.outsideBands, reason.contains(QLatin1String("is outside")) ? 1 : 0);
        QVERIFY(note.Text(kEnglish).startsWith(location ? QStringLiteral("line 2, Location 1: skipped: ")
                                                        : QStringLiteral("line 2: skipped: ")));
        QVERIFY(import.image == base.image);
        // The same refusal in Chinese, for the program's Chinese window.
        const QString chinese = note.reason.Text(kChinese);
        QVERIFY2(!chinese.isEmpty() && chinese != note.reason.Text(kEnglish), qPrintable(chinese));
        QVERIFY(note.Text(kChinese).startsWith(location ? QStringLiteral("第 2 行，Location 1：已跳过：")
                                                        : QStringLiteral("第 2 行：已跳过：")));
        // With --replace a skipped row's channel is not imported, so it is emptied.
        const CsvImport replaced = ImportChannelsCsv(OneRow(cells), base.image, base.bands, true);
        QVERIFY(!GetChannelUsed(replaced.image, 1));
    }

    // Good rows around bad ones, a repeated Location, and notes for what a name could not keep.
    void mixedFile() {
        const Codeplug base = WideBase();
        const QByteArray text = "Location,Frequency,Name\n"
                                "1,146.52,ONE\n"
                                "2,999,TWO\n"
                                "\n"
                                ",,\n"
                                "3,446.1,\"a,b\"\n"
                                "1,147.00,AGAIN\n"
                                "4,145.5,NINECHARS\n";
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, false);
        QVERIFY(import.readable);
        QCOMPARE(import.imported, 3);
        QCOMPARE(import.skipped, 2);
        QCOMPARE(NotesText(import),
                 QStringLiteral("line 3, Location 2: skipped: 999 MHz is outside 136–174 / "
                                "400–480 MHz\n"
                                "line 6, Location 3: name 'a,b' stored as 'AB' (upper case, ',' left out)\n"
                                "line 7, Location 1: skipped: Location 1 was given before\n"
                                "line 8, Location 4: name 'NINECHARS' stored as 'NINECHAR' (cut to 8 "
                                "characters)"));
        QCOMPARE(GetFreq(import.image, base.bands, 1, Side::Rx), QStringLiteral("146.52000"));
        QCOMPARE(GetChannelName(import.image, 3), QStringLiteral("AB    "));
        QCOMPARE(GetChannelName(import.image, 4), QStringLiteral("NINECHAR"));
        QVERIFY(!GetChannelUsed(import.image, 2));
    }

    // Every value stored otherwise than the row gives it is named, and the row is imported; the values
    // stored as given are not.
    void changedValuesAreNamed_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("note"); // empty: none
        const auto row = [](const char *tag, const QStringList &cells, const char *note) {
            QTest::newRow(tag) << cells << QString::fromUtf8(note);
        };
        row("name as the radio stores it", {"Name=RPT 1"}, "");
        row("name upper-cased", {"Name=rpt1"}, "name 'rpt1' stored as 'RPT1' (upper case)");
        row("characters left out", {"Name=Ré,p.e/a:t@1"},
            "name 'Ré,p.e/a:t@1' stored as 'RPEAT1' (upper case, 'é,./:@' left out)");
        row("name cut", {"Name=ABCDEFGHIJ"}, "name 'ABCDEFGHIJ' stored as 'ABCDEFGH' (cut to 8 characters)");
        row("all three", {"Name=abc,defghij"},
            "name 'abc,defghij' stored as 'ABCDEFGH' (upper case, ',' left out, cut to 8 characters)");
        row("trailing spaces are no change", {"Name=AB  "}, "");
        row("frequency on a step", {"Frequency=146.520000"}, "");
        row("frequency moved onto a step", {"Frequency=146.5213"},
            "Frequency 146.5213 MHz stored as 146.522500 MHz (the nearest step of the radio)");
        row("transmit frequency moved", {"Duplex=+", "Offset=0.6013"},
            "transmit frequency 147.121300 MHz stored as 147.122500 MHz");
        row("split moved", {"Duplex=split", "Offset=446.00626"},
            "transmit frequency 446.00626 MHz stored as");
        row("power level the radio lacks", {"Power=Mid"}, "Power 'Mid' stored as High");
        row("watts", {"Power=5.0W"}, "");
        row("low", {"Power=low"}, "");
    }
    void changedValuesAreNamed() {
        QFETCH(QStringList, cells);
        QFETCH(QString, note);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(OneRow(cells), base.image, base.bands, false);
        QCOMPARE(import.imported, 1);
        QCOMPARE(import.skipped, 0);
        if (note.isEmpty()) {
            QVERIFY2(import.notes.isEmpty(), qPrintable(NotesText(import)));
            return;
        }
        QCOMPARE(import.notes.size(), 1);
        QVERIFY(!import.notes[0].skipped);
        QVERIFY2(import.notes[0].Text(kEnglish).startsWith(QStringLiteral("line 2, Location 1: ") + note),
                 qPrintable(import.notes[0].Text(kEnglish)));
        QVERIFY2(import.notes[0].reason.Text(kChinese).contains(QStringLiteral("存为")),
                 qPrintable(import.notes[0].reason.Text(kChinese)));
    }

    // A value of any length is shortened in its note, and a line end inside it does not break the line.
    void longValuesAreElided() {
        const QByteArray huge(1024 * 1024 - 200, 'x');
        const QByteArray text = "Location,Frequency,Name,Mode\n"
                                "\"" +
                                huge.left(300000) +
                                "\",145.5,,FM\n"
                                "2,\"145\n" +
                                huge.left(300000) +
                                "\",,FM\n"
                                "3,145.5,\"" +
                                huge.left(300000) +
                                "\",FM\n"
                                "4,145.5,,\"" +
                                huge.left(100000) + "\"\n";
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, false);
        QVERIFY2(import.readable, qPrintable(import.error.Text(kEnglish)));
        QCOMPARE(import.notes.size(), 4);
        for (const CsvNote &note : import.notes) {
            QVERIFY2(note.Text(kEnglish).size() < 160, qPrintable(note.Text(kEnglish).left(200)));
            QVERIFY(!note.Text(kEnglish).contains(QLatin1Char('\n')));
            QVERIFY2(note.Text(kEnglish).contains(QStringLiteral("xxx…")), qPrintable(note.Text(kEnglish)));
        }
        QVERIFY(import.notes[1].Text(kEnglish).contains(QStringLiteral("'145?xxx")));
    }

    // Columns are found by name in any order and case; missing ones take their defaults.
    void columnSubsetsAndOrders_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("scan");
        const QByteArray plain = "14652000 14652000 FFFF FFFF 18 00 FFFF";
        QTest::newRow("only the two needed") << QByteArray("Frequency,Location\n146.52,1\n") << plain << true;
        QTest::newRow("any case, spaces, unknown columns")
            << QByteArray(" frequency ,Extra,LOCATION,duplex,OFFSET\n146.52,x,1,+,0.6\n")
            << QByteArray("14652000 14712000 FFFF FFFF 18 00 FFFF") << true;
        QTest::newRow("tone columns only")
            << QByteArray("Tone,Location,cToneFreq,Frequency\nTSQL,1,100.0,146.52\n")
            << QByteArray("14652000 14652000 1000 1000 18 00 FFFF") << true;
        QTest::newRow("short row takes defaults")
            << QByteArray("Location,Frequency,Duplex,Offset,Mode,Skip,Power\n1,146.52\n") << plain << true;
        QTest::newRow("repeated column: the first counts")
            << QByteArray("Location,Frequency,Mode,Mode\n1,146.52,NFM,FM\n")
            << QByteArray("14652000 14652000 FFFF FFFF 10 00 FFFF") << true;
        QTest::newRow("mode and skip in lower case")
            << QByteArray("Location,Frequency,Mode,Skip,Power,Tone,rToneFreq\n1,146.52,nfm,s,low,tone,67\n")
            << QByteArray("14652000 14652000 FFFF 0670 00 00 FFFF") << false;
    }
    void columnSubsetsAndOrders() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, record);
        QFETCH(bool, scan);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, false);
        QVERIFY2(import.readable, qPrintable(import.error.Text(kEnglish)));
        QCOMPARE(import.imported, 1);
        QCOMPARE(Record(import.image, 1).toHex(' '), QByteArray::fromHex(record).toHex(' '));
        QCOMPARE(GetScanAdd(import.image, 1), scan);
    }

    // The same two channels written with every quoting and line-end habit give the same image.
    void quotingAndLineEnds_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray lf = "Location,Name,Frequency,Duplex,Offset\n1,A B,146.52,+,0.6\n2,,446.1,,\n";
        QTest::newRow("LF") << lf;
        QTest::newRow("LF without last line end") << lf.chopped(1);
        QTest::newRow("CRLF") << QByteArray(lf).replace("\n", "\r\n");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF") + lf;
        QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF") + QByteArray(lf).replace("\n", "\r\n");
        QTest::newRow("everything quoted")
            << QByteArray("\"Location\",\"Name\",\"Frequency\",\"Duplex\",\"Offset\"\r\n"
                          "\"1\",\"A B\",\"146.52\",\"+\",\"0.6\"\r\n\"2\",\"\",\"446.1\",\"\",\"\"\r\n");
        QTest::newRow("blank lines") << QByteArray(
            "\n\nLocation,Name,Frequency,Duplex,Offset\n\n1,A B,146.52,+,0.6\n"
            "\r\n2,,446.1,,\n\n");
    }
    void quotingAndLineEnds() {
        QFETCH(QByteArray, text);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, false);
        QVERIFY2(import.readable, qPrintable(import.error.Text(kEnglish)));
        QCOMPARE(import.imported, 2);
        QVERIFY2(import.notes.isEmpty(), qPrintable(NotesText(import)));
        QCOMPARE(Record(import.image, 1).toHex(' '),
                 QByteArray::fromHex("14652000 14712000 FFFF FFFF 18 00 FFFF").toHex(' '));
        QCOMPARE(GetChannelName(import.image, 1), QStringLiteral("A B   "));
        QCOMPARE(Record(import.image, 2).toHex(' '),
                 QByteArray::fromHex("44610000 44610000 FFFF FFFF 18 00 FFFF").toHex(' '));
    }

    // What is not a channel CSV at all is refused whole and the base comes back unchanged.
    void notAChannelList_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "no Location and Frequency columns";
        QTest::newRow("no Frequency column")
            << QByteArray("Location,Name\n1,A\n") << "no Location and Frequency";
        QTest::newRow("no Location column")
            << QByteArray("Frequency\n146.52\n") << "no Location and Frequency";
        QTest::newRow("a data file") << QByteArray("\x00\x00\x06\xFF\x00\x00\x0E\x7F\x7F\x01\x02\x01", 12)
                                     << "binary data";
        QTest::newRow("junk without zero bytes")
            << QByteArray("\xFF\xFE\x81gibberish\x7F\x01,\x02\n\x03", 16) << "no Location and Frequency";
        QTest::newRow("unclosed quote") << QByteArray("Location,Frequency\n1,\"146.52\n2,147\n")
                                        << "not CSV: a quoted field opened on line 2 is not closed";
        QTest::newRow("too large") << QByteArray("Location,Frequency\n") + QByteArray(1024 * 1024, '\n')
                                   << "too large";
    }
    void notAChannelList() {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, true);
        QVERIFY(!import.readable);
        QVERIFY2(import.error.Text(kEnglish).contains(error), qPrintable(import.error.Text(kEnglish)));
        QVERIFY(import.image == base.image);
    }

    // Whatever an import stores, an export gives back to a second import unchanged (the fuzz target's
    // property; the rows are what it found).
    void importedChannelsSurviveExportAndImport_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("name cut to eight after a space (found by fuzzing)")
            << QByteArray("\xEF\xBB\xBF\"Location\",\"Name\",\"Frequency\"\r\n"
                          "\"1\",\"A,B \"\"x\"\"Loc \"\"x\"\"\",\"145.5\"\n"
                          "\"1,2s'e\"\"\",\"145.5\"\r\n"
                          "\"2es\",'146,\"A,B \"\"x\"\"A,B \"");
        QTest::newRow("names with spaces")
            << QByteArray("Location,Name,Frequency\n1, a b ,145.5\n2,\"  \",145.5\n"
                          "3,ab   é,145.5\n4,1234567 é,145.5\n");
        QTest::newRow("tones and duplex")
            << QByteArray("Location,Frequency,Duplex,Offset,Tone,cToneFreq,DtcsCode,DtcsPolarity,CrossMode\n"
                          "1,145.5,off,,Cross,88.5,023,RR,DTCS->DTCS\n2,145.5,+,0.5,DTCS,,754,RN,\n");
    }
    void importedChannelsSurviveExportAndImport() {
        QFETCH(QByteArray, text);
        const Codeplug base = WideBase();
        const CsvImport import = ImportChannelsCsv(text, base.image, base.bands, false);
        QVERIFY(import.readable);
        QVERIFY(import.imported > 0);
        const CsvImport again =
            ImportChannelsCsv(ExportChannelsCsv(import.image, base.bands), import.image, base.bands, true);
        QVERIFY2(again.notes.isEmpty(), qPrintable(NotesText(again)));
        QCOMPARE(again.imported, import.imported);
        for (int c = 1; c <= kChannelCount; ++c)
            QCOMPARE(NameBytes(again.image, c).toHex(' '), NameBytes(import.image, c).toHex(' '));
        QVERIFY(again.image == import.image);
    }

    // Export of a known image, line for line.
    void exportOfAnImage() {
        Codeplug plug = WideBase();
        MemoryImage &image = plug.image;
        const auto put = [&](int c, const char *rx, const char *tx, const char *rxTone, const char *txTone) {
            SetChannelUsed(image, c, true);
            SetScanAdd(image, c, true);
            SetFreq(image, c, Side::Rx, QString::fromLatin1(rx));
            SetFreq(image, c, Side::Tx, QString::fromLatin1(tx));
            SetTone(image, c, Side::Rx, QString::fromLatin1(rxTone), 0);
            SetTone(image, c, Side::Tx, QString::fromLatin1(txTone), 0);
            image[RecordAddress(c) + 12] = 0x18;
            image[RecordAddress(c) + 13] = 0x00;
        };
        put(1, "146.52000", "146.52000", "None", "None");
        put(2, "146.52000", "147.12000", "None", "100.0");
        SetChannelName(image, 2, QStringLiteral("RPT   "));
        image[RecordAddress(2) + 12] = 0x00; // low, narrow
        SetScanAdd(image, 2, false);
        put(3, "446.00625", "146.52000", "D754I", "D023N");
        put(4, "145.02750", "144.42750", "88.5", "88.5");
        put(5, "145.50000", "", "D023I", "None");
        put(6, "145.50000", "145.50000", "D023I", "D023N");
        SetChannelName(image, 6, QStringLiteral(" A B  ")); // leading space: quoted
        put(7, "145.50000", "145.50000", "67.0", "D051N");
        put(9, "145.50000", "145.50000", "None", "None");
        SetChannelUsed(image, 9, false); // not in use: not exported
        const QString text = QString::fromUtf8(ExportChannelsCsv(image, plug.bands));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 9); // header, seven channels, the empty rest after the last line end
        QCOMPARE(lines[0],
                 QStringLiteral("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,"
                                "URCALL,RPT1CALL,RPT2CALL,DVCODE"));
        QCOMPARE(
            lines[1],
            QStringLiteral("1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,"));
        QCOMPARE(
            lines[2],
            QStringLiteral(
                "2,RPT,146.520000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,"));
        QCOMPARE(lines[3],
                 QStringLiteral("3,,446.006250,split,146.520000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,"
                                "6.25,,High,,,,,"));
        QCOMPARE(lines[4],
                 QStringLiteral(
                     "4,,145.027500,-,0.600000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,2.50,,High,,,,,"));
        QCOMPARE(lines[5],
                 QStringLiteral(
                     "5,,145.500000,off,0.000000,Cross,88.5,88.5,023,NR,023,->DTCS,FM,5.00,,High,,,,,"));
        QCOMPARE(lines[6], QStringLiteral("6,\" A B\",145.500000,,0.000000,DTCS,88.5,88.5,023,NR,023,"
                                          "Tone->Tone,FM,5.00,,High,,,,,"));
        QCOMPARE(lines[7],
                 QStringLiteral("7,,145.500000,,0.000000,Cross,88.5,67.0,051,NN,023,DTCS->Tone,FM,5.00,,"
                                "High,,,,,"));
        QCOMPARE(lines[8], QString());
    }

    // Export writes each frequency as stored, outside the bands or off the grid, never a normalised one.
    void exportWritesStoredFrequencies() {
        Codeplug plug;
        NewImage(plug); // bands 144-146 MHz
        const auto put = [&plug](int c, const char *rx, const char *tx) {
            SetChannelUsed(plug.image, c, true);
            SetFreq(plug.image, c, Side::Rx, QString::fromLatin1(rx));
            SetFreq(plug.image, c, Side::Tx, QString::fromLatin1(tx));
            plug.image.Write(RecordAddress(c) + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00});
        };
        put(1, "147.0", "147.0");
        put(2, "146.0", "146.0");
        put(3, "145.01234", "147.0");
        const QStringList lines =
            QString::fromUtf8(ExportChannelsCsv(plug.image, plug.bands)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5);
        // Location, Name, Frequency, Duplex, Offset
        QCOMPARE(lines[1].section(QLatin1Char(','), 0, 4), QStringLiteral("1,,147.000000,,0.000000"));
        QCOMPARE(lines[2].section(QLatin1Char(','), 0, 4), QStringLiteral("2,,146.000000,,0.000000"));
        QCOMPARE(lines[3].section(QLatin1Char(','), 0, 4), QStringLiteral("3,,145.012340,split,147.000000"));
    }

    // Export, then import into a new image with the same bands, gives the same channels for every field
    // the CSV carries.
    void exportThenImport() {
        Codeplug plug = WideBase();
        MemoryImage &image = plug.image;
        const QStringList tones{"None", "67.0", "254.1", "D023N", "D023I", "D754N", "D754I"};
        int c = 0;
        for (const QString &rxTone : tones) {
            for (const QString &txTone : tones) {
                ++c;
                SetChannelUsed(image, c, true);
                SetScanAdd(image, c, c % 3 != 0);
                const QString rx = c % 2 ? QStringLiteral("146.52000") : QStringLiteral("440.00625");
                const QString tx = c % 5 == 0   ? QStringLiteral("146.00000")
                                   : c % 5 == 1 ? rx
                                   : c % 5 == 2 ? QStringLiteral("479.99500")
                                   : c % 5 == 3 ? QStringLiteral("136.00250")
                                                : QString();
                SetFreq(image, c, Side::Rx, rx);
                SetFreq(image, c, Side::Tx, tx);
                SetTone(image, c, Side::Rx, rxTone, 0);
                SetTone(image, c, Side::Tx, tx.isEmpty() ? QStringLiteral("None") : txTone, 0);
                image[RecordAddress(c) + 12] = static_cast<uint8_t>((c % 4) << 3); // power and width
                image[RecordAddress(c) + 13] = 0x00;
                SetChannelName(image, c,
                               c % 7 == 0 ? QStringLiteral("LONGNM%1").arg(c).left(8)
                                          : QStringLiteral("N%1").arg(c).leftJustified(6));
            }
        }
        QCOMPARE(c, 49);
        const QByteArray exported = ExportChannelsCsv(image, plug.bands);

        Codeplug fresh = WideBase();
        const CsvImport import = ImportChannelsCsv(exported, fresh.image, fresh.bands, false);
        QVERIFY2(import.notes.isEmpty(), qPrintable(NotesText(import)));
        QCOMPARE(import.imported, 49);
        for (int n = 1; n <= kChannelCount; ++n) {
            QCOMPARE(GetChannelUsed(import.image, n), GetChannelUsed(image, n));
            QCOMPARE(GetScanAdd(import.image, n), GetScanAdd(image, n));
            QCOMPARE(NameBytes(import.image, n).toHex(' '), NameBytes(image, n).toHex(' '));
            const QByteArray got = Record(import.image, n), want = Record(image, n);
            QCOMPARE(got.left(12).toHex(' '), want.left(12).toHex(' '));
            QCOMPARE(uint8_t(got[12]) & 0x18, uint8_t(want[12]) & 0x18);
        }
        // And the import exports to the same text.
        QCOMPARE(ExportChannelsCsv(import.image, fresh.bands), exported);
    }
};

QTEST_GUILESS_MAIN(TestCsvChannels)
#include "test_csv_channels.moc"
