#pragma once
// A page of the Bugs login: the login pages' new windows show in the same
// view and give it back when they close; alerts become toasts; no cookie
// of the login outlives the process. It opens only pages of the Bugs login
// host and its redirect address.
#include "login/tidalwebpage.h"

namespace bugs {

class BugsWebPage : public tidal::TidalWebPage {
    Q_OBJECT
public:
    explicit BugsWebPage(QObject *parent);

protected:
    tidal::TidalWebPage *newPopupPage(QObject *p_owner) override;
};

} // namespace bugs
