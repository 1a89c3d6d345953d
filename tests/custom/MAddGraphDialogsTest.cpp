/*
 * Tests the two dialogs that add a graph to a question or to an answer choice, mostly by working
 * their real child widgets. A test loads a graph with setGraph() or starts from the default, edits
 * through controls or form records, and reads the result from graph(), the previews and the redraw
 * counters. Whole graphs are compared by their serialized bytes. The dialogs read and write the
 * size unit in QSettings, so each test first sets up a SettingsSandbox. The URL opener and the
 * application palette are shared by the whole process and are replaced only for a while.
 */
#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/MUserGraphElementWidget.h"

#include "catalog/MFormHooks.h"
#include "core/CArchive.h"
#include "core/OvWidget.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/OvForm.h"
#include "platform/UrlOpener.h"
#include "support/ArchiveTestSupport.h"
#include "support/SettingsSandbox.h"
#include "view/MPrintableWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace addgraphdlgtest {

QString commandOf(const MUserGraphElement* element)
{
    return element ? QString::fromUtf8(element->commandText().data()) : QStringLiteral("<none>");
}

// The element comes from new; the sample graphs below hand it straight to one of their element
// lists.
MUserGraphElement* elementOf(const char* command, int color, double thickness)
{
    auto* element = new MUserGraphElement;
    element->setCommandText(CString(command));
    element->setColor(color);
    element->setThickness(thickness);
    return element;
}

// The saved bytes of a graph, used as the measure of equality. Fields that serialize() leaves out,
// such as a row's error text, therefore do not count.
template <class Graph>
QByteArray recordOf(const Graph& graph)
{
    // serialize() is run on a copy, so that the caller's graph stays untouched.
    Graph copy(graph);
    return storeToBytes([&](CArchive& ar) { copy.serialize(ar); });
}

// A question graph unlike the default in every field the dialog edits.
MUserQuestionGraph sampleQuestionGraph()
{
    MUserQuestionGraph graph;
    // Twips: 3 by 2.5 inches is 4320 by 3600.
    graph.m_settings.setPhysicalSize(3 * 1440.0, 2.5 * 1440.0);
    graph.m_settings.setRanges(-5, 6, -4, 7);
    graph.m_settings.setUnitKinds(1, 1);
    graph.m_settings.setAxisOptions(1, 0, 1, 1, 1);
    // A work figure is the placement that makes use of the answer elements, so both lists matter
    // in this sample.
    graph.m_nPlacement = MUserQuestionGraph::kWorkFigure;
    graph.m_bAlwaysShow = 0;
    graph.m_bBelow = 0;
    graph.m_questionElements.append(elementOf("y = x", 0x112233, 1.5));
    graph.m_questionElements.append(elementOf("circle(0, 0, 3)", 0x445566, 0.65));
    graph.m_questionElements.append(elementOf("(1, 2)", 0x778899, 1.0));
    // Two answer rows: the list never shows fewer than two.
    graph.m_answerElements.append(elementOf("y < 2x", 0x0000FF, 1.0));
    graph.m_answerElements.append(elementOf("x = 4", 0x00FF00, 1.5));
    return graph;
}

MUserChoiceGraph sampleChoiceGraph()
{
    // Three elements are one more than the two rows the dialog opens with, so loading this graph
    // has to add a row.
    MUserChoiceGraph graph;
    graph.m_settings.setRanges(-3, 3, -2, 9);
    graph.m_bBelow = 0;
    graph.m_elements.append(elementOf("y = -x", 0x010203, 1.5));
    graph.m_elements.append(elementOf("circle(1, 1, 1)", 0x040506, 1.0));
    graph.m_elements.append(elementOf("x = 2", 0x070809, 0.65));
    return graph;
}

// Finds a child at any depth by its object name. A wrong name or type is recorded as a failure and
// yields null, without ending the calling test.
template <class Widget>
Widget* childOf(QWidget& dialog, const char* name)
{
    auto* child = dialog.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The lines of a preview that shows a stacked graph, each as its first item.
struct PreviewLines
{
    QStringList texts; // empty for a line that holds no text
    // Borrowed from the preview's content, so they are to be used before the next edit redraws it.
    QList<const MShape*> shapes;
};

// Follows the printable down to its stacked lines. Both lists of the result grow together, so one
// index means one line in each. If the content is not a single stacked item, both stay empty, and
// the callers' size checks catch that.
PreviewLines linesOf(const MPrintableWidget* preview)
{
    PreviewLines lines;
    const auto* list = dynamic_cast<const MMathList*>(preview->printable());
    if (!list || list->itemCount() != 1)
        return lines;
    const auto* stack = list->itemAt(0)->payloadAs<MVerticalList>();
    if (!stack)
        return lines;
    for (int i = 0; i < stack->lineCount(); ++i) {
        // Null for a line without items, which then counts as neither text nor shape.
        const MMathObject* first = stack->line(i).itemAt(0);
        const CString* text = first ? first->textPayload() : nullptr;
        lines.texts.append(text ? QString::fromUtf8(text->data()) : QString());
        lines.shapes.append(first ? first->payloadAs<MShape>() : nullptr);
    }
    return lines;
}

// The plane a preview shows on its own (the answer key), or null.
const MShape* planeOf(const MPrintableWidget* preview)
{
    const auto* list = dynamic_cast<const MMathList*>(preview->printable());
    if (!list || list->itemCount() != 1)
        return nullptr;
    // Unlike linesOf(), this expects the shape to be the single item itself, with no stack around
    // it.
    return list->itemAt(0)->payloadAs<MShape>();
}

// Empty if the preview does not hold one single text. A preview that shows a blank gives " " and
// can be told apart from that.
QString textOf(const MPrintableWidget* preview)
{
    const auto* list = dynamic_cast<const MMathList*>(preview->printable());
    const CString* text = list && list->itemCount() == 1 ? list->itemAt(0)->textPayload() : nullptr;
    return text ? QString::fromUtf8(text->data()) : QString();
}

// Stands in for the opener that would start a browser: it keeps the addresses in the order of the
// calls and reports success.
class RecordingOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

// --- Opening ------------------------------------------------------------------

TEST(MAddGraphDialogsTest, AQuestionDialogOpensOnADefaultGraphAsPartOfTheQuestionBelowTheText)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Insert Graph");
    EXPECT_EQ(dialog.size(), QSize(823, 690));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    // The state of each radio button on opening. "always" is checked but disabled, because the
    // choice between it and "freeResponseOnly" matters just for a work figure.
    const struct
    {
        const char* name;
        bool checked;
        bool enabled;
    } radios[] = {{"workShape", false, true},      {"freeResponseOnly", false, false}, {"always", true, false},
                  {"partOfQuestion", true, true},  {"above", false, true},             {"below", true, true}};
    for (const auto& radio : radios) {
        auto* button = childOf<QRadioButton>(dialog, radio.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isChecked(), radio.checked) << radio.name;
        EXPECT_EQ(button->isEnabled(), radio.enabled) << radio.name;
        // The form record has to tell the same state as the widget.
        EXPECT_EQ(dialog.record(radio.name)->isChecked(), radio.checked) << radio.name;
    }
    EXPECT_FALSE(childOf<QLabel>(dialog, "answerElementsLabel")->isEnabled());
    EXPECT_FALSE(dialog.answerElements()->isEnabled());
    // Inches, since the sandbox starts without a stored unit.
    EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(dialog, "physicalWidth")->value(), 2.0);

    const PreviewLines question = linesOf(dialog.questionPartPreview());
    ASSERT_EQ(question.texts.size(), 3);
    EXPECT_EQ(question.texts[0], "<Question Text>");
    // A line with a blank stands between the text and the plane.
    EXPECT_EQ(question.texts[1], " ");
    EXPECT_NE(question.shapes[2], nullptr) << "the plane comes last";
    EXPECT_EQ(textOf(dialog.answerPartPreview()), " ") << "no answer key outside a work figure";
    // Rows for the question and rows for the answer start in different colours, which keeps them
    // apart where the answer key draws both.
    EXPECT_EQ(dialog.questionElements()->rowAt(0)->elementValue().color(), 0xAA0000);
    EXPECT_EQ(dialog.answerElements()->rowAt(0)->elementValue().color(), 0x0000FF);
}

