#pragma once
// Sends the cover of one or more tracks to the cloud file API, so that the
// cloud can show a thumbnail for tracks the member put into a playlist or
// marked as favourite. The picture is fetched first; one that cannot be had
// is replaced by the default music picture. One instance serves one upload
// and says when it has ended, whatever the outcome; its creator deletes it
// then (connect signal_uploadedThumbnail to deleteLater).
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class FileDownloader;
class QNetworkReply;

class Proc_UploadThumbnail : public QObject
{
    Q_OBJECT
public:
    explicit Proc_UploadThumbnail(QObject *parent = nullptr);

    // p_imageUrl is fetched as given; p_playUrl names the track.
    void uploadThumbnail_single(QString p_imageUrl, QString p_playUrl);
    void uploadThumbnail_multiple(QString p_imageUrl, QStringList p_playUrls);
    // The upload itself, for a picture the caller already holds.
    void uploadThumbnail(const QPixmap &p_thumbnail, const QStringList &p_playUrls);

    // One single upload, child of p_owner, that deletes itself once it has ended.
    static void uploadSingleOnce(QObject *p_owner, const QString &p_imageUrl, const QString &p_playUrl);

signals:
    void signal_uploadedThumbnail();

private slots:
    void slot_loadImage();
    void slot_networkManagerFinished(QNetworkReply *p_reply);
    void slot_replyFinished();

private:
    void download(const QString &p_imageUrl, const QString &p_type, const QVariant &p_urls);

    FileDownloader *fileDownload = nullptr;
    QPixmap pixmap_thumbnail;
};
