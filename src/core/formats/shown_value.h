#pragma once

#include <QString>

namespace velor {

// A value of an imported file as a message repeats it: at most `length` characters, control characters
// (a line end inside a quoted field or a JSON string) as "?", so that one field cannot break or flood a
// message. A field may be a megabyte long.
inline QString ShownValue(const QString &value, qsizetype length) {
    QString shown = value.left(length);
    for (QChar &ch : shown)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            ch = QLatin1Char('?');
    return shown;
}

} // namespace velor
