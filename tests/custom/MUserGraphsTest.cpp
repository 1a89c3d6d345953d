/*
 * Checks the graphs that belong to a question or to an answer choice: how their records are
 * stored, loaded and refused, how copies behave, and what figures they build. buildQuestionGraph
 * draws the element lists on planes made from the settings and either stacks the plane with the
 * prompt or sets a work shape and an answer shape. buildChoiceGraph leaves its text alone and
 * returns a new run of text and plane. Drawing leaves its errors in the graph's own elements, so
 * tests look at the lists again after a build. Record and copy tests compare serialized bytes,
 * which covers the stored fields together.
 */
#include "custom/MUserChoiceGraph.h"
#include "custom/MUserQuestionGraph.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/MUserGraphElement.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

namespace usergraphstest {

// Returns a bare pointer because that is what a list's append takes; each call in these tests
// passes the result straight on to it.
MUserGraphElement* commandElement(const char* command, int color = 0x00FF00, double thickness = 2.0)
{
    auto* element = new MUserGraphElement;
    element->setCommandText(command);
    element->setColor(color);
    element->setThickness(thickness);
    return element;
}

// A question graph far from the defaults in every field.
MUserQuestionGraph unusualQuestionGraph()
{
    MUserQuestionGraph graph;
    // These three fields default to 1, so a 0 that comes back after loading was really read from
    // the record.
    graph.m_nPlacement = 0;
    graph.m_bAlwaysShow = 0;
    graph.m_bBelow = 0;
    graph.m_settings.setPhysicalSize(2000.5, 3100.0);
    graph.m_settings.setRanges(-3, 12, -20, 5);
    graph.m_settings.setAxisOptions(0, 1, 1, 0, 1);
    graph.m_questionElements.append(commandElement("circle(0, 0, 3)", 0x123456, 1.5));
    graph.m_questionElements.append(commandElement("y = 2x"));
    graph.m_answerElements.append(commandElement("line(0, 0, 1, 1)", 0x0000FF, 3.0));
    return graph;
}

template <typename T>
void loadGraphBytes(T& graph, QByteArray bytes)
{
    // The archive works on this call's own copy, so callers can pass const data or a temporary
    // such as the result of left().
    CArchive ar(&bytes, CArchive::Load);
    graph.serialize(ar);
}

// A settings record of the given version with the default fields.
void writeSettingsRecord(CArchive& ar, int32_t version)
{
    // The fields must be exactly those the settings read. In the cases where a later list has the
    // newer version, one field too many or too few here would shift that version number and the
    // load would fail for another reason.
    ar.writeInt(version);
    ar.writeDouble(2880.0);
    ar.writeDouble(2880.0);
    for (int32_t v : {-8, 8, -8, 8, 1, 1})
        ar.writeInt(v);
    for (const char* name : {"x", "y", ""})
        ar.writeString(CString(name));
    for (int32_t v : {1, 1, 0, 1, 0})
        ar.writeInt(v);
}

// A count of 0 means that no element records follow, so the version is the only thing a reader can
// object to.
void writeEmptyElementList(CArchive& ar, int32_t version)
{
    ar.writeInt(version);
    ar.writeInt(0);
}

MMathList textRun(const char* text)
{
    MMathList run;
    run.append(MMathObject(CString(text)));
    return run;
}

// The stacked lines of a run that is one vertical list, else null.
const MVerticalList* stackedLines(const MMathList& run)
{
    if (run.itemCount() != 1)
        return nullptr;
    // The pointer reaches into the run, so the run or the question that holds it must stay alive
    // while the lines are used.
    return run.itemAt(0)->payloadAs<MVerticalList>();
}

// A run keeps a plane as the figure its elements make up (axes, grid,
// numbers and drawn commands), not as a plane with a frame.
const MShape* planeOfLine(const MVerticalList& lines, int index)
{
    // Such a shape can have its elements counted but not its ranges read, which is why
    // expectSameFrame is used only on work and answer shapes.
    return lines.line(index).singleShape();
}

void expectSameFrame(const MGeometryGraph& plane, const MGraphSettings& settings)
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    plane.getRanges(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, settings.xMin());
    EXPECT_EQ(xMax, settings.xMax());
    EXPECT_EQ(yMin, settings.yMin());
    EXPECT_EQ(yMax, settings.yMax());
    EXPECT_DOUBLE_EQ(plane.plotWidth(), settings.physicalWidth());
    EXPECT_DOUBLE_EQ(plane.plotHeight(), settings.physicalHeight());
}

