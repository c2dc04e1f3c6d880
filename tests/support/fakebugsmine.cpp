/*
 * Keeps one member's likes, played tracks and albums in a shared State and answers the API paths
 * from it. The constructor installs the list routes and "track/like"; setLiked adds a like route
 * per item and addMyAlbum a track route per album. Handlers read the State when a request comes
 * in, so later setter calls show in the next answer. The like routes edit the same lists that the
 * list routes serve, which is how an unlike makes a row disappear.
 */
#include "fakebugsmine.h"

#include <QHash>
#include <QUrlQuery>

#include <algorithm>

// Owned jointly by the FakeBugsMine object and the route handlers through shared pointers, so it
// lives as long as the last of them.
struct FakeBugsMine::State {
    QString imageBase;
    QHash<int, QJsonArray> liked; // by kind, the latest like first
    QJsonArray listenedRecent;
    QJsonArray listenedMost;
    QJsonArray myAlbums;
    // By album id, the tracks behind "myalbum/<id>/track".
    QHash<int, QJsonArray> myAlbumTracks;
    // By API path, in milliseconds; a path without an entry reads as 0, no delay.
    QHash<QString, int> delays;
    bool flagRefuseLikes = false;
};

namespace {

using MineKind = FakeBugsLists::Kind;
using MineReply = FakeHttpServer::Reply;
using MineRequest = FakeHttpServer::Request;

// How the API names an item of the kind: its id and name keys and the
// path step of its like ("musicpd/album").
struct MineKeys {
    QString id;
    QString name;
    QString like;
};

MineKeys mineKeys(MineKind p_kind)
{
    switch (p_kind) {
    case MineKind::Track:
        return {"track_id", "track_title", "track"};
    case MineKind::Artist:
        return {"artist_id", "artist_nm", "artist"};
    case MineKind::PdAlbum:
        return {"es_album_id", "title", "musicpd/album"};
    default:
        // Album lands here, and so would Video, which has no case of its own.
        return {"album_id", "title", "album"};
    }
}

QString mineListPath(MineKind p_kind)
{
    return p_kind == MineKind::PdAlbum ? QStringLiteral("mymusic/like/musicpd/album")
                                       : QStringLiteral("mymusic/like/") + mineKeys(p_kind).like;
}

// The kinds that get a liked list route in the constructor; Video is not among them.
const QList<MineKind> MINE_KINDS{MineKind::Track, MineKind::Album, MineKind::Artist, MineKind::PdAlbum};

QJsonObject mineLikedItem(MineKind p_kind, int p_id, const QString &p_label, const QString &p_imageBase)
{
    QJsonObject item = FakeBugsLists::item(p_kind, p_id, p_label, p_imageBase);
    // Marks the item as liked by the member; insert replaces an "adhoc_attr" the item may already
    // have.
    item.insert("adhoc_attr", QJsonObject{{"likes_yn", true}});
    return item;
}

QJsonArray mineSortedByName(QJsonArray p_items, const QString &p_key)
{
    // The values are copied to a QList for sorting and then back into a new array. The sort is
    // stable, so names that differ in case alone keep their order, the latest like first. Names
    // compare as text: "Liked song 10" comes before "Liked song 9".
    QList<QJsonValue> values(p_items.begin(), p_items.end());
    std::stable_sort(values.begin(), values.end(), [&p_key](const QJsonValue &a, const QJsonValue &b) {
        return a.toObject().value(p_key).toString().compare(b.toObject().value(p_key).toString(),
                                                              Qt::CaseInsensitive)
               < 0;
    });
    QJsonArray sorted;
    for (const QJsonValue &value : values)
        sorted.append(value);
    return sorted;
}

// Returns the index of the first item with the id, or -1, which callers must test before removing.
int mineIndexOf(const QJsonArray &p_items, const QString &p_idKey, int p_id)
{
    for (int i = 0; i < p_items.size(); ++i)
        if (p_items.at(i).toObject().value(p_idKey).toInt() == p_id)
            return i;
    return -1;
}

} // namespace

