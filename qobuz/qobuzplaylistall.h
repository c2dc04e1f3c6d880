/*
 * Adds the playlist part to the shared paged list: what to request, how many are held and how to
 * clear them. The records in list_playlist and the tiles are kept in the same order.
 */
#pragma once
// Every playlist of a Qobuz list, paged by 30.
#include "qobuz/abstractqobuzlistall.h"

namespace qobuz {

class QobuzPlaylistAll : public AbstractQobuzListAll {
    Q_OBJECT
public:
    explicit QobuzPlaylistAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_playlists(QList<qobuz::PlaylistItemData> p_list, QJsonArray p_jsonArr,
                                    bool p_lastPage) override;
    void slot_clickedItemPlaylist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // Lets a subclass choose another tile size; the public constructor takes 384x186.
    QobuzPlaylistAll(tidal::AbstractItem::ImageSizeMode p_sizeMode, QWidget *parent);

    // Returns the key of the list and writes the page title to p_title.
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
    int countHeld() const override { return list_playlist.size(); }
    void clearHeld() override;

private:
    PageInfo_PlaylistAllView pageInfo;
    tidal::AbstractItem::ImageSizeMode sizeMode;
    QList<PlaylistItemData> list_playlist;
};

} // namespace qobuz
