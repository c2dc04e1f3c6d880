// The media file tree with what the music section gives it: a file of the
// share put into a cloud playlist through the section's chooser (with its
// thumbnail upload), and folders handed to the favourite-folder and
// network-folder dialogs, without credentials in the favourite.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "dialoghook.h"
#include "fakecloud.h"
#include "fakecloudaddplaylist.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "login/dialogadd_favoritefolder.h"
#include "login/dialogadd_network.h"
#include "mediadbgenerator.h"
#include "musicfakes.h"
#include "widget/dialog_playlist.h"
#include "music/proc_mediafiletreeservices.h"
#include "widget/delegate/filedelegate.h"
#include "widget/mediafiletree.h"
#include "widget/mediatagsource.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The login in init and the cloud routes of the playlist test share this one token, so both sides
// change together.
const QString SERVICES_TOKEN = QStringLiteral("member-token");

// The share's files are no media: their readers end at once.
class ServicesNoTagsSource : public MediaTagSource
{
public:
    // The failure is queued, so it comes from the event loop after open() has returned and not
    // from inside the caller's own call.
    void open(const QString &) override
    {
        QMetaObject::invokeMethod(this, &MediaTagSource::signal_failed, Qt::QueuedConnection);
    }
};

// Reads the rows under the view's root index, so the result holds the direct children of the
// folder shown, in the order of the view. A place in this list is the row number that
// servicesClick takes.
QStringList servicesTreeNames(MediaFileTree &p_tree)
{
    QStringList names;
    QListView *view = p_tree.findChild<QListView *>();
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); row++)
        names << view->model()->index(row, 0, view->rootIndex()).data(Qt::UserRole).toJsonObject().value("fileName").toString();
    return names;
}

// Emits the delegate's signal in place of a real mouse click, so the tree need not be shown and
// the geometry of its rows does not matter.
void servicesClick(MediaFileTree &p_tree, int p_row, int p_btnType)
{
    emit p_tree.findChild<FileDelegate *>()->signal_clickedBtn(p_row, p_btnType);
}

