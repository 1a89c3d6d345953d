#include "custom/MCustomQuestionGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/Sha256.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionParse.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"

#include <QCoreApplication>

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MCustomQuestionGenerator, CObject, 1)

namespace customquestiongen {

constexpr int kSampleStep = 5;
constexpr int kSampledCharacters = 6;

// The shown-choice limit of the preferences, within what a question holds.
int choiceLimit()
{
    return std::clamp(currentPreferences().numChoices, 2, MExpQuestion::kSlotCount);
}

} // namespace customquestiongen

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    setStandardDirections(CString());
    setDescription(CString(kDescription));
    pushOptions();
}

MCustomQuestionGenerator::~MCustomQuestionGenerator() = default;

void MCustomQuestionGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        m_saved.store(ar);
        return;
    }
    m_saved.load(ar);
    pushOptions();
}

bool MCustomQuestionGenerator::setAnswerFormat(int format)
{
    if (format == MQuestion::kFreeResponse) {
        MGenerator::setAnswerFormat(format);
        m_saved.m_bMultipleChoice = 0;
        m_options->m_bMultipleChoice = 0;
        return true;
    }
    // Without a wrong choice there is nothing to choose from: the set stays
    // free response.
    if (format != MQuestion::kMultipleChoice || !m_saved.anyWrongChoicePresent())
        return false;
    MGenerator::setAnswerFormat(format);
    m_saved.m_bMultipleChoice = 1;
    m_options->m_bMultipleChoice = 1;
    return true;
}

bool MCustomQuestionGenerator::pushOptions()
{
    *m_options = m_saved;
    return true;
}

bool MCustomQuestionGenerator::pullOptions()
{
    m_saved = *m_options;
    return true;
}

QByteArray MCustomQuestionGenerator::settingsFingerprint()
{
    return sha256Digest(MGenerator::settingsFingerprint());
}

std::array<int, MQuestion::kSignatureSize> MCustomQuestionGenerator::signatureOf(const CString& questionText)
{
    using namespace customquestiongen;
    std::array<int, MQuestion::kSignatureSize> signature{};
    signature[0] = kTypeCode;
    const int length = questionText.length();
    const auto signedByte = [&](int index) { return int(static_cast<signed char>(questionText.charAt(index))); };
    if (length == 1) {
        signature[1] = signedByte(0);
    } else if (length >= 2) {
        const int modulus = length - 1;
        for (int i = 0; i < kSampledCharacters; ++i)
            signature[size_t(i + 1)] = signedByte((kSampleStep * (i + 1)) % modulus);
    }
    return signature;
}

MMathList MCustomQuestionGenerator::typedList(const CString& text, int width)
{
    MMathList list;
    if (text.length() > kMaxTypedTextLength) {
        // The reader refuses such a text at once; laying it out as text
        // would take a long time for every keystroke in the editor.
        list.append(MMathObject(MExpression(text)));
        return list;
    }
    list.setTextWrapped(text, width);
    return list;
}

