/*
 * Fills the base row's innerWidget and puts off the cover until the row is first painted, so rows
 * that are never on screen fetch nothing. The cover's address must be in place by then, since
 * paintEvent acts on it a single time. The picture comes in through slot_loadImage; the default
 * cover is shown when there is no usable address or the fetch applied no picture.
 */
#include "widget/trackinfo.h"

#include "core/datapopup.h"
#include "widget/coverfetcher.h"
#include "widget/outsidetext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

const QString defaultCover = QStringLiteral(":/images/def_mus_60.png");

} // namespace

TrackInfo::TrackInfo(int op_type, QWidget *parent)
    : AbstractTrackRow(QStringLiteral("trackInfo"), op_type, parent)
{
    lb_cover = new QLabel(innerWidget);
    lb_cover->setFixedSize(60, 60);
    lb_title = createText(QStringLiteral("lb_title"), QStringLiteral("#FFFFFF"));
    lb_title->setWordWrap(true);
    lb_artist = createText(QStringLiteral("lb_artist"), QStringLiteral("#999999"));
    lb_artist->setContentsMargins(0, 5, 0, 0);
    lb_albumName = createText(QStringLiteral("lb_albumName"), QStringLiteral("#FFFFFF"));
    lb_duration = createText(QStringLiteral("lb_duration"), QStringLiteral("#FFFFFF"));

    auto *vl_titles = new QVBoxLayout();
    vl_titles->setContentsMargins(0, 0, 0, 0);
    vl_titles->setSpacing(0);
    vl_titles->setAlignment(Qt::AlignVCenter);
    vl_titles->addWidget(lb_title);
    vl_titles->addWidget(lb_artist);

    auto *hl_row = new QHBoxLayout(innerWidget);
    hl_row->setContentsMargins(5, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->setAlignment(Qt::AlignVCenter);
    hl_row->addWidget(lb_cover);
    hl_row->addSpacing(20);
    // Titles, album and duration share the spare width 7 : 4 : 2 as far as their own sizes allow:
    // 650 pixels would go 350, 200 and 100.
    hl_row->addLayout(vl_titles, 7);
    hl_row->addWidget(lb_albumName, 4);
    hl_row->addWidget(lb_duration, 2);
    addButtons(hl_row);
}

void TrackInfo::setDataTrackInfo(DataPopup *p_track, QString p_albumArt)
{
    // p_track is read here at once and must not be null. The album is the one text this row adds
    // to what the base class sets.
    OutsideText::setLabel(lb_albumName, p_track->getAlbum());
    AbstractTrackRow::setDataTrackInfo(p_track, p_albumArt);
}

void TrackInfo::paintEvent(QPaintEvent *)
{
    if (!flagFirstPaint)
        return;
    // Cleared before anything else, so that later paints, such as one caused by the new pixmap, do
    // not start another fetch.
    flagFirstPaint = false;
    const QUrl url = coverUrl(albumArt);
    if (albumArt.isEmpty() || !url.isValid()) {
        lb_cover->setPixmap(QPixmap(defaultCover));
        return;
    }
    auto *covers = new CoverFetcher(this);
    // Connected before fetch() so that no result can come too early to be heard.
    connect(covers, &CoverFetcher::signal_finished, this, [this](int, bool p_flagApplied) {
        if (!p_flagApplied)
            lb_cover->setPixmap(QPixmap(defaultCover));
    });
    covers->fetch(url, [this](const QImage &p_image) { slot_loadImage(p_image); });
}

void TrackInfo::slot_loadImage(const QImage &image)
{
    QPixmap rounded(60, 60);
    // A new pixmap's pixels are undefined, and the clip leaves the corners undrawn, so they are
    // cleared first.
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, 60, 60, 4, 4);
    painter.setClipPath(clip);
    // The picture is stretched to the square, not cropped.
    painter.drawPixmap(0, 0, QPixmap::fromImage(image).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
    lb_cover->setPixmap(rounded);
}
