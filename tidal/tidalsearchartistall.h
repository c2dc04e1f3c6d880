#pragma once
// Every artist TIDAL finds for one search text, 30 at a time: the artist
// view-all list, keyed by the text of the page data {"search_word": text}.
#include "tidal/tidalartistlistall.h"

namespace tidal {

class TidalSearchArtistAll : public TidalArtistListAll {
    Q_OBJECT
public:
    explicit TidalSearchArtistAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
};

} // namespace tidal
