#pragma once
// The image part of every service tile (TIDAL, Qobuz, Bugs): a rounded
// cover that shows a default picture until its own is downloaded, an
// optional stacked-cards background for playlists, and a hover overlay with
// the favourite, play and more buttons. The part only reports which button
// was clicked; the tile and its page decide what that means.
#include <QSize>
#include <QString>
#include <QWidget>

class CoverFetcher;
class QImage;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tidal {

class AbstractItemImage : public QWidget {
    Q_OBJECT
public:
    enum BtnClickMode {
        Favorite_toAdd = 0,
        Favorite_toDelete = 1,
        Play_RightNow = 2,
        More_showPopupMenu = 3,
        AllBox = 4,
    };
    Q_ENUM(BtnClickMode)

    explicit AbstractItemImage(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Empty: the default picture; "qobuz_playlist", "qobuz_album",
    // "qobuz_artist": the Qobuz defaults; an http or https address is
    // downloaded, any other shows the default.
    void setImage(QString p_path);
    void setFavorite(bool flagOn);
    void setUseBtn_play(bool flagUse);
    void setUseBtn_more(bool flagUse);
    void setUsePlaylistBackground(bool flagUse);

signals:
    void signal_clickedBtn(tidal::AbstractItemImage::BtnClickMode clickMode);

public slots:
    void slot_clickedBtnItem();
    void slot_fileDownload_loadImage(const QImage &p_image);
    virtual QString getImagePath_default();
    void setUseHover(bool flagUse);
    void setUseBtn_favorite(bool flagUse);

protected:
    // Builds the widgets for the width, height and radius set before.
    void setUIControl();
    void setUIControl(int p_width, int p_height, int p_cornerRadius);

    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    int image_width = 200;
    int image_height = 200;
    int image_cornerRadius = 3;

    bool flagFavorite = false;
    bool flagUseBtnFavorite = false;
    bool flagUseHover = false;

    QLabel *label_image = nullptr;
    QLabel *label_imageBG = nullptr;

    QPushButton *btn_play = nullptr;
    QPushButton *btn_fav_toAdd = nullptr;
    QPushButton *btn_fav_toDelete = nullptr;
    QPushButton *btn_more = nullptr;
    QPushButton *widget_hover = nullptr;

    bool flagPlaylistBG = false;

    QVBoxLayout *vl_total = nullptr;
    CoverFetcher *covers = nullptr;

private:
    QPushButton *createHoverButton(int p_position, BtnClickMode p_mode, const QString &p_icon,
                                   const QString &p_iconPressed);
    void setPixmapRounded(const QImage &p_image);
    void showHover();
    void hideHover();
    void showFavoriteButton(bool flagOn);
};

} // namespace tidal
