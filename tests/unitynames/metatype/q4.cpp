// A source with nothing file-local.
int qLast()
{
    return 4;
}