int plainPlaneElements(const MGraphSettings& settings)
{
    // The number of axis, grid and number elements depends on the settings, so it is measured on a
    // fresh plane and not written down as a constant. A plane with drawn commands must hold more
    // than this.
    std::unique_ptr<MGeometryGraph> plane(settings.makeGraph());
    return plane->elementCount();
}

TEST(MUserGraphsTest, DefaultsMatchAQuestionPlaneAndASmallerChoicePlane)
{
    const MUserQuestionGraph question;
    EXPECT_EQ(question.m_nPlacement, 1);
    EXPECT_EQ(question.m_bAlwaysShow, 1);
    EXPECT_EQ(question.m_bBelow, 1);
    EXPECT_DOUBLE_EQ(question.m_settings.physicalWidth(), 2880.0);
    // Counts cannot be negative, so a sum of 0 means that both lists are empty.
    EXPECT_EQ(question.m_questionElements.count() + question.m_answerElements.count(), 0);

    const MUserChoiceGraph choice;
    EXPECT_EQ(choice.m_bBelow, 1);
    EXPECT_DOUBLE_EQ(choice.m_settings.physicalWidth(), 1872.0);
    EXPECT_DOUBLE_EQ(choice.m_settings.physicalHeight(), 1872.0);
    EXPECT_EQ(choice.m_settings.xMin(), -8);
    EXPECT_EQ(choice.m_settings.yMax(), 8);
}

TEST(MUserGraphsTest, QuestionRecordRoundTripsAndKeepsItsOrder)
{
    MUserQuestionGraph source = unusualQuestionGraph();
    // These bytes serve twice: first they are read field by field, then they are compared with
    // what the reloaded graph stores.
    const QByteArray bytes = serializedBytes(source);

    QByteArray head = bytes;
    CArchive ar(&head, CArchive::Load);
    // A round trip alone would not notice a new field order that storing and loading agree on.
    // These direct reads would, and records already stored depend on that order.
    EXPECT_EQ(ar.readInt(), 1) << "version";
    EXPECT_EQ(ar.readInt(), 0) << "placement";
    EXPECT_EQ(ar.readInt(), 0) << "always show";
    EXPECT_EQ(ar.readInt(), 0) << "below";
    MGraphSettings settings;
    settings.serialize(ar);
    EXPECT_DOUBLE_EQ(settings.physicalWidth(), 2000.5);
    MUserGraphElementList questionRows, answerRows;
    // Two question rows against one answer row: the counts tell the lists apart if their order
    // were ever swapped.
    questionRows.serialize(ar);
    answerRows.serialize(ar);
    EXPECT_EQ(questionRows.count(), 2);
    ASSERT_EQ(answerRows.count(), 1);
    EXPECT_EQ(QString(answerRows.elementAt(0)->commandText().data()), "line(0, 0, 1, 1)");

    MUserQuestionGraph loaded = reloaded(source);
    // Equal bytes cover the stored fields together; the checks below name a few of them, so that a
    // failure is easier to place.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_nPlacement, 0);
    EXPECT_EQ(loaded.m_settings.yMin(), -20);
    ASSERT_EQ(loaded.m_questionElements.count(), 2);
    EXPECT_EQ(loaded.m_questionElements.elementAt(0)->color(), 0x123456);
    EXPECT_DOUBLE_EQ(loaded.m_questionElements.elementAt(0)->thickness(), 1.5);
}

