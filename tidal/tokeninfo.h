#pragma once
// The stored TIDAL login: the token row of table User_Tidal in memory.
#include <QString>

namespace tidal {

struct TokenInfo {
    QString access_token;
    QString refresh_token;
    QString token_type;   // "Bearer" when taken from a device session
    int expires_in = 0;   // seconds, as TIDAL reports them
    QString email;        // the TIDAL user name of the login
    bool found = false;   // a row was read
};

} // namespace tidal
