#pragma once
// The catalogue channels that match a search text, with their favourite
// marks: the device's favourites first, then the search.
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

class Linker;
class QScrollArea;
class RadioChannelGrid;

class RadioSearch : public QWidget
{
    Q_OBJECT
public:
    explicit RadioSearch(QWidget *parent = nullptr);

    // Titles the page and searches again (while the device is connected).
    void setSearchText(QString p_text);

    RadioChannelGrid *channelGrid() const { return grid; }
    QWidget *noResultWidget() const { return widget_noResult; }
    QScrollArea *scrollArea() const { return scrollArea_grid; }

signals:
    void signal_changedMenuName(QString p_menuName);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedHoverItem(QString p_code);
    void slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav);

private:
    QWidget *createNoResultWidget();
    void requestFavoriteChannels();
    void setResultFavoriteChannels(const QJsonObject &p_jsonObject);
    void setResultSearch(const QJsonObject &p_jsonObject);
    void appendChannelTile(const QJsonObject &p_channel);

    Linker *linker = nullptr;
    RadioChannelGrid *grid = nullptr;
    QScrollArea *scrollArea_grid = nullptr;
    QWidget *widget_noResult = nullptr;
    QString searchText;
    QStringList favoriteUrls;
};
