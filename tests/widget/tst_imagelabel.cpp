/*
 * Checks the cover widgets: the size and default picture of each tested ImageLabel kind, the hover
 * overlay with its icons, and the loading of pictures over HTTP. The tests look up the real child
 * widgets by type or object name, then compare pixels, signals and geometry. Some tests send
 * events straight to a widget, which needs no window; the click test on whole covers shows a
 * window and moves the mouse through it, since it depends on which widget lies under the pointer.
 * Each test has its own local server, and downloads start only after a signal spy or a server
 * route is in place.
 */
#include "core/global.h"
#include "fakedevice.h"
#include "fakedevicefiles.h"
#include "hovericonclicks.h"
#include "testregistry.h"
#include "widget/hovericonbutton.h"
#include "widget/imagelabel.h"
#include "widget/imageradiocheckable.h"
#include "widget/resourcepixmap.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// The search stops at direct children because the picture label has a label of its own inside it,
// the badge. The empty name matches any object name.
QLabel *pictureOf(ImageLabel *p_label)
{
    return p_label->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// The by-value overload returns a QPixmap instead of a pointer to the label's own, and the image
// form allows pixel comparison.
QImage labelCoverImage(ImageLabel *p_label)
{
    return pictureOf(p_label)->pixmap(Qt::ReturnByValue).toImage();
}

// Loads through QPixmap, as a label's picture is held, so both sides of a comparison come from the
// same kind of conversion.
QImage resourceImage(const QString &p_path)
{
    return QPixmap(p_path).toImage();
}

// Buttons are named btn_0, btn_1 and btn_2 from index 0. The result is null if no such button
// exists.
QPushButton *buttonOf(ImageLabel *p_label, int p_index)
{
    return p_label->findChild<QPushButton *>(QStringLiteral("btn_%1").arg(p_index));
}

// The cast gives null for a null pointer or a plain push button, so a wrong button ends in an
// empty path and a failed comparison, not a crash.
QString iconOf(QPushButton *p_button)
{
    auto *button = qobject_cast<HoverIconButton *>(p_button);
    return button ? button->iconPath() : QString();
}

// Searches for a QPushButton, so a caller that needs to click the overlay can cast the result
// back.
QWidget *overlayOf(ImageLabel *p_label)
{
    return p_label->findChild<QPushButton *>("hoverWidget");
}

// sendEvent() delivers before it returns, so the event can live on the stack and callers can check
// the effect on the next line.
void sendEnterLeave(QWidget *p_widget, QEvent::Type p_type)
{
    QEvent event(p_type);
    QCoreApplication::sendEvent(p_widget, &event);
}

} // namespace

class TestImageLabel : public QObject {
    Q_OBJECT
private:
    // Owned by the test object: made in init(), deleted in cleanup().
    FakeDevice *device = nullptr;

