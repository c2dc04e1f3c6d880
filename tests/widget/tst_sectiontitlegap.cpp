// A section's title stands clear of its first tab and that tab's underline,
// whatever the language and however the title was set.
#include "testregistry.h"

#include "widget/topmenubar.h"
#include "widget/topmenusubitem.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Measures the space between a section's title and its first tab in a shown bar. Each row builds
// the bar from a title and two tabs, in some rows renames the title afterwards, lets the layout
// settle and then compares positions in the bar's coordinates. The gap is in logical pixels.
const int sectionTitleLeastGap = 20;

// Where the title's drawn text ends, in the bar.
int sectionTitleTextRight(TopMenuBar &p_bar, QLabel *p_title)
{
    // Measures the aligned text inside the label instead of the label's own edge, which may lie
    // further right. topRight() is the last column covered, so text ending at 99 and a tab
    // starting at 119 give a gap of 20, which just passes.
    const QRect inner = p_title->contentsRect();
    const QRect text = p_title->fontMetrics().boundingRect(inner, int(p_title->alignment()), p_title->text());
    return p_title->mapTo(&p_bar, text.topRight()).x();
}

} // namespace

class TestSectionTitleGap : public QObject {
    Q_OBJECT
private slots:
    void titleStandsClearOfTheFirstTab_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<bool>("flagRenamed");
        QTest::newRow("Qobuz en") << "Qobuz" << "Home" << false;
        QTest::newRow("Tidal en") << "Tidal" << "Home" << false;
        QTest::newRow("video ko") << "비디오" << "홈" << false;
        QTest::newRow("qobuz ko") << "Qobuz" << "홈" << false;
        QTest::newRow("renamed en") << "Qobuz" << "Home" << true;
        QTest::newRow("renamed ko") << "비디오" << "홈" << true;
    }
    void titleStandsClearOfTheFirstTab()
    {
        QFETCH(QString, title);
        QFETCH(QString, firstTab);
        QFETCH(bool, flagRenamed);
        TopMenuBar bar(TopMenuBar::SectionBar);
        bar.setSelectedSubMenu("home");
        const QJsonArray tabs{QJsonObject{{"code", "home"}, {"name", firstTab}},
                              QJsonObject{{"code", "more"}, {"name", "More"}}};
        // Renamed rows start with the short "x", so room reserved for the first text would not be
        // enough for the real title.
        bar.setDataTopMenuBar(QJsonObject{{"name", flagRenamed ? QString("x") : title}}, tabs);
        bar.resize(1200, bar.height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        if (flagRenamed)
            bar.slot_changedMenuNameText(title);
        // A changed text posts its layout request; delivering it now keeps the positions below
        // from being those of the old title.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        auto *label = bar.findChild<QLabel *>();
        QVERIFY(label && label->isVisible());
        // Confirms that the first label found is the title before its text is measured.
        QCOMPARE(label->text(), title);
        QPushButton *tab = bar.getSubItems().first()->getButton();
        const int tabLeft = tab->mapTo(&bar, QPoint()).x();
        const int gap = tabLeft - sectionTitleTextRight(bar, label);
        QVERIFY2(gap >= sectionTitleLeastGap, qPrintable(QString("gap %1").arg(gap)));
    }
};

LIRK_TEST(TestSectionTitleGap)
#include "tst_sectiontitlegap.moc"