TEST(MAddGraphDialogsTest, AChoiceDialogOpensWithTwoEmptyBlueRowsAndTheTextAboveTheGraph)
{
    SettingsSandbox sandbox;
    MAddGraphToChoiceDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Insert Graph");
    EXPECT_EQ(dialog.size(), QSize(915, 341));
    EXPECT_TRUE(childOf<QRadioButton>(dialog, "below")->isChecked());
    EXPECT_FALSE(childOf<QRadioButton>(dialog, "above")->isChecked());
    // A choice graph starts smaller than a question graph, at 1.3 instead of 2 inches a side.
    EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(dialog, "physicalWidth")->value(), 1.3);
    EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(dialog, "physicalHeight")->value(), 1.3);
    ASSERT_EQ(dialog.graphElements()->rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dialog.graphElements()->rowAt(i)->elementValue().color(), 0xAA0000);
        EXPECT_TRUE(commandOf(dialog.graphElements()->rowAt(i)->element()).isEmpty());
    }
    // Holds before the dialog is shown: focusWidget() names the child that gets the focus once the
    // window is active.
    EXPECT_EQ(dialog.focusWidget(), dialog.graphElements()->rowAt(0)->textField()) << "typing starts in row 1";
    const PreviewLines lines = linesOf(dialog.preview());
    ASSERT_EQ(lines.texts.size(), 3);
    EXPECT_EQ(lines.texts[0], "<Choice Text>");
    EXPECT_EQ(lines.texts[1], " ");
    ASSERT_NE(lines.shapes[2], nullptr);
    EXPECT_GT(lines.shapes[2]->elementCount(), 0) << "axes, names, numbers and grid";
}

// --- Cancel and OK ------------------------------------------------------------

// The editor's use of the dialog: a copy goes in, the graph is taken back
// only on OK.
TEST(MAddGraphDialogsTest, CancelAfterEditsLeavesTheSourceGraphByteForByteTheSame)
{
    SettingsSandbox sandbox;
    const struct
    {
        const char* what;
        // Selects the branch, as the two dialogs and their graphs have different types.
        bool question;
    } cases[] = {{"question", true}, {"choice", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.question) {
            MUserQuestionGraph source = sampleQuestionGraph();
            // Taken before the dialog exists, so a write to the source at any later point shows up
            // in the comparison.
            const QByteArray before = recordOf(source);
            MAddGraphToQuestionDlg dialog;
            dialog.setGraph(source);
            // The edits touch both lists, a number, a check box, the placement and the size, so
            // that each way of storing a value is tried against the source.
            dialog.questionElements()->rowAt(0)->textField()->setText("y = 3x");
            dialog.answerElements()->rowAt(0)->textField()->setText("x = 1");
            dialog.questionElements()->addElementWidget();
            childOf<QSpinBox>(dialog, "xMin")->setValue(-9);
            childOf<QCheckBox>(dialog, "drawGrid")->click();
            childOf<QRadioButton>(dialog, "partOfQuestion")->click();
            childOf<QToolButton>(dialog, "bigger")->click();
            // Without this the test could pass on edits that did nothing at all.
            ASSERT_NE(recordOf(dialog.graph()), before) << "the edits reached the dialog's copy";
            dialog.reject();
            EXPECT_EQ(recordOf(source), before);
        } else {
            MUserChoiceGraph source = sampleChoiceGraph();
            const QByteArray before = recordOf(source);
            MAddGraphToChoiceDlg dialog;
            dialog.setGraph(source);
            dialog.graphElements()->rowAt(2)->textField()->setText("x = -2");
            // The sample's second element has thickness 1.0, and this picks the third entry of the
            // list.
            dialog.graphElements()->rowAt(1)->thicknessCombo()->setCurrentIndex(2);
            childOf<QSpinBox>(dialog, "yMax")->setValue(4);
            childOf<QRadioButton>(dialog, "below")->click();
            ASSERT_NE(recordOf(dialog.graph()), before) << "the edits reached the dialog's copy";
            dialog.reject();
            EXPECT_EQ(recordOf(source), before);
        }
    }
}

