// My page builds its playlist tiles, its photo thumbnails and the edit
// page's photos under the rows that show them, beneath their style sheets:
// each widget of a tile is polished once, not once more when the row takes
// it.
#include "polishcounter.h"
#include "testkit.h"
#include "testregistry.h"

#include "core/sqlitehelper.h"
#include "core/usertable.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "memberfakes.h"
#include "setting/settingmypage.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/myphotoedit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The served member, the page's lists and the login must all use this same name and token.
const QString MPT_NAME = QStringLiteral("ann");
const QString MPT_TOKEN = QStringLiteral("ann-token");

QJsonObject mpPlaylist(int p_no, const QString &p_type)
{
    return QJsonObject{{"no", p_no}, {"title", QString("List %1").arg(p_no)}, {"type", p_type}, {"totalcount", 3}};
}

// The thumbnails are plain labels without a class of their own, so they are found by object name
// rather than with tilesOf().
QList<QWidget *> mpThumbnails(QWidget *p_page)
{
    QList<QWidget *> thumbnails;
    for (QLabel *label : p_page->findChildren<QLabel *>(QStringLiteral("lb_thumbnail")))
        thumbnails << label;
    return thumbnails;
}

// The member's page, loaded as a login state refresh loads it or as its
// "Edit" does, with the tiles p_tiles finds.
PolishCheck::Grid myPage(bool p_flagEdit, std::function<QList<QWidget *>(QWidget *)> p_tiles, int p_count)
{
    // The grid holds functions, not a page: how to create it, how to load it, how to find its
    // tiles, and how many to expect. They run later, from the data row, so p_flagEdit is captured
    // by value.
    return {[] { return new SettingMyPage; },
            [p_flagEdit](QWidget *p_page) {
                // The cast holds because the function above creates a SettingMyPage. Edit is
                // clicked only after the refresh that loads the member.
                static_cast<SettingMyPage *>(p_page)->refreshLoginState();
                if (p_flagEdit)
                    p_page->findChild<QPushButton *>(QStringLiteral("btn_edit"))->click();
            },
            p_tiles, p_count};
}

} // namespace

// init() fills a fake cloud with a logged-in member, and each data row names one kind of tile on
// that member's page. The counts in the rows come from this data, so both must change together.
class TestMyPageTileGrids : public QObject
{
    Q_OBJECT
    FakeCloud *cloud = nullptr;
    FakeDevice *device = nullptr;

private slots:
    void init()
    {
        QVERIFY(MemberFakes::start(cloud, device));
        const QJsonObject profile{{"email", "ann@member.invalid"},
                                  {"profileimgs", QJsonArray{FakeCloudMember::pictureUrl(*cloud, "p1"),
                                                             FakeCloudMember::pictureUrl(*cloud, "p2"),
                                                             FakeCloudMember::pictureUrl(*cloud, "p3")}}};
        FakeCloudMember::serveMember(*cloud, MPT_NAME, MPT_TOKEN, profile, QJsonArray());
        // The first array gives the 2 music tiles. Of the three entries in the second, only 11 and
        // 13 are "youtube", which gives the 2 LirkTube tiles; 12 must not get one.
        FakeCloudMember::installMyPage(*cloud, MPT_TOKEN, QJsonArray{mpPlaylist(1, "music"), mpPlaylist(2, "music")},
                                       QJsonArray{mpPlaylist(11, "youtube"), mpPlaylist(12, "music"),
                                                  mpPlaylist(13, "youtube")});
        FakeCloudMember::logIn(MPT_NAME, MPT_TOKEN);
        // The folder comes first, so that it exists when the user table is cleared.
        QDir().mkpath(SqliteHelper::configFolder());
        UserTable::clear();
    }
    void cleanup()
    {
        delete device;
        delete cloud;
        FakeCloudMember::logOut();
        UserTable::clear();
        TestKit::flushDeletes();
    }

    void tilesArePolishedOnce_data()
    {
        // The test body fetches nothing itself, so verifyPolishedOnce() has to find the row by
        // this column.
        QTest::addColumn<PolishCheck::Grid>("grid");
        QTest::newRow("music playlists") << myPage(false, PolishCheck::tilesOf<FrameMyPlayList>(), 2);
        QTest::newRow("LirkTube playlists") << myPage(false, PolishCheck::tilesOf<FrameLirkTubePlayList>(), 2);
        // The three pictures of the profile, once as thumbnails and below as photos on the edit
        // page.
        QTest::newRow("photo thumbnails") << myPage(false, mpThumbnails, 3);
        QTest::newRow("edit, photos") << myPage(true, PolishCheck::tilesOf<MyPhotoEdit>(), 3);
    }
    void tilesArePolishedOnce() { PolishCheck::verifyPolishedOnce(); }
};

LIRK_TEST(TestMyPageTileGrids)
#include "tst_mypagetilegrids.moc"
