// The keyboard trap of a floating panel: Tab goes round the panel's own
// controls, never to the panel itself, and a control that goes away with
// the focus hands it to the one nearest to where it was, not to the page.
#include "testregistry.h"

#include "widget/focustrap.h"
#include "widget/keyboardfocusmark.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A window with a page key, and over it a panel of three keys side by
// side, the last of which a fourth key replaces.
struct Stage {
    QWidget window;
    QPushButton *pageKey = nullptr;
    QWidget *panel = nullptr;
    QList<QPushButton *> keys;
    QPushButton *replacement = nullptr;

    Stage()
    {
        window.resize(600, 300);
        pageKey = new QPushButton("page", &window);
        pageKey->setGeometry(10, 10, 80, 30);
        panel = new QWidget(&window);
        panel->setGeometry(100, 100, 400, 60);
        auto *row = new QHBoxLayout(panel);
        for (const QString &name : {"first", "second", "third"}) {
            keys << new QPushButton(name, panel);
            row->addWidget(keys.last());
        }
        replacement = new QPushButton("replacement", panel);
        replacement->hide();
        row->addWidget(replacement);
        new FocusTrap(panel);
        panel->hide();
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class TestFocusTrap : public QObject {
    Q_OBJECT

private slots:
    // A panel that takes the focus itself is still no stop of its own cycle.
    void tabGoesRoundTheControlsOnly_data()
    {
        QTest::addColumn<int>("policy");
        QTest::newRow("panel takes no focus") << int(Qt::NoFocus);
        QTest::newRow("panel takes Tab") << int(Qt::StrongFocus);
    }
    void tabGoesRoundTheControlsOnly()
    {
        QFETCH(int, policy);
        Stage stage;
        stage.panel->setFocusPolicy(Qt::FocusPolicy(policy));
        QVERIFY(stage.show());
        stage.pageKey->setFocus(Qt::TabFocusReason);
        stage.panel->show();
        QList<QWidget *> seen;
        for (int press = 0; press < 6; press++) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget();
        }
        const QList<QWidget *> keys{stage.keys.at(0), stage.keys.at(1), stage.keys.at(2)};
        QCOMPARE(seen, keys + keys);
    }

    // Hidden (replaced at its place, or not), disabled or deleted with the
    // focus, a key leaves the focus in the panel, at once, on the key
    // nearest to it; Space then works nothing on the page.
    void focusStaysInThePanel_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last hidden, replaced") << "replace" << 2 << "replacement";
        QTest::newRow("last hidden") << "hide" << 2 << "second";
        QTest::newRow("first hidden") << "hide" << 0 << "second";
        QTest::newRow("last disabled") << "disable" << 2 << "second";
        QTest::newRow("last deleted") << "delete" << 2 << "second";
    }
    void focusStaysInThePanel()
    {
        QFETCH(QString, change);
        QFETCH(int, key);
        QFETCH(QString, expected);
        Stage stage;
        QVERIFY(stage.show());
        int pageClicks = 0;
        connect(stage.pageKey, &QPushButton::clicked, this, [&pageClicks] { ++pageClicks; });
        stage.panel->show();
        QPushButton *focused = stage.keys.at(key);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        if (change == "replace") {
            focused->hide();
            stage.replacement->show();
        } else if (change == "hide") {
            focused->hide();
        } else if (change == "disable") {
            focused->setEnabled(false);
        } else {
            delete focused;
        }
        QWidget *holder = QApplication::focusWidget();
        QVERIFY(!holder || holder == stage.panel || stage.panel->isAncestorOf(holder));
        QTest::keyClick(&stage.window, Qt::Key_Space);
        QTRY_VERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
        QCOMPARE(static_cast<QPushButton *>(QApplication::focusWidget())->text(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(stage.panel->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(pageClicks, 0);
    }

    // A panel opened after a click hears the next Tab before the focus
    // mark does: the control it reaches is marked all the same.
    void tabAfterAClickMarksTheControl()
    {
        KeyboardFocusMark::install(qApp);
        Stage stage;
        QVERIFY(stage.show());
        QTest::mouseClick(stage.pageKey, Qt::LeftButton);
        stage.panel->show();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stage.keys.first());
        QVERIFY(KeyboardFocusMark::isMarked(stage.keys.first()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(KeyboardFocusMark::isMarked(stage.keys.at(1)));
        QVERIFY(!KeyboardFocusMark::isMarked(stage.keys.first()));
    }

    // A click on the page while the panel is open takes the focus there.
    void aClickElsewhereIsTheUsers()
    {
        Stage stage;
        QVERIFY(stage.show());
        stage.panel->show();
        stage.keys.first()->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(stage.pageKey, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), stage.pageKey);
    }
};

LIRK_TEST(TestFocusTrap)
#include "tst_focustrap.moc"
