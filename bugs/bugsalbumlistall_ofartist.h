#pragma once
// Every album of one kind (own releases, or joined and compilation albums)
// of a Bugs artist, as tiles, 30 more with each wheel step until the last
// page came. Every visit starts again from the first page; replies for
// an earlier visit are dropped.
#include "bugs/abstractbugssubwidget.h"
#include "bugs/pageinfo_ofartist.h"
#include "core/stalereplyguard.h"

class FlowLayout;
class QLabel;

namespace bugs {

class BugsAlbumListAll_ofArtist : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsAlbumListAll_ofArtist(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;
    void request_more();

public slots:
    void slot_applyResult_albums(QList<bugs::AlbumItemData> list_album, bool flag_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void proc_wheelEvent_down() override;
    void setUIControl() override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;

private:
    PageInfo_ofArtist pageInfo;
    QList<AlbumItemData> list_album;
    bool flagReqMore = false;
    bool flagLastPage = false;
    StaleReplyGuard loadGuard;

    QLabel *lb_title = nullptr;
    FlowLayout *flow_albums = nullptr;
};

} // namespace bugs
