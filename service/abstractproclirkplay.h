#pragma once
// What the three streaming services share when they hand items to the
// device: the queue reordering by the chosen menu entry, the device's play
// type of that entry, and the track-list slots that an asynchronous list
// reply arrives at. Each service derives its own class.
#include "service/records/bugs/trackitemdata.h"
#include "service/records/qobuz/trackitemdata.h"
#include "service/records/tidal/trackitemdata.h"
#include "widget/optmoretypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class AbstractProcLirkPlay : public QObject {
    Q_OBJECT
public:
    enum PlayShuffleMode {
        JustPlay = 0,    // "shuffle": 0
        ShufflePlay = 1, // "shuffle": 1
        NoUse = 2,       // no "shuffle" key
    };
    Q_ENUM(PlayShuffleMode)

    explicit AbstractProcLirkPlay(QWidget *parent);

    // The items to queue for a click at p_index: rotated for a play now,
    // cut for a play from here, one item for an "only one" entry (none when
    // p_index is outside the items), otherwise unchanged.
    static QJsonArray reorder_playArray(QJsonArray items, int index, OptMoreTypes::ClickMode clickMode);
    // 15 play now, 13 add at the end, 12 empty and add, 16 add next, 0 other.
    static int get_playType(OptMoreTypes::ClickMode clickMode);

signals:
    void signal_cannotLirkPlay(QString errorMsg);

public slots:
    virtual void slot_responseHttp(int p_id, QJsonObject p_jsonObj) = 0;
    virtual void slot_applyResult_tracks(QList<tidal::TrackItemData> list_track, QJsonArray jsonArr_toPlay);
    virtual void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_toPlay);
    virtual void slot_applyResult_tracks(QList<qobuz::TrackItemData> list_track, QJsonArray jsonArr_toPlay);

protected:
    // The "shuffle" key of a play body, by the mode.
    static void insertShuffle(QJsonObject &p_body, PlayShuffleMode p_mode);
    // POST of p_body to the device's control endpoint p_endpoint; the reply
    // comes to slot_responseHttp with p_id.
    void postToDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body);
    // Whether fetched tracks are there to queue; a failed or empty fetch
    // must not empty the device's queue, and the user is told.
    bool hasTracksToQueue(const QJsonArray &p_tracks);
    // The session of the device's answer to a session request, which it
    // sends as JSON text; false unless it answered "G0000".
    static bool sessionOfReply(const QJsonObject &p_reply, QJsonObject &p_session);
    // The body that fills the device's queue with p_items, sent under the
    // service's key p_itemsKey: from the start, by p_playType, with the
    // device's token and the "shuffle" key of p_mode.
    static QJsonObject queueFillBody(int p_playType, const QString &p_itemsKey, const QJsonArray &p_items,
                                     PlayShuffleMode p_mode);
    // The body that plays the device queue's entry p_item at p_position.
    static QJsonObject queuePositionBody(int p_position, const QString &p_itemsKey, const QJsonObject &p_item);
    // The body that removes entries (their positions and the entries) from the device queue.
    static QJsonObject queueDeleteBody(int p_totalCnt, const QJsonArray &p_positions, const QJsonArray &p_items);

    QPointer<QWidget> parentWidget; // parent of the web-API clients made here
    int curr_clickMode = 0;         // OptMoreTypes::ClickMode of the last play request
    PlayShuffleMode shuffleMode = NoUse;
};
