#include "bugs/bugswebpage.h"

#include <QWebEngineProfile>

namespace bugs {

BugsWebPage::BugsWebPage(QObject *parent)
    : tidal::TidalWebPage(parent)
{
    profile()->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
}

tidal::TidalWebPage *BugsWebPage::newPopupPage(QObject *p_owner)
{
    return new BugsWebPage(p_owner);
}

} // namespace bugs
