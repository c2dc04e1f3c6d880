#pragma once
// One photo of the member's profile editor, with a "Delete" strip over its
// lower part that reports which photo is to go.
#include <QPointer>
#include <QString>
#include <QWidget>

class FileDownloader;
class QLabel;

class MyPhotoEdit : public QWidget
{
    Q_OBJECT
public:
    explicit MyPhotoEdit(QWidget *parent = nullptr);

    // An empty url keeps the photo and the url shown before.
    void setImageUrl(const QString &p_url);
    QString getImageUrl() const { return imageUrl; }

signals:
    void signal_deletePhoto(QString p_imgPath);

private slots:
    void slot_loadImage();
    void slot_deletePhoto();

private:
    QString imageUrl;
    QLabel *lb_image = nullptr;
    // Only the download of the newest url is shown.
    QPointer<FileDownloader> downloader;
};
