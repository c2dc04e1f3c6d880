#pragma once
// The room of a web login's page in its dialog. The web engine's start
// blocks for seconds on a busy machine, so the view is made only once the
// dialog has been drawn: the dialog shows at once, and its page loads
// inside it. Where web pages cannot run here (WebEngineStart::canRunPages)
// the notice stands in the page's place, and no part of the engine is made.
#include <QWidget>

#include <functional>

namespace tidal {

class TidalWebView;

class TidalWebFrame : public QWidget {
    Q_OBJECT
public:
    using ViewMaker = std::function<TidalWebView *(QWidget *p_parent)>;

    TidalWebFrame(QWidget *parent, ViewMaker p_makeView);

    // Null until signal_viewReady, and always where pages cannot run.
    TidalWebView *view() const { return m_view; }

signals:
    // The view is in place and shown; the dialog gives it its first page.
    void signal_viewReady(TidalWebView *p_view);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void makeView();

    ViewMaker m_makeView;
    TidalWebView *m_view = nullptr;
    bool flagViewAsked = false;
};

} // namespace tidal
