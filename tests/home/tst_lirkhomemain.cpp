// The home section: its title bar and its one empty page.
#include "testregistry.h"

#include "home/lirkhomefeed.h"
#include "home/lirkhomemain.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

// Builds a real home section, checks what it shows right after opening, then clicks the one tab
// that is already selected. The title bar, the page stack and the page history are read separately
// and must all agree on the feed, before the click and after it.
class TestLirkHomeMain : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFeed()
    {
        LirkHomeMain home;
        home.resize(1200, 800);
        home.show();
        auto *bar = home.findChild<TopMenuBar *>();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->getMenuName(), QString("LirkHome"));
        QCOMPARE(bar->getMainMenuCode(), 0);
        QCOMPARE(bar->getSubItems().size(), 1);
        QCOMPARE(bar->getSubItems().first()->findChild<QPushButton *>("btn_sub")->text(), QString("Home"));
        QCOMPARE(bar->getSelectedSubMenuCode(), QString("feed"));
        QVERIFY(home.findChild<QStackedWidget *>()->currentWidget() == home.findChild<LirkHomeFeed *>());
        QCOMPARE(home.getHistoryPageCodes(), QStringList{"feed"});

        // The selected tab again: only the bar's own signal, no page move.
        QSignalSpy same(bar, &TopMenuBar::signal_clickedSameSubMenu);
        QSignalSpy changed(bar, &TopMenuBar::changedSubMenu);
        // The spies are read straight after click(), with no event loop in between, so the bar has
        // to emit within the click itself.
        bar->getSubItems().first()->findChild<QPushButton *>("btn_sub")->click();
        QCOMPARE(same.count(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(home.getHistoryPageCodes(), QStringList{"feed"});
    }
};

LIRK_TEST(TestLirkHomeMain)

#include "tst_lirkhomemain.moc"
