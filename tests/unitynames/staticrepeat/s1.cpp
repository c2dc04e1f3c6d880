// A source with nothing file-local.
int sFirst()
{
    return 1;
}
