#pragma once
// Row covers of the TIDAL lists (track rows, the playlist chooser): one
// downloader per row that names a cover, and the cover put into its row
// once fetched, scaled to 60 x 60 and kept in the pixmap cache under its
// address.
#include <QString>
#include <QStringList>

class FileDownloader;
class QListWidget;
class QObject;

namespace tidal {
namespace ListThumbnail {

// A downloader, child of p_receiver, whose downloaded() goes to p_slot
// (a SLOT() signature of p_receiver); it remembers the row and the address.
FileDownloader *start(QObject *p_receiver, const char *p_slot, int p_row, const QString &p_url);

// Puts the fetched cover into its row when p_urls (the address of every
// row) still names it there; a row that is gone or holds another item, or
// bytes that are no picture, change nothing. p_downloader is deleted
// later in every case. True when the row got the cover.
bool apply(QObject *p_downloader, QListWidget *p_list, const QStringList &p_urls);

} // namespace ListThumbnail
} // namespace tidal
