/*
 * Fills a wide detail header with either a plain cover or a playlist picture. The two setters
 * differ in the flag they leave for scaleDownloaded, which decides how a downloaded picture is
 * fitted.
 */
#include "widget/abstractimagedetailinfo_forqobuz.h"

#include "widget/uiutil.h"

namespace {
constexpr int coverWidth = 384;
constexpr int coverHeight = 186;
} // namespace

AbstractImageDetailInfo_forQobuz::AbstractImageDetailInfo_forQobuz(QWidget *parent)
    : AbstractDetailHeader(Look{QSize(coverWidth, coverHeight), ":/images/def_mus_384.png", Qt::AlignVCenter, 434},
                           parent)
{
    qRegisterMetaType<AbstractImageDetailInfo_forQobuz::BtnClickMode>();
}

void AbstractImageDetailInfo_forQobuz::setImage(const QString &p_url)
{
    if (p_url.isEmpty())
        showDefaultCover();
    else
        downloadCover(p_url);
}

void AbstractImageDetailInfo_forQobuz::setPlaylistImage(const QString &p_url)
{
    if (p_url.isEmpty()) {
        showDefaultCover();
        return;
    }
    // Set before the download starts, because scaleDownloaded reads it once the picture is there.
    flagPlaylistImage = true;
    if (p_url == QLatin1String("qobuz_playlist")) {
        cancelCoverDownload();
        paintImage(UiUtil::loadPixmap(":images/playlist_def_q.png"));
    } else {
        downloadCover(p_url);
    }
}

// With the flag set, a 300 by 300 picture becomes 384 by 186, losing its proportions; one 384 or
// wider goes to the base class's scaling.
QPixmap AbstractImageDetailInfo_forQobuz::scaleDownloaded(const QPixmap &p_image) const
{
    // Playlist pictures come square; stretched, they fill the wide cover.
    if (flagPlaylistImage && p_image.width() < coverWidth)
        return p_image.scaled(coverWidth, coverHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return AbstractDetailHeader::scaleDownloaded(p_image);
}
