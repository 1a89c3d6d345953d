// The presentation window over the application's assignment: which
// questions its panes show, navigation and its limits, layouts, zoom keys,
// the answers switch and auto-hide, review mode with its fresh questions,
// the Jump dialog, closing, and its settings group.

#include "model/DocumentTestSupport.h"
#include "shell/ModalAnswerer.h"
#include "support/RandomTestSupport.h"
#include "support/SettingsSandbox.h"

#include "model/MDocument.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MReadOnlyGenerator.h"
#include "shell/MGlobalObject.h"
#include "view/MPresentationView.h"
#include "view/MPresentationViewWidget.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace presentationtest {

// The names are looked up as Qt object names. The order, top left, top right, bottom left, bottom
// right, is the index that pane() takes, and kFrameNames keeps the same order so that one index
// means the same corner in both.
const char* const kPaneNames[] = {"questionWidgetTL", "questionWidgetTR", "questionWidgetBL", "questionWidgetBR"};
const char* const kFrameNames[] = {"frameTL", "frameTR", "frameBL", "frameBR"};
// The position in this array is the layout code: the "N-up" setting and problemSetup() use 0 for
// one question up to 4 for four. Reordering the entries would break the checks that compare an
// index with a code.
const char* const kLayoutActions[] = {"actionShowOneQuestion", "actionShowTwoQuestionsLeftRight",
                                      "actionShowTwoQuestionsTopBottom", "actionShowThreeQuestions",
                                      "actionShowFourQuestions"};

