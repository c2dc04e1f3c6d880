#include "bugs/proclirkapi_withbugs.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"

namespace bugs {

ProcLirkAPI_withBugs::ProcLirkAPI_withBugs(QWidget *parent) : AbstractProcLirkPlay(parent)
{
}

void ProcLirkAPI_withBugs::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *network = NetworkHttp::create(this, &ProcLirkAPI_withBugs::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

void ProcLirkAPI_withBugs::request_lirk_bugsPlay_set_queue_single(int p_position)
{
    requestDevice(Lirk_bugs_set_queue_single, "bugs_set_queue.single",
                  {{"currentPosition", p_position}, {"playType", 3},
                   {"lirkToken", global.device.getDeviceLirkToken()}});
}

void ProcLirkAPI_withBugs::request_lirk_bugsPlay_current_playlist_delete(int p_totalCnt, QJsonArray p_positions,
                                                                         QJsonArray p_items)
{
    requestDevice(Lirk_bugsPlay_current_playlist_delete, "bugsPlay_current_playlist_delete",
                  {{"totalCnt", p_totalCnt}, {"deletePosition", p_positions}, {"deleteArr", p_items}});
}

void ProcLirkAPI_withBugs::request_lirk_bugsPlay_current_playlist_delete_oneItem(int p_totalCnt, int p_position,
                                                                                 QJsonObject p_item)
{
    request_lirk_bugsPlay_current_playlist_delete(p_totalCnt, QJsonArray{p_position}, QJsonArray{p_item});
}

void ProcLirkAPI_withBugs::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    // A refused request, the device's standby included, is dropped.
    if (JsonUtil::isFlagOk(p_jsonObj) && JsonUtil::getString(p_jsonObj, "code") == "G0000"
        && p_id == Lirk_bugsPlay_current_playlist_delete)
        emit completeReq_bugsPlay_current_playlist_delete();
}

} // namespace bugs
