// The record of a question for the online assignment service.

#include "model/MExpQuestion.h"

#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/values/MMathObject.h"
#include "geometry/MShape.h"
#include "online/MVeyraQuestionExport.h"

#include <QSet>

namespace {

using ItemPointer = std::unique_ptr<MVeyraMathItem>;

// The item is built from a local copy that ends with this call, so the question's own list is
// never the object passed.
ItemPointer markupItem(const MMathList& list)
{
    MMathList copy(list);
    return std::make_unique<MVeyraMathItem>(copy, MarkupShorter);
}

} // namespace

std::unique_ptr<MVeyraQuestionExport> MExpQuestion::toVeyraQuestion() const
{
    auto record = std::make_unique<MVeyraQuestionExport>();
    const Signature& s = signature();
    record->setLayout(s[1], s[2], s[3], s[4], s[5], s[6]);
    // The id carries the zero-based index of the correct choice, not the question's number.
    record->setId(m_correctIndex);
    record->setFlag(modificationStatus() != kAsGenerated);

    QSet<QByteArray> hashes;
    const int shown = numChoicesShown();
    for (int i = 0; i < shown && i < kSlotCount; ++i) {
        // At the "None of these" position the text is exported and hashed, so the stored choice it
        // hides cannot count as a duplicate.
        ItemPointer item = i == choiceIsNoneOfThese() ? markupItem(MMathList(MMathObject(kNoneOfTheseText)))
                                                      : markupItem(m_choiceLists[size_t(i)]);
        // Read before release(), which leaves the pointer null.
        hashes.insert(item->contentHash());
        record->setChoice(i, item.release());
    }
    // Equal hashes collapse in the set: five choices shown with two alike give 4 against 5, hence
    // false.
    record->setChoicesDistinct(hashes.size() == qsizetype(std::min(shown, int(kSlotCount))));

    const bool graphs = m_graph || m_numberLine || m_secondGraph;
    if (!graphs && !m_workShape && !m_multipleChoiceShape) {
        record->setPrompt(markupItem(m_promptList).release());
        return record;
    }

    // The four forms are drawn from a copy: the question itself keeps its
    // format, answers flag and layout, whoever else reads it meanwhile.
    MExpQuestion form(*this);
    // Each call sets format, answers and suppression afresh, so no rendering depends on the one
    // before. Without the layout reset, measuring could return the size cached for the previous
    // form.
    const auto render = [&form](int format, int revealed, bool image) {
        form.setAnswerFormat(format);
        form.setAnswersRevealed(revealed);
        // The choices already travel one by one in the record, so the multiple-choice picture
        // leaves them out.
        form.setSuppressChoices(format == kMultipleChoice);
        form.resetLayout();
        return image ? std::make_unique<MVeyraMathItem>(std::make_unique<MVeyraImage>(form))
                     : markupItem(form.m_promptList);
    };
    const bool freeResponseImage = graphs || m_workShape;
    // Markup holds the prompt alone, while the red answer exists only in the drawing; a special
    // answer therefore needs an image even where the unanswered form does not.
    const bool freeAnswerImage =
        freeResponseImage || !m_specialAnswer.isEmpty() || !m_promptList.supportsMarkup(MarkupShorter);
    const bool choiceImage = graphs || m_multipleChoiceShape || m_alwaysShowWorkShape != 0;
    ItemPointer freeResponse = render(kFreeResponse, 0, freeResponseImage);
    ItemPointer freeWithAnswer = render(kFreeResponse, 1, freeAnswerImage);
    ItemPointer choice = render(kMultipleChoice, 0, choiceImage);
    ItemPointer choiceWithAnswer = render(kMultipleChoice, 1, choiceImage);

    // A work shape shown in both formats, with nothing that differs between
    // them, is the whole question: one rendering serves.
    if (!graphs && m_workShape && !m_answerShape && m_alwaysShowWorkShape == 1 && !m_multipleChoiceShape) {
        record->setPrompt(freeResponse.release());
        return record;
    }
    // The two flags tell free response from multiple choice, then whether the answer is revealed.
    record->setPart(freeResponse.release(), true, false);
    record->setPart(freeWithAnswer.release(), true, true);
    record->setPart(choice.release(), false, false);
    record->setPart(choiceWithAnswer.release(), false, true);
    return record;
}
