#pragma once

#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/matrices/MCramersRuleZPCOptions.h"
#include "questiontypes/matrices/MLinearSystem.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;

// Cramer's rule: a system of two or three linear equations, to be solved
// for the ordered pair or triple, or for x alone; a singular system is
// answered "No unique solution", or, when the two cases are told apart,
// "No solution." or "Infinitely many solutions". The wrong choices are
// solutions drawn afresh, the solution with two values exchanged, or now
// and then one of the singular texts.
class MCramersRuleZPCGenerator
    : public MDeclaredOptionsGenerator<MCramersRuleZPCGenerator, MCramersRuleZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MCramersRuleZPCGenerator)

public:
    static constexpr int kTypeCode = 582;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // Bounds of the retries: offers of one wrong choice, whole questions.
    static constexpr int kMaxChoiceOffers = 1000;
    static constexpr int kMaxBuildAttempts = 20;

    MCramersRuleZPCGenerator();
    ~MCramersRuleZPCGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The system drawn into the record and the prompt; false when the
    // bounded draws gave up.
    bool buildSystem(MMathList& prompt);
    MMathList buildAnswer() const;
    MMathList makeWrongChoice();
    // The answer of a singular system when the two cases are told apart.
    static const char* singularText(const MLinearSystem& system);

    MLinearSystem& system() { return m_system; }
    const OptionValues& liveOptions() const { return *m_options; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    MMathList solutionList() const;

    MLinearSystem m_system;
};
