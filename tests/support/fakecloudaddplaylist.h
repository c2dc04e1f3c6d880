#pragma once
// The fake cloud's routes for putting tracks and videos into playlists:
// - the chooser's lists: "/playlist" (legacy v3, JSON, music playlists)
//   and "/playlist/fetch" (legacy mod, form, LirkTube playlists), both
//   {"playlists": [...], "totalcount"} with the playlists as given;
// - the changes ("/playlist/<no>/track/add", "/playlist/create" on legacy
//   v3; "/playlist/track/insert", "/playlist/new" on legacy mod beta),
//   answered with a given reply;
// - the thumbnail upload "/file/trackthumbnail" (legacy v3, multipart).
// Every route answers 401 unless the Authorization is "Bearer <token>".
#include "fakecloud.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace FakeCloudAddPlaylist {

struct FormPart {
    QByteArray name;
    QByteArray fileName;    // empty for a text part
    QByteArray contentType; // the part's own Content-Type, if any
    QByteArray body;
};

void serveMusicPlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists);
void serveTubePlaylists(FakeCloud &p_cloud, const QString &p_token, const QJsonArray &p_playlists);

// p_reply with p_status at p_path below p_base ("flagOk" is the client's
// reading of the status, so the reply leaves it out).
void serveChange(FakeCloud &p_cloud, FakeCloud::Base p_base, const QString &p_path, const QString &p_token,
                 const QJsonObject &p_reply, int p_status = 200);

// Accepts uploads with {"result": "success"}.
void serveThumbnailUpload(FakeCloud &p_cloud, const QString &p_token);

// The boundary named by the request's Content-Type, quoted or not.
QByteArray boundaryOf(const FakeHttpServer::Request &p_request);
// The parts of a multipart/form-data body, in order; empty when it is not one.
QList<FormPart> multipartParts(const FakeHttpServer::Request &p_request);

} // namespace FakeCloudAddPlaylist
