#pragma once

// A settings field set from a text with the limits the configuration text holds it to, which are its
// window's: the characters it takes, its length, for the PTT ID codes the coding of the PTT ID type. Other
// readers of single values (a units table) use these so that a value means the same wherever it is given.

#include "core/codeplug/field_table.h"
#include "core/codeplug/options.h"
#include "core/formats/yaml_io.h"

#include <QString>

#include <optional>
#include <vector>

namespace velor {

namespace yaml {

// The characters a text field of a table takes, in the text's terms.
Charset TextCharset(Chars chars);

// The bytes of the PTT ID row each code uses in the coding of the type, and the row's other bytes.
struct PttLayout {
    std::vector<int> bot, eot, spare;
};
PttLayout LayoutOf(const Options &o);
// The row's bytes at `at`.
std::vector<uint8_t> Pick(const Options &o, const std::vector<int> &at);
// One PTT ID code as text in the coding of the type; stored again it must give the same bytes.
Codec<std::vector<uint8_t>> PttCodeCodec(const Options &o, bool bot);

} // namespace yaml

// Sets a text, code or five-digit row of `r` from `text`; nullopt when it was stored, otherwise why it was
// refused (and `r` is unchanged).
template <class R> std::optional<yaml::Reason> EnterFieldText(const Field<R> &f, R &r, const QString &text);

// Sets the BOT (`bot`) or EOT code from `text` in the coding of the PTT ID type; the same outcome.
std::optional<yaml::Reason> EnterPttIdCode(Options &o, bool bot, const QString &text);

} // namespace velor
