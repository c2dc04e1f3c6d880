#include "core/datanowplaying.h"

#include "core/jsonutil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

DataNowPlaying::ServiceItemIdReader &idReader()
{
    static DataNowPlaying::ServiceItemIdReader reader;
    return reader;
}

// A text that was known before and is another now.
bool changedFromKnown(const QString &p_old, const QString &p_new)
{
    return !p_old.isEmpty() && p_old != p_new;
}

// Compared under the new play type, as both records are read by it.
bool otherServiceItem(const QString &p_playType, const QJsonObject &p_old, const QJsonObject &p_new)
{
    if (p_old == p_new)
        return false;
    int oldId = 0;
    int newId = 0;
    return DataNowPlaying::serviceItemId(p_playType, p_old, oldId)
        && DataNowPlaying::serviceItemId(p_playType, p_new, newId) && oldId != newId;
}

} // namespace

void DataNowPlaying::setServiceItemIdReader(ServiceItemIdReader p_reader)
{
    idReader() = std::move(p_reader);
}

bool DataNowPlaying::serviceItemId(const QString &p_playType, const QJsonObject &p_item, int &p_id)
{
    const ServiceItemIdReader &reader = idReader();
    return reader && reader(p_playType, p_item, p_id);
}

DataNowPlaying DataNowPlaying::fromPollReply(const QJsonObject &p_reply)
{
    return fromPollReply(p_reply, DataNowPlaying());
}

DataNowPlaying DataNowPlaying::fromPollReply(const QJsonObject &p_reply, const DataNowPlaying &p_before,
                                             bool *p_flagOtherItem)
{
    // Read every second: the keys are literals, not texts converted each time.
    DataNowPlaying now;
    now.code = JsonUtil::getString(p_reply, QStringLiteral("code"));
    // Kept unless the reply says otherwise.
    now.playType = p_before.playType;
    now.titleName = p_before.titleName;
    now.albumName = p_before.albumName;
    now.flagHdmiOn = p_before.flagHdmiOn;
    now.audioId = p_before.audioId;
    now.serviceItemText = p_before.serviceItemText;
    now.serviceItem = p_before.serviceItem;
    now.albumId = p_before.albumId;
    bool flagOther = false;

    const QJsonValue dataValue = p_reply.value(QStringLiteral("data"));
    now.flagHasData = dataValue.isObject();
    if (now.flagHasData) {
        const QJsonObject data = dataValue.toObject();
        now.flagHasPlayType = data.contains(QStringLiteral("playType"));
        now.playType = JsonUtil::getString(data, QStringLiteral("playType"));
        flagOther |= now.flagHasPlayType && changedFromKnown(p_before.playType, now.playType);

        // The bar tells YOUTUBE items apart by their album (the video id).
        const QString albumBefore = p_before.isYoutube() ? p_before.albumName : QString();
        now.albumName = JsonUtil::getString(data, QStringLiteral("albumName"));
        flagOther |= now.isYoutube() && data.contains(QStringLiteral("albumName"))
                     && changedFromKnown(albumBefore, now.albumName);

        now.titleName = JsonUtil::getString(data, QStringLiteral("titleName"));
        flagOther |= data.contains(QStringLiteral("titleName")) && changedFromKnown(p_before.titleName, now.titleName);

        now.artistName = JsonUtil::getString(data, QStringLiteral("artistName"));
        now.path = JsonUtil::getString(data, QStringLiteral("path"));
        now.trackInfo = JsonUtil::getString(data, QStringLiteral("trackInfo"));
        now.flagFavorite = JsonUtil::getBool(data, QStringLiteral("isFavorite"));
        now.duration = JsonUtil::getString(data, QStringLiteral("duration")).toInt();
        now.curPosition = JsonUtil::getString(data, QStringLiteral("curPosition")).toInt();
        now.flagPlaying = JsonUtil::getBool(data, QStringLiteral("isPlaying"));
        now.flagServer = JsonUtil::getBool(data, QStringLiteral("isServer"));
        now.repeatMode = JsonUtil::getInt(data, QStringLiteral("repeatMode"));
        now.shuffleMode = JsonUtil::getInt(data, QStringLiteral("shuffleMode"));

        if (data.contains(QStringLiteral("isHdmiOn"))) {
            now.flagHdmiOn = JsonUtil::getBool(data, QStringLiteral("isHdmiOn"));
            flagOther |= now.flagHdmiOn != p_before.flagHdmiOn;
        }

        if (data.contains(QStringLiteral("subAppCurrentData"))) {
            const QString text = JsonUtil::getString(data, QStringLiteral("subAppCurrentData"));
            // The same text every second: parsed only when it changes.
            if (text != p_before.serviceItemText || text.isEmpty()) {
                now.serviceItemText = text;
                now.serviceItem = QJsonDocument::fromJson(text.toUtf8()).object();
                now.albumId = JsonUtil::getInt(JsonUtil::getJsonObject(now.serviceItem, QStringLiteral("mMusicSongInfo")),
                                               QStringLiteral("album_id"));
            }
            flagOther |= otherServiceItem(now.playType, p_before.serviceItem, now.serviceItem);
        }

        if (data.contains(QStringLiteral("thumbnail"))) {
            const QJsonArray parts = JsonUtil::getJsonArray(data, QStringLiteral("thumbnail"));
            if (!parts.isEmpty())
                now.thumbnail = parts.at(0).toString();
            if (parts.size() > 2) {
                const QString share = parts.at(2).toString();
                now.flagShareFile = share.startsWith("isShareFile") && share.endsWith("true");
            }
            const QString idPart = parts.size() > 4 ? parts.at(4).toString() : QString();
            if (idPart.startsWith("audioId:")) {
                now.audioId = QString(idPart).remove("audioId:");
                flagOther |= !p_before.audioId.isEmpty() && !now.audioId.isEmpty() && p_before.audioId != now.audioId;
            }
        }
    }
    if (p_flagOtherItem)
        *p_flagOtherItem = flagOther;
    return now;
}

bool DataNowPlaying::operator==(const DataNowPlaying &p_other) const
{
    return code == p_other.code && flagHasData == p_other.flagHasData && flagHasPlayType == p_other.flagHasPlayType
        && playType == p_other.playType && titleName == p_other.titleName && albumName == p_other.albumName
        && artistName == p_other.artistName && path == p_other.path && trackInfo == p_other.trackInfo
        && flagFavorite == p_other.flagFavorite && duration == p_other.duration
        && curPosition == p_other.curPosition && flagPlaying == p_other.flagPlaying
        && flagServer == p_other.flagServer && flagHdmiOn == p_other.flagHdmiOn
        && repeatMode == p_other.repeatMode && shuffleMode == p_other.shuffleMode
        && thumbnail == p_other.thumbnail && flagShareFile == p_other.flagShareFile && audioId == p_other.audioId
        && serviceItemText == p_other.serviceItemText && serviceItem == p_other.serviceItem
        && albumId == p_other.albumId;
}
