// A source with nothing file-local.
int mLast()
{
    return 4;
}
