#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

namespace velor {

class SerialTrace;

// What the clone transfer needs of a serial port: 115200 baud 8N1, raw bytes, a receive notification
// on the UI thread, buffers that can be cleared.
class SerialLink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLink() override = default;

    // Opens the device at 115200,N,8,1 with both buffers cleared; false with ErrorString() on failure.
    virtual bool Open(const QString &device) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual QString ErrorString() const = 0;
    virtual void ClearReceive() = 0;
    virtual void ClearSend() = 0;
    // Queues bytes for sending and returns at once.
    virtual void Send(const QByteArray &bytes) = 0;
    // Bytes queued that have not yet left for the port.
    virtual qint64 BytesToWrite() const = 0;
    virtual qint64 BytesWaiting() const = 0;
    // Returns and removes every byte waiting.
    virtual QByteArray ReadAll() = 0;
    // 1: raise dataReceived when bytes arrive; 0: no notifications.
    void SetThreshold(int threshold) { receiveThreshold = threshold; }
    int Threshold() const { return receiveThreshold; }
    // Every byte sent and received goes into `trace` (null: none) until another is set.
    void SetTrace(SerialTrace *trace) { serialTrace = trace; }
    SerialTrace *Trace() const { return serialTrace; }

signals:
    void dataReceived();
    // Every queued byte has left for the port.
    void allSent();
    // The device went away or failed while open (cable pulled, adapter unplugged).
    void lineFailed(const QString &description);

protected:
    int receiveThreshold = 0;
    SerialTrace *serialTrace = nullptr;
};

// The serial link over QSerialPort.
class QSerialPortLink : public SerialLink {
    Q_OBJECT
public:
    explicit QSerialPortLink(QObject *parent = nullptr);
    ~QSerialPortLink() override;

    bool Open(const QString &device) override;
    void Close() override;
    bool IsOpen() const override;
    QString ErrorString() const override;
    void ClearReceive() override;
    void ClearSend() override;
    void Send(const QByteArray &bytes) override;
    qint64 BytesToWrite() const override;
    qint64 BytesWaiting() const override;
    QByteArray ReadAll() override;

    // Bytes the port keeps for the program at most; the line waits while they are not read.
    static constexpr qint64 kReceiveBuffer = 1024;

private:
    QSerialPort *port;
    QString lastError;
};

} // namespace velor
