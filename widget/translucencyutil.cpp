#include "widget/translucencyutil.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// Linked on every X11 build (CMakeLists.txt), which adds this definition.
#ifdef QT_X11EXTRAS_LIB
#include <QX11Info>
#endif

namespace TranslucencyUtil {

namespace {

// -1: ask the screen; 0 or 1: what a test decided.
int compositingForTest = -1;

// Fills the window's ground before the window paints.
class GroundPainter : public QObject
{
public:
    GroundPainter(QWidget *p_window, const QColor &p_ground)
        : QObject(p_window)
        , ground(p_ground)
    {
    }

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_event->type() == QEvent::Paint) {
            QPainter painter(static_cast<QWidget *>(p_watched));
            painter.fillRect(static_cast<QPaintEvent *>(p_event)->rect(), ground);
        }
        return false;
    }

private:
    QColor ground;
};

} // namespace

bool isCompositing()
{
    if (compositingForTest >= 0)
        return compositingForTest == 1;
#ifdef QT_X11EXTRAS_LIB
    // Qt's own connection follows the compositing manager's selection as it
    // is taken and given up, on the display Qt opened.
    if (QX11Info::isPlatformX11())
        return QX11Info::isCompositingManagerRunning();
#endif
    return true;
}

void setCompositingForTest(bool p_flagCompositing)
{
    compositingForTest = p_flagCompositing ? 1 : 0;
}

void clearCompositingForTest()
{
    compositingForTest = -1;
}

void setGround(QWidget *p_window, const QColor &p_ground)
{
    const bool flagSeeThrough = isCompositing();
    p_window->setAttribute(Qt::WA_TranslucentBackground, flagSeeThrough);
    if (!flagSeeThrough)
        paintGround(p_window, p_ground);
}

void paintGround(QWidget *p_window, const QColor &p_ground)
{
    p_window->installEventFilter(new GroundPainter(p_window, p_ground));
}

} // namespace TranslucencyUtil
