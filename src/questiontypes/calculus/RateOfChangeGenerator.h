#pragma once

#include "core/CString.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/RateOfChangePanel.h"
#include "questiontypes/limits/LimitQuestionSupport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

// What the rate-of-change types share (the average rate over an interval
// and the instantaneous rate at a point): the function draws, the texts and the wrong choices, which are the
// rate scaled or the line of a wrong slope.
namespace rateofchange {

using rateofchangepanel::ConstMembers;
using rateofchangepanel::Members;

// The function of a new problem, as the options ask: how it is named
// (f(x) = ... or y = ...), and a quadratic or, with its pole, ±1/(x - pole)
// (quadratics when neither kind is on).
struct DrawnFunction
{
    bool functionNotation = false;
    bool rational = false;
    int pole = 0;
    MExpression function;
};
void drawFunction(const MExpression& x, const ConstMembers& ints, DrawnFunction& drawn);
// drawFunction in the variable of a type's problem, into its fields of the
// same names.
template <class Problem>
void drawFunctionInto(Problem& problem, const ConstMembers& ints)
{
    DrawnFunction drawn;
    drawFunction(problem.variable, ints, drawn);
    problem.functionNotation = drawn.functionNotation;
    problem.rational = drawn.rational;
    problem.pole = drawn.pole;
    problem.function = drawn.function;
}

// One line of a vertical list: the shape of every answer and choice, so
// that a candidate equal to the answer is seen as a repeat.
MMathList oneLine(const MMathList& line);
// y = slope·x + intercept, the line of that slope through (point, value).
MEquation lineThrough(const MExpression& x, const MExpression& point, const MExpression& value,
                      const MExpression& slope);

// The directions for the rate (0) or the line (1), with the sketching
// sentence when the plane is blank.
CString directions(const std::array<const char*, 2>& byComplexity, const ConstMembers& ints);

// Fills choices 1 to 4 with the rate scaled up or down by 2 to 4, perhaps
// negated, now and then 0 (or with the line `lineOf` gives for such a
// slope); false when a choice found no new candidate within `bound`.
bool addWrongChoices(MExpQuestion& question, const MExpression& rate, bool askRate,
                     const std::function<MEquation(const MExpression&)>& lineOf, int bound);

} // namespace rateofchange

// The family base over the calculus record base: the eight declared ints
// of both types (rateofchangepanel::fieldsOf), their ranges, and the texts.
template <class Derived, class Panel>
class RateOfChangeGenerator : public CalculusRecordGenerator<Derived, Panel>
{
public:
    using Values = typename Panel::Values;

    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;
    // The bound of the candidates per wrong choice.
    static constexpr int kMaxCandidates = 200;

protected:
    // The set's directions and description, and the question's lead-in.
    void applyTexts(MExpQuestion& question, const std::array<const char*, 2>& byComplexity, const char* description)
    {
        const CString text = rateofchange::directions(byComplexity, std::as_const(*this->m_options).savedMembers());
        this->setStandardDirections(text);
        this->setDescription(CString(description));
        limitquestions::setQuestionDirections(question, text);
    }
};
