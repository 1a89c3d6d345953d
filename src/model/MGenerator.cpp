/*
 * Holds an ordered set of questions with the directions, spacing and numbering they share, and
 * makes, edits, orders and stores them. New questions come from the subclass through makeQuestion,
 * and addQuestion admits them only if their choices and signature pass. Editing goes through an
 * options panel, after which a controller and a progress dialog fill the set. The stored record
 * also serves for copying a set and for comparing sets, with the questions set aside while it is
 * written. Numbers belong to the questions, not to their positions, so a change of order needs
 * renumber to bring them back in line.
 */
#include "model/MGenerator.h"

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/LoadedElements.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "core/RandomHelpers.h"
#include "core/ScopedKeyedList.h"
#include "model/MGenerateProgress.h"
#include "model/MPreferences.h"
#include "model/MQueryOptions.h"
#include "model/MRegenerateThreadController.h"
#include "model/TitleCase.h"
#include "platform/ThreadRandom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

namespace {

// Storing and loading share these keys. Changing a string leaves records already stored without
// the key the loader looks for.
constexpr const char* kKeyStartNum = "startNum";
constexpr const char* kKeyDirections = "directions";
constexpr const char* kKeySpaceTrailing = "m_nSpaceTrailing";
constexpr const char* kKeyCustomDirections = "p_strCustomDirections";
constexpr const char* kKeyUseCustomDirections = "p_bUseCustomDirections";
constexpr const char* kKeyDescription = "description";
constexpr const char* kKeyQuestionList = "questionList";

// Every keyed record of a set has held all seven since the record became
// keyed: one without any of them has lost it.
constexpr MSerializeHelper::RecordKey kRecordKeys[] = {
    {kKeyStartNum, MSerializableData::TypeInt, true},
    {kKeyDirections, MSerializableData::TypeString, true},
    {kKeySpaceTrailing, MSerializableData::TypeInt, true},
    {kKeyCustomDirections, MSerializableData::TypeString, true},
    {kKeyUseCustomDirections, MSerializableData::TypeInt, true},
    {kKeyDescription, MSerializableData::TypeString, true},
    {kKeyQuestionList, MSerializableData::TypeObject, true},
};

constexpr const char* kDefaultLetters = "ABCDE";
// The doubled ampersand is how Qt writes a literal one in button text. editOptions compares
// against this exact string before translating it.
constexpr const char* kAddContinueText = "Add && Continue";

// The letters of odd- and even-numbered questions from the preference; the
// default letters when it cannot label five positions.
MQuestion::Letters lettersFromPreference(bool even)
{
    CString letters = currentPreferences().letters;
    if (!MPreferences::lettersAreUsable(letters))
        letters = kDefaultLetters;
    // The left end of the string labels odd numbers and the right end even ones. A preference of
    // ABCDEFGHJK gives ABCDE and FGHJK; the five default letters serve as both halves, so odd and
    // even look alike.
    const CString half = even ? letters.right(MQuestion::kLetterCount) : letters.left(MQuestion::kLetterCount);
    MQuestion::Letters result{};
    for (int i = 0; i < MQuestion::kLetterCount; ++i)
        result[size_t(i)] = half.charAt(i);
    return result;
}

QMutex& fingerprintMutex()
{
    // A function-local static is built on first use, and the language makes that first use
    // thread-safe.
    static QMutex mutex;
    return mutex;
}

} // namespace

MGenerator::MGenerator() = default;

// Questions go first. The panel may be in the middle of handling an event
// (a set can go while its dialog unwinds), so it goes at the next turn of the
// event loop, no longer pointing at this set.
MGenerator::~MGenerator()
{
    for (auto& question : m_questionList)
        question.reset();
    if (m_optionsPanel) {
        m_optionsPanel->setGenerator(nullptr);
        m_optionsPanel->deleteLater();
        m_optionsPanel = nullptr;
    }
}

// --- Options panel ---------------------------------------------------------------------------

