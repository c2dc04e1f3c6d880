// The Qobuz page base on a small test page: the login-required toast, the
// login panel and dialog, the add-to-playlist flow with its outcome, and
// the play objects' refusals as toasts.
#include "dialoghook.h"
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "qobuzfixture.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The smallest page on the base.
class QobuzTestPage : public qobuz::AbstractQobuzSubWidget {
public:
    QobuzTestPage()
        : qobuz::AbstractQobuzSubWidget(VerticalScroll)
    {
    }
};

class TestQobuzSubWidget : public QObject {
    Q_OBJECT
private:
    QobuzFixture fx;
    std::unique_ptr<QobuzTestPage> page;

private slots:
    void init()
    {
        QVERIFY(fx.start());
        FakeQobuzCatalogue::install(fx.qobuz(), QobuzFixture::userId);
        page = std::make_unique<QobuzTestPage>();
        page->resize(1000, 700);
        page->show();
    }
    void cleanup()
    {
        DialogHook::reset();
        page.reset();
        fx.stop();
    }

    void loginRequiredToast()
    {
        QVERIFY(!page->is_qobuz_logined());
        page->showNeededLoginQobuz();
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"     QOBUZ account login required.     "});
        fx.login();
        QVERIFY(page->is_qobuz_logined());
    }

    void loginPanelOpensTheDialog()
    {
        fx.qobuz().setAccount("a@x.org", "right", 5, "tok");
        QWidget *panel = page->createWidget_loginNeeded();
        panel->setParent(page.get());
        DialogHook::answerNext([](QDialog *p_dialog) {
            for (QLineEdit *field : p_dialog->findChildren<QLineEdit *>())
                field->setText(field->echoMode() == QLineEdit::Password ? "right" : "a@x.org");
            p_dialog->findChild<QPushButton *>("btn_login")->click();
        });
        panel->findChild<QPushButton *>("btn_qobuzLogin")->click();
        QCOMPARE(DialogHook::pending(), 0);
        QVERIFY(global.user_forQobuz.isLogined());
        QTRY_VERIFY(ToastProbe::texts(page.get()).contains("QOBUZ service login was successful."));
    }

    void addToPlaylistOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << 200 << "Added to playlist.";
        QTest::newRow("refused") << 500 << "Could not add to the playlist.";
    }
    void addToPlaylistOutcome()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        fx.login();
        if (status != 200)
            FakeQobuzCatalogue::setStatus(fx.qobuz(), "/playlist/addTracks", status);
        page->slot_add_choosePlaylist_forTrack("55", 9);
        QVERIFY(fx.qobuz().waitFor("/playlist/addTracks"));
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{toast});
    }

    // The album key stays text from the chooser to the add chain.
    void albumThroughTheChooser()
    {
        fx.login();
        DialogHook::answerNext([](QDialog *p_dialog) {
            auto *list = p_dialog->findChild<QListWidget *>();
            QTRY_VERIFY(list->count() > 0);
            QMetaObject::invokeMethod(p_dialog, "slot_clickedItem_inList", Q_ARG(int, 0));
        });
        page->showDialog_choosePlaylist(QString("0123456789012"), qobuz::Dialog_ChoosePlaylist_forQobuz::Album);
        QVERIFY(fx.qobuz().waitFor("/albums/0123456789012/tracks"));
        QVERIFY(fx.qobuz().waitFor("/playlist/addTracks"));
        QCOMPARE(fx.qobuz().requests("/playlist/addTracks").first().form().queryItemValue("playlist_id"),
                 QString("1"));
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"Added to playlist."});
    }

    void playRefusalsBecomeToasts()
    {
        fx.login();
        setQobuzSleep(fx.device(), true);
        auto *play = new qobuz::ProcLirkPlay_withQobuz(page.get());
        connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, page.get(),
                &qobuz::AbstractQobuzSubWidget::slot_cannotLirkPlay);
        play->requestPlay_tracks(FakeQobuzCatalogue::items(FakeQobuzCatalogue::Kind::Track, 1, 2), 0,
                                 OptMorePopup::Play_RightNow, AbstractProcLirkPlay::JustPlay);
        QTRY_COMPARE(ToastProbe::texts(page.get()), QStringList{"Please turn on the power."});
    }
};

LIRK_TEST(TestQobuzSubWidget)

#include "tst_qobuzsubwidget.moc"
