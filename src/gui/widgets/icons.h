#pragma once

#include <QIcon>
#include <QString>

namespace velor {

// The tool bar and menu icon named in a bar layout ("new", "open", "read", ...); null when unknown.
QIcon CommandIcon(const QString &name);

} // namespace velor
