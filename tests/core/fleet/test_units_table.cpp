// The units table: every identity column down to the bytes it sets (and only those), every refusal with
// its line and column, unit names that cannot be file names, the run log, and writing three radios in a
// row against the test radio with one failure and a retry.
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/fleet/unit_run_log.h"
#include "core/fleet/units_table.h"
#include "core/i18n/tr.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/write_verify.h"
#include "support/test_radio.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

Q_DECLARE_METATYPE(velor::UnitProblem)

namespace {

// A new image with the given PTT ID type (0 MSK, 1 DTMF).
MemoryImage NewBase(int pttIdType = 0) {
    Codeplug plug;
    NewImage(plug);
    Options o = Options::Load(plug.image);
    o.pttIdType = static_cast<uint8_t>(pttIdType);
    o.Store(plug.image);
    return plug.image;
}

// Every byte random, but for the PTT ID type: what no region round trip may disturb.
MemoryImage NoisyBase(int pttIdType) {
    MemoryImage image;
    QRandomGenerator random(4242);
    for (uint8_t &b : image.bytes)
        b = static_cast<uint8_t>(random.bounded(256));
    Options o = Options::Load(image);
    o.pttIdType = static_cast<uint8_t>(pttIdType);
    o.Store(image);
    return image;
}

// The addresses a column's value is stored in.
QList<int> FieldBytes(UnitColumn column, const MemoryImage &base) {
    const auto span = [](int first, int count) {
        QList<int> at;
        for (int a = first; a < first + count; ++a)
            at << a;
        return at;
    };
    switch (column) {
    case UnitColumn::DtmfId: {
        const auto &row = FieldNamed(DtmfSettings::Table(), "id_code");
        return span(row.place.addr, 5) << row.countAt;
    }
    case UnitColumn::FiveToneId:
        return span(FieldNamed(FiveToneSettings::Table(), "id_code").place.addr, 3);
    case UnitColumn::MskId:
        return span(MskSettings::kFirst, 4);
    case UnitColumn::Message:
        return span(FieldNamed(Options::Table(), "power_on_message").place.addr, 8);
    case UnitColumn::PttBot:
        return Options::Load(base).DtmfPttId() ? QList<int>{0x0C80, 0x0C81, 0x0C82, 0x0C83, 0x0C87}
                                               : span(0x0C80, 6);
    case UnitColumn::PttEot:
        return Options::Load(base).DtmfPttId() ? QList<int>{0x0C88, 0x0C89, 0x0C8A, 0x0C8B, 0x0C8F}
                                               : span(0x0C88, 6);
    case UnitColumn::Unit:
        break;
    }
    return {};
}

// The column's value as its settings window shows it.
QString FieldShown(UnitColumn column, const MemoryImage &image) {
    switch (column) {
    case UnitColumn::DtmfId:
        return FieldText(FieldNamed(DtmfSettings::Table(), "id_code"), DtmfSettings::Load(image));
    case UnitColumn::FiveToneId:
        return FieldText(FieldNamed(FiveToneSettings::Table(), "id_code"), FiveToneSettings::Load(image));
    case UnitColumn::MskId:
        return MskSettings::Load(image).Text(0);
    case UnitColumn::Message:
        return Options::Load(image).PowerOnMessageText();
    case UnitColumn::PttBot:
        return Options::Load(image).BotCode();
    case UnitColumn::PttEot:
        return Options::Load(image).EotCode();
    case UnitColumn::Unit:
        break;
    }
    return {};
}

MemoryImage Image(const std::array<uint8_t, kImageSize> &bytes) {
    MemoryImage image;
    image.bytes = bytes;
    return image;
}

QByteArray Table(const QString &header, const QStringList &rows) {
    return (header + QStringLiteral("\r\n") + rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
        .toUtf8();
}

} // namespace

class TestUnitsTable : public QObject {
    Q_OBJECT
private slots:
    // Each identity column sets its field as the settings window shows it, and not one other byte: the
    // base is noise everywhere, so a region that rewrote bytes it does not name would show.
    void identityColumns_data() {
        QTest::addColumn<int>("pttIdType");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        QTest::newRow("dtmf_id 3 chars") << 0 << "dtmf_id"
                                         << "123"
                                         << "123";
        QTest::newRow("dtmf_id 8 chars") << 0 << "dtmf_id"
                                         << "9*#ABCD0"
                                         << "9*#ABCD0";
        QTest::newRow("dtmf_id lower case") << 0 << "dtmf_id"
                                            << "a1b2"
                                            << "A1B2";
        QTest::newRow("five_tone_id") << 0 << "five_tone_id"
                                      << "12A4F"
                                      << "12A4F";
        // As the window stores it: a shorter code is padded with F.
        QTest::newRow("five_tone_id short") << 0 << "five_tone_id"
                                            << "7"
                                            << "7FFFF";
        QTest::newRow("msk_id") << 0 << "msk_id"
                                << "0A1F"
                                << "0A1F";
        QTest::newRow("msk_id short") << 0 << "msk_id"
                                      << "B"
                                      << "B";
        QTest::newRow("message") << 0 << "message"
                                 << "TEAM 03"
                                 << "TEAM 03";
        QTest::newRow("message short") << 0 << "message"
                                       << "A"
                                       << "A";
        QTest::newRow("ptt_bot msk") << 0 << "ptt_bot"
                                     << "UNIT03"
                                     << "UNIT03";
        QTest::newRow("ptt_eot msk") << 0 << "ptt_eot"
                                     << "e-3"
                                     << "e-3";
        QTest::newRow("ptt_bot dtmf") << 1 << "ptt_bot"
                                      << "1A2B3C"
                                      << "1A2B3C";
        QTest::newRow("ptt_eot dtmf 3") << 1 << "ptt_eot"
                                        << "903"
                                        << "903";
        QTest::newRow("ptt_eot dtmf 8") << 1 << "ptt_eot"
                                        << "12345678"
                                        << "12345678";
    }
    void identityColumns() {
        QFETCH(int, pttIdType);
        QFETCH(QString, column);
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        const UnitColumn c = *UnitColumnNamed(column);
        for (const MemoryImage &base : {NewBase(pttIdType), NoisyBase(pttIdType)}) {
            const UnitsTable table =
                ReadUnitsTable(Table(QStringLiteral("unit,") + column, {QStringLiteral("r1,") + cell}), base);
            if (table.Refused())
                QFAIL(qPrintable(table.refusals.front().problem == UnitProblem::BadValue
                                     ? table.refusals.front().value.Text(kEnglish)
                                     : QStringLiteral("refused")));
            QCOMPARE(table.units.size(), 1);
            const MemoryImage image = ApplyUnit(base, table.units.front()).image;
            QCOMPARE(FieldShown(c, image), shown);
            const QList<int> allowed = FieldBytes(c, base);
            for (int a = 0; a < kImageSize; ++a)
                if (!allowed.contains(a) && image[a] != base[a])
                    QFAIL(qPrintable(QStringLiteral("byte 0x%1 changed").arg(a, 4, 16, QLatin1Char('0'))));
        }
    }

