// The channel columns and the channel value rules, described once in the image model: every row is well
// formed, each column reads and writes a field of its own and its texts lead back to its values in both
// languages; tones, frequencies and names are taken as the rules say.

#include "core/codeplug/channel_columns.h"
#include "core/codeplug/channel_values.h"
#include "core/i18n/tr.h"

#include <QtTest>

#include <set>
#include <string>

using namespace velor;

namespace {
struct Table {
    const char *name;
    std::span<const ChannelColumn> columns;
};
const Table kTables[] = {{"channel", ChannelColumns()}, {"vfo", VfoColumns()}, {"call", CallColumns()}};

// A channel in use on 145 MHz whose every field is set.
Channel Sample() {
    Channel ch = Channel::Created(Freq::FromUnits(14500000));
    ch.name = ChannelNameFromText(QStringLiteral("ONE"));
    return ch;
}
} // namespace

class TestChannelColumns : public QObject {
    Q_OBJECT

private slots:
    void everyRowIsWellFormed() {
        for (const Table &t : kTables) {
            QCOMPARE(int(t.columns.size()), col::Count);
            for (int i = 0; i < col::Count; ++i) {
                const ChannelColumn &c = t.columns[size_t(i)];
                const QByteArray where = QByteArray(t.name) + " column " + QByteArray::number(i);
                QVERIFY2(c.id == i, where);
                QVERIFY2(c.header.id && HasTr(kEnglish, c.header.id) && HasTr(kChinese, c.header.id), where);
                QVERIFY2(c.hidden || c.width > 0, where);
                const bool textKind = c.kind == CellKind::Frequency || c.kind == CellKind::Offset ||
                                      c.kind == CellKind::Tone || c.kind == CellKind::Name;
                QVERIFY2(!textKind || (c.text && c.take), where);
                QVERIFY2(c.kind != CellKind::List || (c.get && c.set), where);
                if (!c.get)
                    continue;
                const std::vector<int> values = ItemValues(c.values);
                QVERIFY2(!values.empty() && c.offered <= int(values.size()), where);
                std::set<std::string> keys;
                for (const FieldItem &item : c.values.items) {
                    QVERIFY2(item.key && keys.insert(item.key).second, where);
                    QVERIFY2(!item.label.id ||
                                 (HasTr(kEnglish, item.label.id) && HasTr(kChinese, item.label.id)),
                             where);
                }
            }
        }
    }

    // A list value set into a channel is shown as its item, and the item's text in either language leads
    // back to the value (what a pasted or chosen text relies on).
    void valuesAndTextsLeadToEachOther() {
        for (const Table &t : kTables)
            for (const ChannelColumn &c : t.columns) {
                if (!c.get || !c.set)
                    continue;
                for (int v : ItemValues(c.values)) {
                    Channel ch = Sample();
                    QVERIFY(SetValue(c, ch, v));
                    QCOMPARE(c.get(ch), v);
                    for (int l : {kEnglish, kChinese}) {
                        const QString text = CellText(c, ch, l);
                        QCOMPARE(text, ValueText(c.values, v, l));
                        QCOMPARE(ValueOfText(c, QLatin1Char(' ') + text.toLower() + QLatin1Char(' ')), v);
                    }
                }
            }
        const ChannelColumn &signalling = ChannelColumns()[col::OptSignal];
        QCOMPARE(OfferedItems(signalling, kEnglish), (QStringList{"None", "DTMF", "MSK"}));
        QCOMPARE(OfferedValue(signalling, 2), std::optional<int>(int(OptSignal::Msk)));
        QCOMPARE(OfferedValue(signalling, 3), std::optional<int>()); // 5-Tone is shown, not offered
        QCOMPARE(OfferedItems(ChannelColumns()[col::Bandwidth], kChinese), (QStringList{"宽带", "窄带"}));
        QCOMPARE(ValueOfText(ChannelColumns()[col::Power], QStringLiteral("Medium")), std::optional<int>());
        // Signalling turns the PTT ID off, as the greyed cell shows it.
        Channel ch = Sample();
        ch.pttId = PttId::Eot;
        QVERIFY(SetValue(signalling, ch, int(OptSignal::Dtmf)));
        QCOMPARE(ch.pttId, PttId::Off);
        QVERIFY(!SetValue(ChannelColumns()[col::Option], ch, 1)); // shows other columns' bits only
    }

    // Each stored column reads and writes a field of its own: taking one column's value from another
    // channel changes that column only (the image compare names fields this way).
    void eachColumnOwnsItsField() {
        Channel other = Sample();
        other.rx = Freq::FromUnits(14460000);
        other.tx = Freq::FromUnits(14400000);
        other.rxTone = Tone::Ctcss(885);
        other.txTone = Tone::Dcs(23, true);
        other.name = ChannelNameFromText(QStringLiteral("TWO"));
        for (const ChannelColumn &c : ChannelColumns())
            if (c.get && c.set)
                c.set(other, ItemValues(c.values).back() == c.get(other) ? ItemValues(c.values).front()
                                                                         : ItemValues(c.values).back());
        const Channel base = Sample();
        for (const ChannelColumn &c : ChannelColumns()) {
            if (!Stores(c))
                continue;
            Channel taken = base;
            TakeValue(c, taken, other);
            for (const ChannelColumn &d : ChannelColumns())
                if (Stores(d))
                    QVERIFY2(Differs(d, taken, base) == (d.id == c.id),
                             qPrintable(QStringLiteral("%1 after %2").arg(d.id).arg(c.id)));
        }
    }

