#include "home/deviceconnection.h"

#include "core/appsettings.h"
#include "core/cloudapi.h"
#include "core/deviceapi.h"
#include "core/devicereply.h"
#include "core/devicetable.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/nowplayingstate.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "core/urlutil.h"
#include "core/usertable.h"
#include "home/mediadbrefresh.h"

#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace {

const int HTTP_DEVICE_USER_GET = 94;
const int HTTP_SET_LIRK_USER_INFO = 95;
const int HTTP_AUTH_LOGIN = 97;
const int HTTP_GET_LIRK_USER_INFO = 99;
const int HTTP_DEVICE_CONNECTED = 100;

const char *const PROPERTY_CONNECT_IP = "connectIP";

} // namespace

DeviceConnection::DeviceConnection(QObject *parent)
    : QObject(parent)
{
    connect(NowPlayingState::getInstance(), &NowPlayingState::signal_pollAnswered, this,
            &DeviceConnection::slotPollAnswered);
}

void DeviceConnection::sendRequest(int p_id, const QString &p_url, const QJsonObject &p_json)
{
    auto *http = NetworkHttp::create(this, &DeviceConnection::slot_responseHttp);
    http->request(p_id, p_url, p_json, true, false);
}

void DeviceConnection::connectDevice(QString p_ip)
{
    flagRetried = false;
    sendConnection(p_ip);
}

void DeviceConnection::slotPollAnswered()
{
    // A device that came back after its connection failed is connected
    // once more, so that it need not be chosen again by hand.
    if (retryIP.isEmpty() || retryIP != connectingIP || retryIP != global.device.getDeviceIP())
        return;
    const QString ip = retryIP;
    retryIP.clear();
    flagRetried = true;
    sendConnection(ip);
}

void DeviceConnection::sendConnection(const QString &p_ip)
{
    // Only the answer to the last address asked for counts.
    retryIP.clear();
    connectingIP = p_ip;
    auto *http = NetworkHttp::create(this, &DeviceConnection::slot_responseHttp);
    http->setProperty(PROPERTY_CONNECT_IP, p_ip);
    http->request(HTTP_DEVICE_CONNECTED, DeviceApi::controlUrl(p_ip, DeviceApi::device_connected).toString(),
                  QJsonObject{{"connectIP", netUtil.localIPv4()}}, true, false);
}

void DeviceConnection::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    switch (p_id) {
    case HTTP_DEVICE_CONNECTED:
        if (sender() && sender()->property(PROPERTY_CONNECT_IP).toString() == connectingIP)
            responseDeviceConnected(connectingIP, p_jsonObject);
        break;
    case HTTP_GET_LIRK_USER_INFO: responseGetLirkUserInfo(p_jsonObject); break;
    case HTTP_AUTH_LOGIN: responseAuthLogin(p_jsonObject); break;
    case HTTP_DEVICE_USER_GET: responseUserGet(p_jsonObject); break;
    default: break;
    }
    if (sender())
        sender()->deleteLater();
}

void DeviceConnection::emitConnected()
{
    emit Linker::getInstance()->signal_connected();
    emit Linker::getInstance()->signal_change_device_state();
    requestGetLirkUserInfo();
}

void DeviceConnection::responseDeviceConnected(const QString &p_ip, const QJsonObject &p_jsonObject)
{
    // Only a device's own record counts: whatever else answers there is no
    // device, and nothing of the device before (its token least of all) is
    // kept for the new address.
    if (!DeviceReply::isDevice(p_jsonObject)) {
        if (!flagRetried)
            retryIP = p_ip;
        emit signal_failed();
        return;
    }
    emit signal_answered();

    global.device.setData(DeviceReply::record(p_jsonObject, p_ip));
    // What follows (the member, the sessions) goes to the device that has
    // just answered, whatever the polls of the one before said.
    NowPlayingState::getInstance()->noteDeviceAnswered();
    global.flagConnected = true;

    const QString deviceID = global.device.getDeviceID();
    const bool flagStale = MediaDbRefresh::isStale(deviceID, global.device.getDbFileSize());
    const bool flagDropped = flagStale && MediaDbRefresh::dropOtherDevicesCopy(deviceID);
    if (flagStale)
        emit signal_stale();
    // The size is stored once a download has replaced the copy; until then
    // the old one stays, so that a failed download is tried again. The
    // pages hear of the connection once the row (and the token in the
    // credential store) is written; where another device's library was
    // dropped, at once too, with no library until this one's is in.
    DeviceTable::saveAsync(global.device, flagStale, this, [this, flagDropped](bool) {
        if (flagDropped || MediaDbRefresh::hasLocalDb())
            emitConnected();
    });
}

