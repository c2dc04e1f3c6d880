/*
 * Runs the Bugs sign-in in a web view and leaves an authorization code in the global user session.
 * The constructor builds the frame; once its view is ready the login page is loaded, and after
 * each load the page's address is compared with the callback address and this dialog's state. Only
 * a matching page has its text read, asynchronously, and finishLogin then either keeps the code
 * and accepts the dialog or shows a message and leaves it open.
 */
#include "bugs/dialoglogin_forbugs.h"

#include "bugs/bugswebpage.h"
#include "bugs/bugswebview.h"
#include "core/cloudapi.h"
#include "core/global.h"
#include "core/urlutil.h"
#include "login/dialoglogin_fortidal.h"
#include "login/tidalwebframe.h"
#include "login/webloginframe.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineHistory>

namespace bugs {

// The state and the reading of the callback page are those of the TIDAL login.
using WebLogin = tidal::DialogLogin_forTidal;

DialogLogin_forBugs::DialogLogin_forBugs(QWidget *parent)
    : QDialog(parent)
    , m_state(WebLogin::makeState())
{
    vl_content = WebLoginFrame::build(this, QSize(700, 680), tr("Bugs login"), btn_back);
    connect(btn_back, &QPushButton::clicked, this, &DialogLogin_forBugs::slot_goBack_webView);

    // The factory makes the frame create a BugsWebView, and the static_cast in webView() relies on
    // exactly that.
    m_webFrame = new tidal::TidalWebFrame(this, [](QWidget *p_parent) { return new BugsWebView(p_parent); });
    connect(m_webFrame, &tidal::TidalWebFrame::signal_viewReady, this, &DialogLogin_forBugs::slot_loadFirstPage);
    vl_content->addWidget(m_webFrame, 1);
}

BugsWebView *DialogLogin_forBugs::webView() const
{
    return static_cast<BugsWebView *>(m_webFrame->view());
}

void DialogLogin_forBugs::slot_loadFirstPage(tidal::TidalWebView *p_view)
{
    // The page runs scripts and opens windows (TidalWebPage).
    auto *page = new BugsWebPage(this);
    // Connected before load() starts, so that the end of the first page is seen too.
    connect(page, &QWebEnginePage::loadFinished, this, &DialogLogin_forBugs::slot_finishLoadingUrl);
    p_view->showPage(page);
    page->load(makeLoginUrl(m_state));
}

QUrl DialogLogin_forBugs::makeLoginUrl(const QString &p_state)
{
    QUrlQuery query;
    UrlUtil::addValue(query, "response_type", "code");
    UrlUtil::addValue(query, "client_id", global.bugs_clientId);
    UrlUtil::addValue(query, "redirect_uri", global.bugs_redirectUrl);
    UrlUtil::addValue(query, "state", p_state);
    return CloudApi::url(global.bugs_secureUrl, "/oauth/2/member/login", query);
}

void DialogLogin_forBugs::slot_goBack_webView()
{
    BugsWebView *view = webView();
    if (view && view->history()->canGoBack())
        view->back();
}

void DialogLogin_forBugs::slot_finishLoadingUrl(bool)
{
    // The arrow is refreshed after each load, failed ones included, because the history may have
    // changed.
    UiUtil::setButtonImage(btn_back, webView()->history()->canGoBack() ? ":/images/icon_back_w.png"
                                                                       : ":/images/icon_back_g.png");
    // The slot learns from sender() which page has finished; called directly, it would get null
    // and stop at the next test.
    auto *page = qobject_cast<QWebEnginePage *>(sender());
    if (!page || !WebLogin::isRedirectPage(page->url(), QUrl(global.bugs_redirectUrl), m_state))
        return;
    // The answer may come after the dialog is gone.
    QPointer<DialogLogin_forBugs> self(this);
    page->runJavaScript("document.body.textContent", [self](const QVariant &p_text) {
        if (self)
            self->finishLogin(p_text.toString());
    });
}

void DialogLogin_forBugs::finishLogin(const QString &p_pageText)
{
    const WebLogin::LoginResult result = WebLogin::applyLoginResult(p_pageText);
    if (!result.error.isEmpty()) {
        webView()->back();
        ToastMsg::show(this, QString(), result.errorDescription);
        return;
    }
    // A page without a code is no login: the user may try again.
    if (result.code.isEmpty()) {
        ToastMsg::show(this, QString(), tr("The Bugs login did not complete. Please try again."));
        return;
    }
    // The code is stored before the signal, so a slot that requests the token at once already
    // finds it.
    global.user_forBugs.setAuthCode(result.code);
    emit signal_successLogin();
    accept();
}

} // namespace bugs