TEST(MAddGraphDialogsTest, OkReturnsTheQuestionGraphsSettingsModesAndEveryRowOfBothLists)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg dialog;
    // Has to come first: click() does nothing on a disabled button, and "freeResponseOnly" is
    // disabled until the graph is a work figure.
    childOf<QRadioButton>(dialog, "workShape")->click();
    childOf<QRadioButton>(dialog, "freeResponseOnly")->click();
    dialog.questionElements()->rowAt(0)->textField()->setText("circle(1, 2, 3)");
    // Entry 0 is the thin line, read back below as 0.65.
    dialog.questionElements()->rowAt(1)->thicknessCombo()->setCurrentIndex(0);
    // The list opens with two rows, so the new one has index 2.
    dialog.answerElements()->addElementWidget();
    dialog.answerElements()->rowAt(2)->textField()->setText("y = 2x + 1");
    childOf<QDoubleSpinBox>(dialog, "physicalWidth")->setValue(3.5);
    childOf<QSpinBox>(dialog, "yMax")->setValue(12);
    // The stored kind is the index plus one: entry 2 is read back as 3.
    childOf<QComboBox>(dialog, "xUnits")->setCurrentIndex(2);
    childOf<QCheckBox>(dialog, "squareAspectRatio")->click();
    // Back to part of the question, above the text: the answer list the
    // placement no longer uses is kept all the same.
    childOf<QRadioButton>(dialog, "partOfQuestion")->click();
    childOf<QRadioButton>(dialog, "above")->click();
    dialog.accept();

    const MUserQuestionGraph graph = dialog.graph();
    EXPECT_EQ(graph.m_nPlacement, 1);
    // Set by "freeResponseOnly" above and kept, although the placement has since moved away from
    // the work figure.
    EXPECT_EQ(graph.m_bAlwaysShow, 0);
    EXPECT_EQ(graph.m_bBelow, 0);
    // 3.5 inches are 5040 twips. The height was not edited and stays at 2 inches, so the two sizes
    // are independent here.
    EXPECT_DOUBLE_EQ(graph.m_settings.physicalWidth(), 3.5 * 1440);
    EXPECT_DOUBLE_EQ(graph.m_settings.physicalHeight(), 2 * 1440);
    EXPECT_EQ(graph.m_settings.yMax(), 12);
    EXPECT_EQ(graph.m_settings.xUnitKind(), 3);
    EXPECT_EQ(graph.m_settings.squareAspectRatio(), 1);
    // While the dialog edits, its settings hold pointers to the controls. A copy that kept them
    // would point at widgets that go away with the dialog.
    EXPECT_EQ(graph.m_settings.controls().xMin, nullptr) << "the copy is not bound to the dialog";
    ASSERT_EQ(graph.m_questionElements.count(), 2);
    EXPECT_EQ(commandOf(graph.m_questionElements.elementAt(0)), "circle(1, 2, 3)");
    EXPECT_EQ(graph.m_questionElements.elementAt(0)->color(), 0xAA0000);
    EXPECT_EQ(graph.m_questionElements.elementAt(1)->thickness(), 0.65);
    ASSERT_EQ(graph.m_answerElements.count(), 3);
    EXPECT_EQ(commandOf(graph.m_answerElements.elementAt(2)), "y = 2x + 1");
    EXPECT_EQ(graph.m_answerElements.elementAt(2)->color(), 0x0000FF);
    // Rows left blank are returned as elements with an empty command, so that an element's index
    // stays that of its row.
    EXPECT_TRUE(commandOf(graph.m_answerElements.elementAt(0)).isEmpty());
    for (int i = 0; i < graph.m_questionElements.count(); ++i) {
        // A drawn shape belongs to a preview, and the returned graph has to be usable after that
        // preview has gone.
        EXPECT_EQ(graph.m_questionElements.elementAt(i)->drawnShape(), nullptr) << "no shape of a gone preview";
    }
    // The elements are copied deeply: later edits in the rows cannot change a graph already taken.
    EXPECT_NE(graph.m_questionElements.elementAt(0), dialog.questionElements()->rowAt(0)->element())
        << "a copy, not the rows' elements";
}

TEST(MAddGraphDialogsTest, AGraphGivenToTheDialogComesBackWhole)
{
    SettingsSandbox sandbox;
    {
        const MUserQuestionGraph source = sampleQuestionGraph();
        MAddGraphToQuestionDlg dialog;
        dialog.setGraph(source);
        EXPECT_TRUE(childOf<QRadioButton>(dialog, "workShape")->isChecked());
        EXPECT_TRUE(childOf<QRadioButton>(dialog, "freeResponseOnly")->isChecked());
        EXPECT_TRUE(childOf<QRadioButton>(dialog, "above")->isChecked());
        // A work figure stands under the text, so the button is disabled while the stored choice
        // remains checked.
        EXPECT_FALSE(childOf<QRadioButton>(dialog, "above")->isEnabled());
        EXPECT_TRUE(dialog.answerElements()->isEnabled());
        // 3600 twips, shown in inches.
        EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(dialog, "physicalHeight")->value(), 2.5);
        EXPECT_FALSE(childOf<QCheckBox>(dialog, "drawGrid")->isChecked());
        EXPECT_FALSE(childOf<QCheckBox>(dialog, "fractionalGridlines")->isChecked());
        EXPECT_EQ(dialog.questionElements()->rowCount(), 3);
        // A difference in size is reported as two short numbers, which is easier to read than the
        // two byte strings below.
        EXPECT_EQ(recordOf(dialog.graph()).size(), recordOf(source).size());
        // The rows' error texts ride along with the copy but are not saved:
        // the records agree byte for byte.
        EXPECT_EQ(recordOf(dialog.graph()), recordOf(source));
    }
    {
        const MUserChoiceGraph source = sampleChoiceGraph();
        MAddGraphToChoiceDlg dialog;
        dialog.setGraph(source);
        EXPECT_TRUE(childOf<QRadioButton>(dialog, "above")->isChecked());
        // Three rows for the sample's three elements, one more than on opening.
        EXPECT_EQ(dialog.graphElements()->rowCount(), 3);
        EXPECT_EQ(recordOf(dialog.graph()), recordOf(source));
    }
}

TEST(MAddGraphDialogsTest, OkReturnsTheChoiceGraphsSettingsPlacementAndEveryRow)
{
    SettingsSandbox sandbox;
    MAddGraphToChoiceDlg dialog;
    // No stored elements: the two empty rows stay and come back as two
    // elements with empty commands.
    dialog.setGraph(MUserChoiceGraph());
    ASSERT_EQ(dialog.graph().m_elements.count(), 2);
    // The graph returned here is a temporary that lives until the end of the statement.
    // commandOf() returns a string of its own, so nothing points into it afterwards.
    EXPECT_TRUE(commandOf(dialog.graph().m_elements.elementAt(1)).isEmpty());

    // Clicking the button already checked stores the same value and redraws.
    const struct
    {
        const char* button;
        int below;
        bool textFirst;
    } clicks[] = {{"below", 1, true}, {"above", 0, false}, {"above", 0, false}};
    for (const auto& click : clicks) {
        const int redraws = dialog.redrawCount();
        childOf<QRadioButton>(dialog, click.button)->click();
        // Changing over switches one button off and the other on, yet it must cost a single
        // redraw.
        EXPECT_EQ(dialog.redrawCount() - redraws, 1) << click.button;
        EXPECT_EQ(dialog.graph().m_bBelow, click.below) << click.button;
        // value(0) gives an empty string if there are no lines, where an index would be out of
        // range.
        EXPECT_EQ(linesOf(dialog.preview()).texts.value(0) == "<Choice Text>", click.textFirst) << click.button;
    }
    dialog.graphElements()->rowAt(1)->textField()->setText("y >= x^2");
    childOf<QSpinBox>(dialog, "xMin")->setValue(-2);
    // As with the x units, the kind is the index plus one: 1 gives 2.
    childOf<QComboBox>(dialog, "yUnits")->setCurrentIndex(1);
    // The option is on by default, so one click turns it off.
    childOf<QCheckBox>(dialog, "labelScale")->click();
    dialog.accept();
    const MUserChoiceGraph graph = dialog.graph();
    EXPECT_EQ(graph.m_bBelow, 0);
    EXPECT_EQ(graph.m_settings.xMin(), -2);
    EXPECT_EQ(graph.m_settings.yUnitKind(), 2);
    EXPECT_EQ(graph.m_settings.labelScale(), 0);
    // A size that was not edited comes back as the default, in twips.
    EXPECT_DOUBLE_EQ(graph.m_settings.physicalWidth(), MUserChoiceGraph::kDefaultSize);
    ASSERT_EQ(graph.m_elements.count(), 2);
    EXPECT_TRUE(commandOf(graph.m_elements.elementAt(0)).isEmpty());
    EXPECT_EQ(commandOf(graph.m_elements.elementAt(1)), "y >= x^2");
}

