// sSecond returns 2 through a helper with internal linkage.
static int helper()
{
    return 2;
}

int sSecond()
{
    return helper();
}
