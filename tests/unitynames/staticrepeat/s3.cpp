// sThird returns 3 through a helper with internal linkage.
static int helper()
{
    return 3;
}

int sThird()
{
    return helper();
}
