/*
 * Sets the cookie policy and the allowed addresses of the login page; a popup gets a page of this
 * same class, so both apply there too.
 */
#include "bugs/bugswebpage.h"

#include "core/global.h"

#include <QWebEngineProfile>

namespace bugs {

BugsWebPage::BugsWebPage(QObject *parent)
    : tidal::TidalWebPage(parent)
{
    profile()->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    setAllowedPages(WebLoginPages({global.bugs_secureUrl}, global.bugs_redirectUrl));
}

tidal::TidalWebPage *BugsWebPage::newPopupPage(QObject *p_owner)
{
    return new BugsWebPage(p_owner);
}

} // namespace bugs
