/*
 * Keeps a single device row in the local database. save replaces the row inside a transaction, and
 * writeDbFileSize later changes one column of it. load and readDbFileSize both read through
 * readRows, which reports a missing row the same way as a failed query.
 */
#include "home/devicetable.h"

#include "core/datadevice.h"
#include "core/sqlitehelper.h"

#include <QSqlDatabase>
#include <QVariantList>
#include <QVariantMap>

namespace {

// A table that already exists keeps its columns, so a column added here does not reach databases
// created earlier.
const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS Device ("
    "deviceID VARCHAR(20), deviceIP VARCHAR(20), deviceName VARCHAR(20), deviceLirkToken VARCHAR(30), "
    "deviceType VARCHAR(20), deviceVersion VARCHAR(20), isDbScanning integer, musicPlaytype integer, "
    "dbFileSize integer)");
const QString kInsert = QStringLiteral(
    "INSERT INTO Device (deviceID, deviceIP, deviceName, deviceLirkToken, deviceType, deviceVersion, "
    "isDbScanning, musicPlaytype, dbFileSize) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

// True guarantees at least one row, which lets callers use first() without a test.
bool readRows(const QString &p_sql, QVariantList &p_rows)
{
    return SqliteHelper::withLocal(
        [&](SqliteHelper &helper) { return helper.exec(p_sql, p_rows) && !p_rows.isEmpty(); });
}

} // namespace

bool DeviceTable::save(const DataDevice &p_device, std::optional<qint64> p_dbFileSize)
{
    // The values are bound by position, so their order must match the column list in kInsert. A
    // given size of 0 is stored as 0; only nullopt falls back to the device's own size.
    const SqliteHelper::Values values{p_device.getDeviceID(),
                                      p_device.getDeviceIP(),
                                      p_device.getDeviceName(),
                                      p_device.getDeviceLirkToken(),
                                      p_device.getDeviceType(),
                                      p_device.getDeviceVersion(),
                                      p_device.getIsDbScanning() ? 1 : 0,
                                      p_device.getMusicPlaytype(),
                                      p_dbFileSize.value_or(p_device.getDbFileSize())};
    return SqliteHelper::withLocal([&](SqliteHelper &helper) {
        if (!helper.exec(kCreate))
            return false;
        // One transaction, so that a failed insert keeps the old row.
        QSqlDatabase db = QSqlDatabase::database(helper.getConnectionName());
        // The transaction is opened on the helper's own connection, by name, so that it covers the
        // statements the helper runs next.
        if (!db.transaction())
            return false;
        if (helper.exec(QStringLiteral("DELETE FROM Device")) && helper.exec(kInsert, values))
            return db.commit();
        db.rollback();
        return false;
    });
}

bool DeviceTable::load(DataDevice &p_device)
{
    QVariantList rows;
    if (!readRows(QStringLiteral("SELECT * FROM Device"), rows))
        return false;
    p_device.setData(rows);
    return true;
}

bool DeviceTable::readDbFileSize(qint64 &p_size)
{
    QVariantList rows;
    if (!readRows(QStringLiteral("SELECT dbFileSize FROM Device"), rows))
        return false;
    // A NULL or non-numeric column reads as 0 and still returns true; p_size stays untouched only
    // when there is no row.
    p_size = rows.first().toMap().value(QStringLiteral("dbFileSize")).toLongLong();
    return true;
}

// UPDATE adds no row: with an empty table nothing is stored, so save has to come first.
bool DeviceTable::writeDbFileSize(qint64 p_size)
{
    return SqliteHelper::withLocal([&](SqliteHelper &helper) {
        return helper.exec(QStringLiteral("UPDATE Device SET dbFileSize = ?"), SqliteHelper::Values{p_size});
    });
}
