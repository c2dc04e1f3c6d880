/*
 * Logs the PC in to TIDAL and Qobuz through chains of asynchronous steps, one chain being a pass.
 * A pass reads the stored login, asks the device for its session, settles which login counts and
 * then loads the genres if there are none yet. Passes carry rising numbers, and replies, store
 * answers and timers compare theirs with the current one, so leftovers of a replaced pass do
 * nothing. The global flagLoginInProgress keeps a service's section shut and holds off a new pass,
 * so the paths that end a login must lower it.
 */
#include "home/servicesessionstart.h"

#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "tidal/convertdata.h"
#include "tidal/proccommon.h"
#include "tidal/proclirkplay_withtidal.h"
#include "tidal/tidaldevicesession.h"

#include <QTimer>

namespace {

// The name under which own() writes the pass number on a request object and isCurrent() reads it
// back.
const char *const PROPERTY_SESSION_PASS = "sessionPass";
// How long the device may stay silent before the fallback runs, counted from the request to it.
int g_sessionCheckMs = 5000;
// The limit on a pass's wait for the network. It starts afresh after a store read, so a whole pass
// can last longer than this.
int g_sessionEndMs = 15000;

} // namespace

ServiceSessionStart::ServiceSessionStart(QWidget *p_owner)
    : QObject(p_owner)
    , owner(p_owner)
{
    // Registered by name so that the session records can travel as signal arguments through queued
    // connections.
    qRegisterMetaType<tidal::LirkSessionInfo_forTidal>("tidal::LirkSessionInfo_forTidal");
    qRegisterMetaType<qobuz::LirkSessionInfo_forQobuz>("qobuz::LirkSessionInfo_forQobuz");
}

int ServiceSessionStart::checkIntervalMs()
{
    return g_sessionCheckMs;
}

int ServiceSessionStart::endIntervalMs()
{
    return g_sessionEndMs;
}

// Applies to timers started afterwards; those already running keep their time.
void ServiceSessionStart::setIntervalsForTest(int p_checkMs, int p_endMs)
{
    g_sessionCheckMs = p_checkMs;
    g_sessionEndMs = p_endMs;
}

// The code is the word's position: "LOSSLESS" gives 2. An unknown or empty word is found at -1,
// which qMax() lifts to 0, the same code as "LOW".
int ServiceSessionStart::soundQualityCode(const QString &p_highestSoundQuality)
{
    static const QStringList words{"LOW", "HIGH", "LOSSLESS", "HI_RES"};
    return qMax(0, words.indexOf(p_highestSoundQuality));
}

int ServiceSessionStart::subscriptionTypeCode(const QString &p_type)
{
    // Same scheme with other words: "HIFI" gives 2, and an unknown type falls back to 0 like
    // "NORMAL". The order of the list is the code, so new words belong at the end.
    static const QStringList words{"NORMAL", "HIGH", "HIFI", "MASTER"};
    return qMax(0, words.indexOf(p_type));
}

// Stamps the object with its pass and has it deleted once its requests are over. Callers start the
// request first and then call this in the same run, before control returns to the event loop.
void ServiceSessionStart::own(QObject *p_proc, const Pass &p_pass)
{
    p_proc->setProperty(PROPERTY_SESSION_PASS, p_pass.number);
    NetworkHttp::whenRequestsOver(p_proc, p_proc, [p_proc] { p_proc->deleteLater(); });
}

// Checks the object whose signal is being handled: with pass 5 running, a reply stamped 3 is
// refused. A call with no sender, or from one without a stamp, is accepted unless the pass has
// ended.
bool ServiceSessionStart::isCurrent(const Pass &p_pass) const
{
    if (p_pass.ended)
        return false;
    const QObject *from = sender();
    const QVariant number = from ? from->property(PROPERTY_SESSION_PASS) : QVariant();
    return !number.isValid() || number.toInt() == p_pass.number;
}

