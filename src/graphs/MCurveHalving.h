#pragma once

#include <concepts>

// Halving a bracket of the variable. The curve's searches (where values
// begin, where a branch meets an edge, where a floor's nodes step, where a
// steep stretch steps, where a branch enters the window, where the first
// piece starts) each narrow two places to the one they look for: each reads
// the function at the middle and says which end the middle takes the place
// of, or that it has found what it looks for. What they keep beside the two
// places (values, sides) they keep themselves.
namespace MCurveHalving {

// What a reading at the middle of the bracket tells.
enum class Middle {
    BecomesFrom, // what is sought lies between the middle and `to`
    BecomesTo,   // what is sought lies between `from` and the middle
    Ends,        // the search has what it looks for, or gives up
};

// Why a halving stopped.
enum class Outcome {
    Ended,      // a reading said Middle::Ends
    Neighbours, // no double lies between the two places
    Exhausted,  // the bracket was halved `times` times
};

// Halves [from, to] (in either order) at most `times` times, asking `read`
// at each middle; `from` and `to` are the bracket's last ends.
template <std::invocable<double> Read>
Outcome halve(double& from, double& to, int times, Read&& read)
{
    for (int i = 0; i < times; ++i) {
        const double middle = from + (to - from) / 2;
        if (middle == from || middle == to)
            return Outcome::Neighbours;
        switch (read(middle)) {
        case Middle::BecomesFrom:
            from = middle;
            break;
        case Middle::BecomesTo:
            to = middle;
            break;
        case Middle::Ends:
            return Outcome::Ended;
        }
    }
    return Outcome::Exhausted;
}

} // namespace MCurveHalving
