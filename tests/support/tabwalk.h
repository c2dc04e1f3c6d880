#pragma once
// The Tab key as a person presses it, and what it reaches.
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace TabWalk {

// Presses Tab in p_window until p_target has the focus; false when a round
// of the window's stops never reaches it.
bool tabTo(QWidget *p_target);
// The widgets Tab reaches from the window's first stop, in order, once
// round; the walk ends where it comes back or after p_most presses.
// p_atEach sees each stop while it has the focus.
QList<QWidget *> stops(QWidget *p_window, const std::function<void(QWidget *)> &p_atEach = {}, int p_most = 200);

// A stop Tab reached that a person cannot see: why, and who it is.
struct BlindStop {
    QPointer<QWidget> widget;
    QString reason;
    // Class, object name, text and parent chain up to the window.
    QString who;
};

// Walks p_window from its first stop round to it again, judging each stop
// in the whole window as drawn: it is shown, of some size, inside the
// window and inside the visible part of every scroll area round it, and
// the window's picture there, with and without the keyboard's mark,
// differs as a person sees along the stop's edge: along most of it some
// colour channel moves by 48 of 255 or more, two pixels deep (a faint ring
// or one a pixel thin is no mark).
// A walk that never comes back to its first stop is a blind stop too (its
// reason names the loop).
QList<BlindStop> blindStops(QWidget *p_window, int p_most = 300);
// blindStops(), each told on a warning line of its own (a test's message
// is cut short), and how many there were.
int warnBlindStops(QWidget *p_window, int p_most = 300);
// The blind stops, one a line.
QString describe(const QList<BlindStop> &p_stops);
// Class, object name, text and parent chain of p_widget.
QString who(const QWidget *p_widget);

} // namespace TabWalk
