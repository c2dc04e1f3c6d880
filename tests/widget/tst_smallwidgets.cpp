/*
 * Drives small Qt widgets with synthetic mouse, key, focus and input-method events and compares
 * the signals and visible state that follow. Cases build their own widgets, so what they share is
 * process-wide: the DialogHook answers, which are reset after each case in the first class, the
 * application's override cursor, and the Linker singleton. The line edit has a class of its own
 * because its cases need an active window with a second widget to hold the focus, rebuilt before
 * each case. Its focus notices come out of Linker rather than the edit, so those cases listen
 * there.
 */
#include "core/linker.h"
#include "dialoghook.h"
#include "testregistry.h"
#include "widget/clickablelabel.h"
#include "widget/clickablewidget.h"
#include "widget/customlineedit.h"
#include "widget/customlistwidget.h"
#include "widget/elidedlabel.h"
#include "widget/filterwidget.h"
#include "widget/nodata_widget.h"
#include "widget/pushbtn_withid.h"
#include "widget/segmenttabwidget.h"
#include "widget/stackedwidget_ar.h"
#include "widget/starpointwidget.h"
#include "widget/taglistwidget.h"
#include "widget/verticalscrollarea.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScrollBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// isVisibleTo() asks whether a button would show if p_owner were shown, so this also works on an
// owner that is still hidden, as in segmentTabs(). Plain isVisible() would be false for every
// button there.
QList<QPushButton *> visibleButtons(QWidget *p_owner)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : p_owner->findChildren<QPushButton *>())
        if (button->isVisibleTo(p_owner))
            buttons << button;
    return buttons;
}

} // namespace

