/*
 * Checks the graphing kinds of the inverse trig generator: the domain and range statements, the
 * test for equal graphs, and the figures in finished questions. A figure is a tree of shapes, so
 * the helpers walk it recursively to gather labels and points, and onlyGraph takes the figure out
 * of a choice. The statement tests call static functions with function numbers 0 to 5 for sin,
 * cos, tan, csc, sec and cot. The question tests draw with fixed seeds and then look at the
 * answer, the blank plane, the key and the choices.
 */
#include "catalog/PresetVariants.h"
#include "core/CArchive.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MPointListElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsGenerator.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsVariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

// Named: the suite's sources share one unity build.
namespace inversetriggraphstest {

using Set = MInverseTrigFunctionsGenerator;
using Fields = MInverseTrigFunctionsOptionFields;

// Gives a std::string, so that comparing it with a literal compares the characters and not two
// pointers.
std::string typed(const MMathList& list)
{
    return list.typedText().c_str();
}

// The typed text of every label of a shape's tree, in order.
void collectLabels(const MShape& shape, std::vector<std::string>& out)
{
    // Labels are taken in tree order and nested shapes are entered where they stand. Other
    // elements are passed over, so the result holds text alone. The vector is added to, not
    // cleared, which the recursion relies on.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(e))
            out.push_back(label->content().typedText().c_str());
        else if (const auto* inner = dynamic_cast<const MShape*>(e))
            collectLabels(*inner, out);
    }
}

bool finitePoint(const MPoint& p)
{
    // Refuses NaN as well as both infinities, the usual results of evaluating a function outside
    // its domain or at an asymptote.
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every point of the tree is a finite number; counts the points seen.
bool allPointsFinite(const MShape& shape, int& points)
{
    // An empty tree also gives true, so callers check afterwards that the count is above zero. The
    // count adds to what the caller passes in, which must start at 0, and it is incomplete once a
    // bad point has ended the walk early.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* list = dynamic_cast<const MPointListElement*>(e)) {
            for (int j = 0; j < list->pointCount(); ++j, ++points) {
                if (!finitePoint(list->point(j)))
                    return false;
            }
        } else if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            ++points;
            if (!finitePoint(dot->position()))
                return false;
        } else if (const auto* line = dynamic_cast<const MLineSegment*>(e)) {
            points += 2;
            if (!finitePoint(line->startPoint()) || !finitePoint(line->endPoint()))
                return false;
        } else if (const auto* inner = dynamic_cast<const MShape*>(e)) {
            if (!allPointsFinite(*inner, points))
                return false;
        }
    }
    return true;
}

// The one figure of a choice (a choice holds a copy of the graph's tree).
const MShape* onlyGraph(const MMathList& list)
{
    // Several items, or none, give null, so that a figure mixed with other content is not taken
    // for a plain graph. Callers assert on the result before they use it.
    if (list.itemCount() != 1)
        return nullptr;
    return list.itemAt(0)->payloadAs<MShape>();
}

