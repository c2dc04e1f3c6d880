// The media file tree over a temporary folder given as "//tmp/…" (the PC's
// form of a share path): the SMB strings, what is listed and played in both
// modes, readers bound to their root and to a small pool, the row cache
// kept by file, cloud favourites, and what the tree hands to the sections.
#include "testregistry.h"
#include "testkit.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevice.h"
#include "fakedeviceplay.h"
#include "mediadbgenerator.h"
#include "memberfakes.h"
#include "toastprobe.h"
#include "widget/abstractplaylistadder.h"
#include "widget/delegate/filedelegate.h"
#include "widget/mediafiletree.h"
#include "widget/mediaplayerthread.h"
#include "widget/networkfilesystemmodel.h"
#include "widget/mediatagsource.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

// Tag source of the tree's readers: answers after a delay with the opened
// path as "Author" (so a result shows which file it came from), fails
// instead when asked to, and counts the files open at once. A closed tree
// lets its running readers go, and they may open files after the next test
// began: only files of the running test's folders are logged and counted.
struct TreeTagLog {
    QMutex mutex;
    QStringList folders; // of the running test
    QStringList opened;
    int open = 0;
    int mostOpen = 0;
    int delayMs = 0;
    int hangMs = 0; // open() itself blocks this long, as on a hung share
    bool flagFail = false;
};
TreeTagLog treeTagLog;

class TreeTagSource : public MediaTagSource
{
public:
    void open(const QString &p_filePath) override
    {
        int delay = 0;
        int hang = 0;
        bool flagFail = false;
        bool flagOurs = false;
        {
            QMutexLocker lock(&treeTagLog.mutex);
            for (const QString &folder : qAsConst(treeTagLog.folders))
                flagOurs = flagOurs || p_filePath.startsWith(folder + "/");
            if (flagOurs) {
                treeTagLog.opened << p_filePath;
                treeTagLog.mostOpen = qMax(treeTagLog.mostOpen, ++treeTagLog.open);
            }
            delay = treeTagLog.delayMs;
            hang = treeTagLog.hangMs;
            flagFail = treeTagLog.flagFail;
        }
        QThread::msleep(hang);
        QTimer::singleShot(delay, this, [this, p_filePath, flagFail, flagOurs] {
            if (flagOurs) {
                QMutexLocker lock(&treeTagLog.mutex);
                treeTagLog.open--;
            }
            if (flagFail) {
                emit signal_failed();
                return;
            }
            QImage cover(300, 150, QImage::Format_RGB32);
            cover.fill(Qt::blue);
            emit signal_loaded(QVariantMap{{"Title", "Tagged"}, {"Author", p_filePath}, {"AlbumTitle", "Album"},
                                           {"Duration", 61000}, {"ThumbnailImage", cover}});
        });
    }
};

QStringList openedFiles()
{
    QMutexLocker lock(&treeTagLog.mutex);
    return treeTagLog.opened;
}

// What the tree asked of the sections.
struct TreeServiceLog {
    QList<QStringList> calls;
};
TreeServiceLog treeServiceLog;

class TreeFakeAdder : public AbstractPlaylistAdder
{
public:
    using AbstractPlaylistAdder::AbstractPlaylistAdder;
    void showDlgOfPlaylist() override { treeServiceLog.calls << QStringList{"chooser"}; }
    void showDlgOfNewPlaylist() override { treeServiceLog.calls << QStringList{"newPlaylist"}; }
    void requestAddTracks(int p_playlistno, QJsonArray p_tracks) override
    {
        treeServiceLog.calls << QStringList{"add", QString::number(p_playlistno), QString::number(p_tracks.size())};
    }
    void requestCreatePlaylist(QPixmap p_thumbnail, QString p_playUrl, QString p_name, QJsonArray p_tracks) override
    {
        treeServiceLog.calls << QStringList{"create", p_name, QString::number(p_thumbnail.width()), p_playUrl,
                                            QString::number(p_tracks.size())};
    }
    void requestCreatePlaylist(QString p_name, QJsonArray p_tracks) override
    {
        treeServiceLog.calls << QStringList{"create", p_name, QString::number(p_tracks.size())};
    }
};

