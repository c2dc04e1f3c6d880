// The whole window and every dialog and popup it made, with markup in what
// the device sends (its name, the title and artist it plays) and with the
// guard installed as the application installs it: every label is plain text
// or marked as the application's own rich text, every tooltip shows no
// markup of its own, no button text makes a shortcut of an outside "&", and
// the pipe the markup names is never opened.
#include "testregistry.h"

#include "fifowatch.h"
#include "home/homemain.h"
#include "home/mainwindow.h"
#include "home/sectionbottom.h"
#include "shellfixture.h"
#include "testscreen.h"
#include "widget/outsidetext.h"
#include "widget/plaintextguard.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A text whose "&" would underline the next letter and make it a shortcut.
bool makesShortcut(const QString &p_text)
{
    return QString(p_text).remove(QLatin1String("&&")).contains(QLatin1Char('&'));
}

// Every label, tooltip and button text under p_root that could read outside
// text as markup.
QStringList markupReaders(QWidget *p_root)
{
    QStringList found;
    QList<QWidget *> widgets = p_root->findChildren<QWidget *>();
    widgets.prepend(p_root);
    for (QWidget *widget : qAsConst(widgets)) {
        if (PlainTextGuard::isOwnRichText(widget))
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->textFormat() != Qt::PlainText)
            found << QString("%1: label reads \"%2\" as %3").arg(shell::describe(label), label->text().left(80),
                                                                  label->textFormat() == Qt::RichText ? "rich text" : "either");
        if (!OutsideText::isPlainToolTip(widget->toolTip()))
            found << QString("%1: tooltip \"%2\"").arg(shell::describe(widget), widget->toolTip().left(80));
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && makesShortcut(button->text()))
            found << QString("%1: button text \"%2\"").arg(shell::describe(button), button->text().left(80));
    }
    return found;
}

} // namespace

class TestPlainTextWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080));
        PlainTextGuard::install(qApp);
    }
    void cleanupTestCase() { PlainTextGuard::remove(qApp); }

    void windowAndDialogsReadNoMarkup()
    {
        QTemporaryDir dir;
        FifoWatch pipe(dir.filePath("pipe"));
        QVERIFY(pipe.isValid());
        const QString markup = QStringLiteral("<b>Bold</b> & <img src=\"%1\"> <a href=\"x\">link</a>").arg(pipe.path());
        // Long enough to be shortened in the bar, which then gives it as the tooltip.
        const QString title = markup + QStringLiteral(" of a live recording with every guest named in it and the hall");

        ShellFixture fx;
        QVERIFY(fx.start(40));
        fx.device.state()["deviceName"] = markup;
        setNowPlaying(fx.device, QJsonObject{{"playType", "MUSIC"},
                                             {"titleName", title},
                                             {"artistName", markup},
                                             {"albumName", markup},
                                             {"duration", "215000"},
                                             {"curPosition", "61000"},
                                             {"isPlaying", true},
                                             {"repeatMode", 0},
                                             {"shuffleMode", 0}});
        QVERIFY(shell::startOnStoredDevice(fx.device));

        MainWindow window;
        QVERIFY(shell::openWindow(window));
        auto *bar = window.homeMain()->findChild<SectionBottom *>();
        QVERIFY(bar);
        QLabel *shownTitle = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((shownTitle = [&]() -> QLabel * {
                                     for (QLabel *label : bar->findChildren<QLabel *>())
                                         if (label->text().startsWith("<b>Bold</b> & <img") && !label->toolTip().isEmpty())
                                             return label;
                                     return nullptr;
                                 }()),
                                 15000);
        QVERIFY2(shownTitle->text().endsWith(QChar(0x2026)), qPrintable(shownTitle->text()));

        // The device list: the remote panel searches as it opens.
        QPushButton *remote = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>())
            if (button->styleSheet().contains("icon_remote"))
                remote = button;
        QVERIFY(remote);
        remote->click();
        const auto listsTheDevice = [&markup] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && shell::showsLabel(top, markup))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listsTheDevice(), 10000);

        window.grab();
        QTest::qWait(200);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowType() == Qt::ToolTip)
                continue;
            const QStringList found = markupReaders(top);
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        }
        QVERIFY2(!pipe.wasOpened(), "the pipe the device's texts name was opened");
    }
};

LIRK_TEST(TestPlainTextWindow)

#include "tst_plaintextwindow.moc"
