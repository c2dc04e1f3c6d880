#pragma once
// The TIDAL video tab: new and top music videos, each a row with
// "View All". A row is asked for on the first visit, and again on a later
// visit while it failed or came back empty.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/sectionloads.h"

class QHBoxLayout;

namespace tidal {

class TidalVideo : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalVideo(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_acceptedDialogLogin() override;

private:
    void requestRow(int p_section, const char *p_path);

    SectionLoads loads;
    QHBoxLayout *hl_new = nullptr;
    QHBoxLayout *hl_top = nullptr;
    QList<VideoItemData> list_new;
    QList<VideoItemData> list_top;
};

} // namespace tidal
