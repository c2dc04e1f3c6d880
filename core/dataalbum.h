#pragma once
// One album of the device library (also a recently played or added one), as a
// row of the local media database.
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataAlbum : public QObject
{
    Q_OBJECT
public:
    explicit DataAlbum(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);
    void setAlbum_art(const QString &p_albumArt) { album_art = p_albumArt; }

    QString getAlbum() const { return album; }
    QString getAlbum_art() const { return album_art; }
    int getAlbum_id() const { return album_id; }
    QString getAlbum_key() const { return album_key; }
    QString getArtist() const { return artist; }
    QString getArtist_key() const { return artist_key; }
    QString getComposer() const { return composer; }
    int getComposercnt() const { return composercnt; }
    QString getData() const { return data; }
    QString getDuration() const { return duration; }
    int getGener_song_cnt() const { return gener_song_cnt; }
    QString getId() const { return id; }
    bool getIsSelected() const { return isSelected; }
    int getNum_of_song() const { return num_of_song; }
    int getNum_of_tracks() const { return num_of_tracks; }
    QString getTitle() const { return title; }
    QString getTrack_id() const { return track_id; }
    int getFavorite() const { return favorite; }

private:
    QString album;
    QString album_art;
    int album_id = 0;
    QString album_key;
    QString artist;
    QString artist_key;
    QString composer;
    int composercnt = 0;
    QString data;
    QString duration;
    int gener_song_cnt = 0;
    QString id;
    bool isSelected = false;
    int num_of_song = 0;
    int num_of_tracks = 0;
    QString title;
    QString track_id;
    int favorite = 0;
};
