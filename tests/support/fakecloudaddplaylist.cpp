/*
 * Serves fixed playlist lists and change replies behind a bearer check, and takes multipart
 * uploads apart for inspection. The changes store nothing, so a track added through them does not
 * show up in the lists. multipartParts finds the boundary in the request's header, cuts the body
 * at the delimiters and lets readPart split a piece into headers and content.
 */
#include "fakecloudaddplaylist.h"

#include <QRegularExpression>

namespace FakeCloudAddPlaylist {

namespace {

using Reply = FakeHttpServer::Reply;
using Request = FakeHttpServer::Request;

FakeHttpServer::Handler playlistsFor(const QString &p_token, const QJsonArray &p_playlists)
{
    return FakeCloud::bearerOnly(p_token, [p_playlists](const Request &) {
        // The count is taken from the list itself, so the two agree.
        return Reply::json(QJsonObject{{"playlists", p_playlists}, {"totalcount", p_playlists.size()}});
    });
}

// The value of p_key="..." (or p_key=...) in a header line.
QByteArray headerParameter(const QByteArray &p_header, const QByteArray &p_key)
{
    // Group 2 holds a quoted value and group 3 a bare one, which ends at a semicolon or white
    // space: boundary="abc" and boundary=abc both give abc.
    const QRegularExpression pattern(QString::fromLatin1(p_key) + QStringLiteral("=(\"([^\"]*)\"|([^;\\s]*))"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(p_header));
    if (!match.hasMatch())
        return QByteArray();
    return (match.captured(2).isEmpty() ? match.captured(3) : match.captured(2)).toLatin1();
}

FormPart readPart(const QByteArray &p_raw)
{
    FormPart part;
    // A blank line ends the headers; a piece without one yields an empty part that still keeps its
    // place in the list.
    const int split = p_raw.indexOf("\r\n\r\n");
    if (split < 0)
        return part;
    for (const QByteArray &line : p_raw.left(split).split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const int colon = trimmed.indexOf(':');
        if (colon < 0)
            continue;
        // Header names are case-insensitive, so they are compared in lower case.
        const QByteArray name = trimmed.left(colon).trimmed().toLower();
        const QByteArray value = trimmed.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            part.name = headerParameter(value, "name");
            part.fileName = headerParameter(value, "filename");
        } else if (name == "content-type") {
            part.contentType = value;
        }
    }
    // Skips the four bytes of the blank line and keeps the rest byte for byte, as a file may be
    // binary.
    part.body = p_raw.mid(split + 4);
    return part;
}

} // namespace

void serveMusicPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists)
{
    p_cloud.route(FakeCloud::LegacyV3, "/playlist", playlistsFor(p_token, p_playlists));
}

void serveTubePlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists)
{
    p_cloud.route(FakeCloud::LegacyMod, "/playlist/fetch", playlistsFor(p_token, p_playlists));
}

// The handler checks the token and ignores the rest of the request.
void serveChange(FakeCloud &p_cloud, FakeCloud::Base p_base, const QString &p_path, const QString &p_token,
                 const QJsonObject &p_reply, int p_status)
{
    p_cloud.route(p_base, p_path, FakeCloud::bearerOnly(p_token, [p_reply, p_status](const Request &) {
                      return Reply::json(p_reply, p_status);
                  }));
}

void serveThumbnailUpload(FakeCloud &p_cloud, const QString &p_token)
{
    serveChange(p_cloud, FakeCloud::LegacyV3, "/file/trackthumbnail", p_token, QJsonObject{{"result", "success"}});
}

QByteArray boundaryOf(const Request &p_request)
{
    return headerParameter(p_request.header("Content-Type"), "boundary");
}

QList<FormPart> multipartParts(const Request &p_request)
{
    QList<FormPart> parts;
    const QByteArray boundary = boundaryOf(p_request);
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    const QByteArray &body = p_request.body;
    int start = body.indexOf(delimiter);
    while (start >= 0) {
        start += delimiter.size();
        // Two dashes right after the delimiter close the multipart body.
        if (body.mid(start, 2) == "--")
            break;
        start += 2; // CRLF after the delimiter
        // The line break before a delimiter belongs to the delimiter, so it is left out of the
        // part. A part with no delimiter after it is dropped.
        const int end = body.indexOf("\r\n" + delimiter, start);
        if (end < 0)
            break;
        parts.append(readPart(body.mid(start, end - start)));
        // Steps over that line break to the dashes of the next delimiter, where the loop expects
        // to begin.
        start = end + 2;
    }
    return parts;
}

} // namespace FakeCloudAddPlaylist
