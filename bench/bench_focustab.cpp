// The cost of one Tab between two styled 600x120 buttons at a device pixel
// ratio of 2 (the key, the focus change and the window painted again),
// with the keyboard's focus mark and without it, and of one resize step of
// a marked button. Prints the mean ms of each (the least of five batches,
// so that a busy machine's spikes stay out) and the difference.
#include "widget/keyboardfocusmark.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

namespace {

const int kRounds = 200;
const int kBatches = 5;

template <class Measure>
double leastOf(Measure p_measure)
{
    double least = p_measure();
    for (int batch = 1; batch < kBatches; batch++)
        least = qMin(least, p_measure());
    return least;
}

struct Pair {
    QWidget window;
    QPushButton *one = nullptr;
    QPushButton *two = nullptr;
    Pair()
    {
        window.setStyleSheet("background-color:#212121;");
        window.resize(700, 300);
        for (QPushButton **button : {&one, &two}) {
            *button = new QPushButton("Cancel", &window);
            (*button)->setStyleSheet("font-size:18px;color:#CCCCCC;border:1px solid #777777;border-radius:20px;");
            FocusRingStyle::setShapeRadius(*button, 20);
        }
        one->setGeometry(20, 20, 600, 120);
        two->setGeometry(20, 160, 600, 120);
        window.show();
        window.activateWindow();
        QTest::qWaitForWindowActive(&window);
    }
};

double tabMs(Pair &p_pair)
{
    QTest::keyClick(&p_pair.window, Qt::Key_Tab);
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kRounds; round++) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        p_pair.window.repaint();
    }
    return clock.nsecsElapsed() / 1e6 / kRounds;
}

double resizeMs(Pair &p_pair)
{
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < kRounds; round++) {
        QWidget *focused = QApplication::focusWidget();
        focused->resize(600 - round % 20, 120);
        QCoreApplication::processEvents();
        p_pair.window.repaint();
    }
    return clock.nsecsElapsed() / 1e6 / kRounds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    UiUtil::applyApplicationStyle(&app);
    Pair marked;
    tabMs(marked);
    const double markedTab = leastOf([&marked] { return tabMs(marked); });
    if (!KeyboardFocusMark::isMarked(QApplication::focusWidget()))
        printf("warning: the focused button carries no mark\n");
    const double markedResize = leastOf([&marked] { return resizeMs(marked); });
    delete app.findChild<KeyboardFocusMark *>();
    Pair unmarked;
    tabMs(unmarked);
    const double plainTab = leastOf([&unmarked] { return tabMs(unmarked); });
    const double plainResize = leastOf([&unmarked] { return resizeMs(unmarked); });
    printf("ratio %.1f\n", marked.window.devicePixelRatioF());
    printf("tab marked %.3f ms, unmarked %.3f ms, difference %.3f ms\n", markedTab, plainTab, markedTab - plainTab);
    printf("resize step marked %.3f ms, unmarked %.3f ms, difference %.3f ms\n", markedResize, plainResize,
           markedResize - plainResize);
    return 0;
}
