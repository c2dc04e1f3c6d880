/*
 * Keeps one load state per section number; an unknown section counts as Idle, and only finish ends
 * Waiting.
 */
#include "tidal/sectionloads.h"

namespace tidal {

bool SectionLoads::begin(int p_section)
{
    if (states.value(p_section, Idle) != Idle)
        return false;
    states.insert(p_section, Waiting);
    return true;
}

void SectionLoads::finish(int p_section, bool p_flagFilled)
{
    states.insert(p_section, p_flagFilled ? Filled : Idle);
}

} // namespace tidal
