// A source with nothing file-local.
int mFirst()
{
    return 1;
}
