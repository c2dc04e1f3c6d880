#pragma once
// The fake device's video folders: "video_group_data" with {"lirkToken",
// "filter": <folder>} answers {"status": "OK", "data": {"mArr": [the
// folder's videos]}} (an unknown folder gives an empty array). A request
// without the device's token gets 401.
//
// "video_data" with {"lirkToken", "pagingCnt"} answers {"status": "OK",
// "data": {"mArr": [{"album": <folder>, "albumCnt": <videos>}]}}.
//
// State key of the fake: "videoGroups" ({folder: [video objects]}).
#include "fakedevice.h"
#include "mediadbgenerator.h"

#include <QJsonArray>

void installVideoGroups(FakeDevice &p_device);
// Both endpoints (video_data and video_group_data).
void installVideoAlbums(FakeDevice &p_device);
void setVideoGroup(FakeDevice &p_device, const QString &p_folder, const QJsonArray &p_videos);
// One folder "video" holding the generated library's videos.
void setGeneratedVideoGroups(FakeDevice &p_device, const MediaDbSpec &p_spec);
