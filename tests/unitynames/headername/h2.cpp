/*
 * Returns 2, one more than the header's kShared of 1.
 */
#include "shared.h"

int hSecond()
{
    return kShared + 1;
}