FakeBugsMine::FakeBugsMine(FakeBugs &p_fake)
    : m_fake(p_fake), m_state(std::make_shared<State>())
{
    m_state->imageBase = p_fake.imageBase();
    // The handlers capture this local pointer instead of the object, which lets them work after
    // the object is gone.
    const std::shared_ptr<State> state = m_state;
    // Wraps a function that yields a full list into a handler that pages it. Both the list and the
    // delay are looked up per request, so setDelay also works on routes that are already
    // installed.
    auto answer = [state](const QString &p_apiPath, std::function<QJsonArray(const MineRequest &)> p_items) {
        return [state, p_apiPath, p_items](const MineRequest &p_request) {
            MineReply reply = FakeBugsLists::pageOf(p_items(p_request), p_request.query);
            reply.delayMs = state->delays.value(p_apiPath);
            return reply;
        };
    };
    for (MineKind kind : MINE_KINDS) {
        const QString path = mineListPath(kind);
        m_fake.route(path, answer(path, [state, kind](const MineRequest &p_request) {
                         const QJsonArray items = state->liked.value(int(kind));
                         // Any sort other than "name", or none, gives the stored order.
                         return p_request.query.queryItemValue("sort") == "name"
                                    ? mineSortedByName(items, mineKeys(kind).name)
                                    : items;
                     }));
    }
    const QString recent = QStringLiteral("mymusic/track/listened/recent");
    const QString most = QStringLiteral("mymusic/track/listened/most");
    m_fake.route(recent, answer(recent, [state](const MineRequest &) { return state->listenedRecent; }));
    m_fake.route(most, answer(most, [state](const MineRequest &) { return state->listenedMost; }));
    m_fake.route("myalbum", answer("myalbum", [state](const MineRequest &) { return state->myAlbums; }));
    // A track's like goes away by "track/like" with "track_ids".
    m_fake.route("track/like", [state](const MineRequest &p_request) {
        // Refusing before the list is touched keeps the likes as they were.
        if (state->flagRefuseLikes)
            return MineReply::json(QJsonObject{{"ret_code", 1}, {"ret_msg", "refused"}});
        // A reference into the State, so removals last; operator[] makes an empty list if no
        // tracks were set yet.
        QJsonArray &tracks = state->liked[int(MineKind::Track)];
        // The ids come separated by commas: "201,203" takes out both tracks, and an id that is not
        // in the list is skipped.
        for (const QString &id : p_request.query.queryItemValue("track_ids").split(',')) {
            const int index = mineIndexOf(tracks, "track_id", id.toInt());
            if (index >= 0)
                tracks.removeAt(index);
        }
        return MineReply::json(FakeBugs::resultReply({{"likes_yn", false}}));
    });
}

// Replaces the whole list of the kind, then installs the like routes for its items. First id 201
// with a count of 24 gives 201 to 224; a count of 0 empties the list and adds no routes.
void FakeBugsMine::setLiked(Kind p_kind, int p_count, const QString &p_label, int p_firstId)
{
    QJsonArray items;
    for (int id = p_firstId; id < p_firstId + p_count; ++id)
        items.append(mineLikedItem(p_kind, id, p_label, m_state->imageBase));
    m_state->liked[int(p_kind)] = items;
    routeLikes(p_kind);
}

QJsonArray FakeBugsMine::liked(Kind p_kind) const
{
    return m_state->liked.value(int(p_kind));
}