// --- Redrawing ----------------------------------------------------------------

TEST(MAddGraphDialogsTest, AnAnswerRowRedrawsOnlyTheAnswerPreviewAndEverythingElseBoth)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg dialog;
    // Makes the answer rows usable; outside a work figure their list is disabled.
    childOf<QRadioButton>(dialog, "workShape")->click();
    const struct
    {
        const char* what;
        std::function<void(MAddGraphToQuestionDlg&)> edit;
        // How many redraws the edit adds to each preview. A question row counts for both, because
        // the answer key shows the question's elements too. The unit shown changes neither, as the
        // stored size stays the same.
        int question;
        int answer;
    } edits[] = {
        {"answer keystroke",
         [](MAddGraphToQuestionDlg& d) { QTest::keyClick(d.answerElements()->rowAt(0)->textField(), 'x'); }, 0, 1},
        {"answer thickness",
         [](MAddGraphToQuestionDlg& d) { d.answerElements()->rowAt(1)->thicknessCombo()->setCurrentIndex(2); }, 0,
         1},
        {"question keystroke",
         [](MAddGraphToQuestionDlg& d) { QTest::keyClick(d.questionElements()->rowAt(1)->textField(), 'y'); }, 1,
         1},
        {"graph option", [](MAddGraphToQuestionDlg& d) { childOf<QSpinBox>(d, "xMax")->setValue(5); }, 1, 1},
        {"check box", [](MAddGraphToQuestionDlg& d) { childOf<QCheckBox>(d, "labelAxes")->click(); }, 1, 1},
        {"units shown", [](MAddGraphToQuestionDlg& d) { childOf<QComboBox>(d, "physicalUnits")->setCurrentIndex(1); },
         0, 0},
    };
    for (const auto& e : edits) {
        // The counters run on from edit to edit, so each edit is judged by the difference.
        const int question = dialog.questionRedrawCount();
        const int answer = dialog.answerRedrawCount();
        e.edit(dialog);
        EXPECT_EQ(dialog.questionRedrawCount() - question, e.question) << e.what;
        EXPECT_EQ(dialog.answerRedrawCount() - answer, e.answer) << e.what;
    }
}

TEST(MAddGraphDialogsTest, TheWorkFigureKeepsTheTextAboveAndTheKeyDrawsBothListsOnOnePlane)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg dialog;
    dialog.questionElements()->rowAt(0)->textField()->setText("circle(0, 0, 3)");
    childOf<QRadioButton>(dialog, "above")->click();
    PreviewLines lines = linesOf(dialog.questionPartPreview());
    // The plane, the blank line and the text: the same three lines as below the text, in reverse
    // order.
    ASSERT_EQ(lines.texts.size(), 3);
    EXPECT_NE(lines.shapes[0], nullptr) << "above the text: the plane first";
    EXPECT_EQ(lines.texts[2], "<Question Text>");

    childOf<QRadioButton>(dialog, "workShape")->click();
    EXPECT_FALSE(childOf<QRadioButton>(dialog, "above")->isEnabled());
    EXPECT_TRUE(childOf<QRadioButton>(dialog, "above")->isChecked()) << "the choice stays stored";
    // Changing to a work figure alters how the preview is stacked but not the stored value, so
    // leaving it again can bring "above" back.
    EXPECT_TRUE(dialog.graph().m_bBelow == 0);
    EXPECT_TRUE(childOf<QRadioButton>(dialog, "always")->isEnabled());
    EXPECT_TRUE(dialog.answerElements()->isEnabled());
    lines = linesOf(dialog.questionPartPreview());
    ASSERT_EQ(lines.texts.size(), 3);
    EXPECT_EQ(lines.texts[0], "<Question Text>") << "a work figure stands under the text";

    const MShape* questionOnly = planeOf(dialog.answerPartPreview());
    ASSERT_NE(questionOnly, nullptr);
    // The number is read now because the next edit redraws the preview, after which the old plane
    // is not to be used. It covers the axes and grid as well as the question's circle.
    const int before = questionOnly->elementCount();
    dialog.answerElements()->rowAt(0)->textField()->setText("circle(1, 1, 1)");
    // Fetched again after the redraw instead of going on with the earlier pointer.
    const MShape* key = planeOf(dialog.answerPartPreview());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->elementCount(), before + 1) << "the answer's circle joins the question's on one plane";
    // Drawing the question's elements a second time, for the key, leaves no error on their rows.
    EXPECT_TRUE(dialog.questionElements()->rowAt(0)->elementValue().errorText().isEmpty());
}

TEST(MAddGraphDialogsTest, ARejectedCommandShowsTheGraphsMessageAtTheNextKeystroke)
{
    SettingsSandbox sandbox;
    MAddGraphToChoiceDlg dialog;
    MUserGraphElementWidget* row = dialog.graphElements()->rowAt(0);
    // The command is left unfinished, so that the two keystrokes that complete it can be counted
    // on their own.
    QTest::keyClicks(row->textField(), "circle(0, 0, -");
    const int before = dialog.redrawCount();
    // Completes "circle(0, 0, -2)", a circle with a negative radius, which the graph turns down.
    QTest::keyClicks(row->textField(), "2)");
    EXPECT_EQ(dialog.redrawCount() - before, 2) << "one redraw per keystroke";
    const QString error = QString::fromUtf8(row->elementValue().errorText().data());
    EXPECT_FALSE(error.isEmpty());
    // The element's message and the label's tool tip have to be the same text, together with a
    // visible icon.
    EXPECT_EQ(row->warningLabel()->toolTip(), error);
    EXPECT_FALSE(row->warningLabel()->pixmap().isNull());
    // Three backspaces take away ")", "2" and "-". Typing "2)" then gives "circle(0, 0, 2)", which
    // is accepted, and the warning goes.
    QTest::keyClick(row->textField(), Qt::Key_Backspace);
    QTest::keyClick(row->textField(), Qt::Key_Backspace);
    QTest::keyClick(row->textField(), Qt::Key_Backspace);
    QTest::keyClicks(row->textField(), "2)");
    EXPECT_TRUE(row->warningLabel()->toolTip().isEmpty());
}