// A pass's time limit runs only while it waits for the network: a store
// read holds it, and the store's answer starts it again, so a store that
// answers late (busy or locked) never logs the service out. The store
// bounds its own answer.
void ServiceSessionStart::holdEndLimit(Pass &p_pass)
{
    // Counts the open reads, since two can overlap, and raises the limit number, which makes a
    // timer already running powerless without having to stop it.
    ++p_pass.storeReads;
    ++p_pass.limit;
}

// Must be called once for each holdEndLimit(). With two reads open, the first answer brings the
// count from 2 to 1 and returns; the second brings it to 0 and starts the timer.
void ServiceSessionStart::armEndLimit(Pass &p_pass, void (ServiceSessionStart::*p_end)(int))
{
    if (--p_pass.storeReads > 0)
        return;
    const int number = p_pass.number;
    const int limit = ++p_pass.limit;
    // Points at the member, not at a copy, so that the timer sees later changes. A timer started
    // with limit 4 finds 5 after the next store read and does nothing; a new pass is told apart by
    // its number.
    Pass *pass = &p_pass;
    QTimer::singleShot(g_sessionEndMs, this, [this, pass, number, limit, p_end] {
        if (pass->number == number && pass->limit == limit)
            (this->*p_end)(number);
    });
}

// ---- TIDAL --------------------------------------------------------------

void ServiceSessionStart::startTidalSession()
{
    DataUser_forTIDAL &user = global.user_forTidal;
    // A fresh record replaces the old one, and with it the ended and refreshed marks. The counter
    // serves both services, so a number belongs to one pass of one service.
    tidalPass = Pass{++passCounter};
    // Remembered for slot_sectionleft_active(), which ends this first pass and no later one.
    if (firstTidalPass == 0)
        firstTidalPass = tidalPass.number;

    user.flagLoginInProgress = true;
    // The device is asked once the stored login is read, so that its answer
    // is weighed against it; the pass's time limits run from then.
    const int number = tidalPass.number;
    holdEndLimit(tidalPass);
    tidal::ProcCommon::loadToken_fromDBAsync(this, [this, number](const tidal::TokenInfo &p_stored) {
        // A replaced pass leaves without arming the limit: its count went with the old record, and
        // the new pass keeps its own.
        if (tidalPass.number != number || tidalPass.ended)
            return;
        armEndLimit(tidalPass, &ServiceSessionStart::endTidalPass);
        DataUser_forTIDAL &current = global.user_forTidal;
        // The stored login fills an empty user only; a login that took place while the store was
        // being read is kept.
        if (!p_stored.email.isEmpty() && current.getEmail().isEmpty()) {
            current.setSessionInfo(p_stored.access_token, QString(), 0, p_stored.email, true);
            current.setLoginInfo(p_stored.access_token, p_stored.refresh_token, QString(), QString(), 0,
                                 p_stored.email);
        }
        requestTidalDeviceSession();
    });
}

// Starts the request and the fallback timer side by side. Whichever comes first decides: an answer
// sets flagTidalSessionAnswered, which makes the timer's slot return at once.
void ServiceSessionStart::requestTidalDeviceSession()
{
    auto *proc = new tidal::ProcLirkPlay_withTidal(owner.data());
    connect(proc, &tidal::ProcLirkPlay_withTidal::signal_completeReq_get_session_info, this,
            &ServiceSessionStart::slot_completeReq_get_tsession_info);
    proc->request_get_session_info();
    own(proc, tidalPass);
    const int number = tidalPass.number;
    QTimer::singleShot(g_sessionCheckMs, this, [this, number] {
        if (tidalPass.number == number && !tidalPass.ended)
            slot_incompleteReq_get_tsession_info();
    });
}

