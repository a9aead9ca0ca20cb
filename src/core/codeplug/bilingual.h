#pragma once

#include <QString>

namespace velor {

constexpr int kEnglish = 0;
constexpr int kChinese = 1;

// One fixed English/Chinese text pair, chosen by the interface language (source files are UTF-8).
inline QString Tr(int language, const char *english, const char *chinese) {
    return QString::fromUtf8(language == kChinese ? chinese : english);
}

} // namespace velor
