#pragma once

#include <QString>
#include <QStringList>

namespace velor {

constexpr int kPortCount = 20;

// The serial devices of this machine in COM-number order: USB adapters first (ttyUSB*, then ttyACM*),
// then the rest, each group in natural order. On Windows the list is COM1..COM20 itself.
QStringList PortDevices();
// Orders device names the way PortDevices does (exposed for the tests).
QStringList OrderPortDevices(QStringList names);
// The device COMn stands for (n = 1..20); empty when the machine has fewer ports.
QString DeviceForPort(int comPortNumber, const QStringList &devices);
// A device given on the command line: a path stays a path, a bare name becomes /dev/NAME.
QString DeviceFromArgument(const QString &argument);

} // namespace velor
