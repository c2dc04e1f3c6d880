#include "widget/mediatagsource.h"

#include "widget/mediaplayertagsource.h"

#include <QMutex>

namespace {

QMutex mutex_factory;
MediaTagSource::Factory factory;

} // namespace

void MediaTagSource::setFactory(Factory p_factory)
{
    QMutexLocker lock(&mutex_factory);
    factory = std::move(p_factory);
}

MediaTagSource *MediaTagSource::create()
{
    QMutexLocker lock(&mutex_factory);
    if (factory)
        return factory();
    return new MediaPlayerTagSource();
}
