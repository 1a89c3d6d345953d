#pragma once

#include "math/display/MMathList.h"
#include "model/MStandardGenerator.h"

#include <array>
#include <memory>

// The base of the newer question types. A type's builder fills a prompt, an
// answer and six parameters and may ask for a restart at any point; the base
// turns that into finished questions: it assembles the question, adds wrong
// answers until the question has its number of choices, and builds afresh
// when that fails.
//
// Every loop is bounded: a builder that never succeeds for its options makes
// generateQuestion return null, which its callers count as a rejection.
class MRestartGenerator : public MStandardGenerator
{
public:
    // Where further wrong answers come from.
    static constexpr int kFromWrongChoice = 0;
    static constexpr int kFromRebuiltAnswers = 1;
    static constexpr int kNoFurtherChoices = 2;

    // Candidate wrong answers offered per slot before the question is built
    // afresh.
    static constexpr int kMaxTriesPerChoice = 200;
    // Builds of one problem before a build gives up.
    static constexpr int kMaxBuildTries = 100;
    // Whole questions attempted by one generateQuestion.
    static constexpr int kMaxQuestionAttempts = 20;
    // The answer space of a build that sets none: the set's spacing.
    static constexpr int kSetSpacing = -1;

    MRestartGenerator();
    ~MRestartGenerator() override;

    // A finished question, or null when every bounded attempt failed.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    bool setAnswerFormat(int format) override { return MStandardGenerator::setAnswerFormat(format); }

    // One complete problem build: repeated while the builder asks for a
    // restart or leaves an invalid prompt or answer. False when it never
    // succeeded; the question under construction is then gone.
    bool buildFresh(bool keepParameters);
    // Adds wrong answers until the question holds choiceCount choices; false
    // (the question gone) when the builder restarts or a slot takes none of
    // its candidates.
    bool fillChoices();

    int typeCode() const { return m_typeCode; }
    int choiceCount() const { return m_choiceCount; }
    int wrongChoiceTries() const { return m_wrongChoiceTries; }

protected:
    // Builds one problem into m_prompt, m_answer, m_params, the candidates
    // and m_question; sets m_restartRequested to start over. With
    // keepParameters a variant of the same kind of problem, for wrong answers.
    virtual void buildQuestion(bool keepParameters) = 0;
    // Sets the standard directions and the description from the options.
    virtual void setDefaultDirections() = 0;
    // One candidate wrong answer: by default an integer from 1 to 10.
    virtual void makeWrongChoice(MMathList& out);
    // The answer format of a new question: the question-type choice of the
    // set's standard options panel; free response without one.
    virtual int builtAnswerFormat() const;

    MMathList m_prompt;
    MMathList m_answer;
    std::array<int, 6> m_params = {};
    int m_typeCode = 0;
    int m_choiceCount = 5;
    bool m_restartRequested = false;
    std::unique_ptr<MExpQuestion> m_question;
    int m_deferredMode = kInOrder;
    int m_deferredPercent = 50;
    int m_choiceSource = kFromWrongChoice;
    // The space after the question, in twips, when the builder sets one.
    int m_answerSpace = kSetSpacing;
    int m_wrongChoiceTries = 0;
    // Set by a rebuild for a wrong answer whose answer would be one the
    // question already holds or refused: the question would refuse it too,
    // so it is refused without being made.
    bool m_rebuiltRepeat = false;
};
