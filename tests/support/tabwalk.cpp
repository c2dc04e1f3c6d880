#include "tabwalk.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

// One press of Tab where the focus is (the window itself when none).
QWidget *pressTab(QWidget *p_window)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == p_window ? focused : p_window, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

} // namespace

namespace TabWalk {

bool tabTo(QWidget *p_target)
{
    QWidget *window = p_target->window();
    for (int press = 0; press < 400; press++) {
        if (pressTab(window) == p_target)
            return true;
    }
    return false;
}

QList<QWidget *> stops(QWidget *p_window, const std::function<void(QWidget *)> &p_atEach, int p_most)
{
    QList<QWidget *> reached;
    for (int press = 0; press < p_most; press++) {
        QWidget *focused = pressTab(p_window);
        if (!focused || reached.contains(focused))
            break;
        reached << focused;
        if (p_atEach)
            p_atEach(focused);
    }
    return reached;
}

} // namespace TabWalk
