// A fake streamer for running the application by hand, loopback only:
//
//   lirk-fake-device [--address 127.0.0.1] [--tracks 400] [--albums 40]
//                    [--control-port 9283] [--db-port 9286] [--file-port 8192]
//                    [--log-requests [--log-bodies]] [--play-type MUSIC|VIDEO|RADIO]
//                    [--services [--tidal-port 9301] [--bugs-port 9302] [--qobuz-port 9303]
//                                [--cloud-port 9304] [--itunes-port 9305] [--rest-port 9306]
//                                [--newpipe-port 9307] [--youtube-port 9308]
//                                [--member-session]]
//                    [--device-type DV237|DV468|DV689|DV794]
//
// Serves the control endpoints, the media database and cover pictures on
// those ports of that address (0: any free port; the ready line names the
// ports taken), and keeps its play state. With --log-requests every request
// is written to standard output as "request <port> <path>", with
// --log-bodies followed by " <body>". With --services it also serves the
// outside services' fakes, each on a port of its own: TIDAL (a catalogue,
// covers and a TIDAL session held by the device) on --tidal-port, the Bugs
// API below "/open" on --bugs-port, Qobuz (a catalogue, covers and a Qobuz
// session held by the device) on --qobuz-port, the maker's cloud (its bases below
// "/legacy/v3" and "/legacy/mod", a sample member and what the sections read
// of it) on --cloud-port, the iTunes podcast search below "/search" on
// --itunes-port, the maker's REST catalogue below "/rest" (podcast and radio
// channels, episodes and their pictures) on --rest-port, the video search
// service on --newpipe-port, the YouTube channel pages with their pictures
// on --youtube-port. --member-session makes the device hold the
// sample member's session. --device-type chooses the model the connection
// reports, with that model's inputs and outputs. Port 9309 is kept for another service's fake.
#include "fakebugs.h"
#include "fakebugsmine.h"
#include "fakecloud.h"
#include "fakedevice.h"
#include "fakedevicebugs.h"
#include "fakedevicecloud.h"
#include "fakedevicefavoritefolders.h"
#include "fakedevicefiles.h"
#include "fakedeviceinputoutput.h"
#include "fakedeviceoutputsetting.h"
#include "fakedevicemediadb.h"
#include "fakedevicemedialibrary.h"
#include "fakedevicemember.h"
#include "fakenewpipe.h"
#include "fakedeviceplay.h"
#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicerecentalbums.h"
#include "fakedevicerate.h"
#include "fakedevicesettings.h"
#include "fakedevicesamplenowplaying.h"
#include "fakedeviceremote.h"
#include "fakedevicetidal.h"
#include "fakedevicetrackdetails.h"
#include "fakedeviceqobuz.h"
#include "fakedeviceradio.h"
#include "fakedevicevideo.h"
#include "fakedevicevideooutput.h"
#include "fakedeviceusbfolders.h"
#include "fakedevicenetworkshares.h"
#include "fakeqobuzservice.h"
#include "fakedevicepodcast.h"
#include "faketidalservice.h"
#include "fakeyoutubesite.h"
#include "handrunservices.h"
#include "mediadbgenerator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

