#pragma once
// Every music video TIDAL finds for one search text, 30 at a time, keyed by
// the text of the page data {"search_word": text}.
#include "tidal/abstracttidallistall.h"

namespace tidal {

class TidalSearchVidelAll : public AbstractTidalListAll {
    Q_OBJECT
public:
    explicit TidalSearchVidelAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

public slots:
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool p_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
    int countHeld() const override { return list_video.size(); }
    void clearHeld() override { list_video.clear(); }

private:
    QList<VideoItemData> list_video;
};

} // namespace tidal
