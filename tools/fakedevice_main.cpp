// A fake streamer for running the application by hand, loopback only:
//
//   lirk-fake-device [--address 127.0.0.1] [--tracks 400] [--albums 40]
//
// Serves the control endpoints on port 9283, the media database on 9286 and
// cover pictures on 8192 of that address, and keeps its play state.
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "fakedeviceplaystate.h"
#include "fakedeviceremote.h"
#include "mediadbgenerator.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray coverPicture(const QString &p_path)
{
    // A plain coloured square, different for every path.
    QImage image(300, 300, QImage::Format_RGB32);
    const uint hash = qHash(p_path);
    image.fill(QColor::fromHsv(hash % 360, 120, 170));
    QPainter painter(&image);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(150, 150), 90, 90);
    painter.setBrush(QColor(33, 33, 33));
    painter.drawEllipse(QPoint(150, 150), 16, 16);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"address", "Loopback address to serve on.", "ip", "127.0.0.1"});
    parser.addOption({"tracks", "Tracks in the generated library.", "n", "400"});
    parser.addOption({"albums", "Albums in the generated library.", "n", "40"});
    parser.process(app);

    const QHostAddress address(parser.value("address"));
    if (!address.isLoopback()) {
        fprintf(stderr, "lirk-fake-device serves on loopback addresses only\n");
        return 2;
    }

    QTemporaryDir folder;
    const QString dbPath = folder.path() + "/media.db";
    MediaDbSpec spec;
    spec.tracks = parser.value("tracks").toInt();
    spec.albums = qMax(1, parser.value("albums").toInt());
    spec.artists = qMax(1, spec.albums / 3);
    QString error;
    if (!MediaDbGenerator::write(dbPath, spec, &error)) {
        fprintf(stderr, "cannot generate the library: %s\n", qPrintable(error));
        return 1;
    }
    QFile db(dbPath);
    db.open(QIODevice::ReadOnly);
    const QByteArray dbBytes = db.readAll();

    FakeDevice device;
    if (!device.start(address, 9283)) {
        fprintf(stderr, "port 9283 of %s is taken\n", qPrintable(address.toString()));
        return 1;
    }
    device.state()["deviceName"] = "Living room";
    device.state()["dbFileSize"] = static_cast<double>(dbBytes.size());
    installPlayState(device);
    installPlayCommands(device);
    installRemote(device);
    QStringList queue;
    for (int i = 1; i <= qMin(spec.tracks, 20); ++i)
        queue << MediaDbGenerator::trackTitle(i);
    setQueueTitles(device, queue);
    setNowPlayingValue(device, "artistName", MediaDbGenerator::artistName(1));
    setNowPlayingValue(device, "albumName", MediaDbGenerator::albumName(1));
    setNowPlayingValue(device, "playType", "MUSIC");
    setNowPlayingValue(device, "duration", "215000");
    setNowPlayingValue(device, "isPlaying", true);
    setNowPlayingValue(device, "thumbnail", "/covers/album_1.jpg");

    FakeHttpServer dbServer;
    dbServer.route("/media.provider.get", FakeHttpServer::Reply::bytes(dbBytes));
    FakeHttpServer fileServer;
    fileServer.setFallback([](const FakeHttpServer::Request &p_request) {
        return FakeHttpServer::Reply::bytes(coverPicture(p_request.path), "image/jpeg");
    });
    if (!dbServer.listen(address, 9286) || !fileServer.listen(address, 8192)) {
        fprintf(stderr, "port 9286 or 8192 of %s is taken\n", qPrintable(address.toString()));
        return 1;
    }
    printf("fake device \"%s\" on %s: control 9283, database 9286 (%d tracks), files 8192\n",
           qPrintable(device.state().value("deviceName").toString()), qPrintable(address.toString()), spec.tracks);
    fflush(stdout);
    return app.exec();
}
