/*
 * Keeps the content of one question: a prompt, a fixed row of choice slots with the index of the
 * correct one, and optional graphs and shapes that the question owns. A builder sets the prompt,
 * fills the slots from 0 upwards and hands over attachments; the choices can then be reordered,
 * described as text or archived. Setters and reordering end in the same notice, which drops the
 * content mark and the layout. The correct index has to follow its choice through every swap,
 * since text output and the archive rely on it.
 */
#include "model/MExpQuestion.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "geometry/MShape.h"
#include "graphs/MGraph.h"
#include "graphs/MLineGraph.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MChoiceValue.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"

#include <vector>

IMPLEMENT_RUNTIME_CLASS(MExpQuestion, CObject, 1)

namespace {

// What a choice slot holds before a builder fills it.
MMathList zeroChoice()
{
    return MMathList(MMathObject(MExpression(0)));
}

// A choice counts as zero when it is a single expression equal to the integer 0, so a slot filled
// with a plain 0 looks the same as one not filled yet.
bool isZeroChoice(const MMathList& list)
{
    const MExpression* expression = list.singleExpression();
    return expression && expression->equalsInteger(0);
}

// Makes a deep copy, so that two questions never share an attachment; null stays null. The copy is
// built as exactly T, whatever type the source object really has.
template <class T>
std::unique_ptr<T> copyAttachment(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

// Appends a part after the two-blank separator (none before the first).
void appendTextPart(CString& text, const CString& part)
{
    // An empty part adds no separator either, so the text never ends in stray blanks because of
    // it.
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += "  ";
    text += part;
}

} // namespace

MExpQuestion::MExpQuestion()
{
    clearContent();
}

// Delegates to the default constructor first, so the slots hold valid lists before the assignment
// works on them.
MExpQuestion::MExpQuestion(const MExpQuestion& other) : MExpQuestion()
{
    *this = other;
}

MExpQuestion& MExpQuestion::operator=(const MExpQuestion& other)
{
    // Without this test, assigning a question to itself would clear the very content it is about
    // to copy.
    if (this == &other)
        return *this;
    // Clearing has to come first: it gives a value to what is copied only under a condition, and
    // run later it would wipe what had been copied.
    clearContent();
    MQuestion::operator=(other);
    m_graph = copyAttachment(other.m_graph);
    m_numberLine = copyAttachment(other.m_numberLine);
    m_secondGraph = copyAttachment(other.m_secondGraph);
    if (other.m_workShape) {
        m_workShape = std::make_unique<MShape>(*other.m_workShape);
        // This flag goes with the work shape. When the source has no such shape, it stays at the 0
        // set by clearContent().
        m_alwaysShowWorkShape = other.m_alwaysShowWorkShape;
    }
    m_answerShape = copyAttachment(other.m_answerShape);
    m_multipleChoiceShape = copyAttachment(other.m_multipleChoiceShape);
    m_specialAnswer = other.m_specialAnswer;
    m_showAnswerWithWorkShape = other.m_showAnswerWithWorkShape;
    m_promptList = other.m_promptList;
    m_choiceLists = other.m_choiceLists;
    m_correctIndex = other.m_correctIndex;
    return *this;
}

// Defaulted here, where the graph and shape types are complete: unique_ptr needs that to delete
// them.
MExpQuestion::~MExpQuestion() = default;

void MExpQuestion::clearContent()
{
    resetToDefaults();
    m_promptList = zeroChoice();
    for (MMathList& list : m_choiceLists)
        list = zeroChoice();
    // The question owns its attachments: dropping them frees them.
    m_graph.reset();
    m_numberLine.reset();
    m_secondGraph.reset();
    m_workShape.reset();
    m_answerShape.reset();
    m_multipleChoiceShape.reset();
    m_alwaysShowWorkShape = 0;
    m_showAnswerWithWorkShape = 0;
    m_correctIndex = 0;
    m_suppressChoices = false;
    contentChanged();
}

// --- Content --------------------------------------------------------------------------------

void MExpQuestion::contentChanged()
{
    // Only this question's reference is dropped. Someone still holding the old mark keeps it
    // alive, so its address can't be reused for the next mark.
    m_contentMark.reset();
    invalidateLayout();
}

// The mark is created on first request and stays the same until contentChanged(). A holder that
// keeps a copy can compare pointers: the same pointer means the content has not been reported
// changed since. The character it points to carries no meaning.
const MExpQuestion::ContentMark& MExpQuestion::contentMark() const
{
    if (!m_contentMark)
        m_contentMark = std::make_shared<const char>('\0');
    return m_contentMark;
}

void MExpQuestion::setPrompt(const MMathList& list)
{
    m_promptList = list;
    contentChanged();
    copyPreferences();
}

void MExpQuestion::choiceStored(int index, bool makeCorrect)
{
    if (makeCorrect)
        m_correctIndex = index;
    // Storing the last slot is taken as the end of filling: with five slots, index 4 starts the
    // fitting. A builder should therefore store that slot after the others.
    if (index == kSlotCount - 1)
        fitChoicesToPage();
    contentChanged();
}

// Does not check the index; callers must have done so. It always returns true, which the setters
// pass on as their own success.
bool MExpQuestion::storeChoice(int index, const MMathList& list, bool makeCorrect)
{
    m_choiceLists[size_t(index)] = list;
    choiceStored(index, makeCorrect);
    return true;
}

bool MExpQuestion::storeChoice(int index, MMathList&& list, bool makeCorrect)
{
    m_choiceLists[size_t(index)] = std::move(list);
    choiceStored(index, makeCorrect);
    return true;
}

// Looks only at the slots below the index, so slot 0 never has a duplicate, and a list equal to
// one in a higher slot is not noticed. Filling in ascending order is what keeps the choices
// distinct.
bool MExpQuestion::isEarlierChoice(int index, const MMathList& list) const
{
    for (int i = 0; i < index; ++i) {
        if (m_choiceLists[size_t(i)].equals(list))
            return true;
    }
    return false;
}

// On false nothing has changed, neither the slot nor the correct index, so a builder can try again
// with another list for the same slot.
bool MExpQuestion::setChoice(int index, const MMathList& list, bool makeCorrect)
{
    if (index < 0 || index >= kSlotCount || isEarlierChoice(index, list))
        return false;
    return storeChoice(index, list, makeCorrect);
}

bool MExpQuestion::setChoice(int index, MMathList&& list, bool makeCorrect)
{
    if (index < 0 || index >= kSlotCount || isEarlierChoice(index, list))
        return false;
    return storeChoice(index, std::move(list), makeCorrect);
}

// Like setChoice(), but equal hashes alone count as a duplicate. The new list is hashed once,
// before the loop.
bool MExpQuestion::setChoiceByHash(int index, const MMathList& list, bool makeCorrect)
{
    if (index < 0 || index >= kSlotCount)
        return false;
    const uint32_t hash = list.hash();
    for (int i = 0; i < index; ++i) {
        if (m_choiceLists[size_t(i)].hash() == hash)
            return false;
    }
    return storeChoice(index, list, makeCorrect);
}

bool MExpQuestion::setChoiceObject(int index, const MMathObject& item, bool makeCorrect)
{
    return setChoice(index, MMathList(item), makeCorrect);
}

// Leaves the output list untouched when the index is out of range.
bool MExpQuestion::choiceAt(int index, MMathList& out) const
{
    const MMathList* list = choice(index);
    if (!list)
        return false;
    out = *list;
    return true;
}

// The pointer leads into the question's own slot, so it shows whatever is stored or swapped there
// later and must not outlive the question. Out of range gives null.
const MMathList* MExpQuestion::choice(int index) const
{
    return index >= 0 && index < kSlotCount ? &m_choiceLists[size_t(index)] : nullptr;
}

// Takes ownership and frees the graph held before; passing null removes it. The other attachment
// setters that take a unique_ptr work the same way.
void MExpQuestion::setGraph(std::unique_ptr<MGraph> graph)
{
    m_graph = std::move(graph);
    contentChanged();
}

void MExpQuestion::setNumberLine(std::unique_ptr<MLineGraph> numberLine)
{
    m_numberLine = std::move(numberLine);
    contentChanged();
}

void MExpQuestion::setSecondGraph(std::unique_ptr<MGraph> graph)
{
    m_secondGraph = std::move(graph);
    contentChanged();
}

void MExpQuestion::setWorkShape(const MShape& shape)
{
    setWorkShape(std::make_unique<MShape>(shape));
}

void MExpQuestion::setWorkShape(std::unique_ptr<MShape> shape)
{
    m_workShape = std::move(shape);
    contentChanged();
}

void MExpQuestion::setAnswerShape(const MShape& shape)
{
    setAnswerShape(std::make_unique<MShape>(shape));
}

void MExpQuestion::setAnswerShape(std::unique_ptr<MShape> shape)
{
    m_answerShape = std::move(shape);
    contentChanged();
}

void MExpQuestion::setMultipleChoiceShape(std::unique_ptr<MShape> shape)
{
    m_multipleChoiceShape = std::move(shape);
    contentChanged();
}

void MExpQuestion::setSpecialAnswer(const MMathList& list)
{
    m_specialAnswer = list;
    contentChanged();
}

// The special answer replaces the correct choice only in free response, and only with a
// multiple-choice shape present. Having both a work shape and an answer shape rules it out; having
// just one of them does not.
bool MExpQuestion::usesSpecialAnswer() const
{
    return !m_specialAnswer.isEmpty() && answerFormat() == kFreeResponse && m_multipleChoiceShape
           && !(m_workShape && m_answerShape);
}

CString MExpQuestion::promptTextForEditing() const
{
    if (!m_promptList.isTextual(1))
        return "This question can not be manually edited.";
    return m_promptList.typedText();
}

CString MExpQuestion::choiceTextForEditing(int index) const
{
    const MMathList* list = choice(index);
    if (!list)
        return "Internal error 75";
    // This test comes before the one for unavailable slots, so a slot that is not textual gives
    // the message even when it lies past the available choices.
    if (!list->isTextual(1))
        return "This choice can not be manually edited.";
    if (index >= numChoicesAvailable())
        return CString();
    return list->typedText();
}

bool MExpQuestion::isPlainTextOnly() const
{
    if (m_graph || m_numberLine || m_workShape || !m_promptList.isTextual(1))
        return false;
    // Every slot is tested, including those beyond the number available.
    for (const MMathList& list : m_choiceLists) {
        if (!list.isTextual(1))
            return false;
    }
    return true;
}

// --- Checks ---------------------------------------------------------------------------------

bool MExpQuestion::lacksChoices() const
{
    // With fewer than three choices available the question is never reported as lacking them.
    if (numChoicesAvailable() < 3)
        return false;
    int real = 0;
    for (int i = 0; i < numChoicesAvailable(); ++i) {
        if (!isZeroChoice(m_choiceLists[size_t(i)]))
            ++real;
    }
    // One filled slot is not enough. With four available, 7, 0, 0, 0 gives one real choice and
    // returns true, while 7, 3, 0, 0 gives two and returns false.
    return real <= 1;
}

bool MExpQuestion::hasDuplicateChoices(bool skip) const
{
    // A question that lacks choices is left out, because its unfilled slots are all zero and would
    // match each other.
    return !lacksChoices() && !skip && hasEqualChoiceValues(-1);
}

bool MExpQuestion::hasEqualChoiceValues(int n) const
{
    // -1 stands for the number of choices available. Other values are clamped to the slots, so a
    // count below 2 compares nothing and returns false.
    if (n == -1)
        n = numChoicesAvailable();
    n = std::clamp(n, 0, kSlotCount);
    std::vector<MChoiceValue> values;
    values.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // Each value is built once and compared with all earlier ones, so every pair is met
        // exactly once.
        MChoiceValue value(m_choiceLists[size_t(i)]);
        for (const MChoiceValue& earlier : values) {
            if (value.sameAs(earlier))
                return true;
        }
        values.push_back(std::move(value));
    }
    return false;
}

