#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "model/MDeferredChoicesGenerator.h"
#include "questiontypes/ClampedOptionsGenerator.h"
#include "questiontypes/counting/MCombinatoricsWordProblemsZPCOptions.h"

#include <array>
#include <cstdint>
#include <memory>

// Permutations versus combinations in short everyday scenarios (a race, an
// election, trips, homework, handshakes, applicants, teams, a lock): the
// student says which one a scenario involves, how many possibilities it
// has, or both. Ten combination and nine permutation templates are filled
// with random numbers, names and nouns.
class MCombinatoricsWordProblemsZPCGenerator
    : public ClampedOptionsGenerator<MCombinatoricsWordProblemsZPCGenerator, MCombinatoricsWordProblemsZPCOptions,
                                     MDeferredChoicesGenerator>
{
    DECLARE_RUNTIME_CLASS(MCombinatoricsWordProblemsZPCGenerator)

public:
    static constexpr int kTypeCode = 575;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kCombinationTemplates = 10;
    static constexpr int kPermutationTemplates = 9;
    // Template draws whose count passed the int range, wrong numbers offered
    // to one question, and whole builds, before a question is given up.
    static constexpr int kMaxScenarioDraws = 200;
    static constexpr int kMaxWrongOffers = 2000;
    static constexpr int kMaxBuildAttempts = 20;

    MCombinatoricsWordProblemsZPCGenerator();
    ~MCombinatoricsWordProblemsZPCGenerator() override;

    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The answer of the live complexity for a kind and a count: the word,
    // the word, "; " and the count, or the count (grouped by commas).
    MMathList answerList(bool combination, int number) const;

    // The scenario of the last build.
    int n() const { return m_n; }
    int r() const { return m_r; }
    bool isCombination() const { return m_isCombination != 0; }
    int templateNumber() const { return m_signature[1]; }
    const CString& scenarioText() const { return m_scenarioText; }
    int answerValue() const { return m_answerValue; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    int complexity() const;
    bool buildScenario();
    void drawCombinationScenario();
    void drawPermutationScenario();
    void setKindTexts();

    std::array<int, 6> m_signature{};
    int m_n = 0;
    int m_r = 0;
    int m_isCombination = 0;
    CString m_scenarioText;
    MMathList m_prompt;
    MMathList m_answer;
    int m_answerValue = 0;
};