TEST(InverseTrigGraphsTest, FunctionDomainsAndRangesReadAsTheyShould)
{
    struct Case
    {
        // The argument of the inverse function is coefficient * x + shift, and verticalShift is
        // added to its value. The domain therefore depends on the first two and the range on the
        // last.
        int function, shift, verticalShift;
        MExpression coefficient;
        const char* domain;
        const char* range;
    };
    // In the fifth row, -1 <= x/3 + 1 <= 1 gives -6 <= x <= 0, which shows that the shift is added
    // after the coefficient has multiplied x. In the first, -1 <= x - 3 <= 1 gives 2 <= x <= 4.
    // The row for asec moves no range but leaves out PI / 2, the value asec does not reach.
    const Case cases[] = {
        {0, -3, 0, MExpression(1), "Domain: [2 <= x <= 4]", "Range: [-PI / 2 <= y <= PI / 2]"},
        {2, 0, 2, MExpression(1), "Domain: All reals", "Range: [(-PI / 2) + 2 < y < (PI / 2) + 2]"},
        {4, 0, 0, MExpression(2), "Domain: [x <= -1 / 2 or x >= 1 / 2]", "Range: [0 <= y <= PI], [y <> PI / 2]"},
        {3, 0, -1, MExpression(1), "Domain: [x <= -1 or x >= 1]",
         "Range: [(-PI / 2) - 1 <= y <= (PI / 2) - 1], [y <> -1]"},
        {1, 1, 0, MExpression(1) / MExpression(3), "Domain: [-6 <= x <= 0]", "Range: [0 <= y <= PI]"},
        {5, 0, 3, MExpression(1), "Domain: All reals", "Range: [3 < y < PI + 3]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(Set::functionDomain(c.function, c.shift, c.coefficient)), c.domain) << c.function;
        EXPECT_EQ(typed(Set::functionRange(c.function, c.verticalShift)), c.range) << c.function;
    }
}

TEST(InverseTrigGraphsTest, CompositionDomainsLeaveOutWhereTheOuterFunctionIsUndefined)
{
    struct Case
    {
        // True when the inverse function is the inner one, as in tan(acos(x)); false when it is
        // the outer one, as in atan(sin(x)).
        bool inside;
        int trig, inverse;
        const char* domain;
    };
    // In the first row acos(x) is π/2 at x = 0, where the tangent has no value, so 0 drops out of
    // [-1, 1]. The row for sin(acsc(x)) loses no point, because the sine is defined at every
    // angle.
    const Case cases[] = {
        {true, 2, 1, "Domain: [-1 <= x <= 1], [x <> 0]"},
        {true, 5, 2, "Domain: All reals except 0"},
        // The inner angle reaches ±π/2 at ±1, where tangent and secant have no value.
        {true, 2, 0, "Domain: [-1 < x < 1]"},
        {true, 4, 3, "Domain: [x < -1 or x > 1]"},
        // The inner angle reaches 0 at 1, where cosecant and cotangent have none.
        {true, 3, 4, "Domain: [x < -1 or x > 1]"},
        {true, 5, 1, "Domain: [-1 < x < 1]"},
        {true, 0, 3, "Domain: [x <= -1 or x >= 1]"},
        {false, 0, 2, "Domain: All reals"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(Set::compositionDomain(c.inside, c.trig, c.inverse)), c.domain) << c.trig << c.inverse;

    // The periodic domains carry kπ; the exclusions have no quantifier.
    const std::string band = typed(Set::compositionDomain(false, 2, 0));
    // This is asin(tan(x)). It needs tan(x) between -1 and 1, which holds from -π/4 to π/4 and
    // again after each π, so the domain is a band repeated for each integer k.
    EXPECT_NE(band.find("<= x <="), std::string::npos) << band;
    EXPECT_NE(band.find(" for all integers [k]"), std::string::npos) << band;
    // This is acsc(tan(x)). It needs tan(x) at or beyond 1 or -1, and the odd multiples of π/2
    // inside those stretches are left out because the tangent has no value there.
    const std::string excluded = typed(Set::compositionDomain(false, 2, 3));
    EXPECT_NE(excluded.find("[x <> "), std::string::npos) << excluded;
    EXPECT_EQ(excluded.find("for all integers"), std::string::npos) << excluded;
    // atan accepts any number, so atan(csc(x)) is limited just by the cosecant's own gaps. Calling
    // rfind with position 0 tests for a prefix without searching further.
    EXPECT_EQ(typed(Set::compositionDomain(false, 3, 2)).rfind("Domain: All reals except [x = ", 0), 0u);
}

TEST(InverseTrigGraphsTest, CompositionRangesComeFromTheirTables)
{
    // For sec(acsc(x)) the inner angle lies strictly between -π/2 and π/2 and is not 0. Its cosine
    // is then between 0 and 1 with both ends left out, and the secant is above 1.
    EXPECT_EQ(typed(Set::compositionRange(true, 4, 3)), "Range: [y > 1]");
    EXPECT_EQ(typed(Set::compositionRange(true, 2, 3)), "Range: All reals except [0]");
    EXPECT_EQ(typed(Set::compositionRange(true, 0, 3)), "Range: [-1 <= y <= 1], [y <> 0]");
    EXPECT_EQ(typed(Set::compositionRange(true, 3, 2)), "Range: [y < -1 or y > 1]");
    // asin(sec(x)) exists just where the secant is 1 or -1, so its range is two single values and
    // not an interval. asec(sin(x)) in the next line is alike, with asec(1) = 0 and asec(-1) = π.
    EXPECT_EQ(typed(Set::compositionRange(false, 4, 0)), "Range: {[ -PI / 2 ], [ PI / 2 ]}");
    EXPECT_EQ(typed(Set::compositionRange(false, 0, 4)), "Range: {[ 0 ], [ PI ]}");
    // csc(x) is at most -1 or at least 1, so atan(csc(x)) falls into two separate intervals. The
    // text has to join them with "or".
    const std::string arctan = typed(Set::compositionRange(false, 3, 2));
    EXPECT_NE(arctan.find("] or ["), std::string::npos) << arctan;
    // Out of range numbers give the bare heading, never a table read past its end.
    EXPECT_EQ(typed(Set::compositionRange(true, 6, 0)), "Range: ");
    EXPECT_EQ(typed(Set::compositionRange(false, 0, -1)), "Range: ");
}

TEST(InverseTrigGraphsTest, EqualGraphsAreToldFromDifferentOnes)
{
    // Parses a text and gives its tree the display code before the comparison. The last argument
    // of sameGraph is true in the rows where a trig function stands inside the inverse one, and
    // false in the others.
    const auto e = [](const char* text) {
        MExpression x(text);
        x.setDisplayCodeTree(91);
        return x;
    };
    // Both √(1 − x²) on [−1, 1].
    EXPECT_TRUE(Set::sameGraph(e("sin(acos(x))"), e("cos(asin(x))"), false));
    // ±π/2 at the odd multiples of π/2 and nowhere else.
    EXPECT_TRUE(Set::sameGraph(e("asin(csc(x))"), e("acsc(sin(x))"), true));
    // The same curve moved one unit to the left counts as a different graph.
    EXPECT_FALSE(Set::sameGraph(e("asin(x)"), e("asin(x + 1)"), false));
    // Equal where both are defined, but not defined alike.
    EXPECT_FALSE(Set::sameGraph(e("tan(atan(x))"), e("tan(asin(x))/tan(asin(x))*x"), false));
    // Both are zigzags that agree from 0 to π/2. At x = -π/2 the first gives -π/2 and the second
    // π/2, so agreement on one stretch must not be enough.
    EXPECT_FALSE(Set::sameGraph(e("asin(sin(x))"), e("acos(cos(x))"), true));
}

struct GraphCase
{
    int complexity;
    bool blank, domainRange, reciprocal, avoid;
    int order;
};
// The rows give both graphing kinds a blank plane and no blank plane, and mix these with the
// statements on and off, since each setting changes which shapes and labels a question carries.
const GraphCase kGraphCases[] = {
    {1, true, true, false, true, 2},  {1, false, false, true, true, 2}, {3, true, true, true, false, 2},
    {3, false, true, false, true, 0}, {3, true, false, true, true, 1},
};

class InverseTrigGraphQuestionsTest : public ::testing::TestWithParam<GraphCase>
{
};

TEST_P(InverseTrigGraphQuestionsTest, GraphsCarryTheirTextsPlaneAndKeyAndOnlyFinitePoints)
{
    const GraphCase& c = GetParam();
    for (int mc = 0; mc <= 1; ++mc) {
        Set set;
        set.complexity = c.complexity;
        set.provideBlankGraph = c.blank;
        set.stateDomainRangeSimple = c.domainRange;
        set.stateDomainRangeComposition = c.domainRange;
        set.includeInverseReciprocalFx = c.reciprocal;
        set.avoidComposingInverses = c.avoid;
        set.functionOrder = c.order;
        set.setMultipleChoice(mc);
        set.pushOptions();
        // The axes and grid of a blank plane numbered in the kind's units.
        const auto planeElements = [](int xUnits, int yUnits) {
            // Builds a plane with nothing drawn on it. Its element count is the yardstick for the
            // work shape: a curve or label left on the student's plane would raise the count.
            MGeometryGraph plane(-6, 6, -6, 6, 2880, 2880, CString());
            plane.buildAxes(1, 1, 0, 1, xUnits, yUnits, 0);
            return plane.elementCount();
        };
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << "mc " << mc << " seed " << seed);
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            const std::string prompt = typed(q->prompt());
            // The whole equation sits in one pair of brackets, so the prompt has to start with
            // this text. The test for an outer inverse function further down relies on that.
            EXPECT_EQ(prompt.rfind("[y = ", 0), 0u) << prompt;
            const MMathList* answer = q->choice(q->correctIndex());
            ASSERT_NE(answer, nullptr);
            const MShape* graph = onlyGraph(*answer);
            ASSERT_NE(graph, nullptr) << prompt;
            std::vector<std::string> labels;
            collectLabels(*graph, labels);
            // A figure can hold other labels besides the statements, so the answer's labels are
            // filtered by their headings before they are counted.
            const auto isStatement = [](const std::string& s) {
                return s.rfind("Domain: ", 0) == 0 || s.rfind("Range: ", 0) == 0;
            };
            int statements = 0;
            for (const std::string& s : labels)
                statements += isStatement(s) ? 1 : 0;
            EXPECT_EQ(statements, c.domainRange ? 2 : 0) << prompt;
            int points = 0;
            EXPECT_TRUE(allPointsFinite(*graph, points)) << prompt;
            // Guards the check above, which a figure without points would pass as well.
            EXPECT_GT(points, 0) << prompt;

            if (!c.blank) {
                EXPECT_EQ(q->workShape(), nullptr);
                EXPECT_EQ(q->answerShape(), nullptr);
            } else {
                ASSERT_NE(q->workShape(), nullptr);
                ASSERT_NE(q->answerShape(), nullptr);
                // The plane holds its axes and grid only; the key the rest.
                const bool inverseOutside = prompt.rfind("[y = a", 0) == 0;
                // An axis that measures angles is numbered with 3 and one that measures plain
                // numbers with 1. For asin(sin(x)) both axes measure angles, for sin(asin(x))
                // neither does, and for a single inverse function just the y axis does.
                const int xUnits = c.complexity == 3 && inverseOutside ? 3 : 1;
                const int yUnits = c.complexity == 1 ? 3 : xUnits;
                EXPECT_EQ(q->workShape()->elementCount(), planeElements(xUnits, yUnits)) << prompt;
                EXPECT_EQ(std::string(q->workShape()->altText(false).c_str()).rfind("An empty coordinate plane", 0), 0u);
                int keyPoints = 0;
                EXPECT_TRUE(allPointsFinite(*q->answerShape(), keyPoints)) << prompt;
                EXPECT_GT(keyPoints, 0) << prompt;
                std::vector<std::string> keyLabels;
                collectLabels(*q->answerShape(), keyLabels);
                // All of the key's labels are counted here, without a filter: it carries the two
                // statements or no label, as the axes with their numbers belong to the plane
                // beneath it.
                EXPECT_EQ(int(keyLabels.size()), c.domainRange ? 2 : 0) << prompt;
                EXPECT_EQ(q->spaceAfter(), 250);
            }
            if (mc) {
                EXPECT_EQ(q->numChoicesAvailable(), 5);
                for (int i = 0; i < q->numChoicesAvailable(); ++i) {
                    // An assertion that ends the test, because the next lines use the pointer. The
                    // message shows what the choice held instead of one figure.
                    ASSERT_NE(onlyGraph(*q->choice(i)), nullptr)
                        << i << " " << q->choice(i)->itemCount() << " " << typed(*q->choice(i));
                    int choicePoints = 0;
                    EXPECT_TRUE(allPointsFinite(*onlyGraph(*q->choice(i)), choicePoints)) << i;
                }
                EXPECT_EQ(q->spaceAfter(), 250);
            } else if (!c.blank) {
                // More than 2271. A free answer with no plane given is the one combination with
                // this much space; a blank plane or a list of choices brings it down to 250.
                EXPECT_GT(q->spaceAfter(), 1872 + 400 - 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Options, InverseTrigGraphQuestionsTest, ::testing::ValuesIn(kGraphCases));

TEST(InverseTrigGraphsTest, FunctionGraphsAreNeverThePlainInverseFunction)
{
    Set set;
    set.complexity = Fields::GraphInverse;
    set.includeInverseReciprocalFx = true;
    set.pushOptions();
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr) << seed;
        const std::string prompt = typed(q->prompt());
        seen.insert(prompt);
        // Each text marks a transformation that does nothing: no shift at all, a vertical shift of
        // 0, a coefficient of 1 written out, or a horizontal shift of 0. asin(x) + 2 passes, since
        // its "(x)" is not followed by the closing bracket.
        for (const char* plain : {"(x)]", "(x) + 0", "(1x)", "(x + 0)"})
            EXPECT_EQ(prompt.find(plain), std::string::npos) << prompt;
    }
    // Keeps the check above from passing on a few prompts repeated over and over: the 80 seeds
    // must give at least 21 different ones.
    EXPECT_GT(seen.size(), 20u);
}

// Every point of the tree, in order: of its point lists, dots and
// segments.
void collectPoints(const MShape& shape, std::vector<MPoint>& out)
{
    // The order of the walk matters, because drawnAlike compares the two lists place by place. Two
    // figures with the same points in another order do not count as alike.
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* list = dynamic_cast<const MPointListElement*>(e)) {
            for (int j = 0; j < list->pointCount(); ++j)
                out.push_back(list->point(j));
        } else if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            out.push_back(dot->position());
        } else if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            out.push_back(segment->point1());
            out.push_back(segment->point2());
        } else if (const auto* inner = dynamic_cast<const MShape*>(e)) {
            collectPoints(*inner, out);
        }
    }
}

