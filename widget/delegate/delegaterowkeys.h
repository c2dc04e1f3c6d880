#pragma once
// The keyboard's way into the rows a delegate draws. Over each row of a
// view whose delegate is an AbstractRowDelegate it lays a button for the row
// and one for each part the row reports (heart, menu), as a track row of the
// album page holds them: each is a Tab stop that the style rings and Space
// presses, and a press reports as the delegate's click on that part does.
// They are see-through for the mouse, which the delegate serves as before
// (an index widget would take the view's clicks from it). The view itself is
// no stop (it showed none): its rows are, and a row the focus reaches is
// scrolled into the view.
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QModelIndex;
class QPushButton;
class QWidget;

class DelegateRowKeys : public QObject {
    Q_OBJECT
public:
    // Once for p_view: a second call changes nothing. Rows come and go
    // with its model; a delegate set later serves them too.
    static void install(QAbstractItemView *p_view);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    explicit DelegateRowKeys(QAbstractItemView *p_view);
    void addRows(int p_first, int p_last);
    void removeRows(int p_first, int p_last);
    QPushButton *createKey(QWidget *p_parent, int p_code);
    // The row button of p_key (itself, or its parent).
    QWidget *rowOf(QWidget *p_key) const;
    QModelIndex indexOf(QWidget *p_key) const;
    // Every row's keys over the row as the view draws it now.
    void placeAll();
    void placeParts(QWidget *p_row);
    void press(QWidget *p_key);

    QAbstractItemView *view = nullptr;
    // The row buttons, in row order.
    QList<QPointer<QPushButton>> rowKeys;
};
