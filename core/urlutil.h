#pragma once
// URL pieces built from outside text: form values are encoded in full ("+"
// included, which a server would read as a blank) and path values stay one
// segment, so typed text arrives as typed and cannot add fields or steps.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace UrlUtil {

// Appends p_key = p_value taken as raw text: nothing in it is read as an
// encoding, so "%41", "+", "&", "=" and non-ASCII text reach the server as
// typed. Every form or query value from a user or a reply goes in this way.
void addValue(QUrlQuery &p_query, const QString &p_key, const QString &p_value);

// "k=v&k2=v2" with every character but the unreserved ones percent-encoded.
QByteArray encodeQuery(const QUrlQuery &p_query);
// The same, except that the items named in p_literalValues are sent with
// the given wire value as it stands (a fixed value the server must get
// unencoded, such as a "+"-joined scope list).
QByteArray encodeQuery(const QUrlQuery &p_query, const QHash<QString, QByteArray> &p_literalValues);

// The URL with its query replaced by the fully encoded query; an empty
// query leaves the URL as it was given.
QUrl withQuery(const QUrl &p_url, const QUrlQuery &p_query);

// One encoded path segment; empty when the value is empty, "." or "..".
QString pathSegment(const QString &p_value);

// The URL without query, fragment and user info, as debug lines show it.
QString forLog(const QUrl &p_url);

// A folder path as it may be shown or kept: "smb://id:pw@host/music"
// becomes "smb://host/music"; a path without user info stays as it is.
QString withoutUserInfo(const QString &p_path);

} // namespace UrlUtil
