// A source with nothing file-local.
int lFirst()
{
    return 1;
}
