/*
 * Fills one tile page from a single catalogue request at a time: requestData() posts it, and
 * slot_responseHttp() turns an answer that passes the check into tiles.
 */
#include "podcast/podcast_home.h"

#include "podcast/podcastapi.h"
#include "podcast/podcasttilegrid.h"

#include <QJsonArray>

Podcast_Home::Podcast_Home(QWidget *parent)
    : QWidget(parent)
{
    grid = PodcastTileGrid::fillPage(this);
}

int Podcast_Home::tileCount() const
{
    return grid->tileCount();
}

void Podcast_Home::requestData()
{
    // The tile count stays 0 until the answer is in, so only the flag stops a second visit from
    // posting again.
    if (flagRequesting || grid->tileCount() > 0)
        return;
    grid->clear();
    flagRequesting = true;
    PodcastApi::postCatalogue(this, guard, guard.begin(), HTTP_POPULAR, PodcastApi::popular,
                              QJsonObject{{"countryID", PodcastApi::countryID()}},
                              [this](int p_id, const QJsonObject &p_reply) {
                                  // Cleared before the answer is checked, so a failed one also
                                  // permits a new try.
                                  flagRequesting = false;
                                  slot_responseHttp(p_id, p_reply);
                              });
}

void Podcast_Home::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_POPULAR || !PodcastApi::isCatalogueSuccess(p_jsonObject))
        return;
    grid->addChannels(p_jsonObject.value(QLatin1String("data")).toArray());
}
