#pragma once
// The application's style beneath its style sheet: it draws the keyboard's
// focus mark. A style sheet draws a control's focus frame ("outline") round
// its contents, inside the padding (a square box in a pill), so a styled
// widget whose "keyboardFocus" property is true (KeyboardFocusMark) gets a
// ring of two pixels in the application's gold (white on a gold ground)
// here instead, just inside the shape its sheet gives it (the sheet's
// border radius: rounded corners, a circle), the label untouched. Focused
// otherwise, a styled widget shows no frame (the platform's focus box would
// fill a dark rectangle behind its label); a widget of the platform's look
// keeps the platform's frame. Painted as one rounded path: nothing is
// computed per pixel.
#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement p_element, const QStyleOption *p_option, QPainter *p_painter,
                       const QWidget *p_widget = nullptr) const override;

    // The ring's colour on a ground of p_ground.
    static QColor ringColour(const QColor &p_ground);
    // The radius the style sheets of p_widget and its parents give its
    // border, 0 where none does.
    static qreal sheetRadius(const QWidget *p_widget);

private:
    void drawRing(const QWidget *p_widget, QPainter *p_painter) const;
};
