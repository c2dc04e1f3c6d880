/*
 * Shows the channels of one genre at a time in a tile grid. requestData() records the genre and
 * clears the grid before it posts; slot_responseHttp() marks the genre loaded and adds the tiles.
 */
#include "podcast/podcast_category_detail.h"

#include "podcast/podcastapi.h"
#include "podcast/podcasttilegrid.h"

#include <QJsonArray>

Podcast_Category_Detail::Podcast_Category_Detail(QWidget *parent)
    : QWidget(parent)
{
    grid = PodcastTileGrid::fillPage(this);
}

int Podcast_Category_Detail::tileCount() const
{
    return grid->tileCount();
}

void Podcast_Category_Detail::requestData(int p_genreID)
{
    // Just the latest genre is remembered: opening 5, then 7, then 5 again posts three times.
    if (p_genreID == genreID && (flagLoaded || flagRequesting))
        return;
    genreID = p_genreID;
    flagLoaded = false;
    flagRequesting = true;
    grid->clear();
    PodcastApi::postCatalogue(this, guard, guard.begin(), HTTP_GENRE_CHANNELS, PodcastApi::genreChannels,
                              QJsonObject{{"genreID", p_genreID}}, [this](int p_id, const QJsonObject &p_reply) {
                                  flagRequesting = false;
                                  slot_responseHttp(p_id, p_reply);
                              });
}

void Podcast_Category_Detail::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_GENRE_CHANNELS || !PodcastApi::isCatalogueSuccess(p_jsonObject))
        return;
    // Set even when the data is missing or empty, so a genre without channels is not asked for
    // again.
    flagLoaded = true;
    grid->addChannels(p_jsonObject.value(QLatin1String("data")).toArray(), MAX_TILES);
}