// Two figures a reader cannot tell apart: every point within a millionth
// of a twip.
bool drawnAlike(const MShape& a, const MShape& b)
{
    std::vector<MPoint> p;
    std::vector<MPoint> q;
    collectPoints(a, p);
    collectPoints(b, q);
    // The sizes are compared first because this form of std::equal reads as many items from q as p
    // has, and would run past the end of a shorter q.
    return p.size() == q.size() && std::equal(p.begin(), p.end(), q.begin(), [](const MPoint& u, const MPoint& v) {
               return std::abs(u.x - v.x) < 1e-6 && std::abs(u.y - v.y) < 1e-6;
           });
}

// Compositions written differently may have one graph (sec(asin x) and
// csc(acos x)), and their figures need not compare equal to the last bit.
TEST(InverseTrigGraphsTest, NoTwoChoicesOfACompositionDrawOneGraph)
{
    // createObject hands over a new object, which the unique_ptr deletes at the end. The pointer
    // from the cast is a view of the same object and must not outlive it.
    std::unique_ptr<CObject> object(MGraphingInverseTrigCompositionsGenerator::createObject());
    auto* set = dynamic_cast<Set*>(object.get());
    ASSERT_NE(set, nullptr);
    // Just the format is set, as the topic's object already opens on the composition kind.
    // pushOptions has to follow before the first question is drawn.
    set->setMultipleChoice(1);
    set->pushOptions();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q = set->generateQuestion();
        ASSERT_NE(q, nullptr) << seed;
        for (int i = 0; i < q->numChoicesAvailable(); ++i) {
            // Starting j after i compares each pair once and no choice with itself; five choices
            // make ten pairs.
            for (int j = i + 1; j < q->numChoicesAvailable(); ++j) {
                const MShape* a = onlyGraph(*q->choice(i));
                const MShape* b = onlyGraph(*q->choice(j));
                ASSERT_TRUE(a && b) << seed;
                EXPECT_FALSE(drawnAlike(*a, *b)) << "seed " << seed << ": choices " << i << " and " << j << " of "
                                                 << typed(q->prompt());
            }
        }
    }
}

