// The field tables of the settings regions: every row is well formed (a new row with a slip fails here),
// and the readings every consumer shares (shown value, list position, item text, configuration name)
// follow the rows.

#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/i18n/tr.h"

#include <QtTest>

#include <functional>
#include <set>

using namespace velor;

namespace {

// What the checks need of a row, whatever its region.
struct RowView {
    QString name; // "options.voice"
    Form form;
    Bits place;
    int countAt;
    bool hasNumber, hasText, hasBytes;
    ValueRule rule;
    int maxChars, minRead, maxRead;
    std::vector<const char *> ids; // every catalogue id the row names
    const char *control;
};

template <class R> std::vector<RowView> Rows(const char *region) {
    std::vector<RowView> rows;
    for (const Field<R> &f : R::Table()) {
        RowView v{QStringLiteral("%1.%2").arg(QLatin1String(region), QLatin1String(f.key)),
                  f.form,
                  f.place,
                  f.countAt,
                  f.value.get != nullptr,
                  f.value.text != nullptr,
                  f.value.bytes != nullptr,
                  f.Rule(),
                  f.maxChars,
                  f.minRead,
                  f.maxRead,
                  {f.caption.id, f.tip, f.printNote, f.range.unit},
                  f.control};
        for (const FieldItem &i : f.items)
            v.ids.push_back(i.label.id);
        rows.push_back(v);
    }
    return rows;
}

std::vector<std::vector<RowView>> AllTables() {
    return {Rows<Options>("options"),         Rows<KeyAssignment>("key_assignment"),
            Rows<EmbeddedMessage>("message"), Rows<Stun>("stun"),
            Rows<DtmfSettings>("dtmf"),       Rows<FiveToneSettings>("five_tone"),
            Rows<MskSettings>("msk"),         Rows<FmRadio>("fm_radio")};
}

} // namespace

class TestFieldTables : public QObject {
    Q_OBJECT

private slots:
    void everyRowIsWellFormed() {
        for (const auto &table : AllTables()) {
            std::set<QString> keys, controls;
            for (const RowView &r : table) {
                const char *what = qPrintable(r.name);
                QVERIFY2(keys.insert(r.name).second, what);
                if (r.control)
                    QVERIFY2(controls.insert(QLatin1String(r.control)).second, what);
                for (const char *id : r.ids)
                    QVERIFY2(!id || (HasTr(kEnglish, id) && HasTr(kChinese, id)), what);
                switch (r.form) {
                case Form::Switch:
                case Form::List:
                case Form::Number:
                case Form::Channel: {
                    QVERIFY2(r.hasNumber && r.place.width >= 1 && r.place.shift + r.place.width <= 8, what);
                    // Every value the list offers fits the bits and is offered once.
                    const std::vector<int> values = ItemValues(r.rule);
                    QVERIFY2(!values.empty(), what);
                    QCOMPARE(std::set<int>(values.begin(), values.end()).size(), values.size());
                    for (int v : values)
                        QVERIFY2(v >= 0 && v < (1 << r.place.width), what);
                    if (r.rule.fallback)
                        QVERIFY2(Allowed(r.rule, *r.rule.fallback), what);
                    QVERIFY2(r.rule.readWidth <= r.place.width, what);
                    // The configuration text names each value once, whatever the letter case.
                    std::set<QString> names;
                    for (const auto &[stored, name] : ValueKeys(r.rule))
                        QVERIFY2(names.insert(QString::fromStdString(name).toLower()).second, what);
                    if (r.form == Form::List)
                        QCOMPARE(names.size(), values.size());
                    break;
                }
                case Form::Text:
                    QVERIFY2(r.hasText && (!r.hasBytes || r.maxChars > 0), what);
                    break;
                case Form::Code:
                    QVERIFY2(r.hasBytes && r.countAt >= 0 && r.minRead <= r.maxRead && r.maxChars > 0, what);
                    break;
                case Form::FiveDigit:
                case Form::Bytes:
                    QVERIFY2(r.hasBytes, what);
                    break;
                }
            }
        }
    }

