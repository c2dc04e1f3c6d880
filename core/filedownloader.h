#pragma once
// Fetches one URL into memory (cover pictures, photos) or into a file (the
// media database, written as it comes) and says when it is done. The fetch goes through the thread's shared
// network manager and is bounded: it ends as a failure when no byte arrives
// for the time-out or the reply passes the byte cap (both from `global`,
// changeable per object before the fetch starts). Every fetch, refused or
// failed ones included, ends in downloaded(). A new fetch drops the one
// still running: only the newest is reported.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class NetworkReplyReader;
class QSaveFile;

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
    // it whole in memory, and downloadedData() stays empty. The file there
    // is replaced only by a whole body: a fetch that fails leaves it as it
    // was.
    void setTargetFile(const QString &p_path);

signals:
    void downloaded();
    void signal_downloading(qint64 p_received, qint64 p_total);

public slots:
    void setImageURL(QUrl p_imageUrl);

private:
    void fileDownloaded(NetworkReplyReader *p_reader);
    bool take(const QByteArray &p_piece);
    void dropFetch();
    void failAtOnce();

    QPointer<NetworkReplyReader> m_reader;
    QByteArray m_DownloadedData;
    QString m_targetPath;
    std::unique_ptr<QSaveFile> m_file;
    // Counts the fetches asked for: a refusal reports only its own.
    quint64 m_fetch = 0;
    int m_statusCode = 0;
    bool m_flagError = false;
    int m_timeoutMs = 0;
    qint64 m_maxBytes = 0;
};
