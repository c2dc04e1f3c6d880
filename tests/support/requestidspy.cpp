/*
 * Each capture() searches the owner's children for request objects and connects the new ones, so a
 * reply is recorded if capture() ran before it arrived.
 */
#include "requestidspy.h"

#include "core/networkhttp.h"

RequestIdSpy::RequestIdSpy(QObject *p_owner, bool p_flagRecursive)
    : m_owner(p_owner)
    , m_flagRecursive(p_flagRecursive)
{
}

QList<NetworkHttp *> RequestIdSpy::requestsOf(QObject *p_owner, bool p_flagRecursive)
{
    if (!p_owner)
        return {};
    return p_owner->findChildren<NetworkHttp *>(QString(), p_flagRecursive ? Qt::FindChildrenRecursively
                                                                           : Qt::FindDirectChildrenOnly);
}

int RequestIdSpy::capture()
{
    int added = 0;
    for (NetworkHttp *request : requestsOf(m_owner, m_flagRecursive)) {
        if (m_seen.contains(request))
            continue;
        m_seen.insert(request);
        ++added;
        connect(request, &NetworkHttp::response, this, [this](int p_id, QJsonObject) { m_ids.append(p_id); });
        // A later request can get a freed one's address; were the old pointer kept, capture()
        // would skip it as seen and lose its id.
        connect(request, &QObject::destroyed, this, [this, request] { m_seen.remove(request); });
    }
    return added;
}

int RequestIdSpy::pending() const
{
    return pendingOf(m_owner, m_flagRecursive);
}

int RequestIdSpy::pendingOf(QObject *p_owner, bool p_flagRecursive)
{
    // Counts the objects that exist, so a request leaves the count when it is destroyed.
    return requestsOf(p_owner, p_flagRecursive).size();
}
