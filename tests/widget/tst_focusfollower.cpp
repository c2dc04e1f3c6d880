// The application's focus follower: the widget the focus reaches comes
// wholly into view in every scroll area round it as the focus arrives,
// whatever moved it there but a click, the window coming back or a popup;
// an area that gives back its place does so only for a focus elsewhere in
// its own window.
#include "testkit.h"
#include "testregistry.h"

#include "widget/focusfollower.h"
#include "widget/verticalscrollarea.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a key above a page of ten keys, 100 pixels high each, in
// a page area 300 high; the last one holds a row area 200 wide of six keys
// 100 wide each.
struct FollowerStage {
    QWidget window;
    QPushButton *above = new QPushButton("above");
    VerticalScrollArea *page = new VerticalScrollArea();
    QScrollArea *row = new QScrollArea();
    QList<QPushButton *> pageKeys;
    QList<QPushButton *> rowKeys;

    FollowerStage()
    {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (int key = 0; key < 9; key++) {
            pageKeys.append(fixedKey(QString("page %1").arg(key)));
            column->addWidget(pageKeys.last());
        }
        auto *rowContent = new QWidget;
        auto *line = new QHBoxLayout(rowContent);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        for (int key = 0; key < 6; key++) {
            rowKeys.append(fixedKey(QString("row %1").arg(key)));
            line->addWidget(rowKeys.last());
        }
        row->setWidget(rowContent);
        row->setFixedSize(200, 100);
        row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        row->setFrameShape(QFrame::NoFrame);
        column->addWidget(row);
        page->setWidget(content);
        page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->setFrameShape(QFrame::NoFrame);
        page->setFixedSize(300, 300);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(above);
        layout->addWidget(page);
    }
    static QPushButton *fixedKey(const QString &p_text)
    {
        auto *key = new QPushButton(p_text);
        key->setFixedSize(100, 100);
        return key;
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window) && page->viewport()->size() == QSize(300, 300);
    }
    // Whether p_key lies wholly inside the visible part of p_area.
    static bool wholly(QScrollArea *p_area, QWidget *p_key)
    {
        return p_area->viewport()->rect().contains(QRect(p_key->mapTo(p_area->viewport(), QPoint()), p_key->size()));
    }
};

} // namespace

class TestFocusFollower : public QObject {
    Q_OBJECT
private slots:
    void init() { FocusFollower::install(qApp); }
    void cleanup() { TestKit::clearApplicationStyle(); }

    void focusBroughtIntoView_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("moves");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("a key's own move") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("a shortcut") << int(Qt::ShortcutFocusReason) << true;
        // The control is under the pointer: a page moving between press
        // and release would lose the click.
        QTest::newRow("a click") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("the window coming back") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("a popup closing") << int(Qt::PopupFocusReason) << false;
    }
    void focusBroughtIntoView()
    {
        QFETCH(int, reason);
        QFETCH(bool, moves);
        FollowerStage stage;
        QVERIFY(stage.show());
        stage.above->setFocus(Qt::OtherFocusReason);
        // From outside the area, to a key below its view, then to one
        // beside the row's view, inside an area inside the page.
        QPushButton *below = stage.pageKeys.at(5);
        below->setFocus(Qt::FocusReason(reason));
        QCOMPARE(FollowerStage::wholly(stage.page, below), moves);
        QCOMPARE(stage.page->verticalScrollBar()->value(), moves ? 300 : 0);
        QPushButton *beside = stage.rowKeys.last();
        beside->setFocus(Qt::FocusReason(reason));
        QCOMPARE(FollowerStage::wholly(stage.row, beside) && FollowerStage::wholly(stage.page, beside), moves);
        // And back up: the key comes in at the top edge.
        QPushButton *top = stage.pageKeys.first();
        top->setFocus(Qt::FocusReason(reason));
        QCOMPARE(stage.page->verticalScrollBar()->value(), moves ? 0 : stage.page->verticalScrollBar()->value());
        QVERIFY(FollowerStage::wholly(stage.page, top));
    }

    // A key already in view moves nothing: where the user scrolled stays.
    void aKeyInViewMovesNothing()
    {
        FollowerStage stage;
        QVERIFY(stage.show());
        stage.page->verticalScrollBar()->setValue(150);
        stage.pageKeys.at(3)->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.page->verticalScrollBar()->value(), 150);
    }

    // An area that gives back its place: back when the focus moves on in
    // its window, not for another window's focus.
    void placeGivenBackOnlyInItsWindow()
    {
        FollowerStage stage;
        FocusFollower::giveBackPlace(stage.page);
        QVERIFY(stage.show());
        stage.pageKeys.at(5)->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.page->verticalScrollBar()->value(), 300);
        QWidget other;
        auto *field = new QPushButton("other", &other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.page->verticalScrollBar()->value(), 300);
        stage.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&stage.window));
        QCOMPARE(QApplication::focusWidget(), stage.pageKeys.at(5));
        QCOMPARE(stage.page->verticalScrollBar()->value(), 300);
        stage.above->setFocus(Qt::TabFocusReason);
        QCOMPARE(stage.page->verticalScrollBar()->value(), 0);
    }
};

LIRK_TEST(TestFocusFollower)
#include "tst_focusfollower.moc"