// Installs one route per item in the list at this moment, such as "track/201/like" or
// "musicpd/album/501/like". It has to run after the list is filled. The handler keeps its own copy
// of the item, so a POST can bring back one that a DELETE took out.
void FakeBugsMine::routeLikes(Kind p_kind)
{
    const std::shared_ptr<State> state = m_state;
    const QString idKey = mineKeys(p_kind).id;
    for (const QJsonValue &value : m_state->liked.value(int(p_kind))) {
        const QJsonObject item = value.toObject();
        const int id = item.value(idKey).toInt();
        const QString path = QStringLiteral("%1/%2/like").arg(mineKeys(p_kind).like).arg(id);
        // POST likes (to the front), DELETE unlikes.
        m_fake.route(path, [state, p_kind, idKey, id, item](const MineRequest &p_request) {
            if (state->flagRefuseLikes)
                return MineReply::json(QJsonObject{{"ret_code", 1}, {"ret_msg", "refused"}});
            QJsonArray &items = state->liked[int(p_kind)];
            const int index = mineIndexOf(items, idKey, id);
            const bool flagLike = p_request.method == "POST";
            // Removing first keeps the item single: a repeated POST moves it to the front instead
            // of adding it twice. A method other than POST counts as an unlike.
            if (index >= 0)
                items.removeAt(index);
            if (flagLike)
                items.prepend(item);
            return MineReply::json(FakeBugs::resultReply({{"likes_yn", flagLike}}));
        });
    }
}

// Replaces one of the two lists; no route is added, since the constructor's handlers read them
// from the State.
void FakeBugsMine::setListened(bool p_most, int p_count, const QString &p_label, int p_firstId)
{
    QJsonArray tracks;
    for (int id = p_firstId; id < p_firstId + p_count; ++id)
        tracks.append(FakeBugsLists::item(Kind::Track, id, p_label, m_state->imageBase));
    (p_most ? m_state->listenedMost : m_state->listenedRecent) = tracks;
}

// Adds the album to the end of the member's list and installs its track route. Calling it again
// with the same id lists the album twice but replaces its tracks.
void FakeBugsMine::addMyAlbum(int p_id, const QString &p_title, int p_trackCount)
{
    m_state->myAlbums.append(FakeBugs::myAlbum(p_id, p_title, p_trackCount, m_state->imageBase));
    QJsonArray tracks;
    // Album 11 with 40 tracks gets ids 11001 to 11040. Up to 1000 tracks an album's ids stay clear
    // of the next album's; a count of 0 leaves the list empty.
    for (int id = p_id * 1000 + 1; id <= p_id * 1000 + p_trackCount; ++id)
        tracks.append(FakeBugsLists::item(Kind::Track, id, p_title + " track", m_state->imageBase));
    m_state->myAlbumTracks[p_id] = tracks;
    const std::shared_ptr<State> state = m_state;
    const QString path = QStringLiteral("myalbum/%1/track").arg(p_id);
    m_fake.route(path, [state, p_id, path](const MineRequest &p_request) {
        MineReply reply = FakeBugsLists::pageOf(state->myAlbumTracks.value(p_id), p_request.query);
        reply.delayMs = state->delays.value(path);
        return reply;
    });
}

// The path must match the routed one to the letter, as in "myalbum/11/track", because the list
// handlers look it up by that string.
void FakeBugsMine::setDelay(const QString &p_apiPath, int p_ms)
{
    m_state->delays.insert(p_apiPath, p_ms);
}

void FakeBugsMine::setRefuseLikes(bool p_flagRefuse)
{
    m_state->flagRefuseLikes = p_flagRefuse;
}

// The first ids are spaced so that no two of these lists share an id: tracks run from 201 to 224,
// albums from 301 to 314, and the two played lists from 601 and 651. The last album has no tracks
// and so shows an empty page.
void FakeBugsMine::installSample()
{
    setLiked(Kind::Track, 24, "Liked song", 201);
    setLiked(Kind::Album, 14, "Liked album", 301);
    setLiked(Kind::Artist, 9, "Liked artist", 401);
    setLiked(Kind::PdAlbum, 7, "Liked PD album", 501);
    setListened(false, 5, "Played lately", 601);
    setListened(true, 5, "Played most", 651);
    addMyAlbum(11, "Evening walk", 40);
    addMyAlbum(12, "Morning coffee", 12);
    addMyAlbum(13, "Road trip with friends", 31);
    addMyAlbum(14, "Empty for now", 0);
}
