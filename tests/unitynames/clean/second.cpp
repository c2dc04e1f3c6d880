/*
 * Puts secondCount into a Util::Pair and doubles it, 2 becoming 4.
 */
#include "util.h"

using namespace Util;

using Number = int;
using Util::twice;

static int secondCount = 2;

struct SecondRow {
    Pair pair;
};

int secondTotal()
{
    SecondRow row{{secondCount, 1}};
    return twice(row.pair.first);
}
