// The process-wide state and the signal hub.
#include "core/appsettings.h"
#include "core/constants.h"
#include "core/global.h"
#include "core/linker.h"
#include "testregistry.h"

#include <QSettings>
#include <QUrl>
#include <QtTest>

// Two objects are at work here: the process-wide global, which pairsAreIndependent() changes, and
// the member defaults, which no slot writes to. The settings tests build a third one of their own
// and compare it with defaults, so defaults must stay as it was constructed.
class TestGlobal : public QObject {
    Q_OBJECT
    // Built in this test's own configuration folder, so settings of the
    // machine cannot change the defaults seen here.
    Global defaults;

private slots:
    void oneSharedObject()
    {
        // Compares addresses, not contents: a getGlobal() that returned a copy would fail. The
        // checks below describe the state before any device is connected, so they need a global
        // that nothing has filled yet.
        QCOMPARE(&global, &getGlobal());
        QVERIFY(!global.flagConnected);
        QCOMPARE(global.currMainMenuCode, 0);
        QCOMPARE(global.windowGeometry.width, 0);
        QCOMPARE(global.tube_menuNo.no, 0);
        QVERIFY(global.device.getDeviceIP().isEmpty());
        QCOMPARE(global.device.playType, QString("NONE"));
    }

    void fixedValues()
    {
        // The ports are kept as text, ready to be put into an address, so they are compared as
        // strings.
        QCOMPARE(global.port, QString("9283"));
        QCOMPARE(global.port_img, QString("8192"));
        QCOMPARE(global.port_db, QString("9286"));
        QCOMPARE(global.bugs_apiVersion, QString("5"));
        QCOMPARE(global.lang, QString("ko"));
        QCOMPARE(global.bugs_clientInfo.kind, QString("CLIENT"));
        QCOMPARE(global.bugs_clientInfo.name, QString("LIRK"));
        QCOMPARE(global.bugs_clientInfo.version, QString("1.0.0"));
        QVERIFY(global.tidal_codeValue.isEmpty());
        // This list and the expected one are matched by position. A path swapped between two
        // fields fails, and a new entry must go to the same place in both lists.
        const QStringList paths{global.cloudPaths.album_isFavorite,     global.cloudPaths.playlist_create,
                                global.cloudPaths.album_favoriteDelete, global.cloudPaths.album_favoriteAdd,
                                global.cloudPaths.track_isFavorite,     global.cloudPaths.track_favoriteDelete,
                                global.cloudPaths.track_favoriteAdd,    global.cloudPaths.music_rateGet,
                                global.cloudPaths.music_rateSet,        global.cloudPaths.playlist_favoritesAdd,
                                global.cloudPaths.playlist_favoritesDelete};
        QCOMPARE(paths, QStringList({"/album/isfavorite", "/playlist/create", "/album/favorite/delete",
                                     "/album/favorite/add", "/track/isfavorite", "/track/favorite/delete",
                                     "/track/favorite/add", "/music.rate.get", "/music.rate.set",
                                     "/playlist/favorites/add", "/playlist/favorites/delete"}));
    }