// An empty range (0 to 0 is reachable here) draws no commands; the rows must
// not keep warnings of a drawing that is no longer shown.
TEST(MAddGraphDialogsTest, AnUndrawableRangeClearsTheRowsWarnings)
{
    SettingsSandbox sandbox;
    MAddGraphToChoiceDlg dialog;
    MUserGraphElementWidget* row = dialog.graphElements()->rowAt(0);
    // A negative radius gives the row a warning to begin with; without one the later checks would
    // prove nothing.
    row->textField()->setText("circle(0, 0, -2)");
    ASSERT_FALSE(row->warningLabel()->toolTip().isEmpty());
    // The default range ends at 8, so x now runs from 0 to 8.
    childOf<QSpinBox>(dialog, "xMin")->setValue(0);
    ASSERT_FALSE(row->warningLabel()->toolTip().isEmpty()) << "0 to 8 is a plane";
    // Now x runs from 0 to 0 and has no extent. The command is no longer tried, so its warning has
    // to go as well.
    childOf<QSpinBox>(dialog, "xMax")->setValue(0);
    EXPECT_TRUE(row->warningLabel()->toolTip().isEmpty());
    EXPECT_TRUE(row->warningLabel()->pixmap().isNull());
    const PreviewLines lines = linesOf(dialog.preview());
    ASSERT_EQ(lines.shapes.size(), 3);
    ASSERT_NE(lines.shapes[2], nullptr);
    // The plane keeps its place as the third line but has neither axes nor curves.
    EXPECT_EQ(lines.shapes[2]->elementCount(), 0) << "an empty plane";
    // The row's text was not touched, so the redraw alone has to find the error again.
    childOf<QSpinBox>(dialog, "xMax")->setValue(8);
    EXPECT_FALSE(row->warningLabel()->toolTip().isEmpty()) << "the warning comes back with the plane";
}

// --- Ranges -------------------------------------------------------------------

TEST(MAddGraphDialogsTest, RangesAreKeptAroundZero)
{
    SettingsSandbox sandbox;
    const struct
    {
        // Lower limits are held between -1000000 and 0, upper ones between 0 and 1000000: 5 typed
        // as xMin becomes 0, and 2000000 typed as yMax becomes 1000000. Zero thus stays within the
        // range.
        const char* control;
        int typed;
        int kept;
    } cases[] = {{"xMin", 5, 0},   {"xMin", -7, -7}, {"yMin", 1, 0},        {"xMax", -3, 0},
                 {"xMax", 9, 9},   {"yMax", -1, 0},  {"xMin", -2000000, -1000000}, {"yMax", 2000000, 1000000}};
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    for (const auto& c : cases) {
        childOf<QSpinBox>(question, c.control)->setValue(c.typed);
        childOf<QSpinBox>(choice, c.control)->setValue(c.typed);
    }
    // Any name other than the first three reads yMax.
    const auto fieldOf = [](const MGraphSettings& s, const QString& name) {
        return name == "xMin" ? s.xMin() : name == "xMax" ? s.xMax() : name == "yMin" ? s.yMin() : s.yMax();
    };
    // The last case of each control decides what is stored.
    for (const char* control : {"xMin", "xMax", "yMin", "yMax"}) {
        // Overwritten by each matching row, so the last one wins: xMin ends at -1000000, xMax at
        // 9, yMin at 0 and yMax at 1000000.
        int expected = 0;
        for (const auto& c : cases) {
            if (QLatin1String(c.control) == QLatin1String(control))
                expected = c.kept;
        }
        EXPECT_EQ(fieldOf(question.graph().m_settings, control), expected) << control;
        EXPECT_EQ(fieldOf(choice.graph().m_settings, control), expected) << control;
    }

    // A loaded graph beyond the limits is shown clamped, and what is shown
    // is what the preview draws and the dialog hands back.
    MUserChoiceGraph far;
    // Both ranges miss zero: x lies above it and y below. The limits 3 and -4 move to 0, the outer
    // ones stay.
    far.m_settings.setRanges(3, 20, -30, -4);
    choice.setGraph(far);
    EXPECT_EQ(childOf<QSpinBox>(choice, "xMin")->value(), 0);
    EXPECT_EQ(childOf<QSpinBox>(choice, "xMax")->value(), 20);
    EXPECT_EQ(childOf<QSpinBox>(choice, "yMin")->value(), -30);
    EXPECT_EQ(childOf<QSpinBox>(choice, "yMax")->value(), 0);
    // Read without any edit after loading, so the clamped values must have been stored by
    // setGraph() itself.
    const MGraphSettings kept = choice.graph().m_settings;
    EXPECT_EQ(kept.xMin(), 0);
    EXPECT_EQ(kept.xMax(), 20);
    EXPECT_EQ(kept.yMin(), -30);
    EXPECT_EQ(kept.yMax(), 0);
    MUserQuestionGraph farQuestion;
    // The mirror image, x below zero and y above it, tried on the question dialog.
    farQuestion.m_settings.setRanges(-20, -5, 2, 9);
    question.setGraph(farQuestion);
    EXPECT_EQ(question.graph().m_settings.xMax(), 0);
    EXPECT_EQ(question.graph().m_settings.yMin(), 0);
    EXPECT_EQ(question.graph().m_settings.xMin(), -20);
    EXPECT_EQ(far.m_settings.xMin(), 3) << "the caller's graph stays as it was";
    // A graph within the limits comes back exactly.
    MUserChoiceGraph near;
    // The outermost values allowed and a lower limit of exactly 0 must pass unchanged.
    near.m_settings.setRanges(-1000000, 1000000, 0, 1);
    choice.setGraph(near);
    EXPECT_EQ(choice.graph().m_settings.xMin(), -1000000);
    EXPECT_EQ(choice.graph().m_settings.xMax(), 1000000);
    EXPECT_EQ(choice.graph().m_settings.yMin(), 0);
    EXPECT_EQ(choice.graph().m_settings.yMax(), 1);
}

// --- The size unit ------------------------------------------------------------

TEST(MAddGraphDialogsTest, TheSizeUnitComesFromThePageSetupAndGoesBackOnClosing)
{
    SettingsSandbox sandbox;
    const struct
    {
        // The saved unit: 0 is inches and 1 centimetres. An invalid QVariant stands for no saved
        // value, and 7 and -1 are out of range; these three are shown as inches.
        QVariant stored;
        int shownIndex;
        // 2 inches are 5.08 cm. 1.3 inches are 3.302 cm, which the box shows as 3.3.
        double questionShown;
        double choiceShown;
    } cases[] = {{QVariant(), 0, 2.0, 1.3}, {1, 1, 5.08, 3.3}, {0, 0, 2.0, 1.3}, {7, 0, 2.0, 1.3}, {-1, 0, 2.0, 1.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        if (c.stored.isValid())
            QSettings().setValue("Defaults/MarginUnits", c.stored);
        else
            QSettings().remove("Defaults/MarginUnits");
        {
            MAddGraphToQuestionDlg question;
            EXPECT_EQ(childOf<QComboBox>(question, "physicalUnits")->currentIndex(), c.shownIndex);
            EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(question, "physicalWidth")->value(), c.questionShown);
            // The stored size does not go through the shown number, so it is exact here.
            EXPECT_DOUBLE_EQ(question.graph().m_settings.physicalWidth(), 2880.0) << "twips whatever is shown";
            // A unit the box does not hold must not read the shown inches
            // back as centimetres.
            childOf<QCheckBox>(question, "drawGrid")->click();
            EXPECT_DOUBLE_EQ(question.graph().m_settings.physicalWidth(), 2880.0);
            // Entering the shown number converts it back: 5.08 / 2.54 * 1440 = 2880, with a twip
            // allowed for rounding.
            childOf<QDoubleSpinBox>(question, "physicalWidth")->setValue(c.questionShown);
            EXPECT_NEAR(question.graph().m_settings.physicalWidth(), 2880.0, 1.0);
        }
        {
            MAddGraphToChoiceDlg choice;
            EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(choice, "physicalHeight")->value(), c.choiceShown);
            // Switching to the other unit and closing stores that unit.
            childOf<QComboBox>(choice, "physicalUnits")->setCurrentIndex(1 - c.shownIndex);
        }
        // Read after the block has ended, since it is the end of the dialog's life that stores the
        // unit; the dialog was neither shown nor accepted.
        EXPECT_EQ(QSettings().value("Defaults/MarginUnits").toInt(), 1 - c.shownIndex);
    }
}

