/*
 * Builds the picture part of a tile and runs its hover overlay. A subclass calls setUIControl
 * first; it makes the labels, the overlay and the four buttons that the setters then show or hide.
 * setImage picks a built-in picture or hands a web address to the fetcher, and both ways end in
 * setPixmapRounded, which paints the label. Enter, move and leave events show and hide the
 * overlay. Clicks on it and on its buttons meet in one slot, which tells them apart by a "mode"
 * property, adjusts the display and emits the signal.
 */
#include "service/abstractitemimage.h"

#include "widget/coverfetcher.h"
#include "widget/hovericonbutton.h"
#include "widget/resourcepixmap.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tidal {

namespace {

constexpr int BUTTON_SIZE = 60;
constexpr int BACKGROUND_HEIGHT = 20;
constexpr int BACKGROUND_HEIGHT_SMALL = 18;

// An empty result tells setImage that p_path is none of the three words, so that it goes on to
// judge it as an address.
QString defaultPathOfWord(const QString &p_path)
{
    if (p_path == QLatin1String("qobuz_playlist"))
        return QStringLiteral(":images/playlist_def_q.png");
    if (p_path == QLatin1String("qobuz_album"))
        return QStringLiteral(":images/qobuz/qobuz_default_200.png");
    if (p_path == QLatin1String("qobuz_artist"))
        return QStringLiteral(":images/qobuz/artist_def.png");
    return QString();
}

} // namespace

AbstractItemImage::AbstractItemImage(QWidget *parent)
    : QWidget(parent)
    , covers(new CoverFetcher(this))
{
    // Moves over the part bring back an overlay that a click put away
    // while the pointer stayed on the tile.
    setMouseTracking(true);
}

// Computed from the fields, so it holds before any layout has run: 200 x 200 with the playlist
// strip gives 200 x 220.
QSize AbstractItemImage::sizeHint() const
{
    return QSize(image_width, image_height + (flagPlaylistBG ? BACKGROUND_HEIGHT : 0));
}

// The sizes are stored first because the overload without arguments reads them for the fixed sizes
// and for the overlay's corner radius.
void AbstractItemImage::setUIControl(int p_width, int p_height, int p_cornerRadius)
{
    image_width = p_width;
    image_height = p_height;
    image_cornerRadius = p_cornerRadius;
    setUIControl();
}

// To be called once, and before the setters that touch the labels and buttons: those pointers are
// null until then, and a second call would build a second set of widgets on a part that already
// has its layout.
void AbstractItemImage::setUIControl()
{
    label_image = new QLabel;
    label_image->setFixedSize(image_width, image_height);
    label_image->setScaledContents(true);
    label_image->setAlignment(Qt::AlignCenter);
    // Its moves reach the part, whose tracking brings a put-away overlay back.
    label_image->setMouseTracking(true);

    label_imageBG = new QLabel;
    label_imageBG->setPixmap(ResourcePixmap::get(QStringLiteral(":/images/playlist_bg.png")));
    label_imageBG->setFixedHeight(BACKGROUND_HEIGHT);
    // A hidden widget takes no room in the layout, so the picture starts at the top until
    // setUsePlaylistBackground shows the strip above it.
    label_imageBG->hide();

    // Made on the part itself, so addWidget also gives the two parentless labels their parent and
    // owner.
    vl_total = new QVBoxLayout(this);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->addWidget(label_imageBG);
    vl_total->addWidget(label_image);
    setFixedSize(image_width, image_height);

    // The overlay is made before its buttons, so that they are built under
    // it: a self-styled widget moved under another parent is styled again.
    widget_hover = new QPushButton(label_image);
    // The style rule selects by this name, which keeps the dark background and the rounding off
    // the buttons inside the overlay.
    widget_hover->setObjectName("btn_allBox");
    widget_hover->setFixedSize(image_width, image_height);
    widget_hover->setStyleSheet(QString("#%1 { background-color:#B3000000; border-radius:%2px; }")
                                    .arg(widget_hover->objectName())
                                    .arg(image_cornerRadius));
    widget_hover->setAutoFillBackground(true);
    widget_hover->setAttribute(Qt::WA_Hover);
    widget_hover->setMouseTracking(true);
    // Shown only under the mouse, like its buttons: no Tab stop.
    widget_hover->setFocusPolicy(Qt::NoFocus);
    // slot_clickedBtnItem reads this property back from the sender; the overlay itself counts as
    // AllBox, a click that hits none of the four buttons.
    widget_hover->setProperty("mode", AllBox);

    btn_fav_toAdd = createHoverButton(0, Favorite_toAdd, ":/images/album_fav_icon_off.png",
                                      ":/images/album_fav_icon_off_h.png");
    btn_fav_toDelete = createHoverButton(1, Favorite_toDelete, ":/images/album_fav_icon_on.png",
                                         ":/images/album_fav_icon_on_h.png");
    btn_play = createHoverButton(2, Play_RightNow, ":/images/album_play_icon.png", ":/images/album_play_icon_h.png");
    btn_more = createHoverButton(3, More_showPopupMenu, ":/images/album_more_icon.png",
                                 ":/images/album_more_icon_h.png");
    // The two hearts take turns at one place in the row. Starting with the add heart matches
    // flagFavorite, which starts false.
    btn_fav_toDelete->hide();

    auto *hl_btns = new QHBoxLayout;
    hl_btns->setSpacing(0);
    hl_btns->setContentsMargins(0, 0, 0, 0);
    hl_btns->setAlignment(Qt::AlignCenter);
    for (QPushButton *button : {btn_fav_toAdd, btn_fav_toDelete, btn_play, btn_more})
        hl_btns->addWidget(button);
    widget_hover->setLayout(hl_btns);
    // Hiding the overlay hides its buttons with it but keeps their own shown or hidden state, so
    // the chosen set returns with the next show.
    widget_hover->hide();
    connect(widget_hover, &QPushButton::clicked, this, &AbstractItemImage::slot_clickedBtnItem);
}

