#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <future>
#include <memory>
#include <optional>

class QFileSystemWatcher;

namespace velor {

// What the machine tells about one serial device.
struct PortInfo {
    QString device;       // what a transfer opens: "/dev/ttyUSB0", "COM3"
    QString description;  // "FT232R USB UART", "USB-Serial Controller"
    QString manufacturer; // "FTDI", "Prolific Technology Inc."
    QString serialNumber; // USB serial number; empty when the adapter has none
    int vendorId = -1;    // USB vendor ID; -1 for a port that is not on USB
    int productId = -1;
    QString stableName; // a name that survives replugging (Linux: /dev/serial/by-id/...); may be empty

    bool IsUsb() const { return vendorId >= 0; }
};

// Where the list of serial devices comes from: the machine, or a fixed list in the tests.
class PortInfoSource {
public:
    virtual ~PortInfoSource() = default;
    // Every serial device present now, in no particular order.
    virtual QList<PortInfo> Ports() const = 0;
    // Looks at the machine again: a list that keeps what it found forgets it.
    virtual void Rescan() {}
    // A scan runs on a thread of its own: a look (Ports) now would wait for it.
    virtual bool Scanning() const { return false; }
};

// The machine's serial devices (QSerialPortInfo, plus the /dev/serial/by-id names on Linux).
class SystemPortInfo : public PortInfoSource {
public:
    QList<PortInfo> Ports() const override;
};

// A list given in advance.
class FixedPortInfo : public PortInfoSource {
public:
    explicit FixedPortInfo(QList<PortInfo> ports = {}) : list(std::move(ports)) {}
    QList<PortInfo> Ports() const override { return list; }
    void Set(QList<PortInfo> ports) { list = std::move(ports); }

private:
    QList<PortInfo> list;
};

// The machine's serial devices, scanned once and kept: a scan costs tens of milliseconds, and the
// windows ask for the list at every refresh. The list is scanned again when asked to (Rescan) or, on the
// next look, after a device file appeared in or went from the watched folders (/dev, /dev/serial/by-id).
class CachedPortInfo : public QObject, public PortInfoSource {
    Q_OBJECT
public:
    // `scanner` does the scanning (the machine's ports by default); `watched` are the folders whose
    // changes mean that a device came or went (none: only Rescan scans again).
    explicit CachedPortInfo(std::unique_ptr<PortInfoSource> scanner = nullptr,
                            QStringList watched = DeviceFolders(), QObject *parent = nullptr);
    ~CachedPortInfo() override;

    QList<PortInfo> Ports() const override;
    void Rescan() override;
    bool Scanning() const override;
    // Starts the first scan on a thread of its own, so that the program's start does not wait for it;
    // devicesChanged follows when it is done, and a look before then waits for it.
    void ScanAhead();
    // Scans done so far.
    int Scans() const { return scans; }
    // Where serial device files appear on this system.
    static QStringList DeviceFolders();

signals:
    // A device came or went (reported once the system has settled, a quarter of a second after the
    // last change), or the first scan is done: whoever shows the list looks again.
    void devicesChanged();

private:
    void WatchFolders();

    std::unique_ptr<PortInfoSource> scanner;
    QStringList folders;
    std::unique_ptr<QFileSystemWatcher> watcher;
    QTimer settle;
    mutable std::optional<QList<PortInfo>> list;
    mutable std::future<QList<PortInfo>> ahead; // the scan running on its own thread
    mutable bool aheadOutdated = false;         // a device came or went while it ran
    mutable int scans = 0;
};

// "0403:6001" for a USB device, empty otherwise.
QString UsbIds(const PortInfo &port);
// A known trouble of a USB serial chip.
enum class ChipTrouble {
    None,
    // An FTDI chip that reports product ID 0000: a counterfeit chip whose ID a driver erased.
    ProductIdErased,
    // A PL2303 of the old generation (or a counterfeit copy of one): current Windows drivers refuse it.
    OldPl2303,
};
// The USB serial bridge chip behind a vendor and product ID.
struct UsbChip {
    QString family; // "FTDI", "PL2303", "CH340", "CP210x"; empty when the vendor is not known
    QString model;  // "FT232R", "CH341", or the family when the product is not known
    ChipTrouble trouble = ChipTrouble::None;
};
UsbChip ChipOf(int vendorId, int productId);
// The name of the USB serial bridge chip behind well-known vendor IDs ("FTDI", "CH340", "PL2303",
// "CP210x"); empty when the vendor is not one of them.
QString BridgeChip(const PortInfo &port);
// True for a USB serial adapter, the usual programming cable: a known bridge chip, or a USB device that
// the system names as a USB serial converter (ttyUSB*).
bool IsUsbSerialAdapter(const PortInfo &port);
// The device's identity, to find it again after replugging or when other adapters come and go: its
// stable name, else its USB IDs with the serial number, else its device name.
QString PortIdentity(const PortInfo &port);
// The index in `ports` of the device with that identity; -1 when it is not present.
int FindPortByIdentity(const QList<PortInfo> &ports, const QString &identity);

} // namespace velor