    // The maker's hosts are not known: the defaults must name no real host.
    void cloudBases_data()
    {
        // The rows read from defaults, not from global, so they do not depend on what other tests
        // wrote into global.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("scheme");
        // QUrl::port() returns -1 when the address names no port. Of these rows only "rest" names
        // one, 18081.
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        QTest::newRow("v3 beta") << defaults.api_legacyV3_beta << "http" << -1 << "/legacy/v3";
        QTest::newRow("v3") << defaults.api_legacyV3 << "https" << -1 << "/legacy/v3";
        QTest::newRow("mod beta") << defaults.api_legacyMod_beta << "http" << -1 << "/legacy/mod";
        QTest::newRow("mod") << defaults.api_legacyMod << "https" << -1 << "/legacy/mod";
        QTest::newRow("rest") << defaults.api_rest << "https" << 18081 << "/v2/rest/lirk";
        QTest::newRow("newpipe") << defaults.api_newpipe << "http" << -1 << "/newpipe/v1";
        QTest::newRow("redirect") << defaults.redirectUrl << "https" << -1 << "/service/application/login";
        QTest::newRow("bugs redirect") << defaults.bugs_redirectUrl << "https" << -1 << "/service/application/login";
    }
    void cloudBases()
    {
        QFETCH(QString, base);
        QFETCH(QString, scheme);
        QFETCH(int, port);
        QFETCH(QString, path);
        const QUrl url(base);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), scheme);
        QCOMPARE(url.port(), port);
        // QUrl::path() leaves out the query, so the app=... part of the redirect addresses does
        // not show here; pairsAreIndependent() checks it.
        QCOMPARE(url.path(), path);
        // The .invalid top-level domain is reserved and never resolves, so a request made with an
        // unchanged default cannot reach anyone.
        QVERIFY(url.host().endsWith(".invalid"));
    }

    void pairsAreIndependent()
    {
        // First half: the two members of each pair start out equal. Second half: each is a value
        // of its own, so writing one must leave the other alone.
        QCOMPARE(defaults.tidal_api2, defaults.tidal_api);
        QCOMPARE(defaults.bugs_redirectUrl, defaults.redirectUrl);
        QCOMPARE(QUrl(defaults.redirectUrl).query(), QString("app=bugs/callback"));
        // Copies taken before the writes below, to have something to compare with afterwards.
        const QString tidal = global.tidal_api2;
        const QString redirect = global.bugs_redirectUrl;
        global.tidal_api = "http://127.0.0.1:1/v1";
        global.redirectUrl = "http://127.0.0.1:1/cb";
        QCOMPARE(global.tidal_api2, tidal);
        QCOMPARE(global.bugs_redirectUrl, redirect);
    }

    void credentialDefaults()
    {
        // These literals pin the built-in values, so a changed default in Global has to be changed
        // here too. settingsOverrideCredentialsAndBases() repeats the qobuz_appId value.
        const Global &fresh = defaults;
        QCOMPARE(fresh.tidal_token, QString("Wq7RfT2mYb9LzK4e"));
        QCOMPARE(fresh.tidal_clientId, QString("Hn3GvX8sPd5QaJ1u"));
        QCOMPARE(fresh.qobuz_appId, QString("517260839"));
        QCOMPARE(fresh.bugs_clientId, QString("pelnor"));
        QCOMPARE(fresh.bugs_clientSecret, QString("vob!QT2x"));
    }

    void settingsOverrideCredentialsAndBases()
    {
        {
            // The inner block destroys the QSettings object, which writes out its pending changes,
            // before readSettings() is called below.
            QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
            settings.setValue("credentials/tidal_token", "configuredToken1");
            settings.setValue("credentials/bugs_clientSecret", "configured!");
            settings.setValue("endpoints/api_legacyV3", "http://127.0.0.1:9/legacy/v3");
        }
        Global fresh;
        // Building the object reads no settings: main (and the test main)
        // reads them once the application is named.
        QCOMPARE(fresh.api_legacyV3, defaults.api_legacyV3);
        QCOMPARE(fresh.tidal_token, defaults.tidal_token);
        fresh.readSettings();
        QCOMPARE(fresh.tidal_token, QString("configuredToken1"));
        QCOMPARE(fresh.bugs_clientSecret, QString("configured!"));
        QCOMPARE(fresh.api_legacyV3, QString("http://127.0.0.1:9/legacy/v3"));
        // Only three keys were written, so a field without a setting must come through
        // readSettings() with its default.
        QCOMPARE(fresh.qobuz_appId, QString("517260839"));
        // Removes the keys again, so that later tests that read the same settings find none of
        // them.
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
    }

    // Request bounds are settings too; a value that is no positive number
    // keeps the default.
    void settingsSetRequestBounds()
    {
        {
            // Four kinds of value: a number (1500) and a number written as text ("4096") are
            // taken, while a negative number ("-1") and a word ("soon") are passed over and leave
            // the default.
            QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
            settings.setValue("limits/http_timeoutMs_device", 1500);
            settings.setValue("limits/mediaDb_maxBytes", "4096");
            settings.setValue("limits/http_maxReplyBytes", "-1");
            settings.setValue("limits/download_timeoutMs", "soon");
        }
        Global fresh;
        fresh.readSettings();
        QCOMPARE(fresh.http_timeoutMs_device, 1500);
        QCOMPARE(fresh.mediaDb_maxBytes, qint64(4096));
        QCOMPARE(fresh.http_maxReplyBytes, defaults.http_maxReplyBytes);
        QCOMPARE(fresh.download_timeoutMs, defaults.download_timeoutMs);
        // These two lines check the defaults themselves: the device time-out must be above 0 and
        // at most 10000 ms, and the limit for the media database must stay larger than the one for
        // an ordinary reply.
        QVERIFY(defaults.http_timeoutMs_device > 0 && defaults.http_timeoutMs_device <= 10000);
        QVERIFY(defaults.mediaDb_maxBytes > defaults.http_maxReplyBytes);
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
    }

    void sharedConstants()
    {
        // The values are compared letter by letter and cannot be worked out from the constants'
        // names: KEY_OP_MUSIC_PLAYLIST_ADD_DATA, for one, holds "music_plylist_add". Tidying a
        // spelling on one side alone fails the test.
        QCOMPARE(KEY_PAGE_CODE, QString("pageCode"));
        QCOMPARE(KEY_OP_MUSIC_PLAYLIST_ADD_DATA, QString("music_plylist_add"));
        QCOMPARE(PAGECODE_LT_VA_CATEGORY_DETAILS, QString("viewAll_category_detials"));
        QCOMPARE(PAGECODE_BUGS_EXPLORE_CHOOSE_THEME, QString("BUGS___EXPLORE___CHOOSE_THEME"));
        QCOMPARE(PAGECODE_T_MY_COLLECTION_PLAYLIST_ALL_TIDAL, QString("T_MY_COLLECTION_PLAYLSIT_ALL_TIDAL"));
    }
};

