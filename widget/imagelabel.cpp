/*
 * Shows one cover picture with an overlay that reports clicks. setType() comes first in use: it
 * fixes the size, and frame, badge place, corner radius and default picture follow from the kind.
 * setImageUrl() hands the address to the CoverFetcher, whose result comes back through
 * loadImage(), while a failure brings the default picture back. The overlay reacts to the mouse
 * once setHover() has been called; its icons emit clickedHoverItem() with a code, and the area
 * beside them emits clickedItem().
 */
#include "widget/imagelabel.h"

#include "widget/coverfetcher.h"
#include "widget/hovericonbutton.h"
#include "widget/outsidetext.h"
#include "widget/resourcepixmap.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString imageFavoriteOn = QStringLiteral(":/images/album_fav_icon_on.png");
const QString imageFavoriteOff = QStringLiteral(":/images/album_fav_icon_off.png");
const QString imagePlay = QStringLiteral(":/images/album_play_icon.png");
const QString imageMore = QStringLiteral(":/images/album_more_icon.png");

// The colour is written alpha first: B3 is 179 of 255, a black that covers about 70 percent.
const QString hoverStyleSquare = QStringLiteral("#hoverWidget{ background-color:#B3000000; border-radius:3px; }");
const int frameHeight = 20;

// A kind not listed keeps the size the label has. Kind 2 on a new label stays at the initial 200
// by 200, but after kind 6 it would stay at 300 by 300.
QSize sizeOfKind(int p_kind, const QSize &p_current)
{
    switch (p_kind) {
    case 1: case 16: return QSize(180, 180);
    case 3: case 4: case 8: return QSize(186, 186);
    case 6: case 18: return QSize(300, 300);
    case 7: case 11: case 12: return QSize(252, 140);
    case 9: case 10: return QSize(340, 188);
    case 13: return QSize(300, 166);
    case 14: case 15: return QSize(60, 60);
    case 17: return QSize(214, 214);
    default: return p_current;
    }
}

// The stacked-card strip drawn above the cover of playlist kinds.
QString frameImageOfKind(int p_kind)
{
    switch (p_kind) {
    case 2: case 5: return QStringLiteral(":/images/playlist_bg.png");
    case 3: case 4: return QStringLiteral(":/images/playlist_bg_s.png");
    case 7: case 12: return QStringLiteral(":/images/playlist_video_s_bg.png");
    case 10: return QStringLiteral(":/images/playlist_video_bg.png");
    default: return QString();
    }
}

} // namespace

ImageLabel::ImageLabel(QWidget *parent)
    : QWidget(parent)
    , covers(new CoverFetcher(this))
{
    // A cover that fails to arrive puts the default back.
    connect(covers, &CoverFetcher::signal_finished, this, [this](int, bool p_flagApplied) {
        if (!p_flagApplied)
            setDefaultImage();
    });
    setFixedSize(imageSize);
    lb_image = new QLabel(this);
    lb_image->setFixedSize(imageSize);
    // Resource pictures are set at their own size and are stretched to the label by this; loaded
    // covers already arrive in the right size.
    lb_image->setScaledContents(true);
    lb_image->setAlignment(Qt::AlignCenter);

    lb_badge = new QLabel(lb_image);
    lb_badge->setStyleSheet("background-color:#99000000;color:#FFFFFF;font-size:18px;border-bottom-left-radius:3px;");
    lb_badge->setAlignment(Qt::AlignCenter);
    lb_badge->setFixedSize(80, 30);
    lb_badge->hide();

    // A push button rather than a plain widget, so that a click beside the icons gives a clicked
    // signal, which is passed on as clickedItem().
    hoverWidget = new QPushButton(lb_image);
    hoverWidget->setObjectName("hoverWidget");
    hoverWidget->setFixedSize(imageSize);
    hoverWidget->setContentsMargins(0, 0, 0, 0);
    hoverWidget->setStyleSheet(hoverStyleSquare);
    hoverWidget->setAutoFillBackground(true);
    hoverWidget->setAttribute(Qt::WA_Hover);
    hoverWidget->setMouseTracking(true);
    // Shown only under the mouse, like its buttons: no Tab stop.
    hoverWidget->setFocusPolicy(Qt::NoFocus);
    hoverWidget->hide();
    connect(hoverWidget, &QPushButton::clicked, this, &ImageLabel::slot_clickedItem);

    vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_image);

    setupButtonRow();
}