    // The shared readings on rows whose rules differ: items at uneven values, a fallback, read bits, named
    // numbers with a unit, a channel, and a list without fallback.
    void readingsFollowTheRows_data() {
        QTest::addColumn<int>("region"); // 0 options, 1 5-tone
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const auto row = [](const char *what, int region, const char *key, int stored, int shown, int index,
                            const char *english, const char *chinese) {
            QTest::newRow(what) << region << QString::fromLatin1(key) << stored << shown << index
                                << QString::fromUtf8(english) << QString::fromUtf8(chinese);
        };
        row("voice English", 0, "voice", 3, 3, 2, "English", "英文");
        row("voice 1 is off", 0, "voice", 1, 0, 0, "Off", "关");
        row("colour 0 is blue", 0, "backlight_color", 0, 1, 0, "Blue", "蓝色");
        row("ratio read from two bits", 0, "battery_save_ratio", 7, 3, 3, "1:16", "1:16");
        row("time-out 60 s", 0, "time_out", 2, 2, 2, "60s", "60秒");
        row("time-out above 9 is off", 0, "time_out", 12, 0, 0, "Off", "关");
        row("VOX delay 2 s", 0, "vox_delay", 1, 1, 1, "2sec", "2秒");
        row("roger type shown from 1", 0, "roger_tone_type", 9, 9, 9, "10", "10");
        row("priority channel 5", 0, "priority_channel", 4, 4, 5, "5", "5");
        row("priority 200 is none", 0, "priority_channel", 200, 0xFF, 0, "None", "无");
        row("switch", 0, "beep", 1, 1, 1, "On", "开");
        row("5-tone alert off", 1, "alert", 0xFF, 0xFF, 0, "Off", "无");
        row("5-tone alert 7 stays, no item", 1, "alert", 7, 7, -1, "", "");
    }
    void readingsFollowTheRows() {
        QFETCH(int, region);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, index);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        const QByteArray name = key.toLatin1();
        const ValueRule rule = region == 0 ? FieldNamed(Options::Table(), name.constData()).Rule()
                                           : FieldNamed(FiveToneSettings::Table(), name.constData()).Rule();
        QCOMPARE(Shown(rule, stored), shown);
        QCOMPARE(ItemIndex(rule, shown), index);
        QCOMPARE(ValueText(rule, shown, kEnglish), english);
        QCOMPARE(ValueText(rule, shown, kChinese), chinese);
        if (index >= 0) {
            QCOMPARE(ValueAt(rule, index), shown);
            QCOMPARE(ItemTexts(rule, kEnglish).at(index), english);
        }
    }

    // The configuration text's names come from the rows: listed values by their keys, numbers with a
    // unit by the number shown and the unit.
    void configurationNames() {
        const auto names = [](const ValueRule &rule) {
            QStringList list;
            for (const auto &[stored, name] : ValueKeys(rule))
                list << QStringLiteral("%1=%2").arg(stored).arg(QString::fromStdString(name));
            return list;
        };
        QCOMPARE(names(FieldNamed(Options::Table(), "voice").Rule()),
                 QStringList({"0=off", "2=chinese", "3=english"}));
        QCOMPARE(names(FieldNamed(Options::Table(), "time_out").Rule()).mid(0, 3),
                 QStringList({"0=off", "1=30s", "2=60s"}));
        QCOMPARE(names(FieldNamed(Options::Table(), "vox_delay").Rule()),
                 QStringList({"0=1s", "1=2s", "2=3s", "3=4s"}));
        QCOMPARE(names(FieldNamed(DtmfSettings::Table(), "reset_timer").Rule()).mid(0, 2),
                 QStringList({"255=off", "1=1s"}));
        QVERIFY(names(FieldNamed(Options::Table(), "squelch_a").Rule()).isEmpty()); // written as a number
    }
};

QTEST_GUILESS_MAIN(TestFieldTables)
#include "test_field_tables.moc"
