#pragma once
// The explore menu of the fake cloud and the playlist groups of its
// categories, as "/menu/get" of FakeCloudTube answers them: the menu by
// its name "lirktube_explore", a category's groups by the form's
// "submenu" ("<section name>/<category name>"). Delays and refusals are
// FakeCloudTube's, set on "/menu/get".
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudTubeExplore {

// A category {"id", "nm"} of a keyword entry.
QJsonObject category(int p_id, const QString &p_nm);
// p_count categories "<p_prefix> <n>", ids from p_firstId.
QJsonArray categories(int p_count, const QString &p_prefix, int p_firstId = 1);
// A keyword entry: {"type", "nm", "submenu": p_categories}.
QJsonObject keywordEntry(const QString &p_nm, const QJsonArray &p_categories,
                         const QString &p_type = QStringLiteral("KeyWord"));
// A playlist entry: {"type", "nm", "_URLs": p_playlists}.
QJsonObject playlistEntry(const QString &p_nm, const QJsonArray &p_playlists,
                          const QString &p_type = QStringLiteral("lirkplaylist"));
// One playlist of an entry's "_URLs": {"no", "tracks"}.
QJsonObject menuPlaylist(int p_no, const QJsonArray &p_tracks);

void setExploreMenu(FakeCloud &p_cloud, const QJsonArray &p_entries);
// The groups ({"nm", "_URLs"}) of category p_nm of section p_type.
void setCategoryGroups(FakeCloud &p_cloud, const QString &p_type, const QString &p_nm, const QJsonArray &p_groups);

// The hand run's explore menu: keyword sections and playlist rows whose
// videos show pictures served by p_cloud (listening), every category
// with groups of its own, and each group's playlist videos for its "View
// All".
void installSample(FakeCloud &p_cloud);

} // namespace FakeCloudTubeExplore
