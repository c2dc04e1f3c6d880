/*
 * uThird returns 9: its file-local helper triples the 3.
 */
namespace {
int helper(int p_value)
{
    return p_value * 3;
}
} // namespace

int uThird()
{
    return helper(3);
}
