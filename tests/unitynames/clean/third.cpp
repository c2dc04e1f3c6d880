/*
 * Returns a file-local 5, and separately doubles an int by addition.
 */
namespace Third {
namespace {
int kFirstLimit = 5;
} // namespace
int total()
{
    return kFirstLimit;
}
} // namespace Third

int Util_twice_stand_in(int p_value)
{
    return p_value + p_value;
}
