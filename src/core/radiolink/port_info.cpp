#include "core/radiolink/port_info.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSerialPortInfo>

#include <chrono>
#include <map>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace velor {

namespace {

// USB serial bridge chips found in programming cables, by USB vendor and product ID. A row with
// product -1 names the vendor's chip family for the products not listed.
struct ChipRow {
    int vendor;
    const char *family;
    int product;
    const char *model;
    ChipTrouble trouble = ChipTrouble::None;
};
constexpr ChipRow kChips[] = {
    {0x0403, "FTDI", -1, "FTDI"},
    {0x0403, "FTDI", 0x6001, "FT232R"},
    {0x0403, "FTDI", 0x6010, "FT2232"},
    {0x0403, "FTDI", 0x6011, "FT4232"},
    {0x0403, "FTDI", 0x6014, "FT232H"},
    {0x0403, "FTDI", 0x6015, "FT230X/FT231X"},
    {0x0403, "FTDI", 0x0000, "FTDI", ChipTrouble::ProductIdErased},
    {0x067B, "PL2303", -1, "PL2303"},
    {0x067B, "PL2303", 0x2303, "PL2303 (HXA/XA/HXD/TA)", ChipTrouble::OldPl2303},
    {0x067B, "PL2303", 0x23A3, "PL2303GC"},
    {0x067B, "PL2303", 0x23B3, "PL2303GB"},
    {0x067B, "PL2303", 0x23C3, "PL2303GT"},
    {0x067B, "PL2303", 0x23D3, "PL2303GL"},
    {0x067B, "PL2303", 0x23E3, "PL2303GE"},
    {0x067B, "PL2303", 0x23F3, "PL2303GS"},
    {0x1A86, "CH340", -1, "CH340"},
    {0x1A86, "CH340", 0x7523, "CH340"},
    {0x1A86, "CH340", 0x7522, "CH340K"},
    {0x1A86, "CH340", 0x5523, "CH341"},
    {0x1A86, "CH340", 0x55D4, "CH9102"},
    {0x10C4, "CP210x", -1, "CP210x"},
    {0x10C4, "CP210x", 0xEA60, "CP2102/CP2104"},
    {0x10C4, "CP210x", 0xEA70, "CP2105"},
    {0x10C4, "CP210x", 0xEA71, "CP2108"},
};

QString UsbKey(const PortInfo &port) {
    if (!port.IsUsb() || port.serialNumber.isEmpty())
        return QString();
    return QStringLiteral("usb:%1:%2").arg(UsbIds(port), port.serialNumber);
}

#ifdef Q_OS_LINUX
// /dev/serial/by-id holds one link per USB serial device, named after its vendor, model and serial
// number; the link stays the same whichever ttyUSB number the device gets.
std::map<QString, QString> StableNames() {
    std::map<QString, QString> names;
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link : byId.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty())
            names.emplace(target, link.absoluteFilePath());
    }
    return names;
}
#endif

} // namespace

QList<PortInfo> SystemPortInfo::Ports() const {
    QList<PortInfo> ports;
#ifdef Q_OS_LINUX
    const std::map<QString, QString> stable = StableNames();
#endif
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortInfo port;
        port.device = info.systemLocation();
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        port.serialNumber = info.serialNumber();
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
#ifdef Q_OS_LINUX
        const auto it = stable.find(QFileInfo(port.device).canonicalFilePath());
        if (it != stable.end())
            port.stableName = it->second;
#endif
        ports << port;
    }
    return ports;
}

CachedPortInfo::CachedPortInfo(std::unique_ptr<PortInfoSource> source, QStringList watched, QObject *parent)
    : QObject(parent), scanner(source ? std::move(source) : std::make_unique<SystemPortInfo>()),
      folders(std::move(watched)) {
    settle.setSingleShot(true);
    settle.setInterval(250);
    connect(&settle, &QTimer::timeout, this, &CachedPortInfo::devicesChanged);
    if (folders.isEmpty())
        return;
    watcher = std::make_unique<QFileSystemWatcher>();
    connect(watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        // The list is out of date at once; listeners hear of it when a plugged adapter's links are made.
        list.reset();
        aheadOutdated = ahead.valid();
        WatchFolders(); // /dev/serial/by-id comes with the first USB serial device and goes with the last
        settle.start();
    });
    WatchFolders();
}

