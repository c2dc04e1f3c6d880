#pragma once
// The cover picture of tiles and list rows: a fixed size per kind, loaded
// from a URL or from the resources, with rounded corners.
// Smallest form: kinds, default images and loading; the hover overlay with
// its buttons, the stacked-card frames and the badge come with the tiles.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class FileDownloader;
class QLabel;

class ImageLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ImageLabel(QWidget *parent = nullptr);

    void setType(int p_kind);
    int getType() const { return kind; }
    void setImageUrl(QString p_url);
    void setImageResource(QString p_path);
    void setDefaultImage();

signals:
    void clickedHoverItem(QString p_code);
    void clickedItem();
    void setPixmapCompleted(QPixmap p_pixmap);

private slots:
    void loadImage();

private:
    QString defaultImagePath() const;
    int cornerRadius() const;

    QLabel *lb_image = nullptr;
    QPointer<FileDownloader> downloader;
    int kind = 0;
    QSize imageSize{200, 200};
};
