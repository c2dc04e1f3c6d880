/*
 * Holds one playlist record that setData() fills and the getters hand out by value. The two
 * setters change single fields afterwards, without a signal, so a view showing the record has to
 * be refreshed by whoever calls them.
 */
#pragma once
// One LirkTube playlist of the member, as the cloud service keeps it.
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// As a QObject it cannot be copied; pass it by pointer and let its parent own it.
class Data_LT_PlayList : public QObject
{
    Q_OBJECT
public:
    explicit Data_LT_PlayList(QObject *parent = nullptr);

    void setData(const QJsonObject &p_json);
    // The object last given to setData(). setFavorites() and setStar() do not touch it, so after
    // either call it can differ from getFavorites() and getStar().
    QJsonObject getJsonData() const { return jsonData; }

    void setFavorites(const QString &p_favorites) { favorites = p_favorites; }
    void setStar(int p_star) { star = p_star; }

    int getNo() const { return no; }
    QString getUsername() const { return username; }
    QString getTitle() const { return title; }
    QString getCoverimg() const { return coverimg; }
    QString getMemo() const { return memo; }
    QString getType() const { return type; }
    QString getToshare() const { return toshare; }
    int getIsdefault() const { return isdefault; }
    int getTotalcount() const { return totalcount; }
    QList<QString> getTags() const { return tags; }
    int getStar() const { return star; }
    QString getFavorites() const { return favorites; }

private:
    int no = 0;
    QString username;
    QString title;
    QString coverimg;
    QString memo;
    QString type;
    QString toshare;
    int isdefault = 0;
    int totalcount = 0;
    QList<QString> tags;
    int star = 0;
    // Empty until the first setData(), which makes a missing mark "0".
    QString favorites;
    QJsonObject jsonData;
};
