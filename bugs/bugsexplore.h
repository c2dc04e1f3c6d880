#pragma once
// The "Explore" tab: popular and latest music-PD albums, ten of each, and
// one button per Bugs theme. Every activation loads both rows again and
// rebuilds the buttons, from the shared theme list once it is filled.
#include "bugs/abstractbugssubwidget.h"

class FlowLayout;
class QHBoxLayout;

namespace bugs {

class BugsExplore : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsExplore(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> list_pd_album, bool flag_lastPage) override;
    void slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_list_theme_setDone();
    void slot_clicked_themeButton();

protected:
    void setUIControl() override;
    void updateFavorite_pd_album(const bugs::ItemPositionData &p_position) override;

private:
    struct PDRow {
        QList<PD_AlbumItemData> list;
        QHBoxLayout *layout = nullptr;
        bool flagReq = false;
    };
    // Section 1 popular, 2 latest; null for another.
    PDRow *rowOf(int p_section);
    void requestRow(int p_section);
    void requestThemes();
    void movePage_theme(int p_idx);

    PDRow row_popular;
    PDRow row_latest;
    FlowLayout *flow_themes = nullptr;
    bool flagReq_themes = false;
};

} // namespace bugs
