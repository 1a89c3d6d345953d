/*
 * Drives the custom question editor through its real widgets and checks the record it edits and
 * the preview it draws. Test data goes into the set's content first; open() then pushes it into
 * the panel, whose own copy of the record takes the edits from there. Clicks and keystrokes act on
 * the panel, and preview() gives the question that the panel built from them. The graph dialogs
 * run loops of their own, so a timer-driven helper must be waiting before the click that opens
 * one. The example picks are remembered outside the panel, which is why they are cleared before a
 * test starts.
 */
#include "custom/MCustomQuestionGenerator.h"
#include "custom/MCustomQuestionOptions.h"

#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"
#include "graphs/MUserGraphElement.h"
#include "model/MExpQuestion.h"
#include "model/MPreviewWidget.h"
#include "platform/ThreadRandom.h"
#include "platform/UrlOpener.h"
#include "shell/MResizingPlainTextEdit.h"
#include "support/PanelTestFixture.h"
#include "support/PreferencesTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace customoptionstest {

// The twelve graph buttons: the add/remove ones, then the configure ones.
const char* const kHasGraphButtons[] = {"addGraph",        "answerHasGraph",  "choiceAHasGraph",
                                        "choiceBHasGraph", "choiceCHasGraph", "choiceDHasGraph"};
// Same order as kHasGraphButtons, so equal indices name the two buttons of one pair.
const char* const kConfigButtons[] = {"configGraph",        "answerConfigGraph",  "choiceAConfigGraph",
                                      "choiceBConfigGraph", "choiceCConfigGraph", "choiceDConfigGraph"};
const char* const kEditors[] = {"questionText", "answerText", "choiceAText", "choiceBText", "choiceCText",
                                "choiceDText"};

// A test first changes m_set.content(), then calls open(), then reads or drives panel(). Content
// changed after open() does not reach the panel until the options are pushed again. The states()
// strings used here hold one character per named button: 1 for checked, 0 for enabled but
// unchecked, and a dash for disabled.
class CustomQuestionEditorTest : public paneltest::PanelFixture<MCustomQuestionGenerator>
{
protected:
    // The remembered picks are static and would otherwise carry over from the test before,
    // changing which examples can come up.
    void SetUp() override { MCustomQuestionOptions::forgetExamplePicksForTesting(); }
    void TearDown() override { panel().hide(); }

    // Opens the editor as the set does before its dialog runs.
    void open()
    {
        // The push comes before the show, so the window appears already filled. The events are
        // then processed so that focus, layout and visibility have settled when a test reads them.
        m_set.pushOptions();
        panel().show();
        QApplication::processEvents();
    }
    MResizingPlainTextEdit* editor(const char* name)
    {
        // Gives null when the panel has no editor of that name.
        return panel().findChild<MResizingPlainTextEdit*>(QLatin1String(name));
    }
    // The pointer also serves as an identity: after an action, the same pointer means the preview
    // question was not rebuilt.
    const MExpQuestion* preview() { return panel().example(0); }
};

// Answers the graph dialog that the next click opens, from the loop it
// runs: `act` gets the dialog once it is up, then it is accepted or
// rejected.
template <class Dialog>
class GraphDialogAnswer
{
public:
    // Must be built before the click, because the click does not return until the dialog closes.
    // It must also outlive that click: the timer is a member and its callback uses this object.
    GraphDialogAnswer(bool accept, std::function<void(Dialog&)> act)
    {
        // The timer polls every 5 ms, since the dialog does not exist yet and offers nothing to
        // connect to.
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, accept, act] {
            // The cast gives null both for no modal widget and for one of another class, so the
            // timer just tries again. The loop level is tested as well because a dialog can be up
            // before its loop runs, and accepting it then would not end a loop that starts later.
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || QThread::currentThread()->loopLevel() < 1)
                return;
            // Stopped before `act` runs, so that events handled while it types cannot start a
            // second answer.
            m_timer.stop();
            m_seen = true;
            act(*dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        m_timer.start();
    }
    // Tests check this after the click; without it, a dialog that never opened would look the same
    // as one that changed nothing.
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

// Records the addresses and reports success, so no browser starts during the test.
class CustomEditorRecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

} // namespace customoptionstest

