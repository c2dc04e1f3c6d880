/*
 * Starts the fake device, catalogue and iTunes search, and installs the podcast answers and global
 * member state only once all three run. A failed start returns false with the globals untouched.
 */
#include "podcastfixture.h"

#include "core/data_pc_channel.h"
#include "core/global.h"
#include "tilefixture.h"
#include "widget/framepodcast.h"

#include <QWidget>

bool PodcastFixture::start()
{
    if (!TileFixture::startDevice(device) || !rest.start() || !itunes.start())
        return false;
    FakeDevicePodcast::install(device);
    FakeRestPodcast::install(rest);
    global.api_legacyV3 = rest.server().baseUrl();
    global.api_legacyMod = rest.server().baseUrl();
    global.user.setData(QJsonObject{{"flagOk", true}, {"userName", "member1"}, {"access_token", "member-token"}});
    return true;
}

QStringList PodcastFixture::tileNames(QWidget *p_page)
{
    // Names follow the object tree, not screen positions.
    QStringList names;
    const auto tiles = p_page->findChildren<FramePodcast *>();
    for (FramePodcast *tile : tiles)
        names << tile->getData()->getCollectionName();
    return names;
}
