#pragma once
// The local copy of the device's media database ("lirk.db") kept current:
// whether it is stale, the download from the device (one at a time, bounded
// by its time-out and byte cap), the write, check and conversion of the
// download on the converter's own thread, and the replacement of the copy
// in use, in one step. It shows nothing: the home layout shows the progress
// and the messages and tells the pages.
#include <QObject>
#include <QPointer>
#include <QString>

class FileDownloader;
class SqliteViewToTable;

class MediaDbRefresh : public QObject {
    Q_OBJECT
public:
    explicit MediaDbRefresh(QObject *parent = nullptr);
    // A conversion still running is stopped in its thread and waited for.
    ~MediaDbRefresh() override;

    // "lirk.db" exists and is not empty.
    static bool hasLocalDb();
    // The media database size stored at the last good download, 0 when none.
    static qint64 storedDbFileSize();
    // The device whose download the copy is; empty when not known (a copy
    // kept from before this was stored).
    static QString copyDeviceID();
    // Ties the copy to the device it came from, with the size it reported.
    static void storeCopyOrigin(const QString &p_deviceID, qint64 p_dbFileSize);
    // The copy is stale: it is another device's (or of a device not known),
    // the stored size differs from the device's, or there is no usable copy.
    // Files grow in whole pages, so two devices' sizes are often equal.
    static bool isStale(const QString &p_deviceID, qint64 p_deviceDbFileSize);
    // Removes the copy when it is known to be another device's than
    // p_deviceID, so that its tracks are never shown for this one; true
    // when it did.
    static bool dropOtherDevicesCopy(const QString &p_deviceID);

    bool isRunning() const { return flagRunning; }
    // Starts the download of the current device's database, whose size the
    // device reported as p_deviceDbFileSize; false, and nothing started,
    // while one runs.
    bool start(qint64 p_deviceDbFileSize);
    // Replaces "lirk.db" by the converted download; false when none is
    // ready. A failed replacement ends in signal_failed.
    bool replaceCopy();
    // The bound on what its conversion may write that the last download
    // would have passed (it failed on it); 0 when it failed otherwise or
    // did not fail.
    qint64 overBound() const { return overBoundBytes; }

signals:
    void signal_downloading(qint64 p_received, qint64 p_total);
    // The download is converted and waits for replaceCopy.
    void signal_converted();
    // The download, its check, conversion or replacement failed; "lirk.db"
    // and the stored size are as they were, so the next connection tries
    // again.
    void signal_failed();

private slots:
    void downloadedDB();
    void completedViewToTable();

private:
    void fail();
    static bool replaceFile(const QString &p_from, const QString &p_to);

    bool flagRunning = false;
    bool flagConvertedReady = false;
    qint64 overBoundBytes = 0;
    // The size the device reported for the file being downloaded; stored
    // only once that file has replaced the local copy.
    qint64 downloadDbFileSize = 0;
    QString downloadDeviceID;
    QPointer<SqliteViewToTable> viewToTable;
};