    // Adds no separator, so p_path has to bring its leading slash.
    QString urlOf(const QString &p_path) const { return device->server().baseUrl() + p_path; }

private slots:
    void init()
    {
        device = new FakeDevice;
        QVERIFY(device->start());
        // The routes belong to the server, which is new for each test, so they are installed again
        // every time.
        installCoverFiles(device->server());
    }
    void cleanup()
    {
        delete device;
        // Runs pending deleteLater() calls now, so that no object from this test is destroyed in
        // the middle of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Kinds 2, 3, 5, 7, 10 and 12 have a widget 20 pixels taller than the cover, for example 220
    // against 200 for kind 2; in the other rows both sizes are equal.
    void kindsChooseSizeFrameAndDefault_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("widgetSize");
        QTest::addColumn<QSize>("coverSize");
        QTest::addColumn<QString>("defaultImage");
        QTest::newRow("none") << 0 << QSize(200, 200) << QSize(200, 200) << ":/images/def_mus_200.png";
        QTest::newRow("artist") << 1 << QSize(180, 180) << QSize(180, 180) << ":/images/def_mus_200_c.png";
        QTest::newRow("own playlist") << 2 << QSize(200, 220) << QSize(200, 200) << ":/images/def_mus_200.png";
        QTest::newRow("small playlist") << 3 << QSize(186, 206) << QSize(186, 186) << ":/images/def_mus_200.png";
        QTest::newRow("friend playlist") << 5 << QSize(200, 220) << QSize(200, 200) << ":/images/def_mus_200.png";
        QTest::newRow("music playlist") << 6 << QSize(300, 300) << QSize(300, 300) << ":/images/def_mus_300.png";
        QTest::newRow("video") << 7 << QSize(252, 160) << QSize(252, 140) << ":/images/no_image_video.png";
        QTest::newRow("album") << 8 << QSize(186, 186) << QSize(186, 186) << ":/images/def_mus_200.png";
        QTest::newRow("tube") << 9 << QSize(340, 188) << QSize(340, 188) << ":/images/def_tube_340.png";
        QTest::newRow("tube playlist") << 10 << QSize(340, 208) << QSize(340, 188) << ":/images/def_tube_340.png";
        QTest::newRow("small tube") << 11 << QSize(252, 140) << QSize(252, 140) << ":/images/no_image_video.png";
        QTest::newRow("small tube playlist") << 12 << QSize(252, 160) << QSize(252, 140) << ":/images/no_image_video.png";
        QTest::newRow("tube playlist list") << 13 << QSize(300, 166) << QSize(300, 166) << ":/images/no_image_video.png";
        QTest::newRow("small circle") << 14 << QSize(60, 60) << QSize(60, 60) << ":/images/def_mus_60_c.png";
        QTest::newRow("small square") << 15 << QSize(60, 60) << QSize(60, 60) << ":/images/def_mus_60.png";
        QTest::newRow("channel") << 16 << QSize(180, 180) << QSize(180, 180) << ":/images/def_mus_200_c.png";
        QTest::newRow("podcast") << 17 << QSize(214, 214) << QSize(214, 214) << ":/images/def_mus_200.png";
        QTest::newRow("podcast channel") << 18 << QSize(300, 300) << QSize(300, 300) << ":/images/def_mus_200.png";
    }
    void kindsChooseSizeFrameAndDefault()
    {
        QFETCH(int, kind);
        QFETCH(QSize, widgetSize);
        QFETCH(QSize, coverSize);
        QFETCH(QString, defaultImage);
        ImageLabel label;
        label.setType(kind);
        // Equal minimum and maximum sizes mean that a layout can neither stretch nor shrink the
        // label.
        QCOMPARE(label.minimumSize(), widgetSize);
        QCOMPARE(label.maximumSize(), widgetSize);
        QCOMPARE(pictureOf(&label)->maximumSize(), coverSize);
        // The overlay has the size of the picture, so it leaves out the extra 20 pixels of the
        // taller kinds.
        QCOMPARE(overlayOf(&label)->maximumSize(), coverSize);
        QCOMPARE(labelCoverImage(&label), resourceImage(defaultImage));
        // A radius of half the width makes a circle: 90px for a cover of 180, 30px for one of 60.
        // The pattern has no space after the colon, so the style sheet must be written the same
        // way.
        const QRegularExpression circle(QStringLiteral("border-radius:%1px").arg(coverSize.width() / 2));
        QCOMPARE(overlayOf(&label)->styleSheet().contains(circle), kind == 1 || kind == 14 || kind == 16);
    }

    // Every cover of a grid shows the one decoded default picture; a
    // resource that is not there stays no picture.
    void coversShareOneDefaultPicture()
    {
        ImageLabel first;
        ImageLabel second;
        first.setType(8);
        second.setType(8);
        const QPixmap shown = pictureOf(&first)->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        // The cache key identifies the pixmap's data. Two separate decodings of one file would
        // have equal pixels but different keys.
        QCOMPARE(pictureOf(&second)->pixmap(Qt::ReturnByValue).cacheKey(), shown.cacheKey());
        const QPixmap picture = ResourcePixmap::get(":/images/def_mus_200.png");
        QCOMPARE(ResourcePixmap::get(":/images/def_mus_200.png").cacheKey(), picture.cacheKey());
        // Only the pixels are compared here, so the label may show a processed copy of the
        // resource.
        QCOMPARE(picture.toImage(), shown.toImage());
        QVERIFY(ResourcePixmap::get(":/images/no_such_picture.png").isNull());
    }