// Weighs the device's login against the PC's. With neither, the login is over; with the PC's
// alone, that one is checked at the service. Another name on the device wins over the PC's, and
// the same name with another token renews the tokens. The device's login then needs no session
// check and goes on to the genres.
void ServiceSessionStart::slot_completeReq_get_tsession_info(tidal::LirkSessionInfo_forTidal sessionInfo)
{
    if (!isCurrent(tidalPass))
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    flagTidalSessionAnswered = true;
    const QString deviceName = sessionInfo.user_id_name;
    const QString pcName = user.getEmail();
    if (deviceName.isEmpty() && pcName.isEmpty()) {
        user.flagLoginInProgress = false;
        return;
    }
    user.flagLoginInProgress = true;
    if (deviceName.isEmpty()) {
        requestTidalSession();
        return;
    }
    if (pcName != deviceName) {
        tidal::takeOverDeviceSession(sessionInfo);
    } else if (sessionInfo.authorization_token != user.accessToken) {
        adoptTidalSession(sessionInfo);
    }
    finishTidalChain();
}

// The quality values come from the device as codes already, so they skip the word lookup that
// slot_completeReq_getSubscription() needs.
void ServiceSessionStart::adoptTidalSession(const tidal::LirkSessionInfo_forTidal &p_session)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    user.setLoginInfo(p_session.authorization_token, p_session.refresh_token, p_session.country_code,
                      p_session.sessionId, p_session.userId, p_session.user_id_name);
    user.setSubscription(p_session.highestSoundQuality, p_session.soundQuality);
}

void ServiceSessionStart::slot_incompleteReq_get_tsession_info()
{
    if (flagTidalSessionAnswered)
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (user.accessToken.isEmpty()) {
        user.flagLoginInProgress = false;
    } else if (!user.flagLoginInProgress) {
        // The device is asleep: the PC's own login is checked.
        user.flagLoginInProgress = true;
        requestTidalSession();
    } else {
        user.flagLoginInProgress = false;
        user.clearSessionInfo();
    }
}

// Asks the service whether the PC's login still holds. It is used when the device has no login, in
// the fallback for a silent device and again after a successful refresh.
void ServiceSessionStart::requestTidalSession()
{
    auto *proc = new tidal::ProcCommon(owner.data());
    connect(proc, &tidal::ProcCommon::signal_completeReq_getSession, this,
            &ServiceSessionStart::slot_completeReq_getSessionInfo);
    proc->request_getSession();
    own(proc, tidalPass);
}

void ServiceSessionStart::requestTidalRefresh()
{
    // Marked before the answer is known, so that a later failure in the same pass, of the session
    // or of the genres, cannot start a second refresh.
    tidalPass.refreshed = true;
    auto *proc = new tidal::ProcCommon(owner.data());
    proc->setFlagRefreshed(true);
    connect(proc, &tidal::ProcCommon::signal_completeReq_getRefreshToken, this,
            &ServiceSessionStart::slot_completeReq_getRefreshToken);
    proc->request_getRefreshToken();
    own(proc, tidalPass);
}

// A refusal leads to a refresh if both tokens are there and none was made in this pass; otherwise
// the session is cleared. Success goes on to the stored tokens and then the subscription.
void ServiceSessionStart::slot_completeReq_getSessionInfo(QString errorMsg, QJsonObject jsonObj_session)
{
    if (!isCurrent(tidalPass))
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (!errorMsg.isEmpty()) {
        // One refresh a pass: a session refused after it ends the pass.
        if (!user.accessToken.isEmpty() && !user.refreshToken.isEmpty() && !tidalPass.refreshed) {
            user.flagLoginInProgress = true;
            requestTidalRefresh();
        } else {
            user.flagLoginInProgress = false;
            user.clearSessionInfo();
        }
        return;
    }
    user.flagLoginInProgress = true;
    const QString countryCode = JsonUtil::getString(jsonObj_session, "countryCode");
    const QString sessionId = JsonUtil::getString(jsonObj_session, "sessionId");
    const int userId = JsonUtil::getInt(jsonObj_session, "userId");
    const int number = tidalPass.number;
    // This read holds the time limit again. The session values are captured by copy, because the
    // slot has returned by the time the store answers.
    holdEndLimit(tidalPass);
    tidal::ProcCommon::getToken_fromDBAsync(
        this, [this, number, countryCode, sessionId, userId](const tidal::TokenInfo &p_stored) {
            if (tidalPass.number != number || tidalPass.ended)
                return;
            armEndLimit(tidalPass, &ServiceSessionStart::endTidalPass);
            // Joins two sources: the tokens and email from the store, the country, session and
            // user id from the service's answer.
            global.user_forTidal.setLoginInfo(p_stored.access_token, p_stored.refresh_token, countryCode, sessionId,
                                              userId, p_stored.email);
            auto *proc = new tidal::ProcCommon(owner.data());
            connect(proc, &tidal::ProcCommon::signal_completeReq_getSubscription, this,
                    &ServiceSessionStart::slot_completeReq_getSubscription);
            proc->request_getSubscription(userId);
            own(proc, tidalPass);
        });
}

