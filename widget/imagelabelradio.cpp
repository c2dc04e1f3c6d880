/*
 * Shows a square tile with a numbered picture, a name written over it and a row of hover buttons
 * chosen by the mode given at construction. setOverlayText() keeps the name, and fitOverlayText()
 * finds the type size for the room the label has. Entering and leaving move the label through
 * placeName(), which changes that room and so fits the name again. The buttons carry a code as a
 * property; clickedHoverItem() reads it from the sender and passes it on as a signal.
 */
#include "widget/imagelabelradio.h"

#include "widget/hovericonbutton.h"
#include "widget/imagelabel.h"
#include "widget/resourcepixmap.h"
#include "widget/uiutil.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString radioFavoriteOn = QStringLiteral(":/images/album_fav_icon_on.png");
const QString radioFavoriteOff = QStringLiteral(":/images/album_fav_icon_off.png");
const QString radioPlay = QStringLiteral(":/images/album_play_icon.png");
const QString radioDelete = QStringLiteral(":/images/fol_del_ico.png");
const QString radioHoverStyle = QStringLiteral("#hoverWidget{background-color:#B3000000;border-radius:3px;}");
const int radioTextMargin = 20;
// Type sizes in pixels; fitOverlayText() tries them from the largest down to the smallest.
const int radioTextLargest = 29;
const int radioTextSmallest = 14;

struct RadioSlot {
    QString image;
    QString code;
};

// The three button slots of a hover mode, left to right; an empty image
// leaves the slot as space.
QList<RadioSlot> slotsOfMode(int p_mode)
{
    // Mode 1 keeps play in the middle slot, mode 2 puts delete there. A mode not listed gives an
    // overlay without buttons.
    switch (p_mode) {
    case 0: return {{radioFavoriteOn, "fav"}, {radioPlay, "play"}, {}};
    case 1: return {{}, {radioPlay, "play"}, {}};
    case 2: return {{}, {radioDelete, "del"}, {}};
    default: return {};
    }
}

// The delete button, which has no pressed picture, lights up in gold
// under the mouse instead.
HoverIconButton *createRadioButton(int p_mode, const QString &p_image, QWidget *p_parent)
{
    if (p_mode != 2)
        return new HoverIconButton(p_image, ImageLabel::pressedImagePath(p_image), p_parent);
    // The same picture serves as the pressed one, so holding the button down changes nothing but
    // the light.
    auto *button = new HoverIconButton(p_image, p_image, p_parent);
    button->setHoverColor(QColor(0xB1, 0x86, 0x58));
    return button;
}

QString radioTextStyle(int p_pixelSize)
{
    return QStringLiteral("font-size:%1px;background-color:transparent;color:#FFFFFF;").arg(p_pixelSize);
}

} // namespace

ImageLabelRadio::ImageLabelRadio(QWidget *parent, int p_hoverMode)
    : QWidget(parent)
    , hoverMode(p_hoverMode)
{
    setFixedSize(tileSize, tileSize);
    // The pointer follows the icons under the overlay.
    setMouseTracking(true);

    lb_base = new QLabel(this);
    lb_base->setFixedSize(tileSize, tileSize);
    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_base);

    lb_text = new QLabel(lb_base);
    lb_text->setStyleSheet(radioTextStyle(radioTextLargest));
    lb_text->setWordWrap(true);
    lb_text->setAlignment(Qt::AlignCenter);
    // Clicks go to the picture or the overlay beneath the name.
    lb_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Runs before the overlay exists, which is why placeName() tests hoverWidget. The name is
    // still empty, so nothing is fitted yet.
    placeName(false);
    lb_text->hide();

    hoverWidget = new QWidget(lb_base);
    hoverWidget->setObjectName(QStringLiteral("hoverWidget"));
    hoverWidget->setFixedSize(tileSize, tileSize);
    hoverWidget->setStyleSheet(radioHoverStyle);
    hoverWidget->setAttribute(Qt::WA_StyledBackground);
    hoverWidget->setAutoFillBackground(true);
    hoverWidget->setAttribute(Qt::WA_Hover);
    hoverWidget->setMouseTracking(true);
    hoverWidget->hide();

    setupButtonRow();
}

void ImageLabelRadio::setupButtonRow()
{
    auto *hl_buttons = new QHBoxLayout(hoverWidget);
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->setSpacing(0);
    // This stretch and the one at the end share the spare width equally, which keeps the row of
    // slots in the middle of the tile.
    hl_buttons->addStretch(1);
    const QList<RadioSlot> buttonSlots = slotsOfMode(hoverMode);
    for (int i = 0; i < buttonSlots.size(); ++i) {
        if (buttonSlots.at(i).image.isEmpty()) {
            // An empty slot is as wide as a button, so the others keep their places: play stands
            // in the middle in mode 0 although nothing is to its right.
            hl_buttons->addSpacing(buttonSize);
            continue;
        }
        // Clicks beside the icon reach the overlay beneath.
        auto *button = createRadioButton(hoverMode, buttonSlots.at(i).image, hoverWidget);
        button->setObjectName(QStringLiteral("btn_%1").arg(i));
        button->setFixedSize(buttonSize, buttonSize);
        button->setProperty("code", buttonSlots.at(i).code);
        connect(button, &QPushButton::clicked, this, qOverload<>(&ImageLabelRadio::clickedHoverItem));
        hl_buttons->addWidget(button, 0, Qt::AlignVCenter);
        // Remembered for setFavorite(). Of the modes, only 0 has this code.
        if (buttonSlots.at(i).code == QLatin1String("fav"))
            btn_fav = button;
    }
    hl_buttons->addStretch(1);
}

