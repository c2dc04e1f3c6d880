#pragma once
// One TIDAL mood: its playlists, 30 at a time, the next ones on each
// downward wheel step. Page data {"name", "path"}; another mood restarts
// the list and drops the pages the mood before still sends.
#include "tidal/tidalplaylistall.h"

namespace tidal {

class TidalMoodsMain : public TidalPlaylistAll {
    Q_OBJECT
public:
    explicit TidalMoodsMain(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;
};

} // namespace tidal
