#pragma once
// Every Bugs music video found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugstilelistall.h"

#include <QJsonArray>

namespace bugs {

class BugsSearchVideoAll : public AbstractBugsTileListAll<bugs::VideoItemData> {
    Q_OBJECT
public:
    explicit BugsSearchVideoAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

public slots:
    void slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    void clearList() override;

private:
    QJsonArray jsonArr_videos;
};

} // namespace bugs
