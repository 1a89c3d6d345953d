/*
 * Drives a real MainWindow through its widgets and slots and checks the topic list, the list of
 * question sets, the undo count and the enabled commands. The fixture shares one global document
 * with the window: a test changes the document and calls markChanged, or activates a topic, and
 * then reads the result back from the form. Topic activation would open an options panel, so a
 * hook answers in its place from a queue and logs what each panel was offered. The order in SetUp
 * and TearDown matters, because document, preferences and hook are global and outlive a single
 * test.
 */
#include "shell/MainWindow.h"

#include "catalog/MTopicItem.h"
#include "model/MDocument.h"
#include "model/MQuestion.h"
#include "shell/MGlobalObject.h"
#include "shell/MainWindowUi.h"
#include "support/SettingsSandbox.h"
#include "view/MScreenAssignment.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runtime class name that findRuntimeClass resolves; the tests reach the type by this name and by
// its topic text, "Arithmetic sequences".
constexpr char kSequencesClass[] = "MArithmeticSequencesZPCGenerator";
const QString kNoMatch = QStringLiteral("No topics match your search terms");
const QString kOwnQuestion = QStringLiteral("Enter your own question");
// The four rows that close a list with matches: blank, dashes, blank, own question. A search
// without matches shows two rows instead, the no-match text and the own question, so this tail
// does not apply there.
const QStringList kTail{QString(), QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"), QString(),
                        kOwnQuestion};

// A fresh window over an empty assignment, the settings in an empty folder,
// and the options panel replaced by a script of answers: each answer makes
// the set hold the given number of questions before it is returned.
class MainWindowTopicsTest : public ::testing::Test
{
protected:
    // One scripted reply of the options panel. A result of 0 cancels, 1 accepts the set, and 909
    // accepts it and asks for another one; questions is ignored for 0.
    struct Answer
    {
        int result;
        int questions;
    };

    // Preferences are saved before sortBy is forced to 0, and the document is emptied before the
    // window is built, so the window starts from the same state whatever an earlier test left
    // behind.
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        keptPreferences = globalObject.preferences;
        globalObject.preferences.sortBy = 0;
        globalObject.ensureDocument().reset();
        window = std::make_unique<MainWindow>();
        // The quantity and the button text are logged before the queue is looked at, so even a
        // panel that no test expected leaves a trace in offered.
        MDocument::setEditOptionsHook([this](MGenerator& set, int quantity, const CString& buttonText) {
            offered.push_back(quantity);
            buttonTexts << buttonText.toQString();
            // An exhausted queue counts as a cancel, which also ends a chain of "continue" answers
            // instead of letting it ask for ever.
            if (answers.empty())
                return 0;
            const Answer answer = answers.front();
            answers.erase(answers.begin());
            // A cancelled panel must leave the set untouched, so it is filled for accepting
            // results only.
            if (answer.result != 0)
                fill(set, answer.questions);
            return answer.result;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be replaced before the fixture is
        // destroyed; otherwise a later panel would call into a dead object.
        MDocument::setEditOptionsHook({});
        // The window is destroyed before the document is emptied and the preferences are put back,
        // so neither step happens under a live window.
        window.reset();
        globalObject.ensureDocument().reset();
        globalObject.preferences = keptPreferences;
    }

    // Brings the set to exactly count questions by emptying it and building it up again; a count
    // of 0 leaves it empty. The final assertion ends this function alone, not the caller, but it
    // still marks the test as failed.
    static void fill(MGenerator& set, int count)
    {
        while (set.removeLastQuestion()) {
        }
        // makeQuestion may return null and an added question need not raise the count, so the loop
        // watches questionCount and not its own successes. The attempts are bounded: for 10
        // questions it gives up after 200.
        for (int attempts = 0; set.questionCount() < count && attempts < 20 * count; ++attempts) {
            std::unique_ptr<MExpQuestion> question = set.makeQuestion();
            if (question)
                set.addQuestion(question);
        }
        ASSERT_EQ(set.questionCount(), count);
    }

    // Appends a set of the sequences type with `count` questions as one
    // change of the assignment.
    MGenerator* addSet(int count)
    {
        std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(findRuntimeClass(kSequencesClass)->createObject()));
        fill(*set, count);
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards.
        // The document owns the set from then on, and callers may use the pointer only while the
        // set stays there.
        MGenerator* raw = set.get();
        document().appendSet(std::move(set));
        // Numbers are settled before markChanged notifies the window, so what the window records
        // and shows already has the final numbering. One call of markChanged makes one undo step.
        document().renumber();
        document().markChanged(true);
        return raw;
    }

