/*
 * Returns 2 from a constant that is local to this source.
 */
namespace {
const int kLimit = 2;
} // namespace

int aSecond()
{
    return kLimit;
}
