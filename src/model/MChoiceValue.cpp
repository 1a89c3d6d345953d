#include "model/MChoiceValue.h"

#include "core/NumericUtilities.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariableList.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Irregular points of both signs, and two integers: ⌊x⌋ and ⌈x⌉ − 1 agree
// everywhere else.
constexpr std::array<double, 8> kSamplePoints = {0.7316, -1.4142857, 2.26913, -0.38271, 3.14793, -2.81379, 2.0, -3.0};
// A second variable takes the points further along, scaled apart, so that
// x − y and y − x, or xy and x², differ.
constexpr double kVariableSpread = 0.371;
// Values of different forms of one function agree to about this part of
// their size; values of different functions do not.
constexpr double kSampleTolerance = 1e-9;
constexpr int kMinDefinedSamples = 2;

// The variables an expression's value depends on, in code order; false when
// there are none or one cannot be given a value (a subscripted one).
bool sampleVariables(const MExpression& expression, QByteArray& codes)
{
    MVariableList variables;
    expression.collectVariables(variables);
    if (variables.hasSubscripts())
        return false;
    codes = variables.symbolCodes(1, 1);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return !codes.isEmpty();
}

bool sampleAgrees(double a, double b)
{
    return std::fabs(a - b) <= kSampleTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

} // namespace

MChoiceValue::Part MChoiceValue::Part::of(const MExpression& expression)
{
    Part part;
    if (expression.evaluate(&part.value) && std::isfinite(part.value)) {
        part.kind = Kind::Constant;
        return part;
    }
    QByteArray codes;
    if (sampleVariables(expression, codes)) {
        int defined = 0;
        for (size_t point = 0; point < kSamplePoints.size(); ++point) {
            std::vector<MExpression::VariableValue> values;
            for (int j = 0; j < codes.size(); ++j) {
                const double x = kSamplePoints[(point + size_t(j)) % kSamplePoints.size()];
                values.push_back({uint8_t(codes.at(j)), x * (1.0 + kVariableSpread * j)});
            }
            double y = 0.0;
            if (expression.evaluateWith(&y, values) && std::isfinite(y)) {
                part.samples.emplace_back(y);
                ++defined;
            } else {
                part.samples.emplace_back();
            }
        }
        if (defined >= kMinDefinedSamples) {
            part.kind = Kind::Sampled;
            part.variables = CString(codes.constData(), int(codes.size()));
            return part;
        }
        part.samples.clear();
    }
    // Writing typed text may mark the tree; the choice stays as it is.
    MExpression copy = expression;
    copy.typedText(part.text);
    return part;
}

bool MChoiceValue::Part::sameAs(const Part& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case Kind::Constant:
        return nearlyEqual(value, other.value, kStandardToleranceFactor);
    case Kind::Sampled:
        if (!(variables == other.variables))
            return false;
        for (size_t i = 0; i < samples.size(); ++i) {
            const std::optional<double>& a = samples[i];
            const std::optional<double>& b = other.samples[i];
            if (a.has_value() != b.has_value() || (a && !sampleAgrees(*a, *b)))
                return false;
        }
        return true;
    case Kind::Text:
        break;
    }
    return !text.isEmpty() && text == other.text;
}

MChoiceValue::MChoiceValue(const MMathList& list)
{
    // Builders write most answers as the first line of a stack: a stack of
    // one line without brackets shows just that line.
    const MMathList* run = &list;
    while (run->itemCount() == 1 && run->itemAt(0)->kind() == MathVerticalList) {
        const auto* lines = run->itemAt(0)->payloadAs<MVerticalList>();
        if (!lines || lines->lineCount() != 1 || lines->bracketStyle() != MVerticalList::NoBrackets)
            break;
        run = &lines->line(0);
    }
    const MMathList& choice = *run;
    if (const MExpression* expression = choice.singleExpression()) {
        m_shape = Shape::Expression;
        m_parts.push_back(Part::of(*expression));
    } else if (const MEquation* equation = choice.singleEquation()) {
        m_shape = Shape::Equation;
        m_parts.push_back(Part::of(equation->left));
        m_parts.push_back(Part::of(equation->right));
    }
}

bool MChoiceValue::sameAs(const MChoiceValue& other) const
{
    if (m_shape == Shape::Unknown || m_shape != other.m_shape || m_parts.size() != other.m_parts.size())
        return false;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_parts[i].sameAs(other.m_parts[i]))
            return false;
    }
    return true;
}