    static MDocument& document() { return globalObject.ensureDocument(); }
    Ui::MainWindow& form() const { return window->form(); }

    QStringList shownTopics() const
    {
        QStringList texts;
        for (int row = 0; row < form().listWidget->count(); ++row)
            texts << form().listWidget->item(row)->text();
        return texts;
    }
    QStringList setTexts() const
    {
        QStringList texts;
        for (int row = 0; row < form().currentGenerators->count(); ++row)
            texts << form().currentGenerators->item(row)->text();
        return texts;
    }
    // Finds the first row whose whole text matches, or null. Leading blanks count: "Heron's
    // Formula" and the indented "   Heron's Formula" are different rows, and a sub-entry must be
    // asked for with its three blanks.
    QListWidgetItem* shownItem(const QString& text) const
    {
        const QList<QListWidgetItem*> found = form().listWidget->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Declared first and therefore destroyed last, so the settings folder outlasts the other
    // members, the window included.
    SettingsSandbox sandbox;
    MPreferences keptPreferences;
    std::unique_ptr<MainWindow> window;
    // Replies still to be given, taken from the front, one for each panel that opens.
    std::vector<Answer> answers;
    // Quantity each panel was opened with, in order of opening; an empty list proves that no panel
    // came up.
    std::vector<int> offered;
    QStringList buttonTexts;
};

TEST_F(MainWindowTopicsTest, FilterKeepsMatchingEntriesTheirGroupsAndTheTail)
{
    struct Row
    {
        // Index in the order box: 0 is the keyword index, 1 the table of contents.
        int order;
        const char* search;
        // Shown before the tail, or the no-match list when empty.
        QStringList expected;
    };
    // Every search word has to match: "sequence" alone finds topics, yet "sequence zzqx" finds
    // none.
    const Row rows[] = {
        // Two words in any order and case, also inside longer words; blanks
        // around and between them do not count.
        {0, "  SEQUENCE   arith ", {"Arithmetic sequences"}},
        {0, "arith sequence", {"Arithmetic sequences"}},
        // A matching keyword brings every sub-entry, a matching sub-entry
        // only its keyword.
        {0, "heron", {"Area", "   Heron's Formula", "Heron's Formula", "Law of Cosines", "   Heron's Formula",
                      "Trigonometry", "   Heron's Formula"}},
        // The chapter heading comes along once, and no separator leads,
        // doubles or precedes the tail.
        {1, "arithmetic sequ", {"Sequences and Series", "   Arithmetic sequences"}},
        {1, "zzqx", {}},
        {0, "sequence zzqx", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.search);
        form().listOrder->setCurrentIndex(row.order);
        form().searchFilter->setText(QLatin1String(row.search));
        const QStringList shown = shownTopics();
        // Without matches the list has two rows and no separators, so it is compared as a whole
        // and the split into entries and tail is skipped.
        if (row.expected.isEmpty()) {
            EXPECT_EQ(shown, QStringList({kNoMatch, kOwnQuestion}));
            EXPECT_EQ(form().listWidget->item(0)->foreground().color(), QColor(Qt::red));
            continue;
        }
        // Entries and tail are compared apart. For "heron" 7 entries and 4 tail rows make 11: the
        // first check takes rows 0 to 6, the second rows 7 to 10.
        EXPECT_EQ(shown.mid(0, shown.size() - kTail.size()), row.expected);
        EXPECT_EQ(shown.mid(shown.size() - kTail.size()), kTail);
    }
}

// Order 0 comes twice so that going to the table of contents and back is covered too: the keyword
// index must return complete, with the same 329 rows.
TEST_F(MainWindowTopicsTest, WholeListsShowEveryEntryWithoutTheLastSeparator)
{
    struct Row
    {
        int order;
        int count;
    };
    // The keyword index and the table of contents (less its last blank
    // line), then the tail.
    for (const Row row : {Row{0, 325 + 4}, Row{1, 135 + 4}, Row{0, 325 + 4}}) {
        form().listOrder->setCurrentIndex(row.order);
        // A filter made of blanks holds no search word and must show the full list. From the
        // second round on the text is already the same, so QLineEdit sends no textChanged and the
        // switch of order has to refill the list.
        form().searchFilter->setText(QStringLiteral("   "));
        ASSERT_EQ(form().listWidget->count(), row.count) << row.order;
        QStringList shown = shownTopics();
        // Looks for two blank rows in succession among the entries. The bound leaves out the four
        // tail rows, which have blanks of their own; with 329 rows the last pair compared is 323
        // and 324.
        for (int i = 1; i < shown.size() - 4; ++i)
            EXPECT_FALSE(shown[i - 1].trimmed().isEmpty() && shown[i].trimmed().isEmpty()) << i;
        EXPECT_FALSE(shown.first().trimmed().isEmpty());
        // The row just before the tail, index 324 of 329. It must not be blank, since the tail
        // itself begins with a blank row.
        EXPECT_FALSE(shown[shown.size() - 5].trimmed().isEmpty());
    }
}

TEST_F(MainWindowTopicsTest, ItemsOutlastTheFilterAndCarryTheirTypes)
{
    form().searchFilter->setText(QStringLiteral("arithmetic sequences"));
    QListWidgetItem* entry = shownItem(QStringLiteral("Arithmetic sequences"));
    ASSERT_NE(entry, nullptr);
    // The item carries a pointer to its runtime class under kTopicRecordRole; activating the item
    // relies on it to know what to create.
    EXPECT_EQ(entry->data(kTopicRecordRole).value<const CRuntimeClass*>(), findRuntimeClass(kSequencesClass));
    EXPECT_FALSE(entry->font().italic());
    EXPECT_EQ(entry->toolTip(), QStringLiteral("Arithmetic sequences"));

    form().searchFilter->setText(QStringLiteral("nothing like this"));
    // The no-match text and the own question: the entry is out of the widget at this point, which
    // makes its return below a real test.
    EXPECT_EQ(form().listWidget->count(), 2);
    form().searchFilter->setText(QStringLiteral("arithmetic sequences"));
    // The same item, not a copy: the lists own the items, the widget lends them.
    EXPECT_EQ(shownItem(QStringLiteral("Arithmetic sequences")), entry);

    // Second row from the end, the blank between the dashes and the own question. Separators must
    // be neither enabled nor selectable, so that a user cannot activate them.
    QListWidgetItem* blank = form().listWidget->item(form().listWidget->count() - 2);
    EXPECT_FALSE(blank->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(blank->flags() & Qt::ItemIsSelectable);
    form().searchFilter->setText(QStringLiteral("sequences"));
    const QListWidgetItem* heading = shownItem(QStringLiteral("Sequences"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font().italic());
    // Headings are told from topics by their null record, not just by the italic font.
    EXPECT_EQ(heading->data(kTopicRecordRole).value<const CRuntimeClass*>(), nullptr);
}

TEST_F(MainWindowTopicsTest, OrderPreferenceIsStoredOnlyWhenItChanges)
{
    const QString key = QStringLiteral("Defaults/Sort By");
    form().listOrder->setCurrentIndex(1);
    EXPECT_EQ(globalObject.preferences.sortBy, 1);
    EXPECT_EQ(QSettings().value(key).toInt(), 1);

    // With the key removed, any write caused by the filter would bring it back, so its absence
    // proves that searching does not store the preference.
    QSettings().remove(key);
    form().searchFilter->setText(QStringLiteral("circle"));
    EXPECT_FALSE(QSettings().contains(key));

    form().listOrder->setCurrentIndex(0);
    EXPECT_EQ(globalObject.preferences.sortBy, 0);
    // The default of -1 tells a stored 0 from a missing key, which would otherwise read as 0 as
    // well.
    EXPECT_EQ(QSettings().value(key, -1).toInt(), 0);
}

TEST_F(MainWindowTopicsTest, ActivatingAnEntryAppendsOneUndoStepPerAcceptedSet)
{
    struct Row
    {
        const char* name;
        std::vector<Answer> answers;
        // Questions of the sets appended, in order.
        std::vector<int> sets;
        // Quantities the panels were opened with.
        std::vector<int> offered;
    };
    // Each new panel after a "continue" opens with the quantity of the set just accepted: answers
    // of 3, 5, 2 and 4 give offers of 0, 3, 5 and 2. A cancel drops the set at hand but keeps
    // those accepted earlier, so 6 followed by a cancel leaves one set.
    const Row rows[] = {
        {"cancel", {{0, 0}}, {}, {0}},
        {"ok", {{1, 10}}, {10}, {0}},
        {"continue three times, then ok", {{909, 3}, {909, 5}, {909, 2}, {1, 4}}, {3, 5, 2, 4}, {0, 3, 5, 2}},
        {"continue, then cancel", {{909, 6}, {0, 0}}, {6}, {0, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share one window, so the document, the undo history and the logs are cleared to let
        // each row count from an empty assignment.
        document().reset();
        window->resetUndoHistory();
        answers = row.answers;
        offered.clear();
        buttonTexts.clear();
        form().searchFilter->setText(QStringLiteral("arithmetic sequences"));
        const int undoBefore = window->undoCount();

        window->on_listWidget_itemActivated(shownItem(QStringLiteral("Arithmetic sequences")));

        EXPECT_EQ(offered, row.offered);
        // Qt reads a single ampersand in a button text as a shortcut mark, so the doubled one is
        // shown as one plain ampersand.
        for (const QString& text : buttonTexts)
            EXPECT_EQ(text, QStringLiteral("Add && Continue"));
        ASSERT_EQ(document().setCount(), int(row.sets.size()));
        std::vector<int> counts;
        QStringList expectedTexts;
        for (const auto& set : document().sets()) {
            counts.push_back(set->questionCount());
            EXPECT_EQ(set->runtimeClass(), findRuntimeClass(kSequencesClass));
            expectedTexts << QStringLiteral("%1 × %2").arg(set->questionCount()).arg(set->description().toQString());
        }
        EXPECT_EQ(counts, row.sets);
        EXPECT_EQ(window->undoCount(), undoBefore + int(row.sets.size()));
        EXPECT_EQ(window->isWindowModified(), !row.sets.empty());
        EXPECT_EQ(setTexts(), expectedTexts);
        int total = 0;
        for (int n : row.sets)
            total += n;
        // Comparing the beginning only lets the same check accept "1 question" and "14 questions".
        EXPECT_TRUE(form().statusNumQuestionsLabel->text().startsWith(QStringLiteral("%1 question").arg(total)))
            << form().statusNumQuestionsLabel->text().toStdString();
        // back() needs at least one set. For sets of 3, 5, 2 and 4 the total is 14, so the last
        // set has to start at 14 - 4 + 1 = 11.
        if (!row.sets.empty()) {
            // Numbered on, across the sets.
            EXPECT_EQ(document().sets().back()->questionAt(0)->number(), total - row.sets.back() + 1);
        }
    }
}

// Return in the topic filter makes a set; Ctrl+Z straight after must undo
// it, so the keyboard moves to the assignment, but only when a set came.
TEST_F(MainWindowTopicsTest, ANewSetHandsTheKeyboardToTheAssignment)
{
    // QApplication::focusWidget reports a widget of the active window, so the window has to be
    // shown and active before the focus can be compared.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Row
    {
        const char* name;
        std::vector<Answer> answers;
        bool toAssignment;
    };
    const Row rows[] = {{"ok", {{1, 4}}, true}, {"cancel", {{0, 0}}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answers = row.answers;
        form().searchFilter->setText(QStringLiteral("arithmetic sequences"));
        // Focus is put back in the filter for each row, because the accepted set of the row before
        // has moved it to the assignment.
        form().searchFilter->setFocus(Qt::OtherFocusReason);
        window->on_listWidget_itemActivated(shownItem(QStringLiteral("Arithmetic sequences")));
        QWidget* expected = row.toAssignment ? static_cast<QWidget*>(form().scrollAreaWidgetContents)
                                             : static_cast<QWidget*>(form().searchFilter);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

TEST_F(MainWindowTopicsTest, HeadingsAndReadOnlyTypesMakeNoSet)
{
    form().listOrder->setCurrentIndex(1);
    form().searchFilter->setText(QStringLiteral("sequences"));
    QListWidgetItem* heading = shownItem(QStringLiteral("Sequences and Series"));
    ASSERT_NE(heading, nullptr);
    // Belongs to no list widget; it lives on the stack and is passed straight to the slot, so the
    // type need not appear among the topics.
    QListWidgetItem readOnly(QStringLiteral("Read-only"));
    readOnly.setData(kTopicRecordRole, QVariant::fromValue(findRuntimeClass("MReadOnlyGenerator")));
    // Makes sure the class is registered. With a null record the item would pass for a heading and
    // the read-only case would go untested.
    ASSERT_NE(findRuntimeClass("MReadOnlyGenerator"), nullptr);

    for (int warn : {0, 1}) {
        globalObject.preferences.warnOnHeadingClick = warn;
        const int undoBefore = window->undoCount();
        // The notice is modal: note its title and close it as it opens.
        QString notice;
        QTimer::singleShot(0, [&notice] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
                    notice = dialog->windowTitle();
                    dialog->reject();
                }
            }
        });
        window->on_listWidget_itemActivated(heading);
        EXPECT_EQ(notice, warn ? QStringLiteral("Not a Topic") : QString()) << warn;
        window->on_listWidget_itemActivated(&readOnly);
        window->on_listWidget_itemActivated(nullptr);
        // No panel, no set, no undo step and no modified mark: a heading, a read-only type and a
        // null item must all leave the assignment alone.
        EXPECT_TRUE(offered.empty());
        EXPECT_EQ(document().setCount(), 0);
        EXPECT_EQ(window->undoCount(), undoBefore);
        EXPECT_FALSE(window->isWindowModified());
    }
}

TEST_F(MainWindowTopicsTest, ATypeThatMakesNoQuestionSetIsReportedAndFreed)
{
    // A saved class of another family stands for a type that cannot be made.
    const CRuntimeClass* record = findRuntimeClass("MHeading");
    // The record has to be non-null, or the item would be treated as a heading and the failure to
    // create a set would not be reached.
    ASSERT_NE(record, nullptr);
    QListWidgetItem item(QStringLiteral("Heading"));
    item.setData(kTopicRecordRole, QVariant::fromValue(record));

    QString title;
    QString text;
    // A repeating timer, since the message box blocks the slot in its own event loop. Every 10 ms
    // it looks for the box, and closing it lets the slot return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->close();
        }
    });
    closer.start(10);
    window->on_listWidget_itemActivated(&item);
    closer.stop();

    EXPECT_EQ(title, QStringLiteral("Zerirev Precalculus"));
    EXPECT_EQ(text, QStringLiteral("Could not create question generator. The topic may be unavailable."));
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(document().setCount(), 0);
    EXPECT_FALSE(window->isWindowModified());
}

// Items are compared by pointer: a refresh has to reuse the item of an unchanged set, or the
// current row would be lost at each change of the document.
TEST_F(MainWindowTopicsTest, SetListKeepsUnchangedItemsAndTheCurrentOne)
{
    MGenerator* first = addSet(2);
    MGenerator* second = addSet(3);
    ASSERT_EQ(form().currentGenerators->count(), 2);
    QListWidgetItem* firstItem = form().currentGenerators->item(0);
    QListWidgetItem* secondItem = form().currentGenerators->item(1);
    EXPECT_EQ(secondItem->toolTip(), secondItem->text());
    EXPECT_TRUE(secondItem->text().startsWith(QStringLiteral("3 × ")));

    window->selectGenerator(second);
    EXPECT_EQ(form().currentGenerators->currentItem(), secondItem);
    // A set the list does not hold changes nothing.
    window->selectGenerator(nullptr);
    EXPECT_EQ(form().currentGenerators->currentItem(), secondItem);

    // Notifies the window although no set has changed, so both items and the current one must come
    // through the refresh.
    document().markChanged(true);
    EXPECT_EQ(form().currentGenerators->item(0), firstItem);
    EXPECT_EQ(form().currentGenerators->item(1), secondItem);
    EXPECT_EQ(form().currentGenerators->currentItem(), secondItem);

    // A new count is a new text; the other set keeps its item.
    ASSERT_TRUE(second->removeLastQuestion());
    document().markChanged(true);
    // The digit, a blank, the multiplication sign and another blank are the four characters
    // compared; the description after them is left out.
    EXPECT_EQ(setTexts().at(1).left(4), QStringLiteral("2 × "));
    EXPECT_EQ(form().currentGenerators->item(0), firstItem);
    window->selectGenerator(first);
    EXPECT_EQ(form().currentGenerators->currentRow(), 0);

    document().deleteAllSets();
    document().markChanged(true);
    EXPECT_EQ(form().currentGenerators->count(), 0);
}

TEST_F(MainWindowTopicsTest, ShiftClickOnASetSelectsItsQuestions)
{
    MGenerator* first = addSet(2);
    MGenerator* second = addSet(3);
    window->show();
    QListWidget* list = form().currentGenerators;
    const MScreenAssignment* view = form().scrollAreaWidgetContents;
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself.
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    };
    auto questionsOf = [](const MGenerator* set) {
        QList<MQuestion*> questions;
        for (int i = 0; i < set->questionCount(); ++i)
            questions << set->questionAt(i);
        return questions;
    };

    // A plain click moves the current row but selects no question in the assignment.
    click(0, Qt::NoModifier);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(view->selection().isEmpty());

    click(1, Qt::ShiftModifier);
    EXPECT_EQ(view->selection(), questionsOf(second));
    // Shift alone replaces the selection, leaving the 2 questions of the first set; Shift with
    // Ctrl then adds the 3 of the second, 5 in all.
    click(0, Qt::ShiftModifier);
    EXPECT_EQ(view->selection(), questionsOf(first));
    click(1, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(view->selection(), questionsOf(first) + questionsOf(second));
}

TEST_F(MainWindowTopicsTest, ListenerCanBeDetachedAndIsNeverTwiceAttached)
{
    const int before = window->undoCount();
    // The window is listening already, so a second attachment must not double the notification:
    // one markChanged still adds one undo step.
    window->attachDocumentListener(true);
    document().markChanged(true);
    EXPECT_EQ(window->undoCount(), before + 1);

    window->attachDocumentListener(false);
    // While detached, a change reaches neither the undo history nor the title state, so both keep
    // their earlier values.
    document().markChanged(false);
    EXPECT_EQ(window->undoCount(), before + 1);
    // The window still shows the state of its last notification.
    EXPECT_TRUE(window->isWindowModified());

    window->attachDocumentListener(true);
    addSet(1);
    EXPECT_EQ(window->undoCount(), before + 2);
    EXPECT_EQ(form().currentGenerators->count(), 1);
}

TEST_F(MainWindowTopicsTest, CommandsFollowTheAssignment)
{
    QToolButton* scramble = window->findChild<QToolButton*>(QStringLiteral("ScrambleQuestionsButton"));
    QPushButton* length = window->findChild<QPushButton*>(QStringLiteral("DesiredLengthButton"));
    ASSERT_NE(scramble, nullptr);
    ASSERT_NE(length, nullptr);
    // Writes the enabled states as twelve digits in the order of the list, so one comparison
    // covers all commands and a failure shows which position differs.
    auto states = [&] {
        Ui::MainWindow& f = form();
        QString s;
        for (bool on : {f.actionToggleAnswers->isEnabled(), f.actionPresentation_View->isEnabled(),
                        f.onePageLonger->isEnabled(), length->isEnabled(), f.actionScrambleQuestions->isEnabled(),
                        scramble->isEnabled(), f.actionConsolidateQuestionSets->isEnabled(),
                        f.actionRegenerateAll->isEnabled(), f.actionScale->isEnabled(),
                        f.onePageShorter->isEnabled(), f.actionUndo->isEnabled(), f.actionRedo->isEnabled()})
            s += on ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    // Answers and views, length, scrambles, consolidation, regeneration and
    // scaling, shortening, undo, redo.
    EXPECT_EQ(states(), QStringLiteral("000000000000"));
    MGenerator* set = addSet(1);
    // One question enables everything except the two scrambles and the consolidation, at positions
    // 5 to 7, and redo at the end.
    EXPECT_EQ(states(), QStringLiteral("111100011110"));
    ASSERT_TRUE(set->removeLastQuestion());
    document().markChanged(true);
    // The emptied set is still in the document, so the commands depend on questions and not on
    // sets; only undo stays on.
    EXPECT_EQ(states(), QStringLiteral("000000000010"));
    addSet(1);
    addSet(2);
    EXPECT_EQ(states(), QStringLiteral("111111111110"));
    document().setSpaceAfter(0);
    document().markChanged(true);
    // Position 10 goes off: with no space left after the questions, the assignment cannot be made
    // a page shorter.
    EXPECT_EQ(states(), QStringLiteral("111111111010"));

    // Free response and multiple choice follow the questions' formats.
    document().setAnswerFormatAll(MQuestion::kFreeResponse);
    document().markChanged(true);
    EXPECT_FALSE(form().actionAllFreeResponse->isEnabled());
    EXPECT_EQ(form().actionAllMultipleChoice->isEnabled(), document().anyCanBeMultipleChoice());
    // Guards the comparison above, which would also hold if both sides were false.
    EXPECT_TRUE(document().anyCanBeMultipleChoice());
    document().setAnswerFormatAll(8);
    document().markChanged(true);
    EXPECT_TRUE(form().actionAllFreeResponse->isEnabled());
}

TEST_F(MainWindowTopicsTest, PunchHolesOnlyOnPapersThatHaveThem)
{
    const struct
    {
        int code;
        bool enabled;
    } rows[] = {{0, true}, {1, false}, {2, false}, {6, true}, {7, true}, {8, true}, {9, false}};
    for (const auto& row : rows) {
        // Setting the code is followed by markChanged, because the window refreshes its commands
        // when the document notifies it.
        document().setPageSizeCode(row.code);
        document().markChanged(true);
        EXPECT_EQ(form().actionPunchHoles->isEnabled(), row.enabled) << row.code;
    }
}

} // namespace