class TestLinker : public QObject {
    Q_OBJECT
private slots:
    void signalsInOrder()
    {
        const QMetaObject &meta = Linker::staticMetaObject;
        QStringList signatures;
        // methodOffset() skips what Linker inherits from QObject, so the loop sees only its own
        // methods. Each one must be a signal: a slot or an invokable method added to Linker fails
        // here.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            QCOMPARE(m.methodType(), QMetaMethod::Signal);
            signatures << QString::fromLatin1(m.methodSignature());
        }
        // The meta object lists signals in the order of their declaration, so a new signal belongs
        // at the same place in this list. Signatures are in Qt's normalized form, without
        // parameter names and without const and & on a parameter: a const QString & shows as
        // QString.
        QCOMPARE(signatures, QStringList({"signal_connected()",
                                          "signal_logined()",
                                          "signal_devicePowerChanged()",
                                          "signal_finishedViewToTable()",
                                          "signal_clickedHoverItem(QString,QJsonObject)",
                                          "signal_changeLirkTubeBG(QPixmap)",
                                          "signal_showPodcastBG(QPixmap)",
                                          "signal_showPlayScreenBG(QPixmap)",
                                          "signal_clickedMovePage(QJsonObject)",
                                          "signal_changedRadioFavorChannel(bool)",
                                          "signal_changedRadioUserChannel()",
                                          "signal_search(QString)",
                                          "signal_searchBarFocusChanged(bool)",
                                          "signal_searchSuggestionsChanged(QJsonObject)",
                                          "signal_myPlaylistChanged()",
                                          "signal_myPlaylistTrackChanged()",
                                          "signal_favoriteTrackChanged()",
                                          "signal_networkFolderAdded()",
                                          "signal_favoriteFolderChanged()",
                                          "signal_requestDownloadDB()",
                                          "signal_change_device_state()"}));
    }

    void oneHubReachesEveryReceiver()
    {
        Linker *linker = Linker::getInstance();
        QCOMPARE(linker, Linker::getInstance());
        emit linker->signal_clickedMovePage(QJsonObject{{"pageCode", "home"}}); // no receiver: nothing happens
        // Two spies on one signal stand for two receivers; a single emit must reach each of them
        // exactly once.
        QSignalSpy first(linker, &Linker::signal_search);
        QSignalSpy second(linker, &Linker::signal_search);
        emit linker->signal_search("  abc ");
        QCOMPARE(first.count(), 1);
        QCOMPARE(second.count(), 1);
        // The first argument of the first emission. The spaces around abc must still be there: the
        // hub passes the text on untrimmed.
        QCOMPARE(first.first().first().toString(), QString("  abc "));
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the .moc include below is needed, and it
// serves them both.
LIRK_TEST(TestGlobal)
LIRK_TEST(TestLinker)
#include "tst_global.moc"
