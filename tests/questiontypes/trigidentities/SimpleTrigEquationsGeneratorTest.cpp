/*
 * Exercises the trig equation question set from loading its saved options to the finished question
 * text. Small builders at the top supply option arrays, raw archive records and solution families,
 * and the tests feed these to fresh generators. Solutions are compared as numbers or through
 * sameValues, because one set of angles can be written as different families. Draws come from a
 * per-thread random generator, so tests that draw seed it first and then depend on the order of
 * their draws. Options reach a generator either through setOptionValues followed by pushOptions,
 * or through serialize on a hand-made record.
 */
#include "core/CArchive.h"
#include "core/ExactTrigValues.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsGeneratorZPC.h"
#include "questiontypes/trigidentities/MSimpleTrigEquationsOptionsZPC.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace simpletrigequationsgeneratortest {

using Generator = MSimpleTrigEquationsGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, sine, cosine, tangent, cosecant, secant,
// cotangent, units, interval, accuracy, steps outside, steps inside, like
// terms, no solution.
constexpr Values kDefaults = {0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};

// Turns on all six functions and the no-solution option and leaves multiple choice off, so a test
// names just the settings it is about. The arguments land at positions 7 to 12 of the array;
// simpleTrigOptions(1, 5, 0) means radians, interval 5, exact, one step outside, none inside and
// no like terms.
Values simpleTrigOptions(int units, int interval, int accuracy, int outside = 1, int inside = 0, int like = 0)
{
    return {0, 1, 1, 1, 1, 1, 1, units, interval, accuracy, outside, inside, like, 1};
}

std::unique_ptr<Generator> simpleTrigSet(const Values& options)
{
    // The set is returned by pointer, so the checks here are EXPECT: a gtest ASSERT returns
    // without a value and does not compile in a function that returns one.
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record that setOptionValues never sees, so it can hold values the setter might refuse.
// A default generator supplies the leading base part. Its own part is taken to be as long as its
// settings fingerprint and to sit at the end, so that many bytes are cut off and replaced by the
// schema and the fourteen options as ints. If the saved layout changes so that the two lengths
// differ, records made here no longer line up.
QByteArray simpleTrigRecord(const Values& options, int schema = 1)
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

MExpression simpleTrigN()
{
    return MExpression(MTerm('n', 1));
}

// degrees + step·n in the unit (a radian angle as its multiple of π).
MExpression simpleTrigFamily(int degrees, int stepDegrees, bool inDegrees)
{
    // For 30 and 360 this gives 30 + 360n in degrees and π/6 + 2πn in radians. Both the start and
    // the step are converted, so the same integer n names the same angle in either unit.
    MExpression family = inDegrees ? MExpression(degrees) + MExpression(stepDegrees) * simpleTrigN()
                                   : degreesToRadiansExpression(degrees)
                                         + degreesToRadiansExpression(stepDegrees) * simpleTrigN();
    family.simplify(MExpression::CommandSimplify);
    return family;
}

// Sorting lets callers compare by index whatever order the set lists its solutions in. Repeated
// values are kept, so a check on the size also catches a solution listed twice.
std::vector<double> simpleTrigNumbers(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression s;
        double x = NAN;
        EXPECT_TRUE(set.solutionAt(i, s) && s.evaluate(&x));
        values.push_back(x);
    }
    std::sort(values.begin(), values.end());
    return values;
}

const MSolutionSet* simpleTrigSetOf(const MMathList* list)
{
    // A missing list and a list with more or fewer than one item both come back as null, so
    // callers must test the result before they use it.
    if (!list || list->itemCount() != 1)
        return nullptr;
    return list->itemAt(0)->payloadAs<MSolutionSet>();
}

