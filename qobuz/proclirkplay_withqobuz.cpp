#include "qobuz/proclirkplay_withqobuz.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "qobuz/convertdata.h"

#include <QJsonDocument>

namespace qobuz {

ProcLirkPlay_withQobuz::ProcLirkPlay_withQobuz(QWidget *parent) : AbstractProcLirkPlay(parent)
{
    qRegisterMetaType<qobuz::LirkSessionInfo_forQobuz>("qobuz::LirkSessionInfo_forQobuz");
}

void ProcLirkPlay_withQobuz::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *network = NetworkHttp::create(this, &ProcLirkPlay_withQobuz::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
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

void ProcLirkPlay_withQobuz::request_get_session_info()
{
    requestDevice(Get_Session_Info, "qobuz_get_session_info", QJsonObject());
}

void ProcLirkPlay_withQobuz::request_set_session_info(qobuz::LirkSessionInfo_forQobuz p_session)
{
    requestDevice(Set_Session_Info, "qobuz_set_session_info", ConvertData::getObjectJson_sessionInfo(p_session));
}

void ProcLirkPlay_withQobuz::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj))
        return;
    const QString code = JsonUtil::getString(p_jsonObj, "code");
    if (code == "G0000" && p_id == Lirk_qobuzPlay_current_playlist_delete) {
        emit completeReq_qobuzPlay_current_playlist_delete();
    } else if (code == "G0000" && p_id == Get_Session_Info) {
        checkResult_get_session_info(p_jsonObj);
    } else if (code == "SLEEP") {
        // No session is coming: the start-up check does not wait for one.
        global.user_forQobuz.flagLoginInProgress = false;
        emit signal_cannotLirkPlay(tr("Please turn on the power."));
    }
}

void ProcLirkPlay_withQobuz::checkResult_set_session_info(QJsonObject)
{
}

void ProcLirkPlay_withQobuz::checkResult_get_session_info(QJsonObject p_jsonObj)
{
    if (JsonUtil::getString(p_jsonObj, "code") != QLatin1String("G0000"))
        return;
    // The device sends its session as JSON text.
    const QString data = JsonUtil::getString(p_jsonObj, "data", QStringLiteral("{}"));
    const QJsonObject session = QJsonDocument::fromJson(data.toUtf8()).object();
    emit signal_completeReq_get_session_info(ConvertData::convertData_sessionInfo(session));
}

} // namespace qobuz
