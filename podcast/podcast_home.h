#pragma once
// The "Popular" tab: the catalogue's popular channels of the stored
// country as tiles. It loads while it holds no tile, so an empty or failed
// answer is asked again on the next visit.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

class PodcastTileGrid;

class Podcast_Home : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Home(QWidget *parent = nullptr);

    void requestData();
    int tileCount() const;

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    const int HTTP_POPULAR = 99;

    PodcastTileGrid *grid = nullptr;
    StaleReplyGuard guard;
    bool flagRequesting = false;
};