bool MGenerator::widgetsAllowedHere()
{
    // The cast gives null under a plain QCoreApplication, so a program without widgets gets no
    // panel, and neither does a worker thread.
    const auto* app = qobject_cast<const QApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

// The base set has no panel. A null result passes through optionsPanel, and editOptions then
// returns 0 without changing anything.
MQueryOptions* MGenerator::createOptionsPanel()
{
    return nullptr;
}

MQueryOptions* MGenerator::optionsPanel()
{
    // The panel is made on first request and kept. A null result is not remembered, so the next
    // call asks createOptionsPanel again.
    if (!m_optionsPanel && widgetsAllowedHere()) {
        m_optionsPanel = createOptionsPanel();
        if (m_optionsPanel)
            m_optionsPanel->setGenerator(this);
    }
    return m_optionsPanel;
}

// --- Identity -------------------------------------------------------------------------------

CString MGenerator::typeName() const
{
    return runtimeClass()->className();
}

CString MGenerator::description() const
{
    return m_description;
}

CString MGenerator::sourceEditionCode() const
{
    return CString();
}

bool MGenerator::hidesExamples() const
{
    return false;
}

bool MGenerator::skipsChoiceCheck() const
{
    const CRuntimeClass* record = runtimeClass();
    return record->baseClassName() == CString("MConstructionGenerator")
           || record->className() == CString("MInductionGenerator");
}

// By the class itself: a read-only copy of a custom-question set names that
// class as its type but is not one.
bool MGenerator::isCustomQuestionSet() const
{
    return runtimeClass()->className() == CString("MCustomQuestionGenerator");
}

// Uses the same flag as the rebuild loop in makeQuestion, so both judge a question's choices by
// one rule.
bool MGenerator::refusesChoicesOf(const MExpQuestion& question) const
{
    return question.hasDuplicateChoices(isCustomQuestionSet() || skipsChoiceCheck());
}

// --- Question list --------------------------------------------------------------------------

int MGenerator::indexOf(const MQuestion* question) const
{
    // Compares addresses and does not look inside the argument. The result of -1 for a pointer
    // that is not in the list is how the editing methods below refuse a question of another set.
    for (size_t i = 0; i < m_questionList.size(); ++i) {
        if (m_questionList[i].get() == question)
            return int(i);
    }
    return -1;
}

MExpQuestion* MGenerator::questionAt(int index) const
{
    return index >= 0 && index < questionCount() ? m_questionList[size_t(index)].get() : nullptr;
}

// Searches by the number a question carries, which need not match its place in the list. The first
// match wins.
MExpQuestion* MGenerator::findQuestionByNumber(int number) const
{
    for (const auto& question : m_questionList) {
        if (question->number() == number)
            return question.get();
    }
    return nullptr;
}

int MGenerator::numberedCount() const
{
    return int(std::count_if(m_questionList.begin(), m_questionList.end(),
                             [](const auto& question) { return question->isNumbered(); }));
}

// Builds a question without adding it to the set. The result is null when generateQuestion gives
// none, on the first build or on a rebuild.
std::unique_ptr<MExpQuestion> MGenerator::makeQuestion()
{
    QElapsedTimer clock;
    clock.start();
    // The guard runs on every way out, so the cost covers all rebuilds and is recorded for a
    // failed attempt too. 2,500,000 ns is kept as 2.5 ms.
    const auto learnCost = qScopeGuard([&] { m_questionCostMs = double(clock.nsecsElapsed()) / 1e6; });
    auto build = [this] {
        std::unique_ptr<MExpQuestion> question = generateQuestion();
        // Done after each build because generateQuestion can rewrite the description.
        m_description = toTitleCase(m_description);
        return question;
    };
    std::unique_ptr<MExpQuestion> question = build();
    if (!question)
        return nullptr;
    const bool skip = isCustomQuestionSet() || skipsChoiceCheck();
    // The last rebuild is returned unchecked: adding it checks again.
    for (int rebuild = 0; rebuild < kDuplicateChoiceRebuilds && question->hasDuplicateChoices(skip); ++rebuild) {
        question = build();
        if (!question)
            return nullptr;
    }
    // Placed after the rebuild loop, so the choice is applied to the question that is actually
    // returned. Custom questions keep their choices as written. The 50 percent draw is made only
    // under the sometimes setting.
    if (!isCustomQuestionSet()) {
        const int noneOfThese = currentPreferences().noneOfThese;
        if (noneOfThese == MPreferences::kNoneOfTheseAlways
            || (noneOfThese == MPreferences::kNoneOfTheseSometimes && percentChance(50)))
            question->placeNoneOfThese();
    }
    return question;
}

bool MGenerator::isDuplicate(const MQuestion& question) const
{
    return std::any_of(m_questionList.begin(), m_questionList.end(),
                       [&](const auto& member) { return member->sameSignature(question); });
}

// Takes ownership only on success, when the caller's pointer becomes null. A refused question
// stays with the caller. The null test comes first because the other two tests dereference the
// pointer.
bool MGenerator::addQuestion(std::unique_ptr<MExpQuestion>& question)
{
    if (!question || refusesChoicesOf(*question) || isDuplicate(*question))
        return false;
    // Counted before the question joins the list: with a start number of 5 and three numbered
    // questions present, the new one gets 8. Unnumbered questions use up no number.
    if (question->isNumbered())
        question->setNumber(m_startNum + numberedCount());
    m_questionList.push_back(std::move(question));
    return true;
}

// Returns the question now in the slot. On success the old one has been destroyed and the caller
// must use the returned pointer; when no attempt succeeds, or the question is not in this set, the
// old pointer comes back unchanged.
MExpQuestion* MGenerator::regenerateQuestion(MExpQuestion* old)
{
    const int index = indexOf(old);
    if (index < 0)
        return old;
    pushOptions();
    std::unique_ptr<MExpQuestion> candidate;
    for (int attempt = 0; attempt < kRegenerateAttempts && !candidate; ++attempt) {
        // The old question is still in the list, so the duplicate test also rejects a candidate
        // with the old one's signature.
        candidate = makeQuestion();
        // A question with equal choices is refused here as it is everywhere
        // else a question enters a set.
        if (candidate && (isDuplicate(*candidate) || refusesChoicesOf(*candidate)))
            candidate.reset();
    }
    if (!candidate)
        return old;
    // The replacement takes over number, format, spacing, position and letters, so the page keeps
    // its arrangement. All of this has to be copied before the assignment below, which destroys
    // the old question.
    candidate->setNumber(old->number());
    candidate->setAnswersRevealed(old->answersRevealed());
    candidate->setAnswerFormat(old->answerFormat());
    candidate->setSpaceAfter(old->spaceAfter());
    candidate->placement().x = old->placement().x;
    candidate->placement().y = old->placement().y;
    candidate->placement().page = old->placement().page;
    candidate->setChoiceLetters(old->choiceLetters());
    m_questionList[size_t(index)] = std::move(candidate);
    return m_questionList[size_t(index)].get();
}

// Puts the replacement in the old question's slot and destroys the old one. Choices are checked,
// but not likeness to other members, and number and layout are the replacement's own. On refusal
// the caller keeps the replacement.
bool MGenerator::replaceQuestion(MExpQuestion* old, std::unique_ptr<MExpQuestion>& replacement)
{
    const int index = indexOf(old);
    if (!replacement || index < 0 || refusesChoicesOf(*replacement))
        return false;
    m_questionList[size_t(index)] = std::move(replacement);
    return true;
}

// The question is destroyed here, so the caller's pointer is dead after a true result. Renumbering
// closes the gap and can change the letters of later questions, whose numbers may switch between
// odd and even.
bool MGenerator::deleteQuestion(MExpQuestion* question)
{
    const int index = indexOf(question);
    if (index < 0)
        return false;
    m_questionList.erase(m_questionList.begin() + index);
    renumber();
    return true;
}

bool MGenerator::removeLastQuestion()
{
    if (m_questionList.empty())
        return false;
    m_questionList.pop_back();
    return true;
}

// Appends to whatever the target already holds. Moving leaves null pointers behind, and the clear
// removes them, because the other methods dereference each entry without a test.
void MGenerator::takeQuestions(QuestionList& target)
{
    for (auto& question : m_questionList)
        target.push_back(std::move(question));
    m_questionList.clear();
}

void MGenerator::adoptQuestions(QuestionList& questions)
{
    for (auto& question : questions) {
        // Null entries are dropped to keep the list free of them. The questions are appended with
        // the numbers they already carry.
        if (question)
            m_questionList.push_back(std::move(question));
    }
    questions.clear();
}

// Only the positions change. Each question keeps its number and letters until renumber runs, and
// the same goes for moveQuestion.
bool MGenerator::swapQuestions(MExpQuestion* a, MExpQuestion* b)
{
    const int ia = indexOf(a);
    const int ib = indexOf(b);
    if (ia < 0 || ib < 0)
        return false;
    std::swap(m_questionList[size_t(ia)], m_questionList[size_t(ib)]);
    return true;
}

bool MGenerator::moveQuestion(MExpQuestion* moving, MExpQuestion* target)
{
    int from = indexOf(moving);
    const int to = indexOf(target);
    if (from < 0 || to < 0)
        return false;
    // The walk follows list positions: numbers of unnumbered questions say
    // nothing about where they stand.
    const int step = from < to ? 1 : -1;
    // Swapping neighbours one step at a time keeps the order of the questions passed over. In A B
    // C D, moving A to D gives B C D A, and moving D to A gives D A B C. Equal positions do
    // nothing and still return true.
    while (from != to) {
        std::swap(m_questionList[size_t(from)], m_questionList[size_t(from + step)]);
        from += step;
    }
    return true;
}

// --- Numbering and order ------------------------------------------------------------------

void MGenerator::renumber()
{
    const MQuestion::Letters odd = lettersFromPreference(false);
    const MQuestion::Letters even = lettersFromPreference(true);
    int k = 0;
    for (const auto& question : m_questionList) {
        if (!question->isNumbered())
            continue;
        // The counter advances for numbered questions only. With a start of 3, a numbered, an
        // unnumbered and a numbered question give 3, none and 4. Letters follow the parity of the
        // number, not of the position.
        const int number = m_startNum + k++;
        question->setNumber(number);
        question->setChoiceLetters(number % 2 == 0 ? even : odd);
    }
}

// Zero and negative starts are refused and leave the numbering as it was.
bool MGenerator::setStartNumber(int n)
{
    if (n <= 0)
        return false;
    m_startNum = n;
    renumber();
    return true;
}

bool MGenerator::scrambleQuestions()
{
    if (m_questionList.size() < 2)
        return false;
    bool changed = false;
    // The first n entries are those not yet drawn; each draw goes to the end. From A B C, draws of
    // 1, 0 and 0 give A C B, then C B A, then B A C. If every draw is 0 the list rotates back to
    // its first order, which is why only a nonzero draw counts as a change.
    for (int n = questionCount(); n > 0; --n) {
        const int r = threadRand() % n;
        auto taken = std::move(m_questionList[size_t(r)]);
        m_questionList.erase(m_questionList.begin() + r);
        m_questionList.push_back(std::move(taken));
        changed = changed || r != 0;
    }
    // Numbers count numbered questions only: renumbering gives them,
    // whatever the new order.
    renumber();
    return changed;
}

void MGenerator::scrambleChoices()
{
    for (const auto& question : m_questionList)
        question->scrambleChoices(false);
}

// --- Settings applied to all questions --------------------------------------------------

void MGenerator::setAnswersRevealed(int flag)
{
    // The set's own copy is what restoreQuestionLayout gives to questions made later. It has no
    // key in the record; loading derives it from the first question.
    m_answersRevealed = flag;
    for (const auto& question : m_questionList)
        question->setAnswersRevealed(flag);
}

void MGenerator::setSpaceAfter(int twips)
{
    m_spaceTrailing = twips;
    for (const auto& question : m_questionList)
        question->setSpaceAfter(twips);
}

void MGenerator::adjustSpaceAfter(int delta)
{
    // The sum is made in 64 bits so that it cannot overflow before it is clamped: 100 with a delta
    // of -300 becomes 0. Each question then adjusts its own spacing by the delta instead of taking
    // the set's value, which lets differences between questions remain.
    m_spaceTrailing = int32_t(std::clamp<int64_t>(int64_t(m_spaceTrailing) + delta, 0, INT32_MAX));
    for (const auto& question : m_questionList)
        question->adjustSpaceAfter(delta);
}

void MGenerator::setNumChoicesShown(int n)
{
    for (const auto& question : m_questionList)
        question->setNumChoicesShown(n);
}

bool MGenerator::setAnswerFormat(int format)
{
    // The unset and mixed values that answerFormat can report are not formats to apply, so they
    // are refused. True means that the format was valid.
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    for (const auto& question : m_questionList)
        question->setAnswerFormatChecked(format);
    return true;
}

// Sums up the set in one value: unset when it is empty, a real format when all questions share it,
// mixed otherwise. A first question with neither real format also gives mixed, even if the others
// agree with it.
int MGenerator::answerFormat() const
{
    if (m_questionList.empty())
        return MQuestion::kFormatUnset;
    const int first = m_questionList.front()->answerFormat();
    if (first != MQuestion::kMultipleChoice && first != MQuestion::kFreeResponse)
        return MQuestion::kFormatMixed;
    return allQuestionsHaveFormat(first) ? first : MQuestion::kFormatMixed;
}

// Matches old and new questions by position, and previous may be null. With three old questions
// and five new ones, the first three take the old spacing and format; the last two take the set's
// spacing and keep the format they were made with.
void MGenerator::restoreQuestionLayout(const QuestionList* previous)
{
    for (size_t i = 0; i < m_questionList.size(); ++i) {
        MExpQuestion& question = *m_questionList[i];
        question.setAnswersRevealed(m_answersRevealed);
        if (previous && i < previous->size()) {
            question.setSpaceAfter((*previous)[i]->spaceAfter());
            question.setAnswerFormat((*previous)[i]->answerFormat());
        } else {
            question.setSpaceAfter(m_spaceTrailing);
        }
    }
}

bool MGenerator::allLackChoices() const
{
    // The empty test is needed because all_of is true for an empty range, which would report an
    // empty set as lacking choices.
    return !m_questionList.empty()
           && std::all_of(m_questionList.begin(), m_questionList.end(),
                          [](const auto& question) { return question->lacksChoices(); });
}

bool MGenerator::anyLacksChoices() const
{
    return std::any_of(m_questionList.begin(), m_questionList.end(),
                       [](const auto& question) { return question->lacksChoices(); });
}

// True for an empty set, so answerFormat deals with that case before calling.
bool MGenerator::allQuestionsHaveFormat(int format) const
{
    return std::all_of(m_questionList.begin(), m_questionList.end(),
                       [format](const auto& question) { return question->answerFormat() == format; });
}

bool MGenerator::anyCanBeMultipleChoice() const
{
    return std::any_of(m_questionList.begin(), m_questionList.end(),
                       [](const auto& question) { return question->canBeMultipleChoice(); });
}

void MGenerator::resetLayout()
{
    for (const auto& question : m_questionList)
        question->resetLayout();
}

// --- Directions -----------------------------------------------------------------------------

CString MGenerator::effectiveDirections() const
{
    return m_useCustomDirections == 1 ? m_customDirections : m_directions;
}

void MGenerator::setDirections(const CString& text)
{
    // Text equal to the generated directions drops the custom ones, so the set follows
    // m_directions again if that text changes later. Either way the header's stored placement is
    // reset.
    if (text == m_directions) {
        m_useCustomDirections = 0;
        m_customDirections = CString();
    } else {
        m_customDirections = text;
        m_useCustomDirections = 1;
    }
    m_headerPlacement.reset();
}

int MGenerator::questionsUnderHeader(std::span<MGenerator* const> documentSets) const
{
    int count = questionCount();
    const auto self = std::find(documentSets.begin(), documentSets.end(), this);
    if (self == documentSets.end())
        return count;
    const CString mine = effectiveDirections();
    // Counts this set and those directly after it with the same directions, stopping at the first
    // that differs. For sets of 3, 4, 2 and 5 questions with directions X, X, Y, X, the first
    // gives 7. A set not in the document counts only itself.
    for (auto next = self + 1; next != documentSets.end() && (*next)->effectiveDirections() == mine; ++next)
        count += (*next)->questionCount();
    return count;
}

// --- Editing --------------------------------------------------------------------------------

int MGenerator::editOptions(int optionsEdited, int showContinueButton, int quantity, CString buttonText)
{
    // Only the built-in caption is translated here; other button text goes to the panel as passed.
    if (buttonText == kAddContinueText)
        buttonText = CString(QCoreApplication::translate("MGenerator", kAddContinueText));
    MQueryOptions* panel = optionsPanel();
    if (!panel)
        return 0;
    // Samples made while the panel is open rewrite both.
    const CString keptDescription = m_description;
    const CString keptDirections = m_directions;

    panel->m_customDirections = m_customDirections;
    panel->m_directionsModified = m_useCustomDirections;
    pushOptions();
    // A negative quantity stands for the number of questions the set has now.
    panel->m_quantity = quantity < 0 ? questionCount() : quantity;
    panel->m_showAddContinue = showContinueButton;
    panel->m_addContinueText = buttonText;

    const int result = panel->exec();
    // Accepting with a quantity of 0 is handled like a cancel: the panel's values are not taken
    // over and the result is 0.
    if ((result == QDialog::Accepted || result == MQueryOptions::kAddContinueResult) && panel->m_quantity > 0) {
        m_customDirections = panel->m_customDirections;
        m_useCustomDirections = panel->m_directionsModified;
        pullOptions();
        MRegenerateThreadController controller(optionsEdited == 0 ? 1 : 0);
        controller.addJob(this, panel->m_quantity);
        // The dialog returns only after the run is over, so the local controller can be destroyed
        // at the end of this block. The dialog's own result is not used: the caller gets the
        // panel's result even if the run was stopped early.
        MGenerateProgress::run(&controller, panel->parentWidget(), 1);
        return result;
    }
    // Nothing was pulled from the panel on this path. The set's options are pushed again, and the
    // two texts that samples may have changed are put back.
    pushOptions();
    m_description = keptDescription;
    m_directions = keptDirections;
    return 0;
}

// --- Copies and keys ------------------------------------------------------------------------

std::vector<std::unique_ptr<MGenerator>> MGenerator::makeClones(int n)
{
    QByteArray record;
    {
        // The copies carry settings but no questions. The inner scope ends the setting aside and
        // closes the archive before any clone reads the record.
        QuestionsSetAside aside(*this);
        CArchive ar(&record, CArchive::Store);
        serialize(ar);
        ar.close();
    }
    std::vector<std::unique_ptr<MGenerator>> clones;
    for (int i = 0; i < n; ++i) {
        // Created through the runtime class, so each clone has the set's real class and its own
        // serialize. If the class cannot create such an object the loop ends, and the caller gets
        // fewer than n clones.
        std::unique_ptr<CObject> object(runtimeClass()->createObject());
        auto* clone = dynamic_cast<MGenerator*>(object.get());
        if (!clone)
            break;
        object.release();
        clones.emplace_back(clone);
        // A new archive for each clone starts reading at the first byte of the shared record.
        CArchive ar(&record, CArchive::Load);
        clone->serialize(ar);
    }
    return clones;
}

// Gives equal bytes for sets that differ only in their questions or start number, such as two like
// sets starting at 1 and at 11. Directions, spacing and description still count, as does whatever
// a subclass stores.
QByteArray MGenerator::mergeKey()
{
    QuestionsSetAside aside(*this);
    const int32_t savedStart = m_startNum;
    m_startNum = 0;
    QByteArray record;
    try {
        CArchive ar(&record, CArchive::Store);
        serialize(ar);
        ar.close();
    } catch (...) {
        // A failed write must not leave the set numbered from 0, so the start is restored before
        // the exception goes on.
        m_startNum = savedStart;
        throw;
    }
    m_startNum = savedStart;
    return record;
}

// Returns only the bytes that follow the base record, which are the subclass's own settings. This
// relies on a subclass writing the base record first. A set that stores nothing beyond it gives an
// empty result.
QByteArray MGenerator::settingsFingerprint()
{
    QuestionsSetAside aside(*this);
    struct Saved
    {
        // Declared first because the members below are initialised from it in order of
        // declaration. The destructor restores the fields on a normal return and on an exception
        // alike, and runs before the questions come back.
        MGenerator& set;
        int32_t spacing = set.m_spaceTrailing;
        CString description = set.m_description;
        CString directions = set.m_directions;
        CString custom = set.m_customDirections;
        int32_t useCustom = set.m_useCustomDirections;
        int32_t start = set.m_startNum;
        ~Saved()
        {
            set.m_spaceTrailing = spacing;
            set.m_description = description;
            set.m_directions = directions;
            set.m_customDirections = custom;
            set.m_useCustomDirections = useCustom;
            set.m_startNum = start;
        }
    } saved{*this};
    m_spaceTrailing = kDefaultSpacing;
    m_description = CString();
    m_directions = CString();
    m_customDirections = CString();
    m_useCustomDirections = 0;
    m_startNum = 0;

    // Worker threads may ask at the same time, and the static length below is shared by the whole
    // process, so its measuring and reading are locked.
    QMutexLocker locker(&fingerprintMutex());
    // With the base fields neutral the base record has one length for every
    // set; it is measured once per process.
    static qsizetype baseLength = -1;
    if (baseLength < 0) {
        QByteArray base;
        CArchive ar(&base, CArchive::Store);
        // The qualified name bypasses the virtual call, so only the base part is written. The
        // length is stored after the archive closes; if writing throws, it stays at -1 and the
        // next call measures again.
        MGenerator::serialize(ar);
        ar.close();
        baseLength = base.size();
    }
    QByteArray record;
    CArchive ar(&record, CArchive::Store);
    serialize(ar);
    ar.close();
    // With a base record of 120 bytes and a full one of 150, the last 30 are returned.
    return record.mid(baseLength);
}

// --- Record ---------------------------------------------------------------------------------

// Schema 3: int32 3 and a keyed list of "startNum" (INT), "directions"
// (STRING), "m_nSpaceTrailing" (INT), "p_strCustomDirections" (STRING),
// "p_bUseCustomDirections" (INT), "description" (STRING) and "questionList"
// (OBJECT: the list of questions with its class tag). Schemas 1 and 2, read
// only: startNum, directions, spacing, custom directions, custom flag,
// (schema 2) description, then the question list's count and objects.
void MGenerator::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        // A temporary list of plain pointers for writing. The set still owns the questions, and
        // the list is emptied again after the store.
        CObList questions;
        for (const auto& question : m_questionList)
            questions.addTail(question.get());
        ScopedKeyedList keyed;
        MSerializeHelper::addInt(keyed.list, kKeyStartNum, m_startNum);
        MSerializeHelper::addString(keyed.list, kKeyDirections, m_directions);
        MSerializeHelper::addInt(keyed.list, kKeySpaceTrailing, m_spaceTrailing);
        MSerializeHelper::addString(keyed.list, kKeyCustomDirections, m_customDirections);
        MSerializeHelper::addInt(keyed.list, kKeyUseCustomDirections, m_useCustomDirections);
        MSerializeHelper::addString(keyed.list, kKeyDescription, m_description);
        MSerializeHelper::addObject(keyed.list, kKeyQuestionList, &questions, false, false);
        MSerializeHelper::store(keyed.list, ar);
        questions.removeAll();
        return;
    }

    const int32_t schema = ar.readInt();
    // A newer schema may hold things this code cannot read, so it is refused before any field is
    // changed.
    if (schema > kSchema)
        throwFutureVersion();
    if (schema < 3) {
        loadOlderSchema(ar, schema);
    } else {
        ScopedKeyedList keyed;
        MSerializeHelper::loadRecord(keyed.list, kRecordKeys, ar);
        int value = 0;
        // A field is assigned only when its key yields a value; otherwise it keeps what it had.
        // Loaded questions are appended to the list, not put in place of it, so loading expects a
        // set without questions.
        if (MSerializeHelper::getInt(keyed.list, kKeyStartNum, value))
            m_startNum = value;
        MSerializeHelper::getString(keyed.list, kKeyDirections, m_directions);
        if (MSerializeHelper::getInt(keyed.list, kKeySpaceTrailing, value))
            m_spaceTrailing = value;
        MSerializeHelper::getString(keyed.list, kKeyCustomDirections, m_customDirections);
        if (MSerializeHelper::getInt(keyed.list, kKeyUseCustomDirections, value))
            m_useCustomDirections = value;
        MSerializeHelper::getString(keyed.list, kKeyDescription, m_description);
        std::unique_ptr<CObject> list = MSerializeHelper::getObject(keyed.list, kKeyQuestionList, true);
        if (list)
            adoptLoadedList(list.release());
    }
    // A set shows its answers for all its questions or for none; the first
    // question speaks for the set, so that a file whose questions disagree
    // reads as the set it saves again.
    setAnswersRevealed(!m_questionList.empty() && m_questionList.front()->answersRevealed() != 0 ? 1 : 0);
}

