#include "tidal/proccommon.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"

namespace tidal {

ProcCommon::ProcCommon(QObject *parent)
    : QObject(parent)
{
}

void ProcCommon::request_listAll_myFavoritesIds()
{
    auto *http = NetworkHttp::create(this, &ProcCommon::slot_responseHttp);
    const QString path = QStringLiteral("/users/%1/favorites/ids").arg(global.user_forTidal.getUserId());
    http->request_forTidal(GetAll_UserFavorites, CloudApi::url(global.tidal_api2, path).toString(QUrl::FullyEncoded),
                           NetworkHttp::Tidal_AccessToken, QUrlQuery(), NetworkHttp::Get, false, QJsonObject());
}

void ProcCommon::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    if (p_id == GetAll_UserFavorites && JsonUtil::isFlagOk(p_jsonObj))
        emit completeReq_listAll_myFavoritesIds(p_jsonObj);
    sender()->deleteLater();
}

} // namespace tidal
