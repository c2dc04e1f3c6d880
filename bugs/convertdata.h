#pragma once
// Conversions of the Bugs records: from the objects of the Bugs open API
// (and of the device's Bugs queue, which holds those same objects).
#include "bugs/trackitemdata.h"

#include <QJsonObject>
#include <QString>

namespace bugs {
namespace ConvertData {

TrackItemData make_trackData_fromBugsJsonObj(const QJsonObject &p_jsonObj);

// The address of a Bugs image of the given size in pixels, from the "url"
// and "path" of the API's image object; empty without a path.
QString getImageUrl_bugs(const QString &p_url, const QString &p_path, int p_size);

} // namespace ConvertData
} // namespace bugs
