// Returns 3 through a parameter named LIMIT; an earlier macro LIMIT in the same translation unit
// would break it.
static int mLimit(int LIMIT)
{
    return LIMIT;
}

int mThird()
{
    return mLimit(3);
}
