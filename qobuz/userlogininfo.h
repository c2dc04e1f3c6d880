#pragma once
// A Qobuz login as the API client holds it and as table User_Qobuz stores
// it: the e-mail and password typed, and the user id and token of the
// login reply.
#include <QString>

namespace qobuz {

struct UserLoginInfo {
    QString email;    // sent as "username"
    QString password; // as typed; only its digest leaves the program
    QString user_id;  // decimal text
    QString token;    // "user_auth_token"
    // Kept in (or read back from) the stored login.
    bool flagSavedLoginInfo = false;
};

} // namespace qobuz
