#pragma once

// Typed text of expression families that both the tests and the growth
// benchmark run.

#include <string>

namespace families {

// k(x+k)(x^2+1)^5(3-x)^5 ln(x)^k for k = 1..count: the normal form takes
// the shared powers out and works through the rest, and its work grows
// with every summand while its result stays small.
inline std::string productsOverSharedPowers(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        text += (k > 1 ? "+" : "") + n + "(x+" + n + ")(x^2+1)^5(3-x)^5*ln(x)^" + n;
    }
    return text;
}

} // namespace families