TEST(MUserGraphsTest, ChoiceRecordRoundTripsAndKeepsItsOrder)
{
    MUserChoiceGraph source;
    source.m_bBelow = 0;
    source.m_settings.setRanges(-2, 30, -1, 1);
    source.m_elements.append(commandElement("y < x^2", 0x00AA00, 0.5));
    const QByteArray bytes = serializedBytes(source);

    QByteArray head = bytes;
    CArchive ar(&head, CArchive::Load);
    // A choice record has neither placement nor always-show field: the version is followed by the
    // below flag and then by the settings.
    EXPECT_EQ(ar.readInt(), 1) << "version";
    EXPECT_EQ(ar.readInt(), 0) << "below";
    MGraphSettings settings;
    settings.serialize(ar);
    EXPECT_EQ(settings.xMax(), 30);

    MUserChoiceGraph loaded = reloaded(source);
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_bBelow, 0);
    ASSERT_EQ(loaded.m_elements.count(), 1);
    EXPECT_EQ(QString(loaded.m_elements.elementAt(0)->commandText().data()), "y < x^2");
}

// Newer outer records, newer inner records and records cut short are all
// refused, and the graph keeps every field it had.
TEST(MUserGraphsTest, RefusedQuestionRecordsLeaveTheGraphAsItWas)
{
    // Starts far from the defaults, so a load that reset or partly filled the graph before
    // throwing would show in the bytes.
    MUserQuestionGraph target = unusualQuestionGraph();
    const QByteArray before = serializedBytes(target);

    struct Versions
    {
        int32_t outer, settings, questionRows, answerRows;
    };
    // Each case raises a single version above 1. In Versions{1, 1, 1, 5} everything up to the
    // answer rows reads well, and still none of it may reach the target: loading has to finish
    // reading before it changes the graph.
    for (const Versions v : {Versions{2, 1, 1, 1}, Versions{1000, 1, 1, 1}, Versions{1, 2, 1, 1},
                             Versions{1, 1, 2, 1}, Versions{1, 1, 1, 5}}) {
        const QByteArray bytes = storeToBytes([&](CArchive& ar) {
            ar.writeInt(v.outer);
            // The target holds 0 in these three fields, so taking over even one of them from a
            // refused record would change its bytes.
            for (int32_t field : {1, 1, 1})
                ar.writeInt(field);
            writeSettingsRecord(ar, v.settings);
            writeEmptyElementList(ar, v.questionRows);
            writeEmptyElementList(ar, v.answerRows);
        });
        EXPECT_THROW(loadGraphBytes(target, bytes), MLoadingFutureVersionException)
            << v.outer << v.settings << v.questionRows << v.answerRows;
        EXPECT_EQ(serializedBytes(target), before);
    }
    MUserQuestionGraph other;
    // A whole record of the current version, so the missing tail is the only reason for the loads
    // below to fail.
    const QByteArray whole = serializedBytes(other);
    // With ints of four bytes, 6 ends inside the second int and 20 right after the version of the
    // settings. The last cut drops just the final byte, when nearly everything has been read. Any
    // exception will do here, whereas the version cases ask for one type.
    for (int cut : {6, 20, int(whole.size()) - 1}) {
        EXPECT_ANY_THROW(loadGraphBytes(target, whole.left(cut)));
        EXPECT_EQ(serializedBytes(target), before) << "cut at " << cut;
    }
}

TEST(MUserGraphsTest, RefusedChoiceRecordsLeaveTheGraphAsItWas)
{
    MUserChoiceGraph target;
    target.m_bBelow = 0;
    target.m_elements.append(commandElement("circle(1, 1, 1)"));
    const QByteArray before = serializedBytes(target);
    struct Versions
    {
        int outer;
        int settings;
        int rows;
    };
    // The same scheme as for questions with one list fewer: the newer version sits in the outer
    // record, in the settings or in the rows.
    for (const Versions v : {Versions{2, 1, 1}, Versions{1, 3, 1}, Versions{1, 1, 2}}) {
        const QByteArray bytes = storeToBytes([&](CArchive& ar) {
            ar.writeInt(v.outer);
            // The below flag is 1 here and 0 in the target, so a flag taken over too early would
            // show.
            ar.writeInt(1);
            writeSettingsRecord(ar, v.settings);
            writeEmptyElementList(ar, v.rows);
        });
        EXPECT_THROW(loadGraphBytes(target, bytes), MLoadingFutureVersionException)
            << v.outer << v.settings << v.rows;
        EXPECT_EQ(serializedBytes(target), before);
    }
}

