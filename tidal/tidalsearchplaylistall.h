#pragma once
// Every playlist TIDAL finds for one search text, 30 at a time: the playlist
// view-all list, keyed by the text of the page data {"search_word": text}.
#include "tidal/tidalplaylistall.h"

namespace tidal {

class TidalSearchPlaylistAll : public TidalPlaylistAll {
    Q_OBJECT
public:
    explicit TidalSearchPlaylistAll(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    void requestPage(ProcCommon *p_proc, const QString &p_text, int p_limit, int p_offset) override;
};

} // namespace tidal
