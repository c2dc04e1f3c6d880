/*
 * Holds the one registered implementation in a function-local static; registering another destroys
 * the previous one, so pointers to it become invalid.
 */
#include "playback/abstractqueueservices.h"

namespace {

std::unique_ptr<AbstractQueueServices> &registered()
{
    static std::unique_ptr<AbstractQueueServices> services;
    return services;
}

} // namespace

void AbstractQueueServices::setServices(std::unique_ptr<AbstractQueueServices> p_services)
{
    registered() = std::move(p_services);
}

AbstractQueueServices *AbstractQueueServices::services()
{
    return registered().get();
}