TEST(SimpleTrigEquationsGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Numeric options sit at their largest values (interval 5, two steps each way) and the
    // function switches alternate, so a loader that shifted neighbouring switches by one place
    // would not reproduce the array.
    const Values valid = {1, 0, 1, 0, 1, 0, 1, 1, 5, 1, 2, 2, 1, 0};
    {
        Generator loaded;
        QByteArray bytes = simpleTrigRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nInterval, 5);
    }
    // Each field one past its largest value, and -1.
    const Values largest = {1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 2, 2, 1, 1};
    // Two bad values for each of the fourteen fields make 28 records. For the interval they are 6
    // and -1; for an on/off field, 2 and -1.
    for (size_t field = 0; field < largest.size(); ++field) {
        for (int value : {largest[field] + 1, -1}) {
            // All the other fields keep their defaults, so the exception can be blamed on the one
            // that was changed.
            Values options = kDefaults;
            options[field] = value;
            Generator loaded;
            QByteArray bytes = simpleTrigRecord(options);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << "field " << field << " value " << value;
            // A generator that refuses a record must still hold its defaults; a bad value stored
            // before it was checked would show here.
            EXPECT_EQ(loaded.optionValues(), kDefaults);
        }
    }
    Generator future;
    // The options themselves are valid, which leaves the schema number 2 as the reason for the
    // refusal.
    QByteArray bytes = simpleTrigRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(future.optionValues(), kDefaults);
}

// A record that did not come through the panel gets the panel's rules: no
// function at all takes sine, all solutions are exact.
TEST(SimpleTrigEquationsGeneratorTest, LoadingRepairsARecordTheWayThePanelWould)
{
    struct Case
    {
        Values saved, loaded;
    };
    // The first row gains sine because no function is on. The second gains sine too and also loses
    // its approximate setting, since interval 0 asks for all solutions. The third has secant alone
    // and an approximate answer on interval 3, which is allowed, so it must come back unchanged.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}, {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}},
        {{1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 2, 1, 0}, {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 2, 2, 1, 0}},
        {{0, 0, 0, 0, 0, 1, 0, 0, 3, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 0, 3, 1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Generator loaded;
        QByteArray bytes = simpleTrigRecord(c.saved);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), c.loaded);
        // Repaired options must also be usable, so each case goes on to draw a question from them.
        threadSrand(3);
        EXPECT_NE(loaded.generateQuestion(), nullptr);
    }
}

// The ends of every interval, in both units: an end is listed exactly when
// the interval holds it, whichever way the solution is written (a family
// carried through (x − α)/k evaluates a rounding error off the end).
TEST(SimpleTrigEquationsGeneratorTest, IntervalEndsAreKeptOrDroppedExactlyInBothUnits)
{
    struct Case
    {
        // The family is degrees + step·n. Both numbers and the expected members are in degrees
        // even when the radian set is under test.
        int interval, degrees, step;
        std::vector<double> expected; // degrees
    };
    // Interval 1 leaves out its upper end, so 0 + 180n gives 0 and 180 but not 360. Interval 3
    // holds both ends and yields 180 and 360 from the same family, while 0 falls outside it. For
    // interval 5 the family 30 + 360n has the neighbours -330 and 390, both outside, and so a
    // single member.
    const std::vector<Case> cases = {
        {1, 0, 360, {0}},
        {1, 0, 180, {0, 180}},
        {2, 0, 180, {0, 180}},
        {3, 0, 180, {180, 360}},
        {3, 180, 360, {180}},
        {4, 0, 180, {-180, 0, 180}},
        {4, 180, 360, {-180, 180}},
        {5, 90, 180, {-90, 90}},
        {5, 30, 360, {30}},
    };
    for (bool inDegrees : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "interval " << c.interval << " family " << c.degrees << " + "
                                            << c.step << "n" << (inDegrees ? " degrees" : " radians"));
            std::unique_ptr<Generator> set = simpleTrigSet(simpleTrigOptions(inDegrees ? 0 : 1, c.interval, 0));
            // Converts the expected degrees into the unit of the set: 180 becomes π for radians
            // and stays 180 for degrees.
            const double unit = inDegrees ? 1.0 : std::numbers::pi / 180.0;
            // Written plainly, and as the generator carries a family back
            // through k = 3 and α = 60°: ((3·x + 60) − 60)/3.
            MSolutionSet plain;
            plain.addSolution(simpleTrigFamily(c.degrees, c.step, inDegrees));
            MSolutionSet carried;
            // For the family 180 + 360n this is 600 + 1080n. Taking away 60 and dividing by 3
            // leads back to 180 + 360n, but along a path where floating-point error can creep into
            // the radian values.
            MExpression scaled = simpleTrigFamily(3 * c.degrees + 60, 3 * c.step, inDegrees);
            carried.addSolution(scaled);
            carried.shiftScale(MExpression(3), inDegrees ? MExpression(60) : degreesToRadiansExpression(60));
            carried.applyOperation(MExpression::CommandDivideOut);
            for (MSolutionSet* solutions : {&plain, &carried}) {
                // formatSolutions changes the set it is given: afterwards the set lists the
                // members in the interval in place of the family.
                ASSERT_TRUE(set->formatSolutions(*solutions));
                const std::vector<double> got = simpleTrigNumbers(*solutions);
                // The sizes must agree before the loop below indexes both vectors, hence ASSERT
                // here and EXPECT inside.
                ASSERT_EQ(got.size(), c.expected.size());
                for (size_t i = 0; i < got.size(); ++i)
                    EXPECT_NEAR(got[i], c.expected[i] * unit, 1e-12);
            }
        }
    }
}

