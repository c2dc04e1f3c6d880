#pragma once
// A page of the TIDAL login. Pages that the login opens as new windows
// appear in the same view; when such a page closes itself, the page that
// opened it comes back. Script alerts become toast messages, as plain text.
// The page goes only to the pages its login allows (WebLoginPages): another
// address is refused, and a new window whose first page is one is never
// shown.
#include "login/webloginpages.h"

#include <QPointer>
#include <QWebEnginePage>

namespace tidal {

class TidalWebView;

class TidalWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // p_owner: the widget that owns the page (parent of toast messages).
    explicit TidalWebPage(QObject *p_owner);

    TidalWebPage *opener() const { return m_opener.data(); }
    // The TIDAL login's pages unless set; new windows take the opener's.
    void setAllowedPages(const WebLoginPages &p_pages) { m_pages = p_pages; }

protected:
    // The page a new window of this one opens in; a service's own page
    // kind overrides it.
    virtual TidalWebPage *newPopupPage(QObject *p_owner);
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private slots:
    void slot_windowCloseRequested();

private:
    TidalWebView *webView() const;

    QPointer<QObject> m_owner;
    QPointer<TidalWebPage> m_opener; // null for the first page
    WebLoginPages m_pages;
    // A new window is shown once its first page is allowed.
    bool m_flagShown = true;
};

} // namespace tidal