// p_position goes into the object name alone; what a click means is carried by p_mode.
QPushButton *AbstractItemImage::createHoverButton(int p_position, BtnClickMode p_mode, const QString &p_icon,
                                                  const QString &p_iconPressed)
{
    // Clicks beside the icon reach the overlay: they open the item.
    auto *button = new HoverIconButton(p_icon, p_iconPressed, widget_hover);
    button->setObjectName(QString("btn_%1").arg(p_position));
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setProperty("mode", p_mode);
    connect(button, &QPushButton::clicked, this, &AbstractItemImage::slot_clickedBtnItem);
    return button;
}

QString AbstractItemImage::getImagePath_default()
{
    return QStringLiteral(":images/def_mus_200.png");
}

// Switching off takes a shown overlay away at once. Switching on shows nothing by itself: the next
// enter or move event does.
void AbstractItemImage::setUseHover(bool flagUse)
{
    flagUseHover = flagUse;
    if (!flagUse)
        hideHover();
}

// Switching on shows the heart of the last stored state. It has to come before setFavorite, which
// ignores its value while the heart is unused.
void AbstractItemImage::setUseBtn_favorite(bool flagUse)
{
    flagUseBtnFavorite = flagUse;
    if (flagUse) {
        showFavoriteButton(flagFavorite);
    } else {
        btn_fav_toAdd->hide();
        btn_fav_toDelete->hide();
    }
}

void AbstractItemImage::setFavorite(bool flagOn)
{
    if (!flagUseBtnFavorite)
        return;
    flagFavorite = flagOn;
    showFavoriteButton(flagOn);
}

// Changes the display and leaves flagFavorite alone, so a click can flip the heart before the page
// has confirmed anything.
void AbstractItemImage::showFavoriteButton(bool flagOn)
{
    btn_fav_toDelete->setVisible(flagOn);
    btn_fav_toAdd->setVisible(!flagOn);
}

void AbstractItemImage::setUseBtn_play(bool flagUse)
{
    btn_play->setVisible(flagUse);
}

void AbstractItemImage::setUseBtn_more(bool flagUse)
{
    btn_more->setVisible(flagUse);
}

