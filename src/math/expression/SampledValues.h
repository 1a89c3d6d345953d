#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class MExpression;

// Values of a tree at a few points where every letter is positive, each
// letter with values of its own (a subscripted letter, a variable of its
// own, takes its letter's values), for telling trees apart without
// simplifying them: trees whose simplified copies compare equal have equal
// values wherever both are defined, so a pair whose values clearly differ
// needs no copies. Only trees whose value the simplifier keeps there are
// sampled: real terms, under sums, products, quotients, powers, roots,
// logarithms, absolute values and trigonometric functions in radians or
// degrees, each read in its own unit. Their comparison does not look at
// the unit, so sin x in degrees equals sin x in radians: values read in
// both units, in one tree or across a pair, tell nothing apart (nor are
// they looked up in an index). A root, power or logarithm whose
// operand leads with a negative factor is not sampled either: the
// simplifier takes such a factor out of a square root as i, which changes
// the real value. A point where some part has no real value (a zero
// denominator, an even root or a logarithm of a negative number) is left
// undefined, and so is one where rounding could reach the tolerance: a
// sum that cancels most of its summands, a very large angle, a value
// whose binary exponent passes 2^24. Values past the range of a double,
// such as those of 7^777 or x^900, are kept with a scale of their own.
//
// Imaginary coefficients are sampled too, as complex values, but only
// under sums, products, quotients and powers with a constant integer
// exponent: there the simplifier's rewrites are identities of complex
// numbers. A root, logarithm, absolute value, trigonometric function or
// other power of a part that holds one is not sampled.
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
    // A point's value is (at + i·imaginary)·2^scale: powers of constants and
    // letters reach far past the range of a double.
    std::array<int64_t, kPoints> scale{};
    // Some trigonometric function was read in degrees, or in radians.
    bool degrees = false;
    bool radians = false;
};

// Inside a command, a tree's values are kept in the command's memo.
SampledValues sampledValues(const MExpression& node);
// The same, worked out anew: for a tree whose values are kept by a caller
// under a key of its own, where a second key would cost more than a walk.
SampledValues freshSampledValues(const MExpression& node);

// True only when both are sampled, both are defined at enough of the
// points, and a and b differ at every one of those by far more than
// rounding could make them.
bool valuesApart(const SampledValues& a, const SampledValues& b);
// False when no other values can be apart from these: not sampled, or
// defined at too few points.
bool valuesCanTellApart(const SampledValues& values);
// The same for u and -w: u + w is clearly away from 0.
bool valuesRuleOutOpposites(const SampledValues& u, const SampledValues& w);
// Many sampled values, sorted at each point by size, so that the values
// valuesApart may not tell apart from one are found without meeting every
// other: a long sum would otherwise compare each pair of its summands.
class SampledValuesIndex
{
public:
    // Entries are added in ascending order of id.
    void add(int id, const SampledValues& values);
    // The ids after `first`, ascending, of every entry whose values
    // valuesApart may not tell apart from these; nothing when any entry
    // might be (these not keyed, as below).
    std::optional<std::vector<int>> mayMeetAfter(int first, const SampledValues& values);

private:
    struct Entry
    {
        double key;
        int id;
    };
    // Per point, sorted by key before the first look-up after an add.
    std::array<std::vector<Entry>, SampledValues::kPoints> m_byPoint;
    bool m_sorted = true;
    // Entries not keyed, which any values may meet: not sampled, not
    // defined at every point, or holding a zero that carries a scale (a
    // comparison at that scale can round the other value to zero too).
    std::vector<int> m_unkeyed;
};

// False only where the values of u and w rule out that the simplified
// copy of -u equals w.
bool mayBeOpposite(const MExpression& u, const MExpression& w);
