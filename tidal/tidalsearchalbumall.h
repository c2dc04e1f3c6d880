#pragma once
// Every album TIDAL finds for one search text, 30 at a time: the album
// view-all list, keyed by the text of the page data {"search_word": text}.
#include "tidal/tidalalbumlistall.h"

namespace tidal {

class TidalSearchAlbumAll : public TidalAlbumListAll {
    Q_OBJECT
public:
    explicit TidalSearchAlbumAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
};

} // namespace tidal