class TestSmallWidgets : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, failed ones included, so a
    // dialog answer set up by one case is reset before the next begins.
    void cleanup() { DialogHook::reset(); }

    void noDataTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "No data available.";
        QTest::newRow("5") << 5 << "No music PD album information.";
        QTest::newRow("8") << 8 << "No Playlist info.";
        // A kind without a message of its own must give an empty label, not some other kind's
        // text.
        QTest::newRow("unknown kind") << 42 << "";
    }
    void noDataTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        NoData_Widget widget{NoData_Widget::NoData_Message(kind)};
        QCOMPARE(widget.findChild<QLabel *>()->text(), text);
        QList<Qt::MouseButton> pressed;
        connect(&widget, &NoData_Widget::signal_mousePressed, this,
                [&pressed](Qt::MouseButton button) { pressed << button; });
        // The right button shows that the signal passes on the button really pressed; a widget
        // that reported a fixed left button would fail here.
        QTest::mousePress(&widget, Qt::RightButton);
        QCOMPARE(pressed, QList<Qt::MouseButton>{Qt::RightButton});
    }

    void starRowReportsRate()
    {
        DialogHook::answerNext(DialogHook::Reject); // a missing picture must not hang the test
        StarPointWidget stars;
        stars.clearStarRate();
        // The height of 40 makes y = 39 the last pixel row, which is where the bottom line is
        // sampled at the end.
        stars.resize(400, 40);
        stars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stars));
        // No dialog came up while the row was built and shown, so the Reject answer above was only
        // a precaution.
        QVERIFY(DialogHook::seen().isEmpty());
        const QList<ClickableLabel *> labels = stars.findChildren<ClickableLabel *>();
        QCOMPARE(labels.size(), 5);
        QVERIFY(!labels.at(2)->pixmap(Qt::ReturnByValue).isNull());
        QSignalSpy clicked(&stars, &StarPointWidget::signal_clicked);
        QTest::mouseClick(labels.at(2), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The list counts from 0 and the rate from 1, so a click on labels.at(2), the third star,
        // reports 3.
        QCOMPARE(clicked.first().first().toInt(), 3);
        // The row's style draws its bottom line.
        QCOMPARE(stars.grab().toImage().pixelColor(5, 39), QColor("#4D4D4D"));
    }

    void labelClickNeedsPressAndReleaseInside()
    {
        ClickableLabel label;
        label.resize(50, 20);
        QSignalSpy clicked(&label, &ClickableLabel::signal_clicked);
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
        // The label is 50 px wide, so x = 80 lies outside it and the press made inside must not
        // become a click.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(80, 10));
        QCOMPARE(clicked.count(), 0);
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(12, 10));
        QCOMPARE(clicked.count(), 1);
        // A release without a press of its own must not count: the click before has used up its
        // press, and the count stays at 1.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(12, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void labelMayBeDeletedByItsClick()
    {
        auto *label = new ClickableLabel;
        label->resize(50, 20);
        // The direct connection runs this inside the label's own emit, so the label dies while its
        // mouse handler is still on the stack. The handler must therefore touch no member after
        // emitting.
        connect(label, &ClickableLabel::signal_clicked, label, [label] { delete label; });
        QPointer<ClickableLabel> watch(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(watch.isNull());
    }

    void clickableWidgetReportsPress()
    {
        ClickableWidget widget;
        QSignalSpy clicked(&widget, &ClickableWidget::clickedWidget);
        // Here the press alone is enough; unlike ClickableLabel, no release is needed.
        QTest::mousePress(&widget, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void buttonWithIdReportsId()
    {
        tidal::PushBtn_withID button(7);
        QSignalSpy clicked(&button, &tidal::PushBtn_withID::btnClicked);
        button.click();
        // value(0) gives an empty default when nothing was recorded, so a missing signal fails as
        // 0 against 7 instead of reading past the end of the list.
        QCOMPARE(clicked.value(0).value(0).toInt(), 7);
    }

    void segmentTabs()
    {
        SegmentTabWidget tabs;
        tabs.setTabNames({"Track", "Album", "Artist"});
        // With three tabs the valid indexes are 0 to 2; asking for 7 must leave the first tab
        // selected.
        tabs.setSelectedIndex(7);
        QCOMPARE(tabs.selectedIndex(), 0);
        QList<QPushButton *> buttons = visibleButtons(&tabs);
        QCOMPARE(buttons.size(), 3);
        // The outer corners belong to the ends of the row: the first tab rounds its left one, the
        // last tab its right one.
        QVERIFY(buttons.at(0)->styleSheet().contains("border-top-left-radius:20px"));
        QVERIFY(buttons.at(2)->styleSheet().contains("border-top-right-radius:20px"));

        QSignalSpy clicked(&tabs, &SegmentTabWidget::signal_clicked);
        buttons.at(2)->click();
        QCOMPARE(tabs.selectedIndex(), 2);
        QVERIFY(buttons.at(2)->styleSheet().startsWith(".QPushButton{font-size:18px; border:1px solid #707070; "
                                                        "padding-left:20px; padding-right:20px;"
                                                        "background-color:#B18658;"));
        // A click on the tab already selected still sends the signal, but must leave the style
        // sheet exactly as it was, with nothing appended to it.
        const QString selectedStyle = buttons.at(2)->styleSheet();
        buttons.at(2)->click();
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).first().toInt(), 2);
        QCOMPARE(buttons.at(2)->styleSheet(), selectedStyle);

        // New names replace the old tabs; none of the old is left painted.
        tabs.setTabNames({"Only"});
        // No event loop turns here, so buttons given up with deleteLater() would still be found as
        // children. Delivering the deferred deletes by hand makes the count below see only the new
        // tab.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        buttons = tabs.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        // A lone tab is styled as the first one: rounded at the left, without the right corner of
        // a last tab.
        QVERIFY(buttons.at(0)->styleSheet().contains("border-top-left-radius:20px"));
        QVERIFY(!buttons.at(0)->styleSheet().contains("border-top-right-radius"));
    }

    void tagsNumberOnUntilCleared()
    {
        TagListWidget tags;
        tags.setTagList({"jazz", "piano"});
        // A second list is added to the first instead of replacing it: "jazz" and "piano" hold 0
        // and 1, so "night" becomes 2.
        tags.setTagList({"night"});
        QList<QPushButton *> buttons = tags.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(2)->text(), QString("#night"));
        QSignalSpy clicked(&tags, &TagListWidget::signal_clickedTags);
        buttons.at(2)->click();
        QCOMPARE(clicked.value(0).value(0).toInt(), 2);

        tags.clearTags();
        // No events are processed in between, so clearTags() must take the buttons out of the
        // widget at once, not through a later delete.
        QVERIFY(tags.findChildren<QPushButton *>().isEmpty());
        tags.addTag("new");
        tags.findChild<QPushButton *>()->click();
        // Numbering starts again after clearing: the new tag is 0, where counting on would have
        // made it 3.
        QCOMPARE(clicked.value(1).value(0).toInt(), 0);
    }

    void filterChips()
    {
        DialogHook::answerNext(DialogHook::Reject);
        FilterWidget filter;
        filter.addFilter("sort", "Latest");
        filter.addFilter("genre", "Jazz");
        QCOMPARE(filter.findChildren<QLabel *>().size(), 2);
        filter.clearFilter();
        QVERIFY(filter.findChildren<QLabel *>().isEmpty());
        QSignalSpy clicked(&filter, &FilterWidget::signal_clickedFilter);
        // clearFilter() takes away the chip labels but not this button, which must still report
        // clicks when no filter is set.
        filter.findChild<QPushButton *>()->click();
        QCOMPARE(clicked.count(), 1);
    }

    void elidedLabel()
    {
        ElidedLabel label("short");
        QFont font;
        font.setPixelSize(20);
        label.setFont(font);
        label.setContentsMargins(30, 10, 0, 0);
        // Measured from the very font given to the label, so the box height fits whatever font the
        // platform supplies.
        const int lineSpacing = QFontMetrics(font).lineSpacing();
        QSignalSpy changed(&label, &ElidedLabel::elisionChanged);

        // Two lines in a box exactly two lines high below its top margin.
        label.setText(QString("first line") + QChar(QChar::LineSeparator) + "second line");
        // The top margin of 10 plus two lines: at a line spacing of 24, for example, the height is
        // 58. One pixel less would no longer hold both lines.
        label.resize(400, 10 + 2 * lineSpacing);
        // grab() paints at once without showing the label, and the elided state is read only after
        // such a paint.
        label.grab();
        QVERIFY(!label.isElided());
        QCOMPARE(changed.count(), 0);

        label.setText("A description that goes on well beyond what two lines of this box can hold, "
                      "so that its end is cut off and replaced by an ellipsis.");
        label.grab();
        QVERIFY(label.isElided());
        // A second paint of the same cut text must not send the signal again; it marks a change of
        // state, so the count stays at 1.
        label.grab();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
    }

    void stackShowsOnePage()
    {
        StackedWidget_AR stack;
        auto *first = new QWidget;
        auto *second = new QWidget;
        stack.addWidget(first);
        stack.addWidget(second);
        stack.resize(300, 200);
        stack.show();
        QSignalSpy changed(&stack, &StackedWidget_AR::currentChanged);
        stack.setCurrentWidget(second);
        QVERIFY(second->isVisible() && !first->isVisible());
        QCOMPARE(second->geometry(), QRect(0, 0, 300, 200));
        QCOMPARE(stack.property("currentIndex").toInt(), 1);
        // Page 1 is already current, so this sends nothing and the count stays at the one change
        // made by setCurrentWidget().
        stack.setCurrentIndex(1);
        QCOMPARE(changed.count(), 1);
        stack.setCurrentIndex(5); // index kept, the page stays shown
        QCOMPARE(changed.count(), 2);
        QCOMPARE(stack.currentIndex(), 5);
        QVERIFY(second->isVisible());
        QCOMPARE(stack.property("count").toInt(), 2);
    }

    void scrollAreaContentFollowsWidth()
    {
        VerticalScrollArea area;
        area.setWidget(new QWidget);
        area.resize(420, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // The content gets the full 420 px, which leaves no width for a frame or a bar.
        QCOMPARE(area.widget()->width(), 420);
        area.resize(300, 300);
        QTRY_COMPARE(area.widget()->width(), 300);
    }

    // Content taller than the area brings the vertical bar, and with it
    // neither a horizontal bar nor the corner square between the two.
    void scrollAreaShowsNoHorizontalBar()
    {
        VerticalScrollArea area;
        auto *content = new QWidget;
        content->setMinimumHeight(900);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(420, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTRY_VERIFY(area.verticalScrollBar()->isVisible());
        // An absence cannot be waited for, so this gives late layout events time to bring up a
        // horizontal bar before the check.
        QTest::qWait(20);
        QVERIFY(!area.horizontalScrollBar()->isVisible());
    }

    void listRestoresCursorWhenDeletedUnderMouse()
    {
        auto *list = new CustomListWidget;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(list, &enter);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        // No Leave event comes first, so the deletion itself must take the cursor off the
        // application-wide override stack; otherwise the hand would stay on over all windows of
        // the program.
        delete list;
        QVERIFY(!QApplication::overrideCursor());
    }
};

class TestCustomLineEdit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Replacing the window deletes the old one with its children, so m_other and m_edit from
        // the case before are invalid until they are set again below.
        m_window.reset(new QWidget);
        auto *column = new QVBoxLayout(m_window.data());
        m_other = new QPushButton("other");
        m_edit = new CustomLineEdit;
        column->addWidget(m_other);
        column->addWidget(m_edit);
        m_window->show();
        // Widgets get keyboard focus only in an active window; without this and the wait below,
        // the hasFocus() checks could not succeed.
        QApplication::setActiveWindow(m_window.data());
        QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
        // The focus starts elsewhere, so that setFocus() on the edit in a case is a real change
        // and raises a focus event.
        m_other->setFocus();
    }

    void returnStartsSearchAfterFocusNotice()
    {
        // Both signals write into one list because two separate spies could not show which came
        // first.
        QStringList order;
        connect(Linker::getInstance(), &Linker::signal_searchBarFocusChanged, m_edit,
                [&order](bool focus) { order << (focus ? "focus true" : "focus false"); });
        connect(m_edit, &CustomLineEdit::signal_clickedEnter, m_edit,
                [&order](const QString &text) { order << "enter " + text; });
        m_edit->setText("beatles");
        m_edit->setFocus();
        QTRY_VERIFY(m_edit->hasFocus());
        // Return makes the edit give up its focus before it sends the text, hence "focus false"
        // ahead of "enter beatles".
        QTest::keyClick(m_edit, Qt::Key_Return);
        QVERIFY(!m_edit->hasFocus());
        QCOMPARE(order, (QStringList{"focus true", "focus false", "enter beatles"}));
    }

    void shortTextSendsNoFocusNotice()
    {
        QSignalSpy focus(Linker::getInstance(), &Linker::signal_searchBarFocusChanged);
        m_edit->setText("b");
        m_edit->setFocus();
        QTRY_VERIFY(m_edit->hasFocus());
        // One character is too short for the notice on gaining focus, whereas "beatles" in the
        // case above sends it. Losing the focus sends false even for the short text.
        QCOMPARE(focus.count(), 0);
        m_other->setFocus();
        QTRY_COMPARE(focus.count(), 1);
        QCOMPARE(focus.first().first().toBool(), false);
    }

    void typingReportsText()
    {
        QSignalSpy changed(m_edit, &CustomLineEdit::signal_textChanged);
        m_edit->setFocus();
        QTest::keyClicks(m_edit, "ab");
        QCOMPARE(changed.last().first().toString(), QString("ab"));

        // A Korean syllable still being composed counts as typed.
        QInputMethodEvent composing(QString::fromUtf8("한"), {});
        // The event carries preedit text and no commit, and QLineEdit keeps preedit out of text().
        // The reported string must therefore join the typed "ab" with the syllable.
        QApplication::sendEvent(m_edit, &composing);
        QCOMPARE(changed.last().first().toString(), QString::fromUtf8("ab한"));
    }

private:
    // Owns the window and, through its layout, the two widgets below, which are plain pointers and
    // must not be deleted separately.
    QScopedPointer<QWidget> m_window;
    QPushButton *m_other = nullptr;
    CustomLineEdit *m_edit = nullptr;
};

LIRK_TEST(TestSmallWidgets)
LIRK_TEST(TestCustomLineEdit)
#include "tst_smallwidgets.moc"
