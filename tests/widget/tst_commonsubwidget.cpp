// The common sub-page base as a section's page uses it: the frame and its
// scroll position, the wheel hooks, the side buttons of sub-title rows, the
// item menu's way back to the page, the routers' page signal, hiding a tile
// of a removed item, and edit lists with their covers fetched from loopback.
#include "fakedevicefiles.h"
#include "testkit.h"
#include "fakehttpserver.h"
#include "testregistry.h"

#include "core/filedownloader.h"
#include "music/abstractmusicsubwidget.h"
#include "playback/optmorepopup.h"
#include "service/abstractitem.h"
#include "tidal/abstracttidalsubwidget.h"
#include "widget/abstractcommonsubwidget.h"
#include "widget/pushbtn_withid.h"
#include "widget/verticalscrollarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

using Row = AbstractEditListDelegate::ItemEditData;

namespace {

// A page that records what the base hands it.
class ProbePage : public common::AbstractCommonSubWidget {
    Q_OBJECT
public:
    explicit ProbePage(MainUIType p_type) : common::AbstractCommonSubWidget(p_type) {}

    // The hooks called, in order, so a test sees both which one ran and how often.
    QStringList wheelCalls;
    QList<int> sideIds;
    QList<QList<int>> menuClicks; // click mode, index, section
    // What the page holds now. applyThumbnail_forEditList() checks a finished download against
    // these rows, so they must be set along with the list.
    QList<Row> rows;
    QListWidget *list = nullptr;
    // Counts every finished download, also those whose picture is not used, so a test can wait for
    // all of them.
    int thumbnailsHandled = 0;

    using AbstractCommonSubWidget::addHorizontalScroll_forAlbum;
    using AbstractCommonSubWidget::addMainTitle;
    using AbstractCommonSubWidget::addSubTitleRow;
    using AbstractCommonSubWidget::box_contents;
    using AbstractCommonSubWidget::box_mainTitle;
    using AbstractCommonSubWidget::checkIndex;
    using AbstractCommonSubWidget::createListWidget;
    using AbstractCommonSubWidget::fillEditListWidget;
    using AbstractCommonSubWidget::hideItemWidget;
    using AbstractCommonSubWidget::makeObj_optMorePopup;
    using AbstractCommonSubWidget::scrollArea;

    void slot_clickBtn_subTitle_side(int btnId) override { sideIds << btnId; }
    void slot_optMorePopup_menuClicked(OptMorePopup::ClickMode p_mode, int p_index, int p_section) override
    {
        menuClicks << QList<int>{int(p_mode), p_index, p_section};
    }
    void slot_editDelegate_thumbnailDownloaded_fotListWidget() override
    {
        thumbnailsHandled++;
        // sender() names the downloader only while its signal is being handled, so this call has
        // to stay directly in the slot.
        applyThumbnail_forEditList(sender(), list, rows);
    }

protected:
    void proc_wheelEvent_up() override { wheelCalls << "up"; }
    void proc_wheelEvent_down() override { wheelCalls << "down"; }
};

// A tile that carries little more than its index and section, the two numbers hideItemWidget()
// looks for.
class Tile : public tidal::AbstractItem {
    Q_OBJECT
public:
    Tile(int p_index, int p_section) : tidal::AbstractItem(p_index, p_section, Square_200x200) {}
    int get_fixedHeight() override { return 256; }
};

// The router connection is made with the SLOT() macro, which needs a declared slot on a QObject
// class, so a lambda would not do.
class Receiver : public QObject {
    Q_OBJECT
public:
    QList<QJsonObject> received;
public slots:
    void slot_move(const QJsonObject &p_data) { received << p_data; }
};

// Turns the wheel vertically by p_delta: positive is away from the user. sendEvent() delivers at
// once, so the hooks have run when this returns.
void sendWheel(QWidget *p_widget, int p_delta)
{
    const QPointF pos(5, 5);
    QWheelEvent event(pos, p_widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, p_delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p_widget, &event);
}

// Only the cover address and the title are filled in; the other fields keep their defaults.
Row row(const QString &p_image, const QString &p_title)
{
    Row data;
    data.album_image = p_image;
    data.track_title = p_title;
    return data;
}

// Compared as QImage because QPixmap has no equality operator. The row must exist, as item()
// returns null for any other.
QImage decorationOf(QListWidget *p_list, int p_row)
{
    return qvariant_cast<QPixmap>(p_list->item(p_row)->data(Qt::DecorationRole)).toImage();
}

// The picture expected in a row that has no cover or whose cover was not usable.
QImage defaultThumbnail()
{
    return QPixmap(":images/def_mus_60.png").toImage();
}

} // namespace

