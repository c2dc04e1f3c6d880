#pragma once
// The TIDAL login session as the device keeps it, so that it can stream
// TIDAL itself.
#include <QMetaType>
#include <QString>

namespace tidal {

struct LirkSessionInfo_forTidal {
    QString authorization_token;
    QString refresh_token;
    QString country_code = QStringLiteral("US");
    int highestSoundQuality = 0;
    QString sessionId;
    int soundQuality = 0;
    int userId = 0;
    QString user_id_name;
};

} // namespace tidal

Q_DECLARE_METATYPE(tidal::LirkSessionInfo_forTidal)
