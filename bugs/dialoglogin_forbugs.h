#pragma once
// The Bugs login: the service's own login page in a web view (OAuth 2.0
// authorization code). The service sends the browser on to the configured
// callback page, which shows the outcome as JSON text; only that page,
// bringing back this login's random state, is read. A code is kept in the
// Bugs session of `global`; the token request follows outside the dialog.
#include <QDialog>
#include <QString>
#include <QUrl>

class QPushButton;
class QVBoxLayout;

namespace tidal {
class TidalWebFrame;
class TidalWebView;
} // namespace tidal

namespace bugs {

class BugsWebView;

class DialogLogin_forBugs : public QDialog {
    Q_OBJECT
public:
    explicit DialogLogin_forBugs(QWidget *parent);

    // "<secure>/oauth/2/member/login" with the login's items and the state.
    static QUrl makeLoginUrl(const QString &p_state);

    QString state() const { return m_state; }
    // Null until the dialog has been drawn, and where pages cannot run.
    BugsWebView *webView() const;

signals:
    void signal_successLogin();

private slots:
    void slot_goBack_webView();
    void slot_loadFirstPage(tidal::TidalWebView *p_view);
    void slot_finishLoadingUrl(bool p_ok);

private:
    void finishLogin(const QString &p_pageText);

    QVBoxLayout *vl_content = nullptr;
    tidal::TidalWebFrame *m_webFrame = nullptr;
    QPushButton *btn_back = nullptr;
    QString m_state;
};

} // namespace bugs
