#pragma once
// The stored Bugs login: the token row of table User_Bugs in memory.
#include <QString>

namespace bugs {

struct TokenInfo {
    QString access_token;
    QString refresh_token;
    int expires_in = 0;   // seconds, as the service gives them
    QString token_type;
    QString scope;
};

} // namespace bugs
