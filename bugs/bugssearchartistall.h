#pragma once
// Every Bugs artist found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugslistall.h"

class FlowLayout;

namespace bugs {

class BugsSearchArtistAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    explicit BugsSearchArtistAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;
    const QList<bugs::ArtistItemData> &items() const { return list_item; }

public slots:
    void slot_applyResult_artists(QList<bugs::ArtistItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemArtist(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    int heldCount() const override { return list_item.size(); }
    void clearList() override;
    void updateFavorite_artist(const bugs::ItemPositionData &p_position) override;

private:
    FlowLayout *flowLayout = nullptr;
    QList<bugs::ArtistItemData> list_item;
};

} // namespace bugs
