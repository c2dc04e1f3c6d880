/*
 * Fills the fake cloud, device, catalogue and search servers with one sample member and the
 * content around that member. The key from memberSessionKey ties them together: a login hands it
 * out, the tube and music routes are installed with it, and the device stores it. Playlist numbers
 * tie lists, records and tracks together inside the cloud. installTubeSamples runs before
 * installMusicSamples, which sets the playlist lists again with music added, and installRest runs
 * before subscribePodcasts and shareEpisodes, which read the catalogue's state.
 */
#include "handrunservices.h"

#include "fakecloudfriends.h"
#include "fakecloudmember.h"
#include "fakecloudmusicsamples.h"
#include "fakecloudtube.h"
#include "fakecloudtubeexplore.h"
#include "fakecloudtubemember.h"
#include "fakedevicemember.h"
#include "fakedevicepodcast.h"
#include "fakerestpodcast.h"
#include "fakerestradio.h"

#include <QJsonDocument>

#include "core/usertable.h"

namespace HandrunServices {

// Registered as the login by installCloud and written to the device by storeMemberSession, so both
// sides name the same member.
QString memberEmail()
{
    return QStringLiteral("demo-member@lirk.test");
}

// Kept as plain text because it is typed by hand; installCloud registers its digest.
QString memberPassword()
{
    return QStringLiteral("lirk-member");
}

QString memberNickname()
{
    // Short enough for the ten characters My page's edit form holds.
    return QStringLiteral("DemoUser");
}

namespace {

// The cloud keeps tracks by playlist number, so the numbers must not collide: the member has 1 to
// 8, the friend 11 to 15, the cafe menu 21 to 32, the best list 41 and this one 900.
const int HANDRUN_RECENT_PLAYLIST = 900;
// The friend whose playlists the friends' lists show.
const int HANDRUN_FRIEND_NO = 101;

// The key of the session the device holds: its claims name the recently
// played LirkTube playlist.
QString memberSessionKey()
{
    // The claims are compact JSON, {"lirktubeRecentPlaylist":900}, in the URL-safe base64 without
    // padding that JSON web tokens use. That alphabet has no dot, so the dots added below remain
    // the only separators.
    const QByteArray claims = QJsonDocument(QJsonObject{{"lirktubeRecentPlaylist", HANDRUN_RECENT_PLAYLIST}})
                                  .toJson(QJsonDocument::Compact)
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Both outer parts are fixed words, so each call gives the same key. The callers rely on that:
    // they build it anew for the login, the routes and the device.
    return QStringLiteral("demo.") + QString::fromLatin1(claims) + QStringLiteral(".key");
}

// Friends, requests and recommendations of the sample member, most with a
// portrait served by the fake itself.
void installFriendSamples(FakeCloud &p_cloud)
{
    using namespace FakeCloudFriends;
    FakeCloudFriends::install(p_cloud);
    const auto pictureOf = [&p_cloud](const QString &p_name) { return picture(p_cloud, p_name); };
    QJsonObject friendOne = person("FriendOne", "Vinyl on Sundays, streaming the rest of the week", pictureOf("FriendOne"));
    // installMusicSamples passes this number along with the friend's playlists, so it has to sit
    // on the person whose name owns them.
    friendOne.insert("no", HANDRUN_FRIEND_NO);
    // The rows differ in what they fill: Olek has an empty text, Suri a very long one, and Ben
    // Ross is given no picture.
    setList(p_cloud, Friends,
            QJsonArray{friendOne,
                       person("Marta Quist", "Jazz trio records and late concerts", pictureOf("Marta Quist")),
                       person("Olek", QString(), pictureOf("Olek")),
                       person("Suri Tanaka-Whitfield",
                              "Collects live recordings from every festival she can reach, and shares the best "
                              "ones with her friends in long playlists that run well past midnight",
                              pictureOf("Suri Tanaka-Whitfield")),
                       person("Ben Ross", "Film scores")});
    setList(p_cloud, Received,
            QJsonArray{receivedFrom("Hana Lee", "New to the device, loves choirs", pictureOf("Hana Lee")),
                       receivedFrom("Jonas Berg", QString(), pictureOf("Jonas Berg"))});
    setList(p_cloud, Sent, QJsonArray{sentTo("Lucia Ferro", "Opera and old radio plays", pictureOf("Lucia Ferro"))});
    setList(p_cloud, Suggested,
            QJsonArray{person("Nina Park", "Folk songs from the north", pictureOf("Nina Park")),
                       person("Theo Grant", "Drum and bass", pictureOf("Theo Grant")),
                       person("Amira Haddad", QString(), pictureOf("Amira Haddad"))});
    setList(p_cloud, People,
            QJsonArray{person("Ninon Dubois", "Chanson and piano", pictureOf("Ninon Dubois")),
                       person("Antonina", "Baroque strings", pictureOf("Antonina"))});
}

} // namespace

void installCloud(FakeCloud &p_cloud)
{
    FakeCloudMember::install(p_cloud);
    // The login dialog sends the typed password's digest, never the password.
    // A login hands out the key every member route takes, the one the device keeps.
    FakeCloudMember::setLogin(p_cloud, memberEmail(), UserTable::passwordDigest(memberPassword()),
                              memberNickname(), memberSessionKey());
    FakeCloudMember::setMember(p_cloud, memberNickname());
    // The state holds the key before any login has run, for a device that storeMemberSession lets
    // start logged in.
    p_cloud.state().insert("memberToken", memberSessionKey());
    FakeCloudMember::installAccount(p_cloud);
    installFriendSamples(p_cloud);
}

void installMemberSamples(FakeCloud &p_cloud)
{
    QJsonArray photos;
    for (int i = 1; i <= 4; ++i)
        photos.append(FakeCloudMember::pictureUrl(p_cloud, QStringLiteral("photo%1").arg(i)));
    // The insert replaces the whole "member" entry; nothing is merged, so a field left out here is
    // missing from the profile.
    p_cloud.state().insert("member", QJsonObject{{"username", memberNickname()},
                                                 {"email", memberEmail()},
                                                 {"no", 1},
                                                 {"bio", "Listening to records on a rainy evening, all day long."},
                                                 {"main_profileimg", FakeCloudMember::pictureUrl(p_cloud, "main")},
                                                 {"profileimgs", photos}});
}

namespace {

const int HANDRUN_BEST_PLAYLIST = 41;

// Makes p_count videos numbered upwards from p_firstNo: a count of 5 from 200 gives hr200 to
// hr204. Id, title and thumbnail follow from the number alone, so a video looks the same in each
// list that holds it.
QJsonArray handrunVideos(FakeCloud &p_cloud, int p_count, int p_firstNo)
{
    QJsonArray videos;
    for (int no = p_firstNo; no < p_firstNo + p_count; ++no) {
        // Six pictures serve all the numbers: videos 1 and 7 both show "video1".
        QJsonObject video = FakeCloudTube::video(no, QStringLiteral("hr%1").arg(no),
                                                 FakeCloudTube::thumbnail(p_cloud, QStringLiteral("video%1").arg(no % 6)));
        video.insert("title", QStringLiteral("Sample video %1 with a longer title").arg(no));
        videos.append(video);
    }
    return videos;
}

// Returns the playlists and, on the way, stores the tracks and the record of each in the cloud.
// Building a list is therefore enough to make its playlists open, and building it again with the
// same arguments writes the same content.
QJsonArray handrunPlaylists(FakeCloud &p_cloud, int p_count, int p_firstNo, const QString &p_owner)
{
    QJsonArray playlists;
    for (int no = p_firstNo; no < p_firstNo + p_count; ++no) {
        QJsonObject playlist = FakeCloudTube::playlist(no, QStringLiteral("youtube"), p_owner,
                                                       FakeCloudTube::thumbnail(p_cloud, QStringLiteral("cover%1").arg(no % 4)));
        playlist.insert("title", QStringLiteral("Playlist %1").arg(no));
        playlist.insert("name", playlist.value("title")); // what the music tiles show
        playlist.insert("memo", QStringLiteral("Videos collected for an evening"));
        // A list here, whereas musicPlaylists gives its tags as one text with commas.
        playlist.insert("tags", QJsonArray{"live", "acoustic"});
        playlist.insert("star", 3);
        // Has to match the eight videos stored below.
        playlist.insert("totalcount", 8);
        // The cover is the thumbnail handed to playlist() above. The result replaces the object,
        // so this comes before the record is stored and the playlist appended.
        playlist = FakeCloudMusicSamples::withMusicKeys(playlist, playlist.value("coverimg").toString());
        // Tracks start at ten times the playlist's number: playlist 3 holds videos 30 to 37. With
        // eight each, neighbouring playlists share none; more than ten would make them overlap.
        FakeCloudTubeMember::setPlaylistTracks(p_cloud, no, handrunVideos(p_cloud, 8, no * 10));
        FakeCloudTube::setPlaylistRecord(p_cloud, no, playlist);
        playlists.append(playlist);
    }
    return playlists;
}

// Must stay equal to the name of the person who carries HANDRUN_FRIEND_NO in installFriendSamples,
// where it is written out separately.
const QString HANDRUN_FRIEND = QStringLiteral("FriendOne");

// The sample subscriptions, as the cloud and the channel pages name them.
QString sampleChannelId(int p_index)
{
    return QStringLiteral("UC_demo%1").arg(p_index);
}

QString sampleChannelTitle(int p_index)
{
    return QStringLiteral("Demo Channel %1").arg(p_index);
}

// Takes the numbers 1 to 5; the member's music playlists go on from 6. A sixth playlist here would
// collide with them.
QJsonArray myTubePlaylists(FakeCloud &p_cloud)
{
    return handrunPlaylists(p_cloud, 5, 1, memberNickname());
}

// Takes the numbers 11 to 14, right before the friend's music playlist 15.
QJsonArray friendTubePlaylists(FakeCloud &p_cloud)
{
    return handrunPlaylists(p_cloud, 4, 11, HANDRUN_FRIEND);
}

// A music playlist of library tracks [p_firstTrack, p_firstTrack + p_count).
struct MusicList {
    // Shares the number range of the LirkTube playlists, as both kinds end up in one list.
    int no;
    const char *name;
    // Counted from 1. With a count of 25, a first track of 21 covers the tracks 21 to 45; the
    // lists in this program reach up to track 60.
    int firstTrack;
    int count;
};

// Unlike handrunPlaylists it stores nothing in the cloud: the playlists only say which part of the
// library they cover.
QJsonArray musicPlaylists(FakeCloud &p_cloud, const QString &p_owner, const QList<MusicList> &p_lists)
{
    QJsonArray playlists;
    for (const MusicList &list : p_lists) {
        QJsonObject playlist = FakeCloudTube::playlist(list.no, QStringLiteral("music"), p_owner);
        // The names are read as Latin-1, so a name with other characters needs a different
        // conversion.
        playlist.insert("title", QString::fromLatin1(list.name));
        playlist.insert("memo", QStringLiteral("Records from the shelf by the window"));
        playlist.insert("tags", QStringLiteral("vinyl,evening"));
        playlist.insert("star", 4);
        // tracksOf in installMusicSamples reads "totalcount" and "firstTrack" back to cut the
        // playlist's tracks out of the library; both keys have to be kept together.
        playlist.insert("totalcount", list.count);
        playlist.insert("firstTrack", list.firstTrack);
        playlists.append(FakeCloudMusicSamples::withMusicKeys(
            playlist, FakeCloudTube::thumbnail(p_cloud, QStringLiteral("cover%1").arg(list.no % 4))));
    }
    return playlists;
}

// The first array is taken by value, so appending leaves the caller's array as it was.
QJsonArray joined(QJsonArray p_first, const QJsonArray &p_second)
{
    for (const QJsonValue &value : p_second)
        p_first.append(value);
    return p_first;
}

} // namespace

void installTubeSamples(FakeCloud &p_cloud)
{
    FakeCloudTubeMember::install(p_cloud, memberSessionKey());
    FakeCloudTube::install(p_cloud, memberSessionKey());
    // The playlist named in the session key's claims gets the videos 1 to 7.
    FakeCloudTubeMember::setPlaylistTracks(p_cloud, HANDRUN_RECENT_PLAYLIST, handrunVideos(p_cloud, 7, 1));
    // The full best list holds the videos 100 to 139. Its menu entry below carries the first eight
    // of them, 100 to 107, so both must start at the same number.
    FakeCloudTubeMember::setPlaylistTracks(p_cloud, HANDRUN_BEST_PLAYLIST, handrunVideos(p_cloud, 40, 100));
    FakeCloudTubeMember::setPlaylistTracks(p_cloud, 0, handrunVideos(p_cloud, 5, 200));
    // These lists hold the video playlists alone; installMusicSamples sets them again with the
    // music ones joined on.
    FakeCloudTube::setMyPlaylists(p_cloud, myTubePlaylists(p_cloud));
    FakeCloudTube::setFriendPlaylists(p_cloud, friendTubePlaylists(p_cloud));
    // Building the second entry also stores the records and tracks of the playlists 21 to 32.
    FakeCloudTube::setMenu(
        p_cloud, QStringLiteral("lirktube_home"),
        QJsonArray{FakeCloudTube::menuEntry(QStringLiteral("Lirk Tube Best"),
                                            QJsonArray{QJsonObject{{"no", HANDRUN_BEST_PLAYLIST},
                                                                   {"tracks", handrunVideos(p_cloud, 8, 100)}}}),
                   FakeCloudTube::menuEntry(QStringLiteral("Lirk Cafe Recommended Music"),
                                            handrunPlaylists(p_cloud, 12, 21, QStringLiteral("LirkCafe")))});
    FakeCloudTubeExplore::installSample(p_cloud);
    FakeCloudTube::installSubscriptions(p_cloud);
    QJsonArray channels;
    for (int i = 1; i <= 4; ++i)
        channels.append(FakeCloudTube::channel(sampleChannelId(i), sampleChannelTitle(i),
                                               FakeCloudTube::thumbnail(p_cloud, QStringLiteral("avatar%1").arg(i))));
    FakeCloudTube::setSubscriptions(p_cloud, channels);
}

void installMusicSamples(FakeCloud &p_cloud, const MediaDbSpec &p_spec, const QString &p_deviceId)
{
    const QString token = memberSessionKey();
    // The three lists cover the library tracks 1 to 12, 13 to 20 and 21 to 45 without a gap.
    const QJsonArray myMusic = musicPlaylists(p_cloud, memberNickname(),
                                              {{6, "Evening records", 1, 12}, {7, "Morning coffee", 13, 8},
                                               {8, "Long drive", 21, 25}});
    const QJsonArray friendMusic = musicPlaylists(p_cloud, HANDRUN_FRIEND, {{15, "FriendOne's picks", 50, 11}});
    // Finds a playlist's tracks by its type. A music playlist is cut from the library, so playlist
    // 7 gives the tracks 13 to 20; any other is read back from what handrunPlaylists stored under
    // its number.
    const auto tracksOf = [&p_cloud, &p_spec, &p_deviceId](const QJsonObject &p_playlist) {
        if (p_playlist.value("type").toString() != QLatin1String("music"))
            return FakeCloudTubeMember::playlistTracks(p_cloud, QString::number(p_playlist.value("no").toInt()));
        return FakeCloudMusicSamples::libraryTracks(p_cloud, p_spec, p_deviceId, p_playlist.value("firstTrack").toInt(),
                                                    p_playlist.value("totalcount").toInt());
    };
    // Building the video playlists again rewrites the same records and tracks, so the ones
    // tracksOf looks up are present.
    const QJsonArray mine = joined(myTubePlaylists(p_cloud), myMusic);
    const QJsonArray friends = joined(friendTubePlaylists(p_cloud), friendMusic);
    // One list for both sections, as the cloud keeps it.
    FakeCloudTube::setMyPlaylists(p_cloud, mine);
    FakeCloudTube::setFriendPlaylists(p_cloud, friends);
    // The flag tells the two calls apart: false for the member's own playlists, true for the
    // friends'.
    FakeCloudMusicSamples::servePlaylists(p_cloud, token, mine, false, tracksOf);
    FakeCloudMusicSamples::servePlaylists(p_cloud, token, friends, true, tracksOf);

    QJsonArray favorites;
    // Takes every third track, starting at 1, until there are 40 or the library ends: 10 tracks
    // give 1, 4, 7 and 10, while 118 or more give the full 40.
    for (int i = 1; i <= p_spec.tracks && favorites.size() < 40; i += 3) {
        QJsonObject track = FakeCloudMusicSamples::libraryTracks(p_cloud, p_spec, p_deviceId, i, 1).at(0).toObject();
        // Marks this copy alone; the tracks that tracksOf makes for the playlists are built
        // separately.
        track.insert("isFavorite", true);
        favorites.append(track);
    }
    FakeCloudMusicSamples::installCollection(p_cloud, token, favorites, mine, HANDRUN_FRIEND_NO, friends);
}

// The second page continues the numbering of the first: results 1 to 24, then 25 to 36.
void installSearchSamples(FakeNewpipe &p_newpipe, FakeCloud &p_pictures)
{
    const QString thumbnail = FakeCloudTube::thumbnail(p_pictures, QStringLiteral("search"));
    p_newpipe.setPages(QStringLiteral("*"),
                       {FakeNewpipe::results(24, 1, thumbnail), FakeNewpipe::results(12, 25, thumbnail)});
}

// Uses the same key as installCloud, so the device's session and the cloud's login agree.
void storeMemberSession(FakeDevice &p_device)
{
    FakeDeviceMember::setMember(p_device, memberEmail(), memberNickname(), memberSessionKey());
}

void installRest(FakeRest &p_rest)
{
    FakeRestPodcast::installSample(p_rest);
    FakeRestRadio::install(p_rest);
    FakeRestRadio::addSampleCatalogue(p_rest);
}

// Keeps up to three popular channels, the entries 1 to 3. Entry 0 is passed over and stays
// unmarked; a list with fewer than two entries keeps nothing.
void subscribePodcasts(FakeDevice &p_device, FakeRest &p_rest)
{
    QJsonArray kept;
    const QJsonArray popular = FakeRestPodcast::popularOf(p_rest);
    for (int i = 1; i < popular.size() && i <= 3; ++i) {
        QJsonObject channel = popular.at(i).toObject();
        // The marks go on a copy, so the catalogue's own entry does not change.
        channel["isInit"] = true;
        channel["isSubScribe"] = true;
        kept.append(channel);
    }
    FakeDevicePodcast::setSubscriptions(p_device, kept);
}

// Hands over a copy as it stands now: episodes added to the catalogue later do not reach the
// device, and a missing key gives an empty object.
void shareEpisodes(FakeDevice &p_device, FakeRest &p_rest)
{
    // The catalogue keeps them by channel under this key of its state.
    FakeDevicePodcast::setEpisodes(p_device, p_rest.state().value("podcastEpisodes").toObject());
}

void installItunes(FakeItunes &p_itunes, const QString &p_artBase)
{
    p_itunes.setChannels(FakeRestPodcast::searchSample(p_artBase));
}

// Uses the ids and titles of the subscriptions made in installTubeSamples. Both loops run from 1
// to 4 and have to be changed together, or a subscription is left without its page.
void installYoutubeSite(FakeYoutubeSite &p_site)
{
    for (int i = 1; i <= 4; ++i) {
        FakeYoutubeSite::Channel channel = FakeYoutubeSite::sampleChannel(QString());
        channel.title = sampleChannelTitle(i);
        // The figures grow with the index, which tells the pages apart: channel 1 shows 12K
        // subscribers and 45 videos, channel 4 shows 48K and 90.
        channel.subscribers = QStringLiteral("%1K subscribers").arg(i * 12);
        channel.videos = 30 + i * 15;
        p_site.setChannel(sampleChannelId(i), channel);
    }
}

} // namespace HandrunServices
