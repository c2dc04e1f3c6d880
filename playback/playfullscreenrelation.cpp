/*
 * Shows the playing item on the full-screen view: titles, cover and buttons on the left, related
 * content on the right. Poll data enters through setDataPlayFullScreen, becomes a FullScreenItem,
 * goes to the state and the actions, and then decides which widgets show and which cover is
 * loaded. Clicks are handed on: stars, favourite, subscription and HDMI to FullScreenItemState,
 * whose signals redraw the icons, menus and playlists to FullScreenItemActions, and list rows to
 * FullScreenRelatedContent. A cover may arrive later through a FileDownloader; pixmap_cover keeps
 * it unscaled, so that a resize can draw it again.
 */
#include "playback/playfullscreenrelation.h"

#include "core/constants.h"
#include "core/datanowplaying.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/linker.h"
#include "playback/fullscreenitemactions.h"
#include "playback/fullscreenitemstate.h"
#include "playback/fullscreenrelatedcontent.h"
#include "playback/optionpopupvideodisplay.h"
#include "playback/popuputil.h"
#include "widget/outsidetext.h"
#include "widget/textlonganimation.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Compared as whole strings with the item's playType. In applyCurrentPlayUI a type that fits no
// branch leaves the buttons and the right column hidden.
const QString TYPE_VIDEO = QStringLiteral("VIDEO");
const QString TYPE_RADIO = QStringLiteral("RADIO");
const QString TYPE_POD = QStringLiteral("POD");
const QString TYPE_TIDAL = QStringLiteral("TIDAL");
const QString TYPE_TIDAL_VIDEO = QStringLiteral("TIDAL_VIDEO");
const QString TYPE_QOBUZ = QStringLiteral("QOBUZ");
const QString TYPE_QOBUZ_VIDEO = QStringLiteral("QOBUZ_VIDEO");
const QString TYPE_BUGS = QStringLiteral("BUGS");
const QString TYPE_BUGS_MV = QStringLiteral("BUGS_MV");

const QString IMG_DEFAULT_COVER = QStringLiteral(":/images/def_mus_550.png");
const QString IMG_RADIO = QStringLiteral(":/images/radio_thumd_play.png");

// Bounds in pixels of the square cover's side. The title label and the button row use them too, so
// a change here moves more than the picture.
const int COVER_MIN = 350;
const int COVER_MAX = 550;
const int COVER_RADIUS = 8;
const int STAR_COUNT = 5;

// Keeps a side within 350 to 550: 296 becomes 350, 444 stays, 711 becomes 550.
int clampSide(int p_side)
{
    return qBound(COVER_MIN, p_side, COVER_MAX);
}

