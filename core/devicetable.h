#pragma once
// Table Device of the local database: the one device the program
// remembers, rewritten by the device search and by every good connection.
// The device token stays out of the file: its column holds the marker of
// the credential store entry (a token found in clear is moved there).
#include <QString>

#include <functional>
#include <optional>

class DataDevice;
class QObject;

class DeviceTable {
public:
    // Replaces the stored row by the device's values, with p_dbFileSize in
    // place of the device's size when given. False when the database does
    // not open or a statement fails; the old row then stays.
    static bool save(const DataDevice &p_device, std::optional<qint64> p_dbFileSize = std::nullopt);
    // The same without waiting for the credential store (for reply
    // handlers): the row is written at once, without the token, and
    // p_done gets the outcome before this returns; the token's marker is
    // written once the store has taken the token (while p_context lives).
    // With p_flagKeepStoredSize the size stored when the row is written
    // stays.
    static void saveAsync(const DataDevice &p_device, bool p_flagKeepStoredSize, QObject *p_context,
                          std::function<void(bool)> p_done);

    // Fills the device from the stored row ("SELECT * FROM Device"); false,
    // and the device unchanged, when there is none.
    static bool load(DataDevice &p_device);
    // The same without waiting for the credential store (start-up): the
    // device gets the row's values at once, with no token; p_done gets
    // the token later (empty when the store has none or does not answer),
    // on p_context's thread, only while p_context lives and only while
    // p_device is still the stored device (same ID and address). False, with
    // the device unchanged and p_done never called, when there is no row.
    static bool loadAsync(DataDevice &p_device, QObject *p_context, std::function<void(const QString &)> p_done);
    // The stored device's identifier alone, without its token.
    static bool readDeviceID(QString &p_deviceID);

    // The media database size stored at the last connection.
    static bool readDbFileSize(qint64 &p_size);
    // Sets the stored media database size alone: written once a download
    // has replaced the local copy, so that a failed one is tried again.
    static bool writeDbFileSize(qint64 p_size);

    // The credential store entry of the device token.
    static const QString secretName;

    DeviceTable() = delete;
};
