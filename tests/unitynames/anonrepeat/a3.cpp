/*
 * Returns 3 from a constant that is local to this source.
 */
namespace {
const int kLimit = 3;
} // namespace

int aThird()
{
    return kLimit;
}