namespace {

quint16 portOption(const QCommandLineParser &p_parser, const QString &p_name)
{
    return static_cast<quint16>(p_parser.value(p_name).toUInt());
}

// A JSON body compacted, any other with its line breaks as spaces.
QByteArray oneLineBody(const FakeHttpServer::Request &p_request)
{
    const QJsonDocument json = p_request.jsonDocument();
    if (!json.isNull())
        return json.toJson(QJsonDocument::Compact);
    return QByteArray(p_request.body).replace('\n', ' ').replace('\r', ' ');
}

void logRequests(FakeHttpServer &p_server, bool p_flagBodies)
{
    QObject::connect(&p_server, &FakeHttpServer::requestReceived, &p_server,
                     [&p_server, p_flagBodies](const FakeHttpServer::Request &p_request) {
                         const QByteArray body = p_flagBodies ? " " + oneLineBody(p_request) : QByteArray();
                         printf("request %u %s%s\n", p_server.port(), qPrintable(p_request.path), body.constData());
                         fflush(stdout);
                     });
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
    parser.addOption({"control-port", "Port of the control endpoints (0: any free one).", "port", "9283"});
    parser.addOption({"db-port", "Port of the media database (0: any free one).", "port", "9286"});
    parser.addOption({"file-port", "Port of the file server (0: any free one).", "port", "8192"});
    parser.addOption({"log-requests", "Write every request received to standard output."});
    parser.addOption({"log-bodies", "With --log-requests, write each request's body after its path."});
    parser.addOption({"play-type", "What it plays at start: MUSIC, VIDEO or RADIO.", "type", "MUSIC"});
    parser.addOption({"services", "Also serve the fakes of the outside services."});
    parser.addOption({"tidal-port", "With --services, port of the fake TIDAL.", "port", "9301"});
    parser.addOption({"bugs-port", "With --services, port of the fake Bugs API.", "port", "9302"});
    parser.addOption({"qobuz-port", "With --services, port of the fake Qobuz.", "port", "9303"});
    parser.addOption({"cloud-port", "With --services, port of the fake cloud.", "port", "9304"});
    parser.addOption({"newpipe-port", "With --services, port of the fake video search.", "port", "9307"});
    parser.addOption({"youtube-port", "With --services, port of the fake YouTube channel pages.", "port", "9308"});
    parser.addOption({"member-session", "With --services, the device holds the sample member's session."});
    parser.addOption({"itunes-port", "With --services, port of the fake iTunes search.", "port", "9305"});
    parser.addOption({"rest-port", "With --services, port of the fake REST catalogue.", "port", "9306"});
    parser.addOption({"device-type", "The model: DV237, DV468, DV689 or DV794.", "type", "DV468"});
    parser.process(app);

    const QHostAddress address(parser.value("address"));
    if (!address.isLoopback()) {
        fprintf(stderr, "lirk-fake-device serves on loopback addresses only\n");
        return 2;
    }

    MediaDbSpec spec;
    spec.tracks = parser.value("tracks").toInt();
    spec.albums = qMax(1, parser.value("albums").toInt());
    spec.artists = qMax(1, spec.albums / 3);
    FakeDeviceMediaDb mediaDb;
    QString error;
    const qint64 dbFileSize = mediaDb.serveGenerated(spec, &error);
    if (dbFileSize < 0) {
        fprintf(stderr, "cannot generate the library: %s\n", qPrintable(error));
        return 1;
    }

    const QString deviceType = parser.value("device-type");
    if (!QStringList{"DV237", "DV468", "DV689", "DV794"}.contains(deviceType)) {
        fprintf(stderr, "--device-type takes one of DV237, DV468, DV689, DV794\n");
        return 2;
    }

    FakeDevice device;
    if (!device.start(address, portOption(parser, "control-port"))) {
        fprintf(stderr, "port %s of %s is taken\n", qPrintable(parser.value("control-port")),
                qPrintable(address.toString()));
        return 1;
    }
    device.state()["dbFileSize"] = static_cast<double>(dbFileSize);
    installPlayState(device);
    installPlayCommands(device);
    // After the play commands: its favourite changes also edit the favourites.
    FakeDeviceRadio::install(device);
    FakeDeviceRadio::addSampleChannels(device);
    installRemote(device);
    // A resolution of the settings page's list.
    setDisplayInfo(device, QStringLiteral("1920x1080p60"));
    installTidalPlay(device);
    installQobuzSession(device);
    installQobuzPlay(device);
    FakeDeviceBugs::install(device);
    installVideoAlbums(device);
    setGeneratedVideoGroups(device, spec);
    // After the TIDAL endpoints: the queue edits change what the queues hold.
    installQueues(device);
    installVideoOutput(device);
    FakeDeviceInputOutput::setModel(device, deviceType);
    FakeDeviceInputOutput::install(device);
    FakeDeviceInputOutput::setAttachedDac(device, FakeDeviceInputOutput::sampleDac());
    FakeDeviceOutputSetting::install(device);
    FakeDeviceOutputSetting::setRecord(device, 1, FakeDeviceOutputSetting::sampleRecord("isOptPassThrough"));
    FakeDeviceOutputSetting::setRecord(device, 2, FakeDeviceOutputSetting::sampleRecord("isHdmiPassThrough"));
    installStarRates(device);
    FakeDeviceTrackDetails::install(device);
    // "meta_info_get" answers the library's own tags for each track.
    QTemporaryDir tagsDir;
    const QString tagsFile = tagsDir.filePath(QStringLiteral("tags.db"));
    if (!MediaDbGenerator::write(tagsFile, spec, &error)
        || !FakeDeviceTrackDetails::setMetaInfoFromLibrary(device, tagsFile))
        fprintf(stderr, "library tags not served: %s\n", qPrintable(error));
    // No member session at first; the program stores one with "set_lirk_user_info".
    FakeDeviceMember::install(device);
    FakeDeviceFavoriteFolders::install(device);
    FakeDeviceCloud::install(device);
    // After the play commands: its listings share "external_usb" with them.
    FakeDeviceUsbFolders::install(device);
    FakeDeviceNetworkShares::install(device);
    FakeDevicePodcast::install(device);
    FakeDeviceSettings::install(device);
    FakeDeviceMediaLibrary::install(device);
    FakeDeviceMediaLibrary::setLocations(device, FakeDeviceMediaLibrary::sampleLocations());
    FakeDeviceNetworkShares::setRoots(device, {FakeDeviceNetworkShares::driveRecord("USB", "/storage")});
    FakeDeviceUsbFolders::addSampleTree(device);
    FakeDeviceRecentAlbums::install(device, FakeDeviceRecentAlbums::makeAlbums(12, spec.albums, spec.artists));
    QStringList queue;
    for (int i = 1; i <= qMin(spec.tracks, 20); ++i)
        queue << MediaDbGenerator::trackTitle(i);
    setQueueTitles(device, queue);
    if (!setSampleNowPlaying(device, parser.value("play-type"))) {
        fprintf(stderr, "--play-type takes one of %s\n", qPrintable(samplePlayTypes().join(", ")));
        return 2;
    }

    FakeHttpServer fileServer;
    installCoverFiles(fileServer);
    if (!mediaDb.start(address, portOption(parser, "db-port"))
        || !fileServer.listen(address, portOption(parser, "file-port"))) {
        fprintf(stderr, "the database or file port of %s is taken\n", qPrintable(address.toString()));
        return 1;
    }
    setSampleQueues(device, 12, fileServer.baseUrl());

    FakeTidal tidal;
    if (parser.isSet("services")) {
        if (!startTidalService(tidal, address, portOption(parser, "tidal-port"))) {
            fprintf(stderr, "the TIDAL port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        installTidalServiceSession(device);
        printf("fake TIDAL on %s\n", qPrintable(tidal.server().baseUrl()));
    }
    FakeBugs bugs;
    if (parser.isSet("services")) {
        bugs.installSampleCatalogue();
        if (!bugs.server().listen(address, portOption(parser, "bugs-port"))) {
            fprintf(stderr, "the Bugs port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        printf("fake Bugs API on %s/open\n", qPrintable(bugs.server().baseUrl()));
        // A member with likes, a listening history and albums of their own
        // (the covers point at the address just taken).
        FakeBugsMine(bugs).installSample();
        // The device holds a Bugs login, which the Bugs section takes over.
        FakeDeviceBugs::setSession(device, QJsonObject{{"BUGS_AccessToken", "handrun-access"},
                                                       {"BUGS_RefreshToken", "handrun-refresh"},
                                                       {"BUGS_Nickname", "Hand run"},
                                                       {"BUGS_ProductName", "Sample"},
                                                       {"BUGS_StreamingYn", true}});
    }
    FakeQobuz qobuz;
    if (parser.isSet("services")) {
        if (!startQobuzService(qobuz, address, portOption(parser, "qobuz-port"))) {
            fprintf(stderr, "the Qobuz port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        installQobuzServiceSession(device);
        printf("fake Qobuz on %s\n", qPrintable(qobuz.baseUrl()));
    }
    FakeCloud cloud;
    if (parser.isSet("services")) {
        HandrunServices::installCloud(cloud);
        if (!cloud.listen(address, portOption(parser, "cloud-port"))) {
            fprintf(stderr, "the cloud port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        printf("fake cloud on %s, member %s / %s\n", qPrintable(cloud.server().baseUrl()),
               qPrintable(HandrunServices::memberEmail()), qPrintable(HandrunServices::memberPassword()));
        HandrunServices::installTubeSamples(cloud);
        HandrunServices::installMemberSamples(cloud);
        if (parser.isSet("member-session"))
            HandrunServices::storeMemberSession(device);
    }
    FakeNewpipe newpipe;
    if (parser.isSet("services")) {
        HandrunServices::installSearchSamples(newpipe, cloud);
        if (!newpipe.listen(address, portOption(parser, "newpipe-port"))) {
            fprintf(stderr, "the video search port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        printf("fake video search on %s\n", qPrintable(newpipe.server().baseUrl()));
    }
    FakeYoutubeSite youtube;
    if (parser.isSet("services")) {
        HandrunServices::installYoutubeSite(youtube);
        if (!youtube.listen(address, portOption(parser, "youtube-port"))) {
            fprintf(stderr, "the YouTube pages port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        printf("fake YouTube pages on %s\n", qPrintable(youtube.baseUrl()));
    }
    FakeRest rest;
    FakeItunes itunes;
    if (parser.isSet("services")) {
        if (!rest.listen(address, portOption(parser, "rest-port"))
            || !itunes.listen(address, portOption(parser, "itunes-port"))) {
            fprintf(stderr, "the REST or iTunes port of %s is taken\n", qPrintable(address.toString()));
            return 1;
        }
        // After listening: the catalogue's pictures name its own address.
        HandrunServices::installRest(rest);
        HandrunServices::installItunes(itunes, rest.server().baseUrl());
        HandrunServices::subscribePodcasts(device, rest);
        printf("fake REST catalogue on %s, iTunes search on %s\n", qPrintable(rest.baseUrl()),
               qPrintable(itunes.baseUrl()));
    }
    if (parser.isSet("log-requests")) {
        const bool flagBodies = parser.isSet("log-bodies");
        logRequests(device.server(), flagBodies);
        logRequests(mediaDb.server(), flagBodies);
        logRequests(fileServer, flagBodies);
        if (tidal.server().isListening())
            logRequests(tidal.server(), flagBodies);
        if (bugs.server().isListening())
            logRequests(bugs.server(), flagBodies);
        if (cloud.server().isListening())
            logRequests(cloud.server(), flagBodies);
        if (qobuz.server().isListening())
            logRequests(qobuz.server(), flagBodies);
        if (newpipe.server().isListening())
            logRequests(newpipe.server(), flagBodies);
        if (rest.server().isListening())
            logRequests(rest.server(), flagBodies);
        if (itunes.server().isListening())
            logRequests(itunes.server(), flagBodies);
        if (youtube.server().isListening())
            logRequests(youtube.server(), flagBodies);
    }
    printf("fake device \"%s\" on %s: control %u, database %u (%d tracks), files %u\n",
           qPrintable(device.state().value("deviceName").toString()), qPrintable(address.toString()), device.port(),
           mediaDb.server().port(), spec.tracks, fileServer.port());
    fflush(stdout);
    return app.exec();
}
