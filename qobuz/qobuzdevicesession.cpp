#include "qobuz/qobuzdevicesession.h"

#include "core/global.h"
#include "qobuz/proccommon.h"

#include <QCoreApplication>

namespace qobuz {

void takeOverDeviceSession(const LirkSessionInfo_forQobuz &p_session)
{
    global.user_forQobuz.setLoginInfo(p_session.user_auth_token, p_session.email, p_session.user_id, true);
    // The stored row is read without waiting for the credential store; it is
    // replaced once its password is known.
    ProcCommon::loadLoginInfo_fromDBAsync(QCoreApplication::instance(), [p_session](const UserLoginInfo &p_stored) {
        UserLoginInfo login;
        login.email = p_session.email;
        login.password = p_stored.email == p_session.email ? p_stored.password : QString();
        login.user_id = p_session.user_id;
        login.token = p_session.user_auth_token;
        login.flagSavedLoginInfo = true;
        ProcCommon::saveLoginInfo_toDBAsync(login);
    });
}

} // namespace qobuz