    void buttonsCarryCodesAndPressedImages()
    {
        QCOMPARE(ImageLabel::pressedImagePath(":/images/album_play_icon.png"), QString(":/images/album_play_icon_h.png"));
        ImageLabel label;
        // Both arrays are in button order: index 0 is the heart, 1 is play and 2 is more.
        const char *const codes[] = {"fav", "play", "more"};
        const char *const images[] = {"album_fav_icon_off", "album_play_icon", "album_more_icon"};
        for (int i = 0; i < 3; ++i) {
            QPushButton *button = buttonOf(&label, i);
            QVERIFY(button);
            QCOMPARE(button->property("code").toString(), QString(codes[i]));
            QCOMPARE(button->size(), QSize(60, 60));
            QCOMPARE(iconOf(button), QStringLiteral(":/images/%1.png").arg(images[i]));
        }
        label.setHiddenPlayButton(true);
        label.setHiddenMoreButton(true);
        // The label is never shown, so isVisible() would be false for all its buttons; isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(buttonOf(&label, 1)->isHidden());
        QVERIFY(buttonOf(&label, 2)->isHidden());
        QVERIFY(!buttonOf(&label, 0)->isHidden());
        label.setHiddenFavoriteButton(true);
        QVERIFY(buttonOf(&label, 0)->isHidden());
    }

