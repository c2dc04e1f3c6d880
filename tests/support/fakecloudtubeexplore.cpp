/*
 * Builds the JSON of the explore menu and its category groups and stores it through
 * FakeCloudTube's menu setters, whose "/menu/get" route then serves it. The small builders shape
 * single entries, and the two setters fix the names under which a client must ask for them.
 * installSample combines these into a full menu, storing each filled playlist's tracks with
 * FakeCloudTubeMember as well, so that the menu and a later track fetch agree.
 */
#include "fakecloudtubeexplore.h"

#include "fakecloudtube.h"
#include "fakecloudtubemember.h"

namespace FakeCloudTubeExplore {

namespace {

// p_count videos numbered from p_firstNo, with long titles and pictures.
QJsonArray exploreVideos(FakeCloud &p_cloud, int p_count, int p_firstNo)
{
    QJsonArray all;
    for (int no = p_firstNo; no < p_firstNo + p_count; ++no) {
        // The remainder limits the pictures to seven, explore0 to explore6, however many videos
        // are made: video 5000 shows explore2.
        QJsonObject video = FakeCloudTube::video(no, QStringLiteral("ex%1").arg(no),
                                                 FakeCloudTube::thumbnail(p_cloud, QStringLiteral("explore%1").arg(no % 7)));
        video.insert("title", QStringLiteral("Explore sample video %1 with a title that runs long").arg(no));
        all.append(video);
    }
    return all;
}

// A playlist whose videos the menu carries and its "View All" fetches.
QJsonObject samplePlaylist(FakeCloud &p_cloud, int p_no, int p_count)
{
    // Ten video numbers are set aside per playlist: 500 starts at 5000 and 501 at 5010. More than
    // 10 videos in one playlist would run into the numbers of the next.
    const QJsonArray tracks = exploreVideos(p_cloud, p_count, p_no * 10);
    FakeCloudTubeMember::setPlaylistTracks(p_cloud, p_no, tracks);
    return menuPlaylist(p_no, tracks);
}

// p_nextNo is taken by reference and moves on by five per category, so a second call continues
// where the first stopped and no two groups share a playlist number.
void sampleGroups(FakeCloud &p_cloud, const QString &p_type, const QJsonArray &p_categories, int &p_nextNo)
{
    for (const QJsonValue &value : p_categories) {
        const QString name = value.toObject().value("nm").toString();
        QJsonArray groups;
        // The groups grow from 5 to 9 videos, which stays within the ten numbers samplePlaylist
        // has for each playlist.
        for (int group = 1; group <= 5; ++group)
            groups.append(FakeCloudTube::menuEntry(QStringLiteral("%1 picks %2").arg(name).arg(group),
                                                   QJsonArray{samplePlaylist(p_cloud, p_nextNo++, 4 + group)}));
        setCategoryGroups(p_cloud, p_type, name, groups);
    }
}

QJsonArray namedCategories(const QStringList &p_names, int p_firstId)
{
    QJsonArray all;
    for (int i = 0; i < p_names.size(); ++i)
        all.append(category(p_firstId + i, p_names.at(i)));
    return all;
}

} // namespace

QJsonObject category(int p_id, const QString &p_nm)
{
    return QJsonObject{{"id", p_id}, {"nm", p_nm}};
}

QJsonArray categories(int p_count, const QString &p_prefix, int p_firstId)
{
    QJsonArray all;
    // The label counts from 1 whatever the first id is: two categories with prefix "Mood" from id
    // 5 are "Mood 1" with id 5 and "Mood 2" with id 6.
    for (int i = 0; i < p_count; ++i)
        all.append(category(p_firstId + i, QStringLiteral("%1 %2").arg(p_prefix).arg(i + 1)));
    return all;
}

QJsonObject keywordEntry(const QString &p_nm, const QJsonArray &p_categories, const QString &p_type)
{
    return QJsonObject{{"type", p_type}, {"nm", p_nm}, {"submenu", p_categories}};
}

QJsonObject playlistEntry(const QString &p_nm, const QJsonArray &p_playlists, const QString &p_type)
{
    return QJsonObject{{"type", p_type}, {"nm", p_nm}, {"_URLs", p_playlists}};
}

QJsonObject menuPlaylist(int p_no, const QJsonArray &p_tracks)
{
    return QJsonObject{{"no", p_no}, {"tracks", p_tracks}};
}

void setExploreMenu(FakeCloud &p_cloud, const QJsonArray &p_entries)
{
    FakeCloudTube::setMenu(p_cloud, QStringLiteral("lirktube_explore"), p_entries);
}

void setCategoryGroups(FakeCloud &p_cloud, const QString &p_type, const QString &p_nm, const QJsonArray &p_groups)
{
    // p_type is the section's "nm", such as "Genre", and not the entry's "type" field. The key
    // "Genre/Pop" must match the form's "submenu" exactly, or the client gets an empty list.
    FakeCloudTube::setMenuDetail(p_cloud, p_type + QLatin1Char('/') + p_nm, p_groups);
}

void installSample(FakeCloud &p_cloud)
{
    // Genres get ids 1 to 13 and moods 101 to 109, so the two sections never share an id.
    const QJsonArray genres = namedCategories({"Pop", "Rock", "Jazz", "Classical", "Hip Hop", "Electronic", "R&B",
                                               "Country", "Blues", "Folk", "Metal", "Soundtracks", "Acoustic"},
                                              1);
    const QJsonArray moods = namedCategories({"Relax", "Focus", "Workout", "Party", "Sleep", "Happy", "Rainy day",
                                              "Romantic", "Road trip"},
                                             101);
    // Starts above the fixed playlists 301 to 304 used below. The 13 genres take 500 to 564 and
    // the 9 moods 565 to 609.
    int nextNo = 500;
    sampleGroups(p_cloud, QStringLiteral("Genre"), genres, nextNo);
    sampleGroups(p_cloud, QStringLiteral("Mood & Moment"), moods, nextNo);
    // The two keyword sections carry their type in different spellings, the default "KeyWord" and
    // "keyword". The last row holds a playlist without videos, for which no tracks are stored.
    setExploreMenu(p_cloud,
                   QJsonArray{keywordEntry(QStringLiteral("Genre"), genres),
                              playlistEntry(QStringLiteral("Trending now"),
                                            QJsonArray{samplePlaylist(p_cloud, 301, 6), samplePlaylist(p_cloud, 302, 4)}),
                              keywordEntry(QStringLiteral("Mood & Moment"), moods, QStringLiteral("keyword")),
                              playlistEntry(QStringLiteral("New releases"), QJsonArray{samplePlaylist(p_cloud, 303, 7)}),
                              playlistEntry(QStringLiteral("Coming soon"), QJsonArray{menuPlaylist(304, QJsonArray())})});
}

} // namespace FakeCloudTubeExplore
