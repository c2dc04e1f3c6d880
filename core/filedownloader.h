#pragma once
// Fetches one URL into memory (cover pictures, photos) or into a file (the
// media database, written as it comes) and says when it is done. The fetch goes through the thread's shared
// network manager and is bounded: it ends as a failure when no byte arrives
// for the time-out or the reply passes the byte cap (both from `global`,
// changeable per object before the fetch starts). Every fetch, refused or
// failed ones included, ends in downloaded().
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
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

    // Bounds of the next fetch; 0 leaves one off.
    void setLimits(int p_timeoutMs, qint64 p_maxBytes);
    // The next fetch writes its body to p_path as it comes, never holding
    // it whole in memory, and downloadedData() stays empty. A fetch that
    // fails leaves no file there.
    void setTargetFile(const QString &p_path) { m_targetPath = p_path; }

signals:
    void downloaded();
    void signal_downloading(qint64 p_received, qint64 p_total);

public slots:
    void setImageURL(QUrl p_imageUrl);

private slots:
    void fileDownloaded(QNetworkReply *pReply);

private:
    bool take(const QByteArray &p_piece);
    void failAtOnce();

    QPointer<QNetworkReply> m_reply;
    QByteArray m_DownloadedData;
    QString m_targetPath;
    QFile m_file;
    qint64 m_received = 0;
    int m_statusCode = 0;
    bool m_flagError = false;
    int m_timeoutMs = 0;
    qint64 m_maxBytes = 0;
};
