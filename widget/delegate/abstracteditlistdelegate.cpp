#include "widget/delegate/abstracteditlistdelegate.h"

#include "core/jsonutil.h"

AbstractEditListDelegate::AbstractEditListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QJsonObject AbstractEditListDelegate::getObjectJson_itemEditData(const ItemEditData &p_data)
{
    return QJsonObject{
        {"flagChecked", p_data.flagChecked},
        {"album_image", p_data.album_image},
        {"track_title", p_data.track_title},
        {"artist_name", p_data.artist_name},
        {"album_title", p_data.album_title},
    };
}

AbstractEditListDelegate::ItemEditData AbstractEditListDelegate::convertData_itemEditData(const QJsonObject &p_json)
{
    ItemEditData data;
    data.flagChecked = JsonUtil::getBool(p_json, "flagChecked");
    data.album_image = JsonUtil::getString(p_json, "album_image");
    data.track_title = JsonUtil::getString(p_json, "track_title");
    data.artist_name = JsonUtil::getString(p_json, "artist_name");
    data.album_title = JsonUtil::getString(p_json, "album_title");
    return data;
}
