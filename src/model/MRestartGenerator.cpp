/*
 * Makes a question by running buildQuestion until a build neither asks for a restart nor holds an
 * error, then fills further choices beside the answer in slot 0. Prompt, answer, parameters and
 * question are members shared by these steps, so each build first resets them. A fill that fails
 * sends generateQuestion back to build a whole new question, up to a limit.
 */
#include "model/MRestartGenerator.h"

#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "model/MStandardQueryOptions.h"

MRestartGenerator::MRestartGenerator() = default;

MRestartGenerator::~MRestartGenerator() = default;

void MRestartGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject(MExpression(randomIntInRange(1, 10, false))));
}

int MRestartGenerator::builtAnswerFormat() const
{
    // With no panel, or one of another type, the cast gives null and the question is free
    // response.
    const auto* panel = dynamic_cast<const MStandardQueryOptions*>(existingOptionsPanel());
    if (!panel)
        return MQuestion::kFreeResponse;
    return panel->m_questionType != 0 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse;
}

bool MRestartGenerator::buildFresh(bool keepParameters)
{
    for (int attempt = 0; attempt < kMaxBuildTries; ++attempt) {
        m_prompt.removeAll();
        m_prompt.clearFormatting();
        m_answer.removeAll();
        m_answer.clearFormatting();
        clearCandidates();
        // Cleared on a rebuild too, so whatever keepParameters is to preserve must be held outside
        // m_params.
        m_params.fill(0);
        m_restartRequested = false;
        m_rebuiltRepeat = false;
        m_answerSpace = kSetSpacing;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keepParameters);
        if (!m_restartRequested && !m_prompt.hasError() && !m_answer.hasError())
            return true;
    }
    m_question.reset();
    return false;
}

std::unique_ptr<MExpQuestion> MRestartGenerator::generateQuestion()
{
    m_question.reset();
    for (int attempt = 0; attempt < kMaxQuestionAttempts; ++attempt) {
        m_wrongChoiceTries = 0;
        // A failed build has used up its own tries and ends the run, while a failed fill only
        // costs one attempt.
        if (!buildFresh(false))
            return nullptr;
        MExpQuestion& q = *m_question;
        q.setAnswerFormat(builtAnswerFormat());
        q.setSignature(m_typeCode, m_params[0], m_params[1], m_params[2], m_params[3], m_params[4], m_params[5]);
        q.setAnswersRevealed(answersRevealed());
        if (m_choiceCount < MQuestion::kMaxChoices)
            q.setNumChoicesAvailable(m_choiceCount);
        // With 4 choices made and a preference of 5, 4 are shown.
        q.setNumChoicesShown(std::min(m_choiceCount, currentPreferences().numChoices));
        q.setPrompt(m_prompt);
        q.setChoice(0, m_answer, true);
        q.setSpaceAfter(m_answerSpace != kSetSpacing ? m_answerSpace : spaceTrailing());
        setDefaultDirections();
        // A failed fill has deleted the question, so q must not be used after it.
        if (!fillChoices())
            continue;
        m_question->scrambleChoices(true);
        return std::move(m_question);
    }
    m_question.reset();
    return nullptr;
}

bool MRestartGenerator::fillChoices()
{
    int index = 1;
    if (m_choiceSource == kNoFurtherChoices)
        return true;
    fillDeferredChoices(index, m_question.get(), m_deferredMode, m_deferredPercent);
    while (index < m_choiceCount) {
        for (int tries = 1;; ++tries) {
            ++m_wrongChoiceTries;
            MMathList candidate;
            if (m_choiceSource == kFromWrongChoice) {
                makeWrongChoice(candidate);
                if (m_restartRequested) {
                    m_question.reset();
                    return false;
                }
            } else {
                // buildFresh puts a new question into m_question, so the one being filled is set
                // aside and put back afterwards, which deletes the rebuilt one.
                std::unique_ptr<MExpQuestion> kept = std::move(m_question);
                const bool built = buildFresh(true);
                m_question = std::move(kept);
                if (!built) {
                    m_question.reset();
                    return false;
                }
                // Nothing reads the rebuilt answer again: the next build
                // starts by clearing it.
                candidate = std::move(m_answer);
            }
            // Checked after the candidate is made: with a limit of 3, the fourth is built but not
            // offered. Rebuilt repeats use up tries as well, so the loop ends even if each build
            // repeats.
            if (tries > kMaxTriesPerChoice) {
                m_question.reset();
                return false;
            }
            if (m_rebuiltRepeat)
                continue;
            // The candidate is not needed again, refused or not.
            if (m_question->setChoice(index, std::move(candidate), false)) {
                ++index;
                break;
            }
        }
    }
    return true;
}
