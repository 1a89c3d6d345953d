#pragma once

#include "questiontypes/probability/MProbabilitySampleSpaceWordProblemsZPCOptions.h"
#include "questiontypes/probability/WordProblemOptionsGenerator.h"

#include <vector>

// Sample spaces and the counting principle: a short story of a chance
// experiment of one stage (a coin, a spinner, a menu), two stages (a coin
// and then a die; two picks from a bag) or many (a padlock's digits). The
// student writes the sample space as a set (of ordered pairs for two
// stages, one row per first-stage outcome) or finds how many outcomes it
// has. Wrong sets are the mistakes a student might make; wrong counts are
// nearby whole numbers.
class MProbabilitySampleSpaceWordProblemsZPCGenerator
    : public WordProblemOptionsGenerator<MProbabilitySampleSpaceWordProblemsZPCGenerator,
                                         MProbabilitySampleSpaceWordProblemsZPCOptions,
                                         MProbabilitySampleSpaceWordProblemsZPCOptionFields>,
      public MProbabilitySampleSpaceWordProblemsZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MProbabilitySampleSpaceWordProblemsZPCGenerator)

public:
    using Options = MProbabilitySampleSpaceWordProblemsZPCOptions;
    using Fields = MProbabilitySampleSpaceWordProblemsZPCOptionFields;

    static constexpr int kTypeCode = 572;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kSpacing = 1200;
    static constexpr int kChoices = 5;

    MProbabilitySampleSpaceWordProblemsZPCGenerator();
    ~MProbabilitySampleSpaceWordProblemsZPCGenerator() override;

    // Record (WordProblemOptionsGenerator): base record; int32 schema 1;
    // int32 multiple-choice flag; int32 stages;
    // int32 complexity. Loading refuses a newer schema; a value outside its
    // choices (a damaged record) takes the value a new set starts with, and
    // many stages with the set asked for ask for the count (fieldsLoaded).
    void fieldsLoaded(Fields& fields);

    // The problem drawn for the live options' number of stages: its text,
    // number, correct set (empty for many stages), count and drawn n, m.
    struct Problem
    {
        CString text;
        int number = 0;
        MMathList answer;
        int count = 0;
        int n = 0;
        int m = 0;
    };
    Problem buildProblem() const;
    // Wrong sample space number `distractor` of a problem, into an empty
    // list; nothing for many stages or a number past the problem's
    // distractors.
    void buildWrongAnswer(int distractor, int problemNumber, MMathList& out) const;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

private:
    // The wrong answers of choice positions 0 to 4 (position 0 is replaced
    // by the answer); false when a position found none.
    bool fillWrongSets(const Problem& problem, std::vector<MMathList>& wrong);
    bool fillWrongCounts(const Problem& problem, std::vector<MMathList>& wrong);
};
