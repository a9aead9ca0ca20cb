#include "core/radiolink/serial_port.h"

#include "core/config/log.h"
#include "core/radiolink/serial_trace.h"

#include <QSerialPort>

namespace velor {

QSerialPortLink::QSerialPortLink(QObject *parent) : SerialLink(parent), port(new QSerialPort(this)) {
    connect(port, &QSerialPort::readyRead, this, [this] {
        if (receiveThreshold > 0)
            emit dataReceived();
    });
    connect(port, &QSerialPort::bytesWritten, this, [this] {
        if (port->bytesToWrite() == 0)
            emit allSent();
    });
    connect(port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        const bool readWrite = error == QSerialPort::ReadError || error == QSerialPort::WriteError;
        if ((error != QSerialPort::ResourceError && !readWrite) || !port->isOpen())
            return;
        // A device that went away: an unplugged adapter fails with an error of its own (EIO), a line
        // that hung up reads end of file, which the port reports with whatever error came before.
        lastError = readWrite ? QStringLiteral("Device disconnected") : port->errorString();
        qCInfo(lcSerial) << port->portName() << "failed while open:" << lastError;
        if (serialTrace)
            serialTrace->Mark(QStringLiteral("port failed: ") + lastError);
        port->close(); // release it at once: a hung-up line would report the same error again and again
        // Reported from the event loop, not from inside the port's own notification.
        QMetaObject::invokeMethod(
            this, [this, text = lastError] { emit lineFailed(text); }, Qt::QueuedConnection);
    });
}

QSerialPortLink::~QSerialPortLink() {
    Close();
}

bool QSerialPortLink::Open(const QString &device) {
    Close();
    port->setPortName(device);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(kReceiveBuffer);
    receiveThreshold = 0;
    if (!port->open(QIODevice::ReadWrite)) {
        lastError = port->errorString();
        qCInfo(lcSerial) << device << "could not be opened:" << lastError;
        if (serialTrace)
            serialTrace->Mark(QStringLiteral("the port could not be opened: ") + lastError);
        return false;
    }
    qCDebug(lcSerial) << device << "opened at 115200,N,8,1";
    if (serialTrace)
        serialTrace->Mark(QStringLiteral("opened ") + device + QStringLiteral(" at 115200,N,8,1"));
    port->clear(QSerialPort::AllDirections);
    lastError.clear();
    return true;
}

void QSerialPortLink::Close() {
    if (!port->isOpen())
        return;
    port->flush(); // the last "E" must reach the radio before the port closes
    port->close();
    qCDebug(lcSerial) << port->portName() << "closed";
    if (serialTrace)
        serialTrace->Mark(QStringLiteral("closed"));
}

bool QSerialPortLink::IsOpen() const {
    return port->isOpen();
}

QString QSerialPortLink::ErrorString() const {
    return lastError.isEmpty() ? port->errorString() : lastError;
}

void QSerialPortLink::ClearReceive() {
    if (!port->isOpen())
        return;
    port->clear(QSerialPort::Input);
    const QByteArray dropped = port->readAll(); // bytes Qt already buffered
    if (serialTrace && !dropped.isEmpty()) {
        serialTrace->Received(dropped);
        serialTrace->Mark(QStringLiteral("dropped: received before the frame they would answer"));
    }
}

void QSerialPortLink::ClearSend() {
    if (port->isOpen())
        port->clear(QSerialPort::Output);
}

void QSerialPortLink::Send(const QByteArray &bytes) {
    if (!port->isOpen())
        return;
    port->write(bytes);
    port->flush();
    if (serialTrace)
        serialTrace->Sent(bytes); // hand the frame to the port now, not on the next pass of the event loop
}

qint64 QSerialPortLink::BytesToWrite() const {
    return port->isOpen() ? port->bytesToWrite() : 0;
}

qint64 QSerialPortLink::BytesWaiting() const {
    return port->isOpen() ? port->bytesAvailable() : 0;
}

QByteArray QSerialPortLink::ReadAll() {
    if (!port->isOpen())
        return QByteArray();
    QByteArray bytes = port->readAll();
    if (serialTrace)
        serialTrace->Received(bytes);
    return bytes;
}

} // namespace velor
