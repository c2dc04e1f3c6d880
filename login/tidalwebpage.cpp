/*
 * Keeps a login and the windows it opens inside one view. createWindow makes a page that starts
 * unshown and takes over the opener's allowed pages; its first allowed main-frame navigation puts
 * it into the opener's view, and its close request puts the opener back. Owner and opener are held
 * by QPointer, so a deleted one reads as null.
 */
#include "login/tidalwebpage.h"

#include "core/global.h"
#include "core/lirklog.h"
#include "login/tidalwebview.h"
#include "widget/toastmsg.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace tidal {

TidalWebPage::TidalWebPage(QObject *p_owner)
    : QWebEnginePage(p_owner)
    , m_owner(p_owner)
    , m_pages({global.tidal_loginUrl, global.tidal_authUrl}, global.redirectUrl)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    // Lets scripts open windows without a user's click; createWindow receives them.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    profile()->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    connect(this, &QWebEnginePage::windowCloseRequested, this, &TidalWebPage::slot_windowCloseRequested);
}

TidalWebView *TidalWebPage::webView() const
{
    return qobject_cast<TidalWebView *>(view());
}

TidalWebPage *TidalWebPage::newPopupPage(QObject *p_owner)
{
    return new TidalWebPage(p_owner);
}

QWebEnginePage *TidalWebPage::createWindow(WebWindowType)
{
    // The owner, not this page, is handed on as parent, so the new page is not deleted along with
    // its opener.
    TidalWebPage *page = newPopupPage(m_owner.data());
    page->m_opener = this;
    page->m_pages = m_pages;
    page->m_flagShown = false;
    return page;
}

void TidalWebPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    ToastMsg::show(qobject_cast<QWidget *>(m_owner.data()), QString(), msg);
}

bool TidalWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // What fills the view is the main frame's page; the frames inside it
    // (a sign-in widget of another host) stay the page's own affair.
    if (!isMainFrame)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    if (!m_pages.allows(url)) {
        qCInfo(LirkLog::tidal).noquote() << "login page refused:" << url.scheme() << url.host();
        // A new window that would open elsewhere never shows and goes.
        if (!m_flagShown)
            deleteLater();
        // deleteLater only queues the deletion, so the page still exists while this call returns.
        return false;
    }
    if (!m_flagShown) {
        m_flagShown = true;
        if (TidalWebView *shown = m_opener ? m_opener->webView() : nullptr)
            shown->showPage(this);
    }
    return true;
}

void TidalWebPage::slot_windowCloseRequested()
{
    TidalWebView *shown = webView();
    // A first page has no opener, so its close request changes nothing.
    if (m_opener && shown)
        shown->showPage(m_opener.data());
}

} // namespace tidal
