// A source with nothing file-local.
int aFirst()
{
    return 1;
}