// The document is reached through a global object and outlives each test, so the fixture empties
// it on both sides of a test. A test fills the document, writes the settings it needs, and only
// then opens the window, because the window is expected to start from both.
class PresentationFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        document().reset();
    }
    // The window goes before the document: its panes hold plain pointers to questions that the
    // document's sets own.
    void TearDown() override
    {
        view.reset();
        document().reset();
    }

    static MDocument& document() { return globalObject.ensureDocument(); }

    // Sets of the test type with the given sizes, numbered from 1.
    static void fillDocument(const std::vector<int>& sizes)
    {
        // Sets are appended, never replaced, so a test that fills the document again in a loop
        // must reset it first. Sizes {3, 2} give questions 1 to 3 in the first set and 4 and 5 in
        // the second.
        for (int size : sizes)
            document().appendSet(testSetOf(size, 99));
        document().renumber();
        // Cleared last, so that a later isModified() reports only what the window did and not this
        // setup.
        document().markChanged(false);
    }

    // Call this before open() for a value the new window should start with. The key is given
    // without its group: "N-up" is stored as "Isolate/N-up".
    static void writeSetting(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Isolate/") + QLatin1String(key), value);
    }

    // A key that was never written comes back as an invalid QVariant, which converts to 0 or to an
    // empty byte array.
    static QVariant readSetting(const char* key)
    {
        QSettings settings;
        return settings.value(QStringLiteral("Isolate/") + QLatin1String(key));
    }

    // The window is built but not shown. The assignment constructs the new window before it
    // destroys the old one, so tests that open several call view.reset() first and never have two
    // alive at once.
    void open(int start)
    {
        view = std::make_unique<MPresentationView>(nullptr, start);
    }

    // For tests that need real painting, focus or shortcuts; the others do with open().
    void openShown(int start)
    {
        open(start);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // EXPECT is used because gtest's ASSERT macros need a function returning void. A wrong name is
    // therefore reported here, by name, before the caller uses the null pointer.
    QAction* action(const char* name) const
    {
        auto* found = view->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Hidden panes are found as well, since findChild ignores visibility; a test can thus look at
    // panes outside the current layout.
    MPresentationViewWidget* pane(int index) const
    {
        return view->findChild<MPresentationViewWidget*>(QLatin1String(kPaneNames[index]));
    }

    // The number of the question each pane of the layout shows (0: blank).
    std::vector<int> shownNumbers() const
    {
        std::vector<int> numbers;
        const int panes = view->panesInUse();
        // Each row lists, for layout codes 0 to 3, the pane indexes in reading order. Code 2
        // stacks its two questions, so the second one is read from index 2, bottom left, and not
        // from index 1. Short rows are padded with zeros, which are not read as long as
        // panesInUse() agrees with the row's length.
        const int order[4][4] = {{0}, {0, 1}, {0, 2}, {0, 1, 2}};
        const int all[4] = {0, 1, 2, 3};
        for (int i = 0; i < panes; ++i) {
            const int setup = view->problemSetup();
            // Code 4 and codes outside the known range take the panes in plain order; the bounds
            // test also keeps such a code, for instance 7, from indexing past the table.
            const int index = (setup >= 0 && setup < 4) ? order[setup][i] : all[i];
            MExpQuestion* question = pane(index)->question();
            numbers.push_back(question ? question->number() : 0);
        }
        return numbers;
    }

    // A key pressed while the first tool button has the focus.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key is sent straight to the button's widget, so this also works on windows that
        // open() built and nobody showed.
        auto* bar = view->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QWidget* target = bar->widgetForAction(action("actionPrint"));
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // Found by type alone, so it relies on the window having a single slider. Its value is a step,
    // not a percentage: the zoom is 100 + 25 * value, so 7 means 275%.
    QSlider* slider() const { return view->findChild<QSlider*>(); }

    // Declared before the window and therefore destroyed after it, even if a test ends early.
    SettingsSandbox sandbox;
    std::unique_ptr<MPresentationView> view;
};

TEST_F(PresentationFixture, NavigationFollowsTheQuestionsThatExist)
{
    struct Case
    {
        const char* name;
        std::vector<int> sets;
        int layout;
        int start;
        // Expected question numbers in reading order, with 0 for a blank pane.
        std::vector<int> panes;
        bool previous;
        bool next;
        bool jump;
    };
    // The buttons follow the current number, not the panes. With five questions, starting at 3 in
    // two panes shows 3 and 4, across the border of the sets, and both directions are open;
    // starting at 5 leaves three panes blank and only Previous enabled. Jump needs more than one
    // question. A start of 9 among three questions is kept, blank, with no neighbour to move to.
    const Case cases[] = {
        {"one question, four panes", {1}, 4, 1, {1, 0, 0, 0}, false, false, false},
        {"first of five", {3, 2}, 0, 1, {1}, false, true, true},
        {"middle, two panes", {3, 2}, 1, 3, {3, 4}, true, true, true},
        {"last, four panes", {3, 2}, 4, 5, {5, 0, 0, 0}, true, false, true},
        {"zero is taken as one", {3, 2}, 2, 0, {1, 2}, false, true, true},
        {"a number with no question", {3}, 0, 9, {0}, false, false, true},
    };
    for (const Case& c : cases) {
        // The old window must be gone before its questions are, and the old questions before the
        // next row's sets are appended.
        view.reset();
        document().reset();
        fillDocument(c.sets);
        writeSetting("N-up", c.layout);
        open(c.start);
        EXPECT_EQ(shownNumbers(), c.panes) << c.name;
        EXPECT_EQ(action("actionPrevious")->isEnabled(), c.previous) << c.name;
        EXPECT_EQ(action("actionNext")->isEnabled(), c.next) << c.name;
        EXPECT_EQ(action("actionJump")->isEnabled(), c.jump) << c.name;
    }
}

TEST_F(PresentationFixture, NextAndPreviousMoveOneQuestionWhateverThePanes)
{
    fillDocument({3, 2});
    writeSetting("N-up", 4);
    open(5);
    // The slot is called directly because trigger() does nothing on a disabled action; this way
    // the slot's own limit is tested, and 5 stays 5.
    view->on_actionNext_triggered();
    EXPECT_EQ(view->currentNumber(), 5);
    view->on_actionPrevious_triggered();
    EXPECT_EQ(shownNumbers(), (std::vector<int>{4, 5, 0, 0}));
    EXPECT_TRUE(action("actionNext")->isEnabled());
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    // Two steps back from 4 make 2 the first pane's question, so four panes now reach exactly to
    // the last question.
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 3, 4, 5}));
    press(Qt::Key_Right);
    EXPECT_EQ(view->currentNumber(), 3);
    // Nothing before the first question.
    view.reset();
    open(1);
    press(Qt::Key_Left);
    EXPECT_EQ(view->currentNumber(), 1);
}