bool MExpQuestion::containsNodeKind(int code) const
{
    if (m_promptList.containsCode(code) || m_specialAnswer.containsCode(code))
        return true;
    for (const MMathList& list : m_choiceLists) {
        if (list.containsCode(code))
            return true;
    }
    // Any of the three shapes may be null, hence the test inside the loop.
    for (const MShape* shape : {m_workShape.get(), m_answerShape.get(), m_multipleChoiceShape.get()}) {
        if (shape && shape->labelsContainCode(code))
            return true;
    }
    return false;
}

bool MExpQuestion::hasGraphicElements() const
{
    if (m_promptList.containsFigure() || m_specialAnswer.containsFigure())
        return true;
    for (const MMathList& list : m_choiceLists) {
        if (list.containsFigure())
            return true;
    }
    for (const MShape* shape : {m_workShape.get(), m_answerShape.get(), m_multipleChoiceShape.get()}) {
        if (shape && shape->hasLineWork())
            return true;
    }
    return false;
}

void MExpQuestion::resetLayout()
{
    // Passes the reset on to each list and shape that keeps a layout of its own. The content
    // itself is unchanged, so the mark is not dropped here.
    m_promptList.invalidateLayout(1);
    for (MMathList& list : m_choiceLists)
        list.invalidateLayout(1);
    m_specialAnswer.invalidateLayout(1);
    for (MShape* shape : {m_workShape.get(), m_answerShape.get(), m_multipleChoiceShape.get()}) {
        if (shape)
            shape->invalidateLabelLayouts();
    }
    MQuestion::resetLayout();
}

