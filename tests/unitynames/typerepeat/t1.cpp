// A source with nothing file-local.
int tFirst()
{
    return 1;
}
