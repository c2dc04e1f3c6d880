// What the user sees of the volume popup, a folder listing's play row, the
// queue in edit mode and the album page's rows: each is grabbed on a
// magenta ground, so that any part left unpainted shows it, and checked for
// see-through areas, missing pictures and solid black boxes.
#include "testregistry.h"

#include "core/datapopup.h"
#include "core/global.h"
#include "widget/keyboardfocusmark.h"
#include "widget/remotebtnitem.h"
#include "home/volumncontrol.h"
#include "playback/queueplaylist.h"
#include "widget/trackinfoedit.h"
#include "widget/uiutil.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// Must stay the same colour as the #FF00FF in LookStage's style sheet, because groundPixels()
// looks for exact equality with it.
const QColor kGround(255, 0, 255);

// p_widget on a magenta ground, shown at p_size and painted.
class LookStage {
public:
    // Adding p_widget to the layout makes it a child of stage, which deletes it when the LookStage
    // goes. Pass a widget made with new and don't delete it elsewhere.
    LookStage(QWidget *p_widget, const QSize &p_size)
        : widget(p_widget)
    {
        stage.setObjectName("lookStage");
        stage.setAttribute(Qt::WA_StyledBackground);
        // The id selector keeps the magenta on the stage itself; a bare background-color rule
        // would also reach the widget under test and hide its unpainted parts.
        stage.setStyleSheet("#lookStage { background-color:#FF00FF; }");
        auto *box = new QVBoxLayout(&stage);
        box->setContentsMargins(10, 10, 10, 10);
        box->addWidget(p_widget);
        // The extra 20 pixels make up for the 10-pixel margins on both sides: a p_size of 500x60
        // gives a 520x80 stage and leaves 500x60 for the widget.
        stage.resize(p_size + QSize(20, 20));
        stage.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&stage); }
    // The stage as drawn, and where p_part lies in it.
    QImage image() { return stage.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Widget coordinates, used directly as pixel positions in image(); the two agree at a device
    // pixel ratio of 1.
    QRect rectOf(const QWidget *p_part) const { return QRect(p_part->mapTo(&stage, QPoint(0, 0)), p_part->size()); }
    void save(const QString &p_name) { image().save(QDir::temp().filePath("lirk-look-" + p_name + ".png")); }

    QWidget stage;
    QWidget *widget;
};

// Clipping to the image keeps pixel() within bounds. A rectangle wholly outside the image is empty
// after clipping and counts 0.
int countPixels(const QImage &p_image, const QRect &p_rect, const std::function<bool(QColor)> &p_test)
{
    int count = 0;
    const QRect area = p_rect.intersected(p_image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += p_test(QColor(p_image.pixel(x, y))) ? 1 : 0;
    return count;
}

int groundPixels(const QImage &p_image, const QRect &p_rect)
{
    // Pixels where an antialiased edge blends with the magenta don't match and so aren't counted.
    return countPixels(p_image, p_rect, [](QColor c) { return c == kGround; });
}

// Share of p_rect drawn (near) black.
double blackShare(const QImage &p_image, const QRect &p_rect)
{
    // The brightest channel decides, so a dark blue such as (0, 0, 60) isn't black.
    const int black = countPixels(p_image, p_rect, [](QColor c) {
        return qMax(c.red(), qMax(c.green(), c.blue())) < 24;
    });
    // The share is of the whole p_rect, even where it was clipped. For a 900x70 row, a limit of
    // 0.1 means fewer than 6300 black pixels. qMax avoids a division by zero for an empty
    // rectangle.
    return double(black) / qMax(1, p_rect.width() * p_rect.height());
}

int lightPixels(const QImage &p_image, const QRect &p_rect)
{
    // All three channels must be high, so the magenta ground, with no green, never counts as
    // light.
    return countPixels(p_image, p_rect, [](QColor c) { return c.red() > 180 && c.green() > 180 && c.blue() > 180; });
}

} // namespace

