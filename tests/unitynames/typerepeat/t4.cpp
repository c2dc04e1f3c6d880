// A source with nothing file-local.
int tLast()
{
    return 4;
}