TEST(MUserGraphsTest, CopiesAreIndependentAndSelfAssignmentChangesNothing)
{
    MUserQuestionGraph source = unusualQuestionGraph();
    const QByteArray before = serializedBytes(source);
    MUserQuestionGraph copy(source);
    EXPECT_EQ(serializedBytes(copy), before);
    // The three changes touch an element in place, the length of a list and the settings. If the
    // copy shared element pointers with the source, the first would already alter the source's
    // bytes.
    copy.m_questionElements.elementAt(0)->setCommandText("x = 4");
    copy.m_answerElements.append(commandElement("y = 1"));
    copy.m_settings.setRanges(0, 1, 0, 1);
    EXPECT_EQ(serializedBytes(source), before);

    MUserQuestionGraph& alias = source;
    // Emptying the lists before copying from the right-hand side would lose all rows here, since
    // both sides are one object.
    source = alias;
    EXPECT_EQ(serializedBytes(source), before);

    MUserChoiceGraph choice;
    choice.m_elements.append(commandElement("circle(0, 0, 2)"));
    const QByteArray choiceBefore = serializedBytes(choice);
    MUserChoiceGraph assigned;
    // Goes through the assignment operator, where the question copy above went through the copy
    // constructor; both must duplicate the elements.
    assigned = choice;
    assigned.m_elements.elementAt(0)->setColor(0x111111);
    EXPECT_EQ(serializedBytes(choice), choiceBefore);
    MUserChoiceGraph& choiceAlias = choice;
    choice = choiceAlias;
    EXPECT_EQ(serializedBytes(choice), choiceBefore);
}

// Stacked with the text: the prompt becomes one vertical list of the text
// and the plane, in the order `m_bBelow` asks; the answer's rows and the
// always-show flag play no part.
TEST(MUserGraphsTest, StackedQuestionGraphsFollowTheTextOrder)
{
    for (int below : {1, 0}) {
        MUserQuestionGraph graph;
        graph.m_bBelow = below;
        graph.m_bAlwaysShow = 0;
        graph.m_answerElements.append(commandElement("circle(0, 0, 2)"));
        MExpQuestion question;
        const MMathList text = textRun("Sketch the circle.");
        question.setPrompt(text);

        // The build reads the prompt and then replaces it, so setPrompt has to come first. `text`
        // keeps the original for the comparison below.
        graph.buildQuestionGraph(question);

        ASSERT_EQ(question.prompt().itemCount(), 1) << below;
        ASSERT_EQ(question.prompt().itemAt(0)->kind(), MathVerticalList);
        const MVerticalList* lines = stackedLines(question.prompt());
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->lineCount(), 2);
        const int textLine = below ? 0 : 1;
        EXPECT_TRUE(lines->line(textLine).equals(text)) << below;
        const MShape* plane = planeOfLine(*lines, 1 - textLine);
        ASSERT_NE(plane, nullptr) << below;
        // Exactly the count of a plain plane, although the graph has an answer circle: it must not
        // leak into the figure the student sees with the question.
        EXPECT_EQ(plane->elementCount(), plainPlaneElements(graph.m_settings)) << "an empty plane";
        EXPECT_EQ(question.workShape(), nullptr);
        EXPECT_EQ(question.answerShape(), nullptr);
        EXPECT_EQ(question.alwaysShowWorkShape(), 0);
        EXPECT_EQ(graph.m_answerElements.elementAt(0)->drawnShape(), nullptr) << "answer rows are not drawn";
    }
}

