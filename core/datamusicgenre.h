#pragma once
// One entry of the genre list.
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataMusicGenre : public QObject
{
    Q_OBJECT
public:
    explicit DataMusicGenre(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    int getGenre_id() const { return genre_id; }
    int getNumber_of_tracks() const { return number_of_tracks; }
    QString getName() const { return name; }
    QString getAlbum_art() const { return album_art; }

private:
    int genre_id = 0;
    int number_of_tracks = 0;
    QString name;
    QString album_art;
};