// --- Choice order ---------------------------------------------------------------------------

void MExpQuestion::swapSlots(int a, int b)
{
    // Swaps the lists only; the caller must move m_correctIndex to match. Swapping a slot with
    // itself changes nothing and reports nothing.
    if (a == b)
        return;
    contentChanged();
    std::swap(m_choiceLists[size_t(a)], m_choiceLists[size_t(b)]);
}

int MExpQuestion::setNumChoicesShown(int n)
{
    if (MQuestion::setNumChoicesShown(n) == 0)
        return 0;
    // Needed separately, because swapSlots() reports nothing when the drawn position is already
    // the correct one.
    contentChanged();
    // The correct choice goes to a random shown position, so it can't end up among the hidden
    // ones. With four shown, the correct choice in slot 4 and a draw of 1, slots 1 and 4 trade
    // places and the correct index becomes 1.
    const int c = randomIntInRange(0, numChoicesShown() - 1, false);
    swapSlots(c, m_correctIndex);
    m_correctIndex = c;
    return 1;
}

void MExpQuestion::scrambleChoices(bool once)
{
    const int shown = numChoicesShown();
    const int original = m_correctIndex;
    // Only the shown positions move: an answer outside them can never
    // change place, so asking for a move is pointless there.
    const bool mustMove = !once && currentPreferences().scramble != 0 && original < shown;
    // The number of passes is bounded because a move may be impossible: with a single shown choice
    // the inner loop never runs. After the last pass the answer may thus still be in its original
    // place.
    for (int pass = 0; pass < kMaxScramblePasses; ++pass) {
        for (int i = 0; i < shown - 1; ++i) {
            // Picks from position i up to the last shown one, so i may stay where it is and
            // positions already settled are not touched again.
            const int e = i + threadRand() % (shown - i);
            swapSlots(i, e);
            // Follows the correct choice through the swap. With four shown and the answer in slot
            // 0, picks of 2, 3 and 3 take it to 2, leave it there, then take it to 3.
            if (m_correctIndex == i)
                m_correctIndex = e;
            else if (m_correctIndex == e)
                m_correctIndex = i;
            // The position of "none of these" is kept apart from the lists, so it has to go
            // through the same swap.
            swapNoneOfThese(i, e);
        }
        if (!mustMove || m_correctIndex != original)
            break;
    }
    contentChanged();
}