std::unique_ptr<MExpQuestion> MCustomQuestionGenerator::generateQuestion()
{
    using namespace customquestiongen;
    // The editor's content while it has one: its preview follows the keys.
    MCustomQuestionData& content = *m_options;
    const int wrapWidth = content.m_nPageWrap != 0 ? assignmentFullWidthFigureSize() : assignmentHalfWidthFigureSize();
    const MMathList prompt = typedList(content.m_strQuestion, wrapWidth);

    MMathList answer = content.answerPresent() ? typedList(content.m_strAnswer, kChoiceWrapWidth)
                                               : MMathList(MMathObject(CString(kBlankAnswerText)));
    if (content.m_bAnswerHasGraph) {
        std::unique_ptr<MMathList> stacked(content.m_answerGraph.buildChoiceGraph(answer));
        answer = *stacked;
    }

    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(content.m_bMultipleChoice != 0 ? MQuestion::kMultipleChoice
                                                             : MQuestion::kFreeResponse);
    question->setAnswersRevealed(answersRevealed());
    const std::array<int, MQuestion::kSignatureSize> signature = signatureOf(content.m_strQuestion);
    question->setSignature(signature[0], signature[1], signature[2], signature[3], signature[4], signature[5],
                           signature[6]);
    question->setPrompt(prompt);
    if (content.m_bQuestionHasGraph)
        content.m_questionGraph.buildQuestionGraph(*question);

    // The answer first, then each given wrong choice at the next free place.
    // A wrong choice the question refuses (equal to the answer or to an
    // earlier choice) takes no place and is not counted: counting it would
    // show an empty last choice.
    question->setChoice(0, std::move(answer), true);
    int shownCount = content.answerPresent() ? 1 : 0;
    int next = 1;
    for (int i = 0; i < MCustomQuestionData::kWrongChoiceCount; ++i) {
        if (!content.wrongChoicePresent(i))
            continue;
        MMathList choice = typedList(content.m_strChoices[size_t(i)], kChoiceWrapWidth);
        if (content.m_bChoiceHasGraph[size_t(i)]) {
            std::unique_ptr<MMathList> stacked(content.m_choiceGraphs[size_t(i)].buildChoiceGraph(choice));
            choice = *stacked;
        }
        if (question->setChoice(next, std::move(choice), false)) {
            ++next;
            ++shownCount;
        }
    }

    if (shownCount >= 2) {
        question->setNumChoicesAvailable(shownCount);
        // The base count only: the answer stays first until the scramble
        // below, which the editor's preview does without.
        question->MQuestion::setNumChoicesShown(std::min(shownCount, choiceLimit()));
    } else {
        // Fewer than two choices leave nothing to choose from.
        question->setAnswerFormat(MQuestion::kFreeResponse);
    }

    const MQueryOptions* panel = existingOptionsPanel();
    if (!panel || !panel->isVisible())
        question->scrambleChoices(true);
    return question;
}

// --- Editing a question of another type -----------------------------------------------------

bool canEditAsCustomQuestion(const MQuestion* question)
{
    const auto* expQuestion = dynamic_cast<const MExpQuestion*>(question);
    return expQuestion && expQuestion->isPlainTextOnly();
}

std::unique_ptr<MCustomQuestionGenerator> customGeneratorFromQuestion(const MQuestion* question)
{
    if (!canEditAsCustomQuestion(question))
        return nullptr;
    const auto& source = static_cast<const MExpQuestion&>(*question);
    auto set = std::make_unique<MCustomQuestionGenerator>();
    MCustomQuestionData& content = set->content();
    content.m_strQuestion = source.promptTextForEditing();
    content.m_strAnswer = source.choiceTextForEditing(source.correctIndex());
    int wrong = 0;
    for (int i = 0; i < MExpQuestion::kSlotCount && wrong < MCustomQuestionData::kWrongChoiceCount; ++i) {
        if (i == source.correctIndex())
            continue;
        content.m_strChoices[size_t(wrong++)] = source.choiceTextForEditing(i);
    }
    // A multiple-choice question whose other choices are all empty becomes
    // free response here.
    set->setAnswerFormat(source.answerFormat());
    content.m_lastModified = source.lastModifiedDateTime();
    set->pushOptions();
    if (MCustomQuestionOptions* panel = set->options())
        panel->setEditExistingQuestion(true);
    return set;
}

bool applyEditedQuestion(MQuestion* target, MGenerator& edited)
{
    auto* question = dynamic_cast<MExpQuestion*>(target);
    const MExpQuestion* result = edited.questionCount() > 0 ? edited.questionAt(0) : nullptr;
    if (!question || !result)
        return false;
    // All five slots come from the edit. Writing them one by one would
    // refuse a slot equal to an earlier one (the unused slots all hold 0)
    // and leave the old choice there, which a later switch to multiple
    // choice would show again.
    MExpQuestion rewritten(*result);
    static_cast<MQuestion&>(rewritten) = static_cast<const MQuestion&>(*question);
    rewritten.setAnswerFormat(result->answerFormat());
    rewritten.setNumChoicesAvailable(result->numChoicesAvailable());
    rewritten.MQuestion::setNumChoicesShown(result->numChoicesShown());
    *question = rewritten;
    return true;
}

bool editCustomQuestion(MQuestion* question)
{
    std::unique_ptr<MCustomQuestionGenerator> set = customGeneratorFromQuestion(question);
    if (!set)
        return false;
    const int accepted = set->editOptions(0, 0, -1, CString("Add && Continue"));
    const bool changed = accepted != 0 && applyEditedQuestion(question, *set);
    return changed;
}
