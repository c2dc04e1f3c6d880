// The bars at the top of every section: the search field with its web
// suggestions, the suggestion list, the sub-menu tabs and back/forward.
#include "fakehttpserver.h"
#include "requestidspy.h"
#include "tabwalk.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "home/searchremotebar.h"
#include "home/suggestionsbar.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"
#include "home/topnavibar.h"
#include "widget/customlineedit.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A suggestion server that answers like the real service: [query, [suggestions]].
// Queries listed in `slow` are answered late, so that replies cross.
struct SuggestionServer {
    FakeHttpServer server;
    QSet<QString> slow;

    // The route's handler captures this, so the struct has to stay where it was built for as long
    // as the server answers. It looks into slow at every request, which lets a test change the set
    // between two keystrokes.
    SuggestionServer()
    {
        server.route("/complete/search", [this](const FakeHttpServer::Request &p_request) {
            const QString q = p_request.query.queryItemValue("q", QUrl::FullyDecoded);
            auto reply = FakeHttpServer::Reply::json(QJsonArray{q, QJsonArray{q + " one", q + " two"}});
            // A delay of 300 ms is enough to turn the order round: with "a" and "ab" in slow, the
            // reply for "abc" comes back first although it was asked for last.
            reply.delayMs = slow.contains(q) ? 300 : 0;
            return reply;
        });
    }
    bool start()
    {
        if (!server.listen())
            return false;
        // The address is known only once the server listens, so start() has to succeed before a
        // test types anything.
        global.api_suggestion = server.baseUrl();
        return true;
    }
};

// A shown, active search bar whose field has the focus.
struct FocusedBar {
    QWidget window;
    // The window is the parent and deletes the bar, so nothing here deletes it by hand.
    SearchRemoteBar *bar = new SearchRemoteBar(&window);

    // A widget gets the keyboard focus only in an active window, so activation is waited for
    // before the field asks for it. False means that one of the two waits ran out.
    bool focus()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field()->setFocus();
        return QTest::qWaitFor([this] { return field()->hasFocus(); });
    }
    CustomLineEdit *field() const { return bar->getSearchField(); }
    // Tests wait for this to reach zero before they claim that a reply changed nothing; otherwise
    // the claim would hold merely because the reply had not arrived yet.
    int requestsInFlight() const { return RequestIdSpy::pendingOf(bar, true); }
};

// An empty object can mean that no signal came or that the last one carried nothing. Where the
// difference matters, check the spy's count as well.
QJsonObject lastObject(const QSignalSpy &p_spy)
{
    return p_spy.isEmpty() ? QJsonObject() : p_spy.last().at(0).toJsonObject();
}

} // namespace

// The tests type into a real focused field and watch two ends: the requests that reach the local
// server and the signals that leave through the shared Linker. A spy on Linker must exist before
// the keys are sent, or it misses the signals they cause.
class TestSearchRemoteBar : public QObject {
    Q_OBJECT
private slots:
    void typingAsksForSuggestions()
    {
        SuggestionServer fake;
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        SuggestionsBar list;
        // The home layout's part: show the second element of the reply.
        connect(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged, &list,
                [&list](QJsonObject p_reply) { list.setSuggestions(p_reply.value("array").toArray().at(1).toArray()); });
        QSignalSpy suggestions(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged);

        QTest::keyClicks(ui.field(), "abc");
        // The request objects are collected right after typing, before the event loop has handled
        // any reply. Children are listed in the order they were added, so the last one belongs to
        // "abc".
        const QList<NetworkHttp *> requests = ui.bar->findChildren<NetworkHttp *>();
        QCOMPARE(requests.size(), 3);
        QSignalSpy lastResponse(requests.last(), &NetworkHttp::response);
        QVERIFY(fake.server.waitFor("/complete/search", 3));
        // The server having seen three requests does not mean that the bar has handled three
        // replies, so this second wait is needed before the results are read.
        QTRY_COMPARE(ui.requestsInFlight(), 0);

        QCOMPARE(lastResponse.count(), 1);
        // The first argument is the request's number, and the third key gives 3.
        QCOMPARE(lastResponse.first().at(0).toInt(), 3);
        // One request per key; they may reach the server in any order.
        QStringList queries;
        for (const FakeHttpServer::Request &sent : fake.server.requests("/complete/search")) {
            QCOMPARE(sent.method, QByteArray("GET"));
            // The suggestion request must not carry the user's credentials.
            QVERIFY(sent.header("authorization").isEmpty());
            queries << sent.rawQuery;
        }
        // Sorting removes the arrival order from the comparison. The expected list is in sorted
        // order too, since "&" comes before the letters and so "q=a&" precedes "q=ab&".
        queries.sort();
        QCOMPARE(queries, (QStringList{"client=firefox&q=a&ds=yt&hl=kr", "client=firefox&q=ab&ds=yt&hl=kr",
                                       "client=firefox&q=abc&ds=yt&hl=kr"}));

        const QJsonArray shown = lastObject(suggestions).value("array").toArray();
        QCOMPARE(shown.at(0).toString(), QString("abc"));
        QCOMPARE(list.getListWidget()->count(), 2);
        // The index counts from zero, so the second row holds 1 together with the full suggestion
        // text, not only the text on display.
        QCOMPARE(list.getListWidget()->item(1)->data(Qt::UserRole).toMap(),
                 (QVariantMap{{"index", 1}, {"suggestion", "abc two"}}));
    }