// --- Output ---------------------------------------------------------------------------------

CString MExpQuestion::toText() const
{
    const int revealed = answersRevealed() != 0 ? 1 : 0;
    CString text = m_promptList.describe(revealed);
    // In multiple choice the work shape is described only when its flag is exactly 1; in free
    // response it always is.
    if (m_workShape && (answerFormat() == kFreeResponse || m_alwaysShowWorkShape == 1))
        appendTextPart(text, m_workShape->altText(revealed != 0));
    if (m_multipleChoiceShape && answerFormat() == kMultipleChoice)
        appendTextPart(text, m_multipleChoiceShape->altText(revealed != 0));

    if (answerFormat() == kMultipleChoice) {
        for (int i = 0; i < numChoicesShown(); ++i) {
            CString label;
            label.format("  %c)  ", letterAt(i));
            text += label;
            // The fixed text replaces whatever list the slot holds.
            if (i == choiceIsNoneOfThese()) {
                text += kNoneOfTheseText;
            } else {
                const CString description = m_choiceLists[size_t(i)].describe(revealed);
                // A choice with no description still gets a visible entry after its letter.
                text += description.isEmpty() ? CString("(image)") : description;
            }
            if (revealed && i == m_correctIndex)
                text += "  (correct)";
        }
        return text;
    }
    // Only free response reaches this point; multiple choice has already marked its correct entry
    // in the list above.
    if (!revealed)
        return text;

    CString answer;
    if (m_correctIndex >= 0 && m_correctIndex < kSlotCount) {
        const MMathList& list = usesSpecialAnswer() ? m_specialAnswer : m_choiceLists[size_t(m_correctIndex)];
        if (!list.isEmpty())
            answer = list.describe(1);
    }
    if (m_answerShape) {
        const CString shapeText = m_answerShape->altText(true);
        if (!shapeText.isEmpty()) {
            // Finds where the telling part of the shape's description begins, so a differing
            // introduction does not hide a repeat. If the description is "A line. Showing x > 2"
            // and the answer already contains "Showing x > 2", nothing is added; otherwise the
            // whole description is. With neither phrase present, the full text is compared.
            int from = shapeText.find("Showing ");
            if (from < 0)
                from = shapeText.find("On the number line: ");
            const CString core = from < 0 ? shapeText : shapeText.mid(from);
            if (answer.find(core) < 0)
                appendTextPart(answer, shapeText);
        }
    }
    if (!answer.isEmpty()) {
        text += "  Answer:  ";
        text += answer;
    }
    return text;
}

