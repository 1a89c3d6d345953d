#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/limits/MLimitsAtInfinityZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits at infinity: the limit of a function as x grows without bound in
// either direction. Rational functions, quotients with radicals,
// logarithmic, exponential and trigonometric functions that have a limit
// there; polynomials, rational, exponential and trigonometric functions
// that grow past every bound; trigonometric functions that oscillate. The
// answer is a number, ∞, -∞ or the text that the limit does not exist.
// Optionally the question carries a plane to sketch on, or one that shows
// the function.
//
// The options are declared once (MLimitsAtInfinityZPCOptionValues::
// kFields); the family base writes and reads the record from them (base
// record, int32 schema 2, the thirteen ints; a schema-1 record ends before
// the function-graph flag, which then follows the blank-graph flag) and
// keeps them as the set's saved fields and its live ones, which the
// builders read, so that samples follow the controls.
class MLimitsAtInfinityZPCGenerator
    : public CalculusRecordGenerator<MLimitsAtInfinityZPCGenerator, MLimitsAtInfinityZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLimitsAtInfinityZPCGenerator)

public:
    using Values = MLimitsAtInfinityZPCOptionValues;

    static constexpr int kTypeCode = 521;
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kFreeResponseSpacing = 1300;
    // Bounds of the loops that draw until something suits (whole questions
    // per generateQuestion are the family's): radicals of a quotient that
    // must keep their variable, attempts at the wrong choices of one
    // question, perturbed copies of one answer.
    static constexpr int kMaxRadicalDraws = 100;
    static constexpr int kMaxChoiceAttempts = 200;
    static constexpr int kMaxPerturbations = 50;

    // The answer of a limit that does not exist.
    static const char* const kOscillatesText;

    MLimitsAtInfinityZPCGenerator();
    ~MLimitsAtInfinityZPCGenerator() override;

    // One problem: the function, the side it is asked at, the answer and
    // the point the plane is centred on.
    struct Problem
    {
        int kind = Values::KindRationalLimit;
        MExpression variable;
        MExpression function;
        MExpression target; // ∞ or -∞
        MExpression answer; // a number, ∞, -∞, or invalid when there is no limit
        int centreX = 0;
        int centreY = 0;
    };

    // The function and answer of the kind; false when a bounded draw gave
    // up.
    bool buildProblem(Problem& problem) const;
    // The planes of the problem on the question, as the options ask; trig
    // functions are switched to radians for plotting.
    void buildGraph(Problem& problem, MExpQuestion& question) const;
    // Fills choices 1 to 4; false when the attempts ran out.
    bool addWrongChoices(const Problem& problem, MExpQuestion& question) const;
    // The wrong answer of attempt `attempt` (counted from 1); invalid
    // stands for the limit that does not exist.
    MExpression wrongCandidate(const Problem& problem, int attempt) const;
    // A value as a choice: the expression, or the text of a limit that does
    // not exist.
    static MMathList choiceOf(const MExpression& value);

protected:
    // Either format has its own spacing once options are taken.
    void spaceForTakenOptions() override;
    void mendOlderRecord(Values& loaded, int32_t schema) const override;

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    void setTexts(MExpQuestion& question);

    bool buildRationalLimit(Problem& problem) const;
    bool buildRadicalQuotient(Problem& problem) const;
    void buildLogExpLimit(Problem& problem) const;
    void buildTrigLimit(Problem& problem) const;
    bool buildPolynomial(Problem& problem) const;
    void buildRationalInfinite(Problem& problem) const;
    void buildExponentialInfinite(Problem& problem) const;
    void buildOscillating(Problem& problem) const;
    void buildTrigInfinite(Problem& problem) const;
};
