/*
 * Exercises the exponential graph generator, whose function is a·b^(x + h) + k, from its saved
 * record through its random draws to finished questions. The helpers build a generator from eleven
 * option values, forge records, and turn displayed equations or drawn curves back into numbers, so
 * that the tests compare functions and not only text. Tests that draw seed the thread's random
 * numbers before drawing, so their counts and tolerances belong to those seeds. The test of the
 * prompt graph closes the circle by checking the drawn vertices against the equation of the
 * correct choice.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLineSegment.h"
#include "geometry/MShape.h"
#include "geometry/MSimplePolyLine.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MGraphExponentialZPCGenerator.h"
#include "questiontypes/explog/MGraphExponentialZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace graphexponentialgeneratortest {

using Generator = MGraphExponentialZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, growth or decay, notation, complexity,
// provide a graph, positive and negative multipliers, horizontal and
// vertical shifts, base e, characteristics.
constexpr Values kDefaults = {0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0};
// Positions in the saved order above. Complexity 0 asks for a sketch and 1 for an equation, and
// the other two options named here are the ones that choice 1 overrides.
constexpr size_t kComplexity = 3;
constexpr size_t kProvideGraph = 4;
constexpr size_t kBaseE = 9;

// Values are stored and then pushed, because drawing follows the live object behind options(),
// which a test below shows by changing only that object. A refused set of values is reported here,
// but the generator is still returned.
std::unique_ptr<Generator> graphExponentialSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record with arbitrary settings by cutting the settings off the end of a real one and
// writing new ones there. It relies on the settings being the last bytes of the record and on the
// fingerprint being as long as they are. Nothing checks the values here, so a record can carry
// ones that loading has to refuse.
QByteArray graphExponentialRecord(const Values& options, int schema = 1)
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

// Starting from NaN means that an evaluation that stores nothing fails the comparisons that follow
// instead of passing as 0.
double graphExponentialNumber(const MExpression& e)
{
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// Empty lines are kept by the split, which the test of the nine-line choice depends on.
QStringList graphExponentialLines(const MMathList& list)
{
    return list.typedText().toQString().split(QStringLiteral("\r\n"));
}

// Declared ahead because graphExponentialChoiceCurve uses it before its definition near the end.
void collectGraphExponentialLines(const MShape& shape, std::vector<const MSimplePolyLine*>& out);

// --- Records ---------------------------------------------------------------------------------

TEST(GraphExponentialGeneratorTest, LoadingRefusesEveryOptionOutOfItsRange)
{
    // The largest value of each option; one more, or -1, is refused.
    constexpr Values maximum = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Eleven options with two bad values each make 22 records. For growth or decay, whose maximum
    // is 2, the bad values are -1 and 3.
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Comparing the fingerprint from before and after shows that a refused record leaves
            // the settings as they were, with no half-loaded options.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = graphExponentialRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
}

TEST(GraphExponentialGeneratorTest, ANewerSchemaIsRefusedAndAnOlderOneRead)
{
    Generator set;
    // Schema 2 is one above what the helper writes by default, and the refusal is expected as the
    // general exception, not as the out-of-range one.
    QByteArray newer = graphExponentialRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);

    Values values = kDefaults;
    // Decay differs from the default of 2, so the comparison at the end can't pass merely because
    // the load left the defaults in place.
    values[1] = 1;
    QByteArray older = graphExponentialRecord(values, 0);
    CArchive olderArchive(&older, CArchive::Load);
    set.serialize(olderArchive);
    EXPECT_EQ(set.optionValues(), values);
}

TEST(GraphExponentialGeneratorTest, AnEquationWritingRecordIsReadWithItsGraphAndWithoutBaseE)
{
    Values values = kDefaults;
    values[kComplexity] = 1;
    // Graph off and base e on are the two values that equation writing doesn't allow, so the load
    // must change both: 0 becomes 1 and 1 becomes 0. The record is accepted and corrected, unlike
    // one with a value out of range.
    values[kProvideGraph] = 0;
    values[kBaseE] = 1;
    Generator set;
    QByteArray bytes = graphExponentialRecord(values);
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
    EXPECT_EQ(set.optionValues()[kProvideGraph], 1);
    EXPECT_EQ(set.optionValues()[kBaseE], 0);
    // The sketching form keeps both as saved.
    values[kComplexity] = 0;
    ASSERT_TRUE(set.setOptionValues(values));
    EXPECT_EQ(set.optionValues(), values);
}

// --- Drawing the function --------------------------------------------------------------------

struct DrawCase
{
    // Shown in the trace of a failure, since the cases share one loop.
    const char* name;
    // Eleven values in the saved order. The multipliers and growth below are what these options
    // permit and have to be kept in step with them.
    Values options;
    std::set<double> multipliers; // 1000·a that may come
    int growth; // 1 every base above 1, -1 every base below 1, 0 either
};

const std::vector<DrawCase>& drawCases()
{
    static const std::vector<DrawCase> cases = {
        {"no multipliers", {0, 2, 0, 0, 1, 0, 0, 1, 1, 1, 0}, {1000}, 0},
        {"negative only", {0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0}, {-500, -333, -250, -2000, -3000, -4000, -5000}, 1},
        {"positive only", {0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0}, {500, 333, 250, 2000, 3000, 4000, 5000}, -1},
        {"both signs",
         {0, 2, 0, 1, 1, 1, 1, 1, 1, 0, 0},
         {500, 333, 250, 2000, 3000, 4000, 5000, -500, -333, -250, -2000, -3000, -4000, -5000},
         0},
    };
    return cases;
}

// Checks each draw against the options and, after 400 draws, that the multipliers seen are exactly
// the permitted ones. A multiplier that stops coming up therefore fails just as a forbidden one
// does. Changing the number or order of random draws in the generator can shift what this seed
// covers.
TEST(GraphExponentialGeneratorTest, DrawnFunctionsKeepToTheOptionsAndHaveAnIntegerOrNoXIntercept)
{
    for (const DrawCase& c : drawCases()) {
        SCOPED_TRACE(c.name);
        threadSrand(41);
        std::unique_ptr<Generator> set = graphExponentialSet(c.options);
        std::set<double> seen;
        std::set<int> basesOfAQuarter;
        for (int i = 0; i < 400; ++i) {
            std::array<int, 4> signature{};
            // The second argument asks for a widened draw, which may step outside the multiplier
            // options. With false the options have to hold strictly.
            ASSERT_TRUE(set->drawParameters(signature, false));
            const double a = graphExponentialNumber(set->multiplier());
            const double b = graphExponentialNumber(set->base());
            const double h = graphExponentialNumber(set->horizontalShift());
            const double k = graphExponentialNumber(set->verticalShift());
            // The signature is a, b, h and k, each times 1000 and rounded, so a = -1/3 with b = 2
            // starts with -333, 2000. Fractions thus become integers that can be compared exactly.
            EXPECT_EQ(signature, (std::array<int, 4>{int(std::lround(1000 * a)), int(std::lround(1000 * b)),
                                                     int(std::lround(1000 * h)), int(std::lround(1000 * k))}));
            EXPECT_TRUE(c.multipliers.count(std::lround(1000 * a))) << a;
            seen.insert(std::lround(1000 * a));
            // A growth of 0 leaves both directions open, so neither check runs for it.
            if (c.growth > 0) {
                EXPECT_GT(b, 1.0);
            }
            if (c.growth < 0) {
                EXPECT_LT(b, 1.0);
            }
            // |a|·b² within 20 for a whole base.
            const double whole = b > 1 ? b : 1 / b;
            // A base below 1 is turned over first, so 1/4 is judged as 4. Base e and its
            // reciprocal aren't whole and skip the bound.
            if (std::fabs(whole - std::round(whole)) < 1e-9) {
                // The bound ties the multiplier to the base: a = 5 allows 2, as 5·4 = 20, while a
                // = 1/4 allows 8, as 64/4 = 16, but not 9, as 81/4 = 20.25.
                EXPECT_LE(std::fabs(a) * whole * whole, 20.0 + 1e-9) << a << " " << b;
                if (std::fabs(std::fabs(a) - 0.25) < 1e-9)
                    basesOfAQuarter.insert(int(std::lround(whole)));
            }
            EXPECT_EQ(h, std::round(h));
            EXPECT_LE(std::fabs(h), 2.0);
            EXPECT_LE(std::fabs(k), 2.0);
            // Solving a·b^(x + h) + k = 0 gives b^(x + h) = -k/a, which has a solution only when
            // the right side is positive. For other draws the curve doesn't meet the x-axis and
            // there is nothing to check.
            if (-k / a > 0) {
                // With a = 1/2, b = 2, h = 1 and k = -2, -k/a is 4, its logarithm to base 2 is 2,
                // and the intercept is 2 - 1 = 1.
                const double intercept = std::log(-k / a) / std::log(b) - h;
                EXPECT_NEAR(intercept, std::round(intercept), 1e-9) << a << " " << b << " " << h << " " << k;
            }
        }
        EXPECT_EQ(seen, c.multipliers);
        // Only the cases that permit +1/4 are asked for the base 8. In the decay case it comes up
        // as 1/8, which was turned over above.
        if (c.multipliers.count(250)) {
            EXPECT_TRUE(basesOfAQuarter.count(8)) << "a = 1/4 allows the base 8";
        }
    }
}

TEST(GraphExponentialGeneratorTest, WithoutMultipliersOnlyAWidenedDrawGivesAnother)
{
    // Growth only, both multiplier options off and no shifts, so an ordinary draw has to leave a
    // at 1.
    std::unique_ptr<Generator> set = graphExponentialSet({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    threadSrand(5);
    int other = 0;
    for (int i = 0; i < 300; ++i) {
        std::array<int, 4> signature{};
        // Odd rounds ask for the widened draw, which makes 150 of the 300. A rate of 30 % means
        // about 45 of them with another multiplier, well inside the limits of 25 and 75 below.
        ASSERT_TRUE(set->drawParameters(signature, i % 2 == 1));
        const double a = graphExponentialNumber(set->multiplier());
        if (i % 2 == 0)
            EXPECT_EQ(a, 1.0);
        else if (a != 1.0) {
            ++other;
            // Widening brings in other multipliers but, with the negative option off, still no
            // reflected curve.
            EXPECT_GT(a, 0.0);
        }
    }
    // About 30 % of the widened draws.
    EXPECT_GT(other, 25);
    EXPECT_LT(other, 75);
}

TEST(GraphExponentialGeneratorTest, LiveOptionsOutOfRangeDrawNothing)
{
    std::unique_ptr<Generator> set = graphExponentialSet(kDefaults);
    // Changes the live options directly, so the range check made when values are set is not
    // passed. Drawing has to notice the bad value itself and report failure, and the question then
    // comes back as null instead of being built from an undrawn function.
    set->options()->growthDecay = 7;
    std::array<int, 4> signature{};
    EXPECT_FALSE(set->drawParameters(signature, false));
    EXPECT_EQ(set->generateQuestion(), nullptr);
}

struct WindowCase
{
    // The curve's a, h and k; the base is 2 in each case and so isn't listed.
    int a, h, k;
    std::array<int, 4> window; // x min, x max, y min, y max
};

TEST(GraphExponentialGeneratorTest, TheWindowLiesOnTheCurvesSideOfItsAsymptote)
{
    // In these cases the window is 14 wide, centred on x = -h, and 20 high. For a positive a it
    // starts at the lower of k and 0, and for a negative a it ends at the higher of them, which
    // keeps the x-axis in view. So a = 2, h = 1, k = 2 gives x from -8 to 6 and y from 0 to 20,
    // not 2 to 22.
    const WindowCase cases[] = {
        {-2, 2, 1, {-9, 5, -19, 1}},  {2, 0, 0, {-7, 7, 0, 20}},     {3, -1, -2, {-6, 8, -2, 18}},
        {2, 1, 2, {-8, 6, 0, 20}},    {-3, 0, -1, {-7, 7, -20, 0}},  {-1, -2, 0, {-5, 9, -20, 0}},
    };
    for (const WindowCase& c : cases) {
        MGeometryGraph graph{CString()};
        Generator::setGraphWindow(graph, MExpression(c.a), MExpression(2), MExpression(c.h), MExpression(c.k));
        EXPECT_EQ((std::array<int, 4>{graph.xMin(), graph.xMax(), graph.yMin(), graph.yMax()}), c.window)
            << c.a << " " << c.h << " " << c.k;
    }
}

// --- Characteristics -------------------------------------------------------------------------

struct CharacteristicsCase
{
    MExpression a, b, h, k;
    // 0 writes the function as y and 1 as f(x), which shows in the limits of the expected text.
    int notation;
    QStringList lines;
};

TEST(GraphExponentialGeneratorTest, CharacteristicsAreThoseOfTheFunction)
{
    // The direction depends on both a and b. In the second case a = -2 is negative and b = 1/2 is
    // below 1, so the curve rises towards its asymptote y = 2, and at x = 0 it gives -2 + 2 = 0
    // for both intercepts. The third has 3·(1/3)^(0 + 1) - 1 = 0 at x = 0 and falls towards -1.
    const CharacteristicsCase cases[] = {
        {MExpression(1), MExpression(2), MExpression(0), MExpression(0), 0,
         {QStringLiteral("Domain: (-∞, ∞)  Range: ([0], ∞)"),
          QStringLiteral("[x]-intercept: none  [y]-intercept: [1]"), QStringLiteral("Asymptote: [y = 0]"),
          QStringLiteral("[lim(as [ x ] approaches [ INFINITY ] of [ y ]) = INFINITY]  [lim(as [ x ] approaches [ "
                         "-1 * INFINITY ] of [ y ]) = 0]"),
          QStringLiteral("Increasing on: (-∞, ∞)")}},
        {MExpression(-2), MExpression(1) / MExpression(2), MExpression(0), MExpression(2), 1,
         {QStringLiteral("Domain: (-∞, ∞)  Range: (-∞, [2])"),
          QStringLiteral("[x]-intercept: [0]  [y]-intercept: [0]"), QStringLiteral("Asymptote: [y = 2]"),
          QStringLiteral("[lim(as [ x ] approaches [ INFINITY ] of [ eval(f, x) ]) = 2]  [lim(as [ x ] approaches [ "
                         "-1 * INFINITY ] of [ eval(f, x) ]) = -1 * INFINITY]"),
          QStringLiteral("Increasing on: (-∞, ∞)")}},
        {MExpression(3), MExpression(1) / MExpression(3), MExpression(1), MExpression(-1), 0,
         {QStringLiteral("Domain: (-∞, ∞)  Range: ([-1], ∞)"),
          QStringLiteral("[x]-intercept: [0]  [y]-intercept: [0]"), QStringLiteral("Asymptote: [y = -1]"),
          QStringLiteral("[lim(as [ x ] approaches [ INFINITY ] of [ y ]) = -1]  [lim(as [ x ] approaches [ -1 * "
                         "INFINITY ] of [ y ]) = INFINITY]"),
          QStringLiteral("Decreasing on: (-∞, ∞)")}},
    };
    for (const CharacteristicsCase& c : cases) {
        Generator set;
        // Sets the function directly, so no options or random numbers play a part in the expected
        // lines.
        set.setParametersForTesting(c.a, c.b, c.h, c.k);
        MMathList list;
        ASSERT_TRUE(set.appendCharacteristics(list, c.notation));
        EXPECT_EQ(graphExponentialLines(list), c.lines);
    }
}

// --- Questions -------------------------------------------------------------------------------

// The functions of a question's choices, read from the equations they show
// (the last line of an equation-writing choice).
double graphExponentialValueAt(const MMathList& choice, double x)
{
    // The equation comes last even when a description precedes it, so one rule serves both kinds
    // of choice.
    QString line = graphExponentialLines(choice).last();
    const int equals = line.indexOf(QStringLiteral(" = "));
    // Takes what follows " = " and drops the closing bracket of the typed form, so "[y = 2^x]"
    // leaves "2^x", which can be parsed and evaluated at x.
    QString right = line.mid(equals + 3);
    right.chop(1);
    double v = NAN;
    MExpression(CString::fromQString(right)).evaluate(&v, 'x', x);
    return v;
}

// Whether two of a question's choices show one function.
void expectGraphExponentialChoicesDiffer(const MExpQuestion& question)
{
    // Three equally spaced samples settle a function of the form A·b^x + k, because the ratio of
    // the two differences is b. Both 2·2^x and 2^(x + 1) give 1, 2 and 4 at -1, 0 and 1, so they
    // count as one function although their texts differ.
    std::vector<std::array<double, 3>> functions;
    for (int i = 0; i < MGraphExponentialZPCGenerator::kChoiceCount; ++i) {
        const MMathList* choice = question.choice(i);
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // goes on with its next question.
        ASSERT_NE(choice, nullptr);
        const std::array<double, 3> values = {graphExponentialValueAt(*choice, -1), graphExponentialValueAt(*choice, 0),
                                              graphExponentialValueAt(*choice, 1)};
        // Compares with the choices before this one, which covers each pair once. The text of the
        // repeated choice goes into the message.
        for (const auto& other : functions)
            EXPECT_FALSE(std::fabs(other[0] - values[0]) < 1e-9 && std::fabs(other[1] - values[1]) < 1e-9
                         && std::fabs(other[2] - values[2]) < 1e-9)
                << "choice " << i << " repeats a function: " << choice->typedText().data();
        functions.push_back(values);
    }
}

TEST(GraphExponentialGeneratorTest, WithoutMultipliersTheWrongChoicesStillEndThroughTheWideningRule)
{
    // Growth only, no shifts, no base e, multiplier 1: three functions in
    // all, so the fourth wrong choice needs a widened draw.
    std::unique_ptr<Generator> set = graphExponentialSet({1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    set->setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(11);
    bool widened = false;
    for (int q = 0; q < 20; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // More refused attempts than the threshold means that the question had to go on to widened
        // draws. One such question among the twenty is enough, while the choices are compared in
        // every one of them.
        widened = widened || set->lastRefusedAttempts() > Generator::kWidenAfterAttempts;
        expectGraphExponentialChoicesDiffer(*question);
    }
    EXPECT_TRUE(widened);
}

TEST(GraphExponentialGeneratorTest, NoTwoChoicesShowOneFunctionWrittenTwoWays)
{
    // 2·2^x is 2^(x + 1) and 4·2^x is 2^(x + 2): a second equation (or a
    // graph in another window) of the answer's function would be a right
    // answer marked wrong.
    std::unique_ptr<Generator> set = graphExponentialSet({1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0});
    threadSrand(17);
    // The clash needs particular pairs of multiplier and shift, so many questions are built to
    // give it a chance to occur.
    for (int q = 0; q < 400; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        expectGraphExponentialChoicesDiffer(*question);
    }
}

TEST(GraphExponentialGeneratorTest, AQuestionWhoseWrongChoicesRunOutOfAttemptsFails)
{
    std::unique_ptr<Generator> set = graphExponentialSet({1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0});
    // Stopping the attempts at the very number after which widening begins removes the way out
    // that the earlier test with these options relies on. The generator must then give up with
    // null and not return a question that lacks choices.
    set->setMaxChoiceAttemptsForTesting(Generator::kWidenAfterAttempts);
    threadSrand(3);
    // Three functions and no widening: the fourth wrong choice never comes.
    EXPECT_EQ(set->generateQuestion(), nullptr);
}

// The curve of a graph choice in graph units: the choice is a copy of the
// plane moved onto the text line, so its origin is where its axes cross;
// equal scaling puts the twenty units of y on its side.
std::vector<std::pair<double, double>> graphExponentialChoiceCurve(const MMathList& choice)
{
    std::vector<std::pair<double, double>> out;
    // A choice that isn't a single shape gives an empty curve. The caller's check on the number of
    // points turns that into a failure.
    if (choice.itemCount() != 1 || choice.itemAt(0)->kind() != MathShape)
        return out;
    const auto* graph = static_cast<const MShape*>(choice.itemAt(0)->payload());
    // Reads the axes by position, so the plane has to hold the x-axis first and the y-axis second.
    // Another order of construction would exchange the two origins.
    const auto* xAxis = dynamic_cast<const MLineSegment*>(graph->elementAt(0));
    const auto* yAxis = dynamic_cast<const MLineSegment*>(graph->elementAt(1));
    const MGeometryElement* curve = graph->findElement(CString("Curve"));
    if (!xAxis || !yAxis || !curve)
        return out;
    // The vertical axis gives the origin's x and the horizontal one its y, because each axis has
    // one constant coordinate.
    const double originX = yAxis->startPoint().x;
    const double originY = xAxis->startPoint().y;
    // An inch has 1440 twips, and the side covers 20 units. A side of 2 inches, for example, would
    // make 2·1440/20 = 144 twips to a unit.
    const double twipsPerUnit = MGraphExponentialZPCGenerator::kSmallGraphInches * 1440.0 / 20.0;
    std::vector<const MSimplePolyLine*> lines;
    collectGraphExponentialLines(*static_cast<const MShape*>(curve), lines);
    for (const MSimplePolyLine* line : lines) {
        for (int i = 0; i < line->pointCount(); ++i)
            out.emplace_back((line->point(i).x - originX) / twipsPerUnit, (line->point(i).y - originY) / twipsPerUnit);
    }
    // The points may come from several polylines, and the comparison below searches by x, so they
    // have to be in order.
    std::sort(out.begin(), out.end());
    return out;
}

// Whether two curves agree wherever both are drawn (at least twenty points
// in common), as two graphs of one function do.
bool graphExponentialSameCurve(const std::vector<std::pair<double, double>>& a,
                               const std::vector<std::pair<double, double>>& b)
{
    // Looks up each point of a between its two neighbours in b, because the curves come from
    // different windows and their vertices need not share x values.
    int common = 0;
    for (const auto& [x, y] : a) {
        // Pairs compare by x and then by y, so the very low y makes this the first point of b
        // whose x is not less than the one sought.
        const auto above = std::lower_bound(b.begin(), b.end(), std::pair{x, -1e300});
        // A point needs a neighbour in b on both sides. Heights beyond 8 are left out, where a
        // small error in x moves the curve a long way in y.
        if (above == b.begin() || above == b.end() || std::fabs(y) > 8)
            continue;
        const auto below = above - 1;
        // A wide gap means that b isn't really drawn around this x, so interpolating across it
        // would prove nothing.
        if (above->first - below->first > 0.5)
            continue;
        // The point below lies strictly to the left of x and the one above at or to the right of
        // it, so the divisor is greater than zero.
        const double t = (x - below->first) / (above->first - below->first);
        const double other = below->second + t * (above->second - below->second);
        // The tolerance grows with height, from 0.03 on the x-axis to 0.27 at y = 8. A single
        // point outside it settles that the curves differ.
        if (std::fabs(other - y) > 0.03 + 0.03 * std::fabs(y))
            return false;
        ++common;
    }
    // Curves with little overlap are reported as different, since a few shared points don't show
    // that they are one function.
    return common >= 20;
}

TEST(GraphExponentialGeneratorTest, NoTwoGraphChoicesShowOneFunctionInTwoWindows)
{
    // (1/4)·2^(x + 2) and (1/2)·2^(x + 1) are both 2^x, drawn in windows one
    // unit apart: different pictures that the question would take as two
    // choices.
    std::unique_ptr<Generator> set = graphExponentialSet({1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0});
    threadSrand(19);
    int compared = 0;
    for (int q = 0; q < 150; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::vector<std::vector<std::pair<double, double>>> curves;
        for (int i = 0; i < Generator::kChoiceCount; ++i) {
            curves.push_back(graphExponentialChoiceCurve(*question->choice(i)));
            // Guards the comparison: a curve that could not be read would otherwise be empty and
            // differ from everything.
            ASSERT_GT(curves.back().size(), 20u);
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(graphExponentialSameCurve(curves[size_t(i)], curves[size_t(j)]))
                    << "question " << q << " choices " << j << " and " << i;
                ++compared;
            }
        }
    }
    // Five choices make ten pairs, so 150 questions make 1500 comparisons. The count shows that
    // the inner loops really ran.
    EXPECT_EQ(compared, 150 * 10);
}

TEST(GraphExponentialGeneratorTest, ASetDrawsAFunctionItHasNotBuiltBeforeOneItHas)
{
    // The Easy preset allows 23 functions; 23 questions in a row drawn
    // without regard to the earlier ones would repeat about a third of them.
    std::unique_ptr<Generator> set = graphExponentialSet({0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
    threadSrand(37);
    std::set<std::array<int32_t, 7>> signatures;
    for (int q = 0; q < 23; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // A set keeps one copy of equal signatures, so its size is the number of distinct
        // questions built.
        signatures.insert(question->signature());
    }
    // Leaves room for two repeats among the 23 questions, which is still far fewer than drawing
    // without memory would give.
    EXPECT_GE(signatures.size(), 21u);
    // Once every function has been built, questions still come.
    for (int q = 0; q < 5; ++q)
        EXPECT_NE(set->generateQuestion(), nullptr);
}

// One row holds what must change together when the form changes. The spacing is checked for the
// question and for the set, and workShape stands for both the work plane and the answer's overlay.
struct FormCase
{
    const char* name;
    Values options;
    const char* questionText;
    const char* directions;
    const char* description;
    int spacing;
    bool workShape;
};

TEST(GraphExponentialGeneratorTest, EachFormHasItsTextsSpacingAndShapes)
{
    // The graph option matters only for sketching: turning it off in the second row removes the
    // plane and raises the spacing from 400 to 2500. The equation-writing rows have no work plane
    // because their graph is in the prompt. The last option puts the longer sentence about domain
    // and range into the directions.
    const FormCase cases[] = {
        {"sketch on a plane", {0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0}, "Graph: ", "Sketch the graph of each function.",
         "Graphing Exponential Functions", 400, true},
        {"sketch without a plane", {1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1}, "Graph: ",
         "For each function, determine the domain, range, intercepts, asymptotes, end behavior, and where the "
         "function is increasing or decreasing.  Then sketch the graph.",
         "Graphing Exponential Functions", 2500, false},
        {"write", {1, 2, 0, 1, 1, 1, 0, 0, 0, 0, 0}, "Write an equation for: ", "Write an equation for each graph.",
         "Writing Exponential Equations Given a Graph", 400, false},
        {"write described", {0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 1}, "Write an equation for: ",
         "For each graph, determine the domain, range, intercepts, asymptotes, end behavior, and where the function "
         "is increasing or decreasing.  Then write the corresponding equation.",
         "Writing Exponential Equations Given a Graph", 400, false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        threadSrand(23);
        std::unique_ptr<Generator> set = graphExponentialSet(c.options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString(c.questionText));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(question->spaceAfter(), c.spacing);
        EXPECT_EQ(set->spaceTrailing(), c.spacing);
        EXPECT_EQ(question->workShape() != nullptr, c.workShape);
        EXPECT_EQ(question->answerShape() != nullptr, c.workShape);
        // Of the seven signature entries, the first is the question type and the last the
        // complexity, so a sketching and a writing question about one function have different
        // signatures.
        EXPECT_EQ(question->signature()[6], c.options[kComplexity]);
        EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
    }
}

TEST(GraphExponentialGeneratorTest, ADescribedEquationStandsOnLineEightBelowThreeEmptyLines)
{
    std::unique_ptr<Generator> set = graphExponentialSet({1, 2, 0, 1, 1, 1, 1, 1, 1, 0, 1});
    threadSrand(29);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    for (int i = 0; i < Generator::kChoiceCount; ++i) {
        const QStringList lines = graphExponentialLines(*question->choice(i));
        // Five lines of characteristics take places 0 to 4, then come three empty lines, and the
        // equation stands at index 8. graphExponentialValueAt reads the last line and so depends
        // on this layout.
        ASSERT_EQ(lines.size(), 9) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines[5].isEmpty() && lines[6].isEmpty() && lines[7].isEmpty());
        EXPECT_TRUE(lines[8].startsWith(QStringLiteral("[y = "))) << lines[8].toStdString();
    }
}

// The prompt graph of the equation-writing form is the curve of the
// answered function: every vertex of its curve, read back in graph units
// (equal scaling: the twenty units of y fill the side), lies on f.
void collectGraphExponentialLines(const MShape& shape, std::vector<const MSimplePolyLine*>& out)
{
    // Descends into nested shapes and appends to the caller's list without clearing it. The
    // pointers belong to the shape and are usable only while it, and so its question, exists.
    for (const auto& element : shape.elements()) {
        if (const auto* line = dynamic_cast<const MSimplePolyLine*>(element.get()))
            out.push_back(line);
        else if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            collectGraphExponentialLines(*child, out);
    }
}

TEST(GraphExponentialGeneratorTest, ThePromptGraphIsTheCurveOfTheAnsweredFunction)
{
    std::unique_ptr<Generator> set = graphExponentialSet({1, 2, 0, 1, 1, 1, 1, 1, 1, 0, 0});
    threadSrand(31);
    const double twipsPerUnit = Generator::kLargeGraphInches * 1440.0 / 20.0;
    for (int q = 0; q < 10; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MMathList& answer = *question->choice(question->correctIndex());
        // The prompt must be nothing but the graph, since the cast below takes its only item to be
        // a shape.
        ASSERT_EQ(question->prompt().itemCount(), 1);
        const MMathObject* item = question->prompt().itemAt(0);
        ASSERT_EQ(item->kind(), MathShape);
        const auto* graph = static_cast<const MShape*>(item->payload());
        const MGeometryElement* curve = graph->findElement(CString("Curve"));
        ASSERT_NE(curve, nullptr);
        std::vector<const MSimplePolyLine*> lines;
        collectGraphExponentialLines(*static_cast<const MShape*>(curve), lines);
        ASSERT_FALSE(lines.empty());
        int points = 0;
        for (const MSimplePolyLine* line : lines) {
            for (int i = 0; i < line->pointCount(); ++i) {
                // No origin is subtracted here, unlike for the graph of a choice: the prompt's
                // shape keeps the plane's own coordinates, with zero where the axes cross.
                const double x = line->point(i).x / twipsPerUnit;
                const double y = line->point(i).y / twipsPerUnit;
                // The equation comes from the correct choice as displayed, so the test links
                // picture and answer without asking the generator for its parameters.
                const double f = graphExponentialValueAt(answer, x);
                // Where the curve is steep, a step in x of a hundredth is a
                // long way in y.
                EXPECT_NEAR(y, f, 0.02 + 0.01 * std::fabs(f)) << "x " << x;
                // The allowance is 0.02 plus one per cent of the height, so at f = 10 a vertex may
                // be off by 0.12.
                ++points;
            }
        }
        // Without a minimum, a curve reduced to a few vertices would pass.
        EXPECT_GT(points, 50);
    }
}

} // namespace graphexponentialgeneratortest
