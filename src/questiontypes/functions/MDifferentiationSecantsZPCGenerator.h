#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/RateOfChangeGenerator.h"
#include "questiontypes/functions/MDifferentiationSecantsZPCOptions.h"

#include <cstdint>
#include <memory>

// Average rates of change: a quadratic or the reciprocal of a linear term,
// with an interval (or two points of its curve); the question asks for the
// average rate of change over the interval or for the secant line through
// the two points, optionally with a plane to sketch on. The record, its
// loading and the wrong choices are the family's (RateOfChangeGenerator).
class MDifferentiationSecantsZPCGenerator
    : public RateOfChangeGenerator<MDifferentiationSecantsZPCGenerator, MDifferentiationSecantsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDifferentiationSecantsZPCGenerator)

public:
    using Values = MDifferentiationSecantsZPCOptionValues;

    static constexpr int kTypeCode = 523;
    // Bounds of the draws of intervals of one function and of the ends of
    // one interval width.
    static constexpr int kMaxIntervalDraws = 200;
    static constexpr int kMaxEndDraws = 100;

    MDifferentiationSecantsZPCGenerator();
    ~MDifferentiationSecantsZPCGenerator() override;

    // The record: base record, int32 schema 1, then eight ints: multiple
    // choice, notation, reserved, quadratic, rational, blank graph,
    // complexity, function graph. A record with neither kind of function
    // is given the quadratics, as the panel would.

    // The function and interval of one question.
    struct Problem
    {
        bool functionNotation = true; // f(x) = ..., else y = ...
        bool rational = false;
        int pole = 0;                 // a of 1/(x - a)
        MExpression variable;
        MExpression function;
        MExpression left;             // l
        MExpression right;            // h
        MExpression leftValue;        // f(l), simplified
        MExpression rightValue;       // f(h), simplified
        MExpression rate;             // (f(h) - f(l)) / (h - l), simplified
    };

    // The function of a new problem, as the options ask.
    void drawFunction(Problem& problem) const;
    // An interval for the problem's function on which it is defined and
    // whose ends and values fit the plane; false when the bounded draws
    // found none.
    bool drawInterval(Problem& problem) const;
    // The equation y = slope·x + intercept of the line of that slope
    // through (l, f(l)).
    MEquation lineThroughLeftPoint(const Problem& problem, const MExpression& slope) const;
    MMathList buildPrompt(const Problem& problem) const;
    void buildGraph(const Problem& problem, const MEquation* secant, MExpQuestion& question) const;
    void setTexts(MExpQuestion& question);
    // Fills choices 1 to 4; false when a choice found no new candidate
    // within the bound.
    bool addWrongChoices(const Problem& problem, MExpQuestion& question) const;
    // The room after a free-response question: the answer's height, at
    // least that of a fraction, and a margin.
    static int freeResponseSpacing(const MMathList& answer);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    void repairOptions(Values& values) const override;
};
