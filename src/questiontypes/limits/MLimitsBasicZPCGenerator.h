#pragma once

#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/limits/MLimitsBasicZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits by direct evaluation: lim (x -> a) f(x) of a function defined at
// a (constant, linear, quadratic or cubic, radical, rational or
// trigonometric), whose limit is f(a); optionally with a plane to sketch
// on or the function's graph.
class MLimitsBasicZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MLimitsBasicZPCGenerator)

public:
    using Values = MLimitsBasicZPCOptionValues;

    static constexpr int kTypeCode = 517;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kFreeResponseSpacing = 1300;
    // No limit asked about lies further than this from 0.
    static constexpr int kLargestLimit = 7;
    // Bounds of the loops that draw until something suits: whole questions
    // per generateQuestion, points and functions per question, candidates
    // per wrong choice.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxDraws = 200;
    static constexpr int kMaxCandidates = 200;

    // The function kinds, in the order of their flags; the square root is
    // the second radical form.
    enum Kind : int {
        KindConstant = 0,
        KindLinear = 1,
        KindPolynomial = 2,
        KindCubeRoot = 3,
        KindRational = 4,
        KindTrig = 5,
        KindSquareRoot = 13,
    };

    MLimitsBasicZPCGenerator();
    ~MLimitsBasicZPCGenerator() override;

    // Base record, int32 schema 1, then two ints, the bound text and nine
    // ints, the function-graph flag last.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MLimitsBasicZPCOptions* options() { return static_cast<MLimitsBasicZPCOptions*>(optionsPanel()); }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }
    // False, changing nothing, when a flag is neither 0 nor 1. A bound text
    // reading outside [1, 20] is replaced by the clamped bound.
    bool setOptionValues(const Values& values);
    static bool optionsAreValid(const Values& values);

    // One drawn problem: the kind, the point, the function and its value
    // there.
    struct Problem
    {
        int kind = KindConstant;
        int degree = 0;
        MExpression x;
        MExpression a;
        MExpression f;
        MExpression limit;
    };
    // A problem of the kind, within the live options; false when the
    // bounded draws found none with a limit of at most 7 in size.
    bool drawProblem(int kind, Problem& problem) const;

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool buildFunction(Problem& problem) const;
    MExpression wrongCandidate(const Problem& problem) const;
    int takenSpacing() const;

    MQueryOptionsRecord<MLimitsBasicZPCOptions> m_options{*this};
    Values m_saved;
};
