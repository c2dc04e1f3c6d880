// What the main window looks like once connected: the music section, the
// left menu and the now-playing bar with the device's title, with no
// picture missing or cut and no text cut off. The grab is kept as a PNG in the
// test's folder (and in $LIRK_SCREENSHOT_DIR when set).
#include "testregistry.h"

#include "home/homemain.h"
#include "home/mainwindow.h"
#include "home/sectionbottom.h"
#include "home/sectionleft.h"
#include "shellfixture.h"
#include "testscreen.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTextDocument>
#include <QtTest>

namespace {

// Sent by the fake device as the playing title and then looked for in the bottom bar, so both
// places must use the same text.
const QString kTitle = QStringLiteral("Track 7");

// isVisible() alone is also true for a widget that is scrolled out of view or clipped away by its
// parent. The visible region is empty then, so such widgets are left out of the checks.
bool isShown(const QWidget *p_widget)
{
    return p_widget->isVisible() && !p_widget->visibleRegion().isEmpty();
}

// Collects the path of each url(...) with quotes and surrounding blanks removed, so url( ':/a.png'
// ) gives :/a.png. The expression is static and so compiled once, though the function runs for
// each shown widget.
QStringList styleSheetImages(const QString &p_sheet)
{
    static const QRegularExpression url(R"(url\(\s*['"]?([^'")]+?)['"]?\s*\))");
    QStringList paths;
    auto it = url.globalMatch(p_sheet);
    while (it.hasNext())
        paths << it.next().captured(1);
    return paths;
}

// Pictures a widget asks for that did not load: style-sheet images that do
// not exist, labels given an empty pixmap, buttons whose icon draws nothing.
QStringList missingImages(QWidget *p_root)
{
    QStringList missing;
    // Looks at descendants and not at the root itself, and reads the sheet set on each widget, not
    // one it inherits.
    for (QWidget *w : p_root->findChildren<QWidget *>()) {
        if (!isShown(w))
            continue;
        // Loading the path covers both a file that is absent and one that cannot be decoded, as
        // either leaves a null pixmap.
        for (const QString &path : styleSheetImages(w->styleSheet()))
            if (QPixmap(path).isNull())
                missing << shell::describe(w) + ": " + path;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Only the pointer form tells "no pixmap" from "a pixmap that failed".
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            const QPixmap *pixmap = label->pixmap();
            QT_WARNING_POP
            if (pixmap && pixmap->isNull())
                missing << shell::describe(w) + ": empty pixmap";
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A null icon means that none was set, which is fine. An icon made from a missing file
            // is not null and shows the failure only when a pixmap is asked of it.
            if (!button->icon().isNull() && button->icon().pixmap(button->iconSize()).isNull())
                missing << shell::describe(w) + ": icon draws nothing";
        }
    }
    return missing;
}

// The part of a picture that is not transparent.
QRect opaqueBounds(const QPixmap &p_pixmap)
{
    // Converted so that each pixel has an alpha value, whatever format the picture came in.
    const QImage image = p_pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts as a null rectangle, which a union ignores. Visible pixels at 2,3 and 5,4 give a 4 x
    // 2 rectangle at 2,3, and a fully transparent picture leaves it null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Label pictures whose visible part is drawn outside the label (margins
// that push a picture out of its label, labels smaller than their picture).
QStringList cutPictures(QWidget *p_root)
{
    QStringList cut;
    for (QLabel *label : p_root->findChildren<QLabel *>()) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        // A blurred backdrop is cropped on purpose.
        if (!isShown(label) || pixmap.isNull() || label->hasScaledContents() || label->graphicsEffect())
            continue;
        // A pixmap for a high-density screen has more pixels than it covers. With a ratio of 2,
        // one of 80 x 40 takes up 40 x 20 in the label.
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        // Works out where the label places its picture, which may start outside it. A picture 40
        // wide centred in a label 30 wide starts at -5.
        const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                                label->contentsRect());
        const QRect visible = opaqueBounds(pixmap).translated(drawn.topLeft());
        // Only the visible part has to fit. If that 40 wide picture has 5 transparent columns on
        // each side, its visible part covers 0 to 29 and passes.
        if (!label->rect().contains(visible))
            cut << QString("%1: picture drawn at %2,%3 %4x%5 in %6x%7")
                       .arg(shell::describe(label))
                       .arg(visible.x())
                       .arg(visible.y())
                       .arg(visible.width())
                       .arg(visible.height())
                       .arg(label->width())
                       .arg(label->height());
    }
    return cut;
}

