/*
 * Turns a sum over k into the four standard sums by splitting the summand into parts c·k^p and
 * building two expressions from the same list of parts. The recursive splitter hands each part to
 * a numeric test that reads the power from sampled values instead of from the tree, so the way a
 * product is written does not matter. The parts keep the summand's order, which makes the terms of
 * the two results correspond one to one.
 */
#include "questiontypes/calculus/ClosedFormSums.h"

#include "math/display/MEquation.h"
#include "math/display/MSummation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace closedformsums {

namespace {

constexpr int kHighestPower = 3;
// Values of n at which a part is read: not whole numbers, so that no
// coefficient built of n vanishes there by chance.
constexpr std::array<double, 2> kProbeCounts = {7.25, 13.625};

MExpression indexVariable()
{
    return MExpression("k");
}

MExpression countVariable()
{
    return MExpression("n");
}

std::optional<double> valueAt(const MExpression& part, double k, double n)
{
    const std::array<MExpression::VariableValue, 2> values{{{'k', k}, {'n', n}}};
    double value = 0.0;
    if (!part.evaluateWith(&value, values) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The power p of a part c·k^p, read from its values at k = 1, 2 and 3;
// none when the part is no such product.
std::optional<int> powerOfIndex(const MExpression& part)
{
    std::optional<int> found;
    for (double n : kProbeCounts) {
        const std::optional<double> one = valueAt(part, 1, n);
        const std::optional<double> two = valueAt(part, 2, n);
        const std::optional<double> three = valueAt(part, 3, n);
        // The value at k = 1 is the coefficient c itself and the divisor of the ratio below, so a
        // part that is practically zero there is turned down.
        if (!one || !two || !three || std::fabs(*one) < 1e-12)
            return std::nullopt;
        // For n·k^2 at n = 7.25 the values are 7.25, 29 and 65.25: the ratio 4 gives power 2, and
        // 7.25·9 confirms it at k = 3.
        const double ratio = *two / *one;
        const int power = int(std::lround(std::log2(std::fabs(ratio))));
        if (ratio < 0 || power < 0 || power > 8)
            return std::nullopt;
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(*one));
        if (std::fabs(*two - *one * std::pow(2.0, power)) > tolerance * 16
            || std::fabs(*three - *one * std::pow(3.0, power)) > tolerance * 81)
            return std::nullopt;
        // Both values of n must give the same power, so an exponent that depends on n does not
        // pass.
        if (found && *found != power)
            return std::nullopt;
        found = power;
    }
    return found;
}

struct Part
{
    MExpression coefficient;
    int power = 0;
};

// The parts c·k^p of one summand part; a quotient with a sum above is
// split into its summands over the same denominator.
bool splitPart(const MExpression& part, std::vector<Part>& parts)
{
    if (part.kind() == ExpressionSum) {
        for (const MExpression* child : part.childArray()) {
            if (!splitPart(*child, parts))
                return false;
        }
        return true;
    }
    if (const std::optional<int> power = powerOfIndex(part)) {
        if (*power > kHighestPower)
            return false;
        // At k = 1 the factor k^p is 1, so what remains is c: 3k^2/n leaves 3/n.
        MExpression coefficient = part;
        coefficient.replaceAll(indexVariable(), MExpression(1));
        coefficient.simplify(MExpression::CommandDivideOut);
        parts.push_back(Part{coefficient, *power});
        return true;
    }
    // Reached only when the quotient as a whole is no c·k^p. (k^2 + k)/n has ratio 3 and fails the
    // test, then splits into k^2/n and k/n.
    if (part.kind() == ExpressionQuotient && part.childCount() == 2 && part.child(0)->kind() == ExpressionSum) {
        for (const MExpression* child : part.child(0)->childArray()) {
            if (!splitPart(*child / *part.child(1), parts))
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

MExpression standardSum(int power)
{
    const MExpression k = indexVariable();
    static const char* const kPowers[] = {"1", "k", "k^2", "k^3"};
    const MExpression summand(kPowers[std::clamp(power, 0, kHighestPower)]);
    return MExpression(MSummation(MEquation(k, MExpression(1)), countVariable(), summand));
}

MExpression standardClosedForm(int power)
{
    const MExpression n = countVariable();
    const MExpression one(1);
    const MExpression two(2);
    switch (power) {
    case 0:
        return n;
    case 1:
        return (n * (n + one)) / two;
    case 2:
        return (n * (n + one) * (two * n + one)) / MExpression(6);
    // Any power but 0, 1 and 2 lands here; the splitter passes none above 3. For n = 3 this gives
    // 9·16/4 = 36 = 1 + 8 + 27.
    default:
        return ((n ^ two) * ((n + one) ^ two)) / MExpression(4);
    }
}

bool closedFormSum(const MExpression& summand, MExpression& sumForm, MExpression& closedForm)
{
    std::vector<Part> parts;
    // Parts found before a failure stay in the local list, so the outputs are written only after
    // the whole summand has been split.
    if (!splitPart(summand, parts) || parts.empty())
        return false;
    MExpression sums;
    MExpression closed;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const MExpression sum = MExpression::multiplyNonOne(part.coefficient, standardSum(part.power));
        const MExpression form = MExpression::multiplyNonOne(part.coefficient, standardClosedForm(part.power));
        sums = i == 0 ? sum : sums + sum;
        closed = i == 0 ? form : closed + form;
    }
    sumForm = sums;
    closedForm = closed;
    return true;
}

} // namespace closedformsums
