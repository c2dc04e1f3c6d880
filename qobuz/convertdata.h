#pragma once
// Conversions of the Qobuz records: from the objects of the Qobuz web API
// (and of the device's Qobuz queue, which holds those same objects).
#include "qobuz/trackitemdata.h"

#include <QJsonObject>
#include <QObject>

namespace qobuz {

class ConvertData : public QObject
{
    Q_OBJECT
public:
    static TrackItemData make_trackData_fromQobuzJsonObj(const QJsonObject &p_jsonObj);

private:
    ConvertData() = default;
};

} // namespace qobuz