    void typedTextCannotAddParameters()
    {
        SuggestionServer fake;
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        // The text holds each character that could break the query. "+" must become %2B or it may
        // be read as a blank, "&" and "=" become %26 and %3D, and the "%" of the typed "%2B"
        // becomes %25, which gives "%252B".
        ui.field()->setText("a+b&hl=en%2B");
        ui.bar->slot_textChanged(ui.field()->text());
        QVERIFY(fake.server.waitFor("/complete/search"));
        const FakeHttpServer::Request sent = fake.server.last("/complete/search");
        QCOMPARE(sent.rawQuery, QString("client=firefox&q=a%2Bb%26hl%3Den%252B&ds=yt&hl=kr"));
        // Had the "&" gone out as typed, "hl" would have two values here, "en+" and "kr".
        QCOMPARE(sent.query.allQueryItemValues("hl"), QStringList{"kr"});
    }

    void blankTextSendsNothingAndHides()
    {
        SuggestionServer fake;
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        QSignalSpy suggestions(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged);
        QTest::keyClicks(ui.field(), "   ");
        QCOMPARE(ui.requestsInFlight(), 0);
        // Blank text is still announced, once for each of the three keys, though no request is
        // sent. The empty object is what tells listeners that there is nothing to show.
        QCOMPARE(suggestions.count(), 3);
        QVERIFY(lastObject(suggestions).isEmpty());
    }

    void replyForAnOlderTextIsDropped()
    {
        SuggestionServer fake;
        // The set is filled before typing because the delay is chosen when a request arrives.
        fake.slow = {"a", "ab"};
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        QSignalSpy suggestions(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged);
        QTest::keyClicks(ui.field(), "abc");
        QTRY_COMPARE(ui.requestsInFlight(), 0);
        QCOMPARE(fake.server.count("/complete/search"), 3);
        // The replies for "a" and "ab" come about 300 ms after the one for "abc". All three are
        // finished by now, so a count of one shows that the two late ones were dropped.
        QCOMPARE(suggestions.count(), 1);
        QCOMPARE(lastObject(suggestions).value("array").toArray().at(0).toString(), QString("abc"));

        // Cleared to blanks while a reply is on its way: the old reply stays unseen.
        fake.slow = {"abcd"};
        // The request for "abcd" is held back for 300 ms. Meanwhile Ctrl+A selects the whole text
        // and the blank replaces it, so the field holds a single blank when the reply comes in.
        QTest::keyClick(ui.field(), 'd');
        QTest::keyClick(ui.field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.field(), Qt::Key_Space);
        QTRY_COMPARE(ui.requestsInFlight(), 0);
        // If the late reply had been accepted, the last signal would carry an array beginning with
        // "abcd" instead of an empty object.
        QVERIFY(lastObject(suggestions).isEmpty());
    }

    void replyAfterTheFieldLostFocusChangesNothing()
    {
        SuggestionServer fake;
        fake.slow = {"x"};
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        QSignalSpy suggestions(Linker::getInstance(), &Linker::signal_searchSuggestionsChanged);
        QTest::keyClick(ui.field(), 'x');
        // The focus leaves during the 300 ms delay. The request itself still runs to its end,
        // which the next line waits for, and only its result is ignored.
        ui.field()->clearFocus();
        QTRY_COMPARE(ui.requestsInFlight(), 0);
        QCOMPARE(suggestions.count(), 0);
    }

