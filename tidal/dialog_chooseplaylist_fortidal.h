#pragma once
// The modal "Add to Playlist" chooser of the member's own TIDAL playlists.
// Smallest form: what the views outside the TIDAL section use of it.
#include <QDialog>
#include <QString>
#include <QVariant>

namespace tidal {

class Dialog_ChoosePlaylist_forTidal : public QDialog {
    Q_OBJECT
public:
    enum ItemType_forAddCollection { None = 0, Track = 1, Album = 2, Playlist = 3 };

    explicit Dialog_ChoosePlaylist_forTidal(QWidget *parent = nullptr);

    // The item to add, called before exec().
    void setData(QVariant p_key, ItemType_forAddCollection p_type);
    QVariant getKey() const { return key; }
    ItemType_forAddCollection getItemType() const { return itemType; }

signals:
    void signal_choosePlaylist_forTrack(QString playlist_uuid_choose, int track_id);

private:
    QVariant key;
    ItemType_forAddCollection itemType = None;
};

} // namespace tidal
