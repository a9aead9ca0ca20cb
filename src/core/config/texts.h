#pragma once

#include "core/i18n/tr.h"

#include <QString>
#include <vector>

namespace velor {

// The numbered text `language` * 1000 + `base` of the string table (base numbers 1000-1707); asking for
// a number the table does not hold is a programming fault and asserts.
QString GetText(int language, int base);
// True when the table holds that exact number.
bool HasText(int number);
// Every number the table holds, in ascending order.
std::vector<int> TextNumbers();

} // namespace velor
