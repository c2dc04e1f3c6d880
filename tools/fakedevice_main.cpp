// A fake streamer for running the application by hand, on loopback (or on
// an address of a test network of 192.0.2.0/24):
//
//   lirk-fake-device [--address 127.0.0.1] [--tracks 400] [--albums 40] [--videos 12]
//                    [--control-port 9283] [--db-port 9286] [--file-port 8192]
//                    [--log-requests [--log-bodies]] [--play-type MUSIC|VIDEO|YOUTUBE|RADIO]
//                    [--services [--tidal-port 9301] [--bugs-port 9302] [--qobuz-port 9303]
//                                [--cloud-port 9304] [--itunes-port 9305] [--rest-port 9306]
//                                [--newpipe-port 9307] [--youtube-port 9308]
//                                [--suggestion-port 9310] [--member-session]]
//                    [--device-type DV237|DV468|DV689|DV794] [--still-position] [--keep-alive]
//                    [--command-delay-ms 0] [--cut-polls 0]
//   lirk-fake-device --neighbour json|html|garbage|silent [--address ...] [--control-port 9283]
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
// on --youtube-port, the search suggestions below "/complete/search" on
// --suggestion-port. --member-session makes the device hold the
// sample member's session. --device-type chooses the model the connection
// reports, with that model's inputs and outputs. Port 9309 is kept for another service's fake.
// What plays moves on with the wall clock, on to the queue's next entry at
// its end; --still-position holds the position where it is. SIGTERM and
// SIGINT end it as a quit does.
// --keep-alive lets a client keep its connection to the control port for
// the next request, as a real device does. --command-delay-ms answers each
// play command ("current_play_state": play, pause, next, ...) that much
// later, as a device slow to carry them out does; the poll is answered at once.
// --cut-polls n cuts every n-th poll's answer by a close before its length,
// as a link that loses answers does. --neighbour serves, in place of a device, a host beside it on the control
// port: a JSON service that is no device ({"status":"ok","data":{"name":
// "printer"}} for any path), an HTML page, bytes that are no HTTP, or a
// listener that takes the request and never answers.
#include "fakebugs.h"
#include "fakebugsmine.h"
#include "fakecloud.h"
#include "fakecloudfriends.h"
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
#include "fakedeviceplayclock.h"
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
#include "fakesuggestions.h"
#include "faketidalservice.h"
#include "fakeyoutubesite.h"
#include "handrunservices.h"
#include "hostileserver.h"
#include "mediadbgenerator.h"
#include "testnetwork.h"

#include "core/quitsignalnotifier.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <vector>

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

// One outside service: its port option, how it starts (its routes, then
// listening), what it then installs (sessions on the device, routes that
// name the address just taken) and the line it prints once ready.
struct Service {
    const char *name; // in "the <name> port of <address> is taken"
    const char *portOption;
    const char *help;
    quint16 defaultPort;
    FakeHttpServer *server;
    std::function<bool(const QHostAddress &, quint16)> start;
    std::function<void()> install;      // none: nothing to install
    std::function<QString()> readyLine; // none: prints nothing
};

// The device holds a Bugs login, which the Bugs section takes over, of a
// member with likes, a listening history and albums of their own (the
// covers point at the address just taken).
void installBugsMember(FakeBugs &p_bugs, FakeDevice &p_device)
{
    FakeBugsMine(p_bugs).installSample();
    FakeDeviceBugs::setSession(p_device, QJsonObject{{"BUGS_AccessToken", "demo-bugs-access"},
                                                     {"BUGS_RefreshToken", "demo-bugs-refresh"},
                                                     {"BUGS_Nickname", FakeBugs::sampleNickname()},
                                                     {"BUGS_ProductName", "Sample"},
                                                     {"BUGS_StreamingYn", true}});
}

// The text of option p_name, its percent-escapes decoded.
QString textOption(const QCommandLineParser &p_parser, const QString &p_name)
{
    return QUrl::fromPercentEncoding(p_parser.value(p_name).toUtf8());
}

// The outside services' fakes that --services starts.
struct ServiceFakes {
    FakeTidal tidal;
    FakeBugs bugs;
    FakeQobuz qobuz;
    FakeCloud cloud;
    FakeNewpipe newpipe;
    FakeYoutubeSite youtube;
    FakeRest rest;
    FakeItunes itunes;
    FakeSuggestions suggestions;
    // The device's generated library, whose files the cloud's tracks name.
    MediaDbSpec librarySpec;

