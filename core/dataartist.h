#pragma once
// One artist of the library's artist list.
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataArtist : public QObject
{
    Q_OBJECT
public:
    explicit DataArtist(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    QString getArtist() const { return artist; }
    int get_id() const { return _id; }
    int getNumber_of_albums() const { return number_of_albums; }
    int getNumber_of_tracks() const { return number_of_tracks; }
    QString getAlbum_art() const { return album_art; }

private:
    QString artist;
    int _id = 0;
    int number_of_albums = 0;
    int number_of_tracks = 0;
    QString album_art;
};
