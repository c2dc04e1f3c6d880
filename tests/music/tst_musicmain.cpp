// The music section's router: the section bar, which page each code opens
// and what the bar shows with it, the history, and the search entry.
#include "testregistry.h"

#include "core/constants.h"
#include "core/linker.h"
#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"
#include "music/musichome.h"
#include "music/musiclist_group.h"
#include "music/musicmain.h"
#include "music/musicmain_2.h"
#include "music/musicsearch.h"
#include "toastprobe.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The router as the shell makes it, with its bar and page stack in reach.
class Section : public MusicMain
{
public:
    using MusicMain::goToBackPage;
    // The accessors from here on read protected members of the router, so the tests check its real
    // state and not a copy.
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    // The class name identifies a page without including its header. It is empty when the stack
    // has no page.
    QString currentClass() const { return currentPage() ? currentPage()->metaObject()->className() : QString(); }
    // Cuts the list after the current position, so entries that lie ahead after going back don't
    // count as history.
    QStringList history() const { return list_pageCode.mid(0, currentIndex + 1); }
    QStringList subMenuCodes() const
    {
        QStringList codes;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            codes << item->getSubMenuCode();
        return codes;
    }
    QStringList subMenuNames() const
    {
        QStringList names;
        for (TopMenuSubItem *item : topMenuBar->getSubItems())
            names << item->getButton()->text();
        return names;
    }
    // Undefined, the default, leaves the data key out of the message altogether; an empty string
    // would still be sent as data.
    void open(const QString &p_code, const QJsonValue &p_data = QJsonValue::Undefined)
    {
        QJsonObject message{{KEY_PAGE_CODE, p_code}};
        if (!p_data.isUndefined())
            message.insert(KEY_DATA, p_data);
        goToMoveNewOrderPage(message);
    }
};

// The order counts, since the tests compare it with the bar's items from first to last.
const QStringList SECTION_MENUS{"home", "sort", "album", "folder", "my"};

} // namespace