    // All columns of one unit together; an empty cell keeps the base's value; a row with no values is
    // the base itself.
    void wholeRowsAndEmptyCells() {
        const MemoryImage base = NoisyBase(1);
        const UnitsTable table =
            ReadUnitsTable(Table(QStringLiteral("ptt_eot,unit,dtmf_id,five_tone_id,msk_id,message,ptt_bot"),
                                 {QStringLiteral("555,unit01,123,12345,0001,ONE,111"),
                                  QStringLiteral(",unit02,,,,TWO,"), QStringLiteral(",unit03,,,,,")}),
                           base);
        QVERIFY(!table.Refused());
        QCOMPARE(table.units.size(), 3);
        const MemoryImage one = ApplyUnit(base, table.units[0]).image;
        QCOMPARE(FieldShown(UnitColumn::DtmfId, one), QStringLiteral("123"));
        QCOMPARE(FieldShown(UnitColumn::FiveToneId, one), QStringLiteral("12345"));
        QCOMPARE(FieldShown(UnitColumn::MskId, one), QStringLiteral("0001"));
        QCOMPARE(FieldShown(UnitColumn::Message, one), QStringLiteral("ONE"));
        QCOMPARE(FieldShown(UnitColumn::PttBot, one), QStringLiteral("111"));
        QCOMPARE(FieldShown(UnitColumn::PttEot, one), QStringLiteral("555"));
        const MemoryImage two = ApplyUnit(base, table.units[1]).image;
        QCOMPARE(FieldShown(UnitColumn::Message, two), QStringLiteral("TWO"));
        QCOMPARE(two.Slice(0x0D35, 16), base.Slice(0x0D35, 16));
        QVERIFY(ApplyUnit(base, table.units[2]).image == base);
        QVERIFY(table.Find(QStringLiteral("unit02")));
        QVERIFY(!table.Find(QStringLiteral("UNIT02")));
    }