using namespace customoptionstest;

TEST_F(CustomQuestionEditorTest, ANewSetOpensEmptyWithItsPlaceholdersAndNoTitle)
{
    open();
    EXPECT_EQ(panel().windowTitle(), QString());
    EXPECT_TRUE(panel().findChild<QRadioButton*>(QStringLiteral("freeResponse"))->isChecked());
    EXPECT_EQ(panel().findChild<QComboBox*>(QStringLiteral("wrapping"))->currentIndex(), 0);
    EXPECT_EQ(editor("questionText")->placeholderText(), QStringLiteral("Question"));
    EXPECT_EQ(editor("answerText")->placeholderText(), QStringLiteral("Answer"));
    EXPECT_EQ(editor("choiceAText")->placeholderText(), QStringLiteral("Choices"));
    EXPECT_EQ(editor("choiceBText")->placeholderText(), QString());
    for (const char* name : kEditors)
        EXPECT_TRUE(editor(name)->toPlainText().isEmpty()) << name;
    // Three pairs are read here, and "0-" in each means that the graph button is unchecked and its
    // configure button disabled.
    EXPECT_EQ(states({"addGraph", "configGraph", "answerHasGraph", "answerConfigGraph", "choiceDHasGraph",
                      "choiceDConfigGraph"}),
              "0-0-0-");
    // The null test keeps a window without focus a plain failed comparison instead of a crash.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
              QStringLiteral("questionText"));
    // A custom set always holds one question.
    EXPECT_EQ(panel().m_quantity, 1);
    EXPECT_NE(preview(), nullptr);
}

TEST_F(CustomQuestionEditorTest, AStoredGraphFlagShowsItsButtonCheckedAndItsConfigureButtonEnabled)
{
    // Index 1 is choice B. The expected "100-10" reads in pairs: question 10 (attached,
    // configurable), choice A 0- (not attached, configure disabled), choice B 10.
    m_set.content().m_bChoiceHasGraph[1] = 1;
    m_set.content().m_bQuestionHasGraph = 1;
    open();
    EXPECT_EQ(states({"addGraph", "configGraph", "choiceAHasGraph", "choiceAConfigGraph", "choiceBHasGraph",
                      "choiceBConfigGraph"}),
              "100-10");
}

TEST_F(CustomQuestionEditorTest, TogglingAGraphButtonEnablesConfigureSavesAndRebuildsThePreview)
{
    m_set.content().m_strAnswer = CString("A");
    m_set.content().m_strChoices[1] = CString("B");
    // The graph already has an element while its flag is still 0. The preview must therefore show
    // no graphics at first, which proves that the flag decides and not the presence of elements.
    m_set.content().m_choiceGraphs[1].m_elements.append(new MUserGraphElement);
    m_set.content().m_bMultipleChoice = 1;
    open();
    const MExpQuestion* before = preview();
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->hasGraphicElements());
    click("choiceBHasGraph");
    EXPECT_EQ(states({"choiceBHasGraph", "choiceBConfigGraph"}), "10");
    EXPECT_EQ(panel().m_bChoiceHasGraph[1], 1);
    // The pointer is fetched again after the click because the rebuild may have replaced the
    // question that `before` points to.
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->hasGraphicElements());
    click("choiceBHasGraph");
    EXPECT_EQ(states({"choiceBHasGraph", "choiceBConfigGraph"}), "0-");
    EXPECT_EQ(panel().m_bChoiceHasGraph[1], 0);
    // The graph stays in the record for when it is attached again.
    EXPECT_EQ(panel().m_choiceGraphs[1].m_elements.count(), 1);
}