void DeviceConnection::requestGetLirkUserInfo()
{
    requestedUserInfoDeviceID = global.device.getDeviceID();
    sendRequest(HTTP_GET_LIRK_USER_INFO, DeviceApi::controlUrl(DeviceApi::get_lirk_user_info).toString(),
                QJsonObject{{"connectIP", netUtil.localIPv4()}});
}

bool DeviceConnection::isStoredDevice() const
{
    QString storedID;
    return !requestedUserInfoDeviceID.isEmpty() && requestedUserInfoDeviceID == global.device.getDeviceID()
        && DeviceTable::readDeviceID(storedID) && storedID == requestedUserInfoDeviceID;
}

void DeviceConnection::responseGetLirkUserInfo(const QJsonObject &p_jsonObject)
{
    if (!JsonUtil::isFlagOk(p_jsonObject) || !p_jsonObject.contains("status") || !isStoredDevice()) {
        autoLogin();
        return;
    }
    const QString email = global.user.getEmail();
    if (p_jsonObject.contains("email") && !email.isEmpty() && email != p_jsonObject.value("email").toString())
        emit signal_message(tr("Your account information has been changed."));

    global.user.setData(p_jsonObject);
    if (global.user.isLogined())
        requestUserGet();
    else
        autoLogin();
}

void DeviceConnection::requestUserGet()
{
    QUrlQuery query;
    UrlUtil::addValue(query, QStringLiteral("username"), global.user.getUserName());
    auto *http = NetworkHttp::create(this, &DeviceConnection::slot_responseHttp);
    http->request(HTTP_DEVICE_USER_GET, CloudApi::url(global.api_legacyMod, CloudApi::path_userGet).toString(QUrl::FullyEncoded), query, true, true);
}

void DeviceConnection::responseUserGet(const QJsonObject &p_jsonObject)
{
    // The session the device handed over stays only when the cloud knows it
    // as this very member.
    const QJsonObject member = p_jsonObject.value("member").toObject();
    if (JsonUtil::isFlagOk(p_jsonObject) && member.contains("username")
        && member.value("username").toString() == global.user.getUserName()) {
        emit Linker::getInstance()->signal_logined();
        return;
    }
    refuseMemberSession();
}

void DeviceConnection::refuseMemberSession()
{
    emit signal_message(tr("Your account information has been changed.\nPlease log in again"));
    global.user.setData(QJsonObject());
    autoLogin();
}

void DeviceConnection::autoLogin()
{
    QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    if (!settings.value(AppSettings::key_autoLogin, false).toBool())
        return;

    // The digest comes from the credential store (one kept in clear from
    // before moves there now); the login follows its answer.
    UserTable::readLoginAsync(this, [this](const QString &p_email, const QString &p_digest) {
        if (p_email.isEmpty() || p_digest.isEmpty())
            return;
        sendRequest(HTTP_AUTH_LOGIN,
                    CloudApi::url(global.api_legacyV3, CloudApi::path_authLogin).toString(QUrl::FullyEncoded),
                    QJsonObject{{"user_name", p_email}, {"password", p_digest}});
    });
}

void DeviceConnection::responseAuthLogin(const QJsonObject &p_jsonObject)
{
    if (!CloudApi::isResultSuccess(p_jsonObject))
        return;
    global.user.setData(p_jsonObject);
    emit Linker::getInstance()->signal_logined();
    requestSetLirkUserInfo();
}

void DeviceConnection::requestSetLirkUserInfo()
{
    sendRequest(HTTP_SET_LIRK_USER_INFO, DeviceApi::controlUrl(DeviceApi::set_lirk_user_info).toString(),
                QJsonObject{{"userName", global.user.getUserName()},
                            {"email", global.user.getEmail()},
                            {"accesskey", global.user.getAccessToken()}});
}
