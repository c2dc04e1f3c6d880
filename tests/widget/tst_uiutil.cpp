/*
 * Checks the UiUtil helpers on small inputs: duration texts, text cut to a width, two ways to
 * empty a layout, the style of an image button, and picture loading. The picture tests share
 * DialogHook, which holds answers queued in advance and records the dialogs seen, so an error box
 * is answered instead of blocking the run. They reset it before and after use, and must queue
 * their answers before the load that may need them.
 */
#include "dialoghook.h"
#include "testregistry.h"
#include "widget/resourcepixmap.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestUiUtil : public QObject {
    Q_OBJECT
private slots:
    void formatDuration_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("flagMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << 59 << false << "00:59";
        QTest::newRow("3599 s") << 3599 << false << "59:59";
        QTest::newRow("3600 s") << 3600 << false << "1:00:00";
        QTest::newRow("61000 ms") << 61000 << true << "01:01";
        // 3725999 ms is 3725 s, or 3600 + 2 * 60 + 5; the 999 ms left over are cut off, not
        // rounded up.
        QTest::newRow("ms below a second dropped") << 3725999 << true << "1:02:05";
        // 90000 / 3600 is 25: hours run on past 24 instead of turning into days.
        QTest::newRow("a day and more keeps hours") << 90000 << false << "25:00:00";
        // As milliseconds this would be 3000000000, more than a 32-bit int holds (2147483647), so
        // the seconds must not be multiplied up in int.
        QTest::newRow("seconds past int ms") << 3000000 << false << "833:20:00";
        QTest::newRow("zero") << 0 << false << "00:00";
        QTest::newRow("negative") << -1 << false << "";
    }
    void formatDuration()
    {
        QFETCH(int, value);
        QFETCH(bool, flagMs);
        QFETCH(QString, text);
        QCOMPARE(UiUtil::formatDuration(value, flagMs), text);
    }

    void elidedText()
    {
        QFont font;
        // A size in pixels keeps the widths below independent of the screen's resolution.
        font.setPixelSize(16);
        const QFontMetrics metrics(font);
        const QString text = "A rather long album title that cannot fit";
        const QString cut100 = UiUtil::elidedText(text, 100, font);
        QVERIFY(cut100 != text);
        // The helper stays 5 px under the width it is given, hence 95 for 100. The lower bound of
        // 60 catches a text cut far too short.
        QVERIFY(metrics.horizontalAdvance(cut100) <= 95);
        QVERIFY(metrics.horizontalAdvance(cut100) > 60);
        // With a width of 5 that margin would leave nothing, yet the result still has to fit.
        QVERIFY(metrics.horizontalAdvance(UiUtil::elidedText(text, 5, font)) <= 5);
        QCOMPARE(UiUtil::elidedText("Hi", 100, font), QString("Hi"));
    }

    void clearLayoutDeletesAtOnce()
    {
        QWidget owner;
        auto *column = new QVBoxLayout(&owner);
        QPointer<QLabel> label = new QLabel("a");
        column->addWidget(label);
        // A stretch is a layout item without a widget; it has to go as well for the count to reach
        // 0.
        column->addStretch(1);
        UiUtil::clearLayout(column);
        QCOMPARE(column->count(), 0);
        // No events run in between, so the label was deleted directly. A widget in the layout must
        // therefore not trigger this call from its own signal.
        QVERIFY(label.isNull());
        // An already empty layout and a null one must both be accepted.
        UiUtil::clearLayout(column);
        UiUtil::clearLayout(nullptr);
    }

    void clearLayoutDeepEmptiesNestedLater()
    {
        QWidget owner;
        auto *column = new QVBoxLayout(&owner);
        auto *row = new QHBoxLayout;
        column->addLayout(row);
        QPointer<QLabel> inner = new QLabel("inner");
        QPointer<QLabel> outer = new QLabel("outer");
        row->addWidget(inner);
        column->addWidget(outer);
        UiUtil::clearLayoutDeep(column);
        QCOMPARE(column->count(), 0);
        // Both labels are out of the layout but still alive, as the deep variant leaves deletion
        // to deleteLater(); the call below carries it out.
        QVERIFY(inner && outer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(inner.isNull());
        QVERIFY(outer.isNull());
        UiUtil::clearLayoutDeep(nullptr);
    }

    void imageButtonStyleCanBeSwapped()
    {
        // Callers swap the picture by replacing the path inside this text.
        QScopedPointer<QPushButton> button(UiUtil::createImageButton("btn_back", ":/images/a.png", nullptr));
        // The object name is also the #id selector in the style text, so the two have to match for
        // the style to apply.
        QCOMPARE(button->objectName(), QString("btn_back"));
        QCOMPARE(button->styleSheet(),
                 QString("#btn_back { background-color:rgba(0,0,0,0); background-image: url(':/images/a.png'); "
                         "background-repeat:no-repeat; background-position:center center; } "));
    }

    void missingImageShowsErrorOnce()
    {
        DialogHook::reset();
        DialogHook::answerNext(DialogHook::Accept);
        // One answer more than needed: the one still pending afterwards shows that the dialog came
        // up once and not again.
        DialogHook::answerNext(DialogHook::Accept);
        QLabel *label = UiUtil::createImageLabel(":/images/no_such_picture.png", nullptr);
        QScopedPointer<QLabel> owned(label);
        QCOMPARE(label->size(), QSize(0, 0));
        QCOMPARE(DialogHook::pending(), 1);
        const auto seen = DialogHook::seen();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().title, QString("Image load Error"));
        // The double colon is the message's own followed by the one that starts a resource path.
        QCOMPARE(seen.first().text,
                 QString("Image load Error[Common]...Retry.. (p_url ::/images/no_such_picture.png"));
        DialogHook::reset();
    }

    void presentImageLoadsQuietly()
    {
        DialogHook::reset();
        DialogHook::answerNext(DialogHook::Reject); // a missing picture must not hang the test
        const QPixmap pixmap = UiUtil::loadPixmap(":/images/ico_filter.png");
        QVERIFY(!pixmap.isNull());
        QVERIFY(DialogHook::seen().isEmpty());
        QVERIFY(UiUtil::fileExists(":/images/ico_filter.png"));
        // A folder exists in the resources too, but does not count as a file.
        QVERIFY(!UiUtil::fileExists(":/images"));
        DialogHook::reset();
    }

    // A resource picture is read once: a second load, and a tile's picture,
    // share the first's pixmap. A missing one is told of at every load.
    void resourcePictureIsReadOnce()
    {
        DialogHook::reset();
        const QString path(":/images/icon_list_shuffle.png");
        const QPixmap first = UiUtil::loadPixmap(path);
        QVERIFY(!first.isNull());
        // Equal cache keys mean shared pixmap data; a picture read anew would have a key of its
        // own.
        QCOMPARE(UiUtil::loadPixmap(path).cacheKey(), first.cacheKey());
        QCOMPARE(ResourcePixmap::get(path).cacheKey(), first.cacheKey());
        QVERIFY(DialogHook::seen().isEmpty());

        DialogHook::answerNext(DialogHook::Accept);
        DialogHook::answerNext(DialogHook::Accept);
        QVERIFY(UiUtil::loadPixmap(":/images/no_such_picture.png").isNull());
        QVERIFY(UiUtil::loadPixmap(":/images/no_such_picture.png").isNull());
        // Two loads, two dialogs and no answer left: a failed load is not remembered.
        QCOMPARE(DialogHook::seen().size(), 2);
        QCOMPARE(DialogHook::pending(), 0);
        DialogHook::reset();
    }
};

LIRK_TEST(TestUiUtil)
#include "tst_uiutil.moc"