TEST(MUserGraphsTest, StackedQuestionGraphsDrawTheQuestionCommands)
{
    MUserQuestionGraph graph;
    graph.m_questionElements.append(commandElement("circle(0, 0, 3)"));
    // A radius of -3 cannot be drawn, yet it does not stop the build: the circle before it is
    // still on the plane, and the error stays with its own element.
    graph.m_questionElements.append(commandElement("circle(0, 0, -3)"));
    MExpQuestion question;
    question.setPrompt(textRun("Name the graph."));
    graph.buildQuestionGraph(question);

    const MVerticalList* lines = stackedLines(question.prompt());
    ASSERT_NE(lines, nullptr);
    const MShape* plane = planeOfLine(*lines, 1);
    ASSERT_NE(plane, nullptr);
    EXPECT_GT(plane->elementCount(), plainPlaneElements(graph.m_settings));
    EXPECT_TRUE(graph.m_questionElements.elementAt(0)->errorText().isEmpty());
    EXPECT_FALSE(graph.m_questionElements.elementAt(1)->errorText().isEmpty()) << "a failed command keeps its error";
}

// As a work figure: the prompt stays, the plane with axes becomes the work
// shape and the answer's commands an overlay of the same frame without
// axes, grid or numbers.
TEST(MUserGraphsTest, WorkFigureGetsAnAnswerOverlayWithoutAxes)
{
    for (int alwaysShow : {1, 0}) {
        MUserQuestionGraph graph;
        graph.m_nPlacement = 0;
        graph.m_bAlwaysShow = alwaysShow;
        // Lopsided ranges and unequal sides make a swapped axis or a default frame visible: x
        // spans 14 units over 3000, y spans 8 over 2000.
        graph.m_settings.setRanges(-4, 10, -6, 2);
        graph.m_settings.setPhysicalSize(3000.0, 2000.0);
        graph.m_questionElements.append(commandElement("circle(1, -2, 2)"));
        graph.m_answerElements.append(commandElement("circle(2, -1, 1)"));
        MExpQuestion question;
        const MMathList text = textRun("Draw the circle.");
        question.setPrompt(text);

        graph.buildQuestionGraph(question);

        EXPECT_TRUE(question.prompt().equals(text));
        // Outside a run the plane keeps its own type, so the cast succeeds and its ranges can be
        // compared with the settings.
        const auto* work = dynamic_cast<const MGeometryGraph*>(question.workShape());
        const auto* answer = dynamic_cast<const MGeometryGraph*>(question.answerShape());
        ASSERT_NE(work, nullptr);
        ASSERT_NE(answer, nullptr);
        expectSameFrame(*work, graph.m_settings);
        // The overlay needs the very same frame, or the answer's circle around (2, -1) would land
        // beside that point of the work figure.
        expectSameFrame(*answer, graph.m_settings);
        EXPECT_GT(work->elementCount(), plainPlaneElements(graph.m_settings));
        // A single element proves that axes, grid and numbers were left out, as each of them would
        // add to the count.
        EXPECT_EQ(answer->elementCount(), 1) << "only the answer's circle";
        EXPECT_EQ(question.alwaysShowWorkShape(), alwaysShow);
    }
    MUserQuestionGraph bare;
    bare.m_nPlacement = 0;
    MExpQuestion question;
    bare.buildQuestionGraph(question);
    // Without answer commands the answer shape is still set, as a plane with no elements, and not
    // left null.
    ASSERT_NE(question.answerShape(), nullptr);
    EXPECT_EQ(question.answerShape()->elementCount(), 0);
}

TEST(MUserGraphsTest, ChoiceGraphsStackWithTheirText)
{
    for (int below : {1, 0}) {
        MUserChoiceGraph graph;
        graph.m_bBelow = below;
        graph.m_elements.append(commandElement("circle(0, 0, 1)"));
        const MMathList text = textRun("a circle of radius 1");
        // The returned run belongs to the caller, hence the unique_ptr. The lines and the plane
        // looked at below are part of it.
        std::unique_ptr<MMathList> run(graph.buildChoiceGraph(text));
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->itemCount(), 1);
        const MVerticalList* lines = stackedLines(*run);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->lineCount(), 2);
        const int textLine = below ? 0 : 1;
        EXPECT_TRUE(lines->line(textLine).equals(text));
        const MShape* plane = planeOfLine(*lines, 1 - textLine);
        ASSERT_NE(plane, nullptr) << below;
        EXPECT_GT(plane->elementCount(), plainPlaneElements(graph.m_settings));
    }
    MUserChoiceGraph graph;
    std::unique_ptr<MMathList> run(graph.buildChoiceGraph(MMathList()));
    const MVerticalList* lines = stackedLines(*run);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->lineCount(), 2);
    EXPECT_EQ(lines->line(0).itemCount(), 0) << "an empty text is an empty line";
    EXPECT_NE(planeOfLine(*lines, 1), nullptr);
}