// Compares the widest line with the width and the line count times the font height with the
// height. One pixel of height is forgiven, so three lines of 15 pixels pass in a room 44 high.
bool fits(const QFontMetrics &p_metrics, const QString &p_text, const QRect &p_room)
{
    const QStringList lines = p_text.split('\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, p_metrics.horizontalAdvance(line));
    return widest <= p_room.width() && p_metrics.height() * lines.size() <= p_room.height() + 1;
}

// Plain one-line texts wider or taller than their room. Texts elided on
// purpose fit by construction.
QStringList clippedTexts(QWidget *p_root)
{
    QStringList clipped;
    for (QLabel *label : p_root->findChildren<QLabel *>()) {
        // Wrapped and rich texts are laid out by other rules than one line after another, so this
        // measure would report them wrongly.
        if (!isShown(label) || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        // The label's margin is not taken off its contents rectangle, so it is done here. A margin
        // of 4 turns 100 x 20 into 92 x 12.
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (!fits(label->fontMetrics(), label->text(), room))
            clipped << QString("%1: \"%2\" needs %3, has %4x%5")
                           .arg(shell::describe(label), label->text())
                           .arg(label->fontMetrics().horizontalAdvance(label->text()))
                           .arg(room.width())
                           .arg(room.height());
    }
    // Buttons have no such margin, so their contents rectangle is used as it is.
    for (QAbstractButton *button : p_root->findChildren<QAbstractButton *>()) {
        if (!isShown(button) || button->text().isEmpty())
            continue;
        if (!fits(button->fontMetrics(), button->text(), button->contentsRect()))
            clipped << QString("%1: \"%2\"").arg(shell::describe(button), button->text());
    }
    return clipped;
}

} // namespace

// Each test brings up a window, waits until its content has arrived, keeps a picture of it and
// then runs the three checks on the live widgets. The fixture is declared before the window, so
// the window is destroyed first.
class TestMainWindowLook : public QObject {
    Q_OBJECT
private:
    // The copy in the home folder has to succeed, while the extra copy is a convenience whose
    // result is not checked.
    static void keep(const QImage &p_shot, const QString &p_name)
    {
        QVERIFY(p_shot.save(QDir::home().filePath(p_name)));
        const QString dir = qEnvironmentVariable("LIRK_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            p_shot.save(QDir(dir).filePath(p_name));
    }
    // Stops at the first kind of problem, but lists all the places where that kind was found. A
    // failure returns from this function alone, so a caller that goes on has to ask whether the
    // test has failed.
    static void checkLook(QWidget *p_window)
    {
        const QStringList missing = missingImages(p_window);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        const QStringList cut = cutPictures(p_window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        const QStringList clipped = clippedTexts(p_window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

private slots:
    void initTestCase() { TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080)); }

    void introPages()
    {
        ShellFixture fx;
        QVERIFY(fx.start());
        MainWindow window;
        window.resize(1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStackedWidget *stack = window.introStack();
        QVERIFY(stack);
        for (int index = 0; index < stack->count(); ++index) {
            // The first page is already up at index 0, so the step forward is made only for the
            // later ones.
            if (index > 0)
                window.changedIntroPage();
            // The third page fills in when the scan has found the fake device. Without the wait
            // the picture could show an empty list.
            if (index == 2)
                QTRY_VERIFY(stack->currentWidget()->findChild<QWidget *>("wg_deviceTotal"));
            // Kept before the checks, so a page that fails them still leaves its picture to look
            // at.
            keep(window.grab().toImage(), QString("intro_%1.png").arg(index));
            checkLook(&window);
            // A failure inside the helpers does not end this loop, and going on would add reports
            // from later pages.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void musicSectionMenuAndNowPlaying()
    {
        ShellFixture fx;
        QVERIFY(fx.start(60));
        // Set before the window exists, so the title is there when the window first asks the
        // device.
        setNowPlaying(fx.device, QJsonObject{{"playType", "MUSIC"},
                                             {"titleName", kTitle},
                                             {"artistName", "Artist 1"},
                                             {"albumName", "Album 1"},
                                             {"duration", "215000"},
                                             {"curPosition", "61000"},
                                             {"isPlaying", true},
                                             {"repeatMode", 0},
                                             {"shuffleMode", 0},
                                             {"thumbnail", QJsonArray{"/covers/album_1.jpg", "", "isShareFile:false",
                                                                      "", "audioId:7"}}});
        QVERIFY(shell::startOnStoredDevice(fx.device));

        MainWindow window;
        QVERIFY(shell::openWindow(window));
        // The music section draws on the device's database, so the window is looked at only after
        // its tables have come down.
        QTRY_VERIFY_WITH_TIMEOUT(!SqliteProbe::tables(SqliteHelper::pathLirk()).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shell::showsLabel(window.homeMain()->findChild<SectionBottom *>(), kTitle), 5000);
        // Covers come from the device's file server; let them settle.
        QTRY_VERIFY(fx.files.requests().size() > 0);
        QVERIFY(fx.files.waitQuiet(400, 10000));

        const QImage shot = window.grab().toImage();
        keep(shot, "mainwindow.png");
        QCOMPARE(shot.size(), QSize(1300, 900));
        // The look checks skip widgets that are not shown, so a menu that is hidden would pass
        // them unnoticed. Its presence is checked separately.
        QVERIFY(isShown(window.homeMain()->findChild<SectionLeft *>()));
        checkLook(&window);
    }
};

LIRK_TEST(TestMainWindowLook)

#include "tst_mainwindowlook.moc"
