#pragma once
// One entry of the composer list.
// Each setData takes only the keys the object holds; a value of another
// JSON type gives "", 0 or false.
#include <QJsonObject>
#include <QObject>
#include <QString>

class DataMusicComposer : public QObject
{
    Q_OBJECT
public:
    explicit DataMusicComposer(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);

    int getNumber_of_tracks() const { return number_of_tracks; }
    QString getComposer() const { return composer; }
    QString getAlbum_art() const { return album_art; }

private:
    int number_of_tracks = 0;
    QString composer;
    QString album_art;
};
