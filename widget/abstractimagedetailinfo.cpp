/*
 * Chooses the cover of a 300 by 300 detail header from a string that is empty, a keyword or an
 * address.
 */
#include "widget/abstractimagedetailinfo.h"

#include "widget/uiutil.h"

AbstractImageDetailInfo::AbstractImageDetailInfo(QWidget *parent)
    : AbstractDetailHeader(Look{QSize(300, 300), ":/images/def_mus_300.png", Qt::AlignBottom, 350}, parent)
{
    // Pages may take the signal through queued connections.
    qRegisterMetaType<AbstractImageDetailInfo::BtnClickMode>();
}

void AbstractImageDetailInfo::setImage(const QString &p_url)
{
    if (p_url.isEmpty()) {
        showDefaultCover();
    } else if (p_url == QLatin1String("qobuz_artist")) {
        // Otherwise a cover still being downloaded could arrive later and replace the artist
        // picture.
        cancelCoverDownload();
        paintImage(UiUtil::loadPixmap(":images/qobuz/artist_def.png")
                       .scaled(image_width, image_height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
        downloadCover(p_url);
    }
}
