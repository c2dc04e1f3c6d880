#include "tidal/dialog_chooseplaylist_fortidal.h"

namespace tidal {

Dialog_ChoosePlaylist_forTidal::Dialog_ChoosePlaylist_forTidal(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add to Playlist"));
}

void Dialog_ChoosePlaylist_forTidal::setData(QVariant p_key, ItemType_forAddCollection p_type)
{
    key = p_key;
    itemType = p_type;
}

} // namespace tidal
