#include "requestidspy.h"

#include "core/networkhttp.h"

RequestIdSpy::RequestIdSpy(QObject *p_owner, bool p_flagRecursive)
    : m_owner(p_owner)
    , m_flagRecursive(p_flagRecursive)
{
}

QList<NetworkHttp *> RequestIdSpy::requests() const
{
    if (!m_owner)
        return {};
    return m_owner->findChildren<NetworkHttp *>(QString(), m_flagRecursive ? Qt::FindChildrenRecursively
                                                                            : Qt::FindDirectChildrenOnly);
}

int RequestIdSpy::capture()
{
    int added = 0;
    for (NetworkHttp *request : requests()) {
        if (m_seen.contains(request))
            continue;
        m_seen.insert(request);
        ++added;
        connect(request, &NetworkHttp::response, this, [this](int p_id, QJsonObject) { m_ids.append(p_id); });
        connect(request, &QObject::destroyed, this, [this, request] { m_seen.remove(request); });
    }
    return added;
}

int RequestIdSpy::pending() const
{
    return requests().size();
}
