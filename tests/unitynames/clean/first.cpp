/*
 * Multiplies 4 by 3 and doubles the 12 through Util::twice, giving 24.
 */
#include "util.h"

#define FIRST_SCALE 3

namespace {

const int kFirstLimit = 4;

int firstScaled(int p_value)
{
    return p_value * FIRST_SCALE;
}

} // namespace

#undef FIRST_SCALE

using Number = int;
using Util::twice;

int firstTotal()
{
    return twice(firstScaled(kFirstLimit));
}
