#pragma once
// The requests of the full-screen page and its parts: each one a POST whose
// typed result goes to the handler beside it while p_context lives. The
// id only names the request in the debug log.
#include "core/httpresult.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class DataPopup;
class QObject;

namespace FullScreenRequest {

using Handler = std::function<void(const HttpResult &p_result)>;
using Fields = QList<QPair<QString, QString>>;

void postJson(QObject *p_context, int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth,
              Handler p_handler = nullptr);
// A form body, with the member's authorisation.
void postForm(QObject *p_context, int p_id, const QString &p_url, const Fields &p_fields, Handler p_handler = nullptr);

// The cloud's body for marking a device-library track a favourite or not.
QJsonObject trackFavoriteBody(const DataPopup &p_track, const QString &p_cover, bool p_flagNewState);

} // namespace FullScreenRequest
