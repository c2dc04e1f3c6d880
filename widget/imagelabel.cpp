#include "widget/imagelabel.h"

#include "core/filedownloader.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Sizes by kind; a kind missing here keeps the current size.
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

} // namespace

ImageLabel::ImageLabel(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(imageSize);
    lb_image = new QLabel();
    lb_image->setFixedSize(imageSize);
    lb_image->setScaledContents(true);
    lb_image->setAlignment(Qt::AlignCenter);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(lb_image);
}

void ImageLabel::setType(int p_kind)
{
    kind = p_kind;
    imageSize = sizeOfKind(p_kind, imageSize);
    setFixedSize(imageSize);
    lb_image->setFixedSize(imageSize);
    setDefaultImage();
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
    lb_image->setPixmap(QPixmap(p_path));
}

void ImageLabel::setImageUrl(QString p_url)
{
    // Only the newest download is shown.
    if (downloader)
        downloader->deleteLater();
    downloader = new FileDownloader(this);
    connect(downloader, &FileDownloader::downloaded, this, &ImageLabel::loadImage);
    downloader->setImageURL(QUrl(p_url));
}

void ImageLabel::loadImage()
{
    auto *source = qobject_cast<FileDownloader *>(sender());
    if (!source || source != downloader)
        return;
    QImage image;
    if (!source->isSucceeded() || !image.loadFromData(source->downloadedData())) {
        setDefaultImage();
        return;
    }
    const QPixmap scaled = QPixmap::fromImage(image.scaled(imageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPixmap rounded(imageSize);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(imageSize)), cornerRadius(), cornerRadius());
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaled);
    painter.end();
    lb_image->setPixmap(rounded);
    emit setPixmapCompleted(scaled);
}