// Values a hair inside and outside an end: the tolerance decides only what
// is a rounding error away.
TEST(SimpleTrigEquationsGeneratorTest, ValuesNearAnEndAreNotTakenForTheEnd)
{
    // Radians, interval 1 and rounded answers: the lower end 0 belongs to the interval and the
    // upper end 2π does not, so a value taken for an end is kept at one side and dropped at the
    // other.
    std::unique_ptr<Generator> set = simpleTrigSet(simpleTrigOptions(1, 1, 1));
    MSolutionSet near;
    near.addSolution(MExpression(MNumber(2 * std::numbers::pi - 1e-6)));
    // Within rounding error of 2π, so it counts as the excluded end and is dropped, whereas the
    // value 10⁻⁶ below 2π is truly inside and stays.
    near.addSolution(MExpression(MNumber(2 * std::numbers::pi + 1e-15)));
    // Too far below 0 to be rounding error, so it is dropped even though it would round to 0.00.
    // The next value, -10⁻¹⁵, is taken for 0 and kept. Two of the four values remain.
    near.addSolution(MExpression(MNumber(-1e-6)));
    near.addSolution(MExpression(MNumber(-1e-15)));
    ASSERT_TRUE(set->formatSolutions(near));
    // 2π − 10⁻⁶ rounds to 6.28; −10⁻¹⁵ is 0 and rounds to 0.
    const std::vector<double> got = simpleTrigNumbers(near);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0], 0.0, 1e-12);
    EXPECT_NEAR(got[1], 6.28, 1e-12);
}

TEST(SimpleTrigEquationsGeneratorTest, RoundedAnswersListNoHundredthTwice)
{
    // Degrees, interval 1 and rounded answers. 12.341 and 12.344 both become 12.34 and must be
    // listed once, 12.346 becomes 12.35, and 100.5 is unchanged, so four solutions turn into
    // three.
    std::unique_ptr<Generator> set = simpleTrigSet(simpleTrigOptions(0, 1, 1));
    MSolutionSet close;
    for (double x : {12.341, 12.344, 12.346, 100.5})
        close.addSolution(MExpression(MNumber(x)));
    ASSERT_TRUE(set->formatSolutions(close));
    const std::vector<double> got = simpleTrigNumbers(close);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_DOUBLE_EQ(got[0], 12.34);
    EXPECT_DOUBLE_EQ(got[1], 12.35);
    EXPECT_DOUBLE_EQ(got[2], 100.5);
}