// A renewed token is proved by asking for the session again. On failure the session data is
// cleared, while clearLoginInfo() is left to endTidalPass().
void ServiceSessionStart::slot_completeReq_getRefreshToken(bool flagSuccess, QString)
{
    if (!isCurrent(tidalPass))
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (flagSuccess) {
        user.flagLoginInProgress = true;
        requestTidalSession();
        return;
    }
    user.flagLoginInProgress = false;
    user.clearSessionInfo();
}

void ServiceSessionStart::slot_completeReq_getSubscription(QString errorMsg, QJsonObject jsonObj_subscription)
{
    if (!isCurrent(tidalPass))
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (!errorMsg.isEmpty()) {
        user.flagLoginInProgress = false;
        user.clearSessionInfo();
        return;
    }
    user.flagLoginInProgress = true;
    const QString quality = JsonUtil::getString(jsonObj_subscription, "highestSoundQuality");
    const QString type = JsonUtil::getString(JsonUtil::getJsonObject(jsonObj_subscription, "subscription"), "type");
    // The words become codes here, and before the session is sent on, since the record for the
    // device is built from the user's data.
    user.setSubscription(soundQualityCode(quality), subscriptionTypeCode(type));
    sendTidalSessionToDevice();
    finishTidalChain();
}

// No slot is connected, so the pass does not wait for the device's answer; own() still sees to the
// object's release.
void ServiceSessionStart::sendTidalSessionToDevice()
{
    tidal::LirkSessionInfo_forTidal session = tidal::ConvertData::lirkSessionInfo_ofUser();
    auto *proc = new tidal::ProcLirkPlay_withTidal(owner.data());
    proc->request_set_session_info(session);
    own(proc, tidalPass);
}

// A genre list loaded earlier ends the login at once. Otherwise the flag stays up, and the section
// shut, until the list's answer arrives.
void ServiceSessionStart::finishTidalChain()
{
    if (tidal::ProcCommon::getCount_listGenre() != 0) {
        global.user_forTidal.flagLoginInProgress = false;
        return;
    }
    auto *proc = new tidal::ProcCommon(owner.data());
    // This pass runs the refresh a failed genre list calls for.
    proc->setFlagRefreshed(true);
    connect(proc, &tidal::ProcCommon::signal_completeReq_getListGenre, this,
            &ServiceSessionStart::slot_completeReq_ListGenre);
    proc->request_getListGenres();
    own(proc, tidalPass);
}

// A first failure refreshes the token and runs session, subscription and genres again; if the
// genres fail once more, refreshed is set and the section opens without them.
void ServiceSessionStart::slot_completeReq_ListGenre(bool flag, QString)
{
    if (!isCurrent(tidalPass))
        return;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (flag) {
        // Lowered before the moods are asked for, so the section opens without waiting for them.
        user.flagLoginInProgress = false;
        auto *proc = new tidal::ProcCommon(owner.data());
        proc->request_getListMoods();
        own(proc, tidalPass);
        return;
    }
    if (tidalPass.refreshed) {
        // The genres are asked for again by the next pass.
        user.flagLoginInProgress = false;
        return;
    }
    user.flagLoginInProgress = true;
    requestTidalRefresh();
}

// Does nothing unless p_number is the running pass. The ended mark is set even when the login is
// already settled, which shuts out late replies; the login data is cleared only if the login was
// still in progress.
void ServiceSessionStart::endTidalPass(int p_number)
{
    if (tidalPass.number != p_number || tidalPass.ended)
        return;
    tidalPass.ended = true;
    DataUser_forTIDAL &user = global.user_forTidal;
    if (!user.flagLoginInProgress)
        return;
    user.flagLoginInProgress = false;
    user.clearSessionInfo();
    user.clearLoginInfo();
}

