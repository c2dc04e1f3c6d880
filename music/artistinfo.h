#pragma once
// The page of one artist of the device library: the artist's picture in a
// circle, the name, "Play all" and "Shuffle play", then every track of the
// artist (each row with its own album's cover) and the artist's albums as
// tiles, both read from "lirk.db" by the artist's name. A track goes into a
// cloud playlist with its own cover uploaded as the thumbnail. A picture
// that arrives for an artist shown before is dropped.
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

class CoverFetcher;
class QImage;
class FlowLayout;
class Proc_MusicTrackActions;
class QLabel;
class QVBoxLayout;

class ArtistInfo : public QWidget
{
    Q_OBJECT
public:
    explicit ArtistInfo(QWidget *parent = nullptr);
    void setData(QJsonObject p_jsonData);

    static constexpr int PICTURE_SIZE = 300;

signals:
    void signal_changedMenuName(QString p_menuName);

public slots:
    void slot_loadImage(const QImage &p_image);

private slots:
    void slot_playlistClickedTrack();

private:
    void setUIControl();
    QWidget *createHeader();
    QLabel *createHeading(const QString &p_text);
    void setTrackListFromDB();
    void setAlbumListFromDB();
    // Where the picture path is fetched from: a full address for the item
    // types that carry one, the device's file server for the others.
    QUrl pictureUrl() const;
    void downloadPicture(const QUrl &p_url);

    int op_type = 15;
    QString albumImg;
    QString artistName;

    QPixmap pixmap_default;
    QPixmap pixmap_picture;
    CoverFetcher *covers = nullptr;
    Proc_MusicTrackActions *trackActions = nullptr;

    QLabel *lb_picture = nullptr;
    QLabel *lb_name = nullptr;
    QVBoxLayout *vl_tracks = nullptr;
    FlowLayout *fl_albums = nullptr;
};
