#pragma once
// Every track TIDAL finds for one search text, 30 rows at a time, keyed by
// the text of the page data {"search_word": text}. A row click plays the
// rows loaded so far from the clicked one.
#include "tidal/tidaltrackslistall.h"

namespace tidal {

class TidalSearchTrackAll : public TidalTracksListAll {
    Q_OBJECT
public:
    explicit TidalSearchTrackAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
};

} // namespace tidal
