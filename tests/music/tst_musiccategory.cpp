// The track list (thirty tracks a page in title order, the next thirty on a
// wheel turn past the end, search by title or artist) and the
// classification page over it and the genre, artist and composer grids,
// with its tab steps in the section's history.
#include "testregistry.h"
#include "testkit.h"

#include "core/constants.h"
#include "core/datapopup.h"
#include "core/linker.h"
#include "fakedevice.h"
#include "librarydbfixture.h"
#include "music/musiccategory.h"
#include "music/musiclist_group.h"
#include "music/musiclist_one.h"
#include "music/musicmain.h"
#include "music/proc_musictrackactions.h"
#include "widget/delegate/filedelegate.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Reads the records behind the list, not the row data the delegate paints. trackListPagesByTitle
// compares the two to see that they stay in step.
QStringList trackListTitles(MusicList_One &p_list)
{
    QStringList titles;
    for (DataPopup *record : p_list.getTrackActions()->getRecords())
        titles << record->getJsonData().value("title").toString();
    return titles;
}

// The router as the shell makes it, with its page stack and history in reach.
class CategorySection : public MusicMain
{
public:
    using MusicMain::goToBackPage;
    using MusicMain::goToNextPage;
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    // Cut after the current step, so steps left ahead by going back are not counted.
    QStringList history() const { return list_pageCode.mid(0, currentIndex + 1); }
    void open(const QJsonObject &p_message) { goToMoveNewOrderPage(p_message); }
};

// Looks for the selected colour only in the text before the first ":hover". A plain tab has that
// colour in its hover rule alone and gives false; a style sheet without any ":hover" would be
// searched whole.
bool categoryTabSelected(MusicCategory &p_page, const QString &p_objectName)
{
    // A selected tab wears the hover colours outside of its hover rule too.
    const QString style = p_page.findChild<QPushButton *>(p_objectName)->styleSheet();
    return style.section(QStringLiteral(":hover"), 0, 0).contains(QStringLiteral("#B18658"));
}

// The result is compared by pointer with the page's own lists, which tells which list is in front
// whatever it contains.
QWidget *categoryShown(MusicCategory &p_page)
{
    return p_page.findChild<QStackedWidget *>()->currentWidget();
}

} // namespace

