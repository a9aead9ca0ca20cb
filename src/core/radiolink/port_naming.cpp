#include "core/radiolink/port_naming.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace velor {

namespace {
int Group(const QString &name) {
    const QString base = name.section(QLatin1Char('/'), -1);
    if (base.startsWith(QLatin1String("ttyUSB")))
        return 0;
    if (base.startsWith(QLatin1String("ttyACM")))
        return 1;
    return 2;
}

// Natural order: "ttyUSB2" before "ttyUSB10".
bool NaturalLess(const QString &a, const QString &b) {
    const auto split = [](const QString &s) {
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit())
            --i;
        return std::make_pair(s.left(i), s.mid(i).toLongLong());
    };
    return split(a) < split(b);
}
} // namespace

QStringList OrderPortDevices(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        if (Group(a) != Group(b))
            return Group(a) < Group(b);
        return NaturalLess(a, b);
    });
    return names;
}

QStringList PortDevices() {
#ifdef Q_OS_WIN
    QStringList names;
    for (int n = 1; n <= kPortCount; ++n)
        names << QStringLiteral("COM%1").arg(n);
    return names;
#else
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.systemLocation();
    return OrderPortDevices(names);
#endif
}

QString DeviceForPort(int comPortNumber, const QStringList &devices) {
    if (comPortNumber < 1 || comPortNumber > devices.size())
        return QString();
    return devices.at(comPortNumber - 1);
}

QString DeviceFromArgument(const QString &argument) {
#ifdef Q_OS_WIN
    return argument;
#else
    if (argument.isEmpty() || argument.contains(QLatin1Char('/')))
        return argument;
    return QStringLiteral("/dev/") + argument;
#endif
}

} // namespace velor