void installTreeFakes()
{
    MediaFileTree::Services services;
    services.createPlaylistAdder = [](QWidget *p_parent) -> AbstractPlaylistAdder * {
        return new TreeFakeAdder(p_parent);
    };
    services.uploadThumbnail = [](QObject *, const QString &p_image, const QString &p_play) {
        treeServiceLog.calls << QStringList{"upload", p_image, p_play};
    };
    services.addFavoriteFolder = [](QWidget *, const QString &p_name, const QString &p_path) {
        treeServiceLog.calls << QStringList{"bookmark", p_name, p_path};
    };
    services.addNetworkFolder = [](QWidget *, const QString &p_address, const QString &p_id, const QString &p_pw) {
        treeServiceLog.calls << QStringList{"network", p_address, p_id, p_pw};
    };
    MediaFileTree::setServices(services);
    MediaTagSource::setFactory([] { return new TreeTagSource; });
}

// A temporary folder and its "//tmp/…" form.
struct TreeFolder {
    QTemporaryDir dir;
    explicit TreeFolder(const QStringList &p_entries)
    {
        {
            QMutexLocker lock(&treeTagLog.mutex);
            treeTagLog.folders << dir.path();
        }
        for (const QString &entry : p_entries) {
            if (entry.endsWith('/'))
                QDir(dir.path()).mkpath(entry);
            else
                TestKit::writeFile(dir.path() + "/" + entry, "x");
        }
    }
    QString unc() const { return "/" + dir.path(); }
    // The root as an SMB URL with credentials: host "tmp", share the folder.
    QString smbUrl(const QString &p_userInfo) const { return "smb://" + p_userInfo + dir.path().mid(1); }
    QString file(const QString &p_name) const { return dir.path() + "/" + p_name; }
};

QListView *treeView(MediaFileTree &p_tree)
{
    return p_tree.findChild<QListView *>();
}

QModelIndex treeIndex(MediaFileTree &p_tree, int p_row)
{
    QListView *view = treeView(p_tree);
    return view->model()->index(p_row, 0, view->rootIndex());
}

QList<QJsonObject> treeRows(MediaFileTree &p_tree)
{
    QList<QJsonObject> rows;
    QListView *view = treeView(p_tree);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); row++)
        rows << treeIndex(p_tree, row).data(Qt::UserRole).toJsonObject();
    return rows;
}

QStringList treeNames(MediaFileTree &p_tree)
{
    QStringList names;
    for (const QJsonObject &row : treeRows(p_tree))
        names << row.value("fileName").toString();
    return names;
}

QVariant treeDecoration(MediaFileTree &p_tree, int p_row)
{
    return treeIndex(p_tree, p_row).data(Qt::DecorationRole);
}

void treeClick(MediaFileTree &p_tree, int p_row, int p_btnType)
{
    emit p_tree.findChild<FileDelegate *>()->signal_clickedBtn(p_row, p_btnType);
}

QStringList namesOf(const QJsonArray &p_items)
{
    QStringList names;
    for (const QJsonValue &item : p_items)
        names << item.toObject().value("name").toString();
    return names;
}

} // namespace

class TestMediaFileTree : public QObject
{
    Q_OBJECT

    FakeDevice *device = nullptr;
    FakeCloud *cloud = nullptr;

    // Roots the tree at p_root and waits until p_names are listed.
    bool listed(MediaFileTree &p_tree, const QString &p_root, const QStringList &p_names)
    {
        p_tree.setRootPath("root", p_root);
        if (QTest::qWaitFor([&] { return treeNames(p_tree) == p_names; }, 5000))
            return true;
        qWarning() << "listed:" << treeNames(p_tree);
        return false;
    }

    void writeLibrary(const QStringList &p_paths)
    {
        MediaDbSpec spec;
        spec.trackPaths = p_paths;
        QString error;
        QVERIFY2(MediaDbGenerator::write(SqliteHelper::pathLirk(), spec, &error), qPrintable(error));
    }

private slots:
    void init()
    {
        treeServiceLog.calls.clear();
        {
            QMutexLocker lock(&treeTagLog.mutex);
            treeTagLog.opened.clear();
            treeTagLog.folders.clear();
            treeTagLog.open = treeTagLog.mostOpen = treeTagLog.delayMs = treeTagLog.hangMs = 0;
            treeTagLog.flagFail = false;
        }
        installTreeFakes();
        QVERIFY(MemberFakes::start(cloud, device, MemberFakes::DeviceFiles));
        installPlayCommands(*device);
        FakeCloudMember::logIn("member1", "member-token");
        QDir().mkpath(SqliteHelper::configFolder());
        QFile::remove(SqliteHelper::pathLirk());
    }

