#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MIntegrationRiemannZPCOptions.h"

#include <cstdint>
#include <memory>
#include <optional>

// Approximating the area under a curve by three to five rectangles (left
// or right endpoints; stored sets may also ask for midpoints, inscribed or
// circumscribed rectangles or trapezoids) of a linear, quadratic or k/x
// function positive over the interval, optionally with the exact area by
// integration and a plane to sketch on or the function with its bars.
class MIntegrationRiemannZPCGenerator
    : public CalculusRecordGenerator<MIntegrationRiemannZPCGenerator, MIntegrationRiemannZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MIntegrationRiemannZPCGenerator)

public:
    using Values = MIntegrationRiemannZPCOptionValues;

    static constexpr int kTypeCode = 527;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;
    // Bounds of the loops that draw until something suits: widths and
    // intervals per function, candidates per wrong choice.
    static constexpr int kMaxIntervalDraws = 400;
    static constexpr int kMaxCandidates = 200;

    // The stored kinds of approximation (m_nSumKind).
    enum SumKind : int {
        SumLeft = 0,
        SumRight = 1,
        SumMidpoint = 2,
        SumInscribed = 3,
        SumCircumscribed = 4,
        SumTrapezoid = 5,
    };
    // The function kinds, as the draw among the enabled ones numbers them.
    enum FunctionKind : int {
        KindQuadratic = 0,
        KindRational = 4,
        KindLinear = 18,
    };

    MIntegrationRiemannZPCGenerator();
    ~MIntegrationRiemannZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, then
    // the eleven declared option ints (Values::kFields). A record is refused,
    // changing nothing, when a value is out of its range: the number of
    // rectangles 0-2, the sum kind 0-5, every flag 0 or 1 (m_nReserved may
    // hold anything).

    // The stored kind as the sum and the bars take it (a kind the program
    // does not know is taken as left endpoints), and the directions'
    // ending for it.
    static SumKind effectiveSumKind(int stored);
    static const char* directionsEnding(int stored);

    // One drawn problem.
    struct Problem
    {
        int kind = KindQuadratic;
        MExpression x;
        MExpression f;
        MExpression antiderivative;
        // Where a quadratic turns; none for the other kinds, which are
        // monotone on every interval they are drawn over.
        std::optional<MExpression> vertex;
        int n = 3;
        MExpression width;
        MExpression a;
        MExpression b;
    };
    // The function of the kind, drawn as the live options allow.
    static void drawFunction(int kind, Problem& problem);
    // A width and an interval on which f is positive and on the plane at
    // both ends; false when the bounded draws found none. `rejected`, when
    // given, counts the draws refused.
    bool drawInterval(Problem& problem, int* rejected = nullptr) const;
    // The approximation by n pieces of width w from a, exactly. Inscribed
    // and circumscribed rectangles take the least and the greatest value
    // of f over each piece, the vertex of a quadratic inside it included.
    static MExpression riemannSum(const Problem& problem, SumKind kind);
    // The answer's lines for an approximation (with the exact area first
    // when it is asked for).
    static MMathList answerList(const MExpression* exact, const MExpression& approximation);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    void attachGraphs(const Problem& problem, SumKind kind, MExpQuestion& question) const;
    void updateDirections(MExpQuestion& question);
    bool addWrongChoices(const MExpression* exact, const MExpression& sum, MExpQuestion& question) const;
};
