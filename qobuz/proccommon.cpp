#include "qobuz/proccommon.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"
#include "qobuz/convertdata.h"
#include "qobuz/proclirkplay_withqobuz.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QPointer>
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
    auto *http = NetworkHttp::create(this, &ProcCommon::slot_responseHttp);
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
        saveLoginInfo_toDBAsync(loginInfo);
    else
        deleteLoginInfo_fromDBAsync();
    sendQobuzSessionToDevice(session);
    emit successLogin();
}

// ---- genres -------------------------------------------------------------

void ProcCommon::request_getListGenres()
{
    if (!list_genre.isEmpty())
        return;
    auto *http = NetworkHttp::create(this, &ProcCommon::slot_responseHttp);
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
}

// ---- stored login -------------------------------------------------------

namespace {

// The one row of table User_Qobuz as the file holds it: the password and
// the token are markers of the credential store (or values in clear from
// before).
struct QobuzStoredRow {
    bool found = false;
    QString email;
    QString password;
    QString token;
    QString id;
};

QobuzStoredRow readQobuzRow()
{
    QobuzStoredRow stored;
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        QVariantList rows;
        p_db.exec(QStringLiteral("SELECT * FROM User_Qobuz"), rows);
        if (rows.isEmpty())
            return true;
        const QVariantMap row = rows.first().toMap();
        stored.found = true;
        stored.email = row.value("email").toString();
        stored.password = row.value("password").toString();
        stored.token = row.value("token").toString();
        stored.id = row.value("id").toString();
        return true;
    });
    return stored;
}

void writeQobuzRow(const UserLoginInfo &p_loginInfo, const QString &p_passwordColumn, const QString &p_tokenColumn)
{
    SqliteHelper::withLocal([&](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
        return p_db.exec(QStringLiteral("INSERT INTO User_Qobuz (email, password, token, id) VALUES (?, ?, ?, ?)"),
                         {p_loginInfo.email, p_passwordColumn, p_tokenColumn, p_loginInfo.user_id});
    });
}

void deleteQobuzRow()
{
    SqliteHelper::withLocal([](SqliteHelper &p_db) {
        p_db.exec(kQobuzCreateTable);
        return p_db.exec(QStringLiteral("DELETE FROM User_Qobuz"));
    });
}

// The login of a row whose secrets have been read; a row without token
// drops the table, and one with secrets in clear moves them into the store.
UserLoginInfo loginOfQobuzRow(const QobuzStoredRow &p_stored, const QString &p_password, const QString &p_token)
{
    UserLoginInfo info;
    if (p_stored.found) {
        info.email = p_stored.email;
        info.password = p_password;
        info.token = p_token;
        info.user_id = p_stored.id;
        info.flagSavedLoginInfo = true;
    }
    if (info.token.isEmpty())
        SqliteHelper::withLocal([](SqliteHelper &p_db) { return p_db.exec(QStringLiteral("DROP TABLE User_Qobuz")); });
    else if (isPlainSecret(p_stored.password) || isPlainSecret(p_stored.token))
        ProcCommon::saveLoginInfo_toDBAsync(info);
    return info;
}

} // namespace

UserLoginInfo ProcCommon::loadLoginInfo_fromDB()
{
    const QobuzStoredRow stored = readQobuzRow();
    if (!stored.found)
        return loginOfQobuzRow(stored, QString(), QString());
    return loginOfQobuzRow(stored, SecretStore::reveal(stored.password), SecretStore::reveal(stored.token));
}

void ProcCommon::loadLoginInfo_fromDBAsync(QObject *p_context, LoginInfoDone p_done)
{
    const QobuzStoredRow stored = readQobuzRow();
    if (!stored.found) {
        p_done(loginOfQobuzRow(stored, QString(), QString()));
        return;
    }
    QPointer<QObject> context(p_context);
    SecretStore::revealAsync(stored.password, p_context, [stored, context, p_done](const QString &p_password) {
        if (!context)
            return;
        SecretStore::revealAsync(stored.token, context, [stored, p_password, p_done](const QString &p_token) {
            p_done(loginOfQobuzRow(stored, p_password, p_token));
        });
    });
}

void ProcCommon::saveLoginInfo_toDB(const qobuz::UserLoginInfo &p_loginInfo)
{
    const QString password = SecretStore::protect(kQobuzSecretPassword, p_loginInfo.password);
    const QString token = SecretStore::protect(kQobuzSecretToken, p_loginInfo.token);
    writeQobuzRow(p_loginInfo, password, token);
}

void ProcCommon::saveLoginInfo_toDBAsync(const qobuz::UserLoginInfo &p_loginInfo)
{
    // The application lives as long as the store may take to answer, so the
    // row is written whatever became of the object that asked.
    QObject *context = QCoreApplication::instance();
    SecretStore::protectAsync(
        kQobuzSecretPassword, p_loginInfo.password, context, [p_loginInfo, context](bool, const QString &p_password) {
            SecretStore::protectAsync(kQobuzSecretToken, p_loginInfo.token, context,
                                      [p_loginInfo, p_password](bool, const QString &p_token) {
                                          writeQobuzRow(p_loginInfo, p_password, p_token);
                                      });
        });
}

void ProcCommon::deleteLoginInfo_fromDB()
{
    deleteQobuzRow();
    SecretStore::remove(kQobuzSecretPassword);
    SecretStore::remove(kQobuzSecretToken);
}

void ProcCommon::deleteLoginInfo_fromDBAsync()
{
    deleteQobuzRow();
    const auto ignore = [](bool, const QString &) {};
    SecretStore::protectAsync(kQobuzSecretPassword, QString(), QCoreApplication::instance(), ignore);
    SecretStore::protectAsync(kQobuzSecretToken, QString(), QCoreApplication::instance(), ignore);
}

} // namespace qobuz
