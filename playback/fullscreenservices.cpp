/*
 * Keeps the one registered implementation in a function-local static; a second install() destroys
 * the first, so no pointer from get() may outlive it.
 */
#include "playback/fullscreenservices.h"

namespace {

std::unique_ptr<FullScreenServices> &registeredFullScreenServices()
{
    static std::unique_ptr<FullScreenServices> services;
    return services;
}

} // namespace

void FullScreenServices::install(std::unique_ptr<FullScreenServices> p_services)
{
    registeredFullScreenServices() = std::move(p_services);
}

FullScreenServices *FullScreenServices::get()
{
    return registeredFullScreenServices().get();
}