TEST_F(CustomQuestionEditorTest, TypingUpdatesTheRecordAndThePreviewInTheEditorsOrder)
{
    open();
    editor("questionText")->setFocus();
    QTest::keyClicks(editor("questionText"), "What is [1 + 1]?");
    EXPECT_EQ(panel().m_strQuestion, CString("What is [1 + 1]?"));
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->prompt().typedText(), m_set.generateQuestion()->prompt().typedText());
    QTest::keyClicks(editor("answerText"), "2");
    QTest::keyClicks(editor("choiceCText"), "3");
    panel().findChild<QRadioButton*>(QStringLiteral("multipleChoice"))->click();
    EXPECT_EQ(panel().m_bMultipleChoice, 1);
    EXPECT_EQ(panel().m_strChoices[2], CString("3"));
    ASSERT_NE(preview(), nullptr);
    // The editor's preview is not scrambled: the answer stands first.
    EXPECT_EQ(preview()->correctIndex(), 0);
    // Two choices are shown, the answer "2" and choice C "3"; the empty choices A, B and D are
    // left out.
    EXPECT_EQ(preview()->numChoicesShown(), 2);
    EXPECT_EQ(preview()->answerFormat(), MQuestion::kMultipleChoice);
}

// The two menus are the buttons' own, and a chosen entry goes into the
// field the user left last (here the answer, left for a wrong choice), at
// its cursor; the record and the preview follow as after typing.
TEST_F(CustomQuestionEditorTest, InsertMenusPutTheirSnippetIntoTheFieldLeftLast)
{
    open();
    auto* symbol = panel().findChild<QPushButton*>(QStringLiteral("insertSymbol"));
    auto* math = panel().findChild<QPushButton*>(QStringLiteral("insertMath"));
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(math, nullptr);
    ASSERT_NE(symbol->menu(), nullptr);
    ASSERT_NE(math->menu(), nullptr);
    QAction* degrees = nullptr;
    // The entry is found by its data, the text it inserts, and so does not depend on how the menu
    // labels it.
    for (QAction* action : symbol->menu()->actions()) {
        if (action->data().toString() == QStringLiteral("\u00B0"))
            degrees = action;
    }
    ASSERT_NE(degrees, nullptr);

    editor("answerText")->setFocus();
    QTest::keyClicks(editor("answerText"), "90");
    // Moving on to choice A makes the answer the field left last. The events must be processed
    // before the trigger so that the focus change has been handled.
    editor("choiceAText")->setFocus();
    QApplication::processEvents();
    degrees->trigger();
    EXPECT_EQ(editor("answerText")->toPlainText(), QStringLiteral("90\u00B0"));
    // Choice A has the focus at this moment, so a snippet put into the focused field would show up
    // here.
    EXPECT_TRUE(editor("choiceAText")->toPlainText().isEmpty());
    EXPECT_EQ(panel().m_strAnswer, CString(QStringLiteral("90\u00B0")));
}

TEST_F(CustomQuestionEditorTest, TabMovesTheFocusInsteadOfTypingATab)
{
    open();
    // Focus is asserted before the key goes in; otherwise the last check, that the focus is
    // elsewhere, could pass without Tab having done anything.
    for (const char* name : kEditors) {
        SCOPED_TRACE(name);
        MResizingPlainTextEdit* edit = editor(name);
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->toPlainText().contains(QLatin1Char('\t')));
        EXPECT_NE(QApplication::focusWidget(), edit);
    }
}

TEST_F(CustomQuestionEditorTest, TheEditorsGrowToTheirLineLimits)
{
    open();
    struct Row
    {
        const char* name;
        int minimum;
        int maximum;
    };
    for (const Row row : {Row{"questionText", 5, 8}, Row{"answerText", 1, 4}, Row{"choiceDText", 1, 4}}) {
        SCOPED_TRACE(row.name);
        MResizingPlainTextEdit* edit = editor(row.name);
        EXPECT_EQ(edit->minimumLines(), row.minimum);
        EXPECT_EQ(edit->maximumLines(), row.maximum);
        const int emptyHeight = edit->height();
        QString text;
        // The closing newline adds an empty last line, so a limit of 4 gets 5 lines and a limit of
        // 8 gets 9. The limit is thus already passed in the first step, and doubling the text (9
        // or 17 lines) must leave the height as it was.
        for (int line = 1; line <= row.maximum; ++line)
            text += QStringLiteral("line %1\n").arg(line);
        edit->setPlainText(text);
        QApplication::processEvents();
        EXPECT_EQ(edit->shownLines(), row.maximum);
        const int fullHeight = edit->height();
        EXPECT_GT(fullHeight, emptyHeight);
        edit->setPlainText(text + text);
        QApplication::processEvents();
        EXPECT_EQ(edit->height(), fullHeight);
    }
}

