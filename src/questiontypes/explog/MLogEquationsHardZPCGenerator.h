#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/explog/LogEquationBuilders.h"
#include "questiontypes/explog/MLogEquationsHardZPCOptions.h"

#include <array>
#include <cstdint>
#include <vector>

class MExpQuestion;

// Logarithmic equations that need the properties of logarithms: a sum or
// difference of logarithms of one base equals a number or another
// logarithm, and combining the logarithms gives a linear, a simple rational
// or a quadratic equation. Some problems have an extraneous solution, and
// then the answer may be "No solution." The answer is the set of the valid
// solutions, exact or rounded to the nearest ten-thousandth.
class MLogEquationsHardZPCGenerator
    : public MDeclaredOptionsGenerator<MLogEquationsHardZPCGenerator, MLogEquationsHardZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MLogEquationsHardZPCGenerator)

public:
    static constexpr int kTypeCode = 597;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kMultipleChoiceSpacing = 400;
    static constexpr int kChoiceCount = 5;
    static constexpr int kMaxDescriptionBytes = 55;

    // Bounds of the loops that draw until something suits: the family, the
    // problems of one question (until it has, or has not, an extraneous
    // root), the offers of one wrong choice, and whole questions. Ordinary
    // sets stay far inside them.
    static constexpr int kMaxFamilyDraws = 1000;
    static constexpr int kMaxProblemDraws = 10000;
    static constexpr int kMaxChoiceOffers = 1000;
    static constexpr int kMaxBuildAttempts = 3;

    MLogEquationsHardZPCGenerator();
    ~MLogEquationsHardZPCGenerator() override;

    // Null when a bounded draw gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    int takenSpacing() const;

    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptions() { return *m_options; }

    // The ranges, and one kind of equation on at least.
    static bool optionsAreValid(const OptionInts& values);
    // The panel never writes a record without a kind of equation; one read
    // so would leave no family to draw, so loading gives it linear
    // equations, as the panel's rule does, instead of refusing it
    // (repairedOnLoad tells).
    static bool loadedOptionsAreValid(const OptionInts& values);
    void fieldsLoaded(OptionValues& fields);
    bool repairedOnLoad() const { return m_repairedOnLoad; }

    // One problem of the live options into the working members: its prompt,
    // its answer (the valid solutions, rounded when asked) and the three
    // signature ints (family, hashes of the valid and the extraneous
    // solutions). False when the live options are out of range or a
    // bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 3>& signature);
    // Moves the candidates at which a side is undefined to the extraneous
    // ones; true when it moved any.
    bool rejectExtraneous();
    // Whether every answer, as rounded, still keeps each logarithm's
    // argument positive: a rounded answer must not land where the equation
    // is undefined.
    bool roundedAnswersDefined() const;
    MMathList promptList() const;
    MMathList solutionList(const MSolutionSet& set) const;
    // The set as a question shows it: rounded to ten-thousandths when the
    // answers are rounded.
    MSolutionSet shownSet(const MSolutionSet& set) const;
    // The last problem's answer as shown.
    const MSolutionSet& answerSet() const { return m_answer; }
    void setTexts(MExpQuestion& question);

    // The working problem.
    const logequationbuilders::Work& work() const { return m_work; }
    logequationbuilders::Work& work() { return m_work; }
    const MSolutionSet& extraneous() const { return m_extraneous; }
    bool extraneousWish() const { return m_wantExtraneous; }
    // Attempts thrown away by the last question's problem (not its wrong
    // choices): problems redrawn for or against an extraneous root, and
    // draws the builders rejected.
    int64_t lastRejectedDraws() const { return m_lastRejectedDraws; }
    // Smaller budgets, for tests.
    void setAttemptBudgetForTesting(int attempts) { m_work.attemptBudget = attempts; m_problemBudget = attempts; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool drawBase();
    bool runBuilder(bool extraneousRoot);
    void addTargetedWrongChoices(int& count, MExpQuestion& question);
    // One wrong answer from a new problem of the family, as shown; false
    // when a bounded draw gave up.
    bool makeWrongChoice(MSolutionSet& choice);
    // Offers a wrong choice at `count`; true, with `count` moved on, when
    // the question takes it. A set of the same values as a choice taken is
    // refused, whatever its order or form.
    bool offerChoice(MExpQuestion& question, int& count, const MSolutionSet& set);

    // Working members, rebuilt for every question and never saved.
    logequationbuilders::Work m_work;
    MSolutionSet m_extraneous;
    MSolutionSet m_answer;
    bool m_wantExtraneous = false;
    int m_twoSolutions = 0;
    int m_firstIrrational = 0;
    // The values of the choices the question holds, each sorted.
    std::vector<std::vector<double>> m_choiceValues;
    int64_t m_lastRejectedDraws = 0;
    int m_problemBudget = kMaxProblemDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;
    bool m_repairedOnLoad = false;
};
