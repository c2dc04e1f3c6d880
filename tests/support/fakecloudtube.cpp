/*
 * Answers LirkTube requests for menus, playlists, friends, stars and subscriptions from JSON kept
 * in the fake cloud's state, so a test can change an answer between two requests. The setters
 * write that state, and the install functions register handlers that read it when a request comes
 * in. Those handlers run inside routeOf, which looks up a refusal and a delay by path and checks
 * the caller where the route asks for it. Requests write state too: a star shows up in starOf, a
 * new or cancelled subscription in subscriptions. The builders at the end make the JSON entries
 * the setters take.
 */
#include "fakecloudtube.h"

#include "fakecloudmember.h"
#include "fakecloudtubemember.h"
#include "fakepng.h"

namespace FakeCloudTube {

namespace {

using Reply = FakeHttpServer::Reply;
using Request = FakeHttpServer::Request;

// The playlists, friends and subscriptions keys hold arrays and the total holds a number; the
// others hold objects keyed by menu name, playlist number or route path.
const QString KEY_MENUS = "tubeMenus";
const QString KEY_DETAILS = "tubeMenuDetails";
const QString KEY_MY = "tubeMyPlaylists";
const QString KEY_MY_TOTAL = "tubeMyTotal";
const QString KEY_FRIENDS = "tubeFriendPlaylists";
const QString KEY_RECORDS = "tubeRecords";
const QString KEY_STARS = "tubeStars";
const QString KEY_REFUSALS = "tubeRefusals";
const QString KEY_DELAYS = "tubeDelays";
const QString KEY_SUBSCRIPTIONS = "tubeSubscriptions";

QString form(const Request &p_request, const QString &p_key)
{
    return FakeCloudTubeMember::formValue(p_request, p_key);
}

// Tells whether the key is there at all, whatever its value: routes choose their answer by it, and
// formValue gives an empty string for a missing key as well as for an empty one.
bool hasForm(const Request &p_request, const QString &p_key)
{
    for (const QByteArray &pair : p_request.body.split('&'))
        if (QUrl::fromPercentEncoding(pair.left(pair.indexOf('='))) == p_key)
            return true;
    return false;
}

QJsonObject stateObject(FakeCloud *p_cloud, const QString &p_key)
{
    return p_cloud->state().value(p_key).toObject();
}

void setInState(FakeCloud &p_cloud, const QString &p_key, const QString &p_name, const QJsonValue &p_value)
{
    // QJsonObject is a value, so the map read here is a copy: without the write back the new entry
    // would be lost. Other names in the map stay, an entry of the same name is replaced.
    QJsonObject map = p_cloud.state().value(p_key).toObject();
    map.insert(p_name, p_value);
    p_cloud.state()[p_key] = map;
}

// [p_start, p_end) of p_all, clipped.
QJsonArray slice(const QJsonArray &p_all, int p_start, int p_end)
{
    QJsonArray part;
    // Of 10 entries, 8 to 12 gives entries 8 and 9; a start at or past the end gives an empty
    // array.
    for (int i = qMax(0, p_start); i < qMin(p_all.size(), p_end); ++i)
        part.append(p_all.at(i));
    return part;
}

// The URL's range wins over the body's, and range_end means different things in them: start 20 and
// end 40 gives entries 20 to 39 from the URL, but 20 to 59 from the body. A range_end missing from
// either reads as 0.
QJsonArray inRange(const Request &p_request, const QJsonArray &p_all)
{
    if (p_request.query.hasQueryItem("range_start"))
        return slice(p_all, p_request.query.queryItemValue("range_start").toInt(),
                     p_request.query.queryItemValue("range_end").toInt());
    // In the body the paged lists ask "range_end" videos from "range_start".
    if (hasForm(p_request, "range_start")) {
        const int start = form(p_request, "range_start").toInt();
        return slice(p_all, start, start + form(p_request, "range_end").toInt());
    }
    return p_all;
}

// The total counts p_all and not the part sent, so a client that pages can tell that more entries
// follow.
Reply listReply(const QString &p_key, const QJsonArray &p_all, const QJsonArray &p_part)
{
    return Reply::json(QJsonObject{{p_key, p_part}, {"totalcount", p_all.size()}});
}

bool isMember(const QString &p_token, const Request &p_request)
{
    const QByteArray authorization = p_request.header("Authorization");
    return p_token.isEmpty() ? !authorization.trimmed().isEmpty() : authorization == "Bearer " + p_token.toUtf8();
}

// Every route: refusals and delays first, the member check where asked.
FakeHttpServer::Handler routeOf(FakeCloud *p_cloud, const QString &p_path, const QString &p_token, bool p_flagMember,
                                FakeHttpServer::Handler p_answer)
{
    // The copies captured here let the handler outlive this call, but p_cloud is a plain pointer
    // and must live as long as the route. Refusal, delay and state are looked up per request, so
    // setters work after install too.
    return [=](const Request &p_request) {
        Reply reply;
        // A path without an entry reads as Answer. The refusal is tested before the member check,
        // so a route set to Failure gives 500 even to a caller who would otherwise get 401.
        const int refusal = stateObject(p_cloud, KEY_REFUSALS).value(p_path).toInt(Answer);
        if (refusal == Failure)
            reply = Reply::withStatus(500);
        else if (refusal == Declined)
            reply = Reply::json(QJsonObject{{"result", "fail"}, {"status", "fail"}, {"message", "declined"}});
        else if (p_flagMember && FakeCloudMember::callerOf(*p_cloud, p_request).kind == FakeCloudMember::Caller::SignedUp)
            reply = listReply("playlists", QJsonArray(), QJsonArray()); // a new member's lists are empty
        else if (p_flagMember && !isMember(p_token, p_request))
            reply = FakeCloud::refused();
        else
            reply = p_answer(p_request);
        // Set after the branches, so refusals and 401 replies are delayed as well; a path without
        // an entry waits 0 ms.
        reply.delayMs = stateObject(p_cloud, KEY_DELAYS).value(p_path).toInt();
        return reply;
    };
}

// A 16:9 picture whose colour follows its name, so neighbours differ.
QByteArray pictureBytes(const QString &p_name)
{
    // The remainder keeps the hue within 0 to 359, the range fromHsv takes; saturation and value
    // are fixed, so pictures differ in hue alone.
    return FakePng::filled(QSize(64, 36), QColor::fromHsv(int((qHash(p_name) * 2654435761u) % 360), 110, 190));
}

// A form with "submenu" is answered from the details even if it also has a "name". An unknown name
// gives an empty array, not an error.
Reply menuReply(FakeCloud *p_cloud, const Request &p_request)
{
    if (hasForm(p_request, "submenu"))
        return Reply::json(
            QJsonObject{{"submenu", stateObject(p_cloud, KEY_DETAILS).value(form(p_request, "submenu")).toArray()}});
    return Reply::json(QJsonObject{{"submenu", stateObject(p_cloud, KEY_MENUS).value(form(p_request, "name")).toArray()}});
}

Reply myPlaylistsByRange(FakeCloud *p_cloud, const Request &p_request)
{
    const QJsonArray all = p_cloud->state().value(KEY_MY).toArray();
    // An unset total reads as -1, and a negative one falls back to the real count. With 3
    // playlists and a total of 50 the reply claims 50, while ranges past the third entry come back
    // empty.
    const int total = p_cloud->state().value(KEY_MY_TOTAL).toInt(-1);
    return Reply::json(
        QJsonObject{{"playlists", inRange(p_request, all)}, {"totalcount", total < 0 ? all.size() : total}});
}

Reply friendsReply(FakeCloud *p_cloud, const Request &p_request)
{
    const QJsonArray all = p_cloud->state().value(KEY_FRIENDS).toArray();
    int page = 0;
    // The body can set the size but not the page, so it gets the first entries, or the whole list
    // without a size. From the URL, page 2 of size 10 over 25 friends slices 20 to 30 and gives
    // the last 5.
    int size = p_request.json().value("size").toInt(all.size());
    if (p_request.query.hasQueryItem("page")) {
        page = p_request.query.queryItemValue("page").toInt();
        size = p_request.query.queryItemValue("size").toInt();
    }
    return listReply("playlists", all, slice(all, page * size, (page + 1) * size));
}

} // namespace

void install(FakeCloud &p_cloud, const QString &p_token)
{
    // Handlers capture this pointer by value; capturing the reference itself by value would try to
    // copy the cloud, and they would not see later changes to its state.
    FakeCloud *cloud = &p_cloud;
    // Refusals and delays are keyed by the path without its base, so one setRefusal on "/menu/get"
    // covers both menu routes. The reference captures are fine because this helper is used during
    // install alone.
    const auto add = [&](FakeCloud::Base p_base, const QString &p_path, bool p_flagMember, FakeHttpServer::Handler p_answer) {
        p_cloud.route(p_base, p_path, routeOf(cloud, p_path, p_token, p_flagMember, std::move(p_answer)));
    };
    const auto menu = [cloud](const Request &p_request) { return menuReply(cloud, p_request); };
    add(FakeCloud::LegacyMod, "/menu/get", false, menu);
    add(FakeCloud::LegacyModBeta, "/menu/get", false, menu);
    // The playlists of the type the body asks ("youtube" from LirkTube);
    // the music pages ask without one and get the music playlists.
    add(FakeCloud::LegacyV3, "/playlist", true, [cloud](const Request &p_request) {
        // A missing type counts as "music" on both sides, in the request and in a stored playlist.
        // The total is that of the matching playlists; the one from setMyPlaylistsTotal plays no
        // part here.
        const QString type = p_request.json().value("type").toString(QStringLiteral("music"));
        QJsonArray all;
        for (const QJsonValue &playlist : cloud->state().value(KEY_MY).toArray())
            if (playlist.toObject().value("type").toString(QStringLiteral("music")) == type)
                all.append(playlist);
        return listReply("playlists", all, all);
    });
    // The record needs no member; the list of the member's playlists does.
    p_cloud.route(FakeCloud::LegacyMod, "/playlist/fetch", [=](const Request &p_request) {
        // Whether a member is needed depends on the body, so routeOf is built per request with the
        // flag that fits. Both forms pass the same path and so share one refusal and one delay.
        if (!hasForm(p_request, "no"))
            return routeOf(cloud, "/playlist/fetch", p_token, true, [cloud](const Request &p_inner) {
                return myPlaylistsByRange(cloud, p_inner);
            })(p_request);
        return routeOf(cloud, "/playlist/fetch", p_token, false, [cloud](const Request &p_inner) {
            const QString no = form(p_inner, "no");
            QJsonObject record = stateObject(cloud, KEY_RECORDS).value(no).toObject();
            // A record that was never set, or was set empty, still answers with its number: "42"
            // gives {"no": 42}.
            if (record.isEmpty())
                record.insert("no", no.toInt());
            return Reply::json(record);
        })(p_request);
    });
    add(FakeCloud::LegacyModBeta, "/playlist/fetch", true,
        [cloud](const Request &p_request) { return myPlaylistsByRange(cloud, p_request); });
    const auto friends = [cloud](const Request &p_request) { return friendsReply(cloud, p_request); };
    add(FakeCloud::LegacyV3, "/playlist/friend", true, friends);
    add(FakeCloud::LegacyV3Beta, "/playlist/friend", true, friends);
    add(FakeCloud::LegacyMod, "/playlist/track/fetch", false, [cloud](const Request &p_request) {
        // The tracks live in FakeCloudTubeMember's state, keyed by the playlist number as text,
        // just as the form sends it.
        const QJsonArray all = FakeCloudTubeMember::playlistTracks(*cloud, form(p_request, "playlistno"));
        return listReply("tracks", all, inRange(p_request, all));
    });
    add(FakeCloud::LegacyModBeta, "/playlist/star/modify", false, [cloud](const Request &p_request) {
        // Kept under the form's number as text, which starOf matches by turning its int into a
        // string. A missing star is kept as 0.
        setInState(*cloud, KEY_STARS, form(p_request, "no"), form(p_request, "star").toInt());
        return Reply::json(QJsonObject{{"status", "ok"}});
    });
}

void installHomeFriends(FakeCloud &p_cloud, const QString &p_token)
{
    FakeCloud *cloud = &p_cloud;
    // Reads the same friends list as "/playlist/friend", but under its own path, so it is refused
    // and delayed separately.
    p_cloud.route(FakeCloud::LegacyMod, "/user/friend/fetch",
                  routeOf(cloud, "/user/friend/fetch", p_token, true,
                          [cloud](const Request &p_request) { return friendsReply(cloud, p_request); }));
}

void installSubscriptions(FakeCloud &p_cloud)
{
    FakeCloud *cloud = &p_cloud;
    const auto add = [&](FakeCloud::Base p_base, const QString &p_path, FakeHttpServer::Handler p_answer) {
        // No token and no member check: these routes tell a guest by the form's empty "username",
        // not by the Authorization header.
        p_cloud.route(p_base, p_path, routeOf(cloud, p_path, QString(), false, std::move(p_answer)));
    };
    const auto list = [cloud](const Request &p_request) {
        // No member goes without a name: a guest follows no channel.
        if (form(p_request, "username").isEmpty())
            return Reply::json(QJsonObject{{"array", QJsonArray()}});
        const QJsonArray all = subscriptions(*cloud);
        // Presence decides, so a form with an empty channel_id still filters instead of getting
        // the whole list.
        if (!hasForm(p_request, "channel_id"))
            return Reply::json(QJsonObject{{"array", all}});
        QJsonArray found;
        for (const QJsonValue &entry : all)
            if (entry.toObject().value("channel_id").toString() == form(p_request, "channel_id"))
                found.append(entry);
        return Reply::json(QJsonObject{{"array", found}});
    };
    add(FakeCloud::LegacyModBeta, "/user/subscribe/get", list);
    // Hand runs give the beta base the release base's address.
    add(FakeCloud::LegacyMod, "/user/subscribe/get", list);
    // Builds the handler for both routes, which differ just in whether the channel is appended
    // again after it was taken out.
    const auto change = [cloud](bool p_flagAdd) {
        return [cloud, p_flagAdd](const Request &p_request) {
            const QString id = form(p_request, "channel_id");
            QJsonArray kept;
            // Dropping the id first keeps it from being listed twice: subscribing again moves the
            // channel to the end, and cancelling an unknown id leaves the list as it was. A new
            // entry uses its id as title, since the form is read for nothing else.
            for (const QJsonValue &entry : subscriptions(*cloud))
                if (entry.toObject().value("channel_id").toString() != id)
                    kept.append(entry);
            if (p_flagAdd)
                kept.append(channel(id, id));
            setSubscriptions(*cloud, kept);
            return Reply::json(QJsonObject{{"result", "success"}});
        };
    };
    add(FakeCloud::LegacyMod, "/user/subscribe/new", change(true));
    add(FakeCloud::LegacyMod, "/user/subscribe/cancel", change(false));
}

void setSubscriptions(FakeCloud &p_cloud, const QJsonArray &p_channels)
{
    p_cloud.state()[KEY_SUBSCRIPTIONS] = p_channels;
}

QJsonArray subscriptions(FakeCloud &p_cloud)
{
    return p_cloud.state().value(KEY_SUBSCRIPTIONS).toArray();
}

QJsonObject channel(const QString &p_channelId, const QString &p_title, const QString &p_avatar)
{
    return QJsonObject{{"channel_id", p_channelId},
                       {"title", p_title},
                       {"thumbnails", QJsonObject{{"default", QJsonObject{{"url", p_avatar}}}}}};
}

void setMenu(FakeCloud &p_cloud, const QString &p_name, const QJsonArray &p_submenu)
{
    setInState(p_cloud, KEY_MENUS, p_name, p_submenu);
}

void setMenuDetail(FakeCloud &p_cloud, const QString &p_submenu, const QJsonArray &p_entries)
{
    setInState(p_cloud, KEY_DETAILS, p_submenu, p_entries);
}

void setMyPlaylists(FakeCloud &p_cloud, const QJsonArray &p_playlists)
{
    p_cloud.state()[KEY_MY] = p_playlists;
}

void setMyPlaylistsTotal(FakeCloud &p_cloud, int p_total)
{
    p_cloud.state()[KEY_MY_TOTAL] = p_total;
}

void setFriendPlaylists(FakeCloud &p_cloud, const QJsonArray &p_playlists)
{
    p_cloud.state()[KEY_FRIENDS] = p_playlists;
}

void setPlaylistRecord(FakeCloud &p_cloud, int p_no, const QJsonObject &p_record)
{
    // JSON object keys are strings and the form's "no" arrives as text, so the number is stored as
    // its decimal text.
    setInState(p_cloud, KEY_RECORDS, QString::number(p_no), p_record);
}

// Gives 0 both for a playlist never starred and for one whose star was set to 0.
int starOf(FakeCloud &p_cloud, int p_no)
{
    return p_cloud.state().value(KEY_STARS).toObject().value(QString::number(p_no)).toInt();
}

void setRefusal(FakeCloud &p_cloud, const QString &p_path, Refusal p_refusal)
{
    // p_path has to equal the path given to routeOf, without the base. The refusal stays in force
    // until it is set to Answer.
    setInState(p_cloud, KEY_REFUSALS, p_path, int(p_refusal));
}

void setDelay(FakeCloud &p_cloud, const QString &p_path, int p_ms)
{
    setInState(p_cloud, KEY_DELAYS, p_path, p_ms);
}

QString thumbnail(FakeCloud &p_cloud, const QString &p_name)
{
    const QString path = "/tube/thumb/" + p_name + ".png";
    // The route is registered before the address is handed out, so the picture can be fetched at
    // once. The same name gives the same address again.
    p_cloud.server().route(path, Reply::bytes(pictureBytes(p_name), "image/png"));
    return p_cloud.server().baseUrl() + path;
}

QJsonObject video(int p_no, const QString &p_id, const QString &p_thumbnail)
{
    // The view count is sent as text and grows with the number, "3000" for video 3; the duration
    // is ISO 8601 for 3 minutes 5 seconds.
    return QJsonObject{
        {"no", p_no},
        {"star", 0},
        {"title", QStringLiteral("Video %1").arg(p_no)},
        {"playurl", "https://www.youtube.com/watch?v=" + p_id},
        {"favorites", "0"},
        {"snippet", QJsonObject{{"channelId", "UC" + p_id},
                                {"channelTitle", QStringLiteral("Channel %1").arg(p_no)},
                                {"thumbnails", QJsonObject{{"medium", QJsonObject{{"url", p_thumbnail}}}}}}},
        {"contentDetails", QJsonObject{{"duration", "PT3M5S"}}},
        {"statistic", QJsonObject{{"viewCount", QString::number(1000 * p_no)}}},
    };
}

QJsonArray videos(int p_count, int p_firstNo, const QString &p_thumbnail)
{
    QJsonArray all;
    for (int no = p_firstNo; no < p_firstNo + p_count; ++no)
        all.append(video(no, QStringLiteral("v%1").arg(no), p_thumbnail));
    return all;
}

QJsonObject playlist(int p_no, const QString &p_type, const QString &p_username, const QString &p_coverimg)
{
    // The "totalcount" is 0 whatever tracks setPlaylistTracks stores for this number.
    return QJsonObject{{"no", p_no},         {"title", QStringLiteral("List %1").arg(p_no)},
                       {"type", p_type},     {"username", p_username},
                       {"coverimg", p_coverimg}, {"totalcount", 0}, {"toshare", "1"}};
}

QJsonArray playlists(int p_count, int p_firstNo, const QString &p_type, const QString &p_coverimg)
{
    QJsonArray all;
    for (int no = p_firstNo; no < p_firstNo + p_count; ++no)
        all.append(playlist(no, p_type, QStringLiteral("owner"), p_coverimg));
    return all;
}

QJsonObject menuEntry(const QString &p_nm, const QJsonArray &p_urls)
{
    return QJsonObject{{"nm", p_nm}, {"_URLs", p_urls}};
}

} // namespace FakeCloudTube
