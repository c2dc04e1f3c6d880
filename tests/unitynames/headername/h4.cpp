// A source with nothing file-local.
int hLast()
{
    return 4;
}
