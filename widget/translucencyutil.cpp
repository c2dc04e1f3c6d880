#include "widget/translucencyutil.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

// Linked where the build found xcb (CMakeLists.txt).
#if defined(Q_OS_LINUX) && __has_include(<xcb/xcb.h>)
#define TRANSLUCENCY_ASKS_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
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

#ifdef TRANSLUCENCY_ASKS_XCB
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// A connection of its own to the display Qt uses: Qt's own is public only
// through its X11 extras module.
class X11CompositorProbe
{
public:
    X11CompositorProbe()
        : connection(xcb_connect(nullptr, &screen))
    {
        if (xcb_connection_has_error(connection))
            return;
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr),
            &std::free);
        if (reply)
            selection = reply->atom;
    }
    ~X11CompositorProbe() { xcb_disconnect(connection); }
    X11CompositorProbe(const X11CompositorProbe &) = delete;
    X11CompositorProbe &operator=(const X11CompositorProbe &) = delete;

    // A compositing manager owns the screen's selection while it runs; one
    // that starts or stops later counts for the windows made after.
    bool hasCompositor() const
    {
        if (selection == XCB_ATOM_NONE)
            return false;
        const XcbReply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
            &std::free);
        return reply && reply->owner != XCB_WINDOW_NONE;
    }

private:
    int screen = 0;
    xcb_connection_t *connection;
    xcb_atom_t selection = XCB_ATOM_NONE;
};
#endif

bool askX11Screen()
{
#ifdef TRANSLUCENCY_ASKS_XCB
    static const X11CompositorProbe probe;
    return probe.hasCompositor();
#else
    // Unknown: an opaque window is drawn right with or without one.
    return false;
#endif
}

} // namespace

bool isCompositing()
{
    if (compositingForTest >= 0)
        return compositingForTest == 1;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    return askX11Screen();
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