    void enterSearchesForTheTextAsTyped()
    {
        SuggestionServer fake;
        QVERIFY(fake.start());
        FocusedBar ui;
        QVERIFY(ui.focus());
        QSignalSpy search(Linker::getInstance(), &Linker::signal_search);
        QTest::keyClicks(ui.field(), " ab ");
        QTest::keyClick(ui.field(), Qt::Key_Return);
        QCOMPARE(search.count(), 1);
        // The blanks at both ends must survive; the search text is not trimmed on its way to the
        // signal.
        QCOMPARE(search.first().at(0).toString(), QString(" ab "));
    }

    void remoteButton()
    {
        SearchRemoteBar bar;
        QSignalSpy remote(&bar, &SearchRemoteBar::clickedRemote);
        QPushButton *btn = bar.getRemoteBtn();
        // The untouched style serves as the reference for the rest of the test: unselecting must
        // restore exactly this string, with no remains of the gold icon.
        const QString plain = btn->styleSheet();
        QVERIFY(plain.contains(":/images/icon_remote.png"));

        btn->click();
        QVERIFY(btn->styleSheet().contains("/images/icon_remote_gold.png"));
        btn->click();
        QCOMPARE(remote.count(), 2);
        // The signal carries the state after the click, so two clicks give true and then false.
        QCOMPARE(remote.at(0).at(0).toBool(), true);
        QCOMPARE(remote.at(1).at(0).toBool(), false);
        QCOMPARE(btn->styleSheet(), plain);

        // The setters must bear being called twice. Unselecting a plain button leaves its style
        // alone, and selecting twice puts the gold icon in once, not twice. They are also silent:
        // the signal count stays at the 2 from the clicks.
        bar.setUnselectedRemoteBtn();
        QCOMPARE(btn->styleSheet(), plain);
        bar.setSelectedRemoteBtn();
        bar.setSelectedRemoteBtn();
        QVERIFY(bar.isSelectedRemote());
        QCOMPARE(btn->styleSheet().count("icon_remote_gold.png"), 1);
        bar.setUnselectedRemoteBtn();
        QCOMPARE(btn->styleSheet(), plain);
        QCOMPARE(remote.count(), 2);
    }

    void barWidth_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("field");
        // The field is 77 narrower than the bar: 577 - 77 = 500 and 450 - 77 = 373. A request
        // above 577, such as 600, is cut to 577 first.
        QTest::newRow("capped") << 600 << 577 << 500;
        QTest::newRow("narrow") << 450 << 450 << 373;
    }
    void barWidth()
    {
        QFETCH(int, requested);
        QFETCH(int, bar);
        QFETCH(int, field);
        SearchRemoteBar searchBar;
        // A new bar already has its greatest width, before setBarWidth() is ever called.
        QCOMPARE(searchBar.size(), QSize(577, 69));
        searchBar.setBarWidth(requested);
        QCOMPARE(searchBar.width(), bar);
        QCOMPARE(searchBar.getSearchField()->width(), field);
    }
};

class TestSuggestionsBar : public QObject {
    Q_OBJECT
private slots:
    void clickingASuggestionSearchesForIt()
    {
        SuggestionsBar bar;
        bar.resize(500, 400);
        bar.setSuggestions(QJsonArray{"first", "second", "third"});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QListWidget *list = bar.getListWidget();
        QCOMPARE(list->count(), 3);
        QSignalSpy search(Linker::getInstance(), &Linker::signal_search);
        // An item's rectangle is in viewport coordinates, and item views take their mouse input
        // there, so the click below goes to the viewport and not to the list itself.
        const QRect second = list->visualItemRect(list->item(1));
        QCOMPARE(second.height(), 70);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(0).toString(), QString("second"));

        // A new array replaces the old rows; if it were appended, the count would be 4.
        bar.setSuggestions(QJsonArray{"only"});
        QCOMPARE(list->count(), 1);
    }

    void itemWithoutSuggestionSearchesEmptyText()
    {
        SuggestionsBar bar;
        QSignalSpy search(Linker::getInstance(), &Linker::signal_search);
        QListWidgetItem item;
        // The item belongs to no list and its data has no "suggestion" key. The slot must still
        // emit one search, with an empty text, rather than stay silent.
        item.setData(Qt::UserRole, QJsonObject{{"index", 0}});
        bar.slot_suggestionClicked(&item);
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(0).toString(), QString());
    }
};

