#include "home/playbarcover.h"

#include "core/datanowplaying.h"
#include "core/deviceapi.h"
#include "core/filedownloader.h"
#include "core/pixmapblur.h"
#include "home/playbarinfo.h"
#include "widget/clickablelabel.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPainter>

namespace {

const int BAR_COVER_SIZE = 79;
const int BAR_BG_HEIGHT = 95;
const int BAR_PICTURE_HEIGHT = 1000; // the cover behind the bar is this high at least
const int BAR_BLUR_RADIUS = 50;      // at that height
const int BAR_BLUR_SHRINK = 4;       // the blur runs on a smaller copy: the same look at a fraction of the cost
const QString IMG_BAR_DEF_COVER = ":/images/def_mus_75.png";
const QString IMG_BAR_RADIO_COVER = ":/images/radio_thumd_play_75.png";

// An absolute address from a reply is used only when it is a valid web URL.
QUrl barWebUrl(const QString &p_text)
{
    const QUrl url(p_text);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    return url;
}

QPixmap barRoundedCover(const QPixmap &p_pixmap)
{
    const QPixmap scaled =
        p_pixmap.scaled(BAR_COVER_SIZE, BAR_COVER_SIZE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap rounded(BAR_COVER_SIZE, BAR_COVER_SIZE);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(scaled));
    painter.drawRoundedRect(0, 0, BAR_COVER_SIZE, BAR_COVER_SIZE, 2, 2);
    return rounded;
}

// The cover blurred once, at a fraction of the height it is shown at; a
// resize only scales it.
QPixmap barBlurredCover(const QPixmap &p_pixmap)
{
    const int side = BAR_PICTURE_HEIGHT / BAR_BLUR_SHRINK;
    const QPixmap small = p_pixmap.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return PixmapBlur::blurred(small, qreal(BAR_BLUR_RADIUS) / BAR_BLUR_SHRINK);
}

} // namespace

PlayBarCover::PlayBarCover(QWidget *p_background, QObject *p_receiver)
    : QObject(p_background)
    , widget_bg(p_background)
    , receiver(p_receiver)
{
    // A picture, not a live blur effect: the effect blurred again on its own
    // each strip that a changed icon or text line uncovered.
    lb_blurBg = new QLabel(widget_bg);
    lb_blurBg->show();
    lb_darkOverlay = new ClickableLabel(widget_bg);
    lb_darkOverlay->setStyleSheet("background-color: rgba(0,0,0,180);");
    lb_darkOverlay->show();

    lb_cover = new ClickableLabel;
    lb_cover->setFixedSize(BAR_COVER_SIZE, BAR_COVER_SIZE);
    lb_coverText = new QLabel(lb_cover);
    lb_coverText->setContentsMargins(5, 0, 5, 0);
    lb_coverText->setWordWrap(true);
    lb_coverText->setAlignment(Qt::AlignCenter);
    lb_coverText->setFixedSize(BAR_COVER_SIZE, BAR_COVER_SIZE);
    lb_coverText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lb_coverText->setStyleSheet("font:bold;font-size:12px;color:#FFFFFF;background-color:transparent;");
    lb_coverText->hide();
}

QUrl PlayBarCover::address(const DataNowPlaying &p_now)
{
    // Video and radio show no cover, nor do play types without an icon.
    if (p_now.playType == PlayType::VIDEO || p_now.playType == PlayType::RADIO
        || PlayBarInfo::iconPath(p_now).isEmpty())
        return QUrl();
    const QUrl url = barWebUrl(p_now.thumbnail);
    if (url.isValid() || p_now.playType != PlayType::MUSIC)
        return url;
    // A music file's cover lies on the device's file server.
    return DeviceApi::fileUrl(p_now.thumbnail);
}

void PlayBarCover::show(const DataNowPlaying &p_now)
{
    lb_coverText->hide();
    if (p_now.thumbnail.isEmpty()) {
        if (p_now.playType != PlayType::RADIO) {
            showDefault(IMG_BAR_DEF_COVER);
            return;
        }
        showDefault(IMG_BAR_RADIO_COVER);
        OutsideText::setLabel(lb_coverText, QString(p_now.titleName).replace("_", " "));
        lb_coverText->show();
        return;
    }
    const QUrl url = address(p_now);
    if (url == rememberedCoverUrl)
        return;
    if (!url.isValid()) {
        // Nothing that may be fetched: no request, the default picture.
        showDefault(IMG_BAR_DEF_COVER);
        return;
    }
    rememberedCoverUrl = url;
    request(url);
}