    // Every refusal, with the line and column it names; a table with any refusal yields no unit of the
    // lines refused.
    void refusals_data() {
        QTest::addColumn<int>("pttIdType");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<UnitProblem>("problem");
        const QByteArray h = "unit,dtmf_id,five_tone_id,msk_id,message,ptt_bot,ptt_eot\r\n";
        QTest::newRow("empty file") << 0 << QByteArray() << 0 << 0 << UnitProblem::NoHeader;
        QTest::newRow("open quote") << 0 << QByteArray("unit\r\n\"abc\r\n") << 2 << 0 << UnitProblem::NotCsv;
        QTest::newRow("no unit column")
            << 0 << QByteArray("dtmf_id\r\n123\r\n") << 1 << 0 << UnitProblem::NoUnitColumn;
        QTest::newRow("unknown column")
            << 0 << QByteArray("unit,colour\r\nr1,red\r\n") << 1 << 2 << UnitProblem::UnknownColumn;
        QTest::newRow("column twice")
            << 0 << QByteArray("unit,message,Message\r\nr1,a,b\r\n") << 1 << 3 << UnitProblem::RepeatedColumn;
        QTest::newRow("header only") << 0 << QByteArray("unit,message\r\n") << 1 << 0 << UnitProblem::NoUnits;
        QTest::newRow("value beyond header")
            << 0 << QByteArray("unit\r\nr1,,x\r\n") << 2 << 3 << UnitProblem::ExtraCells;
        QTest::newRow("no unit name") << 0 << h + ",123" << 2 << 1 << UnitProblem::EmptyUnit;
        QTest::newRow("duplicate unit") << 0 << h + "r1\r\nR1\r\n" << 3 << 1 << UnitProblem::DuplicateUnit;
        QTest::newRow("bad unit name") << 0 << h + "a/b" << 2 << 1 << UnitProblem::BadUnitName;
        QTest::newRow("dtmf_id short") << 0 << h + "r1,12" << 2 << 2 << UnitProblem::BadValue;
        QTest::newRow("dtmf_id long") << 0 << h + "r1,123456789" << 2 << 2 << UnitProblem::BadValue;
        QTest::newRow("dtmf_id E") << 0 << h + "r1,12E" << 2 << 2 << UnitProblem::BadValue;
        QTest::newRow("five_tone_id long") << 0 << h + "r1,,123456" << 2 << 3 << UnitProblem::BadValue;
        QTest::newRow("five_tone_id G") << 0 << h + "r1,,12G" << 2 << 3 << UnitProblem::BadValue;
        QTest::newRow("msk_id long") << 0 << h + "r1,,,12345" << 2 << 4 << UnitProblem::BadValue;
        QTest::newRow("msk_id G") << 0 << h + "r1,,,0G" << 2 << 4 << UnitProblem::BadValue;
        QTest::newRow("message long") << 0 << h + "r1,,,,12345678" << 2 << 5 << UnitProblem::BadValue;
        QTest::newRow("message not ASCII") << 0 << h + "r1,,,,caf\xc3\xa9" << 2 << 5 << UnitProblem::BadValue;
        QTest::newRow("ptt_bot msk long") << 0 << h + "r1,,,,,1234567" << 2 << 6 << UnitProblem::BadValue;
        QTest::newRow("ptt_eot dtmf short") << 1 << h + "r1,,,,,,12" << 2 << 7 << UnitProblem::BadValue;
        QTest::newRow("ptt_eot dtmf *") << 1 << h + "r1,,,,,,12*" << 2 << 7 << UnitProblem::BadValue;
        QTest::newRow("ptt_bot dtmf long") << 1 << h + "r1,,,,,123456789" << 2 << 6 << UnitProblem::BadValue;
    }
    void refusals() {
        QFETCH(int, pttIdType);
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(UnitProblem, problem);
        const UnitsTable table = ReadUnitsTable(text, NewBase(pttIdType));
        QCOMPARE(table.refusals.size(), 1);
        const UnitRefusal &r = table.refusals.front();
        QCOMPARE(r.problem, problem);
        QCOMPARE(r.line, line);
        QCOMPARE(r.column, column);
        if (problem == UnitProblem::BadValue)
            QVERIFY(!r.value.Text(kEnglish).isEmpty());
        if (problem == UnitProblem::DuplicateUnit)
            QCOMPARE(r.otherLine, 2);
        QVERIFY(!table.Find(QStringLiteral("r1")) || problem != UnitProblem::BadValue);
    }

