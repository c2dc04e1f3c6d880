#pragma once
// What the device plays, for the whole process. The one-second poll hands
// every reply here; the bar, the full-screen page and the queue observe the
// signals and read current() instead of the reply's JSON. Each signal fires
// only when its values really change, so an unchanged reply costs nothing
// downstream. The device record's play type is written here and nowhere else.
#include "core/datanowplaying.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>

class NowPlayingState : public QObject {
    Q_OBJECT
public:
    static NowPlayingState *getInstance();

    // A whole "get_current_state" reply; a failed poll is {"flagOk": false}.
    // A failed poll, and a reply that is no state record (neither its
    // "code" nor its "data"), changes nothing shown; it only counts
    // towards the device shown as not answering.
    void applyPollReply(const QJsonObject &p_reply);
    // The same as the body of a reply, as it came (p_flagOk false: the poll
    // failed). A body that is not a JSON object, parsed whole, is no
    // record. A device that goes on as it was answers byte for byte the
    // same: such a body changes nothing and is not read again.
    void applyPollBody(bool p_flagOk, const QByteArray &p_body);
    // The device answered another request (its connection): it counts as
    // answering from now, as after a poll's answer.
    void noteDeviceAnswered();
    // Back to the empty state of a program start, without signals.
    void reset();

    const DataNowPlaying &current() const { return data_current; }
    // False while the polls keep failing: a few in a row, or for a few
    // seconds since the device last answered; true again at its first
    // answer (a standby answer too).
    bool isDeviceAnswering() const { return flagAnswering; }
    // The reply last applied, as the full-screen page is handed it.
    QJsonObject lastReply() const { return jsonObj_lastReply; }

signals:
    // The device is in standby ("code" "SLEEP"). Emitted before the reply
    // is applied; a receiver may run a modal notice meanwhile.
    void signal_standby();
    // Another item plays (see DataNowPlaying::fromPollReply).
    void signal_itemChanged();
    // Title, album, artist, path, track info, favourite, source flags or the
    // service item.
    void signal_infoChanged();
    void signal_playTypeChanged(QString p_playType);
    void signal_durationChanged(int p_duration);
    void signal_positionChanged(int p_position);
    void signal_playingChanged(bool p_flagPlaying);
    void signal_modesChanged(int p_repeatMode, int p_shuffleMode);
    void signal_coverChanged(QString p_thumbnail);
    void signal_hdmiChanged(bool p_flagHdmiOn);
    // isDeviceAnswering() changed.
    void signal_answeringChanged(bool p_flagAnswering);
    // A poll was answered with a state record (a standby answer too),
    // before the reply is applied.
    void signal_pollAnswered();

private:
    NowPlayingState() = default;
    void applyAnswer(bool p_flagOk, const QJsonObject &p_reply, const QByteArray &p_body);
    void applyReply(const QJsonObject &p_reply, const QByteArray &p_body);
    void emitChanges(const DataNowPlaying &p_before, bool p_flagOtherItem);
    void notePoll(bool p_flagAnswered);

    DataNowPlaying data_current;
    QJsonObject jsonObj_lastReply;
    QByteArray bytes_lastBody; // the body jsonObj_lastReply was read from; empty when unknown
    quint64 replyCount = 0; // tells a reply applied during a standby notice
    bool flagAnswering = true;
    int countFailedPolls = 0; // in a row
    QElapsedTimer sinceAnswer; // since the last answer, or the start
};
