#include "core/codeplug/field_table.h"

#include "core/i18n/tr.h"

#include <algorithm>
#include <string>

namespace velor {

namespace {

// A switch lists off and on.
constexpr FieldItem kOffOn[] = {{0, "false", Tid(/*% "Off" */ QT_TRID_NOOP("txt-1101"))},
                                {1, "true", Tid(/*% "On" */ QT_TRID_NOOP("txt-1100"))}};

std::span<const FieldItem> NamedValues(const ValueRule &rule) {
    return rule.form == Form::Switch ? std::span<const FieldItem>(kOffOn) : rule.items;
}

bool HasRange(const ValueRule &rule) {
    return rule.form == Form::Number || rule.form == Form::Channel;
}

int Read(const ValueRule &rule, int stored) {
    return rule.readWidth > 0 ? stored & ((1 << rule.readWidth) - 1) : stored;
}

} // namespace

QString Label::In(int language) const {
    QString words = id ? Tr(language, id) : QString();
    if (verbatim)
        words += QString::fromUtf8(verbatim);
    return words;
}

bool Allowed(const ValueRule &rule, int value) {
    if (rule.form == Form::Switch)
        return true;
    const auto items = NamedValues(rule);
    if (std::any_of(items.begin(), items.end(), [value](const FieldItem &i) { return i.stored == value; }))
        return true;
    return HasRange(rule) && value >= rule.range.min && value <= rule.range.max;
}

int Shown(const ValueRule &rule, int stored) {
    const int value = Read(rule, stored);
    return Allowed(rule, value) ? value : rule.fallback.value_or(value);
}

std::vector<int> ItemValues(const ValueRule &rule) {
    std::vector<int> values;
    for (const FieldItem &i : NamedValues(rule))
        values.push_back(i.stored);
    if (HasRange(rule))
        for (int v = rule.range.min; v <= rule.range.max; ++v)
            values.push_back(v);
    return values;
}

QStringList ItemTexts(const ValueRule &rule, int language) {
    QStringList texts;
    for (int v : ItemValues(rule))
        texts << ValueText(rule, v, language);
    return texts;
}

int ItemIndex(const ValueRule &rule, int value) {
    const std::vector<int> values = ItemValues(rule);
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

int ValueAt(const ValueRule &rule, int index) {
    const std::vector<int> values = ItemValues(rule);
    return values.empty() ? 0 : values[size_t(std::clamp(index, 0, int(values.size()) - 1))];
}

QString ValueText(const ValueRule &rule, int value, int language) {
    for (const FieldItem &i : NamedValues(rule))
        if (i.stored == value)
            return i.label.In(language);
    if (!HasRange(rule) || value < rule.range.min || value > rule.range.max)
        return QString();
    QString text = QString::number(value * rule.range.scale + rule.range.offset);
    if (rule.range.unit)
        text += Tr(language, rule.range.unit);
    return text;
}

std::vector<std::pair<int, std::string>> ValueKeys(const ValueRule &rule) {
    std::vector<std::pair<int, std::string>> keys;
    for (const FieldItem &i : rule.items)
        if (i.key)
            keys.emplace_back(i.stored, i.key);
    if (rule.form == Form::Number && rule.range.keyUnit)
        for (int v = rule.range.min; v <= rule.range.max; ++v)
            keys.emplace_back(v,
                              std::to_string(v * rule.range.scale + rule.range.offset) + rule.range.keyUnit);
    return keys;
}

QString CodeText(std::span<const uint8_t> bytes, Chars chars, int minRead, int maxRead) {
    CountedCode code;
    std::copy_n(bytes.begin(), std::min(bytes.size(), code.bytes.size()), code.bytes.begin());
    return chars == Chars::Dtmf ? code.Dtmf(minRead, maxRead) : code.Hex(minRead, maxRead);
}

void StoreCode(std::span<uint8_t> bytes, Chars chars, const QString &text) {
    const CountedCode code = chars == Chars::Dtmf ? CountedCode::FromDtmf(text) : CountedCode::FromHex(text);
    std::copy_n(code.bytes.begin(), std::min(bytes.size(), code.bytes.size()), bytes.begin());
}

QString FiveDigitText(std::span<const uint8_t> bytes) {
    FiveDigitCode code;
    std::copy_n(bytes.begin(), std::min(bytes.size(), code.bytes.size()), code.bytes.begin());
    return code.Text();
}

void StoreFiveDigit(std::span<uint8_t> bytes, const QString &text) {
    const FiveDigitCode code = FiveDigitCode::FromText(text);
    std::copy_n(code.bytes.begin(), std::min(bytes.size(), code.bytes.size()), bytes.begin());
}

} // namespace velor
