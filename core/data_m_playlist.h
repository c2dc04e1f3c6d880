#pragma once
// One music playlist of the member's cloud account: its own facts, tags and
// tracks. The tracks are files on a device (named by its MAC address) and
// play through the device's network play command.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class Data_M_PlayList : public QObject
{
    Q_OBJECT
public:
    struct TrackItem {
        QString album;
        QString title;
        QString artist;
        QString client_id;
        int id = 0;
        int isFavorite = 0;
        QString thumbnail;
        QString url;
        QString mac_address;
    };

    explicit Data_M_PlayList(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    QString getThumbnailUrl() const;
    // The network play entry of one track; empty when p_index is out of range.
    QJsonObject getTrackJsonData(int p_index) const;
    // The raw track object in an array of one; empty when out of range.
    QJsonArray getTrackJsonArray(int p_index) const;

    bool getFlagPlayListMy() const { return flagPlayListMy; }
    QString getType() const { return type; }
    QString getUser_name() const { return user_name; }
    QString getName() const { return name; }
    QString getMemo() const { return memo; }
    QString getAlbum_key() const { return album_key; }
    int getId() const { return id; }
    bool getIsFavorite() const { return isFavorite; }
    bool getIsFavoriteTrack() const { return isFavoriteTrack; }
    QString getShare() const { return share; }
    int getStar() const { return star; }
    QList<QString> getTags() const { return tags; }
    QList<TrackItem> getTracks() const { return tracks; }
    QJsonObject getJsonData() const { return jsonData; }
    QJsonArray getThumbnails() const { return thumbnails; }
    QJsonArray getTracksJson() const { return tracksJson; }

    // The changes the cloud accepted for the shown playlist.
    void setIsFavorite(bool p_flagFavorite) { isFavorite = p_flagFavorite; }
    void setStar(int p_star) { star = p_star; }
    // A track's favourite mark; nothing for an index out of range.
    void setTrackFavorite(int p_index, bool p_flagFavorite);

private:
    static TrackItem trackFromJson(const QJsonObject &p_track);
    bool indexValid(int p_index) const { return p_index >= 0 && p_index < tracks.size(); }

    bool flagPlayListMy = true;
    QString type;
    QString user_name;
    QString name;
    QString memo;
    QString album_key;
    int id = 0;
    bool isFavorite = false;
    bool isFavoriteTrack = false;
    QString share;
    int star = 0;
    QList<QString> tags;
    QList<TrackItem> tracks;
    QJsonObject jsonData;
    QJsonArray thumbnails;
    QJsonArray tracksJson;
};
