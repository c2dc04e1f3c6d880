// A source with nothing file-local.
int qFirst()
{
    return 1;
}