class TestMusicMain : public QObject
{
    Q_OBJECT

private slots:
    // Nothing is opened here: constructing the router alone must bring up the home page, with a
    // single entry in the history.
    void newSectionShowsHome()
    {
        Section section;
        QCOMPARE(section.bar()->getMenuName(), QString("Music"));
        QCOMPARE(section.bar()->getMainMenuCode(), 1);
        QCOMPARE(section.subMenuCodes(), SECTION_MENUS);
        QCOMPARE(section.subMenuNames(), (QStringList{"Home", "Classification", "Album", "Folder", "My collection"}));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("home"));
        QCOMPARE(section.history(), QStringList{"home"});
        QCOMPARE(section.currentClass(), QString("MusicHome"));
    }

    void pageOfEveryCode_data()
    {
        QTest::addColumn<QString>("code");
        // The class name of the page, as its meta-object gives it.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title"); // empty: title hidden
        QTest::addColumn<bool>("sectionMenus");

        QTest::newRow("sort") << "sort" << "MusicCategory" << "Music" << true;
        QTest::newRow("album") << "album" << "MusicAlbum" << "Music" << true;
        QTest::newRow("folder") << "folder" << "MusicFolder" << "Music" << true;
        QTest::newRow("my") << "my" << "MusicCollection" << "Music" << true;
        QTest::newRow("albumInfo") << "albumInfo" << "AlbumDetail" << "" << false;
        QTest::newRow("playListInfo") << "playListInfo" << "Musice_playlist" << "" << false;
        QTest::newRow("artistInfo") << "artistInfo" << "ArtistInfo" << "" << false;
        QTest::newRow("genreInfo") << "genreInfo" << "GenreInfo" << "" << false;
        QTest::newRow("composerInfo") << "composerInfo" << "ComposerInfo" << "" << false;
        QTest::newRow("metaInfo") << "metaInfo" << "MetaInfo" << "Meta Info" << false;
        // The "viewAll" codes from here on mostly share one class, so it is the title that tells
        // these rows apart.
        QTest::newRow("played albums") << "viewAll_playAlbum" << "MusicList_Group" << "Recently played album" << false;
        QTest::newRow("added albums") << "viewAll_addedAlbum" << "MusicList_Group" << "Recently added albums" << false;
        QTest::newRow("my playlists") << "viewAll_myPlayList" << "MusicList_Group" << "My playlist" << false;
        QTest::newRow("friend playlists") << "viewAll_friendPlayList" << "MusicList_Group" << "Friend playlist" << false;
        QTest::newRow("artists") << "viewAll_recommendArtist" << "MusicList_Group" << "Recommended Artist" << false;
        QTest::newRow("favourite tracks") << "viewAll_collectionTrack" << "MusicList_CollectionTrack" << "track" << false;
        // The title is the data that the test sends along with the code.
        QTest::newRow("track search") << "viewAll_searchTrack" << "MusicList_One" << "abc" << false;
        QTest::newRow("favourite folder edit") << "edit_favorite" << "MusicFolder_EditFavor" << "Favorite Edit" << false;
        QTest::newRow("album search") << "viewAll_searchAlbum" << "MusicList_Group" << "abc" << false;
    }
    void pageOfEveryCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(bool, sectionMenus);

        Section section;
        // Each code gets the same data, although just the two search lists show it as their title.
        // The others must keep their own title in spite of it.
        section.open(code, "abc");
        QCOMPARE(section.currentClass(), page);
        // The section itself is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo() asks whether the bar would appear along with it.
        QCOMPARE(section.bar()->isVisibleTo(&section), true);
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), code);
        // Detail pages and lists must clear the section's menus, not merely leave them unselected.
        QCOMPARE(section.subMenuCodes(), sectionMenus ? SECTION_MENUS : QStringList());
        // For rows without a title, neither the name nor the main menu code is compared.
        if (!title.isEmpty()) {
            QCOMPARE(section.bar()->getMenuName(), title);
            QCOMPARE(section.bar()->getMainMenuCode(), 1);
        }
        QCOMPARE(section.history(), (QStringList{"home", code}));

        // The page is made once: back and forth reuse it.
        QWidget *first = section.currentPage();
        section.open("home");
        section.open(code, "abc");
        // Compares the pointers: a second page of the same class would pass a check by class name
        // but fail here.
        QCOMPARE(section.currentPage(), first);
    }

    void codesWithoutPageKeepTheCurrentPage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("fileInfo") << "fileInfo";
        QTest::newRow("multi") << "multi";
        QTest::newRow("unknown") << "nothing_here";
    }
    void codesWithoutPageKeepTheCurrentPage()
    {
        QFETCH(QString, code);
        Section section;
        // Starts from the album page, so a router that fell back to home on a code it has no page
        // for would be noticed.
        section.open("album");
        QWidget *album = section.currentPage();
        section.open(code);
        // Both the page and the bar must stay as they were; a bar already changed for the refused
        // code would no longer fit the page.
        QCOMPARE(section.currentPage(), album);
        QCOMPARE(section.bar()->getMenuName(), QString("Music"));
        QCOMPARE(section.subMenuCodes(), SECTION_MENUS);
    }

    void viewAllGridsAreOnePerCodeAndRetitled()
    {
        Section section;
        section.open("viewAll_searchAlbum", "first");
        auto *albums = qobject_cast<MusicList_Group *>(section.currentPage());
        QVERIFY(albums);
        // The list type is what separates the two search grids, 8 for albums and 9 for artists, as
        // they share one class.
        QCOMPARE(albums->getListType(), 8);
        section.open("viewAll_searchArtist", "first");
        auto *artists = qobject_cast<MusicList_Group *>(section.currentPage());
        // Each code needs a page of its own: with one shared grid, going back from the artists
        // would find the albums replaced.
        QVERIFY(artists && artists != albums);
        QCOMPARE(artists->getListType(), 9);

        section.open("viewAll_searchAlbum", "second");
        // The same code with a new text reuses the grid, so the text, and the title with it, has
        // to be updated on the existing page.
        QCOMPARE(section.currentPage(), albums);
        QCOMPARE(albums->getSearchText(), QString("second"));
        QCOMPARE(section.bar()->getMenuName(), QString("second"));
    }

    void viewAllOfTheHomePage()
    {
        Section section;
        auto *home = qobject_cast<MusicHome *>(section.currentPage());
        QVERIFY(home);
        // Sent by the test in place of a click; it checks that the router is connected to the
        // signal of the home page it made itself.
        emit home->signal_clickedViewAll("viewAll_addedAlbum");
        QCOMPARE(section.history(), (QStringList{"home", "viewAll_addedAlbum"}));
        QCOMPARE(section.bar()->getMenuName(), QString("Recently added albums"));
        QVERIFY(section.subMenuCodes().isEmpty());
    }

    void shortSearchIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one character") << "a";
        // A blank counts as a single character and is refused like a letter.
        QTest::newRow("one blank") << " ";
    }
    void shortSearchIsRefused()
    {
        QFETCH(QString, text);
        Section section;
        // The signal belongs to a shared object and reaches every section alive at that moment.
        // The section is local to the test, so that those of earlier tests are gone by now.
        emit Linker::getInstance()->signal_search(text);
        // Compares the full list of toasts, so the same message shown twice would fail.
        QCOMPARE(ToastProbe::texts(&section), QStringList{"Please enter at least 2 characters for the search term."});
        // A refused search must not leave an entry in the history, or going back would lead to a
        // search that did not take place.
        QCOMPARE(section.history(), QStringList{"home"});
        QCOMPARE(section.currentClass(), QString("MusicHome"));
    }

    void searchOpensTheSearchPageOnce()
    {
        Section section;
        section.open("album");
        // Two characters are the shortest text that is accepted.
        emit Linker::getInstance()->signal_search("ab");
        auto *search = qobject_cast<MusicSearch *>(section.currentPage());
        QVERIFY(search);
        QCOMPARE(search->getSearchText(), QString("ab"));
        QVERIFY(ToastProbe::texts(&section).isEmpty());
        // The search page names itself on the bar; until then no title, no sub-menus.
        QVERIFY(section.subMenuCodes().isEmpty());
        // The test sends the signal itself, to check that the router passes the name on to the
        // bar.
        emit search->signal_changedMenuName("'ab' Search Results");
        QCOMPARE(section.bar()->getMenuName(), QString("'ab' Search Results"));

        emit Linker::getInstance()->signal_search("second");
        QCOMPARE(search->getSearchText(), QString("second"));
        // The second search adds no entry of its own, so a single step back leads to the album
        // page and not to the first search.
        QCOMPARE(section.history(), (QStringList{"home", "album", "music_search"}));
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("MusicAlbum"));
    }

    void fullScreenClosesBackToThePageShown()
    {
        Section section;
        section.open("album");
        section.open("playfullscreen");
        QCOMPARE(section.currentClass(), QString("PlayFullScreenRelation"));
        // isHidden() tells whether the bar itself was hidden, which works although the section is
        // not on screen.
        QVERIFY(section.bar()->isHidden());
        section.goToBackPage();
        QCOMPARE(section.currentClass(), QString("MusicAlbum"));
        // Going back has to undo the hiding and also restore the title and the selected menu of
        // the page underneath.
        QVERIFY(!section.bar()->isHidden());
        QCOMPARE(section.bar()->getMenuName(), QString("Music"));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("album"));
    }

    void testSectionHasOneHome()
    {
        // A local class is enough to reach the protected members of this router. It has no
        // meta-object of its own, which does not matter, as the test asks for the page's class and
        // not for its own.
        struct Test : music::MusicMain_2 {
            TopMenuBar *bar() const { return topMenuBar; }
            QStringList history() const { return list_pageCode; }
            QWidget *page() const { return stackedWidget_content->currentWidget(); }
        } section;
        // Both sides are C strings, which QCOMPARE compares by their text and not by address. The
        // name includes the namespace.
        QCOMPARE(section.page()->metaObject()->className(), "music::MusicHome_2");
        const QList<QLabel *> labels = section.page()->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *p_label) { return p_label->text() == "Home Test"; }));
        QCOMPARE(section.bar()->getMenuName(), QString("Music (Test)"));
        // This section has its own main menu code, 2, where the music section has 1.
        QCOMPARE(section.bar()->getMainMenuCode(), 2);
        QCOMPARE(section.bar()->getSubItems().size(), 1);
        QCOMPARE(section.bar()->getSubItems().at(0)->getButton()->text(), QString("Home"));
        QCOMPARE(section.bar()->getSelectedSubMenuCode(), QString("M2_HOME"));
        QCOMPARE(section.history(), QStringList{"M2_HOME"});
    }

    void searchViewAllOpensTheListWithTheText()
    {
        Section section;
        emit Linker::getInstance()->signal_search("abc");
        auto *search = qobject_cast<MusicSearch *>(section.currentPage());
        QVERIFY(search);
        // The search page passes the text first and the code second; the router has to turn them
        // into a message with the code as page and the text as data.
        emit search->signal_clickedViewAll("abc", "viewAll_searchTrack");
        QCOMPARE(section.currentClass(), QString("MusicList_One"));
        // The title shows that the text arrived along with the code.
        QCOMPARE(section.bar()->getMenuName(), QString("abc"));
    }
};

LIRK_TEST(TestMusicMain)
#include "tst_musicmain.moc"
