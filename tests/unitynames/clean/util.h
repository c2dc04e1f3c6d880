#pragma once
// A namespace whose names the sources below bring in.
namespace Util {
int twice(int p_value);
struct Pair {
    int first;
    int second;
};
} // namespace Util
