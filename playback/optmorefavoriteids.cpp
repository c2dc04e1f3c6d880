/*
 * Keeps one lookup function per service in a table that setLookup fills and request reads.
 */
#include "playback/optmorefavoriteids.h"

#include <QHash>

namespace {

QHash<int, OptMoreFavoriteIds::Lookup> &favoriteIdsLookups()
{
    // Built on first use, so a registration finds it ready however early it runs.
    static QHash<int, OptMoreFavoriteIds::Lookup> lookups;
    return lookups;
}

} // namespace

void OptMoreFavoriteIds::setLookup(Service p_service, Lookup p_lookup)
{
    favoriteIdsLookups().insert(p_service, std::move(p_lookup));
}

bool OptMoreFavoriteIds::request(Service p_service, QObject *p_context, Handler p_onIds)
{
    // An unregistered service yields an empty function, which tests false below.
    const Lookup lookup = favoriteIdsLookups().value(p_service);
    if (!lookup)
        return false;
    lookup(p_context, std::move(p_onIds));
    return true;
}
