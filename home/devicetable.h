#pragma once
// Table Device of the local database: the one device the program
// remembers, rewritten by the device search and by every good connection.
#include <QString>

#include <optional>

class DataDevice;

class DeviceTable {
public:
    // Replaces the stored row by the device's values, with p_dbFileSize in
    // place of the device's size when given. False when the database does
    // not open or a statement fails; the old row then stays.
    static bool save(const DataDevice &p_device, std::optional<qint64> p_dbFileSize = std::nullopt);

    // Fills the device from the stored row ("SELECT * FROM Device"); false,
    // and the device unchanged, when there is none.
    static bool load(DataDevice &p_device);

    // The media database size stored at the last connection.
    static bool readDbFileSize(qint64 &p_size);
    // Sets the stored media database size alone: written once a download
    // has replaced the local copy, so that a failed one is tried again.
    static bool writeDbFileSize(qint64 p_size);

    DeviceTable() = delete;
};