namespace {
// The code is what the bar's signals and its selection use, while the name is only the text on the
// button.
const QJsonArray TABS{QJsonObject{{"code", "home"}, {"name", "Home"}},
                      QJsonObject{{"code", "album"}, {"name", "Album"}},
                      QJsonObject{{"code", "folder"}, {"name", "Folder"}}};

// Keep p_count within the three entries of TABS; beyond them at() returns an undefined value
// instead of a tab.
QJsonArray firstTabs(int p_count)
{
    QJsonArray tabs;
    for (int i = 0; i < p_count; ++i)
        tabs.append(TABS.at(i));
    return tabs;
}

// Looks the button up afresh at each call. Filling the bar again replaces its items, so a pointer
// kept from before must not be used after that.
QPushButton *tab(TopMenuBar &p_bar, int p_index)
{
    return p_bar.getSubItems().at(p_index)->getButton();
}
// The selection is read from the style sheet: white text at the start and a 4px coloured lower
// border. A change to the wording of that style, even of its spacing, has to be made here too.
bool underlined(QPushButton *p_btn)
{
    return p_btn->styleSheet().startsWith("#btn_sub { color:white;")
        && p_btn->styleSheet().contains("border:1px solid transparent; border-bottom:4px solid #B18658; }");
}
}

class TestTopMenuBar : public QObject {
    Q_OBJECT
private slots:
    void tabClicks()
    {
        TopMenuBar bar(TopMenuBar::SectionBar);
        // The selection may be set before there are any tabs; the bar remembers the code and
        // underlines the matching tab when it is filled.
        bar.setSelectedSubMenu("home");
        bar.setDataTopMenuBar(QJsonObject{{"name", "Music"}, {"mainMenuCode", 1}}, TABS);
        QCOMPARE(bar.getSubItems().size(), 3);
        QCOMPARE(tab(bar, 1)->text(), QString("Album"));
        QVERIFY(underlined(tab(bar, 0)));
        QVERIFY(!underlined(tab(bar, 1)));
        QSignalSpy changed(&bar, &TopMenuBar::changedSubMenu);
        QSignalSpy same(&bar, &TopMenuBar::signal_clickedSameSubMenu);

        // A click on the tab already selected is reported through its own signal, so that
        // listeners can tell it from a change of page.
        tab(bar, 0)->click();
        QCOMPARE(same.count(), 1);
        QCOMPARE(same.first().at(0).toString(), QString("home"));
        QCOMPARE(changed.count(), 0);

        tab(bar, 1)->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toJsonObject(), (QJsonObject{{"pageCode", "album"}}));
        QCOMPARE(same.count(), 1);
        // The bar moves its selection by itself on a click; no handler is connected here that
        // could do it.
        QCOMPARE(bar.getSelectedSubMenuCode(), QString("album"));
        QVERIFY(underlined(tab(bar, 1)));
        QVERIFY(!underlined(tab(bar, 0)));
    }

    void rebuildFromInsideATabClick()
    {
        // A tab click moves the page, and the page move fills the bar again.
        TopMenuBar bar(TopMenuBar::SectionBar);
        bar.setDataTopMenuBar(QJsonObject{{"name", "Music"}}, TABS);
        // This handler runs inside the click of the third tab and replaces all tabs, including the
        // one whose click is still being handled. Deleting that button at once would leave the
        // running click with a destroyed object.
        connect(&bar, &TopMenuBar::changedSubMenu, &bar, [&bar](QJsonObject p_data) {
            bar.setSelectedSubMenu(p_data.value("pageCode").toString());
            bar.setDataTopMenuBar(QJsonObject{{"name", "Music"}}, TABS);
        });
        QPointer<QPushButton> clicked = tab(bar, 2);
        clicked->click();
        QVERIFY(!clicked.isNull()); // still alive while its own click runs
        QCOMPARE(bar.getSubItems().size(), 3);
        QVERIFY(underlined(tab(bar, 2)));
        // The old button may go only after control is back in the event loop. The count below then
        // shows that the earlier three items are really gone and not just hidden.
        QTRY_VERIFY(clicked.isNull());
        QCOMPARE(bar.findChildren<TopMenuSubItem *>().size(), 3);
    }

    void emptyTitleKeepsTabsAndCode()
    {
        TopMenuBar bar(TopMenuBar::SectionBar);
        // A child counts as visible only when its parent is shown, so the title checks below
        // depend on this call.
        bar.show();
        QLabel *title = bar.findChild<QLabel *>();
        bar.setDataTopMenuBar(QJsonObject{{"name", "Radio"}, {"mainMenuCode", 5}}, TABS);
        QVERIFY(title->isVisible());
        // An object without a name hides the title but leaves the menu code at 5, and so does a
        // name that comes without a code, as the next fill shows.
        bar.setDataTopMenuBar(QJsonObject(), firstTabs(2));
        QVERIFY(!title->isVisible());
        QCOMPARE(bar.getSubItems().size(), 2);
        QCOMPARE(bar.getMainMenuCode(), 5);
        bar.setDataTopMenuBar(QJsonObject{{"name", "Radio"}}, QJsonArray());
        QCOMPARE(bar.getMainMenuCode(), 5);
        QVERIFY(bar.getSubItems().isEmpty());
    }

    void titleIsElidedToTheBarWidth()
    {
        TopMenuBar bar(TopMenuBar::SectionBar);
        bar.resize(300, 70);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QString name = QString("A very long section title ").repeated(4);
        bar.slot_changedMenuNameText(name);
        QLabel *title = bar.findChild<QLabel *>();
        // Only the label gets the shortened text; the full name stays in the bar. At a width of
        // 300 the label's text may take at most 200.
        QVERIFY(title->text() != name);
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= 200);
        QCOMPARE(bar.getMenuName(), name);

        // Widening the bar must bring the whole name back, which works only if the shortening
        // starts from the stored name and not from the label's text.
        bar.resize(2000, 70);
        QTRY_COMPARE(title->text(), name);
    }

    void tabBarsOnlyStoreTheName()
    {
        TopMenuBar bar(TopMenuBar::PageTabBar);
        bar.show();
        QCOMPARE(bar.height(), 50);
        QLabel *title = bar.findChild<QLabel *>();
        bar.slot_changedMenuNameText("Album");
        QCOMPARE(bar.getMenuName(), QString("Album"));
        // This kind of bar keeps the name for getMenuName() and leaves its label empty and hidden,
        // even though the bar itself is shown.
        QVERIFY(title->text().isEmpty());
        QVERIFY(!title->isVisible());
        bar.setDataTopMenuBar(QJsonObject(), firstTabs(1));
        QVERIFY(tab(bar, 0)->styleSheet().contains("padding-bottom:11px"));
    }

    // The friend tabs keep their wide padding where the page has room and
    // close up on a narrow page rather than cut their texts.
    void friendTabsFitTheirPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("padding");
        // Both rows use the same four texts, so the page width alone decides the padding: 40 at
        // 1300 and 10 at 684.
        QTest::newRow("wide page") << 1300 << 40;
        QTest::newRow("narrowest page") << 684 << 10;
    }
    void friendTabsFitTheirPage()
    {
        QFETCH(int, width);
        QFETCH(int, padding);
        const QJsonArray tabs{QJsonObject{{"name", "Friend List"}, {"code", "a"}},
                              QJsonObject{{"name", "Recieved Request"}, {"code", "b"}},
                              QJsonObject{{"name", "Sended Request"}, {"code", "c"}},
                              QJsonObject{{"name", "Friend Search"}, {"code", "d"}}};
        TopMenuBar bar(TopMenuBar::FriendTabBar);
        bar.setDataTopMenuBar(QJsonObject(), tabs);
        bar.resize(width, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        for (int i = 0; i < tabs.size(); i++) {
            QPushButton *button = tab(bar, i);
            QVERIFY(button->styleSheet().contains(QString("padding-left:%1px").arg(padding)));
            // A button narrower than its size hint would have to cut its text.
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QString("%1 is %2 wide of %3").arg(button->text()).arg(button->width()).arg(button->sizeHint().width())));
            // The button's right edge is turned into bar coordinates, so a tab pushed past the end
            // of the page is caught even when its own width is fine.
            QVERIFY(button->mapTo(&bar, QPoint(button->width(), 0)).x() <= width);
        }
    }

    void renameSelectedTab()
    {
        TopMenuBar bar(TopMenuBar::FriendTabBar);
        bar.setDataTopMenuBar(QJsonObject(), TABS);
        bar.setSelectedSubMenu("album");
        // The slot takes no index and renames whichever tab is selected, here "album" at index 1;
        // the others keep their texts.
        bar.slot_changedSubMenuNameText("Albums (3)");
        QCOMPARE(tab(bar, 1)->text(), QString("Albums (3)"));
        QCOMPARE(tab(bar, 0)->text(), QString("Home"));
    }
};

