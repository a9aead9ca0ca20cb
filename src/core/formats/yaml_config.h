#pragma once

#include "core/codeplug/memory_image.h"
#include "core/i18n/tr.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velor {

// The whole configuration as YAML text: every setting by name in sections (model and bands, VFOs, call
// channel, channels, options, side keys, message, stun, DTMF, 5-tone, MSK, FM radio, tuning, tone tables),
// and the bits no setting names as hexadecimal in the section they sit in. Importing the exported text
// gives back the same image, byte for byte.

// The configuration text of an image.
QByteArray ExportYaml(const MemoryImage &image);

// A place in a configuration text and what is said about it.
struct YamlNote {
    int line = 0; // 1-based; 0 when not tied to a line
    QString path; // the key path, "channels[3].rx"
    QString message;

    // "LINE: PATH: MESSAGE" (parts that are empty left out).
    QString Text() const;
};

// The image a configuration text describes, or why the text was refused.
struct YamlImport {
    std::optional<MemoryImage> image;
    int line = 0; // 1-based; 0 when the refusal is not tied to a line
    QString path; // the key path, "channels[3].rx"
    QString message;
    // What the text gives that the radio does not take as written (band limits that are not valid,
    // channels outside the bands); the image holds it all the same, byte for byte.
    QList<YamlNote> warnings;

    // "LINE: PATH: MESSAGE" (parts that are empty left out).
    QString ErrorText() const;
};

// Texts larger than this are refused unread.
constexpr qsizetype kMaxYamlSize = 1 << 20;

// Reads a configuration text strictly: a syntax error, an unknown or repeated key, a value of the wrong
// form or outside its field refuses the whole text. Sections and keys that are absent keep the values
// of a new image (built for the text's band limits); channels that are not listed are empty; a listed
// channel takes the values a new grid row has for the keys it does not give (transmit = receive).
// Line ends may be LF, CRLF or CR alone. The refusal and the warnings are worded in `language` (the
// parser's own syntax messages stay English).
YamlImport ImportYaml(const QByteArray &text, int language = kEnglish);

} // namespace velor