// Settings that describe no plane leave every plane empty: the commands are
// not run against a window of no size.
TEST(MUserGraphsTest, UndrawableSettingsDrawNoCommands)
{
    struct Case
    {
        const char* what;
        int xMin, xMax, yMin, yMax, xUnits;
        double width;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case spoils one setting and keeps the others usable. The NaN width needs its own case
    // because every ordered comparison with NaN is false: a test for width <= 0 would let it
    // through.
    for (const Case c : {Case{"empty x range", 3, 3, -8, 8, 1, 2880.0},
                         Case{"reversed y range", -8, 8, 8, -8, 1, 2880.0},
                         Case{"unknown unit kind", -8, 8, -8, 8, 9, 2880.0},
                         Case{"zero width", -8, 8, -8, 8, 1, 0.0}, Case{"not a width", -8, 8, -8, 8, 1, nan}}) {
        auto configure = [&](MGraphSettings& settings) {
            settings.setRanges(c.xMin, c.xMax, c.yMin, c.yMax);
            settings.setUnitKinds(c.xUnits, 1);
            settings.setPhysicalSize(c.width, 2880.0);
            // On failure ASSERT_FALSE returns from this lambda only, so the caller's loop would
            // still go on.
            ASSERT_FALSE(settings.isDrawable()) << c.what;
        };
        for (int placement : {0, 1}) {
            MUserQuestionGraph graph;
            configure(graph.m_settings);
            graph.m_nPlacement = placement;
            graph.m_questionElements.append(commandElement("circle(0, 0, 3)"));
            graph.m_answerElements.append(commandElement("circle(0, 0, 2)"));
            MExpQuestion question;
            question.setPrompt(textRun("Graph it."));
            graph.buildQuestionGraph(question);
            const MShape* plane = placement == 0 ? question.workShape()
                                                 : stackedLines(question.prompt())->line(1).singleShape();
            ASSERT_NE(plane, nullptr) << c.what;
            // Zero means that even the axes and grid are missing, yet the plane object itself
            // exists, so code that uses it need not expect null.
            EXPECT_EQ(plane->elementCount(), 0) << c.what << " placement " << placement;
            if (placement == 0) {
                ASSERT_NE(question.answerShape(), nullptr);
                EXPECT_EQ(question.answerShape()->elementCount(), 0) << c.what;
            }
            // Run against such a plane the circle would report that it goes off
            // the graph: not run, it reports nothing.
            for (const MUserGraphElementList* rows : {&graph.m_questionElements, &graph.m_answerElements}) {
                EXPECT_TRUE(rows->elementAt(0)->errorText().isEmpty()) << c.what << " placement " << placement;
                EXPECT_EQ(rows->elementAt(0)->drawnShape(), nullptr) << c.what;
            }
        }
        MUserChoiceGraph choice;
        configure(choice.m_settings);
        choice.m_elements.append(commandElement("circle(0, 0, 1)"));
        // `run` has to outlive `plane`, which points into one of its lines.
        std::unique_ptr<MMathList> run(choice.buildChoiceGraph(textRun("a")));
        const MShape* plane = stackedLines(*run)->line(1).singleShape();
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->elementCount(), 0) << c.what;
        EXPECT_TRUE(choice.m_elements.elementAt(0)->errorText().isEmpty()) << c.what;
    }
}

