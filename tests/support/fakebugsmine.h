#pragma once
// A Bugs member's own music on the fake Bugs API, for the my-collection
// pages and hand runs: the liked tracks, albums, artists and music-PD
// albums ("mymusic/like/track", ".../album", ".../artist",
// ".../musicpd/album"; by "sort" "recent", the latest like first, or
// "name"), the tracks played last and most ("mymusic/track/listened/recent"
// and ".../most") and the member's albums ("myalbum") with their tracks
// ("myalbum/<id>/track"), every list paged by "size" and "page" with
// "pager" "last_yn". A like or unlike of an item in a liked list adds it
// to the front of its list or takes it out; refused likes answer an error.
// Any of the paths may answer after a delay of its own.
//
// The routes keep their state themselves: they stay valid after this
// object is gone.
#include "fakebugs.h"
#include "fakebugslists.h"

#include <memory>

class FakeBugsMine {
public:
    using Kind = FakeBugsLists::Kind; // Track, Album, Artist or PdAlbum here

    explicit FakeBugsMine(FakeBugs &p_fake);

    // p_count liked items of the kind, ids from p_firstId, titled
    // "<p_label> <id>"; the first is the latest like.
    void setLiked(Kind p_kind, int p_count, const QString &p_label, int p_firstId = 1);
    QJsonArray liked(Kind p_kind) const;
    // The tracks of "listened/recent" (p_most false) or "listened/most".
    void setListened(bool p_most, int p_count, const QString &p_label, int p_firstId = 1);
    // One of the member's albums with p_trackCount tracks, ids from
    // p_id * 1000 + 1, titled "<p_title> track <id>".
    void addMyAlbum(int p_id, const QString &p_title, int p_trackCount);
    // Waits p_ms before answering p_apiPath ("mymusic/like/album").
    void setDelay(const QString &p_apiPath, int p_ms);
    void setRefuseLikes(bool p_flagRefuse);

    // A member with some of everything and covers, for the hand runs.
    void installSample();

    struct State;

private:
    void routeLikes(Kind p_kind);

    FakeBugs &m_fake;
    std::shared_ptr<State> m_state;
};
