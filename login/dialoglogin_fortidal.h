#pragma once
// The TIDAL login: TIDAL's own login page in a web view (OAuth 2.0
// authorization code with PKCE, S256). TIDAL sends the browser on to the
// configured redirect page, which shows the code as JSON text; the dialog
// keeps the code in Global and reports success. The token request follows
// outside the dialog.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QVBoxLayout;
class QPushButton;

namespace tidal {

class TidalWebFrame;
class TidalWebView;

class DialogLogin_forTidal : public QDialog {
    Q_OBJECT
public:
    // What the redirect page's text says.
    struct LoginResult {
        QString code;
        QString error;
        QString errorDescription;
    };

    explicit DialogLogin_forTidal(QWidget *parent);

    // 43 characters drawn at random from the unreserved set.
    static QString makeCodeVerifier();
    // Unpadded base64url of the SHA-256 digest of the verifier.
    static QString makeCodeChallenge(const QString &p_verifier);
    static QString makeState();
    // The login page base + "/authorize" with the login's items, then "state".
    static QUrl makeAuthorizeUrl(const QString &p_codeChallenge, const QString &p_state);
    // True only for the configured redirect page (scheme, host, port, path)
    // carrying this login's state.
    static bool isRedirectPage(const QUrl &p_page, const QUrl &p_redirect, const QString &p_state);
    // Reads "code", "error" and "error_description" of the page text.
    static LoginResult applyLoginResult(const QString &p_text);

    QString state() const { return m_state; }
    // Null until the dialog has been drawn, and where pages cannot run.
    TidalWebView *webView() const;

signals:
    void signal_successLogin();

private slots:
    void slot_goBack_webView();
    void slot_loadFirstPage(TidalWebView *p_view);
    void slot_finishLoadingUrl(bool p_ok);

private:
    void setUIControl_webView();
    void finishLogin(const LoginResult &p_result);

    QVBoxLayout *vl_content = nullptr;
    TidalWebFrame *m_webFrame = nullptr;
    QPushButton *btn_back = nullptr;
    QString m_state;
};

} // namespace tidal
