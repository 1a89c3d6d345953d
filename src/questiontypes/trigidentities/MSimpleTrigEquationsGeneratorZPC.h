#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"

#include <array>

class MExpQuestion;

// One equation a·f(k·θ + α) + b = r, built backwards from a value v of the
// function f: r = a·v + b. The solutions are those of f(x) = v in the
// integer n, carried back through the inner steps as (x − α)/k.
struct SimpleTrigEquation
{
    MExpression outerConstant; // b
    MExpression outerFactor;   // a
    MExpression innerFactor;   // k
    MExpression innerShift;    // α
    MExpression rightSide;     // r
    MExpression value;         // v
    MSolutionSet solutions;
};

// Draws one equation of function `function` (sine 0 ... cotangent 5) with
// the given steps inside and outside the function, v an exact value at a
// special angle or a two-place decimal, in degrees or radians; with
// `noSolutionPercent` per cent chance (never for tangent and cotangent) v
// lies outside the function's range and the equation has no solution. False
// when a bounded draw gave up or the solver could not read v.
bool randomSimpleTrigEquation(int function, int stepsInside, int stepsOutside, bool exact, bool degrees,
                              int noSolutionPercent, SimpleTrigEquation& out);

// Simple trigonometric equations: each question is one equation linear in a
// single trigonometric function of θ, solved on an interval or for all
// solutions in n, exactly or to the nearest hundredth. The wrong answers
// are other sets: random mixtures of the correct values and of solutions of
// other equations drawn the same way.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MSimpleTrigEquationsGeneratorZPC
    : public MDeclaredOptionsGenerator<MSimpleTrigEquationsGeneratorZPC, MSimpleTrigEquationsOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MSimpleTrigEquationsGeneratorZPC)

public:
    static constexpr int kTypeCode = 564;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseSpacing = 1300;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMaxDescriptionBytes = 55;
    // Wrong answers refused in one question before the fallback families
    // join them.
    static constexpr int kFallbackAfter = 200;

    // Bounds of the loops that draw until something suits, each far above
    // what an ordinary set needs: whole questions; equations redrawn while
    // the right side is a sum; scratch equations that fill the pool of
    // wrong values; offers of wrong answers in one question.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxEquationDraws = 1000;
    static constexpr int kMaxPoolDraws = 500;
    static constexpr int kMaxChoiceOffers = 2000;

    MSimpleTrigEquationsGeneratorZPC();
    ~MSimpleTrigEquationsGeneratorZPC() override;

    // The record is the declared one (kFields): the fourteen option ints in
    // their order.

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The spacing after each question of the set's own options.
    int takenSpacing() const
    {
        return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    }
    // A record taken, loaded or pulled, without any function takes sine,
    // and all solutions are exact, as the panel has it.
    void fieldsTaken(OptionValues& fields) { fields.repair(); }

    // One problem from the live options into the working members: the
    // prompt (the equation), the answer (the solution set) and the four
    // signature values. False when the live options are out of range or a
    // bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature);

    // The set restricted to the live interval and tidied: rounded to the
    // hundredth (no value twice), or exact with covered families removed.
    // False when the live options are out of range.
    bool formatSolutions(MSolutionSet& set) const;
    // Whether two formatted answers hold the same values: for all solutions
    // the families' members over a window of many periods.
    bool sameValues(const MSolutionSet& a, const MSolutionSet& b) const;

    // The working problem, for tests and the benchmark.
    const SimpleTrigEquation& equation() const { return m_equation; }
    int function() const { return m_nFunction; }
    const MSolutionSet& solutions() const { return m_solutions; }

    // A smaller bound, for tests.
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }
    void setMaxPoolDrawsForTesting(int draws) { m_maxPoolDraws = draws; }

protected:
    // The interval box shows the set's interval from the start.
    MQueryOptions* createOptionsPanel() override;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MMathList equationPrompt() const;
    MMathList solutionChoiceList(MSolutionSet set) const;
    bool prepareChoicePool();
    bool wrongChoice(bool fallback, MSolutionSet& out);
    void setTexts(MExpQuestion& question);
    bool liveOptionsValid() const;

    // Working members, rebuilt for every question and never saved.
    SimpleTrigEquation m_equation;
    int m_nFunction = 0;
    int m_bExactValue = 1;
    MSolutionSet m_solutions;
    int m_nSolutionCount = 0;
    int m_maxChoiceOffers = kMaxChoiceOffers;
    int m_maxPoolDraws = kMaxPoolDraws;
};
