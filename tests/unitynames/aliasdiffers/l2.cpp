/*
 * Returns 2 through Count, which is int in this source.
 */
using Count = int;

Count lSecond()
{
    return 2;
}
