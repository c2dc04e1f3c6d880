#pragma once
// Every Bugs music video found for a search word, 30 a request, as a grid.
#include "bugs/abstractbugslistall.h"

#include <QJsonArray>

class FlowLayout;

namespace bugs {

class BugsSearchVideoAll : public AbstractBugsListAll {
    Q_OBJECT
public:
    explicit BugsSearchVideoAll(QWidget *parent = nullptr);

    void setActivePage_bugs() override;
    const QList<bugs::VideoItemData> &items() const { return list_item; }

public slots:
    void slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    void setUIControl() override;
    void sendPage(ProcBugsAPI *p_client, int p_page) override;
    int heldCount() const override { return list_item.size(); }
    void clearList() override;

private:
    FlowLayout *flowLayout = nullptr;
    QList<bugs::VideoItemData> list_item;
    QJsonArray jsonArr_videos;
};

} // namespace bugs
