#pragma once
namespace Tools {
inline int helper(int p_value)
{
    return p_value + 1;
}
} // namespace Tools