    // Every kind reports the click with the code "fav"; the kinds differ in whether the label
    // changes its own heart as well.
    void favouriteClickSwapsImageExceptOnArtist_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("swaps");
        QTest::newRow("album") << 8 << true;
        QTest::newRow("artist") << 1 << false;
        QTest::newRow("friend playlist") << 5 << false;
    }
    void favouriteClickSwapsImageExceptOnArtist()
    {
        QFETCH(int, kind);
        QFETCH(bool, swaps);
        ImageLabel label;
        label.setType(kind);
        // clickedHoverItem is overloaded, so the version that carries the code string has to be
        // picked.
        QSignalSpy codes(&label, qOverload<QString>(&ImageLabel::clickedHoverItem));
        buttonOf(&label, 0)->click();
        QCOMPARE(codes.size(), 1);
        QCOMPARE(codes.at(0).at(0).toString(), QString("fav"));
        QCOMPARE(iconOf(buttonOf(&label, 0)) == ":/images/album_fav_icon_on.png", swaps);
        QCOMPARE(label.getFavorite(), swaps);
        // A second click brings a swapped heart back to off, and one that never swapped is still
        // off, so one expectation fits every row.
        buttonOf(&label, 0)->click();
        QCOMPARE(iconOf(buttonOf(&label, 0)), QString(":/images/album_fav_icon_off.png"));
        buttonOf(&label, 1)->click();
        QCOMPARE(codes.last().at(0).toString(), QString("play"));
    }

    // A cover's hover icons take clicks on what they paint and nowhere
    // else: beside them, between them and elsewhere on the picture a click
    // is the picture's (it opens the album, or checks the radio channel).
    void hoverIconsTakeClicksOnTheirPictureOnly_data()
    {
        // The start of the tile name decides which widget is built, and the icon list decides the
        // rest: without "fav" the heart is hidden, and "del" builds the radio with 2 as its second
        // argument.
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QString>("where");
        const QList<QPair<const char *, QStringList>> tiles{{"album", {"fav", "play", "more"}},
                                                            {"album without heart", {"play", "more"}},
                                                            {"radio", {"fav", "play"}},
                                                            {"radio to delete", {"del"}}};
        // The click points are derived from each tile's own icons, so a tile with other icons gets
        // its own set of rows.
        for (const auto &tile : tiles)
            for (const QString &where : HoverIconClicks::pointNames(tile.second))
                QTest::addRow("%s, %s", tile.first, qPrintable(where)) << tile.first << tile.second << where;
    }
    void hoverIconsTakeClicksOnTheirPictureOnly()
    {
        QFETCH(QString, tile);
        QFETCH(QStringList, icons);
        QFETCH(QString, where);
        QWidget window;
        window.resize(300, 350);
        QWidget *cover = nullptr;
        QWidget *picture = nullptr;
        // Collects who took the click: an icon adds its code, the picture adds an empty string.
        QStringList reached;
        // An ImageLabel reports a picture click by signal, but the radio shows it only in its
        // checked state, which is read after the click. The default suits the album tiles.
        std::function<bool()> picturePressed = [] { return false; };
        if (tile.startsWith("album")) {
            auto *label = new ImageLabel(&window);
            label->setType(8);
            // Without this call the overlay stays hidden when the mouse enters, and no icon could
            // be clicked.
            label->setHover();
            label->setHiddenFavoriteButton(!icons.contains("fav"));
            connect(label, qOverload<QString>(&ImageLabel::clickedHoverItem), this,
                    [&reached](const QString &p_code) { reached << p_code; });
            connect(label, &ImageLabel::clickedItem, this, [&reached] { reached << QString(); });
            cover = label;
            picture = overlayOf(label);
        } else {
            auto *radio = new ImageRadioCheckable(&window, icons.contains("del") ? 2 : 0);
            radio->setDefaultThumbnail(1);
            radio->setHover();
            connect(radio, qOverload<QString>(&ImageLabelRadio::clickedHoverItem), this,
                    [&reached](const QString &p_code) { reached << p_code; });
            // A click on the picture checks the channel.
            picturePressed = [radio] { return radio->isChecked(); };
            cover = radio;
            picture = radio->findChild<QWidget *>("hoverWidget");
        }
        // The margin leaves window area outside the cover: an album cover of 186 pixels ends at
        // 206 in a window 300 wide.
        cover->move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow *handle = window.windowHandle();
        // The pointer goes to the far corner first, so the next move crosses into the cover and
        // causes an Enter event even if the pointer was already there from an earlier row.
        QTest::mouseMove(handle, QPoint(window.width() - 2, window.height() - 2));
        QTest::mouseMove(handle, cover->mapTo(&window, QPoint(10, 10)));
        // The moves pass through the window system's event queue, so the overlay may appear a
        // little later.
        QTRY_VERIFY(picture->isVisible());

        QList<HoverIconClicks::Icon> painted;
        // Hidden buttons and buttons without a code are left out; what remains are the icons that
        // the user can see.
        for (auto *button : cover->findChildren<QPushButton *>())
            if (button->isVisible() && !button->property("code").toString().isEmpty())
                painted << HoverIconClicks::paintedIcon(button->property("code").toString(), button, &window);
        // findChildren() does not return widgets by position, while the expected list reads from
        // left to right.
        std::sort(painted.begin(), painted.end(),
                  [](const HoverIconClicks::Icon &p_a, const HoverIconClicks::Icon &p_b) {
                      return p_a.second.left() < p_b.second.left();
                  });
        QStringList shown;
        for (const auto &icon : painted)
            shown << icon.first;
        // Checked before the click, because the click points are computed from these painted
        // icons.
        QCOMPARE(shown, icons);
        const QRect pictureAt(picture->mapTo(&window, QPoint()), picture->size());
        // An unknown point name gives QPoint(0, 0). The cover starts at (20, 20), so the check
        // below fails instead of clicking somewhere by accident.
        const QPoint at = HoverIconClicks::points(pictureAt, painted).value(where);
        QVERIFY(pictureAt.contains(at));

        // The pointer moves to the spot before the press, as a real mouse would, so hover state is
        // up to date when the click arrives.
        QTest::mouseMove(handle, at);
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        if (picturePressed())
            reached << QString();
        // Two entries would mean that the icon and the picture both took the click.
        QTRY_COMPARE(reached.size(), 1);
        QCOMPARE(reached.first(), HoverIconClicks::iconAt(where, pictureAt, painted));
        // For an icon's centre the answer is also known from the name alone, whatever was painted:
        // "play centre" must give "play". The centre of the picture has no such code and is
        // skipped.
        if (where.endsWith(" centre") && !where.startsWith("picture"))
            QCOMPARE(reached.first(), where.section(' ', 0, 0));
    }

    // While held down a hover icon shows its pressed picture, painted on
    // the square that takes its clicks, as the icon is.
    void pressedIconStaysOnItsClickSquare_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("play") << ":/images/album_play_icon.png";
        QTest::newRow("more") << ":/images/album_more_icon.png";
        QTest::newRow("heart") << ":/images/album_fav_icon_on.png";
    }
    void pressedIconStaysOnItsClickSquare()
    {
        QFETCH(QString, icon);
        HoverIconButton button(icon, ImageLabel::pressedImagePath(icon));
        button.setFixedSize(60, 60);
        const QRect square = button.iconRect();
        QVERIFY(!square.isEmpty() && square.width() == square.height());
        QSignalSpy clicked(&button, &QPushButton::clicked);
        // QRect::bottomRight() is the last point inside, so the corners count as hits and one step
        // further out is a miss. A square of 40 at (10, 10) ends at (49, 49), and (50, 50) is
        // outside.
        for (const QPoint &inside : {square.center(), square.topLeft(), square.bottomRight()})
            QTest::mouseClick(&button, Qt::LeftButton, {}, inside);
        for (const QPoint &outside : {square.topLeft() - QPoint(1, 1), square.bottomRight() + QPoint(1, 1)})
            QTest::mouseClick(&button, Qt::LeftButton, {}, outside);
        // Three clicks inside count and the two outside do not.
        QCOMPARE(clicked.size(), 3);

        // Taken before setDown(), as the reference that the pressed picture must differ from.
        const QImage up = HoverIconClicks::paintedImage(&button);
        QVERIFY(square.contains(HoverIconClicks::paintedRect(&button)));
        // Sets the pressed look without a mouse event, so no release follows that would undo it
        // before painting.
        button.setDown(true);
        QVERIFY(HoverIconClicks::paintedImage(&button) != up);
        QVERIFY2(square.contains(HoverIconClicks::paintedRect(&button)),
                 qPrintable(QString("pressed paints %1,%2 %3x%4")
                                .arg(HoverIconClicks::paintedRect(&button).x())
                                .arg(HoverIconClicks::paintedRect(&button).y())
                                .arg(HoverIconClicks::paintedRect(&button).width())
                                .arg(HoverIconClicks::paintedRect(&button).height())));
    }

    // The radio's delete icon lights up under the mouse on its click
    // square, and only while the mouse is on that square.
    void deleteIconLightsOnItsClickSquare()
    {
        // The normal and the pressed picture are the same file, so any change of the image comes
        // from the hover colour.
        HoverIconButton button(":/images/fol_del_ico.png", ":/images/fol_del_ico.png");
        button.setFixedSize(60, 60);
        button.setHoverColor(QColor(0xB1, 0x86, 0x58));
        const QRect square = button.iconRect();
        const QImage unlit = HoverIconClicks::paintedImage(&button);
        // Sends the move directly to the button, in the button's own coordinates and with no mouse
        // button held.
        const auto moveTo = [&button](const QPoint &p_at) {
            QMouseEvent move(QEvent::MouseMove, p_at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&button, &move);
        };
        moveTo(square.topLeft() - QPoint(2, 2));
        QCOMPARE(HoverIconClicks::paintedImage(&button), unlit);
        moveTo(square.center());
        QVERIFY(HoverIconClicks::paintedImage(&button) != unlit);
        QVERIFY(square.contains(HoverIconClicks::paintedRect(&button)));
        // The last move was at the centre of the square, so the light has to go out through the
        // Leave event alone.
        sendEnterLeave(&button, QEvent::Leave);
        QCOMPARE(HoverIconClicks::paintedImage(&button), unlit);
    }

    // An Enter event is sent both before and after setHover(), so the same event shows the
    // difference the call makes.
    void overlayShowsOnlyAfterSetHover()
    {
        ImageLabel label;
        label.setType(8);
        QSignalSpy clicks(&label, &ImageLabel::clickedItem);
        sendEnterLeave(&label, QEvent::Enter);
        QVERIFY(overlayOf(&label)->isHidden());
        label.setHover();
        sendEnterLeave(&label, QEvent::Enter);
        QVERIFY(!overlayOf(&label)->isHidden());
        // The overlay lies over the picture, so its click has to come out of the label as
        // clickedItem.
        qobject_cast<QPushButton *>(overlayOf(&label))->click();
        QCOMPARE(clicks.size(), 1);
        sendEnterLeave(&label, QEvent::Leave);
        QVERIFY(overlayOf(&label)->isHidden());
    }

    void badgeShowsText()
    {
        ImageLabel label;
        label.setType(9);
        // The badge is a child of the picture label, not of the ImageLabel itself.
        auto *badge = pictureOf(&label)->findChild<QLabel *>();
        QVERIFY(badge->isHidden());
        label.setBadgeText("12:34");
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QString("12:34"));
        // Kind 9 has a cover 188 high, so the badge starts at y = 158, 30 pixels above the lower
        // edge.
        QCOMPARE(badge->pos(), QPoint(0, 188 - 30));
    }

    void downloadedImageIsScaledAndClipped()
    {
        // The source is wide and of one colour, so scaling to a square changes the size but not
        // the colour that the pixel checks expect.
        device->server().route("/wide.png", FakeHttpServer::Reply::bytes(pictureBytes(QSize(640, 360), Qt::red), "image/png"));
        ImageLabel label;
        label.setType(1);
        // The spy is connected before the download starts, so the completion signal cannot be
        // missed.
        QSignalSpy done(&label, &ImageLabel::setPixmapCompleted);
        label.setImageUrl(urlOf("/wide.png"));
        QVERIFY(done.wait());
        QCOMPARE(done.at(0).at(0).value<QPixmap>().size(), QSize(180, 180));
        const QImage shown = labelCoverImage(&label);
        QCOMPARE(shown.size(), QSize(180, 180));
        // Pixel (2, 2) is about 124 pixels from the centre at (90, 90), well beyond the radius of
        // 90.
        QCOMPARE(qAlpha(shown.pixel(2, 2)), 0); // outside the circle
        QCOMPARE(QColor(shown.pixel(90, 90)), QColor(Qt::red));

        ImageLabel square;
        square.setType(6);
        QSignalSpy squareDone(&square, &ImageLabel::setPixmapCompleted);
        square.setImageUrl(urlOf("/wide.png"));
        QVERIFY(squareDone.wait());
        QCOMPARE(labelCoverImage(&square).size(), QSize(300, 300));
        QCOMPARE(QColor(labelCoverImage(&square).pixel(10, 10)), QColor(Qt::red)); // corner radius 3 only
    }

    // One row gets a successful reply whose body is no picture, the other an HTTP error; both must
    // end the same way.
    void failedDownloadKeepsDefault_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not an image") << "/text";
        QTest::newRow("missing") << "/missing";
    }
    void failedDownloadKeepsDefault()
    {
        QFETCH(QString, path);
        device->server().route("/text", FakeHttpServer::Reply::bytes("hello", "text/plain"));
        device->server().route("/missing", FakeHttpServer::Reply::withStatus(404, "gone"));
        ImageLabel label;
        label.setType(8);
        // Another picture is set first. Otherwise the default from setType() would still be
        // showing, and the last check would pass even if the failure changed nothing.
        label.setImageResource(":/images/def_mus_60.png");
        label.setImageUrl(urlOf(path));
        QVERIFY(device->server().waitFor(path));
        // The server has seen the request at this point, but the label handles the reply later, so
        // the comparison is repeated until it holds or times out.
        QTRY_COMPARE(labelCoverImage(&label), resourceImage(":/images/def_mus_200.png"));
    }

    void deletedWhileDownloadingIsSafe()
    {
        device->server().route("/slow.png", [](const FakeHttpServer::Request &) {
            FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(pictureBytes(QSize(10, 10), Qt::blue), "image/png");
            // Holds the reply back long enough for the label to be deleted while the request is
            // open.
            reply.delayMs = 300;
            return reply;
        });
        auto *label = new ImageLabel;
        label->setImageUrl(urlOf("/slow.png"));
        // Makes sure that the request has reached the server, so the deletion falls between
        // request and reply.
        QVERIFY(device->server().waitFor("/slow.png"));
        delete label;
        // The wait of 500 ms outlasts the delay of 300 ms, so the reply is due after the label is
        // gone. Nothing is compared: the test passes if the process survives.
        QTest::qWait(500);
    }
};

LIRK_TEST(TestImageLabel)
#include "tst_imagelabel.moc"
