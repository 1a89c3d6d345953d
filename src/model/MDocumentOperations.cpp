// The document-wide operations on the list of question sets behind the main
// window's commands: editing a set with Add && Continue, shared directions,
// regenerating, consolidating, the scrambles, regrouping and scaling.

#include "model/MDocument.h"

#include "core/MException.h"
#include "core/MLogFile.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "model/DocumentSets.h"
#include "model/MGenerateProgress.h"
#include "model/MRegenerateThreadController.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// The hook lives in a function-local static, built at the first call, so it can be set at any
// point of start-up. It stays empty until setEditOptionsHook fills it, and runOptionsPanel takes
// an empty hook to mean the real dialog. The two accessors below work the same way.
MDocument::EditOptionsHook& editOptionsHook()
{
    static MDocument::EditOptionsHook hook;
    return hook;
}

MDocument::QuestionHook& questionHook()
{
    static MDocument::QuestionHook hook;
    return hook;
}

MDocument::MessageSink& operationMessageSink()
{
    static MDocument::MessageSink sink;
    return sink;
}

enum class BoxKind { Information, Warning };

// A sink that has been set replaces the box entirely and is given the title and text but not the
// kind, so it cannot tell a warning from an information message.
void showOperationMessage(BoxKind kind, const QString& title, const QString& text)
{
    if (operationMessageSink()) {
        operationMessageSink()(title, text);
        return;
    }
    if (kind == BoxKind::Warning)
        QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
    else
        QMessageBox::information(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

bool askYesNo(const QString& title, const QString& text)
{
    if (questionHook())
        return questionHook()(title, text);
    // Comparing with Yes turns every other way of leaving the box into a no.
    return QMessageBox::question(QApplication::activeWindow(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::NoButton)
        == QMessageBox::Yes;
}

int runOptionsDialog(MGenerator& set, int quantity, const CString& buttonText)
{
    return MDocument::runOptionsPanel(set, 1, quantity, buttonText);
}

// Runs the jobs of a regeneration in the modal progress dialog when they ask
// for any question.
void runRegeneration(MRegenerateThreadController& controller, int allowRetry)
{
    if (controller.total() <= 0)
        return;
    MGenerateProgress::run(&controller, QApplication::activeWindow(), allowRetry);
}

// Finds a set by identity, not by content. It gives end() for a pointer that is not in the list,
// which callers must check unless they know the set is there.
MDocument::SetList::iterator findSet(MDocument::SetList& sets, const MGenerator* set)
{
    return std::find_if(sets.begin(), sets.end(), [set](const auto& s) { return s.get() == set; });
}

// Sets with equal keys merge. A custom set's key is its own address, so
// custom sets never merge; so is the key of a set whose record cannot be
// written.
QByteArray mergeKeyOf(MGenerator& set)
{
    // The prefixes "custom:", "set:" and "unique:" keep the three kinds of key apart, so an
    // address written as digits cannot equal a key made from a set's record.
    if (set.isCustomQuestionSet())
        return QByteArray("custom:") + QByteArray::number(quintptr(&set));
    try {
        return QByteArray("set:") + set.mergeKey();
    } catch (const MException& error) {
        appLog().addFormatted(MLogFile::Warning, "mergeIdenticalSets - no key for a set: '%s'", error.what());
        return QByteArray("unique:") + QByteArray::number(quintptr(&set));
    }
}

// Sets in the order of the first of each group, each group in list order;
// `keyOf` names the group. True when a set joined a group other than the
// last one, that is when the order changed.
template <class KeyOf>
bool gatherGroups(MDocument::SetList& sets, KeyOf keyOf)
{
    std::vector<MDocument::SetList> groups;
    QHash<QByteArray, size_t> groupOf;
    bool changed = false;
    for (auto& set : sets) {
        const QByteArray key = keyOf(*set);
        const auto found = groupOf.constFind(key);
        if (found == groupOf.constEnd()) {
            groupOf.insert(key, groups.size());
            groups.emplace_back();
            groups.back().push_back(std::move(set));
            continue;
        }
        // `*found + 1` equals the number of groups only when the set joins the newest group. With
        // keys A A B nothing moves: the second A finds index 0 while there is 1 group. With A B A
        // the last set finds index 0 while there are 2 groups, so it moves ahead of B.
        changed = changed || *found + 1 != groups.size();
        groups[*found].push_back(std::move(set));
    }
    sets.clear();
    for (auto& group : groups) {
        for (auto& set : group)
            sets.push_back(std::move(set));
    }
    return changed;
}

bool holdsOneSetOfOneQuestion(const MDocument::SetList& sets)
{
    return sets.size() == 1 && sets.front()->questionCount() == 1;
}

} // namespace

// Both the hook and the real dialog hand back a result code that editSet compares with
// kDialogAccepted and kDialogAddAndContinue. The hook is not told `optionsEdited`.
int MDocument::runOptionsPanel(MGenerator& set, int optionsEdited, int quantity, const CString& buttonText)
{
    if (editOptionsHook())
        return editOptionsHook()(set, quantity, buttonText);
    return set.editOptions(optionsEdited, 1, quantity, buttonText);
}

void MDocument::setEditOptionsHook(EditOptionsHook hook)
{
    editOptionsHook() = std::move(hook);
}

void MDocument::setQuestionHook(QuestionHook hook)
{
    questionHook() = std::move(hook);
}

void MDocument::setOperationMessageSink(MessageSink sink)
{
    operationMessageSink() = std::move(sink);
}

// --- Editing ----------------------------------------------------------------------------------

bool MDocument::editSet(MGenerator* set)
{
    if (!set || isReadOnlySet(*set))
        return false;

    CString buttonText = CString::fromQString(tr("Edit && Continue"));
    // The first pass hands the dialog -1 as the quantity. Later passes hand it the question count
    // of the set just accepted, because the copy itself has been emptied by then.
    int quantity = -1;
    MGenerator* edited = set;
    // The copy being edited; it enters the document once its dialog is
    // accepted. Until then it is deleted with this function's scope.
    std::unique_ptr<MGenerator> fresh;
    MGenerator* copiedFrom = nullptr;
    bool firstAccepted = false;
    for (bool first = true;; first = false) {
        // Taken before the dialog runs, since the first pass edits the document's own set in place
        // and the old text could not be read from it afterwards.
        const CString before = edited->effectiveDirections();
        const int result = runOptionsDialog(*edited, quantity, buttonText);
        // Leaving the dialog in any other way ends the loop. A copy still held by `fresh` is
        // dropped, while the sets accepted in earlier passes stay in the document.
        if (result != kDialogAccepted && result != kDialogAddAndContinue)
            break;

        if (first) {
            firstAccepted = true;
            const CString after = edited->effectiveDirections();
            if (after != before && edited->usesCustomDirections())
                changeDirections(edited, before, after, false);
        } else {
            // The source is looked up again by pointer because each insertion into the list can
            // invalidate iterators. The pointer itself stays good, as inserting moves only the
            // owning pointers and not the sets.
            const auto source = findSet(m_sets, copiedFrom);
            if (source == m_sets.end()) {
                showOperationMessage(BoxKind::Warning, tr("Error 21786"),
                                     tr("Failed to insert new generator into list."));
                break;
            }
            // Places the copy directly behind the set it was made from, so a chain of copies keeps
            // the order in which they were accepted. `fresh` is null afterwards, but `edited`
            // still points to the set, now owned by the document, and the next copy is made from
            // it.
            m_sets.insert(source + 1, std::move(fresh));
        }

        if (result != kDialogAddAndContinue)
            break;
        buttonText = CString::fromQString(tr("Add && Continue"));
        std::unique_ptr<CObject> copy;
        try {
            copy.reset(cloneObject(edited));
        } catch (const MException& error) {
            appLog().addFormatted(MLogFile::Error, "editSet - cannot copy the set: '%s'", error.what());
            break;
        }
        // The cast is tested while `copy` still owns the object, so an object of another type is
        // deleted on the way out. Ownership passes to `fresh` only after the test.
        auto* copySet = dynamic_cast<MGenerator*>(copy.get());
        if (!copySet)
            break;
        copy.release();
        fresh.reset(copySet);
        quantity = edited->questionCount();
        while (fresh->removeLastQuestion()) {
        }
        fresh->setAnswersRevealed(m_answersRevealed);
        // Must be set before `edited` moves on to the copy: it records the set behind which the
        // copy will be inserted.
        copiedFrom = edited;
        edited = fresh.get();
    }
    return firstAccepted;
}

bool MDocument::changeDirections(MGenerator* set, const CString& oldText, const CString& newText, bool dontAsk)
{
    if (oldText == newText)
        return false;
    const auto position = findSet(m_sets, set);
    if (set)
        set->setDirections(newText);
    // A set outside the document still gets its new text and counts as changed, but it has no
    // followers to share it with.
    if (position == m_sets.end())
        return true;
    bool asked = dontAsk;
    // Only the unbroken run behind the set is followed. If the directions are A A B A and the
    // first becomes X, a yes gives X X B A: the last A stays because B ends the run. The question
    // is put once at most, and with `dontAsk` the run changes without it.
    for (auto next = position + 1; next != m_sets.end() && (*next)->effectiveDirections() == oldText; ++next) {
        if (!asked) {
            asked = true;
            const bool yes = askYesNo(tr("Shared Directions"),
                                      tr("Do you also want to change the directions for the question sets after "
                                         "this one that have been sharing its directions?"));
            if (!yes)
                break;
        }
        (*next)->setDirections(newText);
    }
    return true;
}

// --- Regenerating -----------------------------------------------------------------------------

bool MDocument::regenerateAll(bool allowRetry)
{
    MRegenerateThreadController controller(1);
    // The result tells whether a set that may be regenerated held any question, not how the run in
    // the dialog ended.
    bool anyQuestions = false;
    for (const auto& set : m_sets) {
        if (isReadOnlySet(*set))
            continue;
        anyQuestions = anyQuestions || set->questionCount() > 0;
        // The controller is given plain pointers, so the sets must stay alive and in the document
        // until the run is over.
        controller.addJob(set.get(), set->questionCount());
    }
    runRegeneration(controller, allowRetry ? 1 : 0);
    return anyQuestions;
}

// --- Merging and scrambling -----------------------------------------------------------------

bool MDocument::mergeIdenticalSets(SetList& sets)
{
    QHash<QByteArray, MGenerator*> firstWithKey;
    bool merged = false;
    for (auto it = sets.begin(); it != sets.end();) {
        const QByteArray key = mergeKeyOf(**it);
        MGenerator* first = firstWithKey.value(key, nullptr);
        // The map needs no separate marker for an absent key, since the pointers stored in it are
        // never null. They also survive the erase below, which moves the owning pointers but not
        // the sets.
        if (!first) {
            firstWithKey.insert(key, it->get());
            ++it;
            continue;
        }
        // The questions have to leave the later set before it is erased, or they would be deleted
        // with it. They go to the first set with the same key, which keeps its place in the list.
        MGenerator::QuestionList questions;
        (*it)->takeQuestions(questions);
        first->adoptQuestions(questions);
        it = sets.erase(it);
        merged = true;
    }
    return merged;
}

bool MDocument::consolidateQuestionSets()
{
    const bool merged = mergeIdenticalSets(m_sets);
    if (merged)
        renumber();
    return merged;
}

bool MDocument::scrambleQuestionsAcross(SetList& sets)
{
    if (sets.empty() || holdsOneSetOfOneQuestion(sets))
        return false;
    // After merging, questions from sets with equal keys carry the same set pointer, so neighbours
    // among them after the shuffle form one run instead of several.
    mergeIdenticalSets(sets);

    // The pool keeps the sets alive while `pairs` refers to them by plain pointer. The explicit
    // clear is needed because a moved-from vector is not guaranteed to be empty.
    SetList pool = std::move(sets);
    sets.clear();
    struct Dealt
    {
        std::unique_ptr<MExpQuestion> question;
        MGenerator* set;
    };
    std::vector<Dealt> pairs;
    for (const auto& set : pool) {
        MGenerator::QuestionList questions;
        set->takeQuestions(questions);
        for (auto& question : questions)
            pairs.push_back({std::move(question), set.get()});
    }

    const int n = int(pairs.size());
    // Each position swaps with itself or a later one, so positions already dealt are not touched
    // again. The last position has nothing left to swap with.
    for (int i = 0; i + 1 < n; ++i) {
        const int j = randomIntInRange(i, n - 1, false);
        if (j != i)
            std::swap(pairs[size_t(i)], pairs[size_t(j)]);
    }

    std::unordered_set<MGenerator*> used;
    MGenerator* previous = nullptr;
    MGenerator* target = nullptr;
    for (Dealt& pair : pairs) {
        // A new run starts where the set changes. If A holds a1 and a2, B holds b1 and the shuffle
        // gives a1 b1 a2, the result is A with a1, B with b1 and a clone of A with a2. For the
        // order a1 a2 b1, A and B suffice.
        if (pair.set != previous) {
            if (used.insert(pair.set).second) {
                // The search cannot fail: `used` lets each set through once, so its slot in the
                // pool has not yet been emptied.
                auto owned = findSet(pool, pair.set);
                target = owned->get();
                sets.push_back(std::move(*owned));
            } else {
                std::vector<std::unique_ptr<MGenerator>> clones = pair.set->makeClones(1);
                if (clones.empty()) {
                    // A set that cannot be copied keeps the run itself.
                    target = pair.set;
                } else {
                    target = clones.front().get();
                    sets.push_back(std::move(clones.front()));
                }
            }
            previous = pair.set;
        }
        MGenerator::QuestionList one;
        one.push_back(std::move(pair.question));
        target->adoptQuestions(one);
    }
    // Sets that held no question are left in the pool and deleted with it.
    return true;
}

bool MDocument::scrambleAllQuestions()
{
    const bool scrambled = scrambleQuestionsAcross(m_sets);
    if (scrambled)
        renumber();
    return scrambled;
}

bool MDocument::scrambleQuestionsByDirections()
{
    if (m_sets.empty() || holdsOneSetOfOneQuestion(m_sets))
        return false;
    SetList result;
    SetList group;
    const auto flush = [&] {
        // The result is ignored because a group too small to scramble stays in `group` unchanged
        // and is passed on just the same.
        scrambleQuestionsAcross(group);
        for (auto& set : group)
            result.push_back(std::move(set));
        group.clear();
    };
    for (auto& set : m_sets) {
        // Only neighbours with equal directions form a group. Directions X X Y X give three
        // groups, and the last X is not mixed with the first two. The test comes before the set is
        // added, so it is compared with the previous one.
        if (!group.empty() && set->effectiveDirections() != group.back()->effectiveDirections())
            flush();
        group.push_back(std::move(set));
    }
    // The loop flushes only when the directions change, so the last group is still waiting here.
    // Without this call its sets would be lost when the list is replaced.
    flush();
    m_sets = std::move(result);
    renumber();
    return true;
}

bool MDocument::scrambleQuestionsBySet()
{
    bool changed = false;
    for (const auto& set : m_sets) {
        // The call stands before `|| changed` so that short-circuiting cannot skip it: every set
        // with more than one question is scrambled, even after an earlier one has reported a
        // change.
        if (set->questionCount() > 1)
            changed = set->scrambleQuestions() || changed;
    }
    if (changed)
        renumber();
    return changed;
}

void MDocument::scrambleChoices()
{
    if (questionCount() == 0)
        return;
    for (const auto& set : m_sets)
        set->scrambleChoices();
}

// --- Grouping ---------------------------------------------------------------------------------

bool MDocument::groupByDirections()
{
    const bool changed = gatherGroups(m_sets, [](const MGenerator& set) {
        const CString text = set.effectiveDirections();
        // The byte array copies the text, so the key outlives the local string. Passing the length
        // avoids a search for the terminator.
        return QByteArray(text.c_str(), text.length());
    });
    renumber();
    return changed;
}

void MDocument::groupByDefaultDirections()
{
    // Compares the sets' directions() where groupByDirections compares effectiveDirections(), so
    // the two can group the same list differently.
    gatherGroups(m_sets, [](const MGenerator& set) {
        return QByteArray(set.directions().c_str(), set.directions().length());
    });
}

// The flags are bits and may be combined; the steps run in a fixed order whatever the combination.
// Regenerating comes first so that the scrambles work on the new questions, and the scramble
// across all sets comes last, mixing what the narrower ones arranged.
void MDocument::modifyQuestionSets(int flags)
{
    if (flags & ModifyRegenerate)
        regenerateAll(false);
    if (flags & ModifyChoices)
        scrambleChoices();
    if (flags & ModifyWithinSets)
        scrambleQuestionsBySet();
    if (flags & ModifyByDirections)
        scrambleQuestionsByDirections();
    if (flags & ModifyAcrossSets)
        scrambleAllQuestions();
    renumber();
}

// --- Scaling ----------------------------------------------------------------------------------

namespace {

constexpr int kScaleMinimum = 1;
constexpr int kScaleMaximum = 100;
// The share of a set that would get no question: small, so that such a set
// is the last to grow.
constexpr double kEmptyShareWeight = 0.75;

// One set's part in scaling: how many questions it has now, the limits it may be moved between,
// its ideal fractional share and the whole number planned for it.
struct ScaleEntry
{
    int quantity = 0;
    int minimum = kScaleMinimum;
    int maximum = kScaleMaximum;
    double weight = 0.0;
    int count = 0;
};

ScaleEntry scaleEntryOf(const MGenerator& set)
{
    ScaleEntry entry;
    entry.quantity = set.numberedCount();
    if (set.isCustomQuestionSet()) {
        entry.maximum = 1;
        // A weight other than zero marks the set as standing outside the proportions:
        // scaleQuestionCount then keeps its present quantity as the starting count.
        entry.weight = 1.0;
    } else if (isReadOnlySet(set)) {
        // Questions of another program can only be dropped.
        entry.maximum = entry.quantity;
    }
    return entry;
}

// The entry whose share moves least away from its weight by one question
// more (step 1) or less (step -1); the first on ties; null when none can.
ScaleEntry* bestToChange(std::vector<ScaleEntry>& entries, int step)
{
    ScaleEntry* best = nullptr;
    double bestDistance = 0.0;
    for (ScaleEntry& entry : entries) {
        if (step > 0 ? entry.count >= entry.maximum : entry.count <= entry.minimum)
            continue;
        // Dividing by the weight makes the distance relative, so the weight must not be zero. With
        // weights 2.4 and 7.2 at counts 2 and 7, one question more gives 0.6 / 2.4 = 0.25 against
        // 0.8 / 7.2 = 0.11, and the larger set grows.
        const double distance = std::abs(entry.weight - (entry.count + step)) / entry.weight;
        if (!best || distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// An ordinary set of 5 questions, a custom set of 1 and a read-only set of 8 give a total of 14, a
// smallest of 1 + 1 + 1 = 3 and a largest of 100 + 1 + 8 = 109.
MDocument::ScaleRange MDocument::scaleRange() const
{
    ScaleRange range;
    for (const auto& set : m_sets) {
        const ScaleEntry entry = scaleEntryOf(*set);
        range.total += entry.quantity;
        range.smallest += entry.minimum;
        range.largest += entry.maximum;
    }
    return range;
}

bool MDocument::scaleQuestionCount(int target)
{
    const ScaleRange range = scaleRange();
    if (target == range.total)
        return false;
    if (target < range.smallest) {
        showOperationMessage(BoxKind::Information, tr("Quantity Too Low"),
                             tr("The minimum number of questions that you can scale to is %1.").arg(range.smallest)
                                 + QLatin1Char('\n')
                                 + tr("Shorten the assignment by deleting some question sets and then try again."));
        return false;
    }
    if (target > range.largest) {
        showOperationMessage(BoxKind::Information, tr("Quantity Too High"),
                             tr("You can only scale the number of questions into the range %1 to %2.")
                                     .arg(range.smallest)
                                     .arg(range.largest)
                                 + QLatin1Char('\n') + tr("Custom questions cannot be duplicated.") + QLatin1Char('\n')
                                 + tr("Question sets from other programs can only be shortened."));
        return false;
    }

    std::vector<ScaleEntry> entries;
    entries.reserve(m_sets.size());
    int sum = 0;
    for (const auto& set : m_sets) {
        ScaleEntry entry = scaleEntryOf(*set);
        if (nearlyEqual(entry.weight, 0.0, 4)) {
            // A document without numbered questions has no proportions: every
            // set starts from the smallest share.
            entry.weight = range.total > 0 ? double(entry.quantity) * target / range.total : 0.0;
            entry.count = roundToInt(entry.weight);
            // Replaces a zero share after the count has been taken from it, so the count is not
            // affected and bestToChange has a divisor. At count 1, growing such a set costs 1.25 /
            // 0.75 = 1.67.
            if (nearlyEqual(entry.weight, 0.0, 4))
                entry.weight = kEmptyShareWeight;
            // Holding a count within its limits can push the sum away from the target, as rounding
            // can; the two loops below make up the difference.
            entry.count = std::max(std::min(entry.count, entry.maximum), entry.minimum);
        } else {
            entry.count = entry.quantity;
        }
        sum += entry.count;
        entries.push_back(entry);
    }

    // `sum` moves in step with the counts, one question per turn, so at most one of the two loops
    // does any work.
    for (; sum < target; ++sum) {
        ScaleEntry* entry = bestToChange(entries, 1);
        if (!entry) {
            showOperationMessage(BoxKind::Information, tr("Scaling Error 1"), tr("Unable to make that many questions."));
            return true;
        }
        ++entry->count;
    }
    // Quantities 1, 1, 8 scaled to 4 have shares 0.4, 0.4, 3.2. The minimum lifts the counts to 1,
    // 1, 3, a sum of 5. The first two cannot shrink, so the third gives way and the result is 1,
    // 1, 2.
    for (; sum > target; --sum) {
        ScaleEntry* entry = bestToChange(entries, -1);
        if (!entry) {
            showOperationMessage(BoxKind::Information, tr("Scaling Error 2"), tr("Unable to make so few questions."));
            return true;
        }
        --entry->count;
    }

    // The sets are touched only from here on, once all counts are settled. entries[i] belongs to
    // m_sets[i], so the list must not be reordered between the two loops.
    MRegenerateThreadController controller(1);
    for (size_t i = 0; i < m_sets.size(); ++i) {
        MGenerator& set = *m_sets[i];
        const int count = entries[i].count;
        if (!isReadOnlySet(set)) {
            controller.addJob(&set, count);
            continue;
        }
        // A read-only set gets no job; it is shortened from its end, which keeps the questions at
        // its start.
        while (set.questionCount() > count) {
            if (!set.removeLastQuestion()) {
                showOperationMessage(BoxKind::Information, tr("Scaling Error 3"),
                                     tr("Failed to shorten read-only question set."));
                break;
            }
        }
    }
    runRegeneration(controller, 1);
    return true;
}