TEST_F(CustomQuestionEditorTest, ThreeExampleClicksGiveThreeExamplesAndKeepFormatAndWrap)
{
    // These three values differ from a new set's defaults or from what an example writes. After
    // the clicks, format and wrap must have survived while the answer's graph flag must have been
    // cleared.
    m_set.content().m_bMultipleChoice = 1;
    m_set.content().m_nPageWrap = 1;
    m_set.content().m_bAnswerHasGraph = 1;
    open();
    for (int run = 0; run < 20; ++run) {
        // A fixed seed per run makes a failure repeatable. The picks are not forgotten between
        // runs, so the first click of a run still avoids the last two of the run before.
        threadSrand(uint32_t(100 + run));
        std::set<std::string> seen;
        for (int click = 0; click < 3; ++click) {
            // Text is typed again before each click, so the empty field afterwards shows that this
            // very click cleared it.
            panel().findChild<QLineEdit*>(QStringLiteral("directions"))->setText(QStringLiteral("Typed"));
            // `this->` is needed because the loop counter hides the fixture's click().
            this->click("example");
            seen.insert(panel().m_strQuestion.toQString().toStdString());
            EXPECT_TRUE(panel().findChild<QLineEdit*>(QStringLiteral("directions"))->text().isEmpty());
            EXPECT_EQ(panel().m_bMultipleChoice, 1);
            EXPECT_EQ(panel().m_nPageWrap, 1);
            EXPECT_EQ(panel().m_bAnswerHasGraph, 0);
            const std::array<int, 2> picks = MCustomQuestionOptions::lastExamplePicks();
            // Element 0 is the newest pick, and example 10 is the one that brings a question
            // graph.
            EXPECT_EQ(panel().m_bQuestionHasGraph, picks[0] == 10 ? 1 : 0);
        }
        EXPECT_EQ(seen.size(), 3u) << run;
    }
}

TEST_F(CustomQuestionEditorTest, PicksNeverRepeatTheLastTwoEvenWhenTheDrawsDo)
{
    // Starts as two zeros, which match no pick because picks run from 1 to 10, so the first draw
    // is unrestricted.
    std::array<int, 2> previous{};
    std::set<int> all;
    for (int i = 0; i < 300; ++i) {
        const int k = MCustomQuestionOptions::pickExample();
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 10);
        EXPECT_NE(k, previous[0]);
        EXPECT_NE(k, previous[1]);
        all.insert(k);
        previous = MCustomQuestionOptions::lastExamplePicks();
        EXPECT_EQ(previous[0], k);
    }
    // Skipping the last two must not shut a number out for good: 300 picks have to reach all ten.
    EXPECT_EQ(all.size(), 10u);
}

