#pragma once

#include <QChar>

namespace velor {

// DTMF strings are "0"-"9", "A"-"D", "*" (stored as digit E) and "#" (digit F); CountedCode packs them.

// The characters a DTMF code accepts; lower-case a-d made upper case; null when refused.
QChar DtmfKey(QChar typed);

} // namespace velor
