#include "core/radiolink/serial_port.h"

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
        return false;
    }
    port->clear(QSerialPort::AllDirections);
    lastError.clear();
    return true;
}

void QSerialPortLink::Close() {
    if (!port->isOpen())
        return;
    port->flush(); // the last "E" must reach the radio before the port closes
    port->close();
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
    port->readAll(); // bytes Qt already buffered
}

void QSerialPortLink::ClearSend() {
    if (port->isOpen())
        port->clear(QSerialPort::Output);
}

void QSerialPortLink::Send(const QByteArray &bytes) {
    if (!port->isOpen())
        return;
    port->write(bytes);
    port->flush(); // hand the frame to the port now, not on the next pass of the event loop
}

qint64 QSerialPortLink::BytesToWrite() const {
    return port->isOpen() ? port->bytesToWrite() : 0;
}

qint64 QSerialPortLink::BytesWaiting() const {
    return port->isOpen() ? port->bytesAvailable() : 0;
}

QByteArray QSerialPortLink::ReadAll() {
    return port->isOpen() ? port->readAll() : QByteArray();
}

} // namespace velor
