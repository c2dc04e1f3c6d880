#pragma once
// The application's style beneath its style sheet: it draws the keyboard's
// focus mark. A style sheet draws a control's focus frame ("outline") round
// its contents, inside the padding (a square box in a pill), so a styled
// widget whose "keyboardFocus" property is true (KeyboardFocusMark) gets a
// ring of two pixels in the application's gold (white on a gold ground)
// here instead, just inside its shape, the label untouched. The ring reads
// no style sheet: its ground is the button colour Qt's own reading of the
// sheets put into the widget's palette, and a rounded shape and a ground
// under the mouse and a border are stated by the code that styles the
// widget (setShapeRadius, setHoverGround, setOutline), beside its sheet.
// Focused otherwise, a styled widget shows no frame (the platform's focus
// box would fill a dark rectangle behind its label, and a drop-down's frame
// would turn blue after a mouse pick); a widget of the platform's look
// keeps the platform's frame. Painted as one rounded path: nothing is
// computed per pixel.
#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement p_element, const QStyleOption *p_option, QPainter *p_painter,
                       const QWidget *p_widget = nullptr) const override;
    void drawComplexControl(ComplexControl p_control, const QStyleOptionComplex *p_option, QPainter *p_painter,
                            const QWidget *p_widget = nullptr) const override;

    // The ring's colour on a ground of p_ground.
    static QColor ringColour(const QColor &p_ground);
    // The radius of the rounded border p_widget's sheet gives it, for the
    // ring to follow; 0 (square) where none is stated.
    static void setShapeRadius(QWidget *p_widget, qreal p_radius);
    static qreal shapeRadius(const QWidget *p_widget);
    // The ground p_widget's sheet gives it under the mouse (a ":hover"
    // rule), for the ring's colour there; Qt's palette holds only the
    // resting one.
    static void setHoverGround(QWidget *p_widget, const QColor &p_ground);
    // The colour of the border p_widget's sheet gives it, for the ring to
    // stand apart from: a ring of the border's own colour over it would
    // only thicken it by a pixel.
    static void setOutline(QWidget *p_widget, const QColor &p_outline);

private:
    // The ground the ring is drawn on now.
    static QColor ground(const QWidget *p_widget);
    void drawRing(const QWidget *p_widget, QPainter *p_painter) const;
};
