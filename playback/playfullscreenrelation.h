#pragma once
// The full-screen now-playing page that every main content holds first in
// its page stack: the item the device plays (cover, titles, stars, the
// actions that fit its kind) and the associated content beside it. It never
// asks the device what plays; the now-playing bar hands it each poll reply
// that changes the item, and the last one when the page opens.
#include "playback/fullscreenitem.h"
#include "playback/optmorepopup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class FileDownloader;
class FullScreenItemActions;
class FullScreenItemState;
class FullScreenRelatedContent;
class Linker;
class OptionPopupVideoDisplay;
class QLabel;
class QListWidget;
class QPushButton;
class TextLongAnimation;

// The page draws the item and hands what it does to three parts it owns:
// the item's state at the device and the cloud (stars, favourite,
// subscription, HDMI), its actions towards the other sections (more menu,
// collections) and the associated content.
class PlayFullScreenRelation : public QWidget
{
    Q_OBJECT
public:
    explicit PlayFullScreenRelation(QWidget *parent = nullptr);
    ~PlayFullScreenRelation() override;

    QString getPlayType() const { return item.playType; }
    QString getTitle() const { return item.title; }
    bool isFavorite() const;
    int getStarCount() const;

signals:
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

public slots:
    // The whole reply of the device's current-play poll; its "data" is read.
    void setDataPlayFullScreen(QJsonObject p_jsonData);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slot_loadImage();
    void slot_clickedBtn_fav();
    void slot_clickedBtn_sub();
    void slot_clickedHDMI();
    void slot_clickedVideoProp();
    void slot_clickedBtn_addCollection();
    void slot_clickedBtn_more();
    void slot_completeReq_flagFav_onTrack(int track_id, bool flagFavOn);
    void slot_optMorePopup_menuClicked(OptMorePopup::ClickMode clickMode, int index, int section);
    void slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id);
    void slot_done_addPlaylist(bool p_flagSuccess);
    void slot_playlistClicked_Lirktube(int p_playlistno);
    void slot_newPlaylistNameEdited_Lirktube(QString p_name);
    void slot_delegateClicked_music(int p_index, int p_btnType);
    void slot_delegateClicked_lirkTube(int p_index, int p_btnType);

private:
    void createMembers();
    void setupUI();
    QWidget *createLeftColumn();
    QWidget *createRightColumn();
    QPushButton *createButton(const QString &p_objectName, const QString &p_image);

    void parseCurrentPlay(const QJsonObject &p_jsonData);
    void applyCurrentPlayUI();
    QString coverUrlOfPlayType() const;
    void showDefaultCover();
    void requestCover(const QString &p_url);

    void updateStarIcons();
    void updateFavoriteIcon();
    void updateSubscribeIcon();
    void updateHdmiIcon();
    void setCoverPixmap(const QPixmap &p_pixmap, int p_side);
    int coverSideForWidth(int p_width) const;

    FullScreenItem item;
    FullScreenItemState *state = nullptr;
    FullScreenItemActions *actions = nullptr;
    FullScreenRelatedContent *related = nullptr;

    Linker *linker = nullptr;
    OptionPopupVideoDisplay *popupVideoDisplay = nullptr;
    QPointer<FileDownloader> fileDownloader; // the cover of the current item
    QPixmap pixmap_cover;

    QLabel *lb_info = nullptr;
    QLabel *lb_artist = nullptr;
    QLabel *lb_cover = nullptr;
    QLabel *lb_overlay = nullptr;
    TextLongAnimation *lb_title = nullptr;
    QPushButton *btn_hdmi = nullptr;
    QWidget *widget_star = nullptr;
    QList<QPushButton *> list_star;
    QPushButton *btn_videoProp = nullptr;
    QPushButton *btn_sub = nullptr;
    QPushButton *btn_add = nullptr;
    QPushButton *btn_fav = nullptr;
    QPushButton *btn_more = nullptr;
    QWidget *widget_left = nullptr;
    QWidget *widget_right = nullptr;
    QListWidget *listWidget_relation = nullptr;
};
