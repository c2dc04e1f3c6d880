#pragma once
// Brings the widget the focus reaches into the visible part of every scroll
// area round it, innermost first, as the focus arrives (before the next
// paint): by Tab or Backtab, from outside the area as from inside, by a key
// or by code. A click's focus moves nothing: the control is under the
// pointer, and a page moving between press and release would lose the
// click. One for the whole application, as its event filter.
// An area may also give back its place: once the focus moves on to another
// widget of the same window, it goes back to where it stood before the
// focus came in, unless the user scrolled it meanwhile (the wheel, its bar);
// the focus going to another window, or to none, moves nothing.
#include <QHash>
#include <QObject>

class QApplication;
class QFocusEvent;
class QScrollArea;
class QWidget;

class FocusFollower : public QObject {
    Q_OBJECT
public:
    // Once for p_app: a second call changes nothing.
    static void install(QApplication *p_app);
    // p_area gives back its place as above; installs the follower where it
    // is not yet.
    static void giveBackPlace(QScrollArea *p_area);
    // Scrolls every scroll area round p_widget until all of it is shown
    // (its top left where it is larger than the area).
    static void bringIntoView(QWidget *p_widget);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    // Where an area that gives back its place stood.
    struct Place {
        // Before the focus came in; -1 while the focus is outside.
        int valueBefore = -1;
        // The user scrolled it since the focus last moved in it.
        bool flagUserMoved = false;
    };

    explicit FocusFollower(QObject *p_parent);
    static FocusFollower *instance();
    void focusIn(QWidget *p_widget, Qt::FocusReason p_reason);
    void notePlace(QScrollArea *p_area, Place &p_place, QWidget *p_widget);

    // Each area leaves it as it is destroyed.
    QHash<QScrollArea *, Place> places;
};
