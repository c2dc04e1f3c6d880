// A source with nothing file-local.
int uLast()
{
    return 4;
}
