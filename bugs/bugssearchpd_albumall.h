#pragma once
// Every Bugs music-PD album found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugslistall.h"

class FlowLayout;

namespace bugs {

class BugsSearchPD_AlbumAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    explicit BugsSearchPD_AlbumAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;
    const QList<bugs::PD_AlbumItemData> &items() const { return list_item; }

public slots:
    void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    int heldCount() const override { return list_item.size(); }
    void clearList() override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;

private:
    FlowLayout *flowLayout = nullptr;
    QList<bugs::PD_AlbumItemData> list_item;
};

} // namespace bugs
