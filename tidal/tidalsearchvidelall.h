#pragma once
// Every music video TIDAL finds for one search text, 30 at a time, keyed by
// the text of the page data {"search_word": text}.
#include "tidal/tidalvideolistall.h"

namespace tidal {

class TidalSearchVidelAll : public TidalVideoListAll {
    Q_OBJECT
public:
    explicit TidalSearchVidelAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
};

} // namespace tidal