TEST(MAddGraphDialogsTest, ResetRestoresEachDialogsStandardSizeInTheShownUnit)
{
    SettingsSandbox sandbox;
    const struct
    {
        int units;
        double question;
        double choice;
    } cases[] = {{0, 2.0, 1.3}, {1, 5.08, 3.3}};
    for (const auto& c : cases) {
        // Set before the dialogs are made, as they take the unit over when they open.
        QSettings().setValue("Defaults/MarginUnits", c.units);
        MAddGraphToQuestionDlg question;
        MAddGraphToChoiceDlg choice;
        for (QDialog* dialog : {static_cast<QDialog*>(&question), static_cast<QDialog*>(&choice)}) {
            // Moves the width off its standard value, so that the reset has something to undo.
            childOf<QDoubleSpinBox>(*dialog, "physicalWidth")->setValue(7.0);
            childOf<QToolButton>(*dialog, "resetPhysicalSize")->click();
        }
        EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(question, "physicalWidth")->value(), c.question);
        EXPECT_DOUBLE_EQ(childOf<QDoubleSpinBox>(choice, "physicalWidth")->value(), c.choice);
        EXPECT_NEAR(question.graph().m_settings.physicalWidth(), 2880.0, 1.0);
        // 1.3 inches are 1872 twips, but 3.3 cm come to about 1870.9. The tolerance of 6 covers
        // one step of the box, as 0.01 cm is about 5.7 twips.
        EXPECT_NEAR(choice.graph().m_settings.physicalWidth(), 1872.0, 6.0);
    }
}

// --- Help and the form --------------------------------------------------------

TEST(MAddGraphDialogsTest, HelpOpensEachDialogsPageAndTheDialogStaysOpen)
{
    SettingsSandbox sandbox;
    // Declared before the scope that refers to it, so it is destroyed after it.
    RecordingOpener recorder;
    ScopedUrlOpener scope(recorder);
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    const struct
    {
        QDialog* dialog;
        const char* fragment;
    } cases[] = {{&question, "/features/configure-question-graph"}, {&choice, "/features/configure-choice-graph"}};
    for (const auto& c : cases) {
        // The recorder is shared by both rows, so it is emptied for the count of one to hold.
        recorder.opened.clear();
        c.dialog->show();
        auto* box = childOf<QDialogButtonBox>(*c.dialog, "buttonBox");
        ASSERT_NE(box->button(QDialogButtonBox::Help), nullptr);
        box->button(QDialogButtonBox::Help)->click();
        ASSERT_EQ(recorder.opened.size(), 1) << c.fragment;
        EXPECT_EQ(recorder.opened.first().fragment(), QLatin1String(c.fragment));
        // This is the check that tells an open dialog from a closed one: result() is 0 for a
        // rejected dialog too.
        EXPECT_TRUE(c.dialog->isVisible());
        EXPECT_EQ(c.dialog->result(), 0);
        c.dialog->hide();
    }
}

TEST(MAddGraphDialogsTest, RecordsDriveTheSameEditsAsTheControls)
{
    // The form can be driven from its records instead of the widgets. A record is changed first,
    // then the dialog is told through formWidgetChanged() or formWidgetNotified(), and the graph
    // must end up as it would after a click.
    SettingsSandbox sandbox;
    MAddGraphToChoiceDlg choice;
    OvForm& form = choice.formObject().form();
    EXPECT_EQ(form.m_title, "Insert Graph");
    EXPECT_EQ(form.group("auto:groupBox#0").size(), 2);
    EXPECT_NE(choice.formObject().buttonRecord(MFormObject::OkButton)->m_widget, nullptr);
    // The dialog has no such button, so its record exists without a widget.
    EXPECT_EQ(choice.formObject().buttonRecord(MFormObject::RestoreDefaultsButton)->m_widget, nullptr);

    // A preset chosen through its record's menu.
    choice.formWidgetNotified(choice.record("logicalSizePresets"), 4);
    EXPECT_EQ(choice.graph().m_settings.xMax(), 4);
    EXPECT_EQ(choice.graph().m_settings.xUnitKind(), 3);
    EXPECT_EQ(choice.graph().m_settings.yMin(), -2);

    // The placement through its record.
    OvWidget* above = choice.record("above");
    above->setChecked(true);
    // Setting the record is not enough for a real change by the user; this call is what carries it
    // on to the graph and the preview.
    choice.formWidgetChanged(above, 1);
    EXPECT_EQ(choice.graph().m_bBelow, 0);
    EXPECT_NE(linesOf(choice.preview()).shapes.value(0), nullptr);

    // The list's link adds a row; a row's text record edits its element.
    OvWidget* link = form.findWidget("addQuestionElement");
    ASSERT_NE(link, nullptr);
    // Does what a click on the list's link does, and the third row appears.
    choice.formWidgetChanged(link, 1);
    EXPECT_EQ(choice.graphElements()->rowCount(), 3);
    OvWidget* text = form.findWidget("text");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->m_widget, choice.graphElements()->rowAt(0)->textField()) << "bound to the first row";
    const int before = choice.redrawCount();
    // With the signals blocked, the text reaches the field without the dialog hearing of it from
    // there. The command and the one redraw checked below can then come only from
    // formWidgetChanged().
    text->m_widget->blockSignals(true);
    text->setText("y = 1");
    text->m_widget->blockSignals(false);
    choice.formWidgetChanged(text, 0);
    EXPECT_EQ(commandOf(choice.graph().m_elements.elementAt(0)), "y = 1");
    EXPECT_EQ(choice.redrawCount() - before, 1);

    MAddGraphToQuestionDlg question;
    OvWidget* workShape = question.record("workShape");
    workShape->setChecked(true);
    question.formWidgetChanged(workShape, 1);
    // The work figure is placement 0; part of the question is 1.
    EXPECT_EQ(question.graph().m_nPlacement, 0);
    EXPECT_TRUE(question.record("answerElements")->isEnabled());
    // The record follows the widget: the position against the text is disabled for a work figure.
    EXPECT_FALSE(question.record("below")->isEnabled());
    question.formWidgetNotified(question.record("logicalSizePresets"), 99);
    EXPECT_EQ(question.graph().m_settings.xMin(), -8) << "an unknown preset is the \u00B18 row";
}

} // namespace addgraphdlgtest

