/*
 * Builds the form that names the member and posts it to a path below the legacy base.
 */
#include "setting/friendapi.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"

namespace FriendApi {

QUrlQuery memberForm(const QString &p_key, const QString &p_value)
{
    QUrlQuery form;
    UrlUtil::addValue(form, QStringLiteral("username"), global.user.getUserName());
    // An empty key leaves only the username in the form; p_value is then ignored.
    if (!p_key.isEmpty())
        UrlUtil::addValue(form, p_key, p_value);
    return form;
}

void post(NetworkHttp *p_http, int p_id, const QString &p_path, const QUrlQuery &p_form)
{
    p_http->request(p_id, CloudApi::url(global.api_legacyMod, p_path).toString(), p_form, true, true);
}

} // namespace FriendApi