void ImageLabelRadio::setDefaultThumbnail(int p_number)
{
    // The number goes into the file name: 3 gives ":/images/radio_thumd3.png". The picture is then
    // stretched to the square tile.
    const QPixmap picture = ResourcePixmap::get(QStringLiteral(":/images/radio_thumd%1.png").arg(p_number));
    lb_base->setPixmap(picture.scaled(tileSize, tileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ImageLabelRadio::setOverlayText(QString p_text)
{
    // The name is kept apart from the label's text, which may be shortened. Each new fit starts
    // from this copy, and the tool tip is set from it too.
    overlayText = OutsideText::cut(p_text);
    OutsideText::setToolTip(lb_text, overlayText);
    fitOverlayText();
    lb_text->show();
}


// The name fills the tile; under the mouse it moves to the strip below the
// buttons and above the overlay, so the buttons lie on the picture and the
// name stays readable.
void ImageLabelRadio::placeName(bool p_flagHovered)
{
    // The buttons are centred in height, so their lower edge lies at half of tileSize plus
    // buttonSize. With a tile of 200 and buttons of 60, for example, the strip would start at 130
    // and be 70 high.
    const int top = p_flagHovered ? (tileSize + buttonSize) / 2 : 0;
    lb_text->setFixedSize(tileSize, tileSize - top);
    lb_text->move(0, top);
    // The strip is low, so its upper margin shrinks from 20 to 5 and its lower one from 20 to 10;
    // the sides stay at 20.
    lb_text->setContentsMargins(radioTextMargin, p_flagHovered ? radioTextMargin / 4 : radioTextMargin,
                                radioTextMargin, p_flagHovered ? radioTextMargin / 2 : radioTextMargin);
    // On top of the overlay the name is not darkened by it. The label lets mouse events through,
    // so it takes no clicks from the overlay there.
    if (p_flagHovered)
        lb_text->raise();
    else if (hoverWidget)
        lb_text->stackUnder(hoverWidget);
    // Size and margins have just changed, so the type size found before may no longer suit.
    if (!overlayText.isEmpty())
        fitOverlayText();
}

// Long names take a smaller type rather than run over the label's edge; a
// name that does not fit even then is cut with an ellipsis.
void ImageLabelRadio::fitOverlayText()
{
    const QString &text = overlayText;
    // Only the size inside the margins counts for measuring, so the rectangle starts at the
    // origin.
    const QRect area(QPoint(), lb_text->contentsRect().size());
    const int inner = area.width();
    QFont font = lb_text->font();
    for (int size = radioTextLargest; size >= radioTextSmallest; --size) {
        font.setPixelSize(size);
        // Measured with word wrap, as the label draws it. A single word wider than the area cannot
        // be wrapped; its width then exceeds the area and the next smaller size is tried.
        const QRect needed = QFontMetrics(font).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= area.width() && needed.height() <= area.height()) {
            // The size goes in through the style sheet, because a font-size given there overrides
            // a font set on the label.
            lb_text->setStyleSheet(radioTextStyle(size));
            OutsideText::setLabel(lb_text, text);
            return;
        }
    }
    font.setPixelSize(radioTextSmallest);
    lb_text->setStyleSheet(radioTextStyle(radioTextSmallest));
    // elidedText() measures a single line, so the name is cut to the width of one line even where
    // the area has room for more.
    OutsideText::setLabel(lb_text, QFontMetrics(font).elidedText(text, Qt::ElideRight, inner));
}

void ImageLabelRadio::setFavorite(bool p_flagFavorite)
{
    // The other modes have no favourite button, so their state stays as it is.
    if (hoverMode != 0 || !btn_fav)
        return;
    flagFavorite = p_flagFavorite;
    const QString &picture = p_flagFavorite ? radioFavoriteOn : radioFavoriteOff;
    btn_fav->setPictures(picture, ImageLabel::pressedImagePath(picture));
}

void ImageLabelRadio::setHover()
{
    flagHover = true;
}

QPushButton *ImageLabelRadio::hoverButton(const QString &p_code) const
{
    // The search covers the overlay's buttons, so the result depends on the mode: "del" is found
    // in mode 2 and gives null in modes 0 and 1.
    for (QPushButton *button : hoverWidget->findChildren<QPushButton *>())
        if (button->property("code").toString() == p_code)
            return button;
    return nullptr;
}

void ImageLabelRadio::clickedHoverItem()
{
    const QString code = sender() ? sender()->property("code").toString() : QString();
    // Flipped before the signal is sent, so the icon already shows the new state when receivers
    // run.
    if (code == QLatin1String("fav"))
        setFavorite(!flagFavorite);
    emit clickedHoverItem(code);
}

void ImageLabelRadio::enterEvent(QEvent *p_event)
{
    QWidget::enterEvent(p_event);
    if (flagHover) {
        // The overlay comes first, then the name is raised above it.
        UiUtil::showHoverLayer(hoverWidget, true);
        placeName(true);
    }
    // Runs without setHover() as well: the overlay then stays away, but the pointer still answers
    // to what clickedBody() gives.
    HoverIconButton::followPointer(this, p_event, clickedBody());
}

void ImageLabelRadio::leaveEvent(QEvent *p_event)
{
    QWidget::leaveEvent(p_event);
    if (flagHover) {
        UiUtil::showHoverLayer(hoverWidget, false);
        // Gives the name the whole tile again and puts it back beneath the overlay.
        placeName(false);
    }
    HoverIconButton::followPointer(this, p_event, clickedBody());
}

void ImageLabelRadio::mouseMoveEvent(QMouseEvent *p_event)
{
    QWidget::mouseMoveEvent(p_event);
    HoverIconButton::followPointer(this, p_event, clickedBody());
}
