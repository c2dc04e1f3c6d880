#pragma once
// The fake device's radio channels: the favourites ("fav") and the channels
// the user added ("etc").
//
//   "get.radio.user.channels.item" {"filter"} answers {"status": {"outs":
//   "OK"}, "arr": [channels of that list]};
//   "set.radio.channel.item.add" {"channelAddNm", "channelAddUrl"} adds a
//   user channel, or answers the device's duplicate-name message for a
//   name already used;
//   "set.radio.channel.item.delete" {"arr"} removes the user channels whose
//   "_id" it gets;
//   "set.radio.fav.url" {"fav": {"favorite", "radio_nm", "radio_url"}}
//   adds (favorite 1) or removes (0, by URL) a favourite, and keeps the
//   object as "radioFav" like the play commands' fake.
//
// State keys: "radioFavorites", "radioUserChannels" (arrays of channel
// objects), "radioNextId", "radioFav".
#include "fakedevice.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FakeDeviceRadio {

void install(FakeDevice &p_device);

// A channel object as the device lists it.
QJsonObject channel(int p_id, const QString &p_name, const QString &p_url, int p_favorite);

void setFavorites(FakeDevice &p_device, const QJsonArray &p_channels);
void setUserChannels(FakeDevice &p_device, const QJsonArray &p_channels);
QJsonArray favorites(FakeDevice &p_device);
QJsonArray userChannels(FakeDevice &p_device);

// A few favourites and user channels for hand runs.
void addSampleChannels(FakeDevice &p_device);

} // namespace FakeDeviceRadio