// isVisibleTo asks whether a label would show if p_widget did, so the texts can be read even while
// the dialog itself is not on screen.
QStringList servicesLabelTexts(QWidget *p_widget)
{
    QStringList texts;
    for (QLabel *label : p_widget->findChildren<QLabel *>())
        if (label->isVisibleTo(p_widget) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

} // namespace

class TestMediaFileTreeServices : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;
    QTemporaryDir *folder = nullptr;

    // The path starts with a slash, which mid(1) drops, so its first folder stands where an
    // address has its host. For a folder /tmp/x, "u:p@" puts u:p@tmp/x behind the scheme, and an
    // empty string puts tmp/x there, the form the dialogs have to show.
    QString share(const QString &p_userInfo) const { return "smb://" + p_userInfo + folder->path().mid(1); }

private slots:
    void init()
    {
        QVERIFY(MusicFakes::start(device, cloud, SERVICES_TOKEN));
        Proc_MediaFileTreeServices::install();
        // The factory is static state, so it has to be in place before a test builds its tree, and
        // cleanup has to take it back.
        MediaTagSource::setFactory([] { return new ServicesNoTagsSource; });

        folder = new QTemporaryDir;
        QDir(folder->path()).mkpath("jazz");
        TestKit::writeFile(folder->path() + "/a.flac", "x");
        MediaDbSpec spec;
        // The library knows the file under /mnt plus its local path, not under its share address.
        // The playlist test expects this same form as the url of the added track.
        spec.trackPaths = QStringList{"/mnt" + folder->path() + "/a.flac"};
        QDir().mkpath(SqliteHelper::configFolder());
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk(), spec, &error), qPrintable(error));
    }

    void cleanup()
    {
        // An answer that no dialog has taken is still counted here, so a dialog that failed to
        // open cannot go unnoticed.
        QCOMPARE(DialogHook::pending(), 0);
        MediaFileTree::setServices({});
        MediaTagSource::setFactory(nullptr);
        delete folder;
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void fileGoesIntoACloudPlaylist()
    {
        // The id 5 ties the steps together: it is served here, found again as the row's playlistno
        // property, and part of the address the track is posted to.
        FakeCloudAddPlaylist::serveMusicPlaylists(
            *cloud, SERVICES_TOKEN,
            QJsonArray{QJsonObject{{"id", 5}, {"name", "Road"}, {"totalcount", 1}, {"thumbnails", QJsonArray()}}});
        FakeCloudAddPlaylist::serveChange(*cloud, FakeCloud::LegacyV3, "/playlist/5/track/add", SERVICES_TOKEN,
                                          QJsonObject{{"result", "success"}});
        FakeCloudAddPlaylist::serveThumbnailUpload(*cloud, SERVICES_TOKEN);

        MediaFileTree tree(nullptr, true);
        tree.setRootPath("share", share("u:p@"));
        // The tree fills after setRootPath has returned, so the names are polled. The folder comes
        // before the file although "a.flac" sorts before "jazz", which makes the folder row 0 and
        // the file row 1.
        QTRY_COMPARE(servicesTreeNames(tree), (QStringList{"jazz", "a.flac"}));
        servicesClick(tree, 1, FileDelegate::BtnAddPlayList);
        // The chooser is a child of the tree and does not block: the click has returned while the
        // dialog is still open.
        auto *chooser = tree.findChild<Dialog::Dialog_Playlist *>();
        QVERIFY(chooser && chooser->isVisible());
        QPushButton *road = nullptr;
        // The rows come with the cloud's reply, so the search is repeated until one is there. The
        // assignment inside the macro keeps the button found for the click below; all rows share
        // one object name and only the property tells them apart.
        QTRY_VERIFY((road = [&]() -> QPushButton * {
            for (QPushButton *row : chooser->findChildren<QPushButton *>("wg_item"))
                if (row->property("playlistno").toInt() == 5)
                    return row;
            return nullptr;
        }()));
        road->click();

        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/playlist/5/track/add"));
        const QJsonArray tracks = cloud->last(FakeCloud::LegacyV3, "/playlist/5/track/add").json().value("tracks").toArray();
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.first().toObject().value("url").toString(), "/mnt" + folder->path() + "/a.flac");
        // The title can only come from the library: the file holds a single "x" and its tag reader
        // fails.
        QCOMPARE(tracks.first().toObject().value("title").toString(), MediaDbGenerator::trackTitle(1));
        // The track's cover goes up as its cloud thumbnail.
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/file/trackthumbnail"));
    }

    void foldersOpenTheDeviceDialogs()
    {
        MediaFileTree tree(nullptr, true);
        tree.setRootPath("share", share("u:p@"));
        QTRY_COMPARE(servicesTreeNames(tree), (QStringList{"jazz", "a.flac"}));

        QStringList favoriteTexts;
        // The answer is registered before the click because the texts are checked right after it.
        // The dialog opens, is read and is rejected while servicesClick is still running.
        DialogHook::answerNext([&favoriteTexts](QDialog *p_dialog) {
            favoriteTexts = servicesLabelTexts(p_dialog);
            p_dialog->reject();
        });
        servicesClick(tree, 0, FileDelegate::BtnBookmark);
        // The favourite's address ends in a slash, while the network dialog below gets the same
        // folder without one.
        QVERIFY(favoriteTexts.contains(share("") + "/jazz/"));
        QVERIFY(!favoriteTexts.join(" ").contains("u:p@"));

        QStringList networkFields;
        DialogHook::answerNext([&networkFields](QDialog *p_dialog) {
            for (QLineEdit *field : p_dialog->findChildren<QLineEdit *>())
                networkFields << field->text();
            p_dialog->reject();
        });
        servicesClick(tree, 0, FileDelegate::BtnFolderAdd);
        // The user info of the share is taken apart here: the address loses it, and "u" and "p"
        // arrive in fields of their own.
        QCOMPARE(networkFields, (QStringList{share("") + "/jazz", "u", "p"}));
        // Neither dialog stays behind.
        TestKit::flushDeletes();
        QCOMPARE(tree.findChildren<Dialog::DialogAdd_FavoriteFolder *>().size(), 0);
        QCOMPARE(tree.findChildren<Dialog::DialogAdd_Network *>().size(), 0);
    }
};

LIRK_TEST(TestMediaFileTreeServices)
#include "tst_mediafiletreeservices.moc"
