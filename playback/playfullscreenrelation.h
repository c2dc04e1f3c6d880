#pragma once
// The full-screen now-playing page that every main content holds first in
// its page stack: the item the device plays (cover, titles, stars, the
// actions that fit its kind) and the associated content beside it. It never
// asks the device what plays; the now-playing bar hands it each poll reply
// that changes the item, and the last one when the page opens.
#include "playback/optmorepopup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

class ClickableLabel;
class DataPopup;
class FileDownloader;
class LirkTubeRelationDelegate;
class Linker;
class MusicRelationDelegate;
class NetworkHttp;
class OptionPopupVideoDisplay;
class Proc_AddLirktubeInPlayList;
class QLabel;
class QListWidget;
class QPushButton;
class TextLongAnimation;

class PlayFullScreenRelation : public QWidget
{
    Q_OBJECT
public:
    explicit PlayFullScreenRelation(QWidget *parent = nullptr);
    ~PlayFullScreenRelation() override;

    QString getPlayType() const { return playType; }
    QString getTitle() const { return title; }
    bool isFavorite() const { return flagFavorite; }
    int getStarCount() const { return starCount; }

signals:
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

public slots:
    // The whole reply of the device's current-play poll; its "data" is read.
    void setDataPlayFullScreen(QJsonObject p_jsonData);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slot_loadImage();
    void slot_clickedStar();
    void slot_clickedBtn_fav();
    void slot_clickedBtn_sub();
    void slot_clickedHDMI();
    void slot_clickedVideoProp();
    void slot_clickedBtn_addCollection();
    void slot_clickedBtn_more();
    void slot_responseHttp(int p_id, QJsonObject p_jsonData);
    void slot_completeReq_flagFav_onTrack(int track_id, bool flagFavOn);
    void slot_optMorePopup_menuClicked(OptMorePopup::ClickMode clickMode, int index, int section);
    void slot_add_choosePlaylist_forTrack(QString playlist_uuid_target, int track_id);
    void slot_done_addPlaylist(bool p_flagSuccess);
    void slot_playlistClicked_Lirktube(int p_playlistno);
    void slot_newPlaylistNameEdited_Lirktube(QString p_name);
    void slot_delegateClicked_music(int p_index, int p_btnType);
    void slot_delegateClicked_lirkTube(int p_index, int p_btnType);
    void slot_thumbnailDownloaded();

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

    void requestVideoSetting();
    void requestStarRate();
    void requestFavoriteState();
    void requestSubscribeState();

    void updateStarIcons();
    void updateFavoriteIcon();
    void updateSubscribeIcon();
    void setCoverPixmap(const QPixmap &p_pixmap, int p_side);
    int coverSideForWidth(int p_width) const;

    bool isMusicWithStars() const;
    QString watchUrl() const;
    QString memberName() const;
    QJsonObject favoriteBody(bool p_flagNewState) const;
    // A request tagged with the item it is for; a reply for an older item is dropped.
    NetworkHttp *sendJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth);
    NetworkHttp *sendForm(int p_id, const QString &p_url, const QList<QPair<QString, QString>> &p_fields);
    void showOptMorePopup(OptMorePopup::PopupMenuMode p_mode, const OptMorePopup::HeaderData &p_header,
                          int p_section);
    void showTidalPlaylistChooser();

    // The associated content: tracks of the library beside a library track,
    // the device's related videos beside a LirkTube video.
    void loadRelatedMusic();
    QJsonArray selectRelatedTracks(const QString &p_condition, const QVariant &p_value,
                                   const QList<qlonglong> &p_excluded, int p_limit);
    void requestRelatedVideos(const QString &p_videoId);
    void appendRelatedMusicRow(const QJsonObject &p_track);
    bool appendRelatedVideoRow(const QJsonObject &p_video);
    void startRowThumbnail(int p_index, const QUrl &p_url);
    void requestRowFavoriteState_music(int p_index);
    void requestRowFavoriteState_video(int p_index, const QString &p_url);
    void playRelatedMusic(int p_index);
    void changeRowFavorite_music(int p_index);
    void changeRowFavorite_video(int p_index);
    void playVideosOnDevice(const QVariantMap &p_row);
    void showRelatedVideoMore(const QVariantMap &p_row);
    void showRelatedMusicMore(int p_index);
    void applyRowFavoriteReply(int p_id, const QObject *p_http, const QJsonObject &p_jsonData);
    QVariantMap rowOf(int p_index) const;
    void setRowFavorites(int p_index, const QString &p_favorites);
    static QString videoIdOfPlayUrl(const QString &p_url);
    static QJsonObject trackFavoriteBody(const DataPopup &p_track, const QString &p_cover, bool p_flagNewState);

    // The current item.
    QString playType;
    QString album;
    QString title;
    QString artist;
    QString path;
    bool flagFavorite = false;
    bool flagHdmiOn = false;
    bool flagShareFile = false;
    QString audioId;
    int albumId = 0;
    QString cover;
    int starCount = 0;
    QString channelId;
    QString videoId;
    bool flagSubscribed = false;
    QJsonObject serviceRecord;
    int generation = 0; // counts the items shown

    Linker *linker = nullptr;
    OptionPopupVideoDisplay *popupVideoDisplay = nullptr;
    MusicRelationDelegate *delegate_music = nullptr;
    LirkTubeRelationDelegate *delegate_lirkTube = nullptr;
    QPointer<FileDownloader> fileDownloader; // the cover of the current item
    QPixmap pixmap_cover;
    QList<DataPopup *> list_relationTrack;
    Proc_AddLirktubeInPlayList *proc_addPlaylist_lirktube = nullptr;

    QLabel *lb_info = nullptr;
    QLabel *lb_artist = nullptr;
    QLabel *lb_cover = nullptr;
    QLabel *lb_overlay = nullptr;
    TextLongAnimation *lb_title = nullptr;
    QPushButton *btn_hdmi = nullptr;
    QWidget *widget_star = nullptr;
    QList<ClickableLabel *> list_star;
    QPushButton *btn_videoProp = nullptr;
    QPushButton *btn_sub = nullptr;
    QPushButton *btn_add = nullptr;
    QPushButton *btn_fav = nullptr;
    QPushButton *btn_more = nullptr;
    QWidget *widget_left = nullptr;
    QWidget *widget_right = nullptr;
    QListWidget *listWidget_relation = nullptr;
};
