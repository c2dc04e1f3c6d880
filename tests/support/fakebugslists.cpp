#include "fakebugslists.h"

#include <QUrlQuery>

namespace FakeBugsLists {

QJsonObject item(Kind p_kind, int p_id, const QString &p_label, const QString &p_imageBase)
{
    const QString title = QStringLiteral("%1 %2").arg(p_label).arg(p_id);
    switch (p_kind) {
    case Kind::Track:
        return FakeBugs::track(p_id, title, {"Artist"}, 0, p_imageBase);
    case Kind::Artist:
        return FakeBugs::artist(p_id, title, p_imageBase);
    case Kind::Album:
        return FakeBugs::album(p_id, title, {"Artist"}, p_imageBase);
    case Kind::PdAlbum:
        return FakeBugs::pdAlbum(p_id, title, "PD", p_imageBase);
    case Kind::Video:
        // Video leaves the switch for the return below it, so the function ends in a return
        // whatever the kind.
        break;
    }
    return FakeBugs::video(p_id, title, "03:10", p_imageBase);
}

FakeHttpServer::Reply pageOf(const QJsonArray &p_items, const QUrlQuery &p_query)
{
    // toInt gives 0 for a missing or non-numeric value and qMax raises that to 1, as for the page
    // below, so a query with neither gets the first item alone.
    const int size = qMax(1, p_query.queryItemValue("size").toInt());
    const int page = qMax(1, p_query.queryItemValue("page").toInt());
    // With 25 items and size 10, page 3 starts at index 20 and holds 20 to 24; 30 >= 25 marks it
    // as the last. A page past the end is empty and also marked last.
    const int first = (page - 1) * size;
    QJsonArray list;
    for (int i = first; i < p_items.size() && i < first + size; ++i)
        list.append(p_items.at(i));
    return FakeHttpServer::Reply::json(FakeBugs::listReply(list, true, first + size >= p_items.size()));
}

namespace {

FakeHttpServer::Reply pagedReply(Kind p_kind, int p_total, const QString &p_label, const QString &p_imageBase,
                                 const QUrlQuery &p_query)
{
    QJsonArray all;
    for (int id = 1; id <= p_total; ++id)
        all.append(item(p_kind, id, p_label, p_imageBase));
    return pageOf(all, p_query);
}

} // namespace

void route(FakeBugs &p_fake, const QString &p_apiPath, Kind p_kind, int p_total, const QString &p_label,
           int p_delayMs)
{
    const QString base = p_fake.imageBase();
    p_fake.route(p_apiPath, [=](const FakeHttpServer::Request &p_request) {
        FakeHttpServer::Reply reply = pagedReply(p_kind, p_total, p_label, base, p_request.query);
        reply.delayMs = p_delayMs;
        return reply;
    });
}

void routeSearch(FakeBugs &p_fake, int p_total, int p_delayMs)
{
    const QString base = p_fake.imageBase();
    const QList<QPair<QString, Kind>> paths{{"search/track", Kind::Track},
                                            {"search/artist", Kind::Artist},
                                            {"search/album", Kind::Album},
                                            {"search/musicpd/album", Kind::PdAlbum},
                                            {"search/mv", Kind::Video}};
    for (const auto &path : paths) {
        const Kind kind = path.second;
        p_fake.route(path.first, [=](const FakeHttpServer::Request &p_request) {
            // Percent escapes are decoded first, so a search for "a%20b" titles its first row "a b
            // 1".
            const QString word = p_request.query.queryItemValue("query", QUrl::FullyDecoded);
            FakeHttpServer::Reply reply = pagedReply(kind, p_total, word, base, p_request.query);
            reply.delayMs = p_delayMs;
            return reply;
        });
    }
}

QString lastQuery(const FakeBugs &p_fake, const QString &p_apiPath, const QString &p_key)
{
    return p_fake.last(p_apiPath).query.queryItemValue(p_key, QUrl::FullyDecoded);
}

} // namespace FakeBugsLists
