/*
 * Fills the playlist chooser row by row with a placeholder and exchanges it for the cover once the
 * download ends, using the row number to tie the two together.
 */
#include "service/abstractcoverchooseplaylistdialog.h"

#include "service/listthumbnail.h"

#include <QListWidget>
#include <QPixmap>

namespace tidal {

AbstractCoverChoosePlaylistDialog::AbstractCoverChoosePlaylistDialog(QWidget *parent)
    : AbstractChoosePlaylistDialog(parent)
{
}

void AbstractCoverChoosePlaylistDialog::appendPlaylistRow(const QJsonObject &p_json, const QString &p_placeholder,
                                                          const QString &p_imageUrl, bool p_flagFetch)
{
    // Taken before the append, so the first row gets 0. The address is stored even when it is not
    // fetched, which keeps the indexes of rowImageUrls in step with the list's rows.
    const int row = rowImageUrls.size();
    rowImageUrls << p_imageUrl;
    auto *item = new QListWidgetItem();
    item->setData(Qt::UserRole, p_json);
    item->setData(Qt::DecorationRole, QPixmap(p_placeholder));
    // The list takes ownership of the item, and the row exists before its download starts.
    listWidget_playlist->addItem(item);
    if (p_flagFetch)
        ListThumbnail::start(this, SLOT(slot_thumbnailDownloaded_fotListWidget_playlist()), row, p_imageUrl);
}

void AbstractCoverChoosePlaylistDialog::slot_thumbnailDownloaded_fotListWidget_playlist()
{
    ListThumbnail::apply(sender(), listWidget_playlist, rowImageUrls);
}

} // namespace tidal
