#pragma once
// Fetches one URL into memory (cover pictures, photos, the media database)
// and says when it is done. Status and errors are not checked: a failed
// request ends in downloaded() with whatever arrived, usually nothing.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    explicit FileDownloader(QObject *parent = nullptr);
    FileDownloader(QUrl url, QObject *parent = nullptr);
    ~FileDownloader() override;

    QByteArray downloadedData() const;
    // HTTP status of the finished request, 0 when none arrived; true only
    // for 200 without a transport error.
    int statusCode() const { return m_statusCode; }
    bool isSucceeded() const { return m_statusCode == 200 && !m_flagError; }

signals:
    void downloaded();
    void signal_downloading(qint64 p_received, qint64 p_total);

public slots:
    void setImageURL(QUrl p_imageUrl);

private slots:
    void fileDownloaded(QNetworkReply *pReply);

private:
    QNetworkAccessManager m_WebCtrl;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_DownloadedData;
    int m_statusCode = 0;
    bool m_flagError = false;
};