class TestMusicCategory : public QObject
{
    Q_OBJECT
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        device->pointGlobal();
        MediaDbSpec spec;
        // Ninety tracks make exactly three pages of thirty, so the paging test can reach the end
        // and turn the wheel once more.
        spec.tracks = 90;
        spec.albums = 12;
        QString error;
        // The doubled quote is how SQL writes a single one, so the stored name is O'Brien. The
        // search row "quote" depends on it.
        QVERIFY2(LibraryDbFixture::install(spec, {"UPDATE artists SET artist = 'O''Brien' WHERE artist_id = 2"},
                                           &error),
                 qPrintable(error));
    }
    void cleanup()
    {
        delete device;
        TestKit::flushDeletes();
    }

    void trackListPagesByTitle()
    {
        MusicList_One list;
        list.resize(900, 500);
        list.setInitData();
        QStringList titles = trackListTitles(list);
        QCOMPARE(titles.size(), 30);
        // The order is that of text, not of numbers: Track 1, Track 10 to 19, Track 2, Track 20 to
        // 29, Track 3, then Track 30 to 36 make the first thirty. The second page therefore starts
        // with Track 37.
        QStringList sorted = titles;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(titles, sorted);
        QCOMPARE(titles.first(), QString("Track 1"));

        // A positive delta turns the wheel up and must load nothing; only the turn down brings the
        // next page.
        TestKit::wheel(&list, 120);
        QCOMPARE(list.rowCount(), 30);
        TestKit::wheel(&list, -120);
        QCOMPARE(list.rowCount(), 60);
        // The second page goes on where the first stopped, its rows numbered on.
        QVERIFY(trackListTitles(list).at(30) > titles.last());
        QList<int> indexes;
        auto *rows = list.findChild<QListWidget *>();
        QCOMPARE(rows->count(), 60);
        for (int i = 30; i < rows->count(); i++)
            indexes << rows->item(i)->data(Qt::UserRole).toMap().value("index").toInt();
        // Row numbers count from zero over the whole list, so the second page runs from 30 to 59
        // and does not start again at 0.
        QCOMPARE(indexes.first(), 30);
        QCOMPARE(indexes.last(), 59);
        QCOMPARE(rows->item(45)->data(Qt::UserRole).toMap().value("title").toString(), trackListTitles(list).at(45));

        // A row of the second page plays its own track.
        QSignalSpy hover(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        // Row 40 is the eleventh row of the second page. An index counted from the start of that
        // page would pick record 10, and the title compared below would differ.
        emit list.findChild<FileDelegate *>()->signal_clickedBtn(40, 6);
        QCOMPARE(hover.size(), 1);
        QCOMPARE(hover.first().at(0).toString(), QString("play"));
        const QJsonObject popup = hover.first().at(1).toJsonObject();
        QCOMPARE(popup.value("op_type").toInt(), 5);
        QCOMPARE(popup.value("op_mainTitle").toString(), trackListTitles(list).at(40));
        TestKit::wheel(&list, -120);
        // The turn before this one loads rows 60 to 89. This one finds nothing more and must leave
        // the list at 90.
        TestKit::wheel(&list, -120);
        QCOMPARE(list.rowCount(), 90);
        // A set drops duplicates, so its size of 90 shows that no track was loaded twice across
        // the page borders.
        QCOMPARE(trackListTitles(list).toSet().size(), 90);

        // A fresh start drops all pages loaded so far and shows the first thirty again.
        list.setInitData();
        QCOMPARE(trackListTitles(list), titles);
    }

    void trackSearchByTitleOrArtist_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("title") << "Track 1" << 11;     // Track 1 and Track 10 to 19
        QTest::newRow("any case") << "track 8" << 11;  // LIKE takes ASCII letters in any case
        QTest::newRow("quote") << "O'Brien" << 22;     // the artist of albums 2, 7 and 12
        // In a LIKE pattern an underscore matches any character, so "Track_1" would find "Track 1"
        // if it were passed on as it is. No rows means that it is taken literally.
        QTest::newRow("wildcard") << "Track_1" << 0;
    }
    void trackSearchByTitleOrArtist()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        MusicList_One list;
        list.setData(text);
        // A search puts ten pixels of room above the list.
        QCOMPARE(list.contentsMargins(), QMargins(0, 10, 0, 0));
        QCOMPARE(list.getSearchText(), text);
        QCOMPARE(list.rowCount(), rows);
    }

    void firstVisitShowsFullSongAndTabsAreHistorySteps()
    {
        CategorySection section;
        // The message names no step, so the page has to choose its first tab itself.
        section.open(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}});
        auto *page = qobject_cast<MusicCategory *>(section.currentPage());
        QVERIFY(page);
        QCOMPARE(page->getContentStep(), QString("audio"));
        QVERIFY(categoryTabSelected(*page, "btn_sort_audio"));
        QVERIFY(!categoryTabSelected(*page, "btn_sort_kind"));
        QCOMPARE(categoryShown(*page), page->getListAudio());
        QCOMPARE(page->getListAudio()->rowCount(), 30);
        QCOMPARE(trackListTitles(*page->getListAudio()).first(), QString("Track 1"));

        page->findChild<QPushButton *>("btn_sort_kind")->click();
        // A tab click adds a second "sort" step but keeps the same page object, which is why the
        // page pointer stays usable through the rest of the test.
        QCOMPARE(section.history(), (QStringList{"home", "sort", "sort"}));
        QVERIFY(categoryTabSelected(*page, "btn_sort_kind"));
        QVERIFY(!categoryTabSelected(*page, "btn_sort_audio"));
        QCOMPARE(categoryShown(*page), page->getListGroup("kind"));
        QCOMPARE(page->getListGroup("kind")->tileCount(), 4);

        section.goToBackPage();
        // Both steps have the same page code, so going back can only restore the tab from the
        // content step kept with the history entry.
        QCOMPARE(page->getContentStep(), QString("audio"));
        QVERIFY(categoryTabSelected(*page, "btn_sort_audio"));
        QCOMPARE(categoryShown(*page), page->getListAudio());
        section.goToNextPage();
        QCOMPARE(page->getContentStep(), QString("kind"));
        QCOMPARE(categoryShown(*page), page->getListGroup("kind"));

        // The tab shown, clicked again: its list reloads and the history grows.
        page->findChild<QPushButton *>("btn_sort_kind")->click();
        // Tiles replaced by the reload may still wait for their deletion; they are cleared before
        // the new ones are counted.
        TestKit::flushDeletes();
        QCOMPARE(section.history().size(), 4);
        QCOMPARE(page->getListGroup("kind")->tileCount(), 4);
    }

    // Each tab holds its text whole, descenders too ("Full song", "genre"),
    // plain and selected.
    void tabsHoldTheirTextWhole()
    {
        MusicCategory page;
        page.resize(1200, 700);
        page.show();
        // The tabs get their final fonts and sizes from layout and style only once the window is
        // up, so measuring earlier would give other numbers.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setDataABSPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}, {KEY_CONTENT_STEP, "kind"}});
        QTest::qWait(20);
        for (const QString &name : {"btn_sort_audio", "btn_sort_kind", "btn_sort_artist", "btn_sort_composer"}) {
            auto *tab = page.findChild<QPushButton *>(name);
            QVERIFY(tab);
            QStyleOptionButton option;
            option.initFrom(tab);
            option.text = tab->text();
            // This is the area left for the text inside border and padding. The button's full size
            // would hide a text that is cut off by its padding.
            const QRect room = tab->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tab);
            const QFontMetrics metrics(tab->font());
            QVERIFY2(room.height() >= metrics.height(),
                     qPrintable(QString("%1: %2 px for text %3 px high").arg(tab->text()).arg(room.height()).arg(metrics.height())));
            // The height check covers the font's ascent and descent; the width depends on the text
            // of each tab and is measured with that text.
            QVERIFY2(room.width() >= metrics.horizontalAdvance(tab->text()), qPrintable(tab->text()));
        }
        // Leaves a picture of the tabs in the temporary folder to be looked at by eye. No check
        // depends on it.
        page.grab().save(QDir::temp().filePath("lirk-look-classification-tabs.png"));
    }

    void stepsOpenTheirTabsDirectly()
    {
        MusicCategory page;
        page.setDataABSPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}, {KEY_CONTENT_STEP, "composer"}});
        QCOMPARE(categoryShown(page), page.getListGroup("composer"));
        QVERIFY(categoryTabSelected(page, "btn_sort_composer"));
        QCOMPARE(page.getListGroup("composer")->tileCount(), 3);
        // Opening the composer tab has not filled the track list: a list is loaded when its own
        // tab is opened.
        QCOMPARE(page.getListAudio()->rowCount(), 0);

        // A step that names no tab leaves every tab plain and the list shown.
        page.setDataABSPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}, {KEY_CONTENT_STEP, "year"}});
        QCOMPARE(categoryShown(page), page.getListGroup("composer"));
        for (const QString &name : {"btn_sort_audio", "btn_sort_kind", "btn_sort_artist", "btn_sort_composer"})
            QVERIFY2(!categoryTabSelected(page, name), qPrintable(name));

        // A known step after the unknown one must work as usual, so the page has not been left in
        // a state it cannot get out of.
        page.setDataABSPage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_M_SORT}, {KEY_CONTENT_STEP, "artist"}});
        QCOMPARE(page.getListGroup("artist")->tileCount(), 5);
    }
};

LIRK_TEST(TestMusicCategory)
#include "tst_musiccategory.moc"
