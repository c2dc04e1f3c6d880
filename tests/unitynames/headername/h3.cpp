/*
 * Returns 3 from a kShared that internal linkage keeps local.
 */
namespace {
const int kShared = 3;
} // namespace

int hThird()
{
    return kShared;
}
