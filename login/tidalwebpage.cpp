#include "login/tidalwebpage.h"

#include "login/tidalwebview.h"
#include "widget/toastmsg.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace tidal {

TidalWebPage::TidalWebPage(QObject *p_owner)
    : QWebEnginePage(p_owner)
    , m_owner(p_owner)
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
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
    TidalWebPage *page = newPopupPage(m_owner.data());
    page->m_opener = this;
    if (TidalWebView *shown = webView())
        shown->showPage(page);
    return page;
}

void TidalWebPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    ToastMsg::show(qobject_cast<QWidget *>(m_owner.data()), QString(), msg);
}

void TidalWebPage::slot_windowCloseRequested()
{
    TidalWebView *shown = webView();
    if (m_opener && shown)
        shown->showPage(m_opener.data());
}

} // namespace tidal
