#include "login/tidalwebview.h"

#include <QWebEnginePage>

namespace tidal {

TidalWebView::TidalWebView(QWidget *parent)
    : QWebEngineView(parent)
{
}

void TidalWebView::showPage(QWebEnginePage *p_page)
{
    QWidget *top = window();
    // Only a window of its own is hidden while the page changes; the dialog stays.
    const bool ownWindow = top == this;
    if (ownWindow)
        top->hide();
    setPage(p_page);
    setFocus(Qt::ActiveWindowFocusReason);
    setFocus(Qt::PopupFocusReason);
    setFocus(Qt::OtherFocusReason);
    show();
    if (ownWindow)
        top->show();
}

} // namespace tidal
