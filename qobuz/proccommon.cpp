#include "qobuz/proccommon.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "qobuz/convertdata.h"
#include "qobuz/proclirkplay_withqobuz.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QUrlQuery>

namespace qobuz {

QList<GenreInfo> ProcCommon::list_genre;

namespace {

const QString kQobuzCreateTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS User_Qobuz (email VARCHAR(50), password TEXT, token VARCHAR(1023), id VARCHAR(50))");
const QString kQobuzSecretPassword = QStringLiteral("qobuz_password");
const QString kQobuzSecretToken = QStringLiteral("qobuz_user_token");
// The model the service is told the login comes from.
const QString kQobuzDeviceModel = QStringLiteral("DV468");

QString qobuzPasswordDigest(const QString &p_password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(p_password.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isPlainSecret(const QString &p_columnValue)
{
    return !p_columnValue.isEmpty() && !SecretStore::isMarker(p_columnValue);
}

// Hands the session of a new login to the device; the object goes once
// its request has been answered.
void sendQobuzSessionToDevice(const LirkSessionInfo_forQobuz &p_session)
{
    auto *bridge = new ProcLirkPlay_withQobuz(nullptr);
    bridge->request_set_session_info(p_session);
    const QList<NetworkHttp *> requests = bridge->findChildren<NetworkHttp *>();
    if (requests.isEmpty()) {
        bridge->deleteLater();
        return;
    }
    for (NetworkHttp *http : requests)
        QObject::connect(http, &QObject::destroyed, bridge, &QObject::deleteLater);
}

} // namespace

ProcCommon::ProcCommon(QObject *parent)
    : QObject(parent)
{
}

// ---- login --------------------------------------------------------------

void ProcCommon::request_login(const qobuz::UserLoginInfo &p_loginInfo)
{
    loginInfo = p_loginInfo;
    QUrlQuery body;
    body.addQueryItem(QStringLiteral("username"), loginInfo.email);
    body.addQueryItem(QStringLiteral("password"), qobuzPasswordDigest(loginInfo.password));
    body.addQueryItem(QStringLiteral("device_manufacturer_id"), kQobuzDeviceModel);
    auto *http = new NetworkHttp(this);
    connect(http, &NetworkHttp::response, this, &ProcCommon::slot_responseHttp);
    http->request_forQobuz(Login, CloudApi::url(global.qobuz_api, QStringLiteral("/user/login")).toString(),
                           NetworkHttp::X_App_Id, body, NetworkHttp::Post, false, QJsonObject());
}

void ProcCommon::setResult_login(const QJsonObject &p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj)) {
        emit failedLogin(tr("Unable to login to QOBUZ service. (1)"));
        return;
    }
    const LirkSessionInfo_forQobuz session = ConvertData::convertData_sessionInfo(p_jsonObj);
    loginInfo.token = session.user_auth_token;
    loginInfo.user_id = session.user_id.isEmpty() ? QStringLiteral("0") : session.user_id;
    if (session.email.isEmpty()) {
        emit failedLogin(tr("Unable to login to QOBUZ service. (2)"));
        return;
    }
    global.user_forQobuz.setLoginInfo(loginInfo.token, session.email, loginInfo.user_id,
                                      loginInfo.flagSavedLoginInfo);
    if (loginInfo.flagSavedLoginInfo)
        saveLoginInfo_toDB(loginInfo);
    else
        deleteLoginInfo_fromDB();
    sendQobuzSessionToDevice(session);
    emit successLogin();
}

// ---- genres -------------------------------------------------------------

void ProcCommon::request_getListGenres()
{
    if (!list_genre.isEmpty())
        return;
    auto *http = new NetworkHttp(this);
    connect(http, &NetworkHttp::response, this, &ProcCommon::slot_responseHttp);
    http->request_forQobuz(GetList_Genres, CloudApi::url(global.qobuz_api, QStringLiteral("/genre/list")).toString(),
                           NetworkHttp::Qobuz_X_Session, QUrlQuery(), NetworkHttp::Get, false, QJsonObject());
}

void ProcCommon::setResult_getListGenres(const QJsonObject &p_jsonObj)
{
    if (!JsonUtil::isFlagOk(p_jsonObj))
        return;
    const QJsonArray items = JsonUtil::getJsonArray(JsonUtil::getJsonObject(p_jsonObj, "genres"), "items");
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        GenreInfo genre;
        genre.id = JsonUtil::getInt(item, "id");
        genre.name = JsonUtil::getString(item, "name");
        genre.slug = JsonUtil::getString(item, "slug");
        if (genre.id != 0 && !genre.name.isEmpty())
            list_genre.append(genre);
    }
}

int ProcCommon::getCount_listGenre()
{
    return list_genre.size();
}

GenreInfo ProcCommon::getGenreInfo(int p_index)
{
    if (p_index < 0 || p_index >= list_genre.size())
        return GenreInfo();
    return list_genre.at(p_index);
}

// ---- replies ------------------------------------------------------------

void ProcCommon::slot_responseHttp(int p_id, QJsonObject p_jsonObj)
{
    switch (p_id) {
    case Login:
        setResult_login(p_jsonObj);
        break;
    case GetList_Genres:
        setResult_getListGenres(p_jsonObj);
        break;
    default:
        break;
    }
    if (sender())
        sender()->deleteLater();
}

// ---- stored login -------------------------------------------------------

UserLoginInfo ProcCommon::loadLoginInfo_fromDB()
{
    UserLoginInfo info;
    bool plainSecrets = false;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        QVariantList rows;
        p_db.exec(QStringLiteral("SELECT * FROM User_Qobuz"), rows);
        if (!rows.isEmpty()) {
            const QVariantMap row = rows.first().toMap();
            const QString password = row.value("password").toString();
            const QString token = row.value("token").toString();
            plainSecrets = isPlainSecret(password) || isPlainSecret(token);
            info.email = row.value("email").toString();
            info.password = SecretStore::reveal(password);
            info.token = SecretStore::reveal(token);
            info.user_id = row.value("id").toString();
            info.flagSavedLoginInfo = true;
        }
        if (info.token.isEmpty())
            p_db.exec(QStringLiteral("DROP TABLE User_Qobuz"));
        return true;
    });
    // A row written in the clear moves into the credential store now.
    if (plainSecrets && !info.token.isEmpty())
        saveLoginInfo_toDB(info);
    return info;
}

void ProcCommon::saveLoginInfo_toDB(const qobuz::UserLoginInfo &p_loginInfo)
{
    const QString password = SecretStore::protect(kQobuzSecretPassword, p_loginInfo.password);
    const QString token = SecretStore::protect(kQobuzSecretToken, p_loginInfo.token);
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
        return p_db.exec(QStringLiteral("INSERT INTO User_Qobuz (email, password, token, id) VALUES (?, ?, ?, ?)"),
                         {p_loginInfo.email, password, token, p_loginInfo.user_id});
    });
}

void ProcCommon::deleteLoginInfo_fromDB()
{
    SqliteHelper::withLocal([](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        return p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
    });
    SecretStore::remove(kQobuzSecretPassword);
    SecretStore::remove(kQobuzSecretToken);
}

} // namespace qobuz
