#pragma once
// The member's favourite ids of a streaming service, which the item menu
// asks for to show the right entry of its favourite pair. The services sit
// above playback, so the shell registers each service's lookup at start.
#include <QJsonObject>

#include <functional>

class QObject;

class OptMoreFavoriteIds
{
public:
    enum Service { Tidal = 0 };

    // The reply's id arrays, as the service's client hands them on.
    using Handler = std::function<void(const QJsonObject &p_ids)>;
    // Starts one lookup whose request and answer live no longer than p_context.
    using Lookup = std::function<void(QObject *p_context, Handler p_onIds)>;

    static void setLookup(Service p_service, Lookup p_lookup);
    // False, and nothing asked, when no lookup is registered for p_service.
    static bool request(Service p_service, QObject *p_context, Handler p_onIds);
};