TEST(MUserGraphsTest, ExampleDefaultsResetThePlaneAndEveryRow)
{
    MUserQuestionGraph graph = unusualQuestionGraph();
    // Unit kinds away from the 1 used elsewhere, so that the checks below can tell "left alone"
    // from "reset".
    graph.m_settings.setUnitKinds(3, 2);
    // Makes three question rows against one answer row, so a single call covers both a list that
    // is long enough and one that must grow.
    graph.m_questionElements.append(commandElement("x = 1", 0x00FF00, 4.0));
    ASSERT_EQ(graph.m_questionElements.count(), 3);
    graph.setExampleDefaults();

    EXPECT_EQ(graph.m_nPlacement, 1);
    EXPECT_EQ(graph.m_bBelow, 1);
    EXPECT_EQ(graph.m_bAlwaysShow, 1);
    EXPECT_DOUBLE_EQ(graph.m_settings.physicalWidth(), 2880.0);
    EXPECT_DOUBLE_EQ(graph.m_settings.physicalHeight(), 2880.0);
    EXPECT_EQ(graph.m_settings.xMin(), -8);
    EXPECT_EQ(graph.m_settings.yMin(), -8);
    EXPECT_EQ(graph.m_settings.yMax(), 8);
    EXPECT_EQ(graph.m_settings.labelAxes(), 1);
    EXPECT_EQ(graph.m_settings.squareAspectRatio(), 0);
    EXPECT_EQ(graph.m_settings.labelScale(), 1);
    EXPECT_EQ(graph.m_settings.noFractionalGridlines(), 0);
    EXPECT_EQ(graph.m_settings.xUnitKind(), 3) << "units are left alone";
    EXPECT_EQ(graph.m_settings.yUnitKind(), 2);

    struct Rows
    {
        // A reference, so copying a Rows in the loop copies no elements and the checks look at the
        // graph's own rows.
        const MUserGraphElementList& list;
        int count, color;
    };
    // Question rows stay at three and become dark blue, 0xAA0000 with red in the low byte. Answer
    // rows grow from one to two and become red, 0x0000FF.
    for (const Rows rows : {Rows{graph.m_questionElements, 3, 0xAA0000}, Rows{graph.m_answerElements, 2, 0x0000FF}}) {
        ASSERT_EQ(rows.list.count(), rows.count);
        for (int i = 0; i < rows.count; ++i) {
            const MUserGraphElement* element = rows.list.elementAt(i);
            EXPECT_EQ(element->color(), rows.color) << i;
            EXPECT_TRUE(element->commandText().isEmpty()) << i;
            EXPECT_DOUBLE_EQ(element->thickness(), 1.0) << i;
        }
    }

    MUserChoiceGraph choice;
    choice.m_bBelow = 0;
    choice.m_settings.setPhysicalSize(5000.0, 100.0);
    choice.m_settings.setRanges(0, 3, 0, 3);
    // Three rows are one more than the two a fresh graph is filled up to: the extra row is emptied
    // and recoloured, not removed.
    for (const char* command : {"y = x", "y = 2", "x = 0"})
        choice.m_elements.append(commandElement(command));
    choice.setExampleDefaults();
    EXPECT_EQ(choice.m_bBelow, 1);
    EXPECT_DOUBLE_EQ(choice.m_settings.physicalWidth(), 1872.0);
    EXPECT_DOUBLE_EQ(choice.m_settings.physicalHeight(), 1872.0);
    EXPECT_EQ(choice.m_settings.xMin(), -8);
    ASSERT_EQ(choice.m_elements.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(choice.m_elements.elementAt(i)->color(), 0xAA0000);
        EXPECT_TRUE(choice.m_elements.elementAt(i)->commandText().isEmpty());
        EXPECT_DOUBLE_EQ(choice.m_elements.elementAt(i)->thickness(), 1.0);
    }
    // Begins with no rows at all, so both have to be created, where the graph above had nothing to
    // add.
    MUserChoiceGraph fresh;
    fresh.setExampleDefaults();
    EXPECT_EQ(fresh.m_elements.count(), 2) << "filled up to two rows";
}

} // namespace usergraphstest
