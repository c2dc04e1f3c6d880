#pragma once
// The Tab key as a person presses it, and what it reaches.
#include <QList>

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

} // namespace TabWalk
