#pragma once
// The channels of one genre as tiles (the first 50). A genre counts as
// loaded once its answer came: opening it again keeps the tiles, while a
// genre whose request failed is asked again; an answer for a genre the page
// has moved on from is dropped.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

class PodcastTileGrid;

class Podcast_Category_Detail : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Category_Detail(QWidget *parent = nullptr);

    void requestData(int genreID);
    int tileCount() const;

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    const int HTTP_GENRE_CHANNELS = 99;
    const int MAX_TILES = 50;
    const int NO_GENRE = -1;

    PodcastTileGrid *grid = nullptr;
    StaleReplyGuard guard;
    int genreID = NO_GENRE;
    bool flagLoaded = false;
    bool flagRequesting = false;
};
