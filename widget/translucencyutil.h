#pragma once
// Windows with see-through parts (rounded corners, a toast's fade) are drawn
// over what lies beneath them only by a compositing manager. A plain X11
// screen without one draws those parts black and may leave a window over a
// see-through one undrawn, so there such windows are opaque instead, in the
// colour of their panel, with square corners.
#include <QColor>

class QWidget;

namespace TranslucencyUtil {

// The ground of the dark dialog and popup panels.
inline QColor panelGround()
{
    return QColor(0x33, 0x33, 0x33);
}

// Whether see-through windows show what lies beneath them: on X11 while a
// compositing manager owns the screen's selection; every other platform
// (offscreen, Wayland, Windows, macOS) composes windows itself.
bool isCompositing();

// Tests decide in place of the screen; clearCompositingForTest asks the
// screen again.
void setCompositingForTest(bool p_flagCompositing);
void clearCompositingForTest();

// Makes the top-level p_window see-through where isCompositing(); else
// opaque, as paintGround makes it.
void setGround(QWidget *p_window, const QColor &p_ground = panelGround());
// Paints p_ground beneath the content of the opaque top-level p_window,
// whose style sheet leaves its ground clear: an opaque window shows that
// black.
void paintGround(QWidget *p_window, const QColor &p_ground = panelGround());

} // namespace TranslucencyUtil
