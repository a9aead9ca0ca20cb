#include "core/codeplug/band_plan.h"
#include "core/codeplug/channel_sets.h"
#include "core/codeplug/decimal.h"

#include <QtTest>

using namespace velor;

namespace {
uint32_t U(const char *mhz) {
    const Decimal d = ReadNumber(QString::fromLatin1(mhz));
    return uint32_t(d.num * Pow10(5 - d.scale));
}
// Band limits of the wide models: 136-174 MHz and 400-480 MHz.
BandLimits Wide() {
    BandLimits b;
    b.lower = {136, 400};
    b.upper = {174, 480};
    return b;
}
QString Mhz(uint32_t units) {
    return FormatUnits(units);
}
} // namespace

class TestBandPlan : public QObject {
    Q_OBJECT
private slots:
    // The edges of every plan's segments: the offset a receive frequency gets, "simplex" inside a simplex
    // segment, "-" outside every segment.
    void segmentEdges_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *plan, const char *rx, const char *expected) {
            QTest::addRow("%s %s", plan, rx) << plan << rx << expected;
        };
        // North America (ARRL)
        row("na", "145.19", "-");
        row("na", "145.2", "-60000");
        row("na", "145.49", "-60000");
        row("na", "145.5", "-");
        row("na", "146.4", "simplex");
        row("na", "146.52", "simplex");
        row("na", "146.58", "simplex");
        row("na", "146.6", "-");
        row("na", "146.61", "-60000");
        row("na", "146.94", "-60000");
        row("na", "146.99", "-60000");
        row("na", "147.0", "60000");
        row("na", "147.39", "60000");
        row("na", "147.4", "-");
        row("na", "147.42", "simplex");
        row("na", "147.57", "simplex");
        row("na", "147.6", "-");
        row("na", "441.99", "-");
        row("na", "442.0", "500000");
        row("na", "444.975", "500000");
        row("na", "446.0", "simplex");
        row("na", "447.0", "-500000");
        row("na", "449.975", "-500000");
        row("na", "450.0", "-");
        // IARU Region 1
        row("r1", "145.1875", "-");
        row("r1", "145.2", "simplex");
        row("r1", "145.5", "simplex");
        row("r1", "145.5875", "simplex");
        row("r1", "145.6", "-60000");
        row("r1", "145.7875", "-60000");
        row("r1", "145.8", "-");
        row("r1", "433.5", "simplex");
        row("r1", "434.6", "-160000");
        row("r1", "434.975", "-160000");
        row("r1", "438.6375", "-");
        row("r1", "438.65", "-760000");
        row("r1", "439.425", "-760000");
        row("r1", "439.4375", "-");
        row("r1", "146.94", "-");
        // IARU Region 2
        row("r2", "145.3", "-");
        row("r2", "146.52", "simplex");
        row("r2", "146.61", "-60000");
        row("r2", "147.0", "60000");
        row("r2", "147.39", "60000");
        row("r2", "442.0", "-");
        // IARU Region 3
        row("r3", "146.5", "simplex");
        row("r3", "146.6", "-");
        row("r3", "146.625", "-60000");
        row("r3", "146.975", "-60000");
        row("r3", "147.0", "60000");
        row("r3", "147.375", "60000");
        row("r3", "433.0", "simplex");
        row("r3", "439.0", "-500000");
        row("r3", "439.975", "-500000");
        row("r3", "440.0", "-");
        // No plan
        row("none", "146.94", "-");
        row("none", "439.0", "-");
    }
    void segmentEdges() {
        QFETCH(QString, plan);
        QFETCH(QString, rx);
        QFETCH(QString, expected);
        const BandPlan p = *PlanFromKey(plan);
        const auto segment = SegmentOf(p, U(rx.toLatin1().constData()));
        const QString got = !segment               ? QStringLiteral("-")
                            : segment->offset == 0 ? QStringLiteral("simplex")
                                                   : QString::number(segment->offset);
        QCOMPARE(got, expected);
        QCOMPARE(RepeaterOffset(p, U(rx.toLatin1().constData())).has_value(), got != "-" && got != "simplex");
    }

    // Segments are ordered, do not overlap, and every offset puts the input into the same band.
    void segmentsAreOrdered() {
        for (BandPlan plan : BandPlans()) {
            uint32_t last = 0;
            for (const PlanSegment &s : PlanSegments(plan)) {
                QVERIFY2(s.low <= s.high && s.low > last, qPrintable(PlanKey(plan) + " " + Mhz(s.low)));
                last = s.high;
                const int64_t input = int64_t(s.low) + s.offset;
                QVERIFY(input >= (s.low < 30000000 ? 14400000 : 42000000));
                QVERIFY(input <= (s.low < 30000000 ? 14800000 : 45000000));
            }
        }
    }

    void standardOffsets() {
        QVERIFY(IsStandardOffset(BandPlan::NorthAmerica, -60000));
        QVERIFY(IsStandardOffset(BandPlan::NorthAmerica, 500000));
        QVERIFY(!IsStandardOffset(BandPlan::NorthAmerica, -760000));
        QVERIFY(IsStandardOffset(BandPlan::Region1, -760000));
        QVERIFY(!IsStandardOffset(BandPlan::Region1, 0));
        QVERIFY(!IsStandardOffset(BandPlan::None, -60000));
    }

    void countries_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("plan");
        const char *rows[][2] = {{"US", "na"}, {"CA", "na"}, {"MX", "na"}, {"us", "na"}, {"DE", "r1"},
                                 {"GB", "r1"}, {"ZA", "r1"}, {"IL", "r1"}, {"AE", "r1"}, {"RU", "r1"},
                                 {"BR", "r2"}, {"AR", "r2"}, {"CL", "r2"}, {"JP", "r3"}, {"AU", "r3"},
                                 {"CN", "r3"}, {"NZ", "r3"}, {"IN", "r3"}, {"", "none"}, {"1X", "none"}};
        for (const auto &r : rows)
            QTest::addRow("%s", r[0]) << r[0] << r[1];
    }
    void countries() {
        QFETCH(QString, country);
        QFETCH(QString, plan);
        QCOMPARE(PlanKey(PlanForCountry(country)), plan);
    }

    // Every set against its published list: count, first and last frequency, a channel in between, the
    // channel's bandwidth and whether it transmits.
    void setContents_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("frequencies"); // "index:MHz"
        QTest::addColumn<int>("narrow");
        QTest::addColumn<int>("receiveOnly");
        QTest::newRow("pmr446") << "pmr446" << 16
                                << QStringList{"0:446.00625", "7:446.09375", "8:446.10625", "15:446.19375"}
                                << 16 << 0;
        QTest::newRow("frs-gmrs") << "frs-gmrs" << 22
                                  << QStringList{"0:462.5625",  "6:462.7125", "7:467.5625",
                                                 "13:467.7125", "14:462.55",  "21:462.725"}
                                  << 7 << 0;
        QTest::newRow("murs") << "murs" << 5
                              << QStringList{"0:151.82", "1:151.88", "2:151.94", "3:154.57", "4:154.6"} << 3
                              << 0;
        QTest::newRow("noaa") << "noaa" << 7 << QStringList{"0:162.55", "1:162.4", "2:162.475", "3:162.425",
                                                            "4:162.45", "5:162.5", "6:162.525"}
                              << 0 << 7;
        QTest::newRow("marine") << "marine" << 34
                                << QStringList{"0:156.3", "9:156.8", "18:156.875", "24:157.1"} << 0 << 0;
        QTest::newRow("lpd433") << "lpd433" << 69 << QStringList{"0:433.075", "68:434.775"} << 69 << 0;
        QTest::newRow("calling") << "calling" << 2 << QStringList{"0:146.52", "1:446"} << 0 << 0;
    }
    void setContents() {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QStringList, frequencies);
        QFETCH(int, narrow);
        QFETCH(int, receiveOnly);
        const ChannelSet *set = FindChannelSet(key);
        QVERIFY(set);
        const std::vector<StockChannel> channels = SetChannels(*set, BandPlan::NorthAmerica);
        QCOMPARE(int(channels.size()), count);
        for (const QString &f : frequencies) {
            const int i = f.section(':', 0, 0).toInt();
            QCOMPARE(channels[size_t(i)].rx, U(f.section(':', 1).toLatin1().constData()));
        }
        int n = 0, r = 0;
        QSet<QString> names;
        for (const StockChannel &c : channels) {
            n += c.narrow ? 1 : 0;
            r += c.tx ? 0 : 1;
            if (c.tx)
                QCOMPARE(*c.tx, c.rx); // every transmitting channel of a set is simplex
            QVERIFY(c.name.size() <= 6);
            names.insert(c.name);
        }
        QCOMPARE(n, narrow);
        QCOMPARE(r, receiveOnly);
        QCOMPARE(int(names.size()), count);
    }

    void callingFollowsThePlan() {
        const ChannelSet *calling = FindChannelSet(u"calling");
        QCOMPARE(SetChannels(*calling, BandPlan::Region1)[0].rx, U("145.5"));
        QCOMPARE(SetChannels(*calling, BandPlan::Region1)[1].rx, U("433.5"));
        QVERIFY(SetChannels(*calling, BandPlan::None).empty());
    }

    // A set goes into the free channels from the chosen one; channels in use stay, those outside the
    // bands and those without a free channel are left out with their reason.
    void placement() {
        std::array<Channel, kChannelCount> channels{};
        channels[2] = Channel::Created(Freq::FromUnits(U("145.5")));
        const std::vector<StockChannel> noaa = SetChannels(*FindChannelSet(u"noaa"), BandPlan::None);
        SetPlacement p = PlaceSet(channels, noaa, 2, Wide());
        QCOMPARE(p.placed, (std::vector<int>{2, 4, 5, 6, 7, 8, 9}));
        QVERIFY(p.leftOut.empty());
        QCOMPARE(p.channels[2], channels[2]);
        QVERIFY(p.channels[1].tx.IsNone()); // received only
        QCOMPARE(p.channels[1].NameText(), QStringLiteral("WX1   "));

        // 144-146 MHz only: every weather channel is outside.
        p = PlaceSet(channels, noaa, 1, BandLimits{});
        QVERIFY(p.placed.empty());
        QCOMPARE(int(p.leftOut.size()), 7);
        QCOMPARE(p.leftOut[0].why.Text(kEnglish), QStringLiteral("WX1 (162.55 MHz) is outside 144–146 MHz"));

        // From channel 125: four fit, the rest has no channel.
        p = PlaceSet(channels, noaa, 125, Wide());
        QCOMPARE(p.placed, (std::vector<int>{125, 126, 127, 128}));
        QCOMPARE(int(p.leftOut.size()), 3);
        QCOMPARE(p.leftOut[0].why.Text(kEnglish), QStringLiteral("WX5: no free channel left"));
    }
};

QTEST_GUILESS_MAIN(TestBandPlan)
#include "test_band_plan.moc"
