/*
 * Builds and sends the form that gives tracks their cover picture. The calls follow one order:
 * saveTemporary writes the picture, post sends it, and removeTemporary deletes the file once the
 * reply has finished. Ownership moves along: the file starts with the caller, passes to the form
 * in post, and the form passes to the reply.
 */
#include "music/thumbnailupload.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/networkhttp.h"

#include <QDateTime>
#include <QDir>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ThumbnailUpload {

namespace {

QHttpPart textPart(const QString &p_name, const QString &p_value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(p_name));
    part.setBody(p_value.toUtf8());
    return part;
}

} // namespace

QTemporaryFile *saveTemporary(const QPixmap &p_thumbnail)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    auto *file = new QTemporaryFile(folder + QStringLiteral("/tmp_thumb_XXXXXX.jpg"));
    // Saving leaves the position at the end of the file; without seek(0) the upload would start
    // reading there and find nothing.
    if (!file->open() || !p_thumbnail.save(file, "JPG") || !file->flush() || !file->seek(0)) {
        delete file;
        return nullptr;
    }
    return file;
}

QNetworkReply *post(QNetworkAccessManager *p_manager, const QStringList &p_playUrls, QTemporaryFile *p_file)
{
    const QString fileName = QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".jpg");

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->setBoundary(boundary);
    for (const QString &playUrl : p_playUrls)
        multiPart->append(textPart(QStringLiteral("playUrl"), playUrl));
    // Two play URLs give the parts playUrl, playUrl, macAddress, macAddress, then file.
    for (int i = 0; i < p_playUrls.size(); i++)
        multiPart->append(textPart(QStringLiteral("macAddress"), global.device.getDeviceID()));

    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(fileName));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("multipart/form-data"));
    filePart.setBodyDevice(p_file);
    // setBodyDevice takes no ownership, and the file must live until it is sent, so the form keeps
    // it.
    p_file->setParent(multiPart);
    multiPart->append(filePart);

    const QUrl url = CloudApi::url(global.api_legacyV3, QStringLiteral("/file/trackthumbnail"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; charset=utf-8; boundary=\"" + boundary + "\""));
    NetworkHttp::addMemberAuthorization(request);

    QNetworkReply *reply = p_manager->post(request, multiPart);
    multiPart->setParent(reply);
    return reply;
}

void removeTemporary(QNetworkReply *p_reply)
{
    // The file is a child of the form, not of the reply itself; findChild reaches it because it
    // searches recursively by default.
    if (auto *file = p_reply->findChild<QTemporaryFile *>()) {
        file->close();
        file->remove();
    }
}

} // namespace ThumbnailUpload
