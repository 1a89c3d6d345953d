/*
 * Checks the generator of questions on points in space, from its saved record through its geometry
 * helpers to finished questions. Most tests set four options, push them to the live options panel,
 * seed the thread's random numbers and then generate, in that order, because the build reads the
 * live options and draws from that seeded stream. The drawn point is read back from the set and
 * compared with the prompt, the choices and the figures. Figures are checked through the words of
 * their description and by walking their tree of elements. Other tests write records by hand or
 * put bad values straight on the panel to see that they are refused.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MElementStyle.h"
#include "geometry/MPointElement.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolygon.h"
#include "graphs/M3DGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MPointsIn3DGenerator.h"
#include "questiontypes/vectors/MPointsIn3DOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace pointsin3dgeneratortest {

using Generator = MPointsIn3DGenerator;
using PV = MPointsIn3DOptionValues;
using Values = std::array<int, Generator::kOptionCount>;
using Triple = std::array<int, 3>;

// Saved order: multiple choice, guide style, kind, printed axes.
constexpr Values kNewSet = {0, 2, 1, 1};

// Hands back a set ready to generate. The options must pass the set's own check first, and a
// refusal is recorded as a failure at this point.
std::unique_ptr<Generator> pointsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    // Setting the values changes the set alone; without this push the panel would keep its earlier
    // options and the questions would be built from those.
    set->pushOptions();
    return set;
}

// Builds a loadable record with chosen values, in range or not. It saves a default set, cuts off
// as many bytes at the end as the set's own part takes, and writes a new own part there: the
// schema number, then the four options in saved order. The base part in front stays genuine, so a
// refusal can only come from the replaced tail.
QByteArray pointsRecord(const Values& options, int schema = 1)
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

// The figure of a run of one figure, else null.
const MShape* pointsFigureOf(const MMathList& list)
{
    // The kind is tested before the cast below, since the payload is a shape only in an item of
    // kind MathShape.
    if (list.itemCount() != 1 || list.itemAt(0)->kind() != MathShape)
        return nullptr;
    return static_cast<const MShape*>(list.itemAt(0)->payload());
}

// Every dot of a figure's tree.
void pointsDots(const MShape& shape, std::vector<const MPointElement*>& dots)
{
    // Depth first through nested shapes. The found dots are added to the caller's vector, which is
    // not cleared, so two calls with one vector add up.
    for (const auto& element : shape.elements()) {
        if (const auto* dot = dynamic_cast<const MPointElement*>(element.get()))
            dots.push_back(dot);
        else if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            pointsDots(*child, dots);
    }
}

// The points a figure's words name, in order.
std::vector<Triple> pointsNamed(const MShape& shape)
{
    std::vector<Triple> out;
    // Matches only the exact spelling with a comma and one space between whole numbers: "(3, -2,
    // 1)" gives {3, -2, 1}, while "(3,-2,1)" gives nothing. A change in how a figure's description
    // writes its points therefore shows up here as an empty list.
    static const QRegularExpression point(QStringLiteral("\\((-?\\d+), (-?\\d+), (-?\\d+)\\)"));
    auto it = point.globalMatch(shape.description().toQString());
    while (it.hasNext()) {
        const auto m = it.next();
        out.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return out;
}

QString pointsTriple(const Triple& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p[0]).arg(p[1]).arg(p[2]);
}

// A triple as a run of mathematics types it.
QString pointsTypedTriple(const Triple& p)
{
    return QLatin1Char('[') + pointsTriple(p) + QLatin1Char(']');
}

// Drops signs and order, so two points made of the same magnitudes compare equal: (1, -2, 3) and
// (-1, 3, -2) both become (1, 2, 3).
Triple pointsSorted(Triple p)
{
    for (int& v : p)
        v = std::abs(v);
    std::sort(p.begin(), p.end());
    return p;
}

// One option at a time is put out of range while the other three keep valid values, so a throw
// belongs to that option alone.
TEST(PointsIn3DGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    // The largest accepted value of each option in saved order. The first bad values tried for the
    // style, for example, are -1 and 3, the nearest neighbours of its range 0 to 2.
    constexpr Values maximum = {1, 2, 2, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1, 1000}) {
            Values values = kNewSet;
            values[i] = bad;
            Generator set;
            // Taken before the load and compared after it: a refused record must leave no
            // half-read options behind.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = pointsRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
            EXPECT_EQ(set.optionValues(), kNewSet);
        }
    }
    Generator set;
    // The four values are in range, so the schema number 2 is the only reason left to refuse this
    // record.
    QByteArray newer = pointsRecord({1, 0, 2, 0}, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MLoadingFutureVersionException);
    EXPECT_EQ(set.optionValues(), kNewSet);

    // A record in range reaches the live options the builders read.
    QByteArray good = pointsRecord({1, 0, 2, 0});
    CArchive goodArchive(&good, CArchive::Load);
    // Loads into the same set that has just refused the newer record, which shows that a failed
    // load does not spoil later ones.
    set.serialize(goodArchive);
    EXPECT_EQ(set.optionValues(), (Values{1, 0, 2, 0}));
    EXPECT_EQ(set.liveOptions().m_nComplexity, PV::Plot);
    EXPECT_EQ(set.liveOptions().m_nGuideStyle, PV::BaseAndAltitude);
}

// A point is refused when it lies on an axis or when its projection falls too close to the drawn z
// axis. The second rule depends on the projection and not on the coordinates alone: (2, 1, 3) is
// on no axis and is still refused.
TEST(PointsIn3DGeneratorTest, OnlyPointsOffTheAxesAndAUnitFromTheZAxisAreDrawable)
{
    // The helper measures on the axes it is given, so these use the generator's own size and
    // largest coordinate.
    const M3DGraph axes(Generator::kGraphSize, Generator::kLargestCoordinate, true, CString());
    struct Case
    {
        Triple point;
        bool drawable;
    };
    const Case cases[] = {
        {{0, 1, 2}, true},   // exactly one unit from the z axis
        {{0, -1, 2}, true},  {{4, -1, 1}, true}, {{-4, 1, 1}, true}, {{2, -1, 0}, true},
        {{1, 1, 2}, false},  // drawn 0.5 units from the z axis
        {{-2, 0, 3}, false}, {{0, 0, 0}, false}, {{3, 0, 0}, false}, {{0, 0, -2}, false},
        {{0, 4, 0}, false},  {{2, 1, 3}, false}, {{-2, -1, 3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointsin3d::isDrawable(axes, c.point[0], c.point[1], c.point[2]), c.drawable)
            << pointsTriple(c.point).toStdString();
    }
    int drawable = 0;
    for (int x = -4; x <= 4; ++x)
        for (int y = -4; y <= 4; ++y)
            for (int z = -4; z <= 4; ++z)
                drawable += pointsin3d::isDrawable(axes, x, y, z) ? 1 : 0;
    // Of the 9 * 9 * 9 = 729 whole-number points from -4 to 4 on each axis, 564 pass. The total
    // catches a shifted limit that the handful of cases above might miss.
    EXPECT_EQ(drawable, 564);
}

// The sign picks the word and the magnitude the number: x is forward or back, y right or left, z
// up or down. For (-3, 0, 2) the zero y adds neither words nor a comma, giving "3 back, 2 up".
TEST(PointsIn3DGeneratorTest, TheWalkNamesEachStepInTheOrderXYZAndLeavesOutZeros)
{
    struct Case
    {
        Triple point;
        const char* text;
    };
    const Case cases[] = {
        {{3, -2, 1}, "3 forward, 2 left, 1 up"}, {{-3, 0, 2}, "3 back, 2 up"},
        {{0, 4, -1}, "4 right, 1 down"},        {{2, -1, 0}, "2 forward, 1 left"},
        {{-4, 4, -4}, "4 back, 4 right, 4 down"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointsin3d::locationText(c.point[0], c.point[1], c.point[2]).toQString(), QString::fromUtf8(c.text));
    }
}

// Signs are flipped while the coordinates are still in their x, y, z places, and only then
// reordered; the other way round the flags would hit different numbers.
TEST(PointsIn3DGeneratorTest, AWrongPointFlipsTheChosenSignsThenTakesItsOrder)
{
    const Triple p = {1, -2, 3};
    struct Case
    {
        std::array<bool, 3> flipped;
        int order;
        Triple expected;
    };
    // Orders 1 to 6 read the coordinates as xyz, xzy, yxz, yzx, zxy and zyx. With order 4 and z
    // flipped, (1, -2, 3) first becomes (1, -2, -3) and then y, z, x gives (-2, -3, 1). Order 1
    // without flips returns the point itself, and a swap of two equal coordinates does too, so the
    // helper alone does not promise a different point.
    const Case cases[] = {
        {{false, false, false}, 1, {1, -2, 3}}, {{true, false, false}, 2, {-1, 3, -2}},
        {{false, true, false}, 3, {2, 1, 3}},   {{false, false, true}, 4, {-2, -3, 1}},
        {{true, true, true}, 5, {-3, -1, 2}},   {{false, true, true}, 6, {-3, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointsin3d::rearranged(p, c.flipped, c.order), c.expected) << c.order;
    }
}

// Runs the three kinds with each guide style as multiple choice. The kinds differ in where the
// point appears: Name shows it in the prompt's figure and answers with the triple, Describe goes
// from the triple to words, and Plot goes from the triple to a figure.
TEST(PointsIn3DGeneratorTest, EachKindAnswersForTheDrawnPointWithFiveDistinctChoices)
{
    struct Case
    {
        int kind;
        const char* label;
        const char* directions;
        const char* description;
    };
    const Case cases[] = {
        {PV::Describe, "Describe the location: ", "Describe the location of each point in relation to the origin.",
         "Describing the Location of Points in 3D"},
        {PV::Name, "Name the point: ", "Write the coordinates of each point.", "Naming Points in 3D"},
        {PV::Plot, "Plot: ", "Plot each point.", "Plotting Points in 3D"},
    };
    const M3DGraph axes(Generator::kGraphSize, Generator::kLargestCoordinate, true, CString());
    for (const Case& c : cases) {
        for (int style = 0; style < PV::kGuideStyleCount; ++style) {
            auto set = pointsSet({1, style, c.kind, 0});
            // The factor 7 exceeds the number of styles, so no two pairs of kind and style share a
            // seed: kind 2 with style 1 gives 101 + 14 + 1 = 116.
            threadSrand(uint32_t(101 + 7 * c.kind + style));
            for (int i = 0; i < 12; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << c.kind;
                // Read after the question is complete with its wrong choices. The set must by then
                // hold the answer's point and not the numbers of a wrong choice, and the next
                // question overwrites them.
                const Triple p = {set->x(), set->y(), set->z()};
                const auto trace = testing::Message()
                                   << "kind " << c.kind << " point " << pointsTriple(p).toStdString();
                EXPECT_TRUE(pointsin3d::isDrawable(axes, p[0], p[1], p[2])) << trace;
                // The kind and the three coordinates are what tell two questions of this type
                // apart; the last two places stay 0. The guide style is not part of it.
                EXPECT_EQ(question->signature(), (MQuestion::Signature{505, c.kind, p[0], p[1], p[2], 0, 0}));
                EXPECT_EQ(question->numberSuffix().toQString(), QString::fromUtf8(c.label));
                EXPECT_EQ(set->effectiveDirections().toQString(), QString::fromUtf8(c.directions));
                EXPECT_EQ(set->description().toQString(), QString::fromUtf8(c.description));
                EXPECT_FALSE(question->hasDuplicateChoices(false)) << trace;
                ASSERT_GE(question->numChoicesAvailable(), 4);

                const MMathList& answer = *question->choice(question->correctIndex());
                if (c.kind == PV::Name) {
                    const MShape* figure = pointsFigureOf(question->prompt());
                    ASSERT_NE(figure, nullptr);
                    // Comparing with a list of exactly one point also fails when the figure's
                    // words name the point twice or name a second one.
                    EXPECT_EQ(pointsNamed(*figure), std::vector<Triple>{p}) << trace;
                    EXPECT_EQ(answer.typedText().toQString(), pointsTypedTriple(p)) << trace;
                } else {
                    EXPECT_EQ(question->prompt().typedText().toQString(), pointsTypedTriple(p)) << trace;
                }
                if (c.kind == PV::Describe) {
                    EXPECT_EQ(answer.typedText(), pointsin3d::locationText(p[0], p[1], p[2])) << trace;
                }

                // Every wrong choice shows another point made of the same
                // magnitudes, in the answer's own form.
                for (int k = 0; k < question->numChoicesAvailable(); ++k) {
                    if (k == question->correctIndex())
                        continue;
                    const MMathList& wrong = *question->choice(k);
                    // Plot choices are figures, so they are told apart by the point their
                    // description names. The other kinds have text to compare.
                    if (c.kind == PV::Plot) {
                        const MShape* figure = pointsFigureOf(wrong);
                        ASSERT_NE(figure, nullptr) << trace;
                        const std::vector<Triple> named = pointsNamed(*figure);
                        ASSERT_EQ(named.size(), 1u) << trace;
                        EXPECT_NE(named[0], p) << trace;
                        // For an answer of (1, -2, 3) a choice at (-3, -1, 2) passes and one at
                        // (1, -2, 4) fails, since 4 is not among the answer's magnitudes.
                        EXPECT_EQ(pointsSorted(named[0]), pointsSorted(p)) << trace;
                    } else {
                        EXPECT_NE(wrong.typedText(), answer.typedText()) << trace;
                    }
                }
            }
        }
    }
}

// Follows the shapes that go with a question besides its prompt and choices: blank axes to work
// on, and the same axes with the point in red as the answer.
TEST(PointsIn3DGeneratorTest, PlottedPointsCarryTheGuideStyleAndTheSetsColours)
{
    struct Case
    {
        Values options;
        bool workShape;
        int spacing;
    };
    // Axes are printed only when the kind is Plot and the last option is 1. A Plot question
    // without them gets the larger sketch spacing in their place, while Name and Describe keep 480
    // and have no work shape even with that option on.
    const Case cases[] = {
        {{0, 0, PV::Plot, 1}, true, 480},
        {{0, 2, PV::Plot, 0}, false, Generator::kSketchSpacing},
        // A set switched to multiple choice keeps its printed axes.
        {{1, 1, PV::Plot, 1}, true, 480},
        {{1, 1, PV::Plot, 0}, false, Generator::kSketchSpacing},
        {{0, 1, PV::Name, 1}, false, 480},
        {{0, 1, PV::Describe, 1}, false, 480},
    };
    for (const Case& c : cases) {
        auto set = pointsSet(c.options);
        threadSrand(77);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const Triple p = {set->x(), set->y(), set->z()};
        const auto trace = testing::Message() << "options " << c.options[1] << c.options[2] << c.options[3];
        EXPECT_EQ(question->spaceAfter(), c.spacing) << trace;
        EXPECT_EQ(set->spaceTrailing(), c.spacing) << trace;
        EXPECT_EQ(question->workShape() != nullptr, c.workShape) << trace;
        EXPECT_EQ(question->answerShape() != nullptr, c.workShape) << trace;
        // Handed over to the question, never kept for the next.
        EXPECT_EQ(set->workShape(), nullptr);
        EXPECT_EQ(set->answerShape(), nullptr);
        if (c.workShape) {
            std::vector<const MPointElement*> dots;
            pointsDots(*question->workShape(), dots);
            EXPECT_TRUE(dots.empty()) << trace;
            EXPECT_TRUE(pointsNamed(*question->workShape()).empty()) << trace;
            // Appends to the vector that has just been found empty, so the size of 1 below counts
            // the dots of the answer shape alone.
            pointsDots(*question->answerShape(), dots);
            ASSERT_EQ(dots.size(), 1u) << trace;
            EXPECT_EQ(dots[0]->style().colorRef(), Generator::kRed) << trace;
            EXPECT_EQ(pointsNamed(*question->answerShape()), std::vector<Triple>{p}) << trace;
            // The work shape has to be the axes object itself and not a group around it, or the
            // cast gives null.
            const auto* graph = dynamic_cast<const M3DGraph*>(question->workShape());
            ASSERT_NE(graph, nullptr);
            EXPECT_EQ(graph->size(), Generator::kGraphSize);
        }
        if (c.options[2] == PV::Plot) {
            // The answer: small axes, the point in black.
            const MShape* figure = pointsFigureOf(*question->choice(question->correctIndex()));
            ASSERT_NE(figure, nullptr);
            std::vector<const MPointElement*> dots;
            pointsDots(*figure, dots);
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_EQ(dots[0]->style().colorRef(), Generator::kBlack);
            // Rebuilds the choice's axes to learn where the point should land. The size matters,
            // because the projection scales with it, and the tolerance allows for rounding in the
            // two separate calculations.
            const M3DGraph small(Generator::kChoiceGraphSize, Generator::kLargestCoordinate, true, CString());
            const MPoint at = small.projectPoint(p[0], p[1], p[2]);
            EXPECT_NEAR(dots[0]->position().x, at.x, 1e-6) << trace;
            EXPECT_NEAR(dots[0]->position().y, at.y, 1e-6) << trace;
        }
    }
}

TEST(PointsIn3DGeneratorTest, TheGuideStyleChoosesTheLinesDrawnWithThePoint)
{
    // Base and altitude: three guides; three arrows: three legs with their
    // heads; box: twelve edges. Counted in the octant groups, where the
    // plotted point's lines go.
    auto countLines = [](const MShape& figure) {
        // Packs two counts into one number. Heads stay well below 100, so the counts cannot mix:
        // three segments alone would give 300, and three segments with three heads 303.
        int segments = 0;
        int heads = 0;
        std::vector<const MShape*> stack{&figure};
        while (!stack.empty()) {
            const MShape* shape = stack.back();
            stack.pop_back();
            // Polygons and segments are counted where they are found. Other shapes are entered
            // only when their name starts with "Octant"; a group with another name is skipped
            // together with all it holds.
            for (const auto& element : shape->elements()) {
                if (dynamic_cast<const MSimplePolygon*>(element.get()))
                    ++heads;
                else if (dynamic_cast<const MSimpleLineSegment*>(element.get()))
                    ++segments;
                else if (const auto* child = dynamic_cast<const MShape*>(element.get());
                         child && child->name().startsWith("Octant"))
                    stack.push_back(child);
            }
        }
        return 100 * segments + heads;
    };
    std::set<int> counts;
    for (int style = 0; style < PV::kGuideStyleCount; ++style) {
        auto set = pointsSet({0, style, PV::Name, 1});
        // The same seed before each style gives the builds the same random numbers, so a
        // difference in the counts comes from the style.
        threadSrand(5);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MShape* figure = pointsFigureOf(question->prompt());
        ASSERT_NE(figure, nullptr);
        counts.insert(countLines(*figure));
    }
    // The counts are compared with one another and not with fixed numbers. Two styles drawing
    // alike would leave fewer than three entries.
    EXPECT_EQ(counts.size(), 3u);
}

// Values written straight into the panel's fields skip the checks made on loading and in
// setOptionValues, so the build has to check them again and return null.
TEST(PointsIn3DGeneratorTest, LiveOptionsOutOfRangeEndTheBuildInsteadOfIndexingATable)
{
    auto set = pointsSet(kNewSet);
    MPointsIn3DOptions* panel = set->options();
    ASSERT_NE(panel, nullptr);
    for (int* field : {&panel->m_nComplexity, &panel->m_nGuideStyle}) {
        const int kept = *field;
        // Both fields accept 0 to 2, so 3 is the first value past the end.
        for (int bad : {-1, 3, 99}) {
            *field = bad;
            EXPECT_EQ(set->generateQuestion(), nullptr) << bad;
        }
        *field = kept;
    }
    // With both fields put back the same set generates again: a build that was ended leaves
    // nothing that blocks the next.
    EXPECT_NE(set->generateQuestion(), nullptr);
}

// Duplicates are turned away when a question is added, not when it is made, so making one always
// has to succeed here while adding it may fail.
TEST(PointsIn3DGeneratorTest, NoTwoQuestionsOfASetShowTheSamePoint)
{
    // The signature holds the kind and the point, so a set refuses a
    // question of a point it shows already.
    auto set = pointsSet({1, 2, PV::Describe, 0});
    threadSrand(9);
    int refused = 0;
    // The limit on attempts ends the loop even if the set stopped accepting questions. It is
    // generous: with 564 equally likely points, about 135 draws would fill 120 places.
    for (int attempt = 0; attempt < 2000 && set->questionCount() < 120; ++attempt) {
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        if (!set->addQuestion(question))
            ++refused;
    }
    ASSERT_EQ(set->questionCount(), 120);
    // Without at least one refusal the test would prove nothing about duplicates, only that none
    // happened to be drawn.
    EXPECT_GT(refused, 0);
    std::set<QString> shown;
    for (int i = 0; i < set->questionCount(); ++i) {
        // In this kind the prompt is the typed triple, so equal prompts mean equal points. The
        // insertion reports false for a text already seen.
        EXPECT_TRUE(shown.insert(set->questionAt(i)->prompt().typedText().toQString()).second) << i;
    }
}

} // namespace pointsin3dgeneratortest