namespace addgraphdlgtest {

// --- What the dialogs look like -----------------------------------------------

// Saves a grab of each dialog as opened, after typing a circle and a
// function, and in the dark scheme, for a person to look at: into
// $ZPC_TEST_PNG_DIR when set, else a temporary folder.
QString grabFolder()
{
    const QString folder = qEnvironmentVariableIsSet("ZPC_TEST_PNG_DIR")
                               ? qEnvironmentVariable("ZPC_TEST_PNG_DIR")
                               : QDir::tempPath() + QStringLiteral("/zpc-graph-dialogs");
    // Creates missing parent folders as well, and an existing folder is no error.
    QDir().mkpath(folder);
    return folder;
}

// Shows the dialog just long enough to draw it, saves the picture and hides the dialog again. The
// image is returned whether or not it could be saved, so the checks do not depend on the folder.
QImage grabShown(QDialog& dialog, const QString& file)
{
    dialog.show();
    // Lets the pending layout and paint events run, so that the grab has the final geometry.
    QCoreApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    image.save(grabFolder() + QLatin1Char('/') + file);
    dialog.hide();
    return image;
}

// The share of the preview's pixels that are not its light background: the
// plane's gridlines, axes and curves.
double inkIn(const QImage& image, const QRect& area)
{
    // In this format a pixel is one QRgb, which the cast of the scan lines below relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Cut to the image, so that a preview reaching beyond the grab is not read outside the pixels.
    const QRect inside = area.intersected(pixels.rect());
    if (inside.isEmpty())
        return 0.0;
    // Sampled two pixels in from the corner, clear of a thin frame around the preview.
    const QRgb background = pixels.pixel(inside.topLeft() + QPoint(2, 2));
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside, hence the "<=".
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (line[x] != background)
                ++ink;
        }
    }
    return double(ink) / double(inside.width() * inside.height());
}

// The child's rectangle in the dialog's coordinates, which are those of the grab. The child may be
// nested deeply, but the dialog has to be among its parents.
QRect areaIn(QWidget& dialog, QWidget* child)
{
    return QRect(child->mapTo(&dialog, QPoint(0, 0)), child->size());
}

TEST(MAddGraphDialogsTest, GrabsShowThePlaneTheTypedCommandsAndTheDarkIcons)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    const QImage questionOpened = grabShown(question, "question-default.png");
    const QImage choiceOpened = grabShown(choice, "choice-default.png");
    ASSERT_FALSE(questionOpened.isNull());
    // The amount with no command typed, axes and grid only. It is the base that the typed pictures
    // have to exceed.
    const double emptyQuestion = inkIn(questionOpened, areaIn(question, question.questionPartPreview()));
    const double emptyChoice = inkIn(choiceOpened, areaIn(choice, choice.preview()));
    EXPECT_GT(emptyQuestion, 0.01) << "the plane shows";
    EXPECT_GT(emptyChoice, 0.01) << "the plane shows";

    // The same two commands go into both dialogs, typed key by key as a user would.
    for (MUserGraphElementListWidget* list : {question.questionElements(), choice.graphElements()}) {
        QTest::keyClicks(list->rowAt(0)->textField(), "circle(1, 2, 4)");
        QTest::keyClicks(list->rowAt(1)->textField(), "y = x^2 - 3");
    }
    const QImage questionTyped = grabShown(question, "question-typed.png");
    const QImage choiceTyped = grabShown(choice, "choice-typed.png");
    EXPECT_GT(inkIn(questionTyped, areaIn(question, question.questionPartPreview())), emptyQuestion);
    EXPECT_GT(inkIn(choiceTyped, areaIn(choice, choice.preview())), emptyChoice);

    // As the work figure, with the answer's line over the question's.
    childOf<QRadioButton>(question, "workShape")->click();
    // Typed after the click on "workShape", because the answer rows are disabled before it.
    QTest::keyClicks(question.answerElements()->rowAt(0)->textField(), "y = -x + 1");
    const QImage workFigure = grabShown(question, "question-work-figure.png");
    // Compared as shares of each preview's own area. The factor leaves room for the two previews
    // being of different size and content.
    EXPECT_GT(inkIn(workFigure, areaIn(question, question.answerPartPreview())),
              inkIn(workFigure, areaIn(question, question.questionPartPreview())) * 0.8)
        << "the key shows the question's commands too";

    // The dark scheme arrives as a dark application palette (the scheme
    // follows the window colour where Qt cannot name it).
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(0x20, 0x20, 0x20), QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Link, QColor(0x4C, 0xA3, 0xFF));
    QApplication::setPalette(dark);
    // Widgets learn of a new palette through events, which are delivered here before the grab.
    QCoreApplication::processEvents();
    const QImage questionDark = grabShown(question, "question-dark.png");
    grabShown(choice, "choice-dark.png");
    QComboBox* thickness = question.questionElements()->rowAt(0)->thicknessCombo();
    // Rendered while the dark palette is in force. At a pixel ratio of 1 the picture is 50 by 10,
    // so (25, 4) lies in the middle of the line's bar.
    const QImage icon = thickness->itemIcon(1).pixmap(QSize(50, 10), 1.0).toImage();
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_EQ(icon.pixelColor(25, 4).rgb() & 0xFFFFFF, 0xEBEBEBu) << "the light bar on dark";
    // A point close to the left edge at half height, which shows the window's own background.
    EXPECT_LT(questionDark.pixelColor(5, questionDark.height() / 2).lightness(), 128) << "the window is dark";
    // The same icon is asked for again, so a picture kept from the dark scheme would be noticed.
    const QImage back = thickness->itemIcon(1).pixmap(QSize(50, 10), 1.0).toImage();
    EXPECT_EQ(back.pixelColor(25, 4).rgb() & 0xFFFFFF, 0x036AB4u) << "and back";
}

} // namespace addgraphdlgtest

