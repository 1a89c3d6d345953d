#pragma once

#include <vector>

#include "model/MRestartGenerator.h"

// A question type for the tests only: "What is a + b?" for two integers
// from 1 to maxOperand, built on the restart base with the default wrong
// answers (integers from 1 to 10). Its options panel is a plain record.
class AddIntegersTestGenerator : public MRestartGenerator
{
    DECLARE_RUNTIME_CLASS(AddIntegersTestGenerator)

public:
    static constexpr int kTypeCode = 9001;
    static constexpr int32_t kOptionsSchema = 1;

    // The options as its panel holds them.
    struct Panel
    {
        int questionType = 0; // 0 free response, 1 multiple choice
        int maxOperand = 0;
    };

    AddIntegersTestGenerator();

    int maxOperand = 9;
    // Builds asked for a restart before one succeeded (a builder that never
    // succeeds when it is negative).
    int restartsBeforeSuccess = 0;
    // Wrong answers: 0 the default, 1 rebuilt answers, 2 none.
    void setChoiceSource(int source) { m_choiceSource = source; }
    void setChoiceCount(int count) { m_choiceCount = count; }
    // Every build restarts: the builder can never succeed.
    bool neverSucceeds = false;
    // The answer becomes the decimal a + b + 0.5 and each build prepares the
    // wrong answer (2(a + b) + 1)/2, equal in value.
    bool equalValueCandidate = false;
    // A rebuild whose sum the question already offered is marked a repeat,
    // with no answer made.
    bool marksRepeats = false;

    Panel panel;
    int builds = 0;
    // The sums offered by the question being built.
    std::vector<int> offeredSums;

    bool pushOptions() override;
    bool pullOptions() override;
    // Base record, then int32 schema, maxOperand and multipleChoice.
    void serialize(CArchive& ar) override;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    int builtAnswerFormat() const override;
};