TEST(SimpleTrigEquationsGeneratorTest, SameValuesComparesFamiliesByTheirMembers)
{
    for (bool inDegrees : {true, false}) {
        std::unique_ptr<Generator> set = simpleTrigSet(simpleTrigOptions(inDegrees ? 0 : 1, 0, 0));
        // Builds a set from pairs of start and step in degrees, converted to the unit of the
        // current pass, so the same comparisons run in both units.
        const auto of = [&](std::initializer_list<std::pair<int, int>> families) {
            MSolutionSet s;
            for (const auto& [degrees, step] : families)
                s.addSolution(simpleTrigFamily(degrees, step, inDegrees));
            return s;
        };
        // Doubling the step splits a family in two: 30 + 180n has the members 30, 210, 390 and so
        // on, which are those of 30 + 360n and 210 + 360n together.
        EXPECT_TRUE(set->sameValues(of({{30, 180}}), of({{30, 360}, {210, 360}})));
        // A negative step and another start can describe the same angles: -150 - 180n gives 30 at
        // n = -1.
        EXPECT_TRUE(set->sameValues(of({{30, 180}}), of({{-150, -180}})));
        EXPECT_TRUE(set->sameValues(of({{15, 45}}), of({{15, 90}, {60, 90}})));
        // One family lying inside the other is not enough, since 210 is missing on the right.
        EXPECT_FALSE(set->sameValues(of({{30, 180}}), of({{30, 360}})));
        // The starts agree but the steps do not: 150 + 360n reaches 510, and 150 + 720n jumps from
        // 150 to 870.
        EXPECT_FALSE(set->sameValues(of({{30, 360}, {150, 360}}), of({{30, 360}, {150, 720}})));
        // An empty set equals another empty set but not one with members, so "no solution" is told
        // apart from an answer with angles.
        EXPECT_FALSE(set->sameValues(of({{30, 180}}), MSolutionSet()));
        EXPECT_TRUE(set->sameValues(MSolutionSet(), MSolutionSet()));
    }
}

// Every drawn equation, read back from its parts: each member of each
// family makes a·f(k·θ + α) + b equal r; a value outside the range has no
// solution, and only sine, cosine and their reciprocals are drawn so.
TEST(SimpleTrigEquationsGeneratorTest, EveryDrawnEquationIsSolvedByItsSolutions)
{
    // One seed covers the whole nest of loops, 576 equations in all, so adding a draw or
    // reordering the loops changes the equations that follow.
    threadSrand(17);
    for (int function = 0; function < 6; ++function) {
        for (bool exact : {true, false}) {
            for (bool inDegrees : {true, false}) {
                for (int noSolution : {0, 100}) {
                    for (int draw = 0; draw < 12; ++draw) {
                        SCOPED_TRACE(testing::Message() << "function " << function << " exact " << exact
                                                        << " degrees " << inDegrees << " no solution " << noSolution);
                        SimpleTrigEquation e;
                        ASSERT_TRUE(randomSimpleTrigEquation(function, 2, 2, exact, inDegrees, noSolution, e));
                        // Indices 2 and 5 are tangent and cotangent, which take every real value.
                        // For them even a no-solution setting of 100 must still give an equation
                        // with solutions.
                        const bool mayLack = function != 2 && function != 5;
                        EXPECT_EQ(e.solutions.count() == 0, noSolution == 100 && mayLack);
                        double a = 0, b = 0, k = 0, alpha = 0, r = 0, v = 0;
                        ASSERT_TRUE(e.outerFactor.evaluate(&a) && e.outerConstant.evaluate(&b)
                                    && e.innerFactor.evaluate(&k) && e.innerShift.evaluate(&alpha)
                                    && e.rightSide.evaluate(&r) && e.value.evaluate(&v));
                        // Checks the outside steps on their own: the value v asked of the function
                        // must turn into the right side. With a = 2, v = 1/2 and b = 3, r has to
                        // be 4.
                        EXPECT_NEAR(a * v + b, r, 1e-9);
                        if (e.solutions.count() == 0) {
                            // Sine and cosine stay within -1 and 1, so they lack a solution when
                            // |v| > 1. Cosecant and secant never fall strictly between -1 and 1,
                            // so for them the test turns round to |v| < 1.
                            const bool reciprocal = function == 3 || function == 4;
                            EXPECT_TRUE(reciprocal ? std::abs(v) < 1 : std::abs(v) > 1) << v;
                        }
                        for (int i = 0; i < e.solutions.count(); ++i) {
                            MExpression family;
                            ASSERT_TRUE(e.solutions.solutionAt(i, family));
                            // Five members, with n from -2 to 2, check the step of the family as
                            // well as its start; a wrong period could pass at n = 0 alone.
                            for (int n = -2; n <= 2; ++n) {
                                double theta = 0;
                                // If the expression cannot be read with a value for n, it is
                                // evaluated as it stands.
                                ASSERT_TRUE(family.evaluateAtValue(n, theta, 0) || family.evaluate(&theta));
                                double f = 0;
                                ASSERT_TRUE(numericTrigValue(function, f, k * theta + alpha, inDegrees));
                                // The tolerance grows with the right side: for r = 50 it is
                                // 5·10⁻⁶, and below 1 it stays at 10⁻⁷. It is far tighter than a
                                // hundredth, so solutions drawn with exact off must not yet be
                                // rounded to two places.
                                EXPECT_NEAR(a * f + b, r, 1e-7 * std::max(1.0, std::abs(r)));
                            }
                        }
                    }
                }
            }
        }
    }
}

