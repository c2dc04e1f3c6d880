#pragma once
// The web view of the TIDAL login dialog. Every page of the login, new
// windows included, is shown in this one view.
#include <QWebEngineView>

class QWebEnginePage;

namespace tidal {

class TidalWebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit TidalWebView(QWidget *parent);

    // Puts p_page in the view and gives the view the focus.
    void showPage(QWebEnginePage *p_page);
};

} // namespace tidal