class TestCommonSubWidget : public QObject {
    Q_OBJECT
private slots:
    void setActivePageReturnsToTop_data()
    {
        // The enum travels as an int, a type the test data table knows without registration, and
        // is cast back in the test.
        QTest::addColumn<int>("type");
        QTest::newRow("vertical scroll") << int(common::AbstractCommonSubWidget::VerticalScroll);
        QTest::newRow("no scroll") << int(common::AbstractCommonSubWidget::NoneScroll);
    }
    void setActivePageReturnsToTop()
    {
        QFETCH(int, type);
        ProbePage page(static_cast<common::AbstractCommonSubWidget::MainUIType>(type));
        // Twenty lines of 100 pixels make 2000, far more than the page height of 400, so there is
        // something to scroll.
        for (int i = 0; i < 20; ++i) {
            auto *label = new QLabel(QString("line %1").arg(i));
            label->setFixedHeight(100);
            page.box_contents->addWidget(label);
        }
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (type == common::AbstractCommonSubWidget::NoneScroll) {
            QVERIFY(!page.scrollArea);
            page.setActivePage(); // nothing to scroll, nothing breaks
            return;
        }
        QScrollBar *bar = page.scrollArea->verticalScrollBar();
        // Without a range the value would be 0 from the start and the last check would prove
        // nothing.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        page.setActivePage();
        QCOMPARE(bar->value(), 0);
    }

    // The title box starts with one line at most a pixel high. A title adds its label and another
    // such line, which makes 1 + 2 = 3 entries.
    void frameStartsWithTitleLine()
    {
        ProbePage page(common::AbstractCommonSubWidget::VerticalScroll);
        QCOMPARE(page.box_mainTitle->count(), 1);
        QCOMPARE(page.box_mainTitle->itemAt(0)->widget()->maximumHeight(), 1);
        page.addMainTitle("Albums");
        QCOMPARE(page.box_mainTitle->count(), 3);
        QCOMPARE(qobject_cast<QLabel *>(page.box_mainTitle->itemAt(1)->widget())->text(), QString("Albums"));
        QCOMPARE(page.box_mainTitle->itemAt(2)->widget()->maximumHeight(), 1);
    }

