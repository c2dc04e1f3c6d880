#pragma once
// The cover picture of tiles and list rows: a fixed size per kind, loaded
// from a URL or from the resources, with rounded corners, stacked-card
// frames for playlists, a badge, and a dark overlay under the mouse with
// the favourite, play and more buttons.
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class CoverFetcher;
class HoverIconButton;
class QLabel;
class QPushButton;
class QVBoxLayout;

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
    void setFavorite(bool p_flagFavorite);
    bool getFavorite() const { return flagFavorite; }
    void setHover();
    void setHiddenFavoriteButton(bool p_flagHidden);
    void setHiddenPlayButton(bool p_flagHidden);
    void setHiddenMoreButton(bool p_flagHidden);
    void setBadgeText(QString p_text);

    // The pressed picture of a button image: "_h" before the extension.
    static QString pressedImagePath(const QString &p_path);

signals:
    void clickedHoverItem(QString p_code);
    void clickedItem();
    void setPixmapCompleted(QPixmap p_pixmap);

protected:
    void enterEvent(QEvent *p_event) override;
    void leaveEvent(QEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;

private slots:
    void loadImage(const QImage &image);
    void clickedHoverItem();
    void slot_clickedItem();

private:
    void setupButtonRow();
    void setFrameImage(const QString &p_path);
    void applySize();
    QString defaultImagePath() const;
    int cornerRadius() const;

    QLabel *lb_image = nullptr;
    QLabel *lb_frame = nullptr;
    QLabel *lb_badge = nullptr;
    QPushButton *hoverWidget = nullptr;
    HoverIconButton *btn_fav = nullptr;
    HoverIconButton *btn_play = nullptr;
    HoverIconButton *btn_more = nullptr;
    QVBoxLayout *vl_total = nullptr;
    CoverFetcher *covers = nullptr;
    int kind = 0;
    bool flagHover = false;
    bool flagFavorite = false;
    QSize imageSize{200, 200};
};
