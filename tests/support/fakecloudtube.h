#pragma once
// The fake cloud's LirkTube routes for the home, playlist and view-all
// pages, answered from its state at request time:
// - "/menu/get" (legacy mod and legacy mod beta, form): {"submenu": [...]}
//   of the form's "submenu" when it has one, else of its "name";
// - "/playlist" (legacy v3, JSON): the member's playlists of the body's
//   "type" ("music" when it names none);
// - "/playlist/fetch" (legacy mod, form): with "no" the playlist's record,
//   without it the member's playlists in the URL's range (the chooser's
//   list); on legacy mod beta always the member's playlists by range;
// - "/playlist/friend" (legacy v3 and v3 beta, JSON): the friends'
//   playlists by the URL's page and size (else the body's size); with
//   installHomeFriends also "/user/friend/fetch" (legacy mod, form), in
//   place of the member's friend list of FakeCloudMember;
// - "/playlist/track/fetch" (legacy mod, form): the tracks of the form's
//   playlistno (FakeCloudTubeMember::setPlaylistTracks) in the range of
//   the URL, else "range_end" of them from the body's "range_start", else
//   all, with their "totalcount";
// - "/playlist/star/modify" (legacy mod beta): keeps the form's star;
// - "/tube/thumb/<name>.png": a small picture for thumbnails and covers;
// - with installSubscriptions: "/user/subscribe/get" (legacy mod beta,
//   form): with "channel_id" {"array": [that channel]} or {"array": []},
//   without it {"array": [every subscription]}; {"array": []} to a form
//   without "username" (a guest); "/user/subscribe/new" and
//   "/user/subscribe/cancel" (legacy mod, form) add or drop the form's
//   channel_id and answer {"result": "success"}; all three refusable.
// Lists carry "totalcount". The member's routes ("/playlist",
// "/playlist/friend", "/user/friend/fetch", the range form of
// "/playlist/fetch") answer 401 unless the Authorization is
// "Bearer <token>" (any Authorization when the token is empty).
//
// State keys: "tubeMenus", "tubeMenuDetails", "tubeMyPlaylists",
// "tubeMyTotal", "tubeFriendPlaylists", "tubeRecords", "tubeStars", "tubeRefusals",
// "tubeDelays", "tubeSubscriptions".
#include "fakecloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace FakeCloudTube {

enum Refusal {
    Answer,   // the route answers
    Failure,  // HTTP 500
    Declined, // 200 {"result": "fail", "status": "fail", "message": "declined"}
};

void install(FakeCloud &p_cloud, const QString &p_token);
void installHomeFriends(FakeCloud &p_cloud, const QString &p_token);

void installSubscriptions(FakeCloud &p_cloud);
// Entries {"channel_id", "title", "thumbnails": {"default": {"url"}}}.
void setSubscriptions(FakeCloud &p_cloud, const QJsonArray &p_channels);
QJsonArray subscriptions(FakeCloud &p_cloud);
QJsonObject channel(const QString &p_channelId, const QString &p_title, const QString &p_avatar = QString());

void setMenu(FakeCloud &p_cloud, const QString &p_name, const QJsonArray &p_submenu);
void setMenuDetail(FakeCloud &p_cloud, const QString &p_submenu, const QJsonArray &p_entries);
void setMyPlaylists(FakeCloud &p_cloud, const QJsonArray &p_playlists);
// The "totalcount" the member's playlist lists claim (-1: their real number).
void setMyPlaylistsTotal(FakeCloud &p_cloud, int p_total);
void setFriendPlaylists(FakeCloud &p_cloud, const QJsonArray &p_playlists);
// The record "/playlist/fetch" gives for p_no; without one: {"no": p_no}.
void setPlaylistRecord(FakeCloud &p_cloud, int p_no, const QJsonObject &p_record);
int starOf(FakeCloud &p_cloud, int p_no);

// p_path (below any base, e.g. "/menu/get") answers as p_refusal says.
void setRefusal(FakeCloud &p_cloud, const QString &p_path, Refusal p_refusal);
// Replies of p_path wait p_ms first (0: none); read when a request arrives.
void setDelay(FakeCloud &p_cloud, const QString &p_path, int p_ms);

// Serves a picture at "/tube/thumb/<p_name>.png" and gives its address.
QString thumbnail(FakeCloud &p_cloud, const QString &p_name);

// A track as the cloud sends it, play URL "https://www.youtube.com/watch?v=<p_id>".
QJsonObject video(int p_no, const QString &p_id, const QString &p_thumbnail = QString());
// p_count tracks numbered from p_firstNo, ids "v<no>".
QJsonArray videos(int p_count, int p_firstNo = 1, const QString &p_thumbnail = QString());
// A playlist entry as the lists carry it.
QJsonObject playlist(int p_no, const QString &p_type = QStringLiteral("youtube"),
                     const QString &p_username = QStringLiteral("owner"), const QString &p_coverimg = QString());
QJsonArray playlists(int p_count, int p_firstNo = 1, const QString &p_type = QStringLiteral("youtube"),
                     const QString &p_coverimg = QString());
// A menu entry {"nm", "_URLs"}.
QJsonObject menuEntry(const QString &p_nm, const QJsonArray &p_urls);

} // namespace FakeCloudTube
