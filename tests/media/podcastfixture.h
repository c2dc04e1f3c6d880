#pragma once
// What the podcast tests stand on: a connected fake device with the podcast
// endpoints, the REST catalogue and the iTunes search on loopback, and a
// logged-in member whose cloud bases share the catalogue's host, so a
// request that wrongly asked for the member's Authorization would carry it.
#include "fakedevice.h"
#include "fakedevicepodcast.h"
#include "fakeitunes.h"
#include "fakerest.h"
#include "fakerestpodcast.h"

#include <QJsonArray>
#include <QStringList>

class QWidget;

class PodcastFixture {
public:
    bool start();

    FakeDevice device;
    FakeRest rest;
    FakeItunes itunes;

    // The channel objects of p_count tiles numbered from p_first.
    static QJsonArray channels(int p_first, int p_count) { return FakeRestPodcast::channels(p_first, p_count); }
    // The channel names shown by the podcast tiles under p_page, in order.
    static QStringList tileNames(QWidget *p_page);
};