    // Qt reports one notch of a usual wheel as 120. A delta of 0 must call neither hook, rather
    // than count as one of the directions.
    void wheelHooks_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("towards the user") << -120 << QStringList{"down"};
        QTest::newRow("away from the user") << 120 << QStringList{"up"};
        QTest::newRow("no turn") << 0 << QStringList();
    }
    void wheelHooks()
    {
        QFETCH(int, delta);
        QFETCH(QStringList, calls);
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        sendWheel(&page, delta);
        QCOMPARE(page.wheelCalls, calls);
    }

    void subTitleSideButton()
    {
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        // An empty button text means no side button, so the id 3 can never be reported.
        page.addSubTitleRow("Tracks", QString(), 3);
        QVERIFY(page.findChildren<tidal::PushBtn_withID *>().isEmpty());
        page.addSubTitleRow("Albums", "View All", 7);
        const auto buttons = page.findChildren<tidal::PushBtn_withID *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QString("View All"));
        buttons.first()->click();
        // The slot receives the id given with the row, which is how a page tells its side buttons
        // apart.
        QCOMPARE(page.sideIds, QList<int>{7});
    }

    // An index comes back unchanged if it lies from 0 to size - 1, and as -1 otherwise. With size
    // 5, index 4 gives 4 but 5 gives -1; an empty list has no valid index, not even 0.
    void checkIndex_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        QTest::newRow("last") << 5 << 4 << 4;
        QTest::newRow("first") << 5 << 0 << 0;
        QTest::newRow("past the end") << 5 << 5 << -1;
        QTest::newRow("negative") << 5 << -1 << -1;
        QTest::newRow("empty list") << 0 << 0 << -1;
    }
    void checkIndex()
    {
        QFETCH(int, size);
        QFETCH(int, index);
        QFETCH(int, result);
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        QCOMPARE(page.checkIndex(size, index), result);
    }

    void hideItemWidgetHidesFirstMatchOnly()
    {
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        QHBoxLayout *row = page.addHorizontalScroll_forAlbum();
        // A widget that is no tile stands first in the row, so the search has to skip it and go
        // on.
        auto *other = new QLabel("not a tile");
        row->addWidget(other);
        // The first two tiles share only one number each with the pair (1, 1), so both index and
        // section must be compared. The last two match fully, and only the earlier one may be
        // hidden.
        QList<Tile *> tiles{new Tile(1, 2), new Tile(0, 1), new Tile(1, 1), new Tile(1, 1)};
        for (Tile *tile : tiles)
            row->addWidget(tile);
        // isVisible() is false for every child of a page that is not shown, so the checks need
        // this.
        page.show();
        page.hideItemWidget(row, 1, 1);
        QCOMPARE(tiles[0]->isVisible(), true);
        QCOMPARE(tiles[1]->isVisible(), true);
        QCOMPARE(tiles[2]->isVisible(), false);
        QCOMPARE(tiles[3]->isVisible(), true);
        QCOMPARE(other->isVisible(), true);
        page.hideItemWidget(row, 9, 9); // no match: nothing
        // A missing layout must be accepted as well, and change nothing.
        page.hideItemWidget(nullptr, 1, 1);
        QCOMPARE(tiles[3]->isVisible(), true);
    }

    // Checks the connection from the popup to the page: the mode, index 4 and section 2 have to
    // arrive in that order.
    void moreMenuChoiceReachesPage()
    {
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        page.show();
        OptMorePopup::HeaderData header;
        header.main_title = "Song";
        page.makeObj_optMorePopup(&page, OptMorePopup::Music_Track, header, 4, 2, true);
        auto *popup = page.findChild<OptMorePopup *>();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        // Emitted directly instead of clicking an entry, so the test does not depend on how the
        // menu is laid out.
        emit popup->signal_menuClicked(OptMorePopup::Add_MyCollection, 4, 2);
        QCOMPARE(page.menuClicks, (QList<QList<int>>{{int(OptMorePopup::Add_MyCollection), 4, 2}}));
        popup->close();
    }

    void routerReceivesMovePage()
    {
        tidal::AbstractTidalSubWidget page(common::AbstractCommonSubWidget::VerticalScroll);
        Receiver receiver;
        // The slot is given as text, so a wrong signature shows only at run time, when the
        // receiver gets nothing.
        common::AbstractCommonSubWidget::connect_clickedMovePage(&page, &receiver,
                                                                 SLOT(slot_move(const QJsonObject &)));
        emit page.signal_clickedMovePage(QJsonObject{{"pageCode", "T_HOME"}});
        QCOMPARE(receiver.received.size(), 1);
        QCOMPARE(receiver.received.first().value("pageCode").toString(), QString("T_HOME"));
    }

    // The section classes must pass the frame kind on to the common base: one page is built
    // without a scroll area and one with it.
    void sectionBasesKeepFrameKind()
    {
        music::AbstractMusicSubWidget music(common::AbstractCommonSubWidget::NoneScroll);
        tidal::AbstractTidalSubWidget tidalPage(common::AbstractCommonSubWidget::VerticalScroll);
        QVERIFY(!music.findChild<VerticalScrollArea *>());
        QVERIFY(tidalPage.findChild<VerticalScrollArea *>());
    }

    void fillEditListRowsAndHeight()
    {
        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        QListWidget *list = page.createListWidget(nullptr);
        // With no rows the list is hidden; the next filling has to bring it back.
        page.fillEditListWidget(&page, {}, list, 0, true);
        QVERIFY(list->isHidden());

        Row checked = row(QString(), "Two");
        checked.flagChecked = true;
        checked.artist_name = "Artist";
        // The 10 is the index of the first new row, as if ten rows had been loaded before.
        page.fillEditListWidget(&page, {row(QString(), "One"), checked, row(QString(), "Three")}, list, 10, true);
        QVERIFY(!list->isHidden());
        QCOMPARE(list->count(), 3);
        // The height counts the rows before the start index too: 910 fits 70 pixels for each of 10
        // + 3 rows, although the list holds only three items.
        QCOMPARE(list->height(), 910);
        const QJsonObject second = list->item(1)->data(Qt::UserRole).toJsonObject();
        QCOMPARE(second.value("track_title").toString(), QString("Two"));
        QCOMPARE(second.value("artist_name").toString(), QString("Artist"));
        QCOMPARE(second.value("flagChecked").toBool(), true);
        QCOMPARE(decorationOf(list, 0), defaultThumbnail());
        // Rows without a cover fetch nothing.
        QVERIFY(page.findChildren<FileDownloader *>().isEmpty());
    }

    // Covers from a loopback server: a picture, bytes that are no picture, a
    // row index the page does not hold, and a reply for a list filled again
    // since. Only the picture lands, in its row; every downloader goes.
    void editListCovers()
    {
        // The pixmap cache is shared by the whole process, so it is emptied to make the lookups at
        // the end tell about this test alone.
        QPixmapCache::clear();
        FakeHttpServer server;
        QVERIFY(server.listen());
        // Neither square nor 60 pixels wide, so the 60 by 60 checks below show that the cover was
        // fitted to the row.
        const QByteArray red = pictureBytes(QSize(120, 90), Qt::red);
        server.route("/red.png", FakeHttpServer::Reply::bytes(red, "image/png"));
        server.route("/text.png", FakeHttpServer::Reply::bytes("<html>not found</html>", "text/html"));
        const QByteArray blue = pictureBytes(QSize(120, 90), Qt::blue);
        // Answered 300 ms late and with a real picture, so it can only be turned down because its
        // row is gone, not because it is unreadable.
        server.route("/old.png", [blue](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(blue, "image/png");
            reply.delayMs = 300;
            return reply;
        });
        const QString base = server.baseUrl();

        ProbePage page(common::AbstractCommonSubWidget::NoneScroll);
        page.list = page.createListWidget(nullptr);
        // First filling: its cover arrives only after the list was filled again.
        page.rows = {row(base + "/old.png", "Old")};
        page.fillEditListWidget(&page, page.rows, page.list, 0, false);
        // Filling appends to the list, as the extra row below shows by becoming item 3, so the old
        // row has to be cleared by hand.
        page.list->clear();
        page.rows = {row(base + "/red.png", "Red"), row(base + "/text.png", "Text"), row(QString(), "None")};
        page.fillEditListWidget(&page, page.rows, page.list, 0, false);
        // A downloader that names a row past the page's rows.
        page.fillEditListWidget(&page, {row(base + "/red.png", "Extra")}, page.list, 5, false);

        // Four downloads finish: the old cover, red, text and the extra red. The row without a
        // cover starts none. Waiting for all four includes the late one, so the checks below see
        // the final state.
        QTRY_COMPARE_WITH_TIMEOUT(page.thumbnailsHandled, 4, 5000);
        // Finished downloaders may still await deferred deletion and would be found as children.
        TestKit::flushDeletes();
        QVERIFY(page.findChildren<FileDownloader *>().isEmpty());

        // The old cover was also meant for row 0 and comes late, so red here shows that a matching
        // row number alone is not enough to set a picture.
        const QImage cover = decorationOf(page.list, 0);
        QCOMPARE(cover.size(), QSize(60, 60));
        // The centre of the 60 by 60 cover.
        QCOMPARE(QColor(cover.pixel(30, 30)), QColor(Qt::red));
        QPixmap cached;
        // The cache is keyed by the cover address and holds the fitted picture, not the 120 by 90
        // original.
        QVERIFY(QPixmapCache::find(base + "/red.png", &cached));
        QCOMPARE(cached.size(), QSize(60, 60));
        QCOMPARE(decorationOf(page.list, 1), defaultThumbnail()); // not a picture
        QCOMPARE(decorationOf(page.list, 2), defaultThumbnail()); // no cover
        QCOMPARE(decorationOf(page.list, 3), defaultThumbnail()); // index 5: no such row
        // A cover that arrives for a replaced row is not cached either.
        QVERIFY(!QPixmapCache::find(base + "/old.png", &cached));
    }
};

LIRK_TEST(TestCommonSubWidget)
#include "tst_commonsubwidget.moc"