QString ImageLabel::pressedImagePath(const QString &p_path)
{
    // ":/images/album_play_icon.png" becomes ":/images/album_play_icon_h.png". A path without a
    // dot comes back unchanged, so the pressed picture is then the normal one.
    const int dot = p_path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return p_path;
    return p_path.left(dot) + QStringLiteral("_h.") + p_path.mid(dot + 1);
}

void ImageLabel::setupButtonRow()
{
    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->setSpacing(0);
    hoverWidget->setLayout(hl_buttons);

    // The three arrays run in parallel: entry i gives the picture, the code and the member for one
    // button, so a change of order must be made in all of them.
    const QString images[] = {imageFavoriteOff, imagePlay, imageMore};
    const char *const codes[] = {"fav", "play", "more"};
    HoverIconButton **buttons[] = {&btn_fav, &btn_play, &btn_more};
    for (int i = 0; i < 3; ++i) {
        // Clicks beside the icon reach the overlay: they open the item.
        auto *button = new HoverIconButton(images[i], pressedImagePath(images[i]), hoverWidget);
        button->setObjectName(QStringLiteral("btn_%1").arg(i));
        button->setFixedSize(60, 60);
        button->setProperty("code", QString::fromLatin1(codes[i]));
        // The slot shares its name with the signal that carries the code; qOverload<>() picks the
        // one without arguments.
        connect(button, &QPushButton::clicked, this, qOverload<>(&ImageLabel::clickedHoverItem));
        hl_buttons->addWidget(button);
        *buttons[i] = button;
    }
}

// The order matters. The size comes first, because the round overlay, the badge and the frame are
// measured from it. applySize() follows setFrameImage(), because it adds the strip's height when
// there is one: kind 7 has a picture of 252 by 140 and a widget of 252 by 160.
void ImageLabel::setType(int p_kind)
{
    kind = p_kind;
    imageSize = sizeOfKind(p_kind, imageSize);
    // Half the width as radius makes the overlay a circle over the round covers: 90px for a width
    // of 180. These are the same kinds that cornerRadius() treats as round, and the two lists must
    // stay in step.
    if (p_kind == 1 || p_kind == 14 || p_kind == 16) {
        hoverWidget->setStyleSheet(QStringLiteral("#hoverWidget{background-color:#B3000000;border-radius:%1px;}")
                                       .arg(imageSize.width() / 2));
    }
    // Puts the badge in the bottom left corner: for kind 9 at y = 188 - 30 = 158. Elsewhere it
    // keeps its place at the top left.
    if (p_kind == 9 || p_kind == 11)
        lb_badge->move(0, imageSize.height() - lb_badge->height());
    setFrameImage(frameImageOfKind(p_kind));
    applySize();
    setDefaultImage();
}

void ImageLabel::setFrameImage(const QString &p_path)
{
    if (p_path.isEmpty()) {
        if (lb_frame)
            lb_frame->hide();
        return;
    }
    // Created when a kind first needs it and then reused. Index 0 of the layout puts the strip
    // above the picture.
    if (!lb_frame) {
        lb_frame = new QLabel(this);
        lb_frame->setAlignment(Qt::AlignCenter);
        vl_total->insertWidget(0, lb_frame);
    }
    lb_frame->setFixedSize(imageSize.width(), frameHeight);
    lb_frame->setPixmap(ResourcePixmap::get(p_path));
    lb_frame->show();
}

void ImageLabel::applySize()
{
    // isHidden() tells whether the strip itself was hidden. isVisible() would be false as long as
    // the cover is not on screen, and the strip's height would be left out.
    const bool framed = lb_frame && !lb_frame->isHidden();
    setFixedSize(imageSize.width(), imageSize.height() + (framed ? frameHeight : 0));
    lb_image->setFixedSize(imageSize);
    hoverWidget->setFixedSize(imageSize);
}

QString ImageLabel::defaultImagePath() const
{
    switch (kind) {
    case 1: case 16: return QStringLiteral(":images/def_mus_200_c.png");
    case 6: return QStringLiteral(":images/def_mus_300.png");
    case 7: case 11: case 12: case 13: return QStringLiteral(":images/no_image_video.png");
    case 9: case 10: return QStringLiteral(":images/def_tube_340.png");
    case 14: return QStringLiteral(":images/def_mus_60_c.png");
    case 15: return QStringLiteral(":images/def_mus_60.png");
    default: return QStringLiteral(":images/def_mus_200.png");
    }
}