    // --friend-name and --friend-bio give the first friend what they say.
    static void renameFirstFriend(FakeCloud &p_cloud, const QCommandLineParser &p_parser)
    {
        QJsonArray friends = FakeCloudFriends::list(p_cloud, FakeCloudFriends::Friends);
        if (friends.isEmpty() || !(p_parser.isSet("friend-name") || p_parser.isSet("friend-bio")))
            return;
        QJsonObject first = friends.at(0).toObject();
        if (p_parser.isSet("friend-name"))
            first.insert("username", textOption(p_parser, "friend-name"));
        if (p_parser.isSet("friend-bio"))
            first.insert("bio", textOption(p_parser, "friend-bio"));
        friends.replace(0, first);
        FakeCloudFriends::setList(p_cloud, FakeCloudFriends::Friends, friends);
    }

    // In start order: the video search's results show pictures of the
    // cloud, the iTunes search's pictures are the REST catalogue's.
    std::vector<Service> table(FakeDevice &p_device, const QCommandLineParser &p_parser)
    {
        using Address = const QHostAddress &;
        return {
            {"TIDAL", "tidal-port", "With --services, port of the fake TIDAL.", 9301, &tidal.server(),
             [this](Address a, quint16 p) { return startTidalService(tidal, a, p); },
             [this, &p_device] {
                 installTidalServiceSession(p_device);
                 // The device builds TIDAL covers on the fake's image server.
                 setTidalImageBase(p_device, tidal.baseUrl(FakeTidal::Image) + '/');
             },
             [this] { return "fake TIDAL on " + tidal.server().baseUrl(); }},
            {"Bugs", "bugs-port", "With --services, port of the fake Bugs API.", 9302, &bugs.server(),
             [this](Address a, quint16 p) {
                 bugs.installSampleCatalogue();
                 return bugs.server().listen(a, p);
             },
             [this, &p_device] { installBugsMember(bugs, p_device); },
             [this] { return "fake Bugs API on " + bugs.server().baseUrl() + "/open"; }},
            {"Qobuz", "qobuz-port", "With --services, port of the fake Qobuz.", 9303, &qobuz.server(),
             [this](Address a, quint16 p) { return startQobuzService(qobuz, a, p); },
             [&p_device] { installQobuzServiceSession(p_device); },
             [this] { return "fake Qobuz on " + qobuz.baseUrl(); }},
            {"cloud", "cloud-port", "With --services, port of the fake cloud.", 9304, &cloud.server(),
             [this](Address a, quint16 p) {
                 HandrunServices::installCloud(cloud);
                 return cloud.listen(a, p);
             },
             [this, &p_device, &p_parser] {
                 HandrunServices::installTubeSamples(cloud);
                 HandrunServices::installMusicSamples(cloud, librarySpec,
                                                      p_device.state().value("deviceID").toString());
                 HandrunServices::installMemberSamples(cloud);
                 renameFirstFriend(cloud, p_parser);
                 if (p_parser.isSet("member-session"))
                     HandrunServices::storeMemberSession(p_device);
             },
             [this] {
                 return QString("fake cloud on %1, member %2 / %3")
                     .arg(cloud.server().baseUrl(), HandrunServices::memberEmail(), HandrunServices::memberPassword());
             }},
            {"video search", "newpipe-port", "With --services, port of the fake video search.", 9307, &newpipe.server(),
             [this](Address a, quint16 p) {
                 HandrunServices::installSearchSamples(newpipe, cloud);
                 return newpipe.listen(a, p);
             },
             nullptr, [this] { return "fake video search on " + newpipe.server().baseUrl(); }},
            {"YouTube pages", "youtube-port", "With --services, port of the fake YouTube channel pages.", 9308,
             &youtube.server(),
             [this](Address a, quint16 p) {
                 HandrunServices::installYoutubeSite(youtube);
                 return youtube.listen(a, p);
             },
             nullptr, [this] { return "fake YouTube pages on " + youtube.baseUrl(); }},
            // After listening: the catalogue's pictures name its own address.
            {"REST or iTunes", "rest-port", "With --services, port of the fake REST catalogue.", 9306, &rest.server(),
             [this](Address a, quint16 p) { return rest.listen(a, p); },
             [this, &p_device] {
                 HandrunServices::installRest(rest);
                 HandrunServices::subscribePodcasts(p_device, rest);
                 HandrunServices::shareEpisodes(p_device, rest);
             },
             nullptr},
            {"REST or iTunes", "itunes-port", "With --services, port of the fake iTunes search.", 9305,
             &itunes.server(), [this](Address a, quint16 p) { return itunes.listen(a, p); },
             [this] { HandrunServices::installItunes(itunes, rest.server().baseUrl()); },
             [this] {
                 return QString("fake REST catalogue on %1, iTunes search on %2").arg(rest.baseUrl(), itunes.baseUrl());
             }},
            {"suggestion", "suggestion-port", "With --services, port of the fake search suggestions.", 9310,
             &suggestions.server(), [this](Address a, quint16 p) { return suggestions.listen(a, p); }, nullptr,
             [this] { return "fake search suggestions on " + suggestions.baseUrl(); }},
        };
    }
};

