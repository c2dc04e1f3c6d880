#pragma once
// One LirkTube video of a playlist or of a crawled channel page.
#include <QJsonObject>
#include <QObject>
#include <QString>

class Data_LT_Track : public QObject
{
    Q_OBJECT
public:
    explicit Data_LT_Track(QObject *parent = nullptr);

    // From a cloud track object.
    void setData(const QJsonObject &p_json);
    // From one entry of the channel crawler, with the channel's id and title added.
    void setData_crawling(const QJsonObject &p_json);
    QJsonObject getJsonData() const;
    QString getDurationConvert() const;

    void setFavorites(const QString &p_favorites) { favorites = p_favorites; }

    int getNo() const { return no; }
    int getStar() const { return star; }
    int getPlaylistno() const { return playlistno; }
    QString getTitle() const { return title; }
    QString getPlayurl() const { return playurl; }
    QString getChannelId() const { return channelId; }
    QString getThumbnail() const { return thumbnail; }
    QString getChannelTitle() const { return channelTitle; }
    QString getDuration() const { return duration; }
    QString getViewCount() const { return viewCount; }
    QString getFavorites() const { return favorites; }

private:
    int no = 0;
    int star = 0;
    int playlistno = 0;
    QString title;
    QString playurl;
    QString channelId;
    QString thumbnail;
    QString channelTitle;
    QString duration;
    QString viewCount;
    QString favorites;
};
