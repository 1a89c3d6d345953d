/*
 * Checks how the parabola properties set loads its options and what questions it makes from them.
 * Option rows reach a generator in two ways: the loading tests write them into a saved record and
 * read that back, while the others set them directly, then generate questions and take apart the
 * prompt, choices, work shape and answer overlay. Random draws are seeded per thread, so the
 * counts and thresholds hold for a given sequence of draws, and adding or moving a draw can shift
 * them. Shapes and labels are read through borrowed pointers, so the question must outlive
 * whatever was collected from it.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MPropertiesParabolaZPCGenerator.h"
#include "questiontypes/conics/MPropertiesParabolaZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace propertiesparabolageneratortest {

using Generator = MPropertiesParabolaZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, equation form, orientation, notation,
// vertex at origin, blank graph, sketch, vertex, focus, axis of symmetry,
// directrix, min/max, direction, latus rectum, side intercept, hard
// intercepts, marks.
constexpr Values kDefaults = {0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
// Vertex at the origin, a blank plane and a sketch, with no property asked.
constexpr Values kEasy = {0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Form 5 and orientation 2 are the top of their ranges and leave both open. Four properties are
// asked: min/max, latus rectum and the two kinds of intercept.
constexpr Values kHard = {1, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0};
constexpr Values kDirectionOnly = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
// Nothing asked: the panel never makes it, a stored set may hold it.
constexpr Values kNothingAsked = {1, 4, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Takes the row without going through an archive, so the checks and repairs made on loading are
// not what these tests exercise. A refused row is reported as a failure here, but the set is still
// returned.
std::unique_ptr<Generator> parabolaPropsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a saved record holding options of the caller's choice, including ones a generator would
// not write itself. It saves a default generator, cuts the settings off the end and appends a
// schema number and the 17 values. This relies on the settings being the last part of the record
// and on settingsFingerprint() giving exactly those bytes; if anything were saved after them, the
// cut would fall in the wrong place.
QByteArray parabolaPropsRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// Lets whatever serialize() throws pass to the caller, since the refusal tests wait for it.
void parabolaPropsLoad(Generator& set, const Values& options, int schema = 1)
{
    // The archive reads from this array by pointer, so the array has to be declared first and live
    // longer.
    QByteArray bytes = parabolaPropsRecord(options, schema);
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

QString parabolaPropsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// Flattens nested shapes into the elements that are drawn, in drawing order. The pointers belong
// to the shape passed in and end with it.
void collectParabolaPropsLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    for (const auto& element : shape.elements()) {
        // A shape without elements is kept as a leaf; descending into it would drop it from the
        // list without a trace.
        if (const auto* child = dynamic_cast<const MShape*>(element.get()); child && !child->elements().empty())
            collectParabolaPropsLeaves(*child, out);
        else
            out.push_back(element.get());
    }
}

// The labels drawn on a choice's or overlay's graph beside the plane's own
// (its axis names and numbers, which are named).
std::vector<const MLabel*> parabolaPropsLabels(const MShape& shape)
{
    std::vector<const MGeometryElement*> leaves;
    collectParabolaPropsLeaves(shape, leaves);
    std::vector<const MLabel*> labels;
    for (const MGeometryElement* leaf : leaves) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        // The empty name is what tells a question's own label from the axis names and numbers, so
        // naming that label would make it vanish from these results.
        if (label && label->name().isEmpty())
            labels.push_back(label);
    }
    return labels;
}

// Gives null for a choice that is absent, is written as text or holds more than one item, so tests
// also use it to tell drawn choices from written ones. The kind is checked before the cast because
// the payload's type depends on it.
const MShape* parabolaPropsChoiceGraph(const MExpQuestion& question, int index)
{
    const MMathList* choice = question.choice(index);
    if (!choice || choice->itemCount() != 1 || choice->itemAt(0)->kind() != MathShape)
        return nullptr;
    return static_cast<const MShape*>(choice->itemAt(0)->payload());
}

TEST(PropertiesParabolaGeneratorTest, LoadingRefusesFlagsOutOfRangeAndANewerSchema)
{
    for (size_t i = 0; i < kDefaults.size(); ++i) {
        // The equation form and the orientation are pulled into range instead of refused, so they
        // have a test of their own. The other 15 values are flags, each tried with -1 and 2, just
        // outside 0 and 1.
        if (i == 1 || i == 2)
            continue;
        for (int bad : {-1, 2}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Comparing the settings before and after shows that a refused record changes nothing,
            // even when the bad value comes last and 16 good ones were read before it.
            const QByteArray before = set.settingsFingerprint();
            EXPECT_THROW(parabolaPropsLoad(set, values), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    // The row differs from the defaults, so finding the defaults afterwards proves that nothing
    // was taken from the newer record. The same row then loads under schema 1, which leaves the
    // schema as the only cause of the refusal.
    EXPECT_THROW(parabolaPropsLoad(set, kHard, 2), MLoadingFutureVersionException);
    EXPECT_EQ(set.optionValues(), kDefaults);
    parabolaPropsLoad(set, kHard);
    EXPECT_EQ(set.optionValues(), kHard);
}

TEST(PropertiesParabolaGeneratorTest, LoadingClampsTheFormAndOrientationAndTurnsTheSketchOnWhenNothingIsAsked)
{
    struct RepairCase
    {
        Values stored;
        Values loaded;
    };
    // Forms run from 0 to 5 and orientations from 0 to 2, and a value outside goes to the nearer
    // end: form 9 becomes 5 and -4 becomes 0, orientation 7 becomes 2 and -1 becomes 0. In the
    // last row only the sketch flag, in seventh place, turns from 0 to 1; the marks flag stays as
    // stored.
    const RepairCase cases[] = {
        {{0, 9, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{0, -4, 7, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{0, 2, -1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {kNothingAsked, {1, 4, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const RepairCase& c : cases) {
        Generator set;
        parabolaPropsLoad(set, c.stored);
        EXPECT_EQ(set.optionValues(), c.loaded);
        threadSrand(5);
        // A repaired row must also be usable, so each one has to yield a question.
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
    }
    // The repaired set sketches on its blank plane.
    Generator nothing;
    parabolaPropsLoad(nothing, kNothingAsked);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = nothing.generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText(), CString("Graph: "));
    EXPECT_NE(question->workShape(), nullptr);
    EXPECT_NE(parabolaPropsChoiceGraph(*question, 0), nullptr);
}

TEST(PropertiesParabolaGeneratorTest, DefaultQuestionsGiveABlankPlaneARedKeyAndALabelledGraph)
{
    auto set = parabolaPropsSet(kDefaults);
    threadSrand(4);
    for (int i = 0; i < 15; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_FALSE(set->holdsPromptGraphs());
        EXPECT_EQ(question->questionText(), CString("Graph then find the vertex and axis of symmetry: "));
        // The lead and the directions name the work in opposite order: the lead puts the graph
        // first, the directions put the properties first.
        EXPECT_EQ(set->effectiveDirections(),
                  CString("Identify the vertex and axis of symmetry of each.  Then sketch the graph."));
        EXPECT_EQ(set->description(), CString("Parabolas: Graphing + Finding Properties"));
        EXPECT_EQ(question->spaceAfter(), 480);
        const QString prompt = parabolaPropsTyped(question->prompt());
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("[y = "))) << prompt.toStdString();
        const auto* blank = dynamic_cast<const MGeometryGraph*>(question->workShape());
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->altText(true).toQString().startsWith(QStringLiteral("An empty coordinate plane")))
            << blank->altText(true).c_str();
        ASSERT_NE(question->answerShape(), nullptr);
        std::vector<const MGeometryElement*> overlay;
        collectParabolaPropsLeaves(*question->answerShape(), overlay);
        // The curve (with its arrow heads) and its label, nothing of the
        // plane, all red.
        for (const MGeometryElement* element : overlay) {
            // Colours are COLORREF values with red in the lowest byte, so 0x0000FF is red and
            // 0xFF0000, used for the marks further down, is blue.
            EXPECT_EQ(element->style().colorRef(), 0x0000FF);
            EXPECT_TRUE(element->name().isEmpty() || element->name().toQString().startsWith(QStringLiteral("Parabola")))
                << element->name().c_str();
        }
        const std::vector<const MLabel*> overlayLabels = parabolaPropsLabels(*question->answerShape());
        ASSERT_EQ(overlayLabels.size(), size_t(1));
        // On the overlay the label lies 504 further along both axes than on the choice's graph
        // below: 1644 - 1140 and 1440 - 936. The two pairs of numbers have to move together if the
        // offset between the drawings stays.
        EXPECT_EQ(overlayLabels[0]->anchor().x, 1644.0);
        EXPECT_EQ(overlayLabels[0]->anchor().y, 1440.0);
        const MShape* answer = parabolaPropsChoiceGraph(*question, question->correctIndex());
        ASSERT_NE(answer, nullptr);
        const std::vector<const MLabel*> labels = parabolaPropsLabels(*answer);
        ASSERT_EQ(labels.size(), size_t(1));
        EXPECT_EQ(labels[0]->anchor().x, 1140.0);
        EXPECT_EQ(labels[0]->anchor().y, 936.0);
        const QStringList lines = parabolaPropsTyped(labels[0]->content()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vertex: ")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Axis of Sym.: [x = "))) << lines[1].toStdString();
        // With a sketch asked the wrong choices are graphs as well; a written one among them would
        // give the answer away.
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            EXPECT_NE(parabolaPropsChoiceGraph(*question, c), nullptr) << c;
        }
    }
}

TEST(PropertiesParabolaGeneratorTest, TextsAndSpacingFollowWhatIsAsked)
{
    struct TextCase
    {
        Values options;
        const char* lead;
        const char* directions;
        const char* description;
        int spacing;
    };
    // Without a sketch the spacing is 500 for each property asked: 500 for one, 1000 for two, 1500
    // for three, 2000 for the four of the hard row. With a sketch the properties add nothing: it
    // is 480 when a blank plane is supplied and 2400 when the student needs room to draw one.
    // Intercepts are named x or y when the orientation is fixed; with orientation 2 they are
    // described by the axis they lie on, so the wording doesn't reveal which way the parabola
    // opens.
    const TextCase cases[] = {
        {kEasy, "Graph: ", "Graph each equation.", "Graphing Parabolas Given Standard Form", 480},
        {{0, 5, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Graph: ", "Graph each equation.",
         "Graphing Parabolas Given Any Form", 2400},
        {{0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Graph then find the vertex: ",
         "Identify the vertex of each.  Then sketch the graph.", "Parabolas: Graphing + Finding the vertex", 2400},
        {{0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "Find the vertex and focus: ",
         "Identify the vertex and focus of each.", "Parabolas: Find the vertex and focus", 1000},
        {{0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}, "Find the vertex, focus, and directrix: ",
         "Identify the vertex, focus, and directrix of each.", "Parabolas: Find the vertex, focus, and directrix",
         1500},
        {{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}, "Find the x-intercept: ",
         "Identify the x-intercept of each.", "Parabolas: Find the x-intercept", 500},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}, "Find the y-intercept and x-intercepts: ",
         "Identify the y-intercept and x-intercepts of each.", "Parabolas: Find the y-intercept and x-intercepts",
         1000},
        {kHard,
         "Find the min/max value, length of the latus rectum, intercepts on the axis parallel to the axis of "
         "symmetry, and intercepts on the axis perpendicular to the axis of symmetry: ",
         "Identify the min/max value, length of the latus rectum, intercepts on the axis parallel to the axis of "
         "symmetry, and intercepts on the axis perpendicular to the axis of symmetry of each.",
         "Finding Properties of Parabolas", 2000},
        {kDirectionOnly, "Find the direction of opening: ", "Identify the direction of opening of each.",
         "Parabolas: Find the direction of opening", 500},
    };
    for (const TextCase& c : cases) {
        auto set = parabolaPropsSet(c.options);
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << c.lead;
        EXPECT_EQ(question->questionText(), CString(c.lead));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(question->spaceAfter(), c.spacing) << c.lead;
        EXPECT_EQ(set->spaceTrailing(), c.spacing) << c.lead;
        // A graph goes with the question only when it is to be sketched on.
        EXPECT_EQ(question->workShape() != nullptr, c.options[5] && c.options[6]) << c.lead;
        EXPECT_FALSE(set->holdsPromptGraphs());
    }
}

TEST(PropertiesParabolaGeneratorTest, HardAnswersAreFourLinesWithTheirLabels)
{
    auto set = parabolaPropsSet(kHard);
    // The seed makes the 60 draws repeatable, so the demands after the loop, six forms and at
    // least one "None", don't pass or fail by chance.
    threadSrand(14);
    std::set<int> forms;
    int none = 0;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        forms.insert(set->formDrawn());
        EXPECT_EQ(question->workShape(), nullptr);
        const QString answer = parabolaPropsTyped(*question->choice(question->correctIndex()));
        const QStringList lines = answer.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 4) << answer.toStdString();
        // The parabola may have been drawn afresh for wrong choices: read
        // the orientation from the question's own intercept label.
        const bool vertical = lines[2].startsWith(QStringLiteral("y-int: "));
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Min value = "))
                    || lines[0].startsWith(QStringLiteral("Max value = ")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Latus rectum: ")));
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" unit")) || lines[1].endsWith(QStringLiteral(" units")));
        EXPECT_TRUE(lines[2].startsWith(vertical ? QStringLiteral("y-int: ") : QStringLiteral("x-int: ")));
        EXPECT_TRUE(lines[3].startsWith(vertical ? QStringLiteral("x-int: ") : QStringLiteral("y-int: ")));
        // The last line is the intercepts on the axis across the parabola's own. The curve may
        // miss that axis altogether, and the answer then says "None".
        none += lines[3].endsWith(QStringLiteral("None"));
        // Every wrong choice keeps the orientation and so the labels.
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            const QStringList other = parabolaPropsTyped(*question->choice(c)).split(QStringLiteral("\r\n"));
            ASSERT_EQ(other.size(), 4);
            // Seven characters cover exactly "y-int: " or "x-int: ". If a wrong choice had its
            // labels the other way round, it could be ruled out without any working.
            EXPECT_EQ(other[2].left(7), lines[2].left(7));
            EXPECT_EQ(other[3].left(7), lines[3].left(7));
        }
    }
    EXPECT_EQ(forms.size(), size_t(6));
    EXPECT_GT(none, 0);
}

TEST(PropertiesParabolaGeneratorTest, InterceptFormAlwaysHasTwoInterceptsAndTheOtherFormsSometimesNone)
{
    // Form 2 must never give "None" and form 0 must do so at least once. Only the intercepts
    // across the axis of symmetry are asked, so the answer is a single line.
    struct NoneCase
    {
        int form;
        bool someNone;
    };
    for (const NoneCase c : {NoneCase{2, false}, NoneCase{0, true}}) {
        auto set = parabolaPropsSet({0, c.form, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
        threadSrand(21);
        int none = 0;
        for (int i = 0; i < 80; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answer = parabolaPropsTyped(*question->choice(question->correctIndex()));
            // One property alone keeps its axis label.
            EXPECT_TRUE(answer.startsWith(QStringLiteral("x-int: "))) << answer.toStdString();
            none += answer.endsWith(QStringLiteral("None"));
        }
        EXPECT_EQ(none > 0, c.someNone) << c.form << " " << none;
        if (c.someNone) {
            // Questions without intercepts may turn up, but in fewer than half of the 80.
            EXPECT_LT(none, 40);
        }
    }
}

TEST(PropertiesParabolaGeneratorTest, SingleLinesDropTheirOptionalLabelButNotTheMinMaxOne)
{
    struct SingleCase
    {
        int index;
        const char* label;
        bool keptAlone;
    };
    const SingleCase cases[] = {
        {7, "Vertex: ", false},       {8, "Focus: ", false},     {9, "Axis of Sym.: ", false},
        {10, "Directrix: ", false},   {13, "Latus rectum: ", false},
    };
    for (const SingleCase& c : cases) {
        // The same property is asked alone and then beside a sketch. Written as a choice it is the
        // bare value, while inside a graph it keeps its label, because there the text stands next
        // to a drawing and must say what it is.
        for (int sketch : {0, 1}) {
            Values values = {0, 0, 2, 0, 0, 0, sketch, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            values[size_t(c.index)] = 1;
            auto set = parabolaPropsSet(values);
            threadSrand(9);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            QString text;
            if (sketch) {
                const std::vector<const MLabel*> labels =
                    parabolaPropsLabels(*parabolaPropsChoiceGraph(*question, question->correctIndex()));
                ASSERT_EQ(labels.size(), size_t(1));
                text = parabolaPropsTyped(labels[0]->content());
            } else {
                text = parabolaPropsTyped(*question->choice(question->correctIndex()));
            }
            EXPECT_EQ(text.startsWith(QLatin1String(c.label)), sketch == 1) << c.label << text.toStdString();
        }
    }
    // Min or max always says which.
    auto set = parabolaPropsSet({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    threadSrand(2);
    std::set<QString> kinds;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString text = parabolaPropsTyped(*question->choice(question->correctIndex()));
        // Twelve characters take in "Max value = " and leave out the number, so 30 questions
        // shrink to the two leads. An answer without its lead would add a third entry and fail the
        // comparison.
        kinds.insert(text.left(12));
    }
    EXPECT_EQ(kinds, (std::set<QString>{QStringLiteral("Max value = "), QStringLiteral("Min value = ")}));
}

// There are only four directions, so the wrong choices are simply the ones left over: for "Up"
// they are "Down", "Left" and "Right".
TEST(PropertiesParabolaGeneratorTest, TheDirectionAloneOffersTheOtherThreeDirections)
{
    auto set = parabolaPropsSet(kDirectionOnly);
    threadSrand(11);
    std::set<QString> answers;
    const int attemptsBefore = set->wrongChoiceAttempts();
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 4);
        // The preference may ask for more choices than there are directions, hence the cap at 4.
        EXPECT_EQ(question->numChoicesShown(), std::min(currentPreferences().numChoices, 4));
        std::set<QString> shown;
        for (int c = 0; c < 4; ++c) {
            shown.insert(parabolaPropsTyped(*question->choice(c)));
        }
        // Four choices filling a set of four also proves that no direction is offered twice.
        EXPECT_EQ(shown, (std::set<QString>{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"),
                                            QStringLiteral("Right")}));
        answers.insert(parabolaPropsTyped(*question->choice(question->correctIndex())));
    }
    EXPECT_EQ(answers.size(), size_t(4));
    // No search for wrong choices was needed.
    EXPECT_EQ(set->wrongChoiceAttempts(), attemptsBefore);
}

TEST(PropertiesParabolaGeneratorTest, FunctionNotationNamesTheVariableOfTheSolvedForm)
{
    // Vertex form, either way up, the vertex and the axis asked.
    auto set = parabolaPropsSet({0, 1, 2, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    threadSrand(17);
    std::set<QString> heads;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString prompt = parabolaPropsTyped(question->prompt());
        const QString answer = parabolaPropsTyped(*question->choice(question->correctIndex()));
        // In function notation the prompt is made of five items, against the single one of a plain
        // equation, which the last check of this test uses to tell them apart.
        EXPECT_EQ(question->prompt().itemCount(), 5);
        // Eight characters hold the whole of "f (x) = ", so the set ends up with one entry per
        // variable, and a size of 2 shows that both orientations were met.
        heads.insert(prompt.left(8));
        // f(x) for a parabola whose axis is a line x = h.
        EXPECT_EQ(prompt.startsWith(QStringLiteral("f (x) = ")), answer.contains(QStringLiteral("Axis of Sym.: [x = ")))
            << prompt.toStdString() << " " << answer.toStdString();
    }
    EXPECT_EQ(heads.size(), size_t(2));
    for (const QString& head : heads) {
        EXPECT_TRUE(head == QStringLiteral("f (x) = ") || head == QStringLiteral("f (y) = ")) << head.toStdString();
    }
    // A form not solved for one variable is written as an equation however
    // the notation was stored.
    auto general = parabolaPropsSet({0, 3, 2, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::unique_ptr<MExpQuestion> question = general->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->prompt().itemCount(), 1);
}

TEST(PropertiesParabolaGeneratorTest, AttemptsCountOnAcrossQuestionsAndEveryTwentiethRedrawsTheParabola)
{
    auto set = parabolaPropsSet({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    threadSrand(6);
    int redrawn = 0;
    for (int i = 0; i < 20; ++i) {
        // The next question's first attempt is the 20th.
        set->setWrongChoiceAttemptsForTesting(19 + 20 * i);
        // For i = 0 the count stands at 19, so the first attempt is number 20 and draws the
        // parabola afresh; for i = 1 it goes from 39 to 40.
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // A question takes at least four attempts, so after a start at 19 the count must be 23 or
        // more.
        EXPECT_GE(set->wrongChoiceAttempts(), 19 + 20 * i + 4);
        // A long search comes up to the next multiple of twenty, 40 when i = 0, so such questions
        // are left out of the tally.
        if (set->wrongChoiceAttempts() >= 39 + 20 * i)
            continue;
        int h1 = 0, h2 = 0, h3 = 0;
        // The set holds the parabola it drew last, while the question's signature keeps the
        // coefficients of the one it was asked about. They differ only if a new one was drawn
        // while the choices were being made.
        set->parabola().hashCoefficients(h1, h2, h3);
        redrawn += question->signature()[1] != h1 || question->signature()[2] != h2 || question->signature()[3] != h3;
    }
    // The bound is below 20 because skipped questions don't count and a fresh draw may happen to
    // give the same parabola again.
    EXPECT_GT(redrawn, 12);
    // Without the preset count the attempts go on from one question to the
    // next instead of starting again.
    auto counting = parabolaPropsSet(kDefaults);
    ASSERT_NE(counting->generateQuestion(), nullptr);
    const int afterFirst = counting->wrongChoiceAttempts();
    ASSERT_NE(counting->generateQuestion(), nullptr);
    EXPECT_GE(afterFirst, 4);
    EXPECT_GE(counting->wrongChoiceAttempts(), afterFirst + 4);
}

// The blank plane flag works only together with the sketch flag. Here it must bring no work shape,
// no overlay and no graph in the choices, which are written out as text.
TEST(PropertiesParabolaGeneratorTest, AProvidedGraphWithoutASketchMakesNoPromptGraphs)
{
    // Stored: blank graph on, sketch off, two properties.
    auto set = parabolaPropsSet({0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    threadSrand(8);
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->workShape(), nullptr);
        EXPECT_EQ(question->answerShape(), nullptr);
        EXPECT_FALSE(set->holdsPromptGraphs());
        EXPECT_EQ(parabolaPropsChoiceGraph(*question, 0), nullptr);
    }
}

TEST(PropertiesParabolaGeneratorTest, MarksAreBlueAndOnlyForTheMarkableProperties)
{
    // Five properties are asked: vertex, focus, axis, directrix and min/max. The first four can be
    // marked and the last cannot, so two dots and two lines are expected beside five lines of
    // label text.
    auto set = parabolaPropsSet({0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1});
    threadSrand(12);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    std::vector<const MGeometryElement*> leaves;
    collectParabolaPropsLeaves(*parabolaPropsChoiceGraph(*question, question->correctIndex()), leaves);
    int dots = 0;
    int dashed = 0;
    for (const MGeometryElement* leaf : leaves) {
        // Colour separates the marks from the plane and the curve, so a mark drawn in another
        // colour would go uncounted.
        if (leaf->style().colorRef() != 0xFF0000)
            continue;
        dots += dynamic_cast<const MPointElement*>(leaf) != nullptr;
    }
    // Lines are counted only among the graph's direct elements, unlike the dots, so a blue segment
    // nested in a shape inside the graph is not taken for a mark.
    for (const auto& element : parabolaPropsChoiceGraph(*question, question->correctIndex())->elements()) {
        const auto* line = dynamic_cast<const MLineSegment*>(element.get());
        dashed += line && line->style().colorRef() == 0xFF0000;
    }
    // Vertex and focus; axis and directrix.
    EXPECT_EQ(dots, 2);
    EXPECT_EQ(dashed, 2);
    const std::vector<const MLabel*> labels = parabolaPropsLabels(*parabolaPropsChoiceGraph(*question, 0));
    ASSERT_EQ(labels.size(), size_t(1));
    // Four line breaks separate the five properties. The first choice will do whether it is right
    // or wrong, since they all list the same properties.
    EXPECT_EQ(parabolaPropsTyped(labels[0]->content()).count(QStringLiteral("\r\n")), 4);
}

TEST(PropertiesParabolaGeneratorTest, AnEasySetDrawsAParabolaAgainRatherThanRepeatOne)
{
    // y = ax^2 fitting the plane leaves only a few dozen parabolas, the
    // likeliest drawn a third of the time.
    auto set = parabolaPropsSet(kEasy);
    threadSrand(27);
    // The first seven signature values identify a question here, and the set drops repeats, so it
    // reaches 20 only if all of them differ.
    std::set<std::array<int32_t, 7>> signatures;
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const auto& signature = question->signature();
        signatures.insert({signature[0], signature[1], signature[2], signature[3], signature[4], signature[5],
                           signature[6]});
        EXPECT_EQ(parabolaPropsTyped(question->prompt()).left(5), QStringLiteral("[y = "));
    }
    // A parabola drawn a third of the time would come up six or seven times in 20 independent
    // draws, so 20 different signatures show that repeats are drawn again.
    EXPECT_EQ(signatures.size(), size_t(20));
}

} // namespace propertiesparabolageneratortest