TEST_F(CustomQuestionEditorTest, ExampleTenAttachesItsWorkFigureWithEmptyChoices)
{
    MCustomQuestionData content;
    // A leftover choice shows whether writing an example clears the fields it does not fill.
    content.m_strChoices[2] = CString("left over");
    MCustomQuestionOptions::writeExample(10, content);
    EXPECT_EQ(content.m_strQuestion,
              CString("Draw the image of the circle after reflecting it across the line given."));
    EXPECT_TRUE(content.m_strAnswer.isEmpty());
    EXPECT_EQ(content.m_bQuestionHasGraph, 1);
    const MUserQuestionGraph& graph = content.m_questionGraph;
    EXPECT_EQ(graph.m_nPlacement, MUserQuestionGraph::kWorkFigure);
    EXPECT_EQ(graph.m_bAlwaysShow, 1);
    EXPECT_EQ(graph.m_settings.labelAxes(), 0);
    EXPECT_EQ(graph.m_questionElements.elementAt(0)->commandText(), CString("circle(-1, 4, 3)"));
    EXPECT_EQ(graph.m_questionElements.elementAt(1)->commandText(), CString("x/4"));
    // The figure is consistent: on the line y = x/4 with direction (4, 1), the centre (-1, 4)
    // gives -4 + 4 = 0, so it lies square to the line through the origin. Its mirror image is
    // therefore (1, -4), and the radius stays 3.
    EXPECT_EQ(graph.m_answerElements.elementAt(0)->commandText(), CString("circle(1, -4, 3)"));

    // Through the button, whatever was typed before goes.
    m_set.content().m_strChoices[0] = CString("typed");
    open();
    // Which example comes next is random, so the button is clicked until the newest pick is 10, at
    // most 30 times. The assertion after the loop stops the test if 10 never came.
    for (int i = 0; i < 30 && MCustomQuestionOptions::lastExamplePicks()[0] != 10; ++i)
        click("example");
    ASSERT_EQ(MCustomQuestionOptions::lastExamplePicks()[0], 10);
    for (const CString& text : panel().m_strChoices)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(states({"addGraph", "configGraph"}), "10");
    ASSERT_NE(preview(), nullptr);
    EXPECT_NE(preview()->workShape(), nullptr);
}

TEST_F(CustomQuestionEditorTest, EditingAnotherTypesQuestionHidesTheSetsControlsAndNamesTheTitle)
{
    // Set before open(), so that the panel is already in this mode when it is filled and shown.
    panel().setEditExistingQuestion(true);
    m_set.content().m_lastModified = QDateTime(QDate(2026, 12, 1), QTime(9, 30));
    open();
    for (const char* name : {"example", "directions", "wrapping"})
        EXPECT_FALSE(panel().findChild<QWidget*>(QLatin1String(name))->isVisible()) << name;
    for (const char* name : kHasGraphButtons)
        EXPECT_FALSE(button(name)->isVisible()) << name;
    for (const char* name : kConfigButtons)
        EXPECT_FALSE(button(name)->isVisible()) << name;
    // The wrap was never set here and its control is hidden, so the value 1 comes from the editing
    // mode itself.
    EXPECT_EQ(panel().m_nPageWrap, 1);
    EXPECT_TRUE(panel().windowTitle().endsWith(QStringLiteral(" (Modified)")));
    // A title longer than the suffix shows that something stands in front of " (Modified)",
    // without fixing the wording.
    EXPECT_GT(panel().windowTitle().size(), QStringLiteral(" (Modified)").size());
    EXPECT_TRUE(panel().findChild<QWidget*>(QStringLiteral("questionText"))->isVisible());
}

TEST(CustomQuestionEditorIcons, LargeToolbarIconsGiveTwentyFourPixelGraphButtons)
{
    PreferencesGuard preferences;
    for (const int large : {0, 1}) {
        // The preference is changed before the set is built, so the new buttons are the ones that
        // have to pick it up. Toolbar icons 32 or more pixels wide give 24-pixel graph buttons,
        // smaller ones 16.
        livePreferencesForTesting().largeToolbarIcons = large;
        MCustomQuestionGenerator set;
        const int side = currentPreferences().toolbarIconSize().width() >= 32 ? 24 : 16;
        EXPECT_EQ(side, large ? 24 : 16) << "the preference's sizes changed";
        for (const char* name : kHasGraphButtons)
            EXPECT_EQ(set.options()->findChild<QToolButton*>(QLatin1String(name))->iconSize(), QSize(side, side));
        for (const char* name : kConfigButtons)
            EXPECT_EQ(set.options()->findChild<QToolButton*>(QLatin1String(name))->iconSize(), QSize(side, side));
    }
}