void PlayBarCover::showDefault(const QString &p_path)
{
    // Forgotten, so that the real cover is fetched again once it is back.
    rememberedCoverUrl.clear();
    cancelDownload();
    // The default already up is not decoded, scaled and blurred again.
    if (p_path == shownDefaultCover)
        return;
    const QPixmap picture = UiUtil::loadPixmap(p_path);
    showPicture(picture, picture);
    shownDefaultCover = p_path;
}

void PlayBarCover::showPicture(const QPixmap &p_picture, const QPixmap &p_shown)
{
    shownDefaultCover.clear();
    pixmap_blurred = barBlurredCover(p_picture);
    lb_cover->setPixmap(p_shown);
    refreshBackground(widget_bg->width());
}

void PlayBarCover::request(const QUrl &p_url)
{
    // A cover still on its way is for an item that no longer plays.
    cancelDownload();
    fileDownloader = new FileDownloader(this);
    connect(fileDownloader, SIGNAL(downloaded()), receiver, SLOT(slot_loadImage()));
    fileDownloader->setImageURL(p_url);
}

void PlayBarCover::cancelDownload()
{
    if (!fileDownloader)
        return;
    fileDownloader->disconnect(receiver);
    fileDownloader->deleteLater();
    fileDownloader = nullptr;
}

void PlayBarCover::loadImage(FileDownloader *p_downloader)
{
    if (!p_downloader || p_downloader != fileDownloader)
        return;
    const QByteArray bytes = p_downloader->downloadedData();
    fileDownloader = nullptr;
    p_downloader->deleteLater();

    QPixmap picture;
    if (!picture.loadFromData(bytes)) {
        // The address stays remembered: a broken picture is not fetched
        // again with every poll, only when the address changes.
        const QPixmap fallback = UiUtil::loadPixmap(IMG_BAR_DEF_COVER);
        showPicture(fallback, fallback);
        return;
    }
    showPicture(picture, barRoundedCover(picture));
}

void PlayBarCover::refreshBackground(int p_width)
{
    if (pixmap_blurred.isNull())
        return;
    lb_blurBg->setPixmap(backgroundStrip(pixmap_blurred, p_width));
    lb_blurBg->setGeometry(0, 0, p_width, BAR_BG_HEIGHT);
    lb_darkOverlay->setGeometry(0, 0, p_width, BAR_BG_HEIGHT);
}

QRectF PlayBarCover::stripSource(const QSize &p_picture, int p_width)
{
    // The picture fills the bar's width and at least BAR_PICTURE_HEIGHT;
    // the bar shows its middle rows from its left edge.
    const QSize shown = p_picture.scaled(p_width, BAR_PICTURE_HEIGHT, Qt::KeepAspectRatioByExpanding);
    if (shown.isEmpty())
        return QRectF();
    const qreal scaleX = qreal(shown.width()) / p_picture.width();
    const qreal scaleY = qreal(shown.height()) / p_picture.height();
    const int top = (shown.height() - BAR_BG_HEIGHT) / 2;
    return QRectF(0, top / scaleY, p_width / scaleX, BAR_BG_HEIGHT / scaleY);
}

QPixmap PlayBarCover::backgroundStrip(const QPixmap &p_blurred, int p_width)
{
    // Only the strip is scaled: the whole picture at a wide bar's scale is
    // several times the screen, too much to scale within a frame on each resize.
    const QRectF source = stripSource(p_blurred.size(), p_width);
    if (source.isEmpty())
        return QPixmap();
    QPixmap strip(p_width, BAR_BG_HEIGHT);
    strip.fill(Qt::transparent);
    // The whole picture under the strip's scale, so that the strip's edges
    // blend with the rows beyond them as the whole scaled picture did; only
    // the strip's pixels are drawn.
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(p_width / source.width(), BAR_BG_HEIGHT / source.height());
    painter.translate(-source.topLeft());
    painter.drawPixmap(0, 0, p_blurred);
    return strip;
}
