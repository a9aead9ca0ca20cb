#pragma once

#include <QString>

namespace velor {

constexpr int kEnglish = 0;
constexpr int kChinese = 1;
// A made-up language for tests only, never offered to the user: every English text with its letters
// accented, 40 % longer and in brackets ("[Ŝàvé~~]"), so that a test sees at once a text that does not
// come from the catalogue (it has no brackets) and a control too narrow for a longer translation.
constexpr int kPseudo = 2;

// The program's text `id` in `language`. Every text the program shows lives in the Qt Linguist
// catalogues under i18n/ (one per language, compiled into the program); in the code a text is named by
// its catalogue id, marked for lupdate with QT_TRID_NOOP and its English wording as engineering text:
//     Tr(language, /*% "Squelch Level-A" */ QT_TRID_NOOP("squelch-level-a"))
// Texts the radio's documentation numbers have the id "txt-NNNN" (see GetText). An id missing from the
// catalogue is a programming fault; it asserts and shows the id itself.
QString Tr(int language, const char *id);

// Tr of the id with %1, %2... replaced by `args` in order.
QString Tr(int language, const char *id, const QStringList &args);

// The pseudo-language form of an English text: &-accelerators, %1-style places and markup kept.
QString PseudoText(const QString &english);

// True when the catalogue of `language` holds `id`.
bool HasTr(int language, const char *id);

} // namespace velor
