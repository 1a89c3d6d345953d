/*
 * Drives the options panel of an integer addition set through its real controls, found by object
 * name, and checks what reaches the panel's members, its samples and the set. Values travel from
 * the set to the panel with pushOptions, and from there to the controls when the panel is shown;
 * accepting or calling updateData(true) brings them back. Most checks run the event loop by hand,
 * because some refreshes and style changes arrive as events. The later tests run the whole dialog
 * through editOptions, follow the panel's deletion after its set has gone, and check how it fits
 * and scrolls on the screen.
 */
#include "types/AddIntegersTestOptions.h"
#include "model/MPreviewWidget.h"
#include "model/MQuestionWidget.h"
#include "support/PreferencesTestSupport.h"
#include "support/RandomTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// Reports a missing name as a failure and still returns the null pointer. The check is an EXPECT
// because the fatal ASSERT form cannot be used in a function that returns a value.
template <class T>
T* child(QWidget* panel, const char* name)
{
    T* widget = panel->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Counts the filled slots from the front and stops at the first gap, so samples in slots 0, 1 and
// 3 count as 2. The limit is tested first, so example() is not asked for an index of kMaxExamples.
int sampleCount(const MQueryOptions& panel)
{
    int n = 0;
    while (n < MQueryOptions::kMaxExamples && panel.example(n))
        ++n;
    return n;
}

// Restores the application palette a test darkens.
class PaletteGuard
{
public:
    // The palette is copied on construction, so the guard has to exist before the test changes it.
    // The destructor also runs when a failed ASSERT leaves the test early.
    PaletteGuard() : m_saved(QApplication::palette()) {}
    ~PaletteGuard() { QApplication::setPalette(m_saved); }
    const QPalette& saved() const { return m_saved; }

private:
    QPalette m_saved;
};

class MQueryOptionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Seeded before the set is made, so the random samples of a test start from the same state
        // in each run.
        threadSrand(11);
        set = AddIntegersPanelTestGenerator::withPanel();
        panel = set->options();
    }

    // Shows the panel as the set's editing does before it runs it.
    void showWith(int quantity, int showAddContinue)
    {
        // Both members are set before show(), because showing is what loads them into the
        // controls. The events are then processed so that work queued by the showing is done
        // before a test looks.
        panel->m_quantity = quantity;
        panel->m_showAddContinue = showAddContinue;
        panel->show();
        QCoreApplication::processEvents();
    }

    // Declared ahead of the set, so it is in place before the set is built and goes only after the
    // set has been destroyed.
    PreferencesGuard preferences;
    std::unique_ptr<AddIntegersPanelTestGenerator> set;
    // A plain pointer to the set's panel; a test that destroys the set must not use it afterwards.
    AddIntegersTestOptions* panel = nullptr;
};

TEST_F(MQueryOptionsTest, EveryStandardWidgetIsBoundAndWired)
{
    EXPECT_TRUE(panel->unboundNames().isEmpty()) << panel->unboundNames().join(u',').toStdString();
    auto* quantity = child<QLineEdit>(panel, "quantity");
    auto* validator = qobject_cast<const QIntValidator*>(quantity->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 99);
    // Equal minimum and maximum sizes mean that the layout cannot stretch the field.
    EXPECT_EQ(quantity->minimumSize(), quantity->maximumSize());
    EXPECT_EQ(quantity->accessibleName(), "Number of questions");
    EXPECT_EQ(child<QLineEdit>(panel, "directions")->accessibleName(), "Directions");
    auto* more = child<QLabel>(panel, "moreExamples");
    EXPECT_EQ(more->accessibleName(), "More samples");
    EXPECT_EQ(more->focusPolicy(), Qt::WheelFocus);
    EXPECT_TRUE(more->text().contains("href=\"More\""));

    struct Text
    {
        const char* name;
        const char* text;
    };
    // The doubled ampersand is Qt's way to show a single one; a lone & would mark the next
    // character as a shortcut.
    for (const Text& t : {Text{"ok", "OK"}, Text{"addContinue", "Add && Continue"}, Text{"cancel", "Cancel"},
                          Text{"easy", "Easy"}, Text{"medium", "Medium"}, Text{"hard", "Hard"}}) {
        EXPECT_EQ(child<QPushButton>(panel, t.name)->text(), t.text);
    }
    EXPECT_EQ(child<QRadioButton>(panel, "freeResponse")->text(), "Free response");
    EXPECT_EQ(child<QRadioButton>(panel, "multipleChoice")->text(), "Multiple choice");
    EXPECT_EQ(child<QGroupBox>(panel, "presetsGroup")->title(), "Preset choices");
    EXPECT_EQ(child<QGroupBox>(panel, "typeGroup")->title(), "Question type");
    EXPECT_EQ(child<QLabel>(panel, "numQuestionsLabel")->text(), "Number of questions:");
    EXPECT_EQ(child<QSlider>(panel, "choices")->pageStep(), 2);

    auto* area = child<QScrollArea>(panel, "preview");
    EXPECT_EQ(area->widget(), panel->preview());
    EXPECT_EQ(area->accessibleName(), "Question preview");
    EXPECT_EQ(panel->preview()->questionWidgets().size(), 4);
}