class TestScreenLook : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after each test function, and after each data row, so no device address or
    // token is carried into the next one.
    void cleanup() { global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}}); }

    // A remote key focused from the keyboard is ringed along its own shape
    // by the application's style: round on a round key, inside the corners
    // of a rounded one.
    void keyRingFollowsItsShape_data()
    {
        QTest::addColumn<bool>("flagRound");
        QTest::newRow("round") << true;
        QTest::newRow("rounded rectangle") << false;
    }
    void keyRingFollowsItsShape()
    {
        QFETCH(bool, flagRound);
        auto *key = new RemoteBtnItem;
        key->setData(":/images/remote_home.png", flagRound ? QString() : QString("Home"));
        if (flagRound)
            key->setCircle(96);
        else
            key->setRoundRect(100, 90);
        LookStage look(key, key->size());
        QVERIFY(look.exposed());
        QApplication::setActiveWindow(&look.stage);
        QVERIFY(QTest::qWaitForWindowActive(&look.stage));
        // The application's style sheet is shared by the whole test program, so the old one is
        // kept here and put back after the grab.
        const QString sheet = qApp->styleSheet();
        UiUtil::applyApplicationStyle(qApp);
        key->setFocus(Qt::TabFocusReason);
        key->setProperty(KeyboardFocusMark::propertyName, true);
        // Qt doesn't re-evaluate property selectors when a dynamic property changes; unpolish and
        // polish make the style sheet take the new value into account.
        key->style()->unpolish(key);
        key->style()->polish(key);
        const QImage image = look.image();
        // Clearing up comes before the checks because a failing QVERIFY or QCOMPARE returns at
        // once and would leave the style in place. Deleting a null result does nothing.
        delete qApp->findChild<KeyboardFocusMark *>();
        qApp->setStyleSheet(sheet);
        // Each channel may be up to 39 off: red 138 to 216, green 95 to 173, blue 49 to 127. The
        // magenta ground fails on green.
        const auto gold = [](QColor p_colour) {
            return qAbs(p_colour.red() - 0xB1) < 40 && qAbs(p_colour.green() - 0x86) < 40
                   && qAbs(p_colour.blue() - 0x58) < 40;
        };
        const QRect at = look.rectOf(key);
        // The ring must cross a 7x3 strip at the middle of the top edge, yet leave the 3x3 corner
        // squares free; a ring along the bounding rectangle would colour them. With a bottom right
        // of (105, 105), the last square spans 103 to 105.
        QVERIFY(countPixels(image, QRect(at.center().x() - 3, at.top(), 7, 3), gold) > 0);
        QCOMPARE(countPixels(image, QRect(at.topLeft(), QSize(3, 3)), gold), 0);
        QCOMPARE(countPixels(image, QRect(at.bottomRight() - QPoint(2, 2), QSize(3, 3)), gold), 0);
    }

    void volumePopupIsWholeAndShowsItsKeys()
    {
        auto *control = new VolumnControl;
        LookStage look(control, control->size());
        QVERIFY(look.exposed());
        // Keeps the event loop running briefly, so that work queued by showing the popup can
        // finish before the grab.
        QTest::qWait(50);
        const QImage image = look.image();
        look.save("volume");
        // Inside its rounded corners nothing of the ground shows.
        const QRect box = look.rectOf(control).adjusted(10, 10, -10, -10);
        QCOMPARE(groundPixels(image, box), 0);
        for (RemoteBtnItem *key : control->findChildren<RemoteBtnItem *>()) {
            QLabel *picture = key->findChild<QLabel *>("lb_img");
            QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
            // A loaded pixmap doesn't prove that it is painted, so the key's area in the grab is
            // checked for light pixels too.
            QVERIFY2(lightPixels(image, look.rectOf(key)) > 10,
                     qPrintable("key " + key->property("httpId").toString() + " draws no picture"));
        }
    }

    void playRowDrawsPicturesWithoutBoxes()
    {
        QPushButton *playAll = nullptr;
        QPushButton *shuffle = nullptr;
        // The row hands back its two buttons through the pointer arguments, so they needn't be
        // searched for by text.
        QWidget *row = UiUtil::createPlayButtonRow("Play all", "Shuffle play", &playAll, &shuffle);
        LookStage look(row, QSize(500, 60));
        QVERIFY(look.exposed());
        QTest::qWait(50);
        const QImage image = look.image();
        look.save("playrow");
        for (QPushButton *button : {playAll, shuffle}) {
            const QRect rect = look.rectOf(button);
            QVERIFY2(blackShare(image, rect) < 0.1, qPrintable(button->text() + " drawn as a black box"));
            // The picture and the text, white on the ground.
            QVERIFY2(lightPixels(image, rect) > 40, qPrintable(button->text() + " draws no picture"));
        }
    }

    void albumTrackRowIsNoBlackBox()
    {
        // Declared before the LookStage, so it is destroyed after the row that was given its
        // address.
        DataPopup track;
        track.setJsonData(QJsonObject{{"id", 3}, {"title", "Track 3"}, {"artist", "Artist 3"}, {"album", "Album 3"},
                                      {"data", "/storage/a.flac"}, {"duration", 215000}});
        auto *row = new TrackInfoEdit;
        row->setDataTrackInfo(&track, QString());
        LookStage look(row, QSize(900, 70));
        QVERIFY(look.exposed());
        QTest::qWait(50);
        const QImage image = look.image();
        look.save("trackrow");
        QVERIFY2(blackShare(image, look.rectOf(row)) < 0.1, "the track row is drawn as a black box");
        for (QPushButton *button : row->findChildren<QPushButton *>())
            QVERIFY2(lightPixels(image, look.rectOf(button)) > 10, qPrintable(button->objectName() + " has no picture"));
    }

    void queueEditBarIsNoBlackBox()
    {
        // This and flagSetMenuOnShow are set before the LookStage is made, since its constructor
        // already shows the panel.
        global.currMainMenuCode = 0;
        auto *panel = new QueuePlayList;
        panel->flagSetMenuOnShow = true;
        LookStage look(panel, QSize(550, 900));
        QVERIFY(look.exposed());
        QListWidget *list = panel->findChild<QListWidget *>();
        for (QPushButton *button : panel->findChildren<QPushButton *>())
            if (button->text() == "Edit")
                QTest::mouseClick(button, Qt::LeftButton);
        // No device answers here: the grab comes before the failed fetch
        // ends the edit mode.
        QVERIFY(panel->isEditMode());
        QPushButton *remove = nullptr;
        // Buttons are matched by their English text. isVisibleTo() passes over a "Delete" that is
        // hidden within the panel, and the QVERIFY below stops the test before a null pointer is
        // used.
        for (QPushButton *button : panel->findChildren<QPushButton *>())
            if (button->text() == "Delete" && button->isVisibleTo(panel))
                remove = button;
        QVERIFY(remove);
        const QImage image = look.image();
        look.save("queue-edit");
        QVERIFY2(blackShare(image, look.rectOf(remove)) < 0.1, "\"Delete\" drawn as a black box");
        QVERIFY(lightPixels(image, look.rectOf(remove)) > 10 || countPixels(image, look.rectOf(remove), [](QColor c) {
                    return c.red() > 150;
                }) > 10);
        // The queue's scroll bar has the lists' one look.
        QCOMPARE(list->verticalScrollBar()->styleSheet(), UiUtil::scrollBarStyle());
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp rather
// than in a header.
LIRK_TEST(TestScreenLook)
#include "tst_screenlook.moc"