class TestTopNaviBar : public QObject {
    Q_OBJECT
private slots:
    void backAndForwardOnlyWhenEnabled()
    {
        TopNaviBar bar;
        QSignalSpy back(&bar, &TopNaviBar::clickedBack);
        QSignalSpy next(&bar, &TopNaviBar::clickedNext);
        // Both arrows start switched off, so clicks before any page history must give no signal.
        bar.getBtnBack()->click();
        bar.getBtnNext()->click();
        QCOMPARE(back.count() + next.count(), 0);

        bar.setEnabledBtnBack(true);
        QVERIFY(bar.getBtnBack()->styleSheet().contains(":/images/icon_back_w.png"));
        QCOMPARE(bar.getBtnBack()->cursor().shape(), Qt::PointingHandCursor);
        bar.getBtnBack()->click();
        bar.getBtnNext()->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(next.count(), 0);

        // Each arrow is switched on its own. Now only the forward arrow counts, so the back count
        // must stay at the 1 from before.
        bar.setEnabledBtnBack(false);
        bar.setEnabledBtnNext(true);
        QVERIFY(bar.getBtnBack()->styleSheet().contains(":/images/icon_back_g.png"));
        QVERIFY(bar.getBtnNext()->styleSheet().contains(":/images/icon_next_w.png"));
        QCOMPARE(bar.getBtnBack()->cursor().shape(), Qt::ArrowCursor);
        bar.getBtnBack()->click();
        bar.getBtnNext()->click();
        QCOMPARE(back.count(), 1);
        QCOMPARE(next.count(), 1);
    }