TEST(MQueryOptionsStandaloneTest, ExampleCountShapesThePreviewAndTheSamples)
{
    struct Case
    {
        unsigned asked;
        int widgets;
    };
    // The number asked for is capped at 4, so 7 gives 4 widgets, while 0 is allowed and leaves the
    // preview without any.
    for (const Case& c : {Case{2, 2}, Case{7, 4}, Case{0, 0}, Case{4, 4}}) {
        SCOPED_TRACE(c.asked);
        auto set = AddIntegersPanelTestGenerator::withPanel(nullptr, c.asked);
        AddIntegersTestOptions* panel = set->options();
        EXPECT_EQ(panel->exampleCount(), c.widgets);
        EXPECT_EQ(panel->preview()->questionWidgets().size(), c.widgets);
        panel->show();
        EXPECT_EQ(sampleCount(*panel), c.widgets);
        panel->hide();
    }
}

TEST_F(MQueryOptionsTest, QuantityDecidesWhetherOkAndAddContinueAreEnabled)
{
    showWith(0, 1);
    auto* quantity = child<QLineEdit>(panel, "quantity");
    auto* ok = child<QPushButton>(panel, "ok");
    auto* addContinue = child<QPushButton>(panel, "addContinue");
    // A quantity of 0 is shown as an empty field, not as the digit.
    EXPECT_TRUE(quantity->text().isEmpty());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(addContinue->isEnabled());
    struct Case
    {
        const char* text;
        bool valid;
    };
    // The number decides, not the text: "00" reads as 0 and disables both buttons, "07" reads as 7
    // and enables them, and an empty field counts as no quantity.
    for (const Case& c : {Case{"5", true}, Case{"0", false}, Case{"", false}, Case{"99", true}, Case{"00", false},
                          Case{"07", true}}) {
        SCOPED_TRACE(c.text);
        quantity->setText(c.text);
        EXPECT_EQ(ok->isEnabled(), c.valid);
        EXPECT_EQ(addContinue->isEnabled(), c.valid);
    }
}

TEST_F(MQueryOptionsTest, ShowingLoadsTheControlsAndSelectsAPositiveQuantity)
{
    set->choiceCount = 3;
    set->rangeIndex = 2;
    set->setMultipleChoice(1);
    // Hands the set's values to the panel; the controls take them over only when the panel is
    // shown on the next line.
    set->pushOptions();
    showWith(12, 1);
    auto* quantity = child<QLineEdit>(panel, "quantity");
    EXPECT_EQ(quantity->text(), "12");
    // The whole number is selected, so typing replaces it at once.
    EXPECT_EQ(quantity->selectedText(), "12");
    EXPECT_EQ(child<QSlider>(panel, "choices")->value(), 3);
    EXPECT_EQ(child<QComboBox>(panel, "operandRange")->currentIndex(), 2);
    EXPECT_TRUE(child<QRadioButton>(panel, "multipleChoice")->isChecked());
    EXPECT_TRUE(child<QPushButton>(panel, "ok")->isEnabled());
}

