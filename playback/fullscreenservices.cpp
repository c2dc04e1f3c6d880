#include "playback/fullscreenservices.h"

namespace {

std::unique_ptr<FullScreenServices> &registered()
{
    static std::unique_ptr<FullScreenServices> services;
    return services;
}

} // namespace

void FullScreenServices::install(std::unique_ptr<FullScreenServices> p_services)
{
    registered() = std::move(p_services);
}

FullScreenServices *FullScreenServices::get()
{
    return registered().get();
}
