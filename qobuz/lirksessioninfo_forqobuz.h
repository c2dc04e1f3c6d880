#pragma once
// The Qobuz session as the device keeps it, in the shape of a Qobuz login
// reply, so that the device can stream Qobuz itself. Ids are decimal text.
#include <QMetaType>
#include <QString>

namespace qobuz {

struct LirkSessionInfo_forQobuz {
    QString credential_description;
    QString credential_id;
    QString credential_label;
    bool hfp_purchase = false;
    bool hires_purchases_streaming = false;
    bool hires_streaming = false;
    bool lossless_streaming = false;
    bool lossy_streaming = false;
    bool mobile_streaming = false;
    bool offline_streaming = false;
    QString device_manufacturer_id;
    QString device_id;
    QString email; // empty: the device holds no Qobuz login
    QString user_id;
    QString user_auth_token;
};

} // namespace qobuz

Q_DECLARE_METATYPE(qobuz::LirkSessionInfo_forQobuz)
