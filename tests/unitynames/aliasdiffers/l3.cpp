/*
 * Returns 3 through Count, which is long in this source.
 */
using Count = long;

Count lThird()
{
    return 3;
}
