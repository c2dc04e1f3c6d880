#pragma once
// One entry of the music artist list.
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataMusicArtist : public QObject
{
    Q_OBJECT
public:
    explicit DataMusicArtist(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    int getArtist_id() const { return artist_id; }
    int getNumber_of_tracks() const { return number_of_tracks; }
    QString getArtist() const { return artist; }
    QString getAlbum_art() const { return album_art; }

private:
    int artist_id = 0;
    int number_of_tracks = 0;
    QString artist;
    QString album_art;
};