// Every element of the stored list must be a question of its own: anything
// else, or one element named twice, refuses the record.
void MGenerator::adoptLoadedList(CObject* object)
{
    // Takes ownership at once, so the list is freed on every way out, including a refusal.
    std::unique_ptr<CObject> owned(object);
    auto* list = dynamic_cast<CObList*>(object);
    if (!list)
        MArchiveWrongClass().raise();
    // The whole list is checked and converted before the loop adds its first question, so a
    // refused record adds none.
    for (std::unique_ptr<MExpQuestion>& question : adoptLoadedElements<MExpQuestion>(*list))
        m_questionList.push_back(std::move(question));
}

// These schemas have no keys, so the order of the reads is the format and must not change. A
// schema 1 record has no description, and the set keeps the one it has.
void MGenerator::loadOlderSchema(CArchive& ar, int32_t schema)
{
    m_startNum = ar.readInt();
    ar.readString(m_directions);
    m_spaceTrailing = ar.readInt();
    ar.readString(m_customDirections);
    m_useCustomDirections = ar.readInt();
    if (schema == 2)
        ar.readString(m_description);
    const uint32_t count = ar.readCount();
    // The count comes from the record, so it is tested against the smallest size an object
    // reference can take before the loop relies on it.
    ar.requireCount(count, CArchive::MinObjectReferenceBytes);
    // Questions gather here first. If one turns out null or a read throws, those already read are
    // freed and the set's list stays as it was.
    QuestionList loaded;
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<MExpQuestion> question(readOwnedObject<MExpQuestion>(ar));
        if (!question)
            MArchiveWrongClass().raise();
        loaded.push_back(std::move(question));
    }
    for (auto& question : loaded)
        m_questionList.push_back(std::move(question));
}