    void cleanup()
    {
        MediaFileTree::setServices({});
        MediaTagSource::setFactory(nullptr);
        delete device;
        delete cloud;
        TestKit::flushDeletes();
    }

    void smbStringsOfAPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("unc");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pw");
        QTest::newRow("URL with credentials") << "smb://u:p@nas/music" << "//nas/music" << "u" << "p";
        QTest::newRow("trailing slash") << "smb://u:p@nas/music/" << "//nas/music" << "u" << "p";
        QTest::newRow("bare host") << "127.0.0.5" << "//127.0.0.5" << "" << "";
        QTest::newRow("UNC path") << "//nas/music/jazz/" << "//nas/music/jazz" << "" << "";
        QTest::newRow("encoded password") << "smb://u:a%40b%3Ac@nas/music" << "//nas/music" << "u" << "a@b:c";
        QTest::newRow("password typed with @ and :") << "smb://u:a@b:c@nas/music" << "//nas/music" << "u" << "a@b:c";
        QTest::newRow("password typed with /") << "smb://u:a/b@nas/music" << "//nas/music" << "u" << "a/b";
        QTest::newRow("host keeps its case") << "smb://u:p@NAS/Music" << "//NAS/Music" << "u" << "p";
    }
    void smbStringsOfAPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, unc);
        QFETCH(QString, id);
        QFETCH(QString, pw);
        QCOMPARE(MediaFileTree::toUncPath(path), unc);
        QCOMPARE(MediaFileTree::smbIdOf(path), id);
        QCOMPARE(MediaFileTree::smbPwOf(path), pw);
        // Built again, the URL gives back the same host and credentials.
        const QString url = MediaFileTree::smbUrlOf(unc, id, pw, true);
        QCOMPARE(MediaFileTree::toUncPath(url), unc);
        QCOMPARE(MediaFileTree::smbIdOf(url), id);
        QCOMPARE(MediaFileTree::smbPwOf(url), pw);
    }

    void smbUrlsOfARoot()
    {
        QCOMPARE(MediaFileTree::smbUrlOf("//nas/music", "u", "p", true), QString("smb://u:p@nas/music"));
        QCOMPARE(MediaFileTree::smbUrlOf("//nas/music", "", "", true), QString("smb://:@nas/music"));
        QCOMPARE(MediaFileTree::smbUrlOf("//nas/music", "u", "p", false), QString("smb://nas/music"));
        QCOMPARE(MediaFileTree::smbUrlOf("//nas", "u", "a@b:c", true), QString("smb://u:a%40b%3Ac@nas"));
        QCOMPARE(MediaFileTree::hostOf("//nas/music/jazz"), QString("nas"));
        QCOMPARE(MediaFileTree::hostOf("//127.0.0.5"), QString("127.0.0.5"));
    }

    void rootOfAShareAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("pw");
        QTest::newRow("share with credentials") << "smb://u:p@nas/music" << "//nas/music" << "smb://u:p@nas/music/"
                                                << "u" << "p";
        QTest::newRow("bare host") << "127.0.0.5" << "//127.0.0.5" << "127.0.0.5/" << "" << "";
    }
    void rootOfAShareAddress()
    {
        QFETCH(QString, path);
        QFETCH(QString, root);
        QFETCH(QString, raw);
        QFETCH(QString, id);
        QFETCH(QString, pw);
        MediaFileTree tree(nullptr, true);
        QVERIFY(tree.getRootGeneration().isNull());
        tree.setRootPath("share", path);
        QCOMPARE(tree.getRootPath(), root);
        QCOMPARE(tree.getRawPath(), raw);
        QCOMPARE(tree.getSmbId(), id);
        QCOMPARE(tree.getSmbPw(), pw);
        QVERIFY(!tree.getRootGeneration().isNull());
        // No such folder here: the list shows nothing, not the working folder
        // the file-system model falls back to.
        QVERIFY(!treeView(tree)->isVisibleTo(&tree));
        QCOMPARE(tree.getNetworkFolderTrackJson(0), QJsonObject());
    }

    void modelGivesBaseValuesUntilItsFolderLoaded()
    {
        TreeFolder folder({"a.flac"});
        NetworkFileSystemModel model;
        QSignalSpy loaded(&model, &QFileSystemModel::directoryLoaded);
        const QModelIndex root = model.setRootPath(folder.unc());
        QVERIFY(loaded.wait());
        const QModelIndex file = model.index(0, 0, root);
        QVERIFY(!file.data(Qt::UserRole).isValid());
        model.initCache(model.rowCount(root));
        QCOMPARE(file.data(Qt::UserRole).toJsonObject().value("fileName").toString(), QString("a.flac"));
        QVERIFY(model.setData(file, 3, FileDelegate::ROLE_PRESSED));
        QCOMPARE(file.data(FileDelegate::ROLE_PRESSED).toInt(), 3);
        QJsonObject row = file.data(Qt::UserRole).toJsonObject();
        row.insert("author", "Band");
        QVERIFY(model.setData(file, row, Qt::UserRole));
        QCOMPARE(file.data(Qt::UserRole).toJsonObject().value("author").toString(), QString("Band"));
        model.clearCache();
        QCOMPARE(file.data(FileDelegate::ROLE_PRESSED).toInt(), 0);
        QVERIFY(!file.data(Qt::UserRole).isValid());
    }

    void rootFromAnSmbUrlKeepsItsCredentialsForPlay()
    {
        TreeFolder folder({"a.flac"});
        MediaFileTree tree(nullptr, true);
        QSignalSpy dirNames(&tree, &MediaFileTree::signal_clickedDirName);
        QVERIFY(listed(tree, folder.smbUrl("u:p@"), {"a.flac"}));
        QCOMPARE(tree.getRootPath(), folder.unc());
        QCOMPARE(tree.getRawPath(), folder.smbUrl("u:p@") + "/");
        // What the path bar keeps holds no credentials.
        QCOMPARE(dirNames.last(), (QVariantList{"root", folder.smbUrl("")}));

        const QJsonObject item = tree.getNetworkFolderTrackJson(0);
        QCOMPARE(item.value("name").toString(), QString("a.flac"));
        QCOMPARE(item.value("path").toString(), folder.smbUrl("u:p@") + "/");
        QCOMPARE(item.value("smbParamPath").toString(), QString("smb://u:p@tmp/"));
        QCOMPARE(item.value("ip").toString(), QString("tmp"));
        QCOMPARE(item.value("id").toString(), QString("u"));
        QCOMPARE(item.value("pw").toString(), QString("p"));
        QCOMPARE(item.value("ext").toString(), QString("flac"));
        QCOMPARE(item.value("isServer"), QJsonValue(true));
        QCOMPARE(item.value("isFile"), QJsonValue(true));
        // Not in the library: the bare device image address.
        QCOMPARE(item.value("thumbnail").toString(), "http://" + device->ip() + ":" + device->portText());

        // The same root again re-roots nothing but is reported again.
        const QUuid generation = tree.getRootGeneration();
        tree.setRootPath("again", folder.smbUrl("u:p@") + "/");
        QCOMPARE(tree.getRootGeneration(), generation);
        QCOMPARE(dirNames.size(), 2);

        // A password with URL delimiters reaches the device whole.
        MediaFileTree other(nullptr, true);
        QVERIFY(listed(other, MediaFileTree::smbUrlOf(folder.unc(), "u", "a@b:c", true), {"a.flac"}));
        QCOMPARE(other.getSmbPw(), QString("a@b:c"));
        const QJsonObject encoded = other.getNetworkFolderTrackJson(0);
        QCOMPARE(encoded.value("pw").toString(), QString("a@b:c"));
        QCOMPARE(MediaFileTree::smbPwOf(encoded.value("path").toString()), QString("a@b:c"));
        QCOMPARE(MediaFileTree::toUncPath(encoded.value("path").toString()), folder.unc());

        // A first root from the path bar comes without credentials.
        MediaFileTree bare(nullptr, true);
        bare.changeRootPath("root", folder.unc());
        QTRY_COMPARE(treeNames(bare), QStringList{"a.flac"});
        QCOMPARE(bare.getNetworkFolderTrackJson(0).value("path").toString(), folder.smbUrl(":@") + "/");
    }

    void musicTreeListsAndPlaysItsFiles()
    {
        TreeFolder folder({"sub/", "sub/inner.mp3", "b.mp3", "a.flac", "c.txt"});
        MediaFileTree tree(nullptr, true);
        QSignalSpy dirNames(&tree, &MediaFileTree::signal_clickedDirName);
        QVERIFY(listed(tree, folder.unc(), {"sub", "a.flac", "b.mp3"}));
        QCOMPARE(treeRows(tree).first().value("isFile"), QJsonValue(false));

        TestKit::buttonOf(&tree, "Play All")->click();
        QVERIFY(device->waitFor("music_network_play"));
        const FakeHttpServer::Request play = device->last("music_network_play");
        QVERIFY(play.header("Authorization").isEmpty());
        const QJsonObject body = play.json();
        QCOMPARE(namesOf(body.value("music").toArray()), (QStringList{"a.flac", "b.mp3"}));
        QCOMPARE(body.value("playType"), QJsonValue(20));
        QCOMPARE(body.value("musicPlayType"), QJsonValue(15));
        QCOMPARE(body.value("mainMenuCode"), QJsonValue(3));
        QCOMPARE(body.value("shuffle"), QJsonValue(0));
        QCOMPARE(body.value("lirkToken").toString(), device->token());

        TestKit::buttonOf(&tree, "Shuffle Play")->click();
        QVERIFY(device->waitFor("music_network_play", 2));
        QCOMPARE(device->last("music_network_play").json().value("shuffle"), QJsonValue(1));

        treeClick(tree, 2, FileDelegate::BtnRow);
        QVERIFY(device->waitFor("music_network_play", 3));
        QCOMPARE(namesOf(device->last("music_network_play").json().value("music").toArray()), QStringList{"b.mp3"});

        // A folder row opens the folder and is reported for the path bar.
        treeClick(tree, 0, FileDelegate::BtnRow);
        QTRY_COMPARE(treeNames(tree), QStringList{"inner.mp3"});
        QCOMPARE(dirNames.last(), (QVariantList{"sub", folder.file("sub")}));
    }

    void mouseClicksReachTheRowsThroughTheDelegate()
    {
        TreeFolder folder({"a.flac", "b.flac"});
        MediaFileTree tree(nullptr, true);
        tree.resize(1000, 500);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(listed(tree, folder.unc(), {"a.flac", "b.flac"}));
        QListView *view = treeView(tree);
        const QRect row = view->visualRect(treeIndex(tree, 1));
        QVERIFY(row.height() > 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 200, row.center().y()));
        QVERIFY(device->waitFor("music_network_play"));
        QCOMPARE(namesOf(device->last("music_network_play").json().value("music").toArray()), QStringList{"b.flac"});
        // The press is forgotten once it was matched with its release.
        QCOMPARE(treeIndex(tree, 1).data(FileDelegate::ROLE_PRESSED).toInt(), 0);
    }

    void videoTreePlaysByRowOnly()
    {
        TreeFolder folder({"film.mkv", "a.flac", "sub/"});
        MediaFileTree tree(nullptr, false);
        QVERIFY(listed(tree, folder.unc(), {"sub", "film.mkv"}));
        QVERIFY(!TestKit::buttonOf(&tree, "Play All")->isVisibleTo(&tree));
        QVERIFY(!TestKit::buttonOf(&tree, "Shuffle Play")->isVisibleTo(&tree));
        // Thumbnails are still read.
        treeDecoration(tree, 1);
        QTRY_COMPARE(openedFiles(), QStringList{folder.file("film.mkv")});

        for (int button : {FileDelegate::BtnAddPlayList, FileDelegate::BtnFav, FileDelegate::BtnMenu})
            treeClick(tree, 1, button);
        treeClick(tree, 0, FileDelegate::BtnBookmark);
        treeClick(tree, 1, FileDelegate::BtnRow);
        QVERIFY(device->waitFor("music_network_play"));
        QCOMPARE(device->last("music_network_play").json().value("playType"), QJsonValue(21));
        QCOMPARE(treeServiceLog.calls, QList<QStringList>());
        // The rightmost area of a folder row still registers it.
        treeClick(tree, 0, FileDelegate::BtnFolderAdd);
        QCOMPARE(treeServiceLog.calls.size(), 1);
        QCOMPARE(treeServiceLog.calls.first().first(), QString("network"));
    }

    void emptyFolderPlaysNothing()
    {
        TreeFolder folder({"sub/"});
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.unc(), {"sub"}));
        TestKit::buttonOf(&tree, "Play All")->click();
        QCOMPARE(ToastProbe::texts(&tree), QStringList{"There is no file to play."});
        QTest::qWait(100);
        QCOMPARE(device->requests("music_network_play").size(), 0);
    }

    void readerResultsFollowTheirRoot()
    {
        TreeFolder first({"a.flac"});
        TreeFolder second({"a.flac"});
        treeTagLog.delayMs = 300;
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, first.unc(), {"a.flac"}));
        treeDecoration(tree, 0);
        QTRY_COMPARE(openedFiles().size(), 1);
        // Same row, other root: the first reader's result must not land here.
        QVERIFY(listed(tree, second.unc(), {"a.flac"}));
        treeDecoration(tree, 0);
        QTRY_COMPARE(treeRows(tree).first().value("author").toString(), second.file("a.flac"));
        QTest::qWait(400);
        const QJsonObject row = treeRows(tree).first();
        QCOMPARE(row.value("author").toString(), second.file("a.flac"));
        // The file's own name stays the row's name; the tags fill the rest.
        QCOMPARE(row.value("fileName").toString(), QString("a.flac"));
        QCOMPARE(row.value("duration").toString(), QString("01:01"));
        QCOMPARE(row.value("albumTitle").toString(), QString("Album"));
        QCOMPARE(treeDecoration(tree, 0).value<QPixmap>().size(), QSize(200, 200));
    }

    // A read that hangs in the file system does not hold up closing the
    // tree; the reader ends on its own later.
    void closingDuringAHungReadReturnsPromptly()
    {
        TreeFolder folder({"a.flac"});
        // A close that waited for the read would take the whole hang; half
        // of it is beyond what a busy machine adds to one that does not.
        const int hangMs = 3000;
        treeTagLog.hangMs = hangMs;
        auto *tree = new MediaFileTree(nullptr, true);
        QVERIFY(listed(*tree, folder.unc(), {"a.flac"}));
        treeDecoration(*tree, 0);
        QTRY_COMPARE(openedFiles().size(), 1);
        QElapsedTimer clock;
        clock.start();
        delete tree;
        QVERIFY2(clock.elapsed() < hangMs / 2, qPrintable(QString("took %1 ms").arg(clock.elapsed())));
        QTest::qWait(hangMs + 500);
        TestKit::flushDeletes();
    }

    void readersRunInABoundedPool()
    {
        QStringList files;
        for (int i = 0; i < 10; i++)
            files << QString("%1.flac").arg(i);
        TreeFolder first(files);
        TreeFolder second(files);
        TreeFolder empty({});
        treeTagLog.delayMs = 100;
        treeTagLog.flagFail = true;
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, first.unc(), files));
        for (int row = 0; row < files.size(); row++)
            treeDecoration(tree, row);
        QTRY_COMPARE(openedFiles().size(), 10);
        QVERIFY2(treeTagLog.mostOpen <= 4, qPrintable(QString::number(treeTagLog.mostOpen)));
        QTRY_VERIFY(tree.findChildren<MediaPlayerThread *>().isEmpty());

        // Readers still waiting for a place when the root changes never start.
        QVERIFY(listed(tree, second.unc(), files));
        for (int row = 0; row < files.size(); row++)
            treeDecoration(tree, row);
        tree.setRootPath("empty", empty.unc());
        QTest::qWait(500);
        QCOMPARE(openedFiles().size(), 14);
    }

    void rowsKeepTheirOwnFactsWhenTheFolderChanges()
    {
        TreeFolder folder({"b.flac", "c.flac"});
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.unc(), {"b.flac", "c.flac"}));
        treeDecoration(tree, 0);
        QTRY_COMPARE(treeRows(tree).first().value("author").toString(), folder.file("b.flac"));

        // A file sorted before them moves both rows down.
        TestKit::writeFile(folder.file("a.flac"), "x");
        QTRY_COMPARE_WITH_TIMEOUT(treeNames(tree), (QStringList{"a.flac", "b.flac", "c.flac"}), 5000);
        const QList<QJsonObject> rows = treeRows(tree);
        QCOMPARE(rows.at(0).value("author").toString(), QString());
        QCOMPARE(rows.at(1).value("author").toString(), folder.file("b.flac"));
        QCOMPARE(rows.at(1).value("index"), QJsonValue(1));
        QCOMPARE(rows.at(2).value("author").toString(), QString());
    }

    void favouritesFollowTheCloud()
    {
        TreeFolder folder({"100%_a.flac", "b.flac"});
        const QString inLibrary = "/mnt" + folder.file("100%_a.flac");
        // The first row would match the file's path if "%" and "_" were wildcards.
        writeLibrary({"/mnt" + folder.file("100zz_a.flac"), inLibrary});
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite",
                     FakeHttpServer::Reply::json(QJsonObject{{"favorite", true}}));
        for (const QString &path : {"/track/favorite/add", "/track/favorite/delete"})
            cloud->route(FakeCloud::LegacyV3Beta, path, FakeHttpServer::Reply::json(QJsonObject{{"result", "success"}}));

        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.unc(), {"100%_a.flac", "b.flac"}));
        QTRY_COMPARE(treeRows(tree).first().value("favorites"), QJsonValue(true));
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3, "/track/isfavorite").size(), 1);
        QCOMPARE(cloud->last(FakeCloud::LegacyV3, "/track/isfavorite").json(),
                 (QJsonObject{{"local_ip", device->ip()}, {"mac_address", global.device.getDeviceID()},
                              {"url", inLibrary}}));

        treeClick(tree, 0, FileDelegate::BtnFav);
        QCOMPARE(treeRows(tree).first().value("favorites"), QJsonValue(false));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3Beta, "/track/favorite/delete"));
        const QJsonObject body = cloud->last(FakeCloud::LegacyV3Beta, "/track/favorite/delete").json();
        QCOMPARE(body.value("url").toString(), inLibrary);
        QCOMPARE(body.value("favorite"), QJsonValue(false));
        const QJsonObject track = body.value("tracks").toArray().first().toObject();
        QCOMPARE(track.value("url").toString(), inLibrary);
        QCOMPARE(track.value("isFavorite"), QJsonValue(false));
        QCOMPARE(track.value("type").toString(), QString("music"));

        // Refused: the heart goes back, with the message.
        cloud->route(FakeCloud::LegacyV3Beta, "/track/favorite/add",
                     FakeHttpServer::Reply::json(QJsonObject{{"result", "fail"}}));
        treeClick(tree, 0, FileDelegate::BtnFav);
        QCOMPARE(treeRows(tree).first().value("favorites"), QJsonValue(true));
        QTRY_COMPARE(ToastProbe::texts(&tree), QStringList{"Unable to change the Favorites."});
        QCOMPARE(treeRows(tree).first().value("favorites"), QJsonValue(false));
        // The add asked for the cover as the track's cloud thumbnail.
        QCOMPARE(treeServiceLog.calls.size(), 1);
        QCOMPARE(treeServiceLog.calls.first().at(0), QString("upload"));
        QVERIFY(treeServiceLog.calls.first().at(1).startsWith("http://" + device->ip() + ":" + device->portText()
                                                              + "/covers/"));
        QCOMPARE(treeServiceLog.calls.first().at(2), inLibrary);

        // Outside the library, or without a member, the heart stays.
        treeClick(tree, 1, FileDelegate::BtnFav);
        FakeCloudMember::logOut();
        treeClick(tree, 0, FileDelegate::BtnFav);
        QCOMPARE(ToastProbe::texts(&tree).size(), 3);
        QCOMPARE(treeRows(tree).at(0).value("favorites"), QJsonValue(false));
        QCOMPARE(treeRows(tree).at(1).value("favorites"), QJsonValue(false));
        QTest::qWait(100);
        QCOMPARE(cloud->requests(FakeCloud::LegacyV3Beta, "/track/favorite/add").size(), 1);
    }

    void favouriteOfAnEarlierRootIsDropped()
    {
        TreeFolder folder({"a.flac"});
        TreeFolder other({"b.flac"});
        writeLibrary({"/mnt" + folder.file("a.flac")});
        int served = 0;
        cloud->route(FakeCloud::LegacyV3, "/track/isfavorite", [&served](const FakeHttpServer::Request &) {
            // The first answer comes last, and says otherwise.
            auto reply = FakeHttpServer::Reply::json(QJsonObject{{"favorite", served == 0}});
            reply.delayMs = served++ == 0 ? 400 : 0;
            return reply;
        });
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.unc(), {"a.flac"}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite"));
        QVERIFY(listed(tree, other.unc(), {"b.flac"}));
        QVERIFY(listed(tree, folder.unc(), {"a.flac"}));
        QVERIFY(cloud->waitFor(FakeCloud::LegacyV3, "/track/isfavorite", 2));
        QTest::qWait(600);
        QCOMPARE(treeRows(tree).first().value("favorites"), QJsonValue(false));
    }

    void playlistAndOptionPopupOfLibraryFiles()
    {
        TreeFolder folder({"a.flac", "b.flac"});
        const QString inLibrary = "/mnt" + folder.file("a.flac");
        writeLibrary({inLibrary});
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.unc(), {"a.flac", "b.flac"}));
        auto *adder = tree.findChild<AbstractPlaylistAdder *>();
        QVERIFY(adder);

        // The picture read from the file becomes the new playlist's cover.
        treeDecoration(tree, 0);
        QTRY_COMPARE(treeDecoration(tree, 0).value<QPixmap>().width(), 200);
        treeClick(tree, 0, FileDelegate::BtnAddPlayList);
        QCOMPARE(treeServiceLog.calls.takeFirst(), QStringList{"chooser"});
        const QJsonArray tracks = QJsonArray::fromVariantList(adder->property("track").toList());
        QCOMPARE(tracks.size(), 1);
        QCOMPARE(tracks.first().toObject().value("url").toString(), inLibrary);
        QCOMPARE(tracks.first().toObject().value("title").toString(), MediaDbGenerator::trackTitle(1));
        emit adder->signal_playlistClicked(5);
        QCOMPARE(treeServiceLog.calls.takeFirst(), (QStringList{"add", "5", "1"}));
        QCOMPARE(treeServiceLog.calls.takeFirst().at(2), inLibrary);
        emit adder->signal_playlistClicked(-1);
        QCOMPARE(treeServiceLog.calls.takeFirst(), QStringList{"newPlaylist"});
        emit adder->signal_newPlaylistNameEdited("Mine");
        QCOMPARE(treeServiceLog.calls.takeFirst(), (QStringList{"create", "Mine", "200", inLibrary, "1"}));

        QSignalSpy popups(Linker::getInstance(), &Linker::signal_clickedHoverItem);
        treeClick(tree, 0, FileDelegate::BtnMenu);
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first().at(0).toString(), QString("more"));
        const QJsonObject data = popups.first().at(1).toJsonObject();
        QCOMPARE(data.value("op_type"), QJsonValue(12));
        QCOMPARE(data.value("mainMenuCode"), QJsonValue(3));
        QCOMPARE(data.value("op_mainTitle").toString(), MediaDbGenerator::trackTitle(1));
        QCOMPARE(data.value("op_data").toArray(), QJsonArray{tree.getNetworkFolderTrackJson(0)});
        QCOMPARE(data.value("music_plylist_add").toArray().first().toObject().value("url").toString(), inLibrary);

        // A file the library does not know: no popup, nothing to add.
        treeClick(tree, 1, FileDelegate::BtnMenu);
        QCOMPARE(popups.size(), 1);
        treeClick(tree, 1, FileDelegate::BtnAddPlayList);
        QCOMPARE(treeServiceLog.calls.takeFirst(), QStringList{"chooser"});
        QCOMPARE(adder->property("track").toList().size(), 0);
        emit adder->signal_playlistClicked(5);
        QCOMPARE(treeServiceLog.calls, QList<QStringList>());
        QCOMPARE(ToastProbe::texts(&tree), QStringList{"It cannot be added to the playlist."});
    }

    void foldersGoToTheDeviceWithoutCredentials()
    {
        TreeFolder folder({"jazz/"});
        MediaFileTree tree(nullptr, true);
        QVERIFY(listed(tree, folder.smbUrl("u:p@"), {"jazz"}));
        treeClick(tree, 0, FileDelegate::BtnBookmark);
        treeClick(tree, 0, FileDelegate::BtnFolderAdd);
        QCOMPARE(treeServiceLog.calls,
                 (QList<QStringList>{{"bookmark", "jazz", folder.smbUrl("") + "/jazz/"},
                                     {"network", folder.smbUrl("") + "/jazz", "u", "p"}}));
    }
};

LIRK_TEST(TestMediaFileTree)
#include "tst_mediafiletree.moc"
