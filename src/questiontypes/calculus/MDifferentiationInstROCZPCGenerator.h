#pragma once

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/MDifferentiationInstROCZPCOptions.h"
#include "questiontypes/calculus/RateOfChangeGenerator.h"

#include <cstdint>
#include <memory>

// Instantaneous rates of change: a quadratic or the reciprocal of a linear
// term, with a point; the question asks for the rate of change there (the
// derivative's value) or for the tangent line at that point of the curve,
// optionally with a plane to sketch on. The record, its loading and the
// wrong choices are the family's (RateOfChangeGenerator).
class MDifferentiationInstROCZPCGenerator
    : public RateOfChangeGenerator<MDifferentiationInstROCZPCGenerator, MDifferentiationInstROCZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDifferentiationInstROCZPCGenerator)

public:
    using Values = MDifferentiationInstROCZPCOptionValues;

    static constexpr int kTypeCode = 522;
    // The bound of the draws of points of one function.
    static constexpr int kMaxPointDraws = 200;

    MDifferentiationInstROCZPCGenerator();
    ~MDifferentiationInstROCZPCGenerator() override;

    // The record: base record, int32 schema 1, then eight ints: question
    // type, notation, reserved, quadratic, rational, blank graph,
    // complexity, function graph.

    // The function and point of one question.
    struct Problem
    {
        bool functionNotation = false; // f(x) = ..., else y = ...
        bool rational = false;
        int pole = 0;                  // p of 1/(x - p)
        MExpression variable;
        MExpression function;
        MExpression derivative;
        MExpression step;              // h: tests the curve's course next to the point
        MExpression point;             // a
        MExpression value;             // f(a), simplified
        MExpression slope;             // f'(a), simplified
    };

    // The function of a new problem, as the options ask, and its
    // derivative.
    void drawFunction(Problem& problem) const;
    // A point at which the function and its neighbour a + h fit the
    // plane; false when the bounded draws found none.
    bool drawPoint(Problem& problem) const;
    // The equation y = slope·x + intercept of the line of that slope
    // through (a, f(a)).
    MEquation lineThroughPoint(const Problem& problem, const MExpression& slope) const;
    MMathList buildPrompt(const Problem& problem) const;
    void buildGraph(const Problem& problem, const MEquation* tangent, MExpQuestion& question) const;
    void setTexts(MExpQuestion& question);
    // Fills choices 1 to 4; false when a choice found no new candidate
    // within the bound.
    bool addWrongChoices(const Problem& problem, MExpQuestion& question) const;
    // What tells two questions apart: the function and the point the
    // student sees (the step h is never shown).
    static void signProblem(const Problem& problem, MExpQuestion& question);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
};
