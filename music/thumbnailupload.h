#pragma once
// The track-thumbnail upload to the cloud file API: a multipart form of the
// play URLs, the current device's ID for each of them, and the image as a
// JPEG file. Each upload writes its own temporary file, so uploads may run
// side by side.
#include <QPixmap>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace ThumbnailUpload {

// The multipart boundary, in the body and in the Content-Type header alike.
const QByteArray boundary = QByteArrayLiteral("8f3b2a6c-5d41-4e97-b0c2-7a19e4d6f853");

// The image as JPEG in a new temporary file of the configuration folder,
// opened for reading; nullptr when it cannot be written.
QTemporaryFile *saveTemporary(const QPixmap &p_thumbnail);

// Posts one "playUrl" part per play URL, then one "macAddress" part per
// play URL, then the file, with the member's Authorization. The form, and
// the file with it, become children of the reply.
QNetworkReply *post(QNetworkAccessManager *p_manager, const QStringList &p_playUrls, QTemporaryFile *p_file);

// Closes and removes the temporary file of a finished upload, when it is
// still there.
void removeTemporary(QNetworkReply *p_reply);

} // namespace ThumbnailUpload
