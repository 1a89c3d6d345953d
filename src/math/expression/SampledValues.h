#pragma once

#include <array>
#include <cstddef>

class MExpression;

// Values of a tree at a few points where every plain variable is positive,
// for telling trees apart without simplifying them: trees whose simplified
// copies compare equal have equal values wherever both are defined, so a
// pair whose values clearly differ needs no copies. Only trees whose value
// the simplifier keeps there are sampled: real terms with moderate
// coefficients and exponents (rounding stays far below the tolerance),
// under sums, products, quotients, powers, roots, logarithms, absolute
// values and trigonometric functions in radians (their comparison does not
// look at the angle unit, so a node in degrees is not sampled). A root,
// power or logarithm whose operand leads with a negative factor is not
// sampled either: the simplifier takes such a factor out of a square root
// as i, which changes the real value. A point where some part has no real
// value (a zero denominator, an even root or a logarithm of a negative
// number) is left undefined.
//
// Where every letter has values of its own, imaginary coefficients are
// sampled too, as complex values, but only under sums, products,
// quotients and powers with a constant integer exponent: there the
// simplifier's rewrites are identities of complex numbers. A root,
// logarithm, absolute value, trigonometric function or other power of a
// part that holds one is not sampled.
struct SampledValues
{
    static constexpr size_t kPoints = 4;
    bool sampled = false;
    // Some part holds an imaginary coefficient; otherwise every imaginary
    // part is 0.
    bool complex = false;
    std::array<bool, kPoints> defined{};
    // The real parts.
    std::array<double, kPoints> at{};
    std::array<double, kPoints> imaginary{};
};

// The variables a sampled tree may hold: at most one plain variable, or any
// number, each letter with values of its own at each point (a subscripted
// letter, a variable of its own, takes its letter's values).
enum class SampledVariables
{
    One,
    Each,
};

SampledValues sampledValues(const MExpression& node, SampledVariables variables);

// True only when both are sampled, both are defined at enough of the
// points, and a and b differ at every one of those by far more than
// rounding could make them.
bool valuesApart(const SampledValues& a, const SampledValues& b);
// The same for u and -w: u + w is clearly away from 0.
bool valuesRuleOutOpposites(const SampledValues& u, const SampledValues& w);
// False only where the values of u and w, sampled with any variables,
// rule out that the simplified copy of -u equals w.
bool mayBeOpposite(const MExpression& u, const MExpression& w);
