// The same file-local name as first.cpp, in another target.
namespace {
const int kFirstLimit = 9;
} // namespace

int otherTotal()
{
    return kFirstLimit;
}
