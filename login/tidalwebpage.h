#pragma once
// A page of the TIDAL login. Pages that the login opens as new windows
// appear in the same view; when such a page closes itself, the page that
// opened it comes back. Script alerts become toast messages.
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

protected:
    // The page a new window of this one opens in; a service's own page
    // kind overrides it.
    virtual TidalWebPage *newPopupPage(QObject *p_owner);
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;

private slots:
    void slot_windowCloseRequested();

private:
    TidalWebView *webView() const;

    QPointer<QObject> m_owner;
    QPointer<TidalWebPage> m_opener; // null for the first page
};

} // namespace tidal