// The picture scaled to a square with rounded corners; transparent when null.
QPixmap roundedCover(const QPixmap &p_pixmap, int p_side)
{
    // The target has to be cleared first, since a new QPixmap holds undefined pixels and the
    // corners outside the rounded rectangle are never painted.
    QPixmap target(p_side, p_side);
    target.fill(Qt::transparent);
    if (p_pixmap.isNull())
        return target;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture is used as a brush and not clipped, because antialiasing smooths the edge of a
    // filled shape but not that of a clip path. The texture starts at the origin, so the rectangle
    // must be drawn at 0,0 to show the picture unshifted. A picture that is not square is
    // stretched.
    painter.setBrush(QBrush(p_pixmap.scaled(p_side, p_side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    painter.drawRoundedRect(QRect(0, 0, p_side, p_side), COVER_RADIUS, COVER_RADIUS);
    return target;
}

} // namespace

// The order matters: setupUI creates listWidget_relation, which the related content takes in its
// constructor, so that object comes last.
PlayFullScreenRelation::PlayFullScreenRelation(QWidget *parent)
    : QWidget(parent)
{
    createMembers();
    setupUI();
    related = new FullScreenRelatedContent(listWidget_relation, this);
}

PlayFullScreenRelation::~PlayFullScreenRelation()
{
    // The display-size popup is a window of its own, without a parent.
    delete popupVideoDisplay;
}

void PlayFullScreenRelation::createMembers()
{
    linker = Linker::getInstance();
    popupVideoDisplay = new OptionPopupVideoDisplay();
    state = new FullScreenItemState(this);
    // The state's signals are what redraws the icons after a click; the click slots change no icon
    // themselves.
    connect(state, &FullScreenItemState::signal_starsChanged, this, &PlayFullScreenRelation::updateStarIcons);
    connect(state, &FullScreenItemState::signal_favoriteChanged, this, &PlayFullScreenRelation::updateFavoriteIcon);
    connect(state, &FullScreenItemState::signal_subscribedChanged, this, &PlayFullScreenRelation::updateSubscribeIcon);
    connect(state, &FullScreenItemState::signal_hdmiChanged, this, &PlayFullScreenRelation::updateHdmiIcon);
    connect(state, &FullScreenItemState::signal_changeRefused, this,
            [this](const QString &p_message) { ToastMsg::show(this, QString(), p_message); });
    // The lambda reads btn_videoProp when the signal comes, not when it is connected; the button
    // does not exist until setupUI has run. This is the one place that shows the button, as
    // applyCurrentPlayUI only hides it.
    connect(state, &FullScreenItemState::signal_videoPlayerChanged, this,
            [this](bool p_flagVlc) { btn_videoProp->setVisible(p_flagVlc); });
    actions = new FullScreenItemActions(this);
    connect(actions, &FullScreenItemActions::signal_mustChangeMainMenuAndMovePage, this,
            &PlayFullScreenRelation::signal_mustChangeMainMenuAndMovePage);
}

QPushButton *PlayFullScreenRelation::createButton(const QString &p_objectName, const QString &p_image)
{
    // Made without a parent; the button gets one when createLeftColumn adds it to the layout of
    // the button row.
    QPushButton *btn = UiUtil::createImageButton(p_objectName, p_image, nullptr);
    btn->setFixedSize(60, 60);
    btn->setCursor(Qt::PointingHandCursor);
    return btn;
}

void PlayFullScreenRelation::setupUI()
{
    // The stretch factors share the width as 2:15:2:14:1, but resizeEvent later gives the left
    // column a fixed width equal to the cover's side, so the other parts take up what remains.
    auto *widget_page = new QWidget();
    auto *hl_page = new QHBoxLayout(widget_page);
    hl_page->setContentsMargins(0, 0, 0, 0);
    hl_page->setSpacing(0);
    hl_page->addStretch(2);
    hl_page->addWidget(createLeftColumn(), 15);
    hl_page->addStretch(2);
    hl_page->addWidget(createRightColumn(), 14);
    hl_page->addStretch(1);
    hl_page->setSizeConstraint(QLayout::SetMaximumSize);

    // With both bars off nothing scrolls by bar; the scroll area is there so that the minimum size
    // of the columns does not become the minimum size of the whole view. The resizable flag makes
    // the page follow the visible area.
    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    // Called after the page has its layout and columns, because a layout added to the page
    // afterwards would leave it invisible.
    scrollArea->setWidget(widget_page);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(scrollArea);
}

QWidget *PlayFullScreenRelation::createLeftColumn()
{
    lb_info = new QLabel();
    lb_info->setObjectName(QStringLiteral("lb_info"));
    lb_info->setStyleSheet(QStringLiteral("font-size:12px;color:#FFFFFF;"));
    lb_artist = new QLabel();
    lb_artist->setObjectName(QStringLiteral("lb_artist"));
    lb_artist->setStyleSheet(QStringLiteral("font-size:20px;color:#999999;"));
    lb_cover = new QLabel();
    lb_cover->setObjectName(QStringLiteral("lb_cover"));
    // Keeps room for the cover before the first picture arrives; the HDMI button and the overlay
    // are children of this label and are clipped to its area.
    lb_cover->setMinimumSize(COVER_MIN, COVER_MIN);
    lb_title = new TextLongAnimation(COVER_MAX, COVER_MIN, 30);
    lb_title->setStyleSheet(QStringLiteral("font-size:26px;color:#FFFFFF;"));

    btn_hdmi = UiUtil::createImageButton(QStringLiteral("btn_hdmi"), QStringLiteral(":/images/playfullscreen/hdmi_off.png"),
                                         lb_cover);
    btn_hdmi->setFixedSize(60, 60);
    btn_hdmi->setCursor(Qt::PointingHandCursor);
    btn_hdmi->hide();
    connect(btn_hdmi, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedHDMI);

    widget_star = new QWidget();
    widget_star->setObjectName(QStringLiteral("widget_fullScreenStar"));
    auto *hl_star = new QHBoxLayout(widget_star);
    hl_star->setContentsMargins(0, 0, 0, 0);
    hl_star->setSpacing(0);
    hl_star->setAlignment(Qt::AlignLeft);
    // A click only passes the count to the state. The stars are redrawn by updateStarIcons when
    // the state reports signal_starsChanged.
    list_star = UiUtil::createStarButtons(STAR_COUNT, this, [this](int p_count) { state->changeStars(p_count); });
    for (QPushButton *star : list_star)
        hl_star->addWidget(star);

    btn_videoProp = createButton(QStringLiteral("btn_icon_video_prop"), QStringLiteral(":/images/playfullscreen/icon_video_prop.png"));
    btn_sub = createButton(QStringLiteral("btn_play_sub"), QStringLiteral(":/images/playfullscreen/play_sub_off.png"));
    btn_add = createButton(QStringLiteral("btn_play_list_add_icon"), QStringLiteral(":/images/play_list_add_icon.png"));
    btn_fav = createButton(QStringLiteral("btn_list_fav_icon"), QStringLiteral(":/images/list_fav_icon.png"));
    btn_more = createButton(QStringLiteral("btn_icon_menu"), QStringLiteral(":/images/icon_menu.png"));
    connect(btn_videoProp, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedVideoProp);
    connect(btn_sub, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_sub);
    connect(btn_add, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_addCollection);
    connect(btn_fav, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_fav);
    connect(btn_more, &QPushButton::clicked, this, &PlayFullScreenRelation::slot_clickedBtn_more);

    auto *widget_btns = new QWidget();
    widget_btns->setMaximumWidth(COVER_MAX);
    auto *hl_btns = new QHBoxLayout(widget_btns);
    hl_btns->setContentsMargins(0, 0, 0, 0);
    hl_btns->setSpacing(0);
    hl_btns->setAlignment(Qt::AlignCenter);
    hl_btns->addWidget(widget_star);
    hl_btns->addStretch(5);
    for (QPushButton *btn : {btn_videoProp, btn_sub, btn_add, btn_fav, btn_more})
        hl_btns->addWidget(btn, 0, Qt::AlignRight);

    auto *vl_title = new QVBoxLayout();
    vl_title->setContentsMargins(0, 0, 0, 0);
    vl_title->setSpacing(0);
    vl_title->addWidget(lb_info, 0, Qt::AlignCenter);
    vl_title->addSpacing(10);
    vl_title->addWidget(lb_title, 0, Qt::AlignCenter);
    vl_title->addSpacing(10);
    vl_title->addWidget(lb_artist, 0, Qt::AlignCenter);

    // Being created after btn_hdmi under the same parent, the overlay lies above that button when
    // both are visible. showDefaultCover shows it for radio, and applyCurrentPlayUI hides it again
    // for each item.
    lb_overlay = new QLabel(lb_cover);
    lb_overlay->setObjectName(QStringLiteral("lb_overlay"));
    lb_overlay->setContentsMargins(30, 0, 30, 0);
    lb_overlay->setWordWrap(true);
    lb_overlay->setAlignment(Qt::AlignCenter);
    lb_overlay->setFixedSize(COVER_MAX, COVER_MAX);
    lb_overlay->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lb_overlay->setStyleSheet(QStringLiteral("font:bold;font-size:75px;color:#FFFFFF;background-color:transparent;"));
    lb_overlay->hide();

    widget_left = new QWidget();
    auto *vl_left = new QVBoxLayout(widget_left);
    vl_left->setContentsMargins(0, 0, 0, 0);
    vl_left->setSpacing(0);
    vl_left->setAlignment(Qt::AlignVCenter);
    vl_left->addLayout(vl_title);
    vl_left->addSpacing(20);
    vl_left->addWidget(lb_cover, 0, Qt::AlignHCenter);
    vl_left->addSpacing(5);
    vl_left->addWidget(widget_btns);
    return widget_left;
}

QWidget *PlayFullScreenRelation::createRightColumn()
{
    auto *lb_heading = new QLabel(tr("Associated content"));
    lb_heading->setStyleSheet(QStringLiteral("font-size:26px;color:#FFFFFF;"));
    listWidget_relation = new QListWidget();
    listWidget_relation->setObjectName(QStringLiteral("listWidget_relation"));
    listWidget_relation->setCursor(Qt::PointingHandCursor);
    listWidget_relation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_relation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_relation->setStyleSheet(QStringLiteral("border:none;"));

    // Kept as a member so that applyCurrentPlayUI can hide and show the heading and the list
    // together.
    widget_right = new QWidget();
    widget_right->setObjectName(QStringLiteral("widget_relation"));
    auto *vl_right = new QVBoxLayout(widget_right);
    vl_right->setContentsMargins(0, 20, 20, 0);
    vl_right->setSpacing(0);
    vl_right->addWidget(lb_heading);
    vl_right->addSpacing(15);
    vl_right->addWidget(listWidget_relation, 10);
    return widget_right;
}

// Takes one poll reply. The state and the actions must have the new item before the page is drawn,
// because applyCurrentPlayUI reads stars, favourite, subscription and HDMI back from the state.
void PlayFullScreenRelation::setDataPlayFullScreen(QJsonObject p_jsonData)
{
    parseCurrentPlay(p_jsonData);
    state->setItem(item);
    actions->setItem(item);
    applyCurrentPlayUI();
    // Comes last because applyCurrentPlayUI hides btn_videoProp: an answer given through
    // signal_videoPlayerChanged before that would be undone.
    state->requestState();
}

void PlayFullScreenRelation::parseCurrentPlay(const QJsonObject &p_jsonData)
{
    // What plays is read by the one reader of poll replies.
    const DataNowPlaying now = DataNowPlaying::fromPollReply(p_jsonData);
    // Built beside the old item and assigned at the end, since the fallbacks below still read the
    // former values from item.
    FullScreenItem next;
    next.playType = now.playType;
    next.album = now.albumName;
    next.title = now.titleName;
    next.artist = now.shownArtist();
    next.path = now.path;
    next.cover = now.thumbnail;
    next.audioId = now.audioId;
    next.albumId = now.albumId;
    next.flagShareFile = now.flagShareFile;
    next.flagHdmiOn = now.flagHdmiOn;
    // The video and channel ids and the service record stay when a reply leaves them out.
    const bool isYoutube = now.isYoutube();
    // For a YouTube item the reply carries the video id in the album name and the channel id in
    // the artist name. If the album name is empty, the former videoId is kept while the channel id
    // can still be renewed, as each is checked alone.
    next.videoId = isYoutube && !now.albumName.isEmpty() ? now.albumName : item.videoId;
    next.channelId = isYoutube && !now.artistName.isEmpty() ? now.artistName : item.channelId;
    // The text decides whether a record came at all; the parsed serviceItem is taken only when
    // that text is not empty.
    next.serviceRecord = now.serviceItemText.isEmpty() ? item.serviceRecord : now.serviceItem;
    item = next;
    if (!now.trackInfo.isEmpty())
        OutsideText::setLabel(lb_info, now.trackInfo);
}

void PlayFullScreenRelation::applyCurrentPlayUI()
{
    const QString &playType = item.playType;
    updateHdmiIcon();
    // An empty title is taken to mean that the queue is empty. The second argument of tr is a hint
    // for translators and is not shown.
    lb_title->setText(item.title.isEmpty() ? tr("The selected playlist is empty.", "the play queue is empty") : item.title);
    OutsideText::setLabel(lb_artist, item.artist);

    // Everything is hidden first, so each branch below lists only what its type shows and nothing
    // is left over from the item before. The casts are needed because a braced list in a for loop
    // must have elements of one type.
    for (QWidget *widget : {static_cast<QWidget *>(btn_hdmi), static_cast<QWidget *>(btn_videoProp), widget_star,
                            static_cast<QWidget *>(btn_sub), static_cast<QWidget *>(btn_add),
                            static_cast<QWidget *>(btn_fav), static_cast<QWidget *>(btn_more), widget_right})
        widget->hide();

    // The branches exclude each other and the first match wins, so the music and YouTube tests
    // come before the comparisons with single play types.
    if (item.isMusic()) {
        widget_star->setVisible(item.isMusicWithStars());
        btn_fav->show();
        btn_more->setVisible(!item.flagShareFile);
        widget_right->show();
    } else if (item.isYoutube()) {
        for (QWidget *widget : {static_cast<QWidget *>(btn_hdmi), widget_star, static_cast<QWidget *>(btn_sub),
                                static_cast<QWidget *>(btn_add), static_cast<QWidget *>(btn_fav), widget_right})
            widget->show();
    } else if (playType == TYPE_TIDAL) {
        btn_fav->show();
        btn_add->show();
        btn_more->show();
    } else if (playType == TYPE_QOBUZ) {
        // No playlist of this page takes a Qobuz track: no add button.
        btn_fav->show();
        btn_more->show();
    } else if (playType == TYPE_VIDEO || playType == TYPE_TIDAL_VIDEO || playType == TYPE_QOBUZ_VIDEO) {
        btn_hdmi->show();
    } else if (playType == TYPE_BUGS) {
        btn_more->show();
    } else if (playType == TYPE_BUGS_MV) {
        btn_hdmi->show();
        btn_more->show();
    }
    // Called for every type, even when widget_right stays hidden, so the related content always
    // knows the current item.
    related->showItem(item);

    lb_artist->setVisible(!item.artist.isEmpty());
    lb_overlay->hide();
    // An item without a cover gets its picture at once and without a download. This is also the
    // only way to the radio picture with the station's title on it.
    if (item.cover.isEmpty())
        showDefaultCover();
    else
        requestCover(coverUrlOfPlayType());

    // Drawn here as well as on the state's signals, so that the icons fit the new item without
    // waiting for a change to be reported.
    updateStarIcons();
    updateFavoriteIcon();
    updateSubscribeIcon();
}

// Gives the address to load for an item whose cover is not empty. An empty result is allowed:
// requestCover then ends as a failed download and slot_loadImage shows the default cover.
QString PlayFullScreenRelation::coverUrlOfPlayType() const
{
    const QString &playType = item.playType;
    const QString &cover = item.cover;
    // Music covers come either as full web addresses or as paths on the device. The prefix test
    // accepts both http and https; anything else is turned into an address by DeviceApi::fileUrl.
    if (item.isMusic())
        return cover.startsWith(QLatin1String("http")) ? cover : DeviceApi::fileUrl(cover).toString();
    if (item.isYoutube())
        return FullScreenItem::tubeThumbnail(cover, QStringLiteral("sddefault.jpg"));
    if (playType == TYPE_POD || playType == TYPE_TIDAL || playType == TYPE_QOBUZ || playType == TYPE_TIDAL_VIDEO
        || playType == TYPE_QOBUZ_VIDEO || playType == TYPE_BUGS || playType == TYPE_BUGS_MV)
        return cover;
    return QString(); // video files and radio channels show no cover
}

void PlayFullScreenRelation::showDefaultCover()
{
    delete fileDownloader; // a cover still on its way belongs to the item before
    const bool isRadio = item.playType == TYPE_RADIO;
    pixmap_cover = UiUtil::loadPixmap(isRadio ? IMG_RADIO : IMG_DEFAULT_COVER);
    if (isRadio) {
        // Works on a copy because replace changes the string in place, and item.title must keep
        // its underscores. A title Jazz_Live is shown as Jazz Live.
        OutsideText::setLabel(lb_overlay, QString(item.title).replace(QLatin1Char('_'), QLatin1Char(' ')));
        lb_overlay->show();
    }
    lb_cover->setPixmap(pixmap_cover);
    emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::requestCover(const QString &p_url)
{
    // Deleting the former downloader also drops its connection, so a slow cover of an earlier item
    // cannot replace the one asked for now.
    delete fileDownloader;
    fileDownloader = new FileDownloader(this);
    // Must be connected, and stored in fileDownloader, before the address is set: a download that
    // ends at once would otherwise find no receiver or be turned away by the check in
    // slot_loadImage.
    connect(fileDownloader, &FileDownloader::downloaded, this, &PlayFullScreenRelation::slot_loadImage);
    // An empty address ends at once as a failed download.
    fileDownloader->setImageURL(QUrl(p_url));
}

void PlayFullScreenRelation::slot_loadImage()
{
    // Accepts only the downloader that is current; a call without a sender or from a replaced
    // downloader changes nothing.
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader || downloader != fileDownloader)
        return;
    // The side the view's width gives, as every resize does: the label's
    // own size is still the last cover's (or none) when the first arrives.
    const int side = coverSideForWidth(width());

    QPixmap loaded;
    // Bytes that arrived but are not a readable image are treated like a failed download. The
    // order of the tests means that data is read only after a success.
    if (!downloader->isSucceeded() || !loaded.loadFromData(downloader->downloadedData()))
        loaded = UiUtil::loadPixmap(IMG_DEFAULT_COVER);
    // The picture is kept at its own size, so each resize scales from the original and does not
    // lose sharpness by scaling an already reduced copy.
    pixmap_cover = loaded;
    // The pointer is cleared so that the next requestCover does not delete this object a second
    // time. deleteLater is used because the downloader is still emitting the signal that led here.
    fileDownloader = nullptr;
    downloader->deleteLater();

    setCoverPixmap(pixmap_cover, side);
    // Sends the whole picture, without the scaling and rounded corners that the label gets.
    emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::setCoverPixmap(const QPixmap &p_pixmap, int p_side)
{
    lb_cover->setPixmap(roundedCover(p_pixmap, p_side));
}

int PlayFullScreenRelation::coverSideForWidth(int p_width) const
{
    // The side grows with the view at 350 per 945 pixels. A width of 1200 gives 420000 / 945 =
    // 444, 800 gives 296 and is raised to 350, and 1920 gives 711 and is cut to 550. Multiplying
    // first matters, as 350 / 945 is 0 in whole numbers.
    return clampSide(p_width * COVER_MIN / 945);
}

void PlayFullScreenRelation::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = coverSideForWidth(width());
    // No cover has been set yet when the view gets its first size before any item, so there is
    // nothing to draw.
    if (!pixmap_cover.isNull())
        setCoverPixmap(pixmap_cover, side);
    widget_left->setFixedWidth(side);
    // Puts the button in the cover's upper right corner. It is a child of the cover label, so the
    // position counts from there: with a side of 444 and a width of 60 it starts at 384.
    btn_hdmi->move(side - btn_hdmi->width(), -1);
    if (!pixmap_cover.isNull())
        emit linker->signal_showPlayScreenBG(pixmap_cover);
}

void PlayFullScreenRelation::updateStarIcons()
{
    UiUtil::showStars(list_star, state->starCount());
}

void PlayFullScreenRelation::updateFavoriteIcon()
{
    // The state's value picks the image, the first name for off and the second for on. The method
    // can thus run for a new item as well as after a change.
    UiUtil::swapStyleImage(btn_fav, state->isFavorite(), QStringLiteral("list_fav_icon.png"),
                           QStringLiteral("list_fav_icon_on.png"));
}

void PlayFullScreenRelation::updateSubscribeIcon()
{
    UiUtil::swapStyleImage(btn_sub, state->isSubscribed(), QStringLiteral("play_sub_off.png"),
                           QStringLiteral("play_sub_on.png"));
}

void PlayFullScreenRelation::updateHdmiIcon()
{
    UiUtil::swapStyleImage(btn_hdmi, state->isHdmiOn(), QStringLiteral("hdmi_off.png"), QStringLiteral("hdmi_on.png"));
}

bool PlayFullScreenRelation::isFavorite() const
{
    return state->isFavorite();
}

int PlayFullScreenRelation::getStarCount() const
{
    return state->starCount();
}

void PlayFullScreenRelation::slot_clickedBtn_fav()
{
    state->toggleFavorite();
}

void PlayFullScreenRelation::slot_clickedBtn_sub()
{
    state->toggleSubscription();
}

void PlayFullScreenRelation::slot_clickedHDMI()
{
    state->toggleHdmi();
}

void PlayFullScreenRelation::slot_clickedVideoProp()
{
    // The cursor is read once, so that the popup's position and the window area it is fitted into
    // refer to the same point even if the mouse moves.
    const QPoint cursor = QCursor::pos();
    // The one popup is reused for every click, so it is fitted to its content before its size is
    // used for placing it.
    popupVideoDisplay->adjustSize();
    popupVideoDisplay->move(PopupUtil::atCursor(cursor, popupVideoDisplay->sizeHint(), PopupUtil::windowArea(cursor), 0));
    popupVideoDisplay->show();
}

void PlayFullScreenRelation::slot_clickedBtn_addCollection()
{
    actions->addToCollection();
}

void PlayFullScreenRelation::slot_clickedBtn_more()
{
    actions->showMore();
}

void PlayFullScreenRelation::slot_completeReq_flagFav_onTrack(int track_id, bool flagFavOn)
{
    // The track id goes along with the flag, so the state is told which track the answer is about
    // and not only its new value.
    state->applyServiceFavorite(track_id, flagFavOn);
}

void PlayFullScreenRelation::slot_optMorePopup_menuClicked(OptMorePopup::ClickMode clickMode, int index, int section)
{
    // The index is not needed, as this page has one item and the actions already hold it; only the
    // entry and the section are passed on.
    Q_UNUSED(index)
    actions->menuClicked(clickMode, section);
}

void PlayFullScreenRelation::slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id)
{
    // Starts the adding to the chosen playlist; the outcome comes back separately through
    // slot_done_addPlaylist.
    actions->addToTidalPlaylist(playlist_uuid_target, track_id);
}

void PlayFullScreenRelation::slot_done_addPlaylist(bool p_flagSuccess)
{
    actions->tidalPlaylistDone(p_flagSuccess);
}

void PlayFullScreenRelation::slot_playlistClicked_Lirktube(int p_playlistno)
{
    actions->tubePlaylistClicked(p_playlistno);
}

void PlayFullScreenRelation::slot_newPlaylistNameEdited_Lirktube(QString p_name)
{
    actions->tubePlaylistNamed(p_name);
}

void PlayFullScreenRelation::slot_delegateClicked_music(int p_index, int p_btnType)
{
    // Music rows and video rows report through separate slots because the related content handles
    // their clicks with separate methods; row and button are passed on unchanged.
    related->clickedMusicRow(p_index, p_btnType);
}

void PlayFullScreenRelation::slot_delegateClicked_lirkTube(int p_index, int p_btnType)
{
    related->clickedVideoRow(p_index, p_btnType);
}