// --- Record ---------------------------------------------------------------------------------

namespace {

// An optional attachment: int32 0, or int32 1 and its record.
template <class T>
void storeOptional(CArchive& ar, T* object)
{
    ar.writeInt(object ? 1 : 0);
    if (object)
        object->serialize(ar);
}

void storeOptionalShape(CArchive& ar, MShape* shape)
{
    ar.writeInt(shape ? 1 : 0);
    // The qualified call bypasses virtual dispatch, so a derived shape also writes a plain record.
    // loadOptionalShape() builds a plain MShape and reads just that.
    if (shape)
        shape->MShape::serialize(ar);
}

template <class T, class Make>
std::unique_ptr<T> loadOptional(CArchive& ar, Make make)
{
    if (ar.readInt() == 0)
        return nullptr;
    // The object is owned before it is read, so an exception from the archive frees it.
    std::unique_ptr<T> object = make();
    object->serialize(ar);
    return object;
}

std::unique_ptr<MShape> loadOptionalShape(CArchive& ar)
{
    if (ar.readInt() == 0)
        return nullptr;
    auto shape = std::make_unique<MShape>(CString());
    shape->MShape::serialize(ar);
    return shape;
}

} // namespace

// Layout, after the base record: int32 schema (4); the prompt and the five
// choices (run records); int32 correct index; graph, number line and second
// graph, each int32 0 or 1 and its record; (schema >= 2) the work shape as
// 0, or 1, its record and int32 alwaysShowWorkShape; the answer shape as 0
// or 1 and its record; (schema >= 3) the multiple-choice shape likewise and
// the special answer; (schema 4) int32 showAnswerWithWorkShape. Shapes are
// written as plain shape records.
void MExpQuestion::serialize(CArchive& ar)
{
    MQuestion::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_promptList.serialize(ar);
        for (MMathList& list : m_choiceLists)
            list.serialize(ar);
        ar.writeInt(m_correctIndex);
        storeOptional(ar, m_graph.get());
        storeOptional(ar, m_numberLine.get());
        storeOptional(ar, m_secondGraph.get());
        storeOptionalShape(ar, m_workShape.get());
        // Written only when there is a work shape. loadContent() reads it under the same
        // condition, and a mismatch would shift everything after it.
        if (m_workShape)
            ar.writeInt(m_alwaysShowWorkShape);
        storeOptionalShape(ar, m_answerShape.get());
        storeOptionalShape(ar, m_multipleChoiceShape.get());
        m_specialAnswer.serialize(ar);
        ar.writeInt(m_showAnswerWithWorkShape);
        return;
    }
    loadContent(ar);
}

void MExpQuestion::loadContent(CArchive& ar)
{
    const int32_t schema = ar.readInt();
    // A newer schema is refused before any content is read, since its layout is not known here.
    if (schema > kSchema)
        throwFutureVersion();
    m_promptList.serialize(ar);
    for (MMathList& list : m_choiceLists)
        list.serialize(ar);
    m_correctIndex = ar.readInt();
    // Drawing, text and export index the choice slots with it.
    if (m_correctIndex < 0 || m_correctIndex >= kSlotCount)
        MArchiveValueOutOfRange().raise();
    m_graph = loadOptional<MGraph>(ar, [] { return std::make_unique<MGraph>(); });
    m_numberLine = loadOptional<MLineGraph>(ar, [] { return std::make_unique<MLineGraph>(); });
    m_secondGraph = loadOptional<MGraph>(ar, [] { return std::make_unique<MGraph>(); });
    // Fields that an older schema lacks are not reset but keep what the question already held. A
    // schema 2 record, for example, sets the work and answer shapes and leaves the special answer
    // alone, so loading relies on a new or cleared question for defaults.
    if (schema >= 2) {
        m_workShape = loadOptionalShape(ar);
        if (m_workShape)
            m_alwaysShowWorkShape = ar.readInt();
        m_answerShape = loadOptionalShape(ar);
    }
    if (schema >= 3) {
        m_multipleChoiceShape = loadOptionalShape(ar);
        m_specialAnswer.serialize(ar);
    }
    if (schema >= 4)
        m_showAnswerWithWorkShape = ar.readInt();
    // The members were filled directly rather than through the setters, so the change is reported
    // once here.
    contentChanged();
}
