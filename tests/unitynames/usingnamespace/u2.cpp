/*
 * uSecond returns 3: the using directive lets helper(2) find Tools::helper.
 */
#include "tools.h"

using namespace Tools;

int uSecond()
{
    return helper(2);
}
