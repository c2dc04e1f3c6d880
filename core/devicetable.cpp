/*
 * Keeps one device row in the local database and its token in the credential store, joined by a
 * marker in the token column. Saving replaces the whole row in one transaction; loading reads the
 * row and puts the token, not the marker, into the device. The async forms handle the row at once
 * and the token later, so both check that the row or the device is still the same one before the
 * token's result is used.
 */
#include "core/devicetable.h"

#include "core/datadevice.h"
#include "core/secretstore.h"
#include "core/sqlitehelper.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QVariantList>
#include <QVariantMap>

namespace {

const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS Device ("
    "deviceID VARCHAR(20), deviceIP VARCHAR(20), deviceName VARCHAR(20), deviceLirkToken VARCHAR(30), "
    "deviceType VARCHAR(20), deviceVersion VARCHAR(20), isDbScanning integer, musicPlaytype integer, "
    "dbFileSize integer)");
// The columns stand in the order of rowValues, and the two index constants below count along this
// list from 0. A column added or moved here must be changed in all of them.
const QString kInsert = QStringLiteral(
    "INSERT INTO Device (deviceID, deviceIP, deviceName, deviceLirkToken, deviceType, deviceVersion, "
    "isDbScanning, musicPlaytype, dbFileSize) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

const int TOKEN_COLUMN = 3;

// A given size wins even when it is 0; only a missing one falls back to the device's own.
SqliteHelper::Values rowValues(const DataDevice &p_device, std::optional<qint64> p_dbFileSize)
{
    return SqliteHelper::Values{p_device.getDeviceID(),
                                p_device.getDeviceIP(),
                                p_device.getDeviceName(),
                                QString(), // the token's marker, filled in once it is stored
                                p_device.getDeviceType(),
                                p_device.getDeviceVersion(),
                                p_device.getIsDbScanning() ? 1 : 0,
                                p_device.getMusicPlaytype(),
                                p_dbFileSize.value_or(p_device.getDbFileSize())};
}

const int SIZE_COLUMN = 8;

// With p_flagKeepStoredSize the row keeps the size stored at that moment (0
// when there is none) in place of the given one.
bool writeRow(SqliteHelper::Values p_values, bool p_flagKeepStoredSize = false)
{
    // The table is created before the transaction begins, so a rollback undoes only the change of
    // the row.
    return SqliteHelper::withLocal([&](SqliteHelper &helper) {
        if (!helper.exec(kCreate))
            return false;
        // One transaction, so that a failed insert keeps the old row.
        QSqlDatabase db = QSqlDatabase::database(helper.getConnectionName());
        if (!db.transaction())
            return false;
        QVariantList stored;
        // The old size is read inside the transaction and before the DELETE, which would remove
        // it. If this read fails, the 0 put into the values is never written, because flagRead
        // then leads to the rollback.
        const bool flagRead = !p_flagKeepStoredSize || helper.exec(QStringLiteral("SELECT dbFileSize FROM Device"), stored);
        if (p_flagKeepStoredSize)
            p_values[SIZE_COLUMN] = stored.isEmpty() ? 0 : stored.first().toMap().value("dbFileSize").toLongLong();
        if (flagRead && helper.exec(QStringLiteral("DELETE FROM Device")) && helper.exec(kInsert, p_values))
            return db.commit();
        db.rollback();
        return false;
    });
}

bool writeTokenMarker(const QString &p_deviceID, const QString &p_marker)
{
    // The deviceID condition keeps a late marker out of another device's row: if A was saved and
    // then B, the marker for A matches nothing.
    return SqliteHelper::withLocal([&](SqliteHelper &helper) {
        return helper.exec(QStringLiteral("UPDATE Device SET deviceLirkToken = ? WHERE deviceID = ?"),
                           SqliteHelper::Values{p_marker, p_deviceID});
    });
}

// An empty table gives false just as a failed statement does, so callers may take the first row
// without a check.
bool readRows(const QString &p_sql, QVariantList &p_rows)
{
    return SqliteHelper::withLocal(
        [&](SqliteHelper &helper) { return helper.exec(p_sql, p_rows) && !p_rows.isEmpty(); });
}

} // namespace

const QString DeviceTable::secretName = QStringLiteral("Device.deviceLirkToken");

bool DeviceTable::save(const DataDevice &p_device, std::optional<qint64> p_dbFileSize)
{
    SqliteHelper::Values values = rowValues(p_device, p_dbFileSize);
    // The store is asked before writeRow opens its transaction, so the database is not held while
    // this call waits.
    values[TOKEN_COLUMN] = SecretStore::protect(secretName, p_device.getDeviceLirkToken());
    return writeRow(values);
}

void DeviceTable::saveAsync(const DataDevice &p_device, bool p_flagKeepStoredSize, QObject *p_context,
                            std::function<void(bool)> p_done)
{
    // The row is written at once with no token, so that nothing waits for
    // the credential store; the token's marker follows once the store has
    // taken the token, and only into the row of that same device.
    const QString deviceID = p_device.getDeviceID();
    const bool ok = writeRow(rowValues(p_device, std::nullopt), p_flagKeepStoredSize);
    // A row that was not written gets no token stored for it. When the store fails or gives an
    // empty marker, the row stays with an empty token column.
    if (ok)
        SecretStore::protectAsync(secretName, p_device.getDeviceLirkToken(), p_context,
                                  [deviceID](bool p_ok, const QString &p_marker) {
                                      if (p_ok && !p_marker.isEmpty())
                                          writeTokenMarker(deviceID, p_marker);
                                  });
    // Reports the row alone: true does not mean that the token has been stored.
    p_done(ok);
}

bool DeviceTable::load(DataDevice &p_device)
{
    QVariantList rows;
    QString token;
    // The row and the token are read within the same withLocal call, as readColumn works on this
    // helper's connection.
    const bool ok = SqliteHelper::withLocal([&](SqliteHelper &helper) {
        if (!helper.exec(QStringLiteral("SELECT * FROM Device"), rows) || rows.isEmpty())
            return false;
        // A token written in clear before moves into the store now.
        token = SecretStore::readColumn(helper.getConnectionName(), QStringLiteral("Device"),
                                        QStringLiteral("deviceLirkToken"), secretName);
        return true;
    });
    if (!ok)
        return false;
    QVariantMap row = rows.first().toMap();
    // The column holds the marker, so it is replaced before setData; otherwise the device would
    // take the marker for its token.
    row.insert(QStringLiteral("deviceLirkToken"), token);
    p_device.setData(QVariantList{row});
    return true;
}

bool DeviceTable::loadAsync(DataDevice &p_device, QObject *p_context, std::function<void(const QString &)> p_done)
{
    QVariantList rows;
    if (!readRows(QStringLiteral("SELECT * FROM Device"), rows))
        return false;
    QVariantMap row = rows.first().toMap();
    // Emptied for the time until the token arrives, so that the marker is not used as one.
    row.insert(QStringLiteral("deviceLirkToken"), QString());
    p_device.setData(QVariantList{row});
    // The token is the stored device's own: a device chosen while the store
    // was asked never gets it.
    const QPointer<DataDevice> device(&p_device);
    // Taken after setData, so that these are the values the device itself gives back when deliver
    // compares them later.
    const QString storedID = p_device.getDeviceID();
    const QString storedIP = p_device.getDeviceIP();
    auto deliver = [device, storedID, storedIP, p_done = std::move(p_done)](const QString &p_token) {
        // If the device is gone or now has another ID or address, the token is dropped and p_done
        // is not called.
        if (device && device->getDeviceID() == storedID && device->getDeviceIP() == storedIP)
            p_done(p_token);
    };
    // A token written in clear before moves into the store on the way.
    SecretStore::readLocalColumnAsync(QStringLiteral("Device"), QStringLiteral("deviceLirkToken"), secretName,
                                      p_context, deliver);
    return true;
}

bool DeviceTable::readDeviceID(QString &p_deviceID)
{
    QVariantList rows;
    if (!readRows(QStringLiteral("SELECT deviceID FROM Device"), rows))
        return false;
    p_deviceID = rows.first().toMap().value(QStringLiteral("deviceID")).toString();
    return true;
}

bool DeviceTable::readDbFileSize(qint64 &p_size)
{
    QVariantList rows;
    if (!readRows(QStringLiteral("SELECT dbFileSize FROM Device"), rows))
        return false;
    p_size = rows.first().toMap().value(QStringLiteral("dbFileSize")).toLongLong();
    return true;
}

bool DeviceTable::writeDbFileSize(qint64 p_size)
{
    // There is no WHERE, since writeRow leaves a single row; with an empty table nothing is
    // updated.
    return SqliteHelper::withLocal([&](SqliteHelper &helper) {
        return helper.exec(QStringLiteral("UPDATE Device SET dbFileSize = ?"), SqliteHelper::Values{p_size});
    });
}