TEST_F(MQueryOptionsTest, AddContinueFollowsTheSetsRequestAndEndsWith909AfterSaving)
{
    showWith(3, 0);
    EXPECT_FALSE(child<QPushButton>(panel, "addContinue")->isVisible());
    // Showing a widget that is already visible sends no new show event, so the panel is hidden
    // before it is shown with other values.
    panel->hide();

    panel->m_addContinueText = CString("Edit && Continue");
    showWith(3, 1);
    auto* addContinue = child<QPushButton>(panel, "addContinue");
    EXPECT_TRUE(addContinue->isVisible());
    EXPECT_EQ(addContinue->text(), "Edit && Continue");
    child<QLineEdit>(panel, "quantity")->setText("8");
    child<QComboBox>(panel, "operandRange")->setCurrentIndex(1);
    // The click has to save the fields before it closes the panel: the 8 typed over the 3 and the
    // new range must be in the members afterwards.
    addContinue->click();
    EXPECT_EQ(panel->result(), MQueryOptions::kAddContinueResult);
    EXPECT_EQ(panel->m_quantity, 8);
    EXPECT_EQ(panel->m_rangeIndex, 1);
}

// A preset assigns its own members and leaves the user's other choices,
// unsaved until then, as they were on screen.
TEST_F(MQueryOptionsTest, PresetsChangeTheirFieldsAndKeepTheRest)
{
    struct Case
    {
        const char* button;
        int range;
        int negatives;
    };
    for (const Case& c : {Case{"hard", 2, 1}, Case{"easy", 0, 0}, Case{"medium", 1, 0}}) {
        SCOPED_TRACE(c.button);
        showWith(4, 1);
        // Changed on screen only. The preset has to read these controls before it loads its own
        // values, or the members checked below would not hold 1 and 3.
        child<QRadioButton>(panel, "multipleChoice")->setChecked(true);
        child<QSlider>(panel, "choices")->setValue(3);
        child<QCheckBox>(panel, "negatives")->setChecked(false);
        child<QComboBox>(panel, "operandRange")->setCurrentIndex(1 + (c.range + 1) % 2);
        // Read after the combo choice above, which refreshes the samples by itself and must not be
        // credited to the preset.
        const int refreshes = panel->refreshCount();
        child<QPushButton>(panel, c.button)->click();
        EXPECT_EQ(panel->m_rangeIndex, c.range);
        EXPECT_EQ(panel->m_allowNegatives, c.negatives);
        EXPECT_EQ(child<QComboBox>(panel, "operandRange")->currentIndex(), c.range);
        EXPECT_EQ(child<QCheckBox>(panel, "negatives")->isChecked(), c.negatives != 0);
        EXPECT_EQ(panel->m_choiceCount, 3);
        EXPECT_EQ(panel->m_questionType, 1);
        EXPECT_GT(panel->refreshCount(), refreshes);
        // The samples follow the preset: operands within its range.
        ASSERT_NE(panel->example(0), nullptr);
        EXPECT_LE(panel->example(0)->signature()[1], AddIntegersTestOptions::kRangeMaximum[size_t(c.range)]);
        EXPECT_EQ(panel->example(0)->answerFormat(), MQuestion::kMultipleChoice);
        // Hidden so that the next case loads the controls afresh from its own showing.
        panel->hide();
    }
}

TEST_F(MQueryOptionsTest, SamplesAreNumberedWithAnswersRevealedAndShownInTheirSlots)
{
    showWith(4, 1);
    ASSERT_EQ(sampleCount(*panel), 4);
    for (int i = 0; i < 4; ++i) {
        const MExpQuestion* sample = panel->example(i);
        EXPECT_EQ(sample->number(), i + 1);
        EXPECT_EQ(sample->answersRevealed(), 1);
        EXPECT_EQ(sample->answerFormat(), MQuestion::kFreeResponse);
        // The widget shows the very object the panel holds, not another question with the same
        // content.
        EXPECT_EQ(panel->preview()->questionWidgets().at(i)->question(), sample);
        EXPECT_GT(panel->preview()->questionWidgets().at(i)->sizeHint().height(), 0);
    }
    // "More samples" by keyboard makes new ones.
    const MExpQuestion* before = panel->example(0);
    // The event goes straight to the label, so the test does not depend on which widget has the
    // focus.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(child<QLabel>(panel, "moreExamples"), &space);
    EXPECT_NE(panel->example(0), before);
    EXPECT_EQ(sampleCount(*panel), 4);
}

