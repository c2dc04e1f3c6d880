// Qobuz names its genres: the explore page's genre buttons and the genre
// list's rows show such a name as its characters (no markup, no shortcut
// of its "&"). The list is shared by the whole run, so this class fills it
// with such a name on its own.
#include "qobuzfixture.h"
#include "testregistry.h"

#include "qobuz/proccommon.h"
#include "qobuz/qobuzexplore.h"
#include "qobuz/qobuzgenreschoose.h"

#include <QJsonArray>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const QString kQobuzGenreName = QStringLiteral("<b>Soul</b> & <img src=\"/dev/zero\"> Funk");
} // namespace

class TestQobuzGenreNames : public QObject {
    Q_OBJECT
private:
    QobuzFixture fixture;

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.startLoggedIn());
        const QJsonArray items{QJsonObject{{"id", 5}, {"name", kQobuzGenreName}, {"slug", "soul"}}};
        fixture.qobuz().server().route(FakeQobuz::path("/genre/list"),
                                       FakeHttpServer::Reply::json(QJsonObject{{"genres", QJsonObject{{"items", items}}}}));
        qobuz::ProcCommon proc(nullptr);
        proc.request_getListGenres();
        QTRY_COMPARE(qobuz::ProcCommon::getCount_listGenre(), 1);
    }
    void cleanupTestCase() { fixture.stop(); }

    void exploreButtonMakesNoShortcut()
    {
        qobuz::QobuzExplore page;
        page.setActivePage();
        QList<QPushButton *> shown;
        for (QPushButton *button : page.findChildren<QPushButton *>())
            if (QString(button->text()).replace("&&", "&") == kQobuzGenreName)
                shown << button;
        QCOMPARE(shown.size(), 1);
        QVERIFY2(QKeySequence::mnemonic(shown.first()->text()).isEmpty(), qPrintable(shown.first()->text()));
    }

    void genreRowIsPlainText()
    {
        qobuz::QobuzGenresChoose page;
        QList<QLabel *> shown;
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == kQobuzGenreName)
                shown << label;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->textFormat(), Qt::PlainText);
    }
};

LIRK_TEST(TestQobuzGenreNames)

#include "tst_qobuzgenrenames.moc"
