#pragma once
// Rows of the service track and artist lists (TIDAL, Bugs): each row holds
// its record's own JSON in Qt::UserRole for the delegate and, where the
// list shows covers, the default cover until its own one is fetched.
// Rows are 70 pixels high.
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>

class QListWidget;
class QObject;

namespace tidal {
namespace ListRows {

const int ROW_HEIGHT = 70;

struct Row {
    QJsonObject json;
    QString imageUrl; // empty: no cover to fetch
};

// Appends p_rows after the p_start rows shown. With a p_defaultCover the
// rows naming a cover fetch it: a downloader child of p_receiver, carrying
// "index" (p_start + i) and "section", whose downloaded() goes to p_slot
// (see ListThumbnail). A list left without rows is hidden (a later empty
// page keeps the rows shown); otherwise it is shown and, with
// p_fixHeight, exactly as high as its rows.
void append(QListWidget *p_list, const QList<Row> &p_rows, int p_start, bool p_fixHeight,
            const QPixmap &p_defaultCover = QPixmap(), QObject *p_receiver = nullptr, const char *p_slot = nullptr,
            int p_section = 0);

} // namespace ListRows
} // namespace tidal
