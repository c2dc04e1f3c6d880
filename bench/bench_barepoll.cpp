// The yardstick of the poll benchmark: a bare Qt Widgets window that, once
// a second, POSTs to the device's state endpoint on a new socket and reads
// the reply to the close, as little as one poll can be with Qt.
//
//   bench_barepoll ADDRESS PORT
#include <QApplication>
#include <QMainWindow>
#include <QTcpSocket>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString address = QString::fromLocal8Bit(argv[1]);
    const quint16 port = quint16(QByteArray(argv[2]).toUInt());
    QMainWindow window;
    window.resize(1600, 900);
    window.show();

    const QByteArray body = "{\"currentPlayState\": \"\", \"lirkToken\": \"fake-token\"}";
    const QByteArray request = "POST /get_current_state HTTP/1.1\r\nHost: " + address.toUtf8() + ':'
        + QByteArray::number(port) + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *socket = new QTcpSocket;
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, &request] { socket->write(request); });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
        socket->connectToHost(address, port);
    });
    timer.start(1000);
    return app.exec();
}