// ---- Qobuz --------------------------------------------------------------

void ServiceSessionStart::startQobuzSession()
{
    DataUser_forQOBUZ &user = global.user_forQobuz;
    // Works as for TIDAL: a new record and number, the limit held during the store read, then the
    // question to the device.
    qobuzPass = Pass{++passCounter};
    if (firstQobuzPass == 0)
        firstQobuzPass = qobuzPass.number;

    user.flagLoginInProgress = true;
    // The device is asked once the stored login is read, so that its answer
    // is weighed against it; the pass's time limits run from then.
    const int number = qobuzPass.number;
    holdEndLimit(qobuzPass);
    qobuz::ProcCommon::loadLoginInfo_fromDBAsync(this, [this, number](const qobuz::UserLoginInfo &p_stored) {
        if (qobuzPass.number != number || qobuzPass.ended)
            return;
        armEndLimit(qobuzPass, &ServiceSessionStart::endQobuzPass);
        DataUser_forQOBUZ &current = global.user_forQobuz;
        // As with TIDAL, an email the user already has keeps the stored login from being applied.
        if (!p_stored.email.isEmpty() && current.getEmail().isEmpty())
            current.setLoginInfo(p_stored.token, p_stored.email, p_stored.user_id, true);
        requestQobuzSession();
    });
}

// The reply and the fallback timer race here too, with flagQobuzSessionAnswered as the mark that
// the device came first.
void ServiceSessionStart::requestQobuzSession()
{
    auto *proc = new qobuz::ProcLirkPlay_withQobuz(owner.data());
    connect(proc, &qobuz::ProcLirkPlay_withQobuz::signal_completeReq_get_session_info, this,
            &ServiceSessionStart::slot_completeReq_get_qsession_info);
    proc->request_get_session_info();
    own(proc, qobuzPass);
    const int number = qobuzPass.number;
    QTimer::singleShot(g_sessionCheckMs, this, [this, number] {
        if (qobuzPass.number == number && !qobuzPass.ended)
            slot_incompleteReq_get_qsession_info();
    });
}

// With no email on the device, the PC logs in with its stored data. A different email on the
// device replaces the PC's login and is saved to the store; the same email with a new token
// changes the user in memory only.
void ServiceSessionStart::slot_completeReq_get_qsession_info(qobuz::LirkSessionInfo_forQobuz sessionInfo)
{
    if (!isCurrent(qobuzPass))
        return;
    DataUser_forQOBUZ &user = global.user_forQobuz;
    flagQobuzSessionAnswered = true;
    const QString deviceEmail = sessionInfo.email;
    const QString pcEmail = user.getEmail();
    if (deviceEmail.isEmpty() && pcEmail.isEmpty()) {
        user.flagLoginInProgress = false;
        return;
    }
    user.flagLoginInProgress = true;
    if (deviceEmail.isEmpty()) {
        loginQobuz();
        return;
    }
    if (pcEmail != deviceEmail) {
        user.setLoginInfo(sessionInfo.user_auth_token, deviceEmail, sessionInfo.user_id, true);
        qobuz::UserLoginInfo info;
        info.email = deviceEmail;
        info.user_id = sessionInfo.user_id;
        info.token = sessionInfo.user_auth_token;
        qobuz::ProcCommon::saveLoginInfo_toDBAsync(info);
    } else if (sessionInfo.user_auth_token != user.getUserAuthToken()) {
        user.setLoginInfo(sessionInfo.user_auth_token, deviceEmail, sessionInfo.user_id, true);
    }
    // Called directly, not through a signal: the sender is still the device request, whose stamp
    // matches the pass, so the isCurrent() check there lets it through.
    slot_completeReq_getqLoginInfo();
}