// The solutions are those the equation solver finds for f(x) = v, carried
// back through the inner steps.
TEST(SimpleTrigEquationsGeneratorTest, SolutionsAgreeWithTheEquationSolver)
{
    threadSrand(23);
    for (bool inDegrees : {true, false}) {
        std::unique_ptr<Generator> set = simpleTrigSet(simpleTrigOptions(inDegrees ? 0 : 1, 0, 0));
        for (int function = 0; function < 6; ++function) {
            for (int draw = 0; draw < 6; ++draw) {
                SimpleTrigEquation e;
                // Both step counts are 0, the equation is exact and no-solution draws are off, so
                // the drawn solutions can be set against those of the plain equation f(θ) = v.
                ASSERT_TRUE(randomSimpleTrigEquation(function, 0, 0, true, inDegrees, 0, e));
                const MExpression x(MTerm(SymbolCodeTheta, 1, 1));
                MEquation basic(MExpression::trigFunction(function, x), e.value);
                basic.setDisplayOption(inDegrees ? 90 : 91);
                MSolutionSet solved;
                basic.solve(solved, nullptr, true);
                // The solver and the generator may split the same angles into different families,
                // so they are compared by members; the typed texts appear in the message of a
                // failure.
                EXPECT_TRUE(set->sameValues(solved, e.solutions)) << function << " " << solved.typedText().toQString().toStdString()
                                                                  << " vs " << e.solutions.typedText().toQString().toStdString();
            }
        }
    }
}

// Answers and wrong choices over many questions of every interval: no wrong
// choice holds the answer's values, rounded values have two places.
TEST(SimpleTrigEquationsGeneratorTest, NoWrongChoiceHoldsTheAnswersValues)
{
    for (int units : {0, 1}) {
        for (int interval = 0; interval < MSimpleTrigEquationsOptionValues::kIntervalCount; ++interval) {
            std::unique_ptr<Generator> set =
                simpleTrigSet(simpleTrigOptions(units, interval, interval == 0 ? 0 : 1, 2, 2, 1));
            // A seed for each interval keeps the draws of one interval independent of how many the
            // one before it used.
            threadSrand(40 + interval);
            for (int q = 0; q < 6; ++q) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                const MSolutionSet* answer = simpleTrigSetOf(question->choice(question->correctIndex()));
                ASSERT_NE(answer, nullptr);
                for (int j = 0; j < Generator::kChoiceCount; ++j) {
                    if (j == question->correctIndex())
                        continue;
                    const MSolutionSet* wrong = simpleTrigSetOf(question->choice(j));
                    ASSERT_NE(wrong, nullptr);
                    // Comparing values and not texts also catches a wrong choice that is the right
                    // answer written in another way.
                    EXPECT_FALSE(set->sameValues(*answer, *wrong)) << "units " << units << " interval " << interval;
                    // Answers over an interval are rounded here, so a hundred times each value
                    // must be almost a whole number: 0.52 gives 52 and passes, 0.5236 gives 52.36
                    // and fails.
                    if (interval != 0) {
                        for (double x : simpleTrigNumbers(*wrong))
                            EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6);
                    }
                }
            }
        }
    }
}

