#include "tidal/tidalmoodsmain.h"

#include "core/jsonutil.h"
#include "core/urlutil.h"
#include "widget/flowlayout.h"

namespace tidal {

TidalMoodsMain::TidalMoodsMain(QWidget *parent)
    : TidalPlaylistAll(parent)
{
    setTitleText("Moods & Activities name");
}

void TidalMoodsMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    // A mood path from TIDAL enters the request path as one segment.
    const QString segment = UrlUtil::pathSegment(JsonUtil::getString(p_jsonObj, "path", ""));
    const QString path = segment.isEmpty() ? QString() : QStringLiteral("moods/%1/playlists").arg(segment);
    TidalPlaylistAll::setJsonObject_forData(
        QJsonObject{{"api_subPath", path}, {"pathTitle", JsonUtil::getString(p_jsonObj, "name", "Noname genre")}});
}

void TidalMoodsMain::setActivePage()
{
    const bool flagReload = flagNeedReload;
    TidalPlaylistAll::setActivePage();
    // Nothing to ask for: the page says so.
    if (flagReload && api_subPath.isEmpty())
        createList_itemPlaylist({}, AbstractItem::Square_186x186, flowLayout(), 0, 1);
}

} // namespace tidal
