#include "core/nowplayingstate.h"

#include "core/global.h"
#include "core/networkhttp.h"

namespace {

bool sameInfo(const DataNowPlaying &p_a, const DataNowPlaying &p_b)
{
    return p_a.titleName == p_b.titleName && p_a.albumName == p_b.albumName && p_a.artistName == p_b.artistName
        && p_a.path == p_b.path && p_a.trackInfo == p_b.trackInfo && p_a.flagFavorite == p_b.flagFavorite
        && p_a.flagServer == p_b.flagServer && p_a.flagShareFile == p_b.flagShareFile
        && p_a.audioId == p_b.audioId && p_a.serviceItemText == p_b.serviceItemText
        && p_a.serviceItem == p_b.serviceItem && p_a.albumId == p_b.albumId;
}

// A device that misses this many polls in a row, or has not answered for
// this long, is shown as not answering; one lost reply is not enough.
const int kFailedPollsNotAnswering = 3;
const qint64 kSilenceNotAnsweringMs = 3000;

// What the device's state answer always is: an object, parsed whole, with
// its code (a standby answer holds no more) or its record. Anything else
// on its port (another server's page, a body cut short) is not the device.
bool isStateRecord(const QJsonObject &p_reply)
{
    return p_reply.value(QLatin1String("code")).isString() || p_reply.value(QLatin1String("data")).isObject();
}

} // namespace

NowPlayingState *NowPlayingState::getInstance()
{
    static NowPlayingState instance;
    return &instance;
}

void NowPlayingState::reset()
{
    data_current = DataNowPlaying();
    jsonObj_lastReply = QJsonObject();
    bytes_lastBody.clear();
    flagAnswering = true;
    countFailedPolls = 0;
    sinceAnswer.start();
}

void NowPlayingState::notePoll(bool p_flagAnswered)
{
    if (!sinceAnswer.isValid())
        sinceAnswer.start();
    if (p_flagAnswered) {
        countFailedPolls = 0;
        sinceAnswer.start();
    } else {
        ++countFailedPolls;
    }
    const bool flagNow = p_flagAnswered
        || (countFailedPolls < kFailedPollsNotAnswering && sinceAnswer.elapsed() < kSilenceNotAnsweringMs);
    if (flagNow == flagAnswering)
        return;
    flagAnswering = flagNow;
    emit signal_answeringChanged(flagAnswering);
}

void NowPlayingState::noteDeviceAnswered()
{
    notePoll(true);
}

void NowPlayingState::applyPollReply(const QJsonObject &p_reply)
{
    const QJsonValue flagOk = p_reply.value(QStringLiteral("flagOk"));
    applyAnswer(!(flagOk.isBool() && !flagOk.toBool()), p_reply, QByteArray());
}

void NowPlayingState::applyPollBody(bool p_flagOk, const QByteArray &p_body)
{
    // A failed poll reports no body.
    const QByteArray body = p_flagOk ? p_body : QByteArray();
    if (!body.isEmpty() && body == bytes_lastBody) {
        // A record, as the last one was; counted as applied: it is the
        // newest reply, and the state is already its own.
        notePoll(true);
        emit signal_pollAnswered();
        ++replyCount;
        return;
    }
    applyAnswer(p_flagOk, NetworkHttp::replyObject(p_flagOk, body), body);
}

void NowPlayingState::applyAnswer(bool p_flagOk, const QJsonObject &p_reply, const QByteArray &p_body)
{
    const bool flagRecord = p_flagOk && isStateRecord(p_reply);
    notePoll(flagRecord);
    // A poll with no answer (a time-out, a reset, a body cut short) brings
    // nothing to apply, and one answered by something else than the device
    // neither: what is shown stays as it was.
    if (!flagRecord)
        return;
    emit signal_pollAnswered();
    applyReply(p_reply, p_body);
}

void NowPlayingState::applyReply(const QJsonObject &p_reply, const QByteArray &p_body)
{
    const quint64 number = ++replyCount;
    bool flagOtherItem = false;
    DataNowPlaying next = DataNowPlaying::fromPollReply(p_reply, data_current, &flagOtherItem);
    if (next.isStandby()) {
        emit signal_standby();
        // The polls go on while a standby notice is open; a reply applied
        // meanwhile is newer than this one and holds.
        if (number != replyCount)
            return;
    }

    const DataNowPlaying before = data_current;
    data_current = std::move(next);
    jsonObj_lastReply = p_reply;
    // A standby reply is read again each time: each one raises its notice.
    bytes_lastBody = data_current.isStandby() ? QByteArray() : p_body;
    if (data_current.flagHasPlayType)
        global.device.playType = data_current.playType;
    emitChanges(before, flagOtherItem);
}

void NowPlayingState::emitChanges(const DataNowPlaying &p_before, bool p_flagOtherItem)
{
    const DataNowPlaying &now = data_current;
    if (p_flagOtherItem)
        emit signal_itemChanged();
    if (now.playType != p_before.playType)
        emit signal_playTypeChanged(now.playType);
    if (!sameInfo(now, p_before))
        emit signal_infoChanged();
    if (now.thumbnail != p_before.thumbnail)
        emit signal_coverChanged(now.thumbnail);
    // The length before the position: a slider clamps to its maximum.
    if (now.duration != p_before.duration)
        emit signal_durationChanged(now.duration);
    if (now.curPosition != p_before.curPosition)
        emit signal_positionChanged(now.curPosition);
    if (now.flagPlaying != p_before.flagPlaying)
        emit signal_playingChanged(now.flagPlaying);
    if (now.repeatMode != p_before.repeatMode || now.shuffleMode != p_before.shuffleMode)
        emit signal_modesChanged(now.repeatMode, now.shuffleMode);
    if (now.flagHdmiOn != p_before.flagHdmiOn)
        emit signal_hdmiChanged(now.flagHdmiOn);
}
