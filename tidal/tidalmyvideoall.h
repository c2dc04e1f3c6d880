#pragma once
// The member's TIDAL favourite videos in full, as tiles, sorted by date added
// or by name.
#include "tidal/abstracttidalmylistall.h"

namespace tidal {

class TidalMyVideoAll : public AbstractTidalMyListAll {
    Q_OBJECT
public:
    explicit TidalMyVideoAll(QWidget *parent = nullptr);

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_myFavoriteVideos(QList<tidal::VideoItemData> list, bool flag_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode clickMode) override;

private:
    void requestPage(ProcCommon *p_proc, ProcCommon::DataOrderOption p_order,
                     ProcCommon::DataOrderDirection p_direction, int p_limit, int p_offset) override;
    int countHeld() const override { return list_video.size(); }
    void clearHeld() override { list_video.clear(); }

    QList<VideoItemData> list_video;
};

} // namespace tidal