    // An arrow with no page to go to is no Tab stop; it is one again once
    // there is a page, and one the focus sat on when it greyed lets it go.
    void greyedArrowIsNoStop()
    {
        // The plain buttons on either side give the Tab walk, and the focus that the greyed arrow
        // lets go, other places in the window.
        QWidget window;
        auto *before = new QPushButton("Before", &window);
        auto *bar = new TopNaviBar(&window);
        auto *after = new QPushButton("After", &window);
        auto *layout = new QVBoxLayout(&window);
        // The casts give the braced list a single element type; with three different pointer types
        // the loop would not compile.
        for (QWidget *widget : {static_cast<QWidget *>(before), static_cast<QWidget *>(bar), static_cast<QWidget *>(after)})
            layout->addWidget(widget);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Keeps only the two arrows out of all stops and leaves them in walking order, so the
        // comparisons below check the order, back before forward, as well.
        auto arrowStops = [&] {
            QList<QWidget *> arrows;
            for (QWidget *stop : TabWalk::stops(&window))
                if (stop == bar->getBtnBack() || stop == bar->getBtnNext())
                    arrows << stop;
            return arrows;
        };
        QCOMPARE(arrowStops(), QList<QWidget *>());
        bar->setEnabledBtnNext(true);
        QCOMPARE(arrowStops(), QList<QWidget *>{bar->getBtnNext()});
        bar->setEnabledBtnBack(true);
        QCOMPARE(arrowStops(), (QList<QWidget *>{bar->getBtnBack(), bar->getBtnNext()}));

        // The arrow must really hold the focus at this point, or the check after greying it would
        // prove nothing.
        QVERIFY(TabWalk::tabTo(bar->getBtnNext()));
        bar->setEnabledBtnNext(false);
        QVERIFY(!bar->getBtnNext()->hasFocus());
        QCOMPARE(arrowStops(), QList<QWidget *>{bar->getBtnBack()});
    }

    void searchBarFollowsTheWidth()
    {
        // The search bar's width changes in one step between these two sizes: 450 at 1150 and 577
        // at 1151.
        TopNaviBar bar;
        bar.resize(1150, 70);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTRY_COMPARE(bar.searchRemoteBar->width(), 450);
        bar.resize(1151, 70);
        QTRY_COMPARE(bar.searchRemoteBar->width(), 577);
        QCOMPARE(bar.height(), 70);
    }

    void remoteClickPassesOn()
    {
        TopNaviBar bar;
        QSignalSpy remote(&bar, &TopNaviBar::clickedRemote);
        // The click is made on the inner bar's button, and the outer bar must repeat the signal
        // with the same flag.
        bar.searchRemoteBar->getRemoteBtn()->click();
        QCOMPARE(remote.count(), 1);
        QCOMPARE(remote.first().at(0).toBool(), true);
    }
};

LIRK_TEST(TestSearchRemoteBar)
LIRK_TEST(TestSuggestionsBar)
LIRK_TEST(TestTopMenuBar)
LIRK_TEST(TestTopNaviBar)
#include "tst_topbars.moc"
