// TIDAL names its genres and moods: the explore page's buttons and the
// genre list's rows show such a name as its characters (no markup, no
// shortcut of its "&"). The lists are shared by the whole run, so this
// class fills them with such names on its own.
#include "faketidalaccount.h"
#include "testregistry.h"
#include "tidalfixture.h"

#include "tidal/proccommon.h"
#include "tidal/tidalexplore.h"
#include "tidal/tidalgenreschoose.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kTidalGenreName = QStringLiteral("<b>R</b>&B <img src=\"/dev/zero\">");
const QString kTidalMoodName = QStringLiteral("Rock & <i>Roll</i>");

// How p_root shows p_name: the labels and buttons that show it, and what
// is wrong with each (read as markup, a shortcut made of its "&").
QStringList tidalNameFaults(QWidget *p_root, const QString &p_name, int &p_shown)
{
    QStringList faults;
    for (const QLabel *label : p_root->findChildren<QLabel *>()) {
        if (label->text() != p_name)
            continue;
        ++p_shown;
        if (label->textFormat() != Qt::PlainText)
            faults << "label reads it as markup";
    }
    for (const QPushButton *button : p_root->findChildren<QPushButton *>()) {
        if (QString(button->text()).replace("&&", "&") != p_name)
            continue;
        ++p_shown;
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            faults << "button makes a shortcut of its \"&\": " + button->text();
    }
    return faults;
}

} // namespace

class TestTidalGenreNames : public QObject {
    Q_OBJECT
private:
    TidalFixture fixture;

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        routeTidalGenres(fixture.tidal(), {{kTidalGenreName, "rnb"}});
        routeTidalMoods(fixture.tidal(), {{kTidalMoodName, "rock"}});
        tidal::ProcCommon proc(nullptr);
        proc.request_getListGenres();
        proc.request_getListMoods();
        QTRY_COMPARE(tidal::ProcCommon::getCount_listGenre(), 1);
        QTRY_COMPARE(tidal::ProcCommon::getCount_listMood(), 1);
    }
    void cleanupTestCase() { fixture.stop(); }

    void namesAreShownAsTyped()
    {
        tidal::TidalExplore explore;
        explore.setActivePage();
        tidal::TidalGenresChoose genres;
        const QList<QPair<QWidget *, QString>> shown{
            {&explore, kTidalGenreName}, {&explore, kTidalMoodName}, {&genres, kTidalGenreName}};
        for (const auto &place : shown) {
            int count = 0;
            const QStringList faults = tidalNameFaults(place.first, place.second, count);
            QVERIFY2(count == 1, qPrintable(QString("%1 shown %2 times").arg(place.second).arg(count)));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
    }
};

LIRK_TEST(TestTidalGenreNames)

#include "tst_tidalgenrenames.moc"