int ImageLabel::cornerRadius() const
{
    return (kind == 1 || kind == 14 || kind == 16) ? imageSize.width() / 2 : 3;
}

void ImageLabel::setDefaultImage()
{
    setImageResource(defaultImagePath());
}

void ImageLabel::setImageResource(QString p_path)
{
    lb_image->setPixmap(ResourcePixmap::get(p_path));
    if (kind == 7 && lb_frame)
        lb_frame->show();
}

void ImageLabel::setImageUrl(QString p_url)
{
    // Only the newest download is shown; an older one still running goes.
    const QUrl url(p_url);
    // An empty address is invalid too, so an item without a cover ends here with the default
    // picture.
    if (!url.isValid() || url.isRelative()) {
        covers->drop(0);
        setDefaultImage();
        return;
    }
    // The callback handles success; a failure is reported through signal_finished, connected in
    // the constructor.
    covers->fetch(url, [this](const QImage &p_image) { loadImage(p_image); });
}

void ImageLabel::loadImage(const QImage &image)
{
    // The aspect ratio is given up so that the picture fills the cover exactly: a square image on
    // kind 7 is stretched to 252 by 140.
    const QPixmap scaled = QPixmap::fromImage(image.scaled(imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPixmap rounded(imageSize);
    // A new pixmap has undefined content. Without this fill the corners outside the clip path
    // would show it.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(imageSize)), cornerRadius(), cornerRadius());
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaled);
    // The painter must let go of the pixmap before the label takes a copy of it.
    painter.end();
    lb_image->setPixmap(rounded);
    // Listeners get the scaled picture with its corners still square.
    emit setPixmapCompleted(scaled);
}

void ImageLabel::setFavorite(bool p_flagFavorite)
{
    // Artist and friends' playlist covers have no favourite state.
    if (kind == 1 || kind == 5)
        return;
    flagFavorite = p_flagFavorite;
    const QString &picture = p_flagFavorite ? imageFavoriteOn : imageFavoriteOff;
    // Both pictures change together, so the pressed one matches the new state.
    btn_fav->setPictures(picture, pressedImagePath(picture));
}

void ImageLabel::setHover()
{
    flagHover = true;
    // The pointer follows the icons under the overlay.
    setMouseTracking(true);
}

void ImageLabel::setHiddenFavoriteButton(bool p_flagHidden)
{
    // A button hidden explicitly stays hidden when the overlay around it is shown, so this can be
    // set once, before any hover.
    btn_fav->setHidden(p_flagHidden);
}

void ImageLabel::setHiddenPlayButton(bool p_flagHidden)
{
    btn_play->setHidden(p_flagHidden);
}

void ImageLabel::setHiddenMoreButton(bool p_flagHidden)
{
    btn_more->setHidden(p_flagHidden);
}

void ImageLabel::setBadgeText(QString p_text)
{
    OutsideText::setLabel(lb_badge, p_text);
    lb_badge->show();
    // The overlay was created after the badge and would cover it; raised, the badge stays readable
    // under the mouse.
    lb_badge->raise();
}

void ImageLabel::clickedHoverItem()
{
    // One slot serves the three buttons and tells them apart by the property set in
    // setupButtonRow(). The favourite state flips before the signal goes out, so a receiver that
    // asks getFavorite() sees the new state. Kinds 1 and 5 keep their state but still send the
    // signal.
    const QString code = sender() ? sender()->property("code").toString() : QString();
    if (code == QLatin1String("fav"))
        setFavorite(!flagFavorite);
    emit clickedHoverItem(code);
}

void ImageLabel::slot_clickedItem()
{
    emit clickedItem();
}

void ImageLabel::enterEvent(QEvent *p_event)
{
    QWidget::enterEvent(p_event);
    if (!flagHover)
        return;
    // The overlay is switched before the pointer is worked out, because followPointer() counts it
    // as clickable only while it is visible.
    UiUtil::showHoverLayer(hoverWidget, true);
    HoverIconButton::followPointer(this, p_event, hoverWidget);
}

void ImageLabel::leaveEvent(QEvent *p_event)
{
    QWidget::leaveEvent(p_event);
    if (!flagHover)
        return;
    UiUtil::showHoverLayer(hoverWidget, false);
    HoverIconButton::followPointer(this, p_event, hoverWidget);
}

void ImageLabel::mouseMoveEvent(QMouseEvent *p_event)
{
    QWidget::mouseMoveEvent(p_event);
    if (flagHover)
        HoverIconButton::followPointer(this, p_event, hoverWidget);
}
