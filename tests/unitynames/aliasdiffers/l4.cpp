// A source with nothing file-local.
int lLast()
{
    return 4;
}
