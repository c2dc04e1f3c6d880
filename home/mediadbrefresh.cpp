#include "home/mediadbrefresh.h"

#include "core/appsettings.h"
#include "core/deviceapi.h"
#include "core/devicetable.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/lirklog.h"
#include "core/sqlitehelper.h"
#include "core/sqliteviewtotable.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Beside the size in the device row: the device whose download the copy is.
const QString KEY_COPY_DEVICE_ID = QStringLiteral("mediaDb/deviceID");

} // namespace

MediaDbRefresh::MediaDbRefresh(QObject *parent)
    : QObject(parent)
{
}

MediaDbRefresh::~MediaDbRefresh()
{
    // The converter lives in its own thread: it is stopped there and waited
    // for before it goes.
    if (viewToTable) {
        viewToTable->disconnect(this);
        viewToTable->stopAndWait();
        delete viewToTable.data();
    }
}

bool MediaDbRefresh::hasLocalDb()
{
    const QFileInfo file(SqliteHelper::pathLirk());
    return file.exists() && file.size() > 0;
}

qint64 MediaDbRefresh::storedDbFileSize()
{
    qint64 size = 0;
    return DeviceTable::readDbFileSize(size) ? size : 0;
}

QString MediaDbRefresh::copyDeviceID()
{
    return QSettings(AppSettings::organizationName, AppSettings::applicationName).value(KEY_COPY_DEVICE_ID).toString();
}

void MediaDbRefresh::storeCopyOrigin(const QString &p_deviceID, qint64 p_dbFileSize)
{
    DeviceTable::writeDbFileSize(p_dbFileSize);
    QSettings(AppSettings::organizationName, AppSettings::applicationName).setValue(KEY_COPY_DEVICE_ID, p_deviceID);
}

bool MediaDbRefresh::isStale(const QString &p_deviceID, qint64 p_deviceDbFileSize)
{
    return p_deviceID.isEmpty() || copyDeviceID() != p_deviceID || storedDbFileSize() != p_deviceDbFileSize
        || !hasLocalDb();
}

bool MediaDbRefresh::dropOtherDevicesCopy(const QString &p_deviceID)
{
    const QString origin = copyDeviceID();
    if (origin.isEmpty() || origin == p_deviceID || !QFile::exists(SqliteHelper::pathLirk()))
        return false;
    SqliteHelper::removeConnection(QStringLiteral("lirk"));
    QFile::remove(SqliteHelper::pathLirk());
    QSettings(AppSettings::organizationName, AppSettings::applicationName).remove(KEY_COPY_DEVICE_ID);
    return true;
}

bool MediaDbRefresh::start(qint64 p_deviceDbFileSize)
{
    if (flagRunning)
        return false;
    flagRunning = true;
    flagConvertedReady = false;
    overBoundBytes = 0;
    downloadDbFileSize = p_deviceDbFileSize;
    downloadDeviceID = global.device.getDeviceID();

    auto *downloader = new FileDownloader(this);
    downloader->setLimits(global.mediaDb_timeoutMs, global.mediaDb_maxBytes);
    // Written as it comes: a large library is never held whole in memory.
    downloader->setTargetFile(SqliteHelper::pathLirk_tmp());
    connect(downloader, &FileDownloader::signal_downloading, this, &MediaDbRefresh::signal_downloading);
    connect(downloader, &FileDownloader::downloaded, this, &MediaDbRefresh::downloadedDB);
    downloader->setImageURL(DeviceApi::mediaDbUrl());
    return true;
}

void MediaDbRefresh::downloadedDB()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (downloader)
        downloader->deleteLater();
    qCDebug(LirkLog::mediaDb) << "media database folder" << SqliteHelper::configFolder();

    if (!downloader || !downloader->isSucceeded()) {
        fail();
        return;
    }
    // Checking and converting the file run on the converter's thread, so a
    // large library does not freeze the window.
    viewToTable = new SqliteViewToTable();
    viewToTable->setSourceInFile();
    connect(viewToTable, &SqliteViewToTable::signal_finished, this, &MediaDbRefresh::completedViewToTable);
    emit viewToTable->signal_viewToTable();
}

void MediaDbRefresh::completedViewToTable()
{
    bool succeeded = false;
    if (viewToTable) {
        succeeded = viewToTable->succeeded();
        if (viewToTable->overBound())
            overBoundBytes = viewToTable->writeBound();
        viewToTable->deleteLater();
        viewToTable = nullptr;
    }
    if (!succeeded) {
        QFile::remove(SqliteHelper::pathLirk_tmp());
        fail();
        return;
    }
    if (downloadDeviceID != global.device.getDeviceID()) {
        // Another device was chosen meanwhile: its library is fetched in
        // place of this one, which is never shown for it.
        QFile::remove(SqliteHelper::pathLirk_tmp());
        flagRunning = false;
        start(global.device.getDbFileSize());
        return;
    }
    flagConvertedReady = true;
    emit signal_converted();
}

bool MediaDbRefresh::replaceCopy()
{
    // Only a converted download replaces the copy in use.
    if (!flagConvertedReady)
        return false;
    flagConvertedReady = false;

    SqliteHelper::removeConnection(QStringLiteral("lirk"));
    if (!replaceFile(SqliteHelper::pathLirk_tmp(), SqliteHelper::pathLirk())) {
        QFile::remove(SqliteHelper::pathLirk_tmp());
        fail();
        return false;
    }
    storeCopyOrigin(downloadDeviceID, downloadDbFileSize);
    flagRunning = false;
    return true;
}

void MediaDbRefresh::fail()
{
    flagRunning = false;
    emit signal_failed();
}

// Renames over the target in one step, so that readers see the old file or
// the new one, never none.
bool MediaDbRefresh::replaceFile(const QString &p_from, const QString &p_to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(p_from.utf16()), reinterpret_cast<const wchar_t *>(p_to.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return std::rename(QFile::encodeName(p_from).constData(), QFile::encodeName(p_to).constData()) == 0;
#endif
}