TEST(InverseTrigGraphsTest, TheGraphingTopicsOpenOnTheirKinds)
{
    std::unique_ptr<CObject> functions(MGraphingInverseTrigFunctionsGenerator::createObject());
    std::unique_ptr<CObject> compositions(MGraphingInverseTrigCompositionsGenerator::createObject());
    auto* f = dynamic_cast<Set*>(functions.get());
    auto* g = dynamic_cast<Set*>(compositions.get());
    ASSERT_NE(f, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(f->complexity, Fields::GraphInverse);
    // The field and the options hold the kind separately. Both are checked, since questions are
    // drawn from the options while other code may read the field.
    EXPECT_EQ(f->options()->complexity, Fields::GraphInverse);
    EXPECT_EQ(g->complexity, Fields::GraphComposition);
    EXPECT_TRUE(g->options()->provideBlankGraph);
    EXPECT_STREQ(functions->runtimeClass()->className().c_str(), "MGraphingInverseTrigFunctionsGenerator");
    EXPECT_STREQ(compositions->runtimeClass()->baseClassName().c_str(), "MInverseTrigFunctionsGenerator");
    // No pushOptions comes before this draw: an object fresh from createObject must be ready to
    // make a question, and with its blank plane, as the options checked above say.
    threadSrand(5);
    std::unique_ptr<MExpQuestion> q = g->generateQuestion();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q->workShape(), nullptr);
    ASSERT_NE(onlyGraph(*q->choice(q->correctIndex())), nullptr);
}

} // namespace inversetriggraphstest
