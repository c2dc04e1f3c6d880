#pragma once
// Conversions of the Qobuz records: from the objects of the Qobuz web API
// (and of the device's Qobuz queue, which holds those same objects).
#include "qobuz/lirksessioninfo_forqobuz.h"
#include "qobuz/trackitemdata.h"

#include <QJsonObject>
#include <QObject>

namespace qobuz {

class ConvertData : public QObject
{
    Q_OBJECT
public:
    static TrackItemData make_trackData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);

    // A session object ("user_auth_token" and "user" with "device" and
    // "credential") as the device or a login reply gives it. Ids given as
    // numbers become decimal text; absent keys give empty texts and false.
    static LirkSessionInfo_forQobuz convertData_sessionInfo(const QJsonObject &p_jsonObj);
    // {"QOBUZ_LoginUserItem": the session object}, or an empty text there
    // when the record holds no session.
    static QJsonObject getObjectJson_sessionInfo(const LirkSessionInfo_forQobuz &p_data);

private:
    ConvertData() = default;
};

} // namespace qobuz
