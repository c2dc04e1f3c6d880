#pragma once
// What the device plays, read once from a "get_current_state" reply: the
// typed fields of its "data" object. A key of another type than expected
// reads as the field's default. Some fields carry over from the state
// before the reply (see fromPollReply), as the now-playing bar shows them.
#include <QJsonObject>
#include <QString>

#include <functional>

// The device's "playType" values that the views tell apart.
namespace PlayType {
const QString MUSIC = QStringLiteral("MUSIC");
const QString VIDEO = QStringLiteral("VIDEO");
const QString RADIO = QStringLiteral("RADIO");
const QString YOUTUBE = QStringLiteral("YOUTUBE");
const QString POD = QStringLiteral("POD");
const QString TIDAL = QStringLiteral("TIDAL");
const QString TIDAL_VIDEO = QStringLiteral("TIDAL_VIDEO");
const QString BUGS = QStringLiteral("BUGS");
const QString BUGS_MV = QStringLiteral("BUGS_MV");
const QString QOBUZ = QStringLiteral("QOBUZ");
} // namespace PlayType

class DataNowPlaying {
public:
    // The id by which a streaming service names its current item, for the
    // play types told apart by it; false for the others. The services live
    // above core, so the shell registers the reader.
    using ServiceItemIdReader =
        std::function<bool(const QString &p_playType, const QJsonObject &p_item, int &p_id)>;
    static void setServiceItemIdReader(ServiceItemIdReader p_reader);
    static bool serviceItemId(const QString &p_playType, const QJsonObject &p_item, int &p_id);

    // The state after p_reply, read against the state before it: a reply
    // without "data" (a standby answer) keeps the title, the
    // album, the play type, the HDMI flag, the audio id and the service
    // item, and so does a "data" without the key of each of the last three.
    // p_flagOtherItem, when given, tells whether the reply names another item
    // than before (play type, title, a YOUTUBE album, HDMI, the service's id
    // or the audio id changed from a known value).
    static DataNowPlaying fromPollReply(const QJsonObject &p_reply, const DataNowPlaying &p_before,
                                        bool *p_flagOtherItem = nullptr);
    // The reply read on its own, against the empty state.
    static DataNowPlaying fromPollReply(const QJsonObject &p_reply);

    bool isStandby() const { return code == QLatin1String("SLEEP"); }
    bool isYoutube() const { return playType == PlayType::YOUTUBE; }
    // The artist line: a YOUTUBE item shows none (its "artistName" is the channel).
    QString shownArtist() const { return isYoutube() ? QString() : artistName; }
    // This item's id at its service (see ServiceItemIdReader).
    bool serviceItemId(int &p_id) const { return serviceItemId(playType, serviceItem, p_id); }

    bool operator==(const DataNowPlaying &p_other) const;
    bool operator!=(const DataNowPlaying &p_other) const { return !(*this == p_other); }

    QString code;            // "code" of the reply; "SLEEP" in standby
    bool flagHasData = false; // the reply held a "data" object
    bool flagHasPlayType = false; // and in it a "playType"

    QString playType;   // "MUSIC", "VIDEO", "RADIO", "YOUTUBE", "TIDAL", ...
    QString titleName;
    QString albumName;  // a YOUTUBE item's video id
    QString artistName; // a YOUTUBE item's channel id
    QString path;
    QString trackInfo;
    bool flagFavorite = false;
    int duration = 0;    // "duration" and "curPosition" come as decimal texts
    int curPosition = 0;
    bool flagPlaying = false;
    bool flagServer = false;
    bool flagHdmiOn = false;
    int repeatMode = 0;
    int shuffleMode = 0;

    // "thumbnail": [cover, -, "isShareFile:..", -, "audioId:.."]
    QString thumbnail;
    bool flagShareFile = false;
    QString audioId;

    // "subAppCurrentData": the service's own record of the item, sent as text.
    QString serviceItemText;
    QJsonObject serviceItem;
    int albumId = 0; // "mMusicSongInfo"."album_id" of the service item
};
