#pragma once

#include <QIcon>
#include <QString>

namespace velor {

// The tool bar and menu icon named in a bar layout ("new", "open", "read", ...); null when unknown.
// Outlines are drawn for the application palette as it is now: light ones with a dark palette.
QIcon CommandIcon(const QString &name);

} // namespace velor
