/*
 * Repeats a reading of a device value when its outcome is in doubt, either at once or when the
 * answering state turns true. flagDue remembers one owed reading, however many calls asked for it.
 */
#include "core/devicereadback.h"

#include "core/nowplayingstate.h"

DeviceReadBack::Outcome DeviceReadBack::outcomeOf(const HttpResult &p_result)
{
    if (p_result.ok)
        return Outcome::Taken;
    return p_result.failure == HttpResult::Failure::TimedOut ? Outcome::Unknown : Outcome::NotTaken;
}

DeviceReadBack::DeviceReadBack(std::function<void()> p_read, QObject *parent)
    : QObject(parent)
    , read(std::move(p_read))
{
    connect(NowPlayingState::getInstance(), &NowPlayingState::signal_answeringChanged, this,
            &DeviceReadBack::slot_answeringChanged);
}

void DeviceReadBack::readWhenAnswering()
{
    if (!NowPlayingState::getInstance()->isDeviceAnswering()) {
        flagDue = true;
        return;
    }
    // Cleared before read(), so that a reading that fails within the call can set it again through
    // readAfterOutage.
    flagDue = false;
    read();
}

void DeviceReadBack::readAfterOutage()
{
    flagDue = true;
}

void DeviceReadBack::follow(const HttpResult &p_result, bool p_flagSet)
{
    if (p_flagSet && outcomeOf(p_result) == Outcome::Unknown)
        readWhenAnswering();
    else if (!p_flagSet && !p_result.ok)
        readAfterOutage();
}

void DeviceReadBack::slot_answeringChanged(bool p_flagAnswering)
{
    if (!p_flagAnswering || !flagDue)
        return;
    flagDue = false;
    read();
}
