/*
 * Doubles an int; the qualified name ties it to the header's declaration.
 */
#include "util.h"

int Util::twice(int p_value)
{
    return 2 * p_value;
}