// Reads the store again because request_login() takes the whole stored record, while the user was
// given its token, email and id.
void ServiceSessionStart::loginQobuz()
{
    const int number = qobuzPass.number;
    holdEndLimit(qobuzPass);
    qobuz::ProcCommon::loadLoginInfo_fromDBAsync(this, [this, number](const qobuz::UserLoginInfo &p_stored) {
        if (qobuzPass.number != number || qobuzPass.ended)
            return;
        armEndLimit(qobuzPass, &ServiceSessionStart::endQobuzPass);
        auto *proc = new qobuz::ProcCommon(owner.data());
        connect(proc, &qobuz::ProcCommon::successLogin, this, &ServiceSessionStart::slot_completeReq_getqLoginInfo);
        connect(proc, &qobuz::ProcCommon::failedLogin, this, &ServiceSessionStart::slot_failedqLogin);
        proc->request_login(p_stored);
        own(proc, qobuzPass);
    });
}

void ServiceSessionStart::slot_incompleteReq_get_qsession_info()
{
    if (flagQobuzSessionAnswered)
        return;
    const int number = qobuzPass.number;
    holdEndLimit(qobuzPass);
    qobuz::ProcCommon::loadLoginInfo_fromDBAsync(this, [this, number](const qobuz::UserLoginInfo &p_stored) {
        if (qobuzPass.number != number || qobuzPass.ended)
            return;
        // Armed before the next check, so that this read is counted off even when the device has
        // answered in the meantime. loginQobuz() may then have a read of its own open, and the
        // limit waits for that one.
        armEndLimit(qobuzPass, &ServiceSessionStart::endQobuzPass);
        if (flagQobuzSessionAnswered)
            return;
        DataUser_forQOBUZ &user = global.user_forQobuz;
        // Without a stored password the login ends here. Otherwise the stored token is taken as it
        // stands, with no request to log in.
        if (p_stored.password.isEmpty()) {
            user.flagLoginInProgress = false;
            return;
        }
        user.flagLoginInProgress = true;
        user.setLoginInfo(p_stored.token, p_stored.email, p_stored.user_id, true);
        slot_completeReq_getqLoginInfo();
    });
}

void ServiceSessionStart::slot_completeReq_getqLoginInfo()
{
    if (!isCurrent(qobuzPass))
        return;
    // Unlike TIDAL, the section opens before the genres are asked for, and their answer has no
    // influence on the pass.
    global.user_forQobuz.flagLoginInProgress = false;
    if (qobuz::ProcCommon::getCount_listGenre() != 0)
        return;
    auto *proc = new qobuz::ProcCommon(owner.data());
    proc->request_getListGenres();
    own(proc, qobuzPass);
}

void ServiceSessionStart::slot_failedqLogin(QString)
{
    // A refused login must not keep the Qobuz section shut.
    if (isCurrent(qobuzPass))
        global.user_forQobuz.flagLoginInProgress = false;
}

// Follows endTidalPass(): a pass still logging in when its limit runs out loses its login data, a
// settled one is just closed to late replies.
void ServiceSessionStart::endQobuzPass(int p_number)
{
    if (qobuzPass.number != p_number || qobuzPass.ended)
        return;
    qobuzPass.ended = true;
    DataUser_forQOBUZ &user = global.user_forQobuz;
    if (!user.flagLoginInProgress)
        return;
    user.flagLoginInProgress = false;
    user.clearLoginInfo();
}

// ---- passes -------------------------------------------------------------

void ServiceSessionStart::slot_change_device_state()
{
    // A service whose login is running is passed over, so repeated device changes do not restart
    // it; once it has settled, the next change begins a new pass.
    if (!global.user_forTidal.flagLoginInProgress)
        startTidalSession();
    if (!global.user_forQobuz.flagLoginInProgress)
        startQobuzSession();
}

// Cuts short the first passes alone. If the first was number 1 and number 3 is running, the
// numbers differ and nothing happens; if number 1 is still logging in, its login is dropped at
// once.
void ServiceSessionStart::slot_sectionleft_active()
{
    endTidalPass(firstTidalPass);
    endQobuzPass(firstQobuzPass);
}
