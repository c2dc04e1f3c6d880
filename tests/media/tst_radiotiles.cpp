// The radio channel tiles: which hover buttons each kind has and where they
// paint, the heart, the check state, and names that fit the tile.
#include "testregistry.h"

#include "widget/hovericonbutton.h"
#include "widget/imagelabelradio.h"
#include "widget/imageradiocheckable.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// sendEvent delivers before it returns, so callers can check the tile on the very next line
// without waiting.
void radioTilesEnter(QWidget *p_tile)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(p_tile, &enter);
}

void radioTilesLeave(QWidget *p_tile)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(p_tile, &leave);
}

// This needs a tile of mode 0. The cast result is used unchecked, and a play-only tile has no
// "fav" button to return.
QString heartOf(ImageLabelRadio *p_tile)
{
    return qobject_cast<HoverIconButton *>(p_tile->hoverButton("fav"))->iconPath();
}

QLabel *radioTilesTextLabel(ImageLabelRadio *p_tile)
{
    for (QLabel *label : p_tile->findChildren<QLabel *>())
        if (label->wordWrap())
            return label;
    return nullptr;
}

// The tile's picture with its overlay shown.
QImage radioTilesShot(ImageLabelRadio *p_tile)
{
    // One fixed pixel format lets whole pictures be compared with == and single pixels with
    // pixel().
    return p_tile->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where two pictures of the tile differ.
QRect radioTilesDifference(const QImage &p_a, const QImage &p_b)
{
    // The box starts null and grows by one pixel's rectangle for each difference. Differences at
    // (3, 4) and (10, 6) give a box at (3, 4), 8 wide and 3 high; equal pictures leave it empty.
    // Both pictures must have the same size, since the loops run over the first one.
    QRect box;
    for (int y = 0; y < p_a.height(); ++y)
        for (int x = 0; x < p_a.width(); ++x)
            if (p_a.pixel(x, y) != p_b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A row of the three kinds, saved as a picture when LIRK_RADIO_GALLERY_DIR names a folder.
void radioTilesSaveGallery(const QSize &p_size)
{
    // Without the variable the function returns at once, so the gallery rows pass without drawing
    // a window or writing a file.
    const QString folder = qEnvironmentVariable("LIRK_RADIO_GALLERY_DIR");
    if (folder.isEmpty())
        return;
    QWidget gallery;
    gallery.setStyleSheet("background-color:#212121;");
    gallery.resize(p_size);
    // Adding a tile to this grid makes it a child of the gallery, so the tiles go when the gallery
    // leaves scope.
    auto *grid = new QGridLayout(&gallery);
    grid->setSpacing(20);
    const QStringList names{"Seoul Classic FM", "Busan_Jazz_Radio", "KBS Cool FM 89.1 Seoul Metropolitan",
                            "Morning", "Supercalifragilisticexpialidocious_Radio", "Garage Band Live"};
    for (int i = 0; i < names.size(); ++i) {
        // The remainder picks the kind: tiles 0 and 3 have heart and play, 1 and 4 play alone, 2
        // and 5 are checkable with mode 2. The static_cast for tile 5 below depends on this.
        ImageLabelRadio *tile = i % 3 == 2 ? new ImageRadioCheckable(nullptr, 2) : new ImageLabelRadio(nullptr, i % 3);
        tile->setDefaultThumbnail(i + 2);
        tile->setOverlayText(QString(names.at(i)).replace('_', ' '));
        tile->setHover();
        if (i == 5)
            static_cast<ImageRadioCheckable *>(tile)->setChecked(true);
        grid->addWidget(tile, i / 3, i % 3);
        // Tile 3 is of the heart and play kind, so the picture also shows an overlay with two
        // buttons.
        if (i == 3)
            radioTilesEnter(tile);
    }
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    // The folder is made first, because saving a picture does not create missing folders.
    QDir().mkpath(folder);
    QVERIFY(gallery.grab().save(QDir(folder).filePath(
        QStringLiteral("radio-tiles-%1x%2.png").arg(p_size.width()).arg(p_size.height()))));
}

} // namespace

// Most tests here build a tile, show it, send it enter and leave events by hand and compare
// pictures or child widgets before and after. A tile has to be exposed before it is grabbed or
// clicked, which is why each such test waits for its window first.
class TestRadioTiles : public QObject
{
    Q_OBJECT

private slots:
    void hoverButtonsOfEachKind_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<int>>("centresX");
        // Codes and centres are paired by index. The tile is 214 wide, so 107 is its middle; with
        // buttons 60 wide, centres 47 and 107 put the heart at 17 to 77 and play right beside it
        // from 77.
        QTest::newRow("heart and play") << 0 << QStringList{"fav", "play"} << QList<int>{47, 107};
        QTest::newRow("play only") << 1 << QStringList{"play"} << QList<int>{107};
        QTest::newRow("delete only") << 2 << QStringList{"del"} << QList<int>{107};
        // A mode outside the three kinds gives a tile without buttons, and the loop over the codes
        // then has nothing to do.
        QTest::newRow("none") << 7 << QStringList{} << QList<int>{};
    }
    void hoverButtonsOfEachKind()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, centresX);
        ImageLabelRadio tile(nullptr, mode);
        tile.setDefaultThumbnail(3);
        tile.setHover();
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QCOMPARE(tile.size(), QSize(214, 214));

        // The picture before the mouse enters is kept for the last line, where the tile must look
        // the same after the leave.
        const QImage bare = radioTilesShot(&tile);
        radioTilesEnter(&tile);
        const QList<QPushButton *> buttons = tile.findChildren<QPushButton *>();
        // Every push button in the tile is counted, so one too many fails here even though the
        // loop looks up just the expected codes.
        QCOMPARE(buttons.size(), codes.size());
        for (int i = 0; i < codes.size(); ++i) {
            QPushButton *button = tile.hoverButton(codes.at(i));
            QVERIFY(button);
            QVERIFY(button->isVisible());
            const QRect area(button->mapTo(&tile, QPoint(0, 0)), button->size());
            QCOMPARE(area.size(), QSize(60, 60));
            // The centre is worked out from x and width because QRect::center() rounds down for
            // even sizes: a button from 77 with width 60 gives 77 + 30 = 107 here, but 106 from
            // center().
            QCOMPARE(area.x() + area.width() / 2, centresX.at(i));
            QCOMPARE(area.y() + area.height() / 2, 107);

            // What the button paints lies in its own rectangle, centred there.
            const QImage shown = radioTilesShot(&tile);
            // Two shots, with and without the button, differ just where it paints. It has to be
            // shown again before the next checks, since childAt skips hidden widgets. The one
            // pixel of slack below allows for rounding of the centres.
            button->hide();
            const QRect painted = radioTilesDifference(shown, radioTilesShot(&tile));
            button->show();
            QVERIFY2(!painted.isEmpty(), qPrintable(codes.at(i)));
            QVERIFY2(area.contains(painted), qPrintable(codes.at(i)));
            QVERIFY(qAbs(painted.center().x() - area.center().x()) <= 1);
            QVERIFY(qAbs(painted.center().y() - area.center().y()) <= 1);

            // And a press on the icon is the button's.
            QCOMPARE(tile.childAt(area.center()), button);
            // A new spy for each button starts from zero, so a size of 1 means that this click
            // gave exactly one signal, carrying this button's code.
            QSignalSpy pressed(&tile, qOverload<QString>(&ImageLabelRadio::clickedHoverItem));
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            QCOMPARE(pressed.size(), 1);
            QCOMPARE(pressed.at(0).at(0).toString(), codes.at(i));
        }
        radioTilesLeave(&tile);
        QCOMPARE(radioTilesShot(&tile), bare);
    }

    void heartSwitchesOnlyOnTheHeartKind()
    {
        ImageLabelRadio hearted(nullptr, 0);
        QVERIFY(hearted.getFavorite());
        QSignalSpy pressed(&hearted, qOverload<QString>(&ImageLabelRadio::clickedHoverItem));
        // One click does two things: it emits the code "fav" and turns the heart over. The tile
        // starts as a favourite, so the first click switches it off and the second on again.
        hearted.hoverButton("fav")->click();
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed.at(0).at(0).toString(), QString("fav"));
        QVERIFY(!hearted.getFavorite());
        QCOMPARE(heartOf(&hearted), QString(":/images/album_fav_icon_off.png"));
        hearted.hoverButton("fav")->click();
        QVERIFY(hearted.getFavorite());
        QCOMPARE(heartOf(&hearted), QString(":/images/album_fav_icon_on.png"));
        hearted.setFavorite(false);
        QCOMPARE(heartOf(&hearted), QString(":/images/album_fav_icon_off.png"));

        ImageLabelRadio playOnly(nullptr, 1);
        // A kind without a heart ignores setFavorite, so the state stays at its initial true.
        playOnly.setFavorite(false);
        QVERIFY(playOnly.getFavorite());
        QVERIFY(!playOnly.hoverButton("fav"));
    }

    void withoutHoverTheMouseShowsNothing()
    {
        // setHover is not called here. The play button exists all the same, but an enter event
        // must neither show it nor change a pixel.
        ImageLabelRadio tile(nullptr, 0);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        const QImage bare = radioTilesShot(&tile);
        radioTilesEnter(&tile);
        QCOMPARE(radioTilesShot(&tile), bare);
        QVERIFY(!tile.hoverButton("play")->isVisible());
    }

    void checkableTogglesAndShowsItsFrame()
    {
        ImageRadioCheckable tile(nullptr, 2);
        tile.setDefaultThumbnail(1);
        tile.setHover();
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        auto *frame = tile.findChild<QWidget *>("wgCheck");
        auto *box = tile.findChild<QCheckBox *>("checkBox");
        QVERIFY(frame && box);
        QVERIFY(!tile.isChecked());
        QVERIFY(frame->isHidden());

        // A click on the picture, away from the delete button, toggles it.
        const QPoint spot(30, 190);
        // The click goes to whichever child covers the spot, as a real one would, with the point
        // turned into that child's coordinates. The spot (30, 190) is clear of the delete button,
        // which covers 77 to 137 both ways.
        QWidget *under = tile.childAt(spot);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(&tile, spot));
        QVERIFY(tile.isChecked());
        QVERIFY(box->isChecked());
        QVERIFY(frame->isVisible());
        // The child under the spot is looked up again, because the frame that the first click
        // showed may now cover it.
        QTest::mouseClick(tile.childAt(spot), Qt::LeftButton, Qt::NoModifier, tile.childAt(spot)->mapFrom(&tile, spot));
        QVERIFY(!tile.isChecked());
        QVERIFY(frame->isHidden());

        // The box itself, and the program.
        box->click();
        // Tile and box must agree in both directions: clicking the box checks the tile, and
        // setChecked on the tile moves the box.
        QVERIFY(tile.isChecked());
        tile.setChecked(false);
        QVERIFY(!box->isChecked());
        tile.setChecked(true);
        QVERIFY(frame->isVisible());

        // The overlay takes the frame's place under the mouse, with the gold border.
        radioTilesEnter(&tile);
        // The tile is still checked here. Its frame is hidden just while the overlay is up, and
        // the overlay's own border shows the state instead.
        QVERIFY(frame->isHidden());
        QWidget *overlay = tile.findChild<QWidget *>("hoverWidget");
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->styleSheet().contains("border:4px solid #B18658"));
        QVERIFY(box->isVisible());
        // Its delete button deletes, it does not toggle.
        QSignalSpy pressed(&tile, qOverload<QString>(&ImageLabelRadio::clickedHoverItem));
        tile.hoverButton("del")->click();
        QCOMPARE(pressed.size(), 1);
        QVERIFY(tile.isChecked());
        radioTilesLeave(&tile);
        QVERIFY(frame->isVisible());
        // Unchecking also has to clear the border from the overlay's style, or the next hover
        // would show an unchecked tile as checked.
        tile.setChecked(false);
        QVERIFY(!overlay->styleSheet().contains("border:4px"));
    }

    void namesFitTheTile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Jazz";
        QTest::newRow("words") << "KBS Cool FM 89.1 Seoul Metropolitan Area Evening Show";
        QTest::newRow("one long word") << "Supercalifragilisticexpialidocious";
        QTest::newRow("hangul") << "서울 클래식 라디오 방송국";
    }
    void namesFitTheTile()
    {
        QFETCH(QString, name);
        ImageLabelRadio tile(nullptr, 0);
        tile.setOverlayText(name);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        // The tile must return the full name it was given. The measuring below uses the label's
        // own text instead, as that is what is drawn.
        QCOMPARE(tile.getOverlayText(), name);
        QLabel *label = radioTilesTextLabel(&tile);
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->toolTip(), name);
        const QRect inner = label->contentsRect();
        QCOMPARE(inner.size(), QSize(174, 174));
        // Word wrap breaks between words and not inside one, so the long single word fits the
        // width of 174 only if the tile itself adapts its font or text.
        const QRect needed =
            label->fontMetrics().boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, label->text());
        QVERIFY2(inner.contains(needed), qPrintable(label->text()));
        // A name this short pins the normal font size, so shrinking every name to make it fit
        // would fail.
        if (name == "Jazz")
            QCOMPARE(label->font().pixelSize(), 29);
    }

    void gallery_data()
    {
        // The size is also part of the file name, so the two rows write radio-tiles-1600x1000.png
        // and radio-tiles-2560x1440.png side by side.
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("2560x1440") << QSize(2560, 1440);
    }
    void gallery()
    {
        QFETCH(QSize, size);
        radioTilesSaveGallery(size);
    }
};

LIRK_TEST(TestRadioTiles)
#include "tst_radiotiles.moc"