    // Every refusal of a table is listed, not just the first; a text beyond the size limit is not read.
    void allRefusalsListed() {
        const UnitsTable table = ReadUnitsTable(
            "unit,dtmf_id,message\r\nr1,12,TOO LONG!\r\nr2,123,OK\r\nr2,1234,OK\r\n", NewBase());
        QCOMPARE(table.refusals.size(), 3);
        QCOMPARE(table.refusals[0].column, 2);
        QCOMPARE(table.refusals[1].column, 3);
        QCOMPARE(table.refusals[2].problem, UnitProblem::DuplicateUnit);
        QCOMPARE(ReadUnitsTable(QByteArray(kMaxUnitsTableBytes + 1, 'a'), NewBase()).refusals.front().problem,
                 UnitProblem::TooLarge);
        // A byte order mark and spaces around header names are no fault.
        QVERIFY(!ReadUnitsTable("\xEF\xBB\xBFunit , Message\r\nr1,HI\r\n", NewBase()).Refused());
    }

    void unitFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("good");
        QTest::newRow("plain") << "unit03" << true;
        QTest::newRow("inner space and dash") << "Truck 7-B" << true;
        QTest::newRow("chinese") << QString::fromUtf8("\xe5\xb7\xa1\xe9\x80\xbb 1") << true;
        QTest::newRow("64 chars") << QString(64, QLatin1Char('a')) << true;
        QTest::newRow("65 chars") << QString(65, QLatin1Char('a')) << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        for (const char *c : {"<", ">", ":", "\"", "|", "?", "*"})
            QTest::newRow(c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("hidden") << ".unit" << false;
        QTest::newRow("trailing dot") << "unit." << false;
        QTest::newRow("trailing space") << "unit " << false;
        QTest::newRow("CON") << "CON" << false;
        QTest::newRow("nul.txt") << "nul.txt" << false;
        QTest::newRow("com1") << "com1" << false;
        QTest::newRow("LPT9") << "LPT9" << false;
        QTest::newRow("COM10") << "COM10" << true;
        QTest::newRow("console") << "console" << true;
        QTest::newRow("empty") << "" << false;
    }
    void unitFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, good);
        QCOMPARE(IsUnitFileName(name), good);
    }

    // The log beside the units file: appended entry by entry, read back; a unit is done when its last
    // entry says so.
    void runLog() {
        QTemporaryDir dir;
        QCOMPARE(RunLogPath(dir.filePath(QStringLiteral("fleet.csv"))),
                 dir.filePath(QStringLiteral("fleet-run.csv")));
        const QString path = RunLogPath(dir.filePath(QStringLiteral("fleet.csv")));
        const QDateTime t = QDateTime::currentDateTime();
        QVERIFY(AppendRunLog(path, {t, QStringLiteral("u1"), QStringLiteral("/dev/x"), UnitResult::Failed,
                                    QStringLiteral("Check Connection, \"twice\"")}));
        QVERIFY(
            AppendRunLog(path, {t, QStringLiteral("u1"), QStringLiteral("/dev/x"), UnitResult::Done, {}}));
        QVERIFY(
            AppendRunLog(path, {t, QStringLiteral("u2"), QStringLiteral("/dev/x"), UnitResult::Done, {}}));
        QVERIFY(
            AppendRunLog(path, {t, QStringLiteral("u2"), QStringLiteral("/dev/x"), UnitResult::Skipped, {}}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith(RunLogHeader()));
        const QList<RunLogEntry> entries = ReadRunLog(bytes);
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].detail, QStringLiteral("Check Connection, \"twice\""));
        QCOMPARE(entries[0].result, UnitResult::Failed);
        QCOMPARE(entries[0].time.toSecsSinceEpoch(), t.toSecsSinceEpoch());
        QCOMPARE(DoneUnits(entries), QSet<QString>{QStringLiteral("u1")});
    }

    // Three radios in a row: the second is a radio of another model and fails, then the right radio is
    // connected and the retry goes through. Each radio ends holding its own identity.
    void writeThreeUnitsWithOneRetry() {
        const MemoryImage base = NewBase();
        const UnitsTable table =
            ReadUnitsTable(Table(QStringLiteral("unit,dtmf_id,message"),
                                 {QStringLiteral("u1,101,ONE"), QStringLiteral("u2,102,TWO"),
                                  QStringLiteral("u3,103,THREE")}),
                           base);
        QVERIFY(!table.Refused());
        test::TestRadio radio;
        QSerialPortLink link;
        WriteVerify run(link);
        QSignalSpy done(&run, &WriteVerify::finished);
        const auto program = [&](const Unit &unit) {
            run.Start(ApplyUnit(base, unit).image, QString::fromStdString(radio.Device()));
            return done.wait(30000);
        };
        QVERIFY(program(table.units[0]));
        QVERIFY(done.last().at(0).value<WriteVerifyOutcome>().ok);
        QCOMPARE(FieldShown(UnitColumn::Message, Image(radio.Memory())), QStringLiteral("ONE"));

        test::RadioFaults other;
        other.model = "ZT-K99";
        radio.SetFaults(other);
        QVERIFY(program(table.units[1]));
        const auto failed = done.last().at(0).value<WriteVerifyOutcome>();
        QVERIFY(!failed.ok);
        QCOMPARE(failed.stage, WriteVerifyOutcome::Stage::Write);
        QCOMPARE(failed.failure, TransferFailure::ModelError);
        QCOMPARE(FieldShown(UnitColumn::Message, Image(radio.Memory())), QStringLiteral("ONE"));

        radio.SetFaults({});
        QVERIFY(program(table.units[1]));
        QVERIFY(done.last().at(0).value<WriteVerifyOutcome>().ok);
        QCOMPARE(FieldShown(UnitColumn::DtmfId, Image(radio.Memory())), QStringLiteral("102"));

        QVERIFY(program(table.units[2]));
        const auto third = done.last().at(0).value<WriteVerifyOutcome>();
        QVERIFY(third.ok);
        QCOMPARE(third.stage, WriteVerifyOutcome::Stage::Verify);
        QCOMPARE(FieldShown(UnitColumn::Message, Image(radio.Memory())), QStringLiteral("THREE"));
    }
};

QTEST_GUILESS_MAIN(TestUnitsTable)
#include "test_units_table.moc"
