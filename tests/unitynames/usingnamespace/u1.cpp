// A source with nothing file-local.
int uFirst()
{
    return 1;
}
