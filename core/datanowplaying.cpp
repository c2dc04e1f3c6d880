/*
 * Builds a playback record from each poll reply and the record before it, and reports whether
 * another item is now playing. Values the reply may omit are first carried over from the earlier
 * record, then overwritten from the "data" object, while each comparison adds to one flag. Telling
 * service items apart needs an id reader, which is installed from outside and shared by the whole
 * process. The caller must pass the last record back in, or no change of text can be noticed.
 */
#include "core/datanowplaying.h"

#include "core/jsonutil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The local static is built on first use, so a reader can be installed even during static
// initialisation.
DataNowPlaying::ServiceItemIdReader &idReader()
{
    static DataNowPlaying::ServiceItemIdReader reader;
    return reader;
}

// A text that was known before and is another now.
bool changedFromKnown(const QString &p_old, const QString &p_new)
{
    // "" to "A" is no change, since nothing was known; "A" to "B" is one, and so is "A" to "".
    return !p_old.isEmpty() && p_old != p_new;
}

// Compared under the new play type, as both records are read by it.
bool otherServiceItem(const QString &p_playType, const QJsonObject &p_old, const QJsonObject &p_new)
{
    if (p_old == p_new)
        return false;
    int oldId = 0;
    int newId = 0;
    // Both ids must be readable before they are compared. Ids 12 and 15 mean another item; if
    // either read fails, the answer is false.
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
    // With no reader installed this returns false and leaves p_id untouched.
    return reader && reader(p_playType, p_item, p_id);
}

DataNowPlaying DataNowPlaying::fromPollReply(const QJsonObject &p_reply)
{
    // Starts from a fresh record, so there is no earlier item to carry over or compare with.
    return fromPollReply(p_reply, DataNowPlaying());
}

DataNowPlaying DataNowPlaying::fromPollReply(const QJsonObject &p_reply, const DataNowPlaying &p_before,
                                             bool *p_flagOtherItem)
{
    // Read every second: looked up by Latin-1 key, no key made into a text.
    DataNowPlaying now;
    // Read from the top level of the reply, so it is set even when there is no "data" object.
    now.code = JsonUtil::getString(p_reply, QLatin1String("code"));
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

    const QJsonValue dataValue = p_reply.value(QLatin1String("data"));
    now.flagHasData = dataValue.isObject();
    if (now.flagHasData) {
        const QJsonObject data = dataValue.toObject();
        // Each key looked up once: its value tells whether it is there.
        const QJsonValue playType = data.value(QLatin1String("playType"));
        now.flagHasPlayType = !playType.isUndefined();
        // Once there is a "data" object, an absent play type, album or title becomes "" and is not
        // carried over. The undefined checks keep such a gap from counting as another item.
        now.playType = playType.toString();
        flagOther |= now.flagHasPlayType && changedFromKnown(p_before.playType, now.playType);

        // The bar tells YOUTUBE items apart by their album (the video id).
        const QString albumBefore = p_before.isYoutube() ? p_before.albumName : QString();
        const QJsonValue albumName = data.value(QLatin1String("albumName"));
        now.albumName = albumName.toString();
        // The old album counts only if the earlier record was YOUTUBE as well. Coming from another
        // play type, albumBefore is "" and the album comparison stays silent.
        flagOther |= now.isYoutube() && !albumName.isUndefined()
                     && changedFromKnown(albumBefore, now.albumName);

        const QJsonValue titleName = data.value(QLatin1String("titleName"));
        now.titleName = titleName.toString();
        flagOther |= !titleName.isUndefined() && changedFromKnown(p_before.titleName, now.titleName);

        now.artistName = JsonUtil::getString(data, QLatin1String("artistName"));
        now.path = JsonUtil::getString(data, QLatin1String("path"));
        now.trackInfo = JsonUtil::getString(data, QLatin1String("trackInfo"));
        now.flagFavorite = JsonUtil::getBool(data, QLatin1String("isFavorite"));
        // The times arrive as text; toInt gives 0 for text that is not a whole number, such as
        // "12.5".
        now.duration = JsonUtil::getString(data, QLatin1String("duration")).toInt();
        now.curPosition = JsonUtil::getString(data, QLatin1String("curPosition")).toInt();
        now.flagPlaying = JsonUtil::getBool(data, QLatin1String("isPlaying"));
        now.flagServer = JsonUtil::getBool(data, QLatin1String("isServer"));
        now.repeatMode = JsonUtil::getInt(data, QLatin1String("repeatMode"));
        now.shuffleMode = JsonUtil::getInt(data, QLatin1String("shuffleMode"));

        const QJsonValue hdmiOn = data.value(QLatin1String("isHdmiOn"));
        if (!hdmiOn.isUndefined()) {
            now.flagHdmiOn = hdmiOn.toBool();
            // A bool has no unknown state, so any difference from the earlier record counts, even
            // if that one held only its default.
            flagOther |= now.flagHdmiOn != p_before.flagHdmiOn;
        }

        const QJsonValue serviceItem = data.value(QLatin1String("subAppCurrentData"));
        if (!serviceItem.isUndefined()) {
            const QString text = serviceItem.toString();
            // The same text every second: parsed only when it changes.
            if (text != p_before.serviceItemText || text.isEmpty()) {
                now.serviceItemText = text;
                now.serviceItem = QJsonDocument::fromJson(text.toUtf8()).object();
                // Taken from the parsed item, so it is renewed together with the text and
                // otherwise stays as carried over.
                now.albumId = JsonUtil::getInt(JsonUtil::getJsonObject(now.serviceItem, QStringLiteral("mMusicSongInfo")),
                                               QStringLiteral("album_id"));
            }
            // Runs after now.playType is set, because the reader interprets both items by the new
            // type.
            flagOther |= otherServiceItem(now.playType, p_before.serviceItem, now.serviceItem);
        }

        const QJsonValue thumbnail = data.value(QLatin1String("thumbnail"));
        if (!thumbnail.isUndefined()) {
            const QJsonArray parts = thumbnail.toArray();
            if (!parts.isEmpty())
                now.thumbnail = parts.at(0).toString();
            if (parts.size() > 2) {
                const QString share = parts.at(2).toString();
                // The array is positional: the third entry must start with "isShareFile" and end
                // with "true", so "isShareFile:true" sets the flag and "isShareFile:false" does
                // not.
                now.flagShareFile = share.startsWith(QLatin1String("isShareFile")) && share.endsWith(QLatin1String("true"));
            }
            const QString idPart = parts.size() > 4 ? parts.at(4).toString() : QString();
            const QLatin1String idKey("audioId:");
            if (idPart.startsWith(idKey)) {
                // "audioId:42" becomes "42". The copy is needed because remove edits in place and
                // idPart is const. An entry without the prefix leaves the carried id.
                now.audioId = QString(idPart).remove(idKey);
                // Two known ids must differ; losing the id or getting a first one is not another
                // item.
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
    // Covers every field that fromPollReply sets, the position included, so two polls of a running
    // track normally differ. A new field has to be added here, or its changes go unnoticed by
    // comparisons.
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
