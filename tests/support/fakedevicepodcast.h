#pragma once
// The fake device's podcast endpoints:
//   "get.pod.subscribe.list" {} answers {"status": {"outs": "OK"},
//     "subScribeArr": [the kept channels]};
//   "set.pod.subscribe.item" <channel JSON with "isInit", "isSubScribe">:
//     the pair is the channel's state before the change, so true removes the
//     channel from the kept list and false adds it (once, by "collectionId");
//     answers {"status": {"outs": "OK"}};
//   "podcastPlay" {"channel", "currentPosition", "lirkToken"}: keeps the
//     request under "podcastPlaying" and answers {"status": {"outs": "OK"}};
//     without the device's token 401.
//
// State keys: "podcastSubscriptions" [channels], "podcastPlaying" {body}.
#include "fakedevice.h"

#include <QJsonArray>

namespace FakeDevicePodcast {

const QString subscribeList = QStringLiteral("get.pod.subscribe.list");
const QString subscribeItem = QStringLiteral("set.pod.subscribe.item");
const QString play = QStringLiteral("podcastPlay");

void install(FakeDevice &p_device);
void setSubscriptions(FakeDevice &p_device, const QJsonArray &p_channels);
QJsonArray subscriptions(FakeDevice &p_device);

} // namespace FakeDevicePodcast