// Picture and extra height follow the width: 384 x 186 takes the wide picture and becomes 206
// high, 200 x 200 keeps the default one and becomes 220, 186 x 186 takes the small one and becomes
// 204.
void AbstractItemImage::setUsePlaylistBackground(bool flagUse)
{
    flagPlaylistBG = flagUse;
    if (!flagUse) {
        label_imageBG->hide();
        setFixedSize(image_width, image_height);
        return;
    }
    QString path = ":/images/playlist_bg.png";
    int extra = BACKGROUND_HEIGHT;
    if (image_width >= 380) {
        path = ":/images/playlist_bg_qobuz.png";
    } else if (image_width < 200) {
        path = ":/images/playlist_bg_s.png";
        extra = BACKGROUND_HEIGHT_SMALL;
    }
    label_imageBG->setPixmap(ResourcePixmap::get(path));
    label_imageBG->show();
    setFixedSize(image_width, image_height + extra);
}

void AbstractItemImage::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    showHover();
    // The overlay does not exist before setUIControl has run.
    if (widget_hover)
        HoverIconButton::followPointer(this, event, widget_hover);
}

void AbstractItemImage::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!widget_hover)
        return;
    // While a mouse button is held, Qt goes on sending moves after the pointer has left the
    // widget; the rect test keeps those from bringing the overlay back.
    if (widget_hover->isHidden() && rect().contains(event->pos()))
        showHover();
    // The overlay takes the picture's clicks (it opens the item), the
    // playlist strip above it none.
    HoverIconButton::followPointer(this, event, widget_hover);
}

void AbstractItemImage::showHover()
{
    if (flagUseHover && widget_hover)
        widget_hover->show();
}

void AbstractItemImage::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    hideHover();
}

void AbstractItemImage::hideHover()
{
    if (widget_hover)
        widget_hover->hide();
    // Drops a cursor set on the part, so that the parent's applies again.
    unsetCursor();
}

void AbstractItemImage::slot_clickedBtnItem()
{
    // sender() is null when the slot is called directly instead of through a signal; without a
    // button there is no mode to report.
    const QObject *button = sender();
    if (!button)
        return;
    const auto mode = static_cast<BtnClickMode>(button->property("mode").toInt());
    // The heart flips before the signal goes out. A click on the add heart shows the delete heart
    // at once; if the like is refused, setFavorite(false) brings the add heart back.
    if (mode == Favorite_toAdd || mode == Favorite_toDelete)
        showFavoriteButton(mode == Favorite_toAdd); // the page confirms with setFavorite
    else if (mode != Play_RightNow)
        hideHover(); // a popup or another page takes the pointer
    // After play the pointer stays on the tile, and so does the overlay: a
    // click on the picture opens the tile at once.
    emit signal_clickedBtn(mode);
}

void AbstractItemImage::setImage(QString p_path)
{
    QString resource = p_path.isEmpty() ? getImagePath_default() : defaultPathOfWord(p_path);
    // QUrl gives the scheme in lower case, so an address written with HTTPS passes the test below
    // too. A plain path has no scheme and ends at the default picture.
    const QUrl url(p_path);
    // Only web covers are fetched; a file:, qrc: or data: address from a
    // reply shows the default picture.
    if (resource.isEmpty() && url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        resource = getImagePath_default();
    // An http or https address has left resource empty and goes on to the fetch.
    if (!resource.isEmpty()) {
        covers->drop(0); // a cover still on the way must not cover the default
        setPixmapRounded(ResourcePixmap::get(resource).toImage());
        return;
    }
    covers->fetch(url, [this](const QImage &p_image) { slot_fileDownload_loadImage(p_image); });
}

void AbstractItemImage::slot_fileDownload_loadImage(const QImage &p_image)
{
    setPixmapRounded(p_image);
}

// The image is stretched to the part's size without keeping its proportions: 600 x 400 becomes 200
// x 200 on a square tile. A null image leaves the label transparent.
void AbstractItemImage::setPixmapRounded(const QImage &p_image)
{
    const QPixmap scaled = QPixmap::fromImage(
        p_image.scaled(image_width, image_height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPixmap rounded(image_width, image_height);
    // A new pixmap has undefined content; without the fill the corners outside the clip path would
    // show it.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(0, 0, image_width, image_height, image_cornerRadius, image_cornerRadius);
    painter.setClipPath(path);
    painter.drawPixmap(0, 0, scaled);
    // Painting has to end before the label takes the pixmap.
    painter.end();
    label_image->setPixmap(rounded);
}

} // namespace tidal
