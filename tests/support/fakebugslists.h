#pragma once
// Paged Bugs lists for the page tests and hand runs: a route of the fake
// Bugs API that answers "size" items of page "page" (both from the query)
// out of a total, with "pager" → "last_yn" true on the page that reaches
// the end, covers below the fake's "/images/" and a delay of its own.
#include "fakebugs.h"

#include <functional>

namespace FakeBugsLists {

enum class Kind { Track, Artist, Album, PdAlbum, Video };

// One API object of the kind; the title carries the id and p_label
// ("<label> <id>"), so a test sees which request filled a row.
QJsonObject item(Kind p_kind, int p_id, const QString &p_label, const QString &p_imageBase);

// The page "page" of "size" items (both from p_query, from 1) of p_items,
// "last_yn" true on the page that reaches the end.
FakeHttpServer::Reply pageOf(const QJsonArray &p_items, const QUrlQuery &p_query);

// Answers p_apiPath with p_total items of the kind, paged by the query;
// items are numbered from 1 across the pages.
void route(FakeBugs &p_fake, const QString &p_apiPath, Kind p_kind, int p_total, const QString &p_label,
           int p_delayMs = 0);
// The five search paths ("search/track", "search/artist", "search/album",
// "search/musicpd/album", "search/mv") with p_total items each, labelled
// with the query that asked.
void routeSearch(FakeBugs &p_fake, int p_total, int p_delayMs = 0);

// The query value p_key of the last request to p_apiPath, as the fake
// decoded it.
QString lastQuery(const FakeBugs &p_fake, const QString &p_apiPath, const QString &p_key);

} // namespace FakeBugsLists
