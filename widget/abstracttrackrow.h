#pragma once
// What the track rows of the album and artist pages share: a clickable row
// of one library track whose click plays it, a menu button for the option
// popup, an add-to-playlist button left to the page, and a heart that
// follows the member's favourite tracks in the cloud. The heart changes
// only on the cloud's answer.
#include <QJsonObject>
#include <QPushButton>
#include <QString>

#include <functional>

class DataPopup;
class Linker;
class NetworkHttp;
class QHBoxLayout;
class QLabel;

class AbstractTrackRow : public QPushButton
{
    Q_OBJECT
public:
    // Uploads a picture as the cloud thumbnail of a track; the music section
    // registers it, since the upload is its own (p_owner is the row).
    using ThumbnailUploader = std::function<void(QObject *p_owner, const QString &p_imageUrl, const QString &p_playUrl)>;
    static void setThumbnailUploader(ThumbnailUploader p_uploader);

    AbstractTrackRow(const QString &p_innerName, int p_opType, QWidget *parent = nullptr);

    virtual void setDataTrackInfo(DataPopup *p_track, QString p_albumArt);
    bool isFavorite() const { return flagFavorite; }

signals:
    void signal_clickedAddPlaylist();

protected slots:
    void slot_clickedPlay();
    void slot_showOptionPopup();
    void slot_requestTrackFavorite();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

protected:
    QJsonObject getDataForPopup() const;
    // The three buttons at the row's end, in order.
    void addButtons(QHBoxLayout *p_layout);
    QLabel *createText(const QString &p_objectName, const QString &p_colour);
    // A cover path of the device, or a full address as it is.
    static QUrl coverUrl(const QString &p_albumArt);

    Linker *linker = nullptr;
    DataPopup *track = nullptr;
    QString albumArt;
    bool flagFavorite = false;
    int op_type = 0;
    QWidget *innerWidget = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
    QLabel *lb_duration = nullptr;
    QPushButton *btn_list_fav_icon = nullptr;

private:
    void requestFavoriteCheck();
    void setHeart(bool p_flagOn);
    NetworkHttp *send(int p_id, const QString &p_path, const QJsonObject &p_body);

    bool flagChanging = false; // a heart change waits for its answer
    int heartPresses = 0;      // heart clicks so far; a check sent before one is stale
};