CachedPortInfo::~CachedPortInfo() {
    if (ahead.valid())
        ahead.wait(); // the scan's thread reports to this object
}

QStringList CachedPortInfo::DeviceFolders() {
#ifdef Q_OS_LINUX
    return {QStringLiteral("/dev"), QStringLiteral("/dev/serial"), QStringLiteral("/dev/serial/by-id")};
#elif defined(Q_OS_UNIX)
    return {QStringLiteral("/dev")};
#else
    return {};
#endif
}

void CachedPortInfo::WatchFolders() {
    const QStringList watching = watcher->directories();
    for (const QString &folder : folders)
        if (!watching.contains(folder) && QFileInfo(folder).isDir())
            watcher->addPath(folder);
}

QList<PortInfo> CachedPortInfo::Ports() const {
    if (ahead.valid()) {
        QList<PortInfo> found = ahead.get();
        if (!aheadOutdated)
            list = std::move(found);
        aheadOutdated = false;
    }
    if (!list) {
        list = scanner->Ports();
        ++scans;
    }
    return *list;
}

bool CachedPortInfo::Scanning() const {
    return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void CachedPortInfo::Rescan() {
    if (ahead.valid())
        ahead.get();
    aheadOutdated = false;
    list.reset();
    Ports();
}

void CachedPortInfo::ScanAhead() {
    if (list || ahead.valid())
        return;
    ++scans;
    ahead = std::async(std::launch::async, [this] {
#ifdef Q_OS_LINUX
        // Behind the window being built: on a busy machine the scan gives way to it.
        setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
        QList<PortInfo> found = scanner->Ports();
        // Told from the event loop; the object waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Ports(); // takes the scan (unless someone looked meanwhile and took it)
                emit devicesChanged();
            },
            Qt::QueuedConnection);
        return found;
    });
}

QString UsbIds(const PortInfo &port) {
    if (!port.IsUsb())
        return QString();
    return QStringLiteral("%1:%2")
        .arg(port.vendorId, 4, 16, QLatin1Char('0'))
        .arg(port.productId < 0 ? 0 : port.productId, 4, 16, QLatin1Char('0'));
}

UsbChip ChipOf(int vendorId, int productId) {
    UsbChip chip;
    for (const ChipRow &row : kChips) {
        if (row.vendor != vendorId)
            continue;
        if (row.product == productId || (row.product < 0 && chip.family.isEmpty())) {
            chip.family = QString::fromLatin1(row.family);
            chip.model = QString::fromLatin1(row.model);
            chip.trouble = row.trouble;
            if (row.product == productId)
                break;
        }
    }
    return chip;
}

QString BridgeChip(const PortInfo &port) {
    return port.IsUsb() ? ChipOf(port.vendorId, port.productId).family : QString();
}

bool IsUsbSerialAdapter(const PortInfo &port) {
    if (!port.IsUsb())
        return false;
    if (!BridgeChip(port).isEmpty())
        return true;
    // ttyACM devices are modems, phones and boards more often than cables.
    return port.device.section(QLatin1Char('/'), -1).startsWith(QLatin1String("ttyUSB"));
}

QString PortIdentity(const PortInfo &port) {
    if (!port.stableName.isEmpty())
        return port.stableName;
    const QString usb = UsbKey(port);
    return usb.isEmpty() ? port.device : usb;
}

int FindPortByIdentity(const QList<PortInfo> &ports, const QString &identity) {
    if (identity.isEmpty())
        return -1;
    for (int i = 0; i < ports.size(); ++i)
        if (PortIdentity(ports[i]) == identity)
            return i;
    // The same adapter seen another way: a stable name that is gone now, or a serial number remembered
    // where the system gave no stable name.
    for (int i = 0; i < ports.size(); ++i) {
        const PortInfo &p = ports[i];
        if (identity == UsbKey(p) || identity == p.device)
            return i;
    }
    return -1;
}

} // namespace velor
