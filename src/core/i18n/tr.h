#pragma once

#include <QString>

namespace velor {

constexpr int kEnglish = 0;
constexpr int kChinese = 1;

// The program's text `id` in `language`. Every text the program shows lives in the Qt Linguist
// catalogues under i18n/ (one per language, compiled into the program); in the code a text is named by
// its catalogue id, marked for lupdate with QT_TRID_NOOP and its English wording as engineering text:
//     Tr(language, /*% "Squelch Level-A" */ QT_TRID_NOOP("squelch-level-a"))
// Texts the radio's documentation numbers have the id "txt-NNNN" (see GetText). An id missing from the
// catalogue is a programming fault; it asserts and shows the id itself.
QString Tr(int language, const char *id);

// Tr of the id with %1, %2... replaced by `args` in order.
QString Tr(int language, const char *id, const QStringList &args);

// True when the catalogue of `language` holds `id`.
bool HasTr(int language, const char *id);

} // namespace velor