// Each kind of control refreshes the samples as it should: clicks, combo
// choices, slider steps (queued, once each) and slider releases, but not
// the drag itself; a panel that disconnects its combo boxes keeps them quiet.
TEST_F(MQueryOptionsTest, ControlsRefreshTheSamples)
{
    showWith(4, 1);
    auto* slider = child<QSlider>(panel, "choices");
    auto* combo = child<QComboBox>(panel, "operandRange");
    struct Case
    {
        const char* what;
        std::function<void()> change;
        int refreshes;
    };
    // The cases share one panel and run in this order. Disconnecting the combo boxes comes last
    // because it lasts, and an earlier place would silence the combo choice that expects one
    // refresh.
    const std::vector<Case> cases = {
        {"check box click", [&] { child<QCheckBox>(panel, "negatives")->click(); }, 1},
        {"radio click", [&] { child<QRadioButton>(panel, "multipleChoice")->click(); }, 1},
        {"combo choice", [&] { combo->setCurrentIndex((combo->currentIndex() + 1) % 3); }, 1},
        {"slider page step", [&] { slider->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 1},
        {"slider drag", [&] { slider->triggerAction(QAbstractSlider::SliderMove); }, 0},
        {"slider release", [&] { Q_EMIT slider->sliderReleased(); }, 1},
        {"combo after disconnecting",
         [&] {
             MQueryOptions::disconnectComboBoxes(panel);
             // The remainder keeps the index within the three ranges and always picks another one,
             // for instance 0 after 2. Setting the current index again would emit no change and
             // prove nothing.
             combo->setCurrentIndex((combo->currentIndex() + 1) % 3);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = panel->refreshCount();
        c.change();
        // A slider step only queues its refresh, so the events have to run before the counter is
        // read.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->refreshCount() - before, c.refreshes);
    }
}

TEST_F(MQueryOptionsTest, StandardDirectionsTypedBackClearTheMark)
{
    showWith(4, 1);
    auto* directions = child<QLineEdit>(panel, "directions");
    EXPECT_EQ(directions->text(), "Add.");
    // With the cursor at the front, a long text shows its beginning rather than its end.
    EXPECT_EQ(directions->cursorPosition(), 0);
    // setText emits textChanged as typing does, so the panel sees an edit. Text that differs from
    // the standard directions sets the flag, is stored as custom and colours the field.
    directions->setText("Add the numbers.");
    EXPECT_EQ(panel->m_directionsModified, 1);
    EXPECT_EQ(panel->m_customDirections, CString("Add the numbers."));
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#FFFAE0;}");
    // The samples keep custom directions in the field.
    panel->updateExamples();
    EXPECT_EQ(directions->text(), "Add the numbers.");
    // The panel compares the text with the standard directions instead of remembering that it was
    // edited, so restoring the wording by hand undoes all three effects.
    directions->setText("Add.");
    EXPECT_EQ(panel->m_directionsModified, 0);
    EXPECT_TRUE(panel->m_customDirections.isEmpty());
    EXPECT_TRUE(directions->styleSheet().isEmpty());
}

TEST_F(MQueryOptionsTest, ModifiedDirectionsFollowTheColourScheme)
{
    // Created before the first change, so later tests get the old palette back even if this one
    // fails.
    PaletteGuard palette;
    showWith(4, 1);
    auto* directions = child<QLineEdit>(panel, "directions");
    directions->setText("Find each sum.");
    QPalette dark = QApplication::palette();
    // Changing the window colour alone is enough for the panel to treat the scheme as dark and
    // pick the other background for the marked field.
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    QApplication::setPalette(dark);
    // The field is restyled in response to events, so they are delivered before the style sheet is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#0069B4;}");
    QApplication::setPalette(palette.saved());
    QCoreApplication::processEvents();
    EXPECT_EQ(directions->styleSheet(), "QLineEdit{background:#FFFAE0;}");
    // Unmodified directions stay unstyled through a change of scheme.
    directions->setText("Add.");
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(directions->styleSheet().isEmpty());
}

TEST_F(MQueryOptionsTest, QuestionTypeIsSavedFromTheRadioGroup)
{
    showWith(4, 1);
    child<QRadioButton>(panel, "multipleChoice")->setChecked(true);
    // setChecked emits no click, so this call is what reads the radio buttons into the member.
    panel->updateData(true);
    EXPECT_EQ(panel->m_questionType, 1);
    // With no button checked the choice cannot be read and stays.
    auto* free = child<QRadioButton>(panel, "freeResponse");
    auto* multiple = child<QRadioButton>(panel, "multipleChoice");
    // Qt refuses to uncheck the checked button of an exclusive group. Exclusivity is therefore
    // lifted on both buttons, which makes the state with none checked possible.
    free->setAutoExclusive(false);
    multiple->setAutoExclusive(false);
    multiple->setChecked(false);
    free->setChecked(false);
    panel->updateData(true);
    // The 1 saved above remains; an unreadable group must not turn it into 0 or another invalid
    // choice.
    EXPECT_EQ(panel->m_questionType, 1);
}

// --- Sets that cannot make samples ------------------------------------------------------------

TEST_F(MQueryOptionsTest, ABuilderThatGivesUpLeavesTheSlotsEmpty)
{
    set->neverSucceeds = true;
    QElapsedTimer elapsed;
    elapsed.start();
    showWith(4, 1);
    EXPECT_EQ(sampleCount(*panel), 0);
    for (MQuestionWidget* widget : panel->preview()->questionWidgets())
        EXPECT_EQ(widget->question(), nullptr);
    // A null pointer here means that no wait cursor is left behind when the samples could not be
    // made.
    EXPECT_FALSE(QApplication::overrideCursor());
    // A builder that fails quickly is given up before the time budget runs out, so an impossible
    // set does not hold the window for the whole budget.
    EXPECT_LT(elapsed.elapsed(), MQueryOptions::kSampleBudgetMs);
}

// A slow builder holds the window for the budget and one build at most; the
// samples made in that time are shown.
constexpr int kSlowBuildMs = 800;

TEST(MQueryOptionsStandaloneTest, SlowSamplesStopAtTheTimeBudget)
{
    class SlowSet : public AddIntegersPanelTestGenerator
    {
    public:
        std::unique_ptr<MExpQuestion> generateQuestion() override
        {
            // The delay comes before an ordinary build, so the set is slow but its questions are
            // real and count as samples.
            QThread::msleep(kSlowBuildMs);
            return AddIntegersPanelTestGenerator::generateQuestion();
        }
    };
    SlowSet set;
    AddIntegersTestOptions* panel = set.options();
    QElapsedTimer elapsed;
    elapsed.start();
    // Called directly, without showing the panel, so the measured time covers the samples and not
    // the layout of a window.
    panel->updateExamples();
    const qint64 took = elapsed.elapsed();
    EXPECT_EQ(sampleCount(*panel), 3);
    // Three builds already sleep for 2400 ms. The limit is the budget plus two builds: one that
    // may be under way when the time is up, and one as slack for a busy machine.
    EXPECT_LT(took, MQueryOptions::kSampleBudgetMs + 2 * kSlowBuildMs);
}

TEST(MQueryOptionsStandaloneTest, ASetThatHidesSamplesGetsNone)
{
    class HidingSet : public AddIntegersPanelTestGenerator
    {
    public:
        bool hidesExamples() const override { return true; }
    };
    HidingSet set;
    AddIntegersTestOptions* panel = set.options();
    panel->updateExamples();
    EXPECT_EQ(sampleCount(*panel), 0);
    // Samples are not merely kept from view: the builder is not called at all, so such a set costs
    // no time here.
    EXPECT_EQ(set.builds, 0);
}

// --- Editing a set ---------------------------------------------------------------------------

// Runs `action` once the dialog's own event loop runs. Samples made while
// the dialog is being shown process pending events too, and a dialog that
// finished before exec entered its loop would never return.
void whenDialogRuns(std::function<void()> action)
{
    // Each try is a timer of zero length. At loop level 0 it was fired by a plain processEvents
    // call, so it queues itself again; inside exec the level is at least 1 and the action runs.
    // The action is copied into the timer and so outlives this call.
    QTimer::singleShot(0, [action] {
        if (QThread::currentThread()->loopLevel() == 0)
            whenDialogRuns(action);
        else
            action();
    });
}

// What the user does in the running dialog, and what the set ends with.
struct EditCase
{
    // Also serves as the test's name, once its spaces have been replaced.
    const char* what;
    const char* quantity;
    // The object name of the button to click, or "accept" to call the panel's accept() directly.
    const char* button;
    // What editOptions returns: 0 when nothing was generated, 1 after OK and 909 after Add &
    // Continue.
    int result;
    int questions;
};

// Joins the panel fixture with the parameter interface, so each case starts with a new set and
// panel from SetUp.
class MQueryOptionsEditTest : public MQueryOptionsTest, public testing::WithParamInterface<EditCase>
{
};

TEST_P(MQueryOptionsEditTest, EditingRunsThePanelAndGeneratesOnAcceptance)
{
    const EditCase& c = GetParam();
    set->setMultipleChoice(0);
    set->pushOptions();
    // Taken before the dialog runs, to show later that a cancelled edit leaves the set's
    // description as it was.
    const CString description = set->description();
    // The captured references stay valid because editOptions below returns only after the dialog
    // has ended, and the action runs inside it.
    whenDialogRuns([&] {
        child<QLineEdit>(panel, "quantity")->setText(c.quantity);
        child<QRadioButton>(panel, "multipleChoice")->click();
        child<QLineEdit>(panel, "directions")->setText("Find the sums.");
        // With a quantity of 0 the OK button is disabled and a click on it would do nothing,
        // leaving the dialog open. Calling accept() gets past the button and tests the check
        // behind it.
        if (QString(c.button) == "accept")
            panel->accept();
        else
            child<QPushButton>(panel, c.button)->click();
    });
    const int result = set->editOptions(0, 1, 0, CString("Add && Continue"));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(set->questionCount(), c.questions);
    // Accepting with a quantity of 0 counts as a cancel: the result is 0 and the choices made in
    // the dialog must not reach the set.
    if (c.result != 0) {
        EXPECT_EQ(set->multipleChoice(), 1);
        EXPECT_TRUE(set->allQuestionsHaveFormat(MQuestion::kMultipleChoice));
        EXPECT_EQ(set->effectiveDirections(), CString("Find the sums."));
    } else {
        // Nothing generated: the set's options and texts are as before,
        // and the panel shows the set's options again.
        EXPECT_EQ(set->multipleChoice(), 0);
        EXPECT_EQ(panel->m_questionType, 0);
        EXPECT_FALSE(set->usesCustomDirections());
        EXPECT_EQ(set->description(), description);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, MQueryOptionsEditTest,
                         testing::Values(EditCase{"ok", "3", "ok", 1, 3},
                                         EditCase{"add and continue", "2", "addContinue", 909, 2},
                                         EditCase{"cancel", "3", "cancel", 0, 0},
                                         EditCase{"accepted with no quantity", "0", "accept", 0, 0}),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             QString name = QString(info.param.what);
                             // Test names may hold only letters, digits and underscores, so "add
                             // and continue" becomes "add_and_continue".
                             name.replace(' ', '_');
                             return name.toStdString();
                         });

TEST(MQueryOptionsStandaloneTest, ASetWithoutPanelEditsNothing)
{
    AddIntegersTestGenerator set;
    // Without a panel the call returns 0, the same result as a cancelled dialog, and generates
    // nothing.
    EXPECT_EQ(set.editOptions(0, 1, 5, CString("Add && Continue")), 0);
    EXPECT_EQ(set.questionCount(), 0);
}

TEST(MQueryOptionsStandaloneTest, ASetThatGoesHandsItsPanelToTheEventLoop)
{
    auto set = AddIntegersPanelTestGenerator::withPanel();
    // A QPointer turns null when its object is deleted, so the test can tell a panel that still
    // waits for deletion from one that is gone.
    QPointer<AddIntegersTestOptions> panel = set->options();
    set.reset();
    ASSERT_FALSE(panel.isNull());
    // Between the end of the set and its own deletion the panel still exists, so its link to the
    // set has to be cleared or it would point to a destroyed object.
    EXPECT_EQ(panel->generator(), nullptr);
    // Asks for deferred deletions by type, because a plain processEvents call outside an event
    // loop leaves them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
}

// The program's own event loop deletes a panel handed to it, and with the
// panel every object it owns: among them the colour-scheme watcher, which
// may filter the application's events. None of them outlives the turn of
// the loop, so panels of sets that went gather no filters on the
// application.
TEST(MQueryOptionsStandaloneTest, APanelAndItsFiltersGoAtTheNextTurnOfTheEventLoop)
{
    auto set = AddIntegersPanelTestGenerator::withPanel();
    QPointer<AddIntegersTestOptions> panel = set->options();
    ASSERT_FALSE(panel.isNull());
    std::vector<QPointer<QObject>> owned;
    // The search is recursive, so children of children are watched as well as the panel's direct
    // ones.
    for (QObject* child : panel->findChildren<QObject*>())
        owned.emplace_back(child);
    // With an empty list the loop at the end would check nothing and still pass.
    ASSERT_FALSE(owned.empty());
    set.reset();

    QEventLoop loop;
    // The quit is queued like any other event, so the loop gets to work before it ends. Running a
    // real loop is the point here: deletions requested outside it are carried out once it runs.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(panel.isNull());
    for (const QPointer<QObject>& child : owned)
        EXPECT_TRUE(child.isNull());
}

// --- Fitting and scrolling ------------------------------------------------------------------

TEST(LayoutContainsWidgetTest, FindsWidgetsAndTheirAncestorsInNestedLayouts)
{
    // The check box sits in the group box, the group box in the nested layout and that in the
    // outer one. The check box is thus found through its parent, although neither outer layout
    // holds it directly. The loose label shares the same root widget but is in no layout, so being
    // a child alone does not count.
    QWidget root;
    auto* outer = new QVBoxLayout(&root);
    auto* nested = new QHBoxLayout;
    outer->addLayout(nested);
    auto* box = new QGroupBox(&root);
    auto* inBox = new QCheckBox(box);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(inBox);
    nested->addWidget(box);
    auto* loose = new QLabel(&root);
    QVBoxLayout empty;

    EXPECT_TRUE(layoutContainsWidget(outer, box));
    EXPECT_TRUE(layoutContainsWidget(outer, inBox));
    EXPECT_TRUE(layoutContainsWidget(nested, inBox));
    EXPECT_FALSE(layoutContainsWidget(outer, loose));
    EXPECT_FALSE(layoutContainsWidget(&empty, box));
    // A null layout contains nothing and a null widget is nowhere; both give false.
    EXPECT_FALSE(layoutContainsWidget(nullptr, box));
    EXPECT_FALSE(layoutContainsWidget(outer, nullptr));
}

TEST_F(MQueryOptionsTest, OptionGroupsMoveIntoAScrollAreaOnce)
{
    auto* operands = child<QGroupBox>(panel, "operandsGroup");
    auto* preview = child<QScrollArea>(panel, "preview");
    auto* ok = child<QPushButton>(panel, "ok");
    ASSERT_TRUE(panel->makeOptionsScrollable());
    QScrollArea* area = panel->optionsScrollArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(operands));
    EXPECT_TRUE(area->widget()->isAncestorOf(child<QGroupBox>(panel, "presetsGroup")));
    // The OK button and the preview stay outside the scrolled part, so scrolling the options does
    // not move them away.
    EXPECT_FALSE(area->widget()->isAncestorOf(ok));
    EXPECT_FALSE(area->widget()->isAncestorOf(preview));
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The second call reports that there was nothing to do; wrapping again would nest one scroll
    // area in another.
    EXPECT_FALSE(panel->makeOptionsScrollable());
}

// On a screen too short for the panel the option groups scroll, the preview
// gives up height but keeps 100 pixels, a control reached by Tab scrolls
// into view, and the wheel over an unfocused combo box scrolls the area
// instead of changing the choice.
TEST_F(MQueryOptionsTest, ATallPanelFitsAShortScreen)
{
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    auto* preview = child<QScrollArea>(panel, "preview");
    // Asks for 200 pixels more than the screen offers, so the panel cannot fit without giving up
    // height, whatever screen the test runs on.
    preview->setMinimumHeight(screenHeight + 200);
    showWith(4, 1);
    ASSERT_NE(panel->optionsScrollArea(), nullptr);
    EXPECT_GE(preview->minimumHeight(), 100);
    EXPECT_LT(preview->minimumHeight(), screenHeight);
    EXPECT_LE(panel->height(), screenHeight);

    // Make the options area short enough to scroll.
    QScrollArea* area = panel->optionsScrollArea();
    preview->setMinimumHeight(100);
    // Applies the lowered minimum at once; otherwise the old one could still stop the panel from
    // shrinking to 260 pixels.
    panel->layout()->activate();
    panel->resize(panel->width(), 260);
    QCoreApplication::processEvents();
    // Fatal, because the scrolling checks below mean nothing when the options fit without a scroll
    // bar.
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    auto* slider = child<QSlider>(panel, "choices");
    slider->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_GT(area->verticalScrollBar()->value(), 0);

    // Back to the top, so that a value above 0 later can only come from the wheel.
    area->verticalScrollBar()->setValue(0);
    auto* combo = child<QComboBox>(panel, "operandRange");
    // Moves the focus away from the combo box, which decides who gets the wheel.
    child<QLineEdit>(panel, "quantity")->setFocus();
    const int index = combo->currentIndex();
    // An angle of -120 is one notch of an ordinary wheel turned down, and the position is the
    // combo box's own point (5, 5) in both coordinate systems.
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system: only such wheel events travel on to the
    // parents of a widget that ignores them.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Delivered with notify because sendEvent would clear the spontaneous mark set on the line
    // above.
    qApp->notify(combo, &wheel);
    EXPECT_EQ(combo->currentIndex(), index);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    // A combo box the user has focused takes the wheel itself.
    combo->setFocus(Qt::TabFocusReason);
    // A fresh event, since the first one has already been delivered and carries the accepted state
    // that left behind.
    QWheelEvent focused(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&focused);
    qApp->notify(combo, &focused);
    EXPECT_NE(combo->currentIndex(), index);
}

TEST(MQueryOptionsStandaloneTest, ASecondShowingKeepsTheFirstGeometry)
{
    QWidget mainWindow;
    mainWindow.setGeometry(50, 50, 700, 500);
    mainWindow.show();
    auto set = AddIntegersPanelTestGenerator::withPanel(&mainWindow);
    AddIntegersTestOptions* panel = set->options();
    panel->show();
    QCoreApplication::processEvents();
    const QRect fitted = panel->geometry();
    // The expected centre is taken from where the window really is, as a window manager may have
    // moved it. If it sits at (50, 50) as asked, its 700 by 500 area has its centre at (399, 299),
    // since QRect counts the last pixel as inside.
    EXPECT_EQ(fitted.center(), QRect(mainWindow.mapToGlobal(QPoint()), mainWindow.size()).center());
    panel->hide();
    const QRect moved = fitted.translated(-20, -10);
    // Stands for the user moving the panel while it keeps its size. Fitting or centring again on
    // the second showing would undo the shift of 20 left and 10 up.
    panel->setGeometry(moved);
    panel->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->geometry(), moved);
}

// The panel grows until its first samples show whole: all four when the
// screen has room for them.
TEST(MQueryOptionsStandaloneTest, FittingShowsTheSamples)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 800, 600);
    auto set = AddIntegersPanelTestGenerator::withPanel(&mainWindow);
    AddIntegersTestOptions* panel = set->options();
    panel->show();
    QCoreApplication::processEvents();
    auto* area = child<QScrollArea>(panel, "preview");
    const QSize viewport = area->viewport()->size();
    const QSize four = panel->preview()->sizeForCount(4);
    // The width has to hold the widest of the four samples, but the height is only required to
    // hold the first, because how many fit below each other depends on the screen.
    EXPECT_GE(viewport.width(), four.width());
    EXPECT_GE(viewport.height(), panel->preview()->sizeForCount(1).height());
    EXPECT_LE(panel->frameGeometry().bottom(), QGuiApplication::primaryScreen()->availableGeometry().bottom());
}

} // namespace