TEST_F(PresentationFixture, LayoutsShowTheirFramesAndCheckTheirAction)
{
    fillDocument({6});
    struct Case
    {
        // The value written to "N-up". 7 matches no layout: the window then shows all four panes
        // and checks none of the layout actions.
        int code;
        std::vector<bool> frames; // TL, TR, BL, BR
        bool rightColumn;
        int checked; // -1: none
        std::vector<int> panes;
    };
    const Case cases[] = {
        {0, {true, false, false, false}, false, 0, {2}},
        {1, {true, true, false, false}, true, 1, {2, 3}},
        {2, {true, false, true, false}, false, 2, {2, 3}},
        {3, {true, true, true, false}, true, 3, {2, 3, 4}},
        {4, {true, true, true, true}, true, 4, {2, 3, 4, 5}},
        {7, {true, true, true, true}, true, -1, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        view.reset();
        writeSetting("N-up", c.code);
        open(2);
        for (int i = 0; i < 4; ++i) {
            // The window is never shown here, so isVisible() would be false for every frame.
            // isHidden() tells whether the frame itself was hidden, which is what a layout
            // decides.
            auto* frame = view->findChild<QFrame*>(QLatin1String(kFrameNames[i]));
            EXPECT_EQ(!frame->isHidden(), c.frames[size_t(i)]) << c.code << " " << kFrameNames[i];
        }
        EXPECT_EQ(!view->findChild<QSplitter*>(QStringLiteral("splitter_2"))->isHidden(), c.rightColumn) << c.code;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(action(kLayoutActions[i])->isChecked(), i == c.checked) << c.code << " " << kLayoutActions[i];
        EXPECT_EQ(shownNumbers(), c.panes) << c.code;
    }
    // Choosing a layout from its action unchecks the others.
    action("actionShowTwoQuestionsTopBottom")->trigger();
    // The window still open is the one from the last row, code 7 starting at question 2, so the
    // change starts from no checked action and the two panes show 2 and 3.
    EXPECT_EQ(view->problemSetup(), 2);
    EXPECT_EQ(shownNumbers(), (std::vector<int>{2, 3}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(action(kLayoutActions[i])->isChecked(), i == 2) << kLayoutActions[i];
}

// The box of everything drawn that is not the white background.
QRect inkBox(const QImage& image)
{
    // Starts as a null rectangle, which united() ignores, so the first dark pixel sets the box and
    // later ones widen it: pixels at (10, 5) and (20, 8) give a box 11 wide and 4 high. Pixels
    // with a grey of 235 or more count as background. An image without ink returns the null
    // rectangle, for which isEmpty() is true.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

// A polar-graph question answered by a graph and five lines of text, larger
// at the default zoom than a pane of the window: shown with its answer, it
// is drawn whole, at the chosen zoom or smaller, in one pane and in two.
TEST_F(PresentationFixture, AQuestionTallerThanItsPaneIsShownWhole)
{
    const CRuntimeClass* record = findRuntimeClass(CString("MPolarGraphingGenerator"));
    ASSERT_NE(record, nullptr);
    // The object is created through its runtime class and arrives as a CObject. This pointer keeps
    // owning it until the cast has been checked, so a failed ASSERT still frees it; only then does
    // release() let the typed pointer take over.
    std::unique_ptr<CObject> object(record->createObject());
    auto* polar = dynamic_cast<MGenerator*>(object.get());
    ASSERT_NE(polar, nullptr);
    object.release();
    std::unique_ptr<MGenerator> set(polar);
    set->setAnswerFormat(MQuestion::kFreeResponse);
    // A fixed seed, set before any question is made, keeps the two questions and so their sizes
    // the same from run to run.
    threadSrand(1);
    // The loop counts questions in the set, not attempts, as an attempt need not add one; the
    // limit of ten keeps it from running forever, and the ASSERT after it reports a shortage.
    for (int attempt = 0; attempt < 10 && set->questionCount() < 2; ++attempt) {
        std::unique_ptr<MExpQuestion> made = set->makeQuestion();
        set->addQuestion(made);
    }
    ASSERT_EQ(set->questionCount(), 2);
    document().appendSet(std::move(set));
    document().renumber();
    document().markChanged(false);
    // Ruled lines would count as ink and stretch the measured box. Directions are off as well,
    // because the pane used for comparison below is given none.
    writeSetting("DrawLines", 0);
    writeSetting("PrintDirections", 0);
    constexpr int kDefaultSize = 7;
    writeSetting("Size", kDefaultSize);
    // Zoom for slider step 7: 100 + 25 * 7 = 275.
    const int chosenZoom = 100 + 25 * kDefaultSize;

    struct Case
    {
        const char* name;
        int layout;
        std::vector<int> panes;
    };
    const Case cases[] = {{"one-up", 0, {0}}, {"two-up", 1, {0, 1}}};
    // Optional: when the variable names a folder, a picture of each layout is saved there; when it
    // is not set, nothing is written and the checks are the same.
    const QString folder = qEnvironmentVariable("ZPC_TEST_PNG_DIR");
    for (const Case& c : cases) {
        view.reset();
        writeSetting("N-up", c.layout);
        openShown(1);
        // A maximized or full-screen window would not keep the size set next, and the panes' size
        // is what makes the question too tall.
        view->showNormal();
        view->resize(1204, 586);
        action("actionShowAnswers")->setChecked(true);
        // Lets the pending resize and layout events run, so that the panes have their final size
        // when they are grabbed.
        QCoreApplication::processEvents();
        if (!folder.isEmpty())
            view->grab().save(QDir(folder).filePath(QStringLiteral("presentation-%1.png").arg(c.name)));
        for (int index : c.panes) {
            MPresentationViewWidget* shown = pane(index);
            ASSERT_NE(shown->question(), nullptr) << c.name;
            // The grab paints the pane, so it is taken before shownZoom() is read and the zoom
            // belongs to this picture.
            const QImage image = shown->grab().toImage();
            const QRect ink = inkBox(image);
            ASSERT_FALSE(ink.isEmpty()) << c.name << " pane " << index;
            EXPECT_LE(shown->shownZoom(), chosenZoom) << c.name;
            EXPECT_GE(shown->shownZoom(), MPresentationViewWidget::kSmallestFitZoom) << c.name;

            // The same question at the same zoom in a pane with room to
            // spare draws the same ink: nothing of it was cut off.
            MPresentationViewWidget roomy;
            roomy.setAttribute(Qt::WA_DontShowOnScreen);
            roomy.resize(6000, 6000);
            // inkBox() takes everything darker than near-white as ink, so this free-standing pane
            // must paint a white background itself.
            roomy.setAutoFillBackground(true);
            roomy.setPalette(QPalette(Qt::white));
            // The zoom already reduced by the small pane is this pane's chosen zoom. With 6000
            // pixels each way it has no need to shrink further, which the check on shownZoom()
            // confirms before the two boxes can be compared.
            roomy.setZoom(shown->shownZoom());
            roomy.showAnswers(true);
            // The question is only lent to this pane: the set keeps owning it, and the pane is
            // gone at the end of the turn.
            roomy.setQuestion(shown->question());
            const QRect whole = inkBox(roomy.grab().toImage());
            EXPECT_EQ(roomy.shownZoom(), shown->shownZoom()) << c.name;
            // Two pixels are allowed for rounding; a clipped line of text would cost far more than
            // that.
            EXPECT_NEAR(ink.width(), whole.width(), 2) << c.name << " pane " << index;
            EXPECT_NEAR(ink.height(), whole.height(), 2) << c.name << " pane " << index;
        }
    }
}

TEST_F(PresentationFixture, ZoomKeysStepTheSliderWithinItsRange)
{
    fillDocument({2});
    struct Case
    {
        // The stored slider step, 0 to 24, giving 100% to 700%. From step 7 one key press leads to
        // 8, 300%, or to 6, 250%; at either end the press changes nothing.
        int size;
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Case cases[] = {
        {24, Qt::Key_Plus, Qt::NoModifier, 700},   {0, Qt::Key_Minus, Qt::NoModifier, 100},
        {7, Qt::Key_Equal, Qt::NoModifier, 300},   {7, Qt::Key_Up, Qt::NoModifier, 300},
        {7, Qt::Key_Down, Qt::NoModifier, 250},    {7, Qt::Key_Right, Qt::AltModifier, 300},
        {7, Qt::Key_Left, Qt::AltModifier, 250},   {24, Qt::Key_Up, Qt::NoModifier, 700},
        {0, Qt::Key_Left, Qt::AltModifier, 100},
    };
    for (const Case& c : cases) {
        view.reset();
        writeSetting("Size", c.size);
        open(1);
        press(c.key, c.modifiers);
        EXPECT_EQ(100 + 25 * slider()->value(), c.zoom) << c.size << " key " << c.key;
        // All four panes must follow the slider, also those the layout hides, or a later layout
        // change would bring up a pane at an old zoom.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pane(i)->zoom(), c.zoom) << c.size << " key " << c.key;
        EXPECT_EQ(view->currentNumber(), 1) << "an Alt arrow zooms and does not move";
        // The label is recognised by its text, leading space included, so one match among all the
        // window's labels is enough.
        bool labelled = false;
        for (const QLabel* label : view->findChildren<QLabel*>())
            labelled |= label->text() == QStringLiteral(" %1%").arg(c.zoom);
        EXPECT_TRUE(labelled) << c.zoom;
    }
}

TEST_F(PresentationFixture, AnswersStartHiddenUnderAutoHide)
{
    fillDocument({2});
    struct Case
    {
        // An invalid QVariant stands for a key that is not written at all.
        QVariant autoHide;
        QVariant printAnswer;
        bool answers;
        bool autoHideChecked;
    };
    // Auto-hide wins over "PrintAnswer": with both at 1 the answers start hidden. Only with
    // auto-hide at 0 does "PrintAnswer" decide. With neither key present the window behaves as if
    // auto-hide were on.
    const Case cases[] = {
        {1, 1, false, true}, {0, 1, true, false}, {0, 0, false, false}, {QVariant(), QVariant(), false, true},
    };
    for (const Case& c : cases) {
        view.reset();
        // Removing the group deletes every key under it, so the last row really starts without
        // settings. The old window is destroyed first, so it cannot write to the group afterwards.
        QSettings().remove(QStringLiteral("Isolate"));
        if (c.autoHide.isValid())
            writeSetting("AutoHideAnswer", c.autoHide);
        if (c.printAnswer.isValid())
            writeSetting("PrintAnswer", c.printAnswer);
        open(1);
        EXPECT_EQ(action("actionShowAnswers")->isChecked(), c.answers) << c.autoHide.toInt() << c.printAnswer.toInt();
        EXPECT_EQ(pane(0)->answersShown(), c.answers);
        EXPECT_EQ(action("actionAutoHide")->isChecked(), c.autoHideChecked);
    }
}

TEST_F(PresentationFixture, AutoHideActsWhenTheQuestionsMoveOrAreRegenerated)
{
    fillDocument({6});
    open(1);
    QAction* answers = action("actionShowAnswers");
    ASSERT_TRUE(action("actionAutoHide")->isChecked());
    answers->setChecked(true);
    EXPECT_TRUE(pane(0)->answersShown());

    // A new layout keeps the current question, so the answers may stay; Next changes it and hides
    // them. The four-pane layout also brings pane 3 into use, which the check after Next looks at.
    action("actionShowFourQuestions")->trigger();
    EXPECT_TRUE(answers->isChecked()) << "a layout change";
    action("actionNext")->trigger();
    EXPECT_FALSE(answers->isChecked()) << "Next";
    EXPECT_FALSE(pane(3)->answersShown());

    // Review mode: Regenerate hides, Discard, Replace and Add do not.
    for (const char* leave : {"actionDiscard", "actionReplace", "actionAdd"}) {
        // Switched on again before every action, since otherwise an already hidden answer could
        // not show whether the action hides it. Auto-hide acts on entering review mode and not on
        // leaving it by any of the three ways.
        answers->setChecked(true);
        action("actionRegenerate")->trigger();
        EXPECT_FALSE(answers->isChecked()) << "Regenerate";
        answers->setChecked(true);
        action(leave)->trigger();
        EXPECT_TRUE(answers->isChecked()) << leave;
    }

    // Without auto-hide nothing hides them.
    action("actionAutoHide")->setChecked(false);
    action("actionNext")->trigger();
    EXPECT_TRUE(answers->isChecked());
}

TEST_F(PresentationFixture, ReviewModeKeepsThePanesUntilDiscarded)
{
    fillDocument({6});
    writeSetting("N-up", 1);
    open(2);
    // Kept as a pointer so that, after Discard, the pane can be checked for the very same question
    // and not merely one with the same number.
    MExpQuestion* second = document().findQuestionByNumber(2);
    action("actionRegenerate")->trigger();
    ASSERT_NE(view->candidate(0), nullptr);
    ASSERT_NE(view->candidate(1), nullptr);
    EXPECT_EQ(view->candidate(2), nullptr) << "only panes in use";
    EXPECT_EQ(pane(0)->question(), view->candidate(0));
    // A candidate carries the number of the question it stands in for, so the panes still read 2
    // and 3.
    EXPECT_EQ(view->candidate(0)->number(), 2);
    EXPECT_EQ(view->candidate(1)->number(), 3);
    for (const char* name : {"actionDiscard", "actionReplace", "actionAdd"})
        EXPECT_TRUE(action(name)->isVisible()) << name;
    for (const char* name : {"actionPrevious", "actionNext", "actionJump", "actionShowOneQuestion"})
        EXPECT_FALSE(action(name)->isVisible()) << name;

    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(view->currentNumber(), 2);
    EXPECT_EQ(pane(0)->question(), view->candidate(0));

    // Regenerating again replaces the candidates.
    action("actionRegenerate")->trigger();
    EXPECT_EQ(pane(0)->question(), view->candidate(0));

    action("actionDiscard")->trigger();
    EXPECT_EQ(view->candidate(0), nullptr);
    EXPECT_EQ(pane(0)->question(), second);
    // Making and dropping candidates must leave the assignment unmodified; only Replace and Add
    // change it.
    EXPECT_FALSE(document().isModified());
    press(Qt::Key_Right);
    EXPECT_EQ(view->currentNumber(), 3);
}

TEST_F(PresentationFixture, ReplacePutsTheFreshQuestionsInPlace)
{
    fillDocument({4, 3});
    document().setAnswersRevealed(false);
    writeSetting("N-up", 1);
    // Questions 4 and 5 lie on either side of the border between the sets of four and three, so
    // each candidate has to find its own set.
    open(4);
    action("actionRegenerate")->trigger();
    // The window owns the candidates until Replace hands these same objects to the document, so
    // the plain pointers stay valid and can be compared afterwards.
    MExpQuestion* fresh4 = view->candidate(0);
    MExpQuestion* fresh5 = view->candidate(1);
    ASSERT_TRUE(fresh4 && fresh5);
    // The panes flagged the candidates while painting.
    fresh4->setAnswersRevealed(1);

    action("actionReplace")->trigger();
    EXPECT_EQ(document().questionCount(), 7);
    EXPECT_EQ(document().findQuestionByNumber(4), fresh4);
    EXPECT_EQ(document().findQuestionByNumber(5), fresh5);
    EXPECT_EQ(document().setOfQuestion(fresh4), document().sets()[0].get()) << "last of the first set";
    EXPECT_EQ(document().setOfQuestion(fresh5), document().sets()[1].get()) << "first of the second set";
    EXPECT_EQ(fresh4->answersRevealed(), 0) << "the assignment's flag again";
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(shownNumbers(), (std::vector<int>{4, 5}));
    EXPECT_EQ(pane(0)->question(), fresh4);
    EXPECT_TRUE(action("actionNext")->isVisible());
}

TEST_F(PresentationFixture, AddAppendsTheFreshQuestionsToTheirSets)
{
    fillDocument({4, 3});
    writeSetting("N-up", 1);
    open(4);
    MExpQuestion* old4 = document().findQuestionByNumber(4);
    action("actionRegenerate")->trigger();
    MExpQuestion* fresh4 = view->candidate(0);
    MExpQuestion* fresh5 = view->candidate(1);
    ASSERT_TRUE(fresh4 && fresh5);

    action("actionAdd")->trigger();
    EXPECT_EQ(document().questionCount(), 9);
    const auto& sets = document().sets();
    EXPECT_EQ(sets[0]->questionAt(sets[0]->questionCount() - 1), fresh4);
    EXPECT_EQ(sets[1]->questionAt(sets[1]->questionCount() - 1), fresh5);
    EXPECT_EQ(questionNumbers(document()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "renumbered";
    // The first set grows to five questions, 1 to 5, so its new one is 5; the second then runs
    // from 6 to 9 and its new one is 9.
    EXPECT_EQ(fresh4->number(), 5);
    EXPECT_EQ(fresh5->number(), 9);
    // The panes show the assignment at the same numbers again.
    EXPECT_EQ(pane(0)->question(), old4);
    // Number 5 now belongs to the added question; the one that used to be 5 has moved on to 6.
    EXPECT_EQ(pane(1)->question(), fresh4);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(action("actionNext")->isEnabled());
}

TEST_F(PresentationFixture, SetsThatCannotMakeQuestionsKeepTheirOwn)
{
    // Questions 1 and 2 become read-only, 3 and 4 can be regenerated. Going from one pane on 1, to
    // two on 1 and 2, to two on 2 and 3, Regenerate is enabled as soon as one pane in use can make
    // a new question.
    document().appendSet(testSetOf(2, 99)->toReadOnlyCopy());
    document().appendSet(testSetOf(2, 99));
    document().renumber();
    document().markChanged(false);

    open(1);
    EXPECT_FALSE(action("actionRegenerate")->isEnabled()) << "one pane on a read-only question";
    action("actionShowTwoQuestionsLeftRight")->trigger();
    EXPECT_FALSE(action("actionRegenerate")->isEnabled()) << "both panes read-only";
    action("actionNext")->trigger();
    EXPECT_TRUE(action("actionRegenerate")->isEnabled()) << "questions 2 and 3";

    MExpQuestion* kept = document().findQuestionByNumber(2);
    action("actionRegenerate")->trigger();
    // The read-only pane gets no candidate and keeps showing its own question. Code that walks the
    // candidates must expect null in the middle, and Replace must leave that question where it is.
    EXPECT_EQ(view->candidate(0), nullptr);
    ASSERT_NE(view->candidate(1), nullptr);
    EXPECT_EQ(pane(0)->question(), kept);
    MExpQuestion* fresh = view->candidate(1);
    action("actionReplace")->trigger();
    EXPECT_EQ(document().findQuestionByNumber(2), kept);
    EXPECT_EQ(document().findQuestionByNumber(3), fresh);
}

TEST_F(PresentationFixture, DirectionsFollowTheSwitchAndStandOverCandidates)
{
    fillDocument({2, 2});
    document().sets()[0]->setDirections(CString("Add the numbers."));
    document().sets()[1]->setDirections(CString("Add these too."));
    writeSetting("N-up", 1);
    // The panes show 2 and 3, one from each set, so each has different directions. They belong to
    // the set and not to the question, which is why a candidate stands under the same ones.
    open(2);
    EXPECT_EQ(pane(0)->directions(), CString("Add the numbers."));
    EXPECT_EQ(pane(1)->directions(), CString("Add these too."));
    action("actionRegenerate")->trigger();
    EXPECT_EQ(pane(1)->question(), view->candidate(1));
    EXPECT_EQ(pane(1)->directions(), CString("Add these too."));
    action("actionShowDirections")->setChecked(false);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pane(i)->directions().isEmpty()) << i;
}

TEST_F(PresentationFixture, JumpMovesOnlyWhenANumberIsChosen)
{
    fillDocument({6});
    struct Case
    {
        const char* name;
        int entered; // 0: cancel
        int expected;
        bool answersAfter;
    };
    // Accepting the dialog counts as a move even when the number is unchanged: entering 2 while on
    // 2 hides the answers. Cancelling leaves both the number and the answers alone.
    const Case cases[] = {
        {"cancel", 0, 2, true},
        {"another question", 5, 5, false},
        {"the same question", 2, 2, false},
    };
    for (const Case& c : cases) {
        view.reset();
        open(2);
        action("actionShowAnswers")->setChecked(true);
        QString label;
        // Must exist before the action is triggered: the dialog is modal, so trigger() returns
        // only after this callback has accepted or rejected it.
        ModalAnswerer answerer(QMessageBox::Ok, [&](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            ASSERT_NE(input, nullptr);
            label = input->labelText();
            if (c.entered == 0) {
                input->reject();
            } else {
                input->setIntValue(c.entered);
                input->accept();
            }
        });
        action("actionJump")->trigger();
        // The range comes from the six questions. The label is filled only inside the callback, so
        // this also proves that the dialog opened.
        EXPECT_EQ(label, QStringLiteral("Jump to problem # (1-6):")) << c.name;
        EXPECT_EQ(view->currentNumber(), c.expected) << c.name;
        EXPECT_EQ(pane(0)->question(), document().findQuestionByNumber(c.expected)) << c.name;
        EXPECT_EQ(action("actionShowAnswers")->isChecked(), c.answersAfter) << c.name;
    }
}

TEST_F(PresentationFixture, ClosingRestoresTheAnswersFlagAndWritesTheSettings)
{
    fillDocument({3});
    document().setAnswersRevealed(false);
    writeSetting("N-up", 3);
    openShown(1);
    // Auto-hide has to be off for the last part of the test: left on, it would make the next
    // window start with its answers hidden whatever "PrintAnswer" says.
    action("actionAutoHide")->setChecked(false);
    action("actionShowAnswers")->setChecked(true);
    action("actionShowLines")->setChecked(false);
    action("actionShowNumbers")->setChecked(false);
    slider()->setValue(11);
    QApplication::processEvents();
    // Painting is what makes the pane set its question's flag. The ASSERT that follows makes sure
    // the flag was really 1, as the later check for 0 would otherwise prove nothing.
    pane(0)->grab();
    ASSERT_EQ(document().findQuestionByNumber(1)->answersRevealed(), 1) << "the pane flagged its question";

    // Escape closes the window but must not delete it: the fixture's unique_ptr owns it and the
    // test goes on using it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(document().findQuestionByNumber(n)->answersRevealed(), 0) << n;

    struct Expected
    {
        const char* key;
        int value;
    };
    // "Size" holds the slider step 11, not the zoom. Values the test never touched, such as
    // "PrintDirections", are written too.
    const Expected expected[] = {{"PrintNumber", 0}, {"PrintDirections", 1}, {"PrintAnswer", 1},
                                 {"AutoHideAnswer", 0}, {"DrawLines", 0}, {"Size", 11},
                                 {"N-up", 3}, {"DefaultPrintOrientation", 0}};
    for (const Expected& e : expected)
        EXPECT_EQ(readSetting(e.key).toInt(), e.value) << e.key;
    EXPECT_FALSE(readSetting("Window/Geometry").toByteArray().isEmpty());
    EXPECT_FALSE(readSetting("Window/State").toByteArray().isEmpty());

    // The next window starts as this one ended.
    view.reset();
    open(1);
    EXPECT_TRUE(action("actionShowAnswers")->isChecked());
    EXPECT_FALSE(action("actionShowLines")->isChecked());
    EXPECT_EQ(pane(0)->printNumber(), 0);
    // Step 11 read back: 100 + 25 * 11 = 375.
    EXPECT_EQ(pane(0)->zoom(), 375);
    EXPECT_EQ(view->problemSetup(), 3);
}

TEST_F(PresentationFixture, ClosingInReviewModeDropsTheCandidates)
{
    fillDocument({3});
    openShown(1);
    action("actionRegenerate")->trigger();
    ASSERT_NE(view->candidate(0), nullptr);
    view->close();
    EXPECT_EQ(view->candidate(0), nullptr);
    // The pane has to let go of its pointer as well, because the candidate it was showing no
    // longer exists.
    EXPECT_EQ(pane(0)->question(), nullptr);
    EXPECT_EQ(document().questionCount(), 3);
    EXPECT_FALSE(document().isModified());
}

TEST_F(PresentationFixture, ToolButtonsTakeTheFocusAndReturnPressesThem)
{
    fillDocument({4});
    openShown(1);
    view->activateWindow();
    // Keyboard focus and shortcuts depend on the active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    auto* bar = view->findChild<QToolBar*>(QStringLiteral("toolBar"));
    // This is the action Qt offers in the context menu for hiding a tool bar; invisible, it gives
    // the user no way to lose the bar.
    EXPECT_FALSE(bar->toggleViewAction()->isVisible());
    int buttons = 0;
    // Counts only actions shown as tool buttons: separators and other embedded widgets fail the
    // cast. Adding or removing a button means changing the number checked below.
    for (QAction* each : bar->actions())
        buttons += qobject_cast<QToolButton*>(bar->widgetForAction(each)) != nullptr;
    EXPECT_EQ(buttons, 18);
    QWidget* next = bar->widgetForAction(action("actionNext"));
    EXPECT_EQ(next->focusPolicy(), Qt::StrongFocus);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(view->currentNumber(), 2);
}

TEST_F(PresentationFixture, ShortcutsOfHiddenActionsDoNothing)
{
    fillDocument({6});
    openShown(1);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QWidget* target = view->findChild<QToolBar*>(QStringLiteral("toolBar"))->widgetForAction(action("actionPrint"));
    target->setFocus();

    // Navigation mode: the layout keys work, Del (Discard) does not.
    QTest::keyClick(target, Qt::Key_2);
    // The digit keys count from 1 and the layout codes from 0, so key 2 gives code 1.
    EXPECT_EQ(view->problemSetup(), 1);
    QTest::keyClick(target, Qt::Key_Delete);
    EXPECT_EQ(view->candidate(0), nullptr);

    action("actionRegenerate")->trigger();
    ASSERT_NE(view->candidate(0), nullptr);
    // Review mode: no layout key, no Jump; Del discards.
    QTest::keyClick(target, Qt::Key_4);
    // Key 4 would have given code 3; the code stays 1 because the layout actions are hidden in
    // review mode.
    EXPECT_EQ(view->problemSetup(), 1);
    ModalAnswerer answerer; // a Jump dialog that opened would be cancelled
    QTest::keyClick(target, Qt::Key_J);
    EXPECT_TRUE(answerer.dialogTitles().isEmpty());
    QTest::keyClick(target, Qt::Key_Delete);
    EXPECT_EQ(view->candidate(0), nullptr);
    EXPECT_TRUE(action("actionNext")->isVisible());
}

TEST_F(PresentationFixture, TheMenuBarHandsTheFocusBackWhenNoMenuIsOpen)
{
    fillDocument({2});
    openShown(1);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QMenuBar* bar = view->menuBar();
    bar->setFocus();
    ASSERT_TRUE(bar->hasFocus());
    // repaint() paints at once, where update() would only queue it, so the focus can be checked on
    // the next line. The menu bar gives the focus up as part of this painting when no menu is
    // open.
    bar->repaint();
    EXPECT_TRUE(view->hasFocus());
    // Keys then reach the window itself and still work.
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(view->currentNumber(), 2);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
}

} // namespace presentationtest
