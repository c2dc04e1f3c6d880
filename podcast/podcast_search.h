#pragma once
// Podcast channels found by the iTunes search, as tiles, or a notice when
// there are none. Only the answer to the latest search text is shown.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

class PodcastTileGrid;

class Podcast_Search : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Search(QWidget *parent = nullptr);

    void setData(QString text);
    void requestSearch();
    int tileCount() const;
    bool isNoResultShown() const;

signals:
    void signal_changedMenuName(QString p_menuName);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    const int HTTP_SEARCH = 99;

    QString searchText;
    PodcastTileGrid *grid = nullptr;
    QWidget *widget_noResult = nullptr;
    StaleReplyGuard guard;
};
