#pragma once
// The music-PD albums of a sort and of the tags asked for (a tag of the
// theme chooser), 30 a request, as a grid.
#include "bugs/abstractbugslistall.h"

class FlowLayout;

namespace bugs {

class BugsPDAlbumListAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    explicit BugsPDAlbumListAll(QWidget *parent = nullptr);

    // {"sortOpt", "tag_ids", "mainTitle"}: the title shows at once.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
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
    QString sortOpt;
    QString tag_ids;
    QString mainTitle;
    FlowLayout *flowLayout = nullptr;
    QList<bugs::PD_AlbumItemData> list_item;
};

} // namespace bugs
