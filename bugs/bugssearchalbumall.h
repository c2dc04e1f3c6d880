#pragma once
// Every Bugs album found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugslistall.h"

class FlowLayout;

namespace bugs {

class BugsSearchAlbumAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    explicit BugsSearchAlbumAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;
    const QList<bugs::AlbumItemData> &items() const { return list_item; }

public slots:
    void slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    int heldCount() const override { return list_item.size(); }
    void clearList() override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;

private:
    FlowLayout *flowLayout = nullptr;
    QList<bugs::AlbumItemData> list_item;
};

} // namespace bugs
