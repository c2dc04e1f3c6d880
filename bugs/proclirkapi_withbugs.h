#pragma once
// Bugs on the device: the device holds the Bugs session and streams by
// itself; this object plays positions of its Bugs queue and edits that
// queue. One object serves one action and stays a child of its parent.
#include "tidal/abstractproclirkplay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace bugs {

class ProcLirkAPI_withBugs : public AbstractProcLirkPlay
{
    Q_OBJECT
public:
    enum HttpRequestType {
        Set_Session_Info = 5000,
        Get_Session_Info = 5001,
        Lirk_bugs_set_queue = 5010,
        Lirk_bugs_set_queue_video = 5011,
        Lirk_bugs_set_queue_single = 5012,
        Lirk_bugsPlay_current_playlist_delete = 5013,
    };
    Q_ENUM(HttpRequestType)

    explicit ProcLirkAPI_withBugs(QWidget *parent);

    // Plays the device's Bugs queue from a position.
    void request_lirk_bugsPlay_set_queue_single(int p_position);
    // Removes entries from the device's Bugs queue: their positions and the entries themselves.
    void request_lirk_bugsPlay_current_playlist_delete(int p_totalCnt, QJsonArray p_positions, QJsonArray p_items);
    void request_lirk_bugsPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position, QJsonObject p_item);

signals:
    void completeReq_bugsPlay_current_playlist_delete();

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj) override;

private:
    void requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body);
};

} // namespace bugs
