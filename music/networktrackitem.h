#pragma once
// How a cloud track reaches the device: the items of "music_network_play",
// which name the device that holds the file ("?" and its identifier) and
// the file's folder on that device's loopback file service, and the cloud
// object of a track of the current device's own library.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "core/data_m_playlist.h"

class DataPopup;

namespace NetworkTrackItem {

// The file service every device serves its files on, as the device
// holding the file sees it.
const QString loopbackFileService = QStringLiteral("http://127.0.0.1:7080");

// The last part of p_url after its last "/" (all of it without one).
QString fileName(const QString &p_url);
// Every part of p_url but the last, each followed by "/": "/x/a/a" gives
// "/x/a/", a url without "/" gives nothing.
QString folderOf(const QString &p_url);

// The items of the favourite-track lists.
QJsonObject shortForm(const QString &p_url, const QString &p_macAddress, const QString &p_thumbnail);
// The items of a playlist's tracks; "isShare" when the file lies on
// another device than the current one.
QJsonObject fullForm(const Data_M_PlayList::TrackItem &p_track);

// The cloud object of a track of the current device's library, as the
// playlist requests take it.
QJsonObject libraryCloudTrack(const DataPopup &p_record);

// The body of "music_network_play": play p_items now, shuffled or not.
QJsonObject playBody(const QJsonArray &p_items, bool p_flagShuffle);

} // namespace NetworkTrackItem