// Starts every service of the table, each followed by its install step
// and ready line; false once a port is taken.
bool startServices(const std::vector<Service> &p_services, const QHostAddress &p_address,
                   const QCommandLineParser &p_parser)
{
    for (const Service &service : p_services) {
        if (!service.start(p_address, portOption(p_parser, service.portOption))) {
            fprintf(stderr, "the %s port of %s is taken\n", service.name, qPrintable(p_address.toString()));
            return false;
        }
        if (service.install)
            service.install();
        if (service.readyLine)
            printf("%s\n", qPrintable(service.readyLine()));
    }
    return true;
}

// A host that is no device on p_address:p_port, of p_kind; false for an
// unknown kind or a port taken.
bool serveNeighbour(const QString &p_kind, const QHostAddress &p_address, quint16 p_port, QObject *p_owner)
{
    if (p_kind == "garbage" || p_kind == "silent") {
        auto *server = new HostileServer(p_kind == "garbage" ? HostileServer::Mode::Garbage : HostileServer::Mode::Stall,
                                         p_owner);
        return server->listen(p_address, p_port);
    }
    FakeHttpServer::Reply reply;
    if (p_kind == "json")
        reply = FakeHttpServer::Reply::json(QJsonObject{{"status", "ok"}, {"data", QJsonObject{{"name", "printer"}}}});
    else if (p_kind == "html")
        reply = FakeHttpServer::Reply::bytes("<!DOCTYPE html><html><body>Router</body></html>", "text/html");
    else
        return false;
    auto *server = new FakeHttpServer(p_owner);
    server->setFallback([reply](const FakeHttpServer::Request &) { return reply; });
    return server->listen(p_address, p_port);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The benches and scripts end it with SIGTERM: its temporary folders
    // are removed only when main returns.
    QuitSignalNotifier quitSignals;
    QObject::connect(&quitSignals, &QuitSignalNotifier::signal_quitAsked, &app, &QCoreApplication::quit);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"address", "Loopback or 192.0.2.0/24 address to serve on.", "ip", "127.0.0.1"});
    parser.addOption({"tracks", "Tracks in the generated library.", "n", "400"});
    parser.addOption({"albums", "Albums in the generated library.", "n", "40"});
    parser.addOption({"videos", "Videos in the generated library.", "n", "12"});
    parser.addOption({"control-port", "Port of the control endpoints (0: any free one).", "port", "9283"});
    parser.addOption({"db-port", "Port of the media database (0: any free one).", "port", "9286"});
    parser.addOption({"file-port", "Port of the file server (0: any free one).", "port", "8192"});
    parser.addOption({"log-requests", "Write every request received to standard output."});
    parser.addOption({"log-bodies", "With --log-requests, write each request's body after its path."});
    parser.addOption({"play-type", "What it plays at start: MUSIC, VIDEO, YOUTUBE or RADIO.", "type", "MUSIC"});
    parser.addOption({"services", "Also serve the fakes of the outside services."});
    FakeDevice device;
    ServiceFakes fakes;
    const std::vector<Service> services = fakes.table(device, parser);
    for (const Service &service : services)
        parser.addOption({service.portOption, service.help, "port", QString::number(service.defaultPort)});
    parser.addOption({"member-session", "With --services, the device holds the sample member's session."});
    parser.addOption({"device-type", "The model: DV237, DV468, DV689 or DV794.", "type", "DV468"});
    parser.addOption({"still-position", "What plays keeps its position (no play clock)."});
    parser.addOption({"keep-alive", "The control port keeps a client's connection for its next request."});
    parser.addOption({"command-delay-ms", "Answer each play command this much later.", "ms", "0"});
    parser.addOption({"cut-polls", "Cut every n-th poll's answer by a close before its length (0: none).", "n", "0"});
    parser.addOption({"neighbour", "Serve a host that is no device: json, html, garbage or silent.", "kind"});
    // Percent-escapes in these texts are decoded ("%20" for a blank), so
    // the hand run's word-split arguments can carry blanks.
    parser.addOption({"title", "The title of what plays at start (percent-escapes decoded).", "text"});
    parser.addOption({"artist", "The artist of what plays at start (percent-escapes decoded).", "text"});
    parser.addOption({"device-name", "The name the device answers the search with (percent-escapes decoded).", "text"});
    parser.addOption({"friend-name", "With --services, the first friend's name (percent-escapes decoded).", "text"});
    parser.addOption({"friend-bio", "With --services, the first friend's introduction (percent-escapes decoded).", "text"});
    parser.process(app);

    const QHostAddress address(parser.value("address"));
    if (!TestNetwork::isTestAddress(address)) {
        fprintf(stderr, "lirk-fake-device serves on loopback addresses or 192.0.2.0/24 only\n");
        return 2;
    }
    if (parser.isSet("neighbour")) {
        const QString kind = parser.value("neighbour");
        if (!serveNeighbour(kind, address, portOption(parser, "control-port"), &app)) {
            fprintf(stderr, "--neighbour takes json, html, garbage or silent, on a free port\n");
            return 2;
        }
        printf("neighbour %s on %s\n", qPrintable(kind), qPrintable(address.toString()));
        fflush(stdout);
        return app.exec();
    }

    MediaDbSpec spec;
    spec.tracks = parser.value("tracks").toInt();
    spec.albums = qMax(1, parser.value("albums").toInt());
    spec.artists = qMax(1, spec.albums / 3);
    spec.videos = qMax(0, parser.value("videos").toInt());
    fakes.librarySpec = spec;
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

    device.server().setKeepAlive(parser.isSet("keep-alive"));
    device.server().setExtraDelayMs("/current_play_state", parser.value("command-delay-ms").toInt());
    if (!device.start(address, portOption(parser, "control-port"))) {
        fprintf(stderr, "port %s of %s is taken\n", qPrintable(parser.value("control-port")),
                qPrintable(address.toString()));
        return 1;
    }
    device.state()["dbFileSize"] = static_cast<double>(dbFileSize);
    if (parser.isSet("device-name"))
        device.state()["deviceName"] = textOption(parser, "device-name");
    installPlayState(device);
    if (parser.value("cut-polls").toInt() > 0)
        failPolls(device, FakeHttpServer::Mode::Truncate, parser.value("cut-polls").toInt());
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
    setSampleQueue(device, spec, 20);
    if (!setSampleNowPlaying(device, parser.value("play-type"))) {
        fprintf(stderr, "--play-type takes one of %s\n", qPrintable(samplePlayTypes().join(", ")));
        return 2;
    }
    if (parser.isSet("title"))
        setNowPlayingValue(device, "titleName", textOption(parser, "title"));
    if (parser.isSet("artist"))
        setNowPlayingValue(device, "artistName", textOption(parser, "artist"));

    FakeHttpServer fileServer;
    installCoverFiles(fileServer);
    if (!mediaDb.start(address, portOption(parser, "db-port"))
        || !fileServer.listen(address, portOption(parser, "file-port"))) {
        fprintf(stderr, "the database or file port of %s is taken\n", qPrintable(address.toString()));
        return 1;
    }
    setSampleQueues(device, 12, fileServer.baseUrl());
    // The related videos' pictures come from the file server, which draws any path.
    FakeDeviceTrackDetails::setRelatedVideos(device, FakeDeviceTrackDetails::sampleRelatedVideos(fileServer.baseUrl()));
    // The music queue holds what the sample plays, the first entry current.
    setQueue(device, "music", libraryQueue(spec, 20), 0);
    if (!parser.isSet("still-position"))
        startPlayClock(device);

    if (parser.isSet("services") && !startServices(services, address, parser))
        return 1;
    if (parser.isSet("log-requests")) {
        const bool flagBodies = parser.isSet("log-bodies");
        logRequests(device.server(), flagBodies);
        logRequests(mediaDb.server(), flagBodies);
        logRequests(fileServer, flagBodies);
        if (parser.isSet("services")) {
            for (const Service &service : services)
                logRequests(*service.server, flagBodies);
        }
    }
    printf("fake device \"%s\" on %s: control %u, database %u (%d tracks), files %u\n",
           qPrintable(device.state().value("deviceName").toString()), qPrintable(address.toString()), device.port(),
           mediaDb.server().port(), spec.tracks, fileServer.port());
    fflush(stdout);
    return app.exec();
}
