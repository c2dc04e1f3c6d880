// Under the mouse a radio tile's name stays readable: its buttons lie over
// the picture, clear of the name, and the dark overlay does not dim it.
#include "testregistry.h"

#include "widget/imagelabelradio.h"
#include "widget/imageradiocheckable.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The name is told from the tile's other labels by its word wrap: the first wrapping label found
// is returned, or null when none wraps, so the caller checks before using it.
QLabel *radioHoverNameLabel(ImageLabelRadio *p_tile)
{
    for (QLabel *label : p_tile->findChildren<QLabel *>())
        if (label->wordWrap())
            return label;
    return nullptr;
}

// The rectangle of the name's drawn text, in the tile.
QRect radioHoverNameRect(ImageLabelRadio *p_tile, QLabel *p_label)
{
    // The text is measured within the label's contents rectangle, so margins that shift the text
    // shift the result too. It is smaller than the label, and mapTo turns its corner from label
    // into tile coordinates, where the buttons are compared with it.
    const QRect text = p_label->fontMetrics().boundingRect(p_label->contentsRect(),
                                                           Qt::AlignCenter | Qt::TextWordWrap, p_label->text());
    return QRect(p_label->mapTo(p_tile, text.topLeft()), text.size());
}

// Both loops include bottom() and right(), because QRect counts these as the last pixels inside.
// The area must lie within the picture; an empty one gives 0, which would fail the test's limit of
// 200.
int radioHoverBrightest(const QImage &p_image, const QRect &p_area)
{
    int brightest = 0;
    for (int y = p_area.top(); y <= p_area.bottom(); ++y)
        for (int x = p_area.left(); x <= p_area.right(); ++x)
            brightest = qMax(brightest, qGray(p_image.pixel(x, y)));
    return brightest;
}

} // namespace

class TestRadioTileHover : public QObject {
    Q_OBJECT
private slots:
    void buttonsLeaveTheNameReadable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("flagCheckable");
        QTest::addColumn<QString>("name");
        QTest::newRow("heart and play, short") << 0 << false << "Jazz";
        QTest::newRow("heart and play, long") << 0 << false << "KBS Cool FM 89.1 Seoul Metropolitan Area Evening Show";
        QTest::newRow("play, hangul") << 1 << false << "서울 클래식 라디오 방송국";
        QTest::newRow("delete, checkable") << 2 << true << "Busan Jazz Radio";
    }
    void buttonsLeaveTheNameReadable()
    {
        QFETCH(int, mode);
        QFETCH(bool, flagCheckable);
        QFETCH(QString, name);
        std::unique_ptr<ImageLabelRadio> tile(flagCheckable ? new ImageRadioCheckable(nullptr, mode)
                                                            : new ImageLabelRadio(nullptr, mode));
        tile->setDefaultThumbnail(4);
        tile->setOverlayText(name);
        tile->setHover();
        tile->show();
        QVERIFY(QTest::qWaitForWindowExposed(tile.get()));
        // The event is sent straight to the tile, so the result does not hang on where the real
        // mouse is, and sendEvent returns after the tile has handled it.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tile.get(), &enter);

        QLabel *label = radioHoverNameLabel(tile.get());
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->toolTip(), name);
        const QRect text = radioHoverNameRect(tile.get(), label);
        QVERIFY(tile->rect().contains(text));
        const QList<QPushButton *> buttons = tile->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            QVERIFY(button->isVisible());
            const QRect area(button->mapTo(tile.get(), QPoint()), button->size());
            QVERIFY2(!area.intersects(text), qPrintable(button->property("code").toString()));
        }
        // The overlay lets at most a third of the picture through: white
        // text under it would be grey.
        const QImage shown = tile->grab().toImage();
        // White has grey value 255, and a third of it is 85. A pixel above 200 inside the name's
        // rectangle therefore has to be text drawn over the overlay.
        QVERIFY2(radioHoverBrightest(shown, text) > 200, "the name lies under the overlay");

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile.get(), &leave);
        // Once the mouse has left, the label must have its full 174 by 174 text area again,
        // whatever room the buttons took.
        QCOMPARE(label->contentsRect().size(), QSize(174, 174));
    }
};

LIRK_TEST(TestRadioTileHover)
#include "tst_radiotilehover.moc"