TEST_F(CustomQuestionEditorTest, AnAcceptedChoiceGraphDialogKeepsItsGraphAndRebuildsThePreview)
{
    m_set.content().m_strAnswer = CString("A");
    m_set.content().m_strChoices[2] = CString("C");
    m_set.content().m_bChoiceHasGraph[2] = 1;
    m_set.content().m_bMultipleChoice = 1;
    open();
    ASSERT_NE(preview(), nullptr);
    // An image is compared as well as the record, because the record could change without the
    // picture being redrawn.
    const QImage before = panel().preview()->grab().toImage();
    {
        GraphDialogAnswer<MAddGraphToChoiceDlg> answer(true, [](MAddGraphToChoiceDlg& dialog) {
            QTest::keyClicks(dialog.graphElements()->rowAt(0)->textField(), "circle(1, 2, 3)");
        });
        // Returns only after the helper has accepted the dialog, so the typed command is already
        // in the panel below.
        click("choiceCConfigGraph");
        EXPECT_TRUE(answer.seen());
    }
    ASSERT_GE(panel().m_choiceGraphs[2].m_elements.count(), 1);
    EXPECT_EQ(panel().m_choiceGraphs[2].m_elements.elementAt(0)->commandText(), CString("circle(1, 2, 3)"));
    // The set's own content changes only when the editor is accepted.
    EXPECT_EQ(m_set.content().m_choiceGraphs[2].m_elements.count(), 0);
    ASSERT_NE(preview(), nullptr);
    // The preview shows the new graph.
    QApplication::processEvents();
    EXPECT_NE(panel().preview()->grab().toImage(), before);
    // The flag is the button's alone.
    EXPECT_EQ(panel().m_bChoiceHasGraph[2], 1);
}

TEST_F(CustomQuestionEditorTest, ACancelledGraphDialogLeavesTheGraphAndThePreview)
{
    m_set.content().m_bQuestionHasGraph = 1;
    // The graph starts with y = x, so that a cancelled edit has a stored value it could wrongly
    // overwrite.
    m_set.content().m_questionGraph.m_questionElements.append(new MUserGraphElement);
    m_set.content().m_questionGraph.m_questionElements.elementAt(0)->setCommandText(CString("y = x"));
    open();
    const MExpQuestion* before = preview();
    ASSERT_NE(before, nullptr);
    const QImage drawn = panel().preview()->grab().toImage();
    {
        GraphDialogAnswer<MAddGraphToQuestionDlg> answer(false, [](MAddGraphToQuestionDlg& dialog) {
            QLineEdit* field = dialog.questionElements()->rowAt(0)->textField();
            // Selecting first makes the typing replace the old command rather than extend it.
            field->selectAll();
            QTest::keyClicks(field, "y = 2x");
        });
        click("configGraph");
        EXPECT_TRUE(answer.seen());
    }
    EXPECT_EQ(panel().m_questionGraph.m_questionElements.elementAt(0)->commandText(), CString("y = x"));
    // The same pointer means that cancelling did not even rebuild the question; the image check
    // then covers what is drawn.
    EXPECT_EQ(preview(), before);
    QApplication::processEvents();
    EXPECT_EQ(panel().preview()->grab().toImage(), drawn);
}

TEST(CustomQuestionEditorIcons, TheGraphButtonsFollowTheColourScheme)
{
    const QPalette light = QApplication::palette();
    MCustomQuestionGenerator set;
    auto* addGraph = set.options()->findChild<QToolButton*>(QStringLiteral("addGraph"));
    // The vertical axis of the picture: grey on light, light grey on dark.
    const auto axisLightness = [addGraph] {
        // The icon is fetched anew on each call, since a change of scheme may give the button a
        // different one.
        return addGraph->icon().pixmap(QSize(16, 16)).toImage().pixelColor(2, 8).lightness();
    };
    const int onLight = axisLightness();
    // The dark scheme arrives as a dark application palette.
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const int onDark = axisLightness();
    // The palette belongs to the whole application, so it is put back here for the tests that
    // follow; the last check also needs it to see the light icon return.
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_GT(onDark, onLight + 40);
    EXPECT_EQ(axisLightness(), onLight);
}

TEST_F(CustomQuestionEditorTest, HelpOpensTheCustomQuestionPageAndTheEditorStaysOpen)
{
    CustomEditorRecordingOpener recorder;
    // Declared after the recorder and so destroyed before it, which means that the opener in use
    // never refers to a dead object.
    ScopedUrlOpener scope(recorder);
    open();
    click("help");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first().fragment(), QStringLiteral("/features/custom-question"));
    EXPECT_TRUE(panel().isVisible());
}