    void tonesAsGiven_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored"); // the tone's text form, "none", or "" when refused
        QTest::addColumn<QString>("reason"); // English, when refused
        QTest::newRow("ctcss") << "88.5"
                               << "88.5"
                               << "";
        QTest::newRow("whole hz") << " 88 "
                                  << "88.0"
                                  << "";
        QTest::newRow("zero decimals") << "88.50"
                                       << "88.5"
                                       << "";
        QTest::newRow("a second decimal") << "88.55"
                                          << ""
                                          << "“88.55” is not a tone";
        QTest::newRow("below the lowest") << "50"
                                          << ""
                                          << "“50” is outside 67.0–254.1 Hz";
        QTest::newRow("above the highest") << "1000"
                                           << ""
                                           << "“1000” is outside 67.0–254.1 Hz";
        QTest::newRow("dcs") << "d023n"
                             << "D023N"
                             << "";
        QTest::newRow("dcs inverted") << "D754I"
                                      << "D754I"
                                      << "";
        QTest::newRow("no octal digit") << "D888N"
                                        << ""
                                        << "“D888N” is not a tone";
        QTest::newRow("dcs too short") << "D023"
                                       << ""
                                       << "“D023” is not a tone";
        QTest::newRow("none in chinese") << "无"
                                         << "none"
                                         << "";
        QTest::newRow("empty") << ""
                               << "none"
                               << "";
        QTest::newRow("words") << "high"
                               << ""
                               << "“high” is not a tone";
    }
    void tonesAsGiven() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        const ToneEntry e = EnterTone(text);
        QCOMPARE(e.why.Text(kEnglish), reason);
        QCOMPARE(e.tone.has_value(), !stored.isEmpty());
        if (e.tone)
            QCOMPARE(e.tone->Form().value_or(QStringLiteral("none")), stored);
    }

    // The text form of a tone is written only for bytes it stores again; read back it is the same tone.
    void toneFormsLeadBackToTheirBytes() {
        int written = 0;
        for (int b0 = 0; b0 < 256; ++b0)
            for (int b1 = 0; b1 < 256; ++b1) {
                const Tone t{{uint8_t(b0), uint8_t(b1)}};
                const auto form = t.Form();
                if (!form)
                    continue;
                ++written;
                QCOMPARE(Tone::FromForm(*form), std::optional<Tone>(t));
                QCOMPARE(t.Text(kChinese), *form);
            }
        // CTCSS 0.0-799.9 Hz (bit 7 of the first byte clear), every DCS code of three digits, both
        // polarities.
        QCOMPARE(written, 8000 + 2 * 1000);
    }

    void frequencies_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "" when refused
        QTest::addColumn<QString>("reason");
        QTest::newRow("on a step") << "145.0125"
                                   << "145.01250"
                                   << "";
        QTest::newRow("upper limit of band a") << "146"
                                               << ""
                                               << "146 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("rounded onto the limit") << "145.99999"
                                                << "145.99500"
                                                << "";
        QTest::newRow("band b") << "439.50"
                                << "439.50000"
                                << "";
        QTest::newRow("between the bands") << "300.500"
                                           << ""
                                           << "300.5 MHz is outside 144–146 / 430–440 MHz";
    }
    void frequencies() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, reason);
        BandLimits bands;
        bands.lower = {144, 430};
        bands.upper = {146, 440};
        const FrequencyEntry e = TypedFrequencyUnits(typed, bands);
        QCOMPARE(e.units ? FormatUnits(*e.units) : QString(), stored);
        QCOMPARE(e.why.Text(kEnglish), reason);
        QCOMPARE(e.why.IsSet(), !e.units);
    }

    void names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<bool>("upperCased");
        QTest::addColumn<bool>("cut");
        QTest::newRow("upper case") << "ab-1" << -1 << "AB-1"
                                    << "" << true << false;
        QTest::newRow("characters left out") << "a,b.c/d:e@f" << -1 << "ABCDEF"
                                             << ",./:@" << true << false;
        QTest::newRow("cut") << "NINECHARS" << kNameLength << "NINECHAR"
                             << "" << false << true;
        // Only the kept characters count as upper-cased.
        QTest::newRow("cut before lower case") << "ABCDEFGHij" << kNameLength << "ABCDEFGH"
                                               << "" << false << true;
    }
    void names() {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QString, name);
        QFETCH(QString, leftOut);
        QFETCH(bool, upperCased);
        QFETCH(bool, cut);
        const NameEntry e = NameFromText(text, max);
        QCOMPARE(e.name, name);
        QCOMPARE(e.leftOut, leftOut);
        QCOMPARE(e.upperCased, upperCased);
        QCOMPARE(e.cut, cut);
        QCOMPARE(PaddedName(QStringLiteral("AB")), QStringLiteral("AB    "));
    }

    // A reason is worded in the language it is shown in, its values as given: a value holding a place
    // marker is never filled in again.
    void reasonsAreWordedWhereShown() {
        const Reason r{"n-is-not-a-choice-of-m",
                       {QStringLiteral("“%2”"), ReasonArg::Term(ChannelColumns()[col::Power].header.id)}};
        QCOMPARE(r.Text(kEnglish), QStringLiteral("“%2” is not a choice of TX Power"));
        QVERIFY(r.Text(kChinese).contains(QStringLiteral("发射功率")));
        QVERIFY(r.Text(kChinese).contains(QStringLiteral("“%2”")));
    }
};

QTEST_GUILESS_MAIN(TestChannelColumns)
#include "test_channel_columns.moc"
