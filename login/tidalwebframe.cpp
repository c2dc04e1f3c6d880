/*
 * Leaves room in a dialog for a web view that is made late: the first paint queues makeView on the
 * event loop, which puts the view into the layout and announces it by signal.
 */
#include "login/tidalwebframe.h"

#include "core/webenginestart.h"
#include "login/tidalwebview.h"
#include "login/webpagenotice.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tidal {

TidalWebFrame::TidalWebFrame(QWidget *parent, ViewMaker p_makeView)
    : QWidget(parent)
    , m_makeView(std::move(p_makeView))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!WebEngineStart::canRunPages()) {
        // Set here so that paintEvent never queues makeView beside the notice.
        flagViewAsked = true;
        layout->addWidget(WebPageNotice::create(this));
    }
}

void TidalWebFrame::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (flagViewAsked)
        return;
    // Set before the timer runs, since more paints may come before makeView does.
    flagViewAsked = true;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, &TidalWebFrame::makeView);
}

void TidalWebFrame::makeView()
{
    m_view = m_makeView(this);
    layout()->addWidget(m_view);
    m_view->show();
    emit signal_viewReady(m_view);
}

} // namespace tidal
