// A source with nothing file-local.
int aLast()
{
    return 4;
}
