#pragma once
// The fake device's podcast endpoints:
//   "get.pod.subscribe.list" {} answers {"status": {"outs": "OK"},
//     "subScribeArr": [the kept channels]};
//   "set.pod.subscribe.item" <channel JSON with "isInit", "isSubScribe">:
//     the pair is the channel's state before the change, so true removes the
//     channel from the kept list and false adds it (once, by "collectionId");
//     answers {"status": {"outs": "OK"}};
//   "podcastPlay" {"channel", "currentPosition", "lirkToken"}: keeps the
//     request under "podcastPlaying", plays the channel's episode at that
//     position (play type "POD", the episode's title, the channel's name
//     and artwork) and answers {"status": {"outs": "OK"}}; without the
//     device's token 401.
//
// State keys: "podcastSubscriptions" [channels], "podcastPlaying" {body},
// "podcastEpisodes" {collectionId: [episodes as the catalogue sends them]}.
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDevicePodcast {

const QString subscribeList = QStringLiteral("get.pod.subscribe.list");
const QString subscribeItem = QStringLiteral("set.pod.subscribe.item");
const QString play = QStringLiteral("podcastPlay");

void install(FakeDevice &p_device);
void setSubscriptions(FakeDevice &p_device, const QJsonArray &p_channels);
QJsonArray subscriptions(FakeDevice &p_device);
// The episodes the device finds for each channel, by "collectionId".
void setEpisodes(FakeDevice &p_device, const QJsonObject &p_episodesByChannel);

} // namespace FakeDevicePodcast
