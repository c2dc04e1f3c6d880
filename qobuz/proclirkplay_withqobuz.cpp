#include "qobuz/proclirkplay_withqobuz.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"

namespace qobuz {

ProcLirkPlay_withQobuz::ProcLirkPlay_withQobuz(QWidget *parent) : AbstractProcLirkPlay(parent)
{
}

void ProcLirkPlay_withQobuz::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *network = new NetworkHttp(this);
    connect(network, &NetworkHttp::response, this, &ProcLirkPlay_withQobuz::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, true);
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist(int p_currentPosition, QJsonObject p_item)
{
    requestDevice(Lirk_qobuzPlay_current_playlist, "qobuz_set_queue.single",
                  {{"currentPosition", p_currentPosition},
                   {"lirkToken", global.device.getDeviceLirkToken()},
                   {"qobuzModeItem", QJsonArray{p_item}}});
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist_delete(int p_totalCnt,
                                                                            QJsonArray p_deletePosition,
                                                                            QJsonArray p_deleteArr)
{
    requestDevice(Lirk_qobuzPlay_current_playlist_delete, "qobuzPlay_current_playlist_delete",
                  {{"totalCnt", p_totalCnt}, {"deletePosition", p_deletePosition}, {"deleteArr", p_deleteArr}});
}

void ProcLirkPlay_withQobuz::request_lirk_qobuzPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position,
                                                                                    QJsonObject p_item)
{
    request_lirk_qobuzPlay_current_playlist_delete(p_totalCnt, QJsonArray{p_position}, QJsonArray{p_item});
}

void ProcLirkPlay_withQobuz::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    if (sender())
        sender()->deleteLater();
    if (!JsonUtil::isFlagOk(p_jsonObj))
        return;
    const QString code = JsonUtil::getString(p_jsonObj, "code");
    if (code == "G0000" && p_id == Lirk_qobuzPlay_current_playlist_delete)
        emit completeReq_qobuzPlay_current_playlist_delete();
    else if (code == "SLEEP")
        emit signal_cannotLirkPlay(tr("Please turn on the power."));
}

} // namespace qobuz
