// A source with nothing file-local.
int hFirst()
{
    return 1;
}
