#pragma once

#include "math/expression/MExpression.h"
#include "model/MDeferredChoicesGenerator.h"
#include "model/MQueryOptionsRecord.h"
#include "questiontypes/limits/MLimitsAtVerticalAsymptotesZPCOptions.h"

#include <cstdint>
#include <memory>

// Limits at a vertical asymptote: one- and two-sided limits of rational
// and trigonometric functions, answered by infinity, minus infinity or
// "Does not exist.", mixed with distractors where the limit exists (the
// hole of a rational function that also has an asymptote, a point where a
// trigonometric function is defined), with an optional plane to sketch on
// or showing the function.
//
// The options live twice: as the set's saved fields and as its live
// options (MQueryOptionsRecord: the panel's fields once it has its panel),
// which the builders read, so that samples follow the controls.
class MLimitsAtVerticalAsymptotesZPCGenerator : public MDeferredChoicesGenerator
{
    DECLARE_RUNTIME_CLASS(MLimitsAtVerticalAsymptotesZPCGenerator)

public:
    using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;

    static constexpr int kTypeCode = 520;
    static constexpr int32_t kOptionsSchema = 2;

    enum Kind : int { KindRational = 0, KindTrigonometric = 1 };

    MLimitsAtVerticalAsymptotesZPCGenerator();
    ~MLimitsAtVerticalAsymptotesZPCGenerator() override;

    // Base record, int32 schema 2, then the options: two ints, the
    // coefficient-limit text, six ints and last the function-graph flag.
    // Schema 1 records lack that flag and take the blank-graph flag for it.
    void serialize(CArchive& ar) override;
    bool setAnswerFormat(int format) override;
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool pushOptions() override;
    bool pullOptions() override;

    MLimitsAtVerticalAsymptotesZPCOptions* options()
    {
        return static_cast<MLimitsAtVerticalAsymptotesZPCOptions*>(optionsPanel());
    }
    const Values& savedOptions() const { return m_saved; }
    const Values& liveOptions() const { return *m_options; }
    // False, changing nothing, when an int is out of its range (the
    // reserved int may hold anything). A coefficient limit outside 1 to 7
    // is clamped into it.
    bool setOptionValues(const Values& values);
    static bool optionsAreValid(const Values& values);

    struct Problem
    {
        int kind = KindRational;
        bool distractor = false;
        int side = 0;
        int form = 0;             // the rational form drawn
        MExpression variable;
        MExpression point;        // a
        MExpression function;     // f
        MExpression limit;        // A, settled
        int centreY = 0;          // the plane's middle height (rational form 7)
    };
    // The kind the options draw (rational when neither is on).
    int drawKind() const;
    bool buildRational(Problem& problem) const;
    bool buildTrigonometric(Problem& problem) const;
    void buildGraph(const Problem& problem, MExpQuestion& question) const;
    // The candidate of one attempt (counted from 1) for a wrong choice.
    static MExpression wrongCandidate(const Problem& problem, int attempt);

protected:
    MQueryOptions* createOptionsPanel() override { return m_options.makePanel(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();

    MQueryOptionsRecord<MLimitsAtVerticalAsymptotesZPCOptions> m_options{*this};
    Values m_saved;
};