namespace addgraphdlgtest {

// A record of the general Container kind does not say what its widget is, so it also carries a
// class name. That name has to agree with the class of the widget it is bound to.
TEST(MAddGraphDialogsTest, GenericRecordsNameTheClassOfTheirWidget)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    const struct
    {
        OvForm* form;
        const char* record;
        const char* className;
    } cases[] = {
        {&question.formObject().form(), "questionElements", "MUserGraphElementListWidget"},
        {&question.formObject().form(), "answerElements", "MUserGraphElementListWidget"},
        {&question.formObject().form(), "scrollArea", "QScrollArea"},
        {&question.formObject().form(), "scrollArea_2", "QScrollArea"},
        {&question.formObject().form(), "questionElement_1", "MUserGraphElementWidget"},
        {&question.formObject().form(), "questionElement_2#1", "MUserGraphElementWidget"},
        {&choice.formObject().form(), "graphElements", "MUserGraphElementListWidget"},
        {&choice.formObject().form(), "scrollArea", "QScrollArea"},
        {&choice.formObject().form(), "questionElement_2", "MUserGraphElementWidget"},
    };
    for (const auto& c : cases) {
        // Names are looked up per form, since both dialogs have a "scrollArea".
        OvWidget* record = c.form->findWidget(QLatin1String(c.record));
        ASSERT_NE(record, nullptr) << c.record;
        EXPECT_EQ(record->m_kind, OvWidget::Container) << c.record;
        EXPECT_EQ(record->m_className, QLatin1String(c.className)) << c.record;
        ASSERT_NE(record->m_widget, nullptr) << c.record;
        // inherits() asks Qt's class information, so the name in the record is checked against the
        // real type and not against another text.
        EXPECT_TRUE(record->m_widget->inherits(c.className)) << c.record << " is bound to its class";
    }
    // A row added later describes itself the same way.
    choice.formWidgetChanged(choice.formObject().form().findWidget("addQuestionElement"), 1);
    // A row added at run time is found under its class name, unlike the rows present from the
    // start, which have names of their own.
    OvWidget* added = choice.formObject().form().findWidget("MUserGraphElementWidget");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_className, "MUserGraphElementWidget");
    // A check box has a kind that says enough, so its class name stays empty.
    EXPECT_TRUE(choice.formObject().form().findWidget("labelAxes")->m_className.isEmpty());
}

} // namespace addgraphdlgtest

namespace addgraphdlgtest {

// The records describe the widgets they are bound to: a name, text, tool tip
// or range that differs between the two would drive the form wrongly.
TEST(MAddGraphDialogsTest, EveryRecordIsBoundToAWidgetThatMatchesIt)
{
    SettingsSandbox sandbox;
    MAddGraphToQuestionDlg question;
    MAddGraphToChoiceDlg choice;
    for (QDialog* dialog : {static_cast<QDialog*>(&question), static_cast<QDialog*>(&choice)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        // qobject_cast finds an interface only if the class declares it to Qt, while dynamic_cast
        // needs no such declaration. They differ if the declaration is left out.
        EXPECT_EQ(qobject_cast<OvFormHost*>(dialog), dynamic_cast<OvFormHost*>(dialog));
        OvForm& form = dialog == &question ? question.formObject().form() : choice.formObject().form();
        EXPECT_EQ(form.m_objectName, dialog->objectName());
        EXPECT_EQ(form.m_context, dialog->objectName());
        int checked = 0;
        // The records still to be visited. Taking from the front and adding the children at the
        // back walks the tree level by level.
        QList<OvWidget*> pending{&form};
        while (!pending.isEmpty()) {
            OvWidget* record = pending.takeFirst();
            // The rows describe themselves (their own tests cover them).
            if (record->m_className != QLatin1String("MUserGraphElementListWidget"))
                pending.append(record->m_children);
            // The form itself and layout items have no control to compare with, but their children
            // have been queued by now.
            if (record == &form || record->isLayoutItem())
                continue;
            ++checked;
            ASSERT_NE(record->m_widget, nullptr) << record->m_objectName.toStdString();
            QWidget* widget = record->m_widget;
            EXPECT_EQ(widget->objectName(), record->m_objectName);
            // A record without a tool tip is passed over, except for spin boxes, where an empty
            // one must match an empty one.
            if (!record->m_toolTip.isEmpty() || record->m_kind == OvWidget::SpinBox) {
                EXPECT_EQ(widget->toolTip(), record->m_toolTip) << record->m_objectName.toStdString();
            }
            // QSpinBox and QDoubleSpinBox are not derived from each other, so each needs a branch;
            // the second also compares the decimals.
            if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
                EXPECT_EQ(spin->minimum(), record->m_minimum) << record->m_objectName.toStdString();
                EXPECT_EQ(spin->maximum(), record->m_maximum) << record->m_objectName.toStdString();
            } else if (auto* size = qobject_cast<QDoubleSpinBox*>(widget)) {
                EXPECT_EQ(size->minimum(), record->m_minimum);
                EXPECT_EQ(size->maximum(), record->m_maximum);
                EXPECT_EQ(size->decimals(), record->m_decimals);
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                // The whole list is compared, because a choice is passed on by its index and a
                // different order would select the wrong entry.
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items.append(combo->itemText(i));
                EXPECT_EQ(items, record->m_items) << record->m_objectName.toStdString();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                // QAbstractButton covers push, tool and radio buttons and check boxes alike.
                EXPECT_EQ(button->text(), record->m_text) << record->m_objectName.toStdString();
            } else if (auto* label = qobject_cast<QLabel*>(widget);
                       label && record->m_kind == OvWidget::Label && !record->m_text.isEmpty()) {
                // Reached only for labels whose record has a text; a label that shows a picture,
                // for example, has none to compare.
                EXPECT_EQ(label->text(), record->m_text) << record->m_objectName.toStdString();
            }
        }
        // Guards against a walk that ends early and would otherwise pass with next to nothing
        // compared.
        EXPECT_GT(checked, 30);
    }
}

} // namespace addgraphdlgtest

namespace addgraphdlgtest {

// The editor's flow: the dialog runs modally and only the OK button
// accepts it; Help leaves it running.
TEST(MAddGraphDialogsTest, OkAcceptsCancelRejectsAndHelpKeepsTheDialogRunning)
{
    SettingsSandbox sandbox;
    RecordingOpener recorder;
    ScopedUrlOpener scope(recorder);
    const struct
    {
        QDialogButtonBox::StandardButton button;
        int result;
    } cases[] = {{QDialogButtonBox::Ok, QDialog::Accepted}, {QDialogButtonBox::Cancel, QDialog::Rejected}};
    for (const auto& c : cases) {
        MAddGraphToChoiceDlg dialog;
        auto* box = childOf<QDialogButtonBox>(dialog, "buttonBox");
        // exec() does not return until the dialog is closed, so the clicks have to come from
        // within its event loop. The timer is set beforehand and fires once that loop runs. The
        // last click closes the dialog; without it the test would hang.
        QTimer::singleShot(0, &dialog, [&] {
            // Clicked first: if Help closed the dialog, the result would not be the one expected
            // from the second button.
            box->button(QDialogButtonBox::Help)->click();
            dialog.graphElements()->rowAt(0)->textField()->setText("y = 2");
            box->button(c.button)->click();
        });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(recorder.opened.size(), 1);
        // The recorder outlives the dialog of this round, so the next round starts from an empty
        // list.
        recorder.opened.clear();
        // True after Cancel as well: the dialog does not roll its copy back, so a caller must look
        // at the result of exec() before taking the graph.
        EXPECT_EQ(commandOf(dialog.graph().m_elements.elementAt(0)), "y = 2") << "the dialog's own copy";
    }
}

} // namespace addgraphdlgtest
