// A source with nothing file-local.
int sLast()
{
    return 4;
}
