/*
 * Runs TIDAL's login in a web page and picks the authorization code off the redirect page. The
 * constructor draws a new state and code verifier; once the web frame reports its view,
 * slot_loadFirstPage puts a page in it and loads the authorize address with the verifier's
 * challenge. Each finished load of that page is tested with isRedirectPage, and only a match has
 * its text read and passed to finishLogin. That keeps the code in global and accepts, or steps
 * back a page with a message so that the user can go on.
 */
#include "login/dialoglogin_fortidal.h"

#include "core/global.h"
#include "login/tidalwebframe.h"
#include "login/tidalwebpage.h"
#include "login/tidalwebview.h"
#include "login/webloginframe.h"
#include "login/webloginpages.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineProfile>

namespace tidal {

namespace {

const char kUnreserved[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Used for both the verifier and the state. system() draws from the operating system's random
// source, so there is no seed from which the values could be repeated.
QString randomText(int p_length)
{
    // sizeof counts the closing zero byte too: 67 - 1 = 66 characters. bounded(66) gives 0 to 65,
    // so the zero byte is never picked.
    const int choices = int(sizeof(kUnreserved)) - 1;
    QString out;
    out.reserve(p_length);
    for (int i = 0; i < p_length; ++i)
        out += QLatin1Char(kUnreserved[QRandomGenerator::system()->bounded(choices)]);
    return out;
}

// Key and value are encoded one by one, so an "&" or "=" inside them cannot split the query: the
// value "a/b=c" goes out as "a%2Fb%3Dc".
QByteArray item(const QString &p_key, const QString &p_value)
{
    return QUrl::toPercentEncoding(p_key) + '=' + QUrl::toPercentEncoding(p_value);
}

} // namespace

DialogLogin_forTidal::DialogLogin_forTidal(QWidget *parent)
    : QDialog(parent)
    , m_state(makeState())
{
    // A new verifier for each login; the token request reads it from Global.
    global.tidal_codeVerifier = makeCodeVerifier();

    vl_content = WebLoginFrame::build(this, QSize(700, 800), tr("TIDAL Log in  "), btn_back);
    // btn_back is null until build() has filled it in, so this connect has to follow that call.
    connect(btn_back, &QPushButton::clicked, this, &DialogLogin_forTidal::slot_goBack_webView);
    setUIControl_webView();
}

void DialogLogin_forTidal::setUIControl_webView()
{
    m_webFrame = new TidalWebFrame(this, [](QWidget *p_parent) { return new TidalWebView(p_parent); });
    connect(m_webFrame, &TidalWebFrame::signal_viewReady, this, &DialogLogin_forTidal::slot_loadFirstPage);
    vl_content->addWidget(m_webFrame, 1);
}

TidalWebView *DialogLogin_forTidal::webView() const
{
    return m_webFrame->view();
}

void DialogLogin_forTidal::slot_loadFirstPage(TidalWebView *p_view)
{
    // The page runs scripts and opens windows (TidalWebPage).
    auto *firstPage = new TidalWebPage(this);
    connect(firstPage, &QWebEnginePage::loadFinished, this, &DialogLogin_forTidal::slot_finishLoadingUrl);
    p_view->showPage(firstPage);
    const QUrl url = makeAuthorizeUrl(makeCodeChallenge(global.tidal_codeVerifier), m_state);
    // Nothing of a login outlives the dialog.
    p_view->page()->profile()->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // Loading comes last: the page with its loadFinished connection and the cookie policy must be
    // in place before the first request goes out.
    p_view->load(url);
}

QString DialogLogin_forTidal::makeCodeVerifier()
{
    // PKCE allows verifiers of 43 to 128 characters, so 43 is the shortest that may be used.
    return randomText(43);
}

QString DialogLogin_forTidal::makeCodeChallenge(const QString &p_verifier)
{
    // The verifier is plain ASCII, so toLatin1() loses nothing. The digest has 32 bytes, which
    // base64 turns into 44 characters ending in one "="; without that padding the challenge is 43
    // long.
    const QByteArray digest = QCryptographicHash::hash(p_verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString DialogLogin_forTidal::makeState()
{
    return randomText(32);
}

QUrl DialogLogin_forTidal::makeAuthorizeUrl(const QString &p_codeChallenge, const QString &p_state)
{
    const QList<QByteArray> items{
        item("client_id", global.tidal_clientId),
        // This item goes out with its percent signs as they stand.
        QByteArrayLiteral("restrictSignup%20=%20true"),
        item("lang", "en"),
        item("response_type", "code"),
        item("geo", "KR"),
        item("campaignId", "default"),
        item("restrictSignup", "true"),
        item("code_challenge", p_codeChallenge),
        item("code_challenge_method", "S256"),
        item("redirect_uri", global.redirectUrl),
        item("state", p_state),
    };
    QUrl url(global.tidal_loginUrl + QStringLiteral("/authorize"));
    // The items are percent-encoded already, so StrictMode has QUrl take the string as it is,
    // without trying to correct it.
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

bool DialogLogin_forTidal::isRedirectPage(const QUrl &p_page, const QUrl &p_redirect, const QString &p_state)
{
    // An empty state is refused because a page without a "state" item yields an empty value too,
    // and the comparison below would then match.
    if (!p_redirect.isValid() || p_state.isEmpty())
        return false;
    if (!WebLoginPages::isAt(p_page, p_redirect))
        return false;
    return QUrlQuery(p_page).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == p_state;
}

DialogLogin_forTidal::LoginResult DialogLogin_forTidal::applyLoginResult(const QString &p_text)
{
    // Text that is not a JSON object gives an empty object and so three empty strings, which
    // finishLogin treats as a login without a code. Nothing is stored here.
    const QJsonObject obj = QJsonDocument::fromJson(p_text.toUtf8()).object();
    return {obj.value("code").toString(), obj.value("error").toString(), obj.value("error_description").toString()};
}

void DialogLogin_forTidal::slot_goBack_webView()
{
    TidalWebView *view = webView();
    // The Back button can be clicked before the view exists, hence the test for null.
    if (view && view->history()->canGoBack())
        view->back();
}

void DialogLogin_forTidal::slot_finishLoadingUrl(bool)
{
    auto *page = qobject_cast<QWebEnginePage *>(sender());
    // This slot runs after every load of the page, and the pages on the way to the redirect page
    // end here. The load's success flag is not used; the address and the state decide.
    if (!page || !isRedirectPage(page->url(), QUrl(global.redirectUrl), m_state))
        return;
    // The script's answer comes later, when the dialog may be gone. The QPointer is null then and
    // the answer is dropped.
    QPointer<DialogLogin_forTidal> self(this);
    page->runJavaScript("document.body.textContent", [self](const QVariant &p_text) {
        if (self)
            self->finishLogin(applyLoginResult(p_text.toString()));
    });
}

void DialogLogin_forTidal::finishLogin(const LoginResult &p_result)
{
    // An error is looked at first, so it wins even if the text also holds a code. Going back
    // leaves the redirect page, and the dialog stays open.
    if (!p_result.error.isEmpty()) {
        webView()->back();
        ToastMsg::show(this, QString(), p_result.errorDescription);
        return;
    }
    // A page without a code is no login: the user may try again.
    if (p_result.code.isEmpty()) {
        webView()->back();
        ToastMsg::show(this, QString(), tr("The TIDAL login did not complete. Please try again."));
        return;
    }
    // Stored before accept() and the signal, so that both the caller of exec() and the receivers
    // of signal_successLogin find the code there.
    global.tidal_codeValue = p_result.code;
    accept();
    emit signal_successLogin();
}

} // namespace tidal
