/*
 * Copies one device session into two places: the TIDAL user in global, through three calls for
 * session, login and sound quality, and a token record handed to ProcCommon for storing.
 */
#include "tidal/tidaldevicesession.h"

#include "core/global.h"
#include "tidal/proccommon.h"

namespace tidal {

void takeOverDeviceSession(const LirkSessionInfo_forTidal &p_session)
{
    DataUser_forTIDAL &user = global.user_forTidal;
    user.setSessionInfo(p_session.authorization_token, p_session.country_code, p_session.userId,
                        p_session.user_id_name, true);
    user.setLoginInfo(p_session.authorization_token, p_session.refresh_token, p_session.country_code,
                      p_session.sessionId, p_session.userId, p_session.user_id_name);
    user.setSubscription(p_session.highestSoundQuality, p_session.soundQuality);

    // The user name goes into the email field, and expires_in is set to 0, not read from the
    // session.
    TokenInfo token;
    token.access_token = p_session.authorization_token;
    token.refresh_token = p_session.refresh_token;
    token.token_type = QStringLiteral("Bearer");
    token.expires_in = 0;
    token.email = p_session.user_id_name;
    ProcCommon::saveToken_toDBAsync(token);
}

} // namespace tidal
