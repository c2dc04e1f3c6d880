#include "widget/myphotoedit.h"

#include "core/filedownloader.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int photoSize = 200;
} // namespace

MyPhotoEdit::MyPhotoEdit(QWidget *parent)
    : QWidget(parent)
{
    // Built under the photo, which stands under a style sheet: taken in by
    // its layout afterwards they would be styled a second time.
    lb_image = new QLabel(this);
    lb_image->setFixedSize(photoSize, photoSize);

    auto *btn_delete = new QPushButton(tr("Delete"), this);
    btn_delete->setFixedSize(photoSize, 40);
    // With no border of its own the style would draw a native bevel, opaque
    // black, in place of the see-through fill.
    btn_delete->setStyleSheet("color:#FFFFFF;font-size:18px;text-align:bottom;padding-bottom:10px;"
                              "background-color:#77000000;border:0px;");
    btn_delete->setContentsMargins(0, 100, 0, 0);
    btn_delete->setCursor(Qt::PointingHandCursor);
    connect(btn_delete, &QPushButton::clicked, this, &MyPhotoEdit::slot_deletePhoto);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(lb_image, 0, 0);
    grid->addWidget(btn_delete, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
}

void MyPhotoEdit::setImageUrl(const QString &p_url)
{
    if (p_url.isEmpty())
        return;
    imageUrl = p_url;
    if (downloader)
        downloader->deleteLater();
    downloader = new FileDownloader(this);
    connect(downloader, &FileDownloader::downloaded, this, &MyPhotoEdit::slot_loadImage);
    downloader->setImageURL(QUrl(p_url));
}

void MyPhotoEdit::slot_loadImage()
{
    auto *source = qobject_cast<FileDownloader *>(sender());
    if (!source)
        return;
    source->deleteLater();
    if (source != downloader)
        return;
    QImage image;
    if (!source->isSucceeded() || !image.loadFromData(source->downloadedData()))
        return;
    lb_image->setPixmap(QPixmap::fromImage(
        image.scaled(photoSize, photoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void MyPhotoEdit::slot_deletePhoto()
{
    emit signal_deletePhoto(imageUrl);
}