// A pool that cannot fill, or wrong answers that are all refused, fail the
// question (and its bounded retries) instead of looping.
TEST(SimpleTrigEquationsGeneratorTest, ExhaustedDrawsFailTheQuestion)
{
    std::unique_ptr<Generator> set = simpleTrigSet(kDefaults);
    threadSrand(4);
    // With no draws allowed the pool stays empty, and the call has to come back with null.
    set->setMaxPoolDrawsForTesting(0);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // The draw limit goes back to normal before the offers are cut to one, so the second failure
    // comes from the wrong choices and not from the pool.
    set->setMaxPoolDrawsForTesting(Generator::kMaxPoolDraws);
    set->setMaxChoiceOffersForTesting(1);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
    // The same set, after failing twice, must work again once both limits are restored; a failed
    // question may not leave it stuck.
    EXPECT_NE(set->generateQuestion(), nullptr);
}

TEST(SimpleTrigEquationsGeneratorTest, TextsFollowTheIntervalTheUnitAndTheAccuracy)
{
    struct Case
    {
        // Outside comes before inside here, but the description names them the other way round:
        // outside 0 and inside 1 read "1 in / 0 out".
        int units, interval, accuracy, outside, inside;
        // A null description means that the row checks the directions alone.
        const char *directions, *description;
    };
    // The sentence is added for accuracy 1, and its two leading spaces are part of the expected
    // text.
    const char* const round = "  Round your answers to the nearest hundredth.";
    // For all solutions the unit is named in words; for an interval it shows in the bounds, 360
    // against 2*pi. Interval 1 has a strict upper bound and the others include both ends, matching
    // which ends the formatted solutions keep.
    const std::vector<Case> cases = {
        {0, 0, 0, 2, 2, "Find all solutions to each equation in degrees.", "Simple Trig Equations (Steps: 2 in / 2 out)"},
        {1, 0, 0, 0, 1, "Find all solutions to each equation in radians.", "Simple Trig Equations (Steps: 1 in / 0 out)"},
        {0, 1, 0, 1, 0, "Solve each equation for [0 <= theta < 360].", "Simple Trig Equations (Steps: 0 in / 1 out)"},
        {1, 1, 1, 1, 0, "Solve each equation for [0 <= theta < 2*pi].", nullptr},
        {0, 2, 1, 1, 0, "Solve each equation for [0 <= theta <= 180].", nullptr},
        {1, 2, 0, 1, 0, "Solve each equation for [0 <= theta <= pi].", nullptr},
        {0, 3, 0, 1, 0, "Solve each equation for [180 <= theta <= 360].", nullptr},
        {1, 3, 1, 1, 0, "Solve each equation for [pi <= theta <= 2*pi].", nullptr},
        {0, 4, 0, 1, 0, "Solve each equation for [-180 <= theta <= 180].", nullptr},
        {1, 4, 0, 1, 0, "Solve each equation for [-pi <= theta <= pi].", nullptr},
        {0, 5, 1, 1, 0, "Solve each equation for [-90 <= theta <= 90].", nullptr},
        {1, 5, 0, 1, 0, "Solve each equation for [-pi/2 <= theta <= pi/2].", nullptr},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set =
            simpleTrigSet(simpleTrigOptions(c.units, c.interval, c.accuracy, c.outside, c.inside));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        QString directions = QString::fromUtf8(c.directions);
        if (c.accuracy == 1) {
            directions += QLatin1String(round);
        }
        EXPECT_EQ(set->directions().toQString(), directions);
        // The question repeats the directions with a colon at the end, after the rounding sentence
        // if there is one.
        EXPECT_EQ(question->questionText().toQString(), directions + QLatin1Char(':'));
        if (c.description) {
            EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        }
    }
}

TEST(SimpleTrigEquationsGeneratorTest, SpacingIs1300OrInMultipleChoice400)
{
    Generator set;
    // An unknown answer format is refused by the return value and must leave all the options as
    // they were.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 1300);
    EXPECT_EQ(set.spaceTrailing(), 1300);
    // The switch is made on a set that has already produced a question, so the spacing has to be
    // worked out from the current format each time. The panel's multiple choice field must follow
    // as well.
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
    EXPECT_EQ(set.spaceTrailing(), 400);
}

} // namespace simpletrigequationsgeneratortest
