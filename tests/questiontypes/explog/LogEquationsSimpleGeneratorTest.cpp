/*
 * Draws logarithmic equation problems under fixed random seeds and checks them against the
 * mathematics, the saved record format and the displayed texts. Most tests set up a generator with
 * logSimpleSet, reseed the thread's random numbers, build a problem or a whole question, and then
 * read the working equation, roots and solutions back from the generator itself. The generator
 * therefore holds the state of the latest draw, and a test must read it before drawing again.
 * Where solutions are checked, they are put back into the logs' arguments as plain doubles, so the
 * checks do not rest on the generator's own verdict. Frequencies are counted over many seeds and
 * compared with wide bounds.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCGenerator.h"
#include "questiontypes/explog/MLogEquationsSimpleZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace logequationssimplegeneratortest {

using Generator = MLogEquationsSimpleZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, base, precision, complexity, steps inside,
// steps outside, extraneous, integers only.
constexpr Values kDefaults = {0, 3, 1, 0, 1, 1, 1, 1};

// The options go in as one array in the saved order, and pushOptions follows before any test
// draws. The check is an EXPECT because gtest's ASSERT macros return without a value and so cannot
// stand in a function that returns one.
std::unique_ptr<Generator> logSimpleSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record with arbitrary settings, including ones out of range. A default generator is
// serialized, its own settings are cut from the end by the length of its fingerprint, and the
// given schema and eight integers are appended. This relies on the settings being the last part of
// the record and as long as the fingerprint; a field saved after them would make the cut fall in
// the wrong place.
QByteArray logSimpleRecord(const Values& options, int schema = 1)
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

std::string logSimpleText(const MExpression& e)
{
    CString out;
    e.toText(out);
    return out.toQString().toStdString();
}

// A failed evaluation gives NaN. Ordered comparisons with NaN are false, so EXPECT_GT, EXPECT_LE
// and EXPECT_NEAR on the result fail instead of passing by accident.
double logSimpleValueOf(const MExpression& e)
{
    double v = NAN;
    if (!e.evaluate(&v))
        return NAN;
    return v;
}

// An answer or choice is expected to be a list of exactly one item that carries a solution set.
// Anything else gives null, which the callers assert against before they use the pointer. They
// also keep the question alive while they read the set.
const MSolutionSet* logSimpleSetOf(const MMathList* list)
{
    if (!list || list->itemCount() != 1)
        return nullptr;
    return list->itemAt(0)->payloadAs<MSolutionSet>();
}

// Keeps the order in which the set lists its solutions. A solution that cannot be evaluated stays
// in the vector as NaN, so the size still equals the set's count.
std::vector<double> logSimpleValues(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression s;
        EXPECT_TRUE(set.solutionAt(i, s));
        values.push_back(logSimpleValueOf(s));
    }
    return values;
}

// The argument of a side log_b(argument).
MExpression logSimpleArgument(const MExpression& side)
{
    // A side that is not a log is reported here with its text, but the helper still goes on to
    // take the child, since EXPECT does not stop the test.
    EXPECT_EQ(side.kind(), int(ExpressionLog)) << logSimpleText(side);
    return side.childCopy(1);
}

// Puts x in place of the expression's only variable. The variable is passed in separately, so a
// side without the variable can be evaluated with the same call. Failure gives NaN, as in
// logSimpleValueOf.
double logSimpleAt(const MExpression& e, const MExpression& variable, double x)
{
    double v = NAN;
    if (!e.evaluateAtValue(x, v, variable.soleVariable()))
        return NAN;
    return v;
}

// The prompt, answer and signature are thrown away: callers want only the state that the draw
// leaves in the generator, such as its sides, base, roots and solutions. No question or wrong
// answers are made, which keeps loops of thousands of draws cheap.
bool logSimpleDraw(Generator& set)
{
    MMathList prompt;
    MMathList answer;
    std::array<int, 3> signature{};
    return set.buildProblem(prompt, answer, signature);
}

// The first record is accepted and must reach both the option values and the options panel's
// fields. Each refused record must throw and leave the defaults in place, so a load may not apply
// the values that precede the bad one.
TEST(LogEquationsSimpleGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    const Values valid = {1, 2, 0, 2, 2, 0, 0, 0};
    {
        Generator loaded;
        QByteArray bytes = logSimpleRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nStepsInside, 2);
    }
    // Each row has a single value out of range and the rest valid, so a refusal can come only from
    // that value. The rows with bad step counts use complexity 2, the multi-step one, where the
    // steps matter.
    const std::vector<Values> refused = {
        {0, 4, 1, 0, 1, 1, 1, 1},  // base past "Any base"
        {0, -1, 1, 0, 1, 1, 1, 1}, // base below the table
        {0, 3, 2, 0, 1, 1, 1, 1},  // precision
        {0, 3, 1, 3, 1, 1, 1, 1},  // complexity
        {0, 3, 1, 2, 3, 1, 1, 1},  // three steps inside
        {0, 3, 1, 2, 1, -1, 1, 1}, // negative steps outside
        {2, 3, 1, 0, 1, 1, 1, 1},  // answer format
        {0, 3, 1, 0, 1, 1, 5, 1},  // a flag
        {0, 3, 1, 0, 1, 1, 1, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = logSimpleRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[4];
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    // The options here are the valid defaults, so the schema number 2 alone must cause the
    // exception, and its type differs from that of a value out of range.
    Generator future;
    QByteArray bytes = logSimpleRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// Multiple choice gives the set 400, and free-response questions built
// after it keep that spacing.
TEST(LogEquationsSimpleGeneratorTest, OnlyTheTwoAnswerFormatsAreTakenAndTheMultipleChoiceSpacingStays)
{
    // A refused format must change neither the options nor the spacing, so both are compared with
    // their starting values before a valid format is set.
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.spaceTrailing(), MGenerator::kDefaultSpacing);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), 400);
    EXPECT_EQ(set.spaceTrailing(), 400);

    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.options()->m_bMultipleChoice, 0);
    // The same generator is used again on purpose: the spacing of 400 is carried over from the
    // multiple-choice question, and a new generator would start at the default spacing.
    question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(set.spaceTrailing(), 400);
    EXPECT_EQ(question->spaceAfter(), 400);
}

// Precision 0 selects the rounding texts and 1 the short ones. The description names the base only
// for multi-step problems, and base 3 adds no name. Its step count is the steps inside plus the
// steps outside plus one for the log itself: 2 and 2 give "5-Step", 0 and 0 give "1-Step".
TEST(LogEquationsSimpleGeneratorTest, TextsFollowThePrecisionTheComplexityAndTheBase)
{
    struct Case
    {
        int base, precision, complexity, inside, outside;
        const char *leadIn, *directions, *description;
    };
    const char* const roundLeadIn = "Solve.  Round to the ten-thousandths place: ";
    const char* const roundDirections = "Solve each equation.  Round your answers to the nearest ten-thousandth.";
    const std::vector<Case> cases = {
        {0, 1, 0, 1, 1, "Solve: ", "Solve each equation.", "Linear Log = Log Equations"},
        {1, 0, 0, 1, 1, roundLeadIn, roundDirections, "Linear Log = Log Equations"},
        {3, 1, 1, 0, 0, "Solve: ", "Solve each equation.", "Quadratic Log = Log Equations"},
        {1, 1, 2, 1, 1, "Solve: ", "Solve each equation.", "3-Step Natural Log Equations"},
        {0, 0, 2, 0, 0, roundLeadIn, roundDirections, "1-Step Common Log Equations"},
        {2, 1, 2, 2, 2, "Solve: ", "Solve each equation.", "5-Step Common or Natural Log Equations"},
        {3, 0, 2, 2, 0, roundLeadIn, roundDirections, "3-Step Log Equations"},
    };
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set =
            logSimpleSet({0, c.base, c.precision, c.complexity, c.inside, c.outside, 1, 1});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// Linear problems with and without decimals: a listed solution makes both
// arguments positive and both sides equal; an extraneous problem's one
// candidate makes them non-positive, and its answer is "No solution." with no
// "No solution." among the wrong answers.
TEST(LogEquationsSimpleGeneratorTest, LinearProblemsListTheirValidSolutionOrNone)
{
    for (int integers : {1, 0}) {
        // Integer problems are paired with exact answers and decimal problems with rounded ones,
        // so the two passes also cover both precisions.
        std::unique_ptr<Generator> set = logSimpleSet({1, 3, integers ? 1 : 0, 0, 1, 1, 1, integers});
        int extraneous = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " integers " << integers);
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const MSolutionSet* answer = logSimpleSetOf(question->choice(question->correctIndex()));
            ASSERT_NE(answer, nullptr);
            // The wrong answers rebuild nothing for linear problems: the
            // working equation is the prompt's.
            const MExpression left = logSimpleArgument(set->leftSide());
            const MExpression right = logSimpleArgument(set->rightSide());
            const MExpression& v = set->variable();
            if (set->wantExtraneous()) {
                ++extraneous;
                EXPECT_EQ(answer->count(), 0);
                MSolutionSet candidates;
                // Solving the equation between the bare arguments leaves out the condition that a
                // log's argument is positive. It therefore yields the candidate that the log
                // equation itself has to reject.
                MEquation(left, right).solve(candidates, nullptr, true);
                ASSERT_EQ(candidates.count(), 1);
                MExpression candidate;
                ASSERT_TRUE(candidates.solutionAt(0, candidate));
                // Checking the left argument is enough, because both arguments are equal at the
                // candidate. The small tolerance lets an argument of exactly zero come out
                // slightly positive in floating point.
                EXPECT_LE(logSimpleAt(left, v, logSimpleValueOf(candidate)), 1e-9);
                for (int i = 0; i < 5; ++i) {
                    const MSolutionSet* choice = logSimpleSetOf(question->choice(i));
                    ASSERT_NE(choice, nullptr);
                    // One comparison covers both directions: the correct choice must be empty and
                    // each of the other four must list something.
                    EXPECT_EQ(choice->count() == 0, i == question->correctIndex()) << i;
                }
            } else {
                ASSERT_EQ(answer->count(), 1);
                const double s = logSimpleValues(*answer)[0];
                // In the decimal pass s is the rounded solution, so this also demands that
                // rounding has not pushed an argument to zero or below.
                EXPECT_GT(logSimpleAt(left, v, s), 0.0);
                EXPECT_GT(logSimpleAt(right, v, s), 0.0);
                // Exact, or the solution rounded to ten-thousandths.
                MSolutionSet exact;
                MEquation(left, right).solve(exact, nullptr, true);
                ASSERT_EQ(exact.count(), 1);
                // Rounding to four places moves a value by at most half of 0.0001, which is
                // 0.5e-4. The extra 1e-12 covers floating-point noise at the halfway point.
                EXPECT_NEAR(s, logSimpleValues(exact)[0], integers ? 1e-12 : 0.5e-4 + 1e-12);
            }
        }
        // 15 % of 400.
        EXPECT_GT(extraneous, 35);
        EXPECT_LT(extraneous, 95);
    }
}

// Both drawn roots must satisfy the equation between the arguments, whether or not the logs allow
// them. A normal problem lists both; an extraneous one loses at least one root to the domain of
// the logs.
TEST(LogEquationsSimpleGeneratorTest, QuadraticProblemsListTwoValidRootsOrOneOrNoneWhenExtraneous)
{
    std::unique_ptr<Generator> set = logSimpleSet({0, 0, 1, 1, 1, 1, 1, 1});
    std::map<int, int> extraneousCounts;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        threadSrand(seed);
        ASSERT_TRUE(logSimpleDraw(*set));
        const MExpression left = logSimpleArgument(set->leftSide());
        const MExpression right = logSimpleArgument(set->rightSide());
        const MExpression& v = set->variable();
        const double r1 = logSimpleValueOf(set->root1());
        const double r2 = logSimpleValueOf(set->root2());
        // Both roots solve left = right.
        for (double r : {r1, r2})
            EXPECT_NEAR(logSimpleAt(left, v, r), logSimpleAt(right, v, r), 1e-9);
        const std::vector<double> listed = logSimpleValues(set->solutions());
        for (double s : listed) {
            // The comparison is exact, with no tolerance: a listed solution has to evaluate to the
            // same double as the root it came from.
            EXPECT_TRUE(s == r1 || s == r2);
            EXPECT_GT(logSimpleAt(left, v, s), 0.0);
            EXPECT_GT(logSimpleAt(right, v, s), 0.0);
        }
        if (set->wantExtraneous()) {
            ++extraneousCounts[int(listed.size())];
            EXPECT_LE(listed.size(), 1u);
        } else {
            ASSERT_EQ(listed.size(), 2u);
            EXPECT_NE(listed[0], listed[1]);
        }
    }
    // Both kinds of extraneous problem must turn up over the seeds: one root left, and none left.
    // A count that never occurred reads as 0 from the map and fails the check.
    EXPECT_GT(extraneousCounts[1], 0);
    EXPECT_GT(extraneousCounts[0], 0);
}

// "Any base": 10 with 5 %, e with 5 % of the rest, else a whole base from 2
// to 20; multi-step problems take a whole base from 2 to 12 alone.
TEST(LogEquationsSimpleGeneratorTest, AnyBaseDrawsTenThenEThenAWholeBase)
{
    struct Case
    {
        int complexity;
        int largestBase;
        bool tenAndE;
    };
    for (const Case c : {Case{0, 20, true}, Case{1, 20, true}, Case{2, 12, false}}) {
        std::unique_ptr<Generator> set = logSimpleSet({0, 3, 1, c.complexity, 1, 1, 0, 1});
        int ten = 0;
        int e = 0;
        std::map<int, int> whole;
        const int draws = 2000;
        for (uint32_t seed = 1; seed <= draws; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(logSimpleDraw(*set));
            const MExpression& base = set->base();
            // The base e has to be taken out first, because the whole-number conversion asserted
            // below does not apply to it.
            if (base == MExpression("e")) {
                ++e;
                continue;
            }
            int b = 0;
            ASSERT_TRUE(base.toInt(b)) << logSimpleText(base);
            EXPECT_GE(b, 2);
            EXPECT_LE(b, c.largestBase);
            ++whole[b];
        }
        if (c.tenAndE) {
            // 10: 5 % + 95 % · 95 % / 19 of the whole bases, about 9.75 %;
            // e: 4.75 %.
            EXPECT_GT(whole[10], draws * 7 / 100);
            EXPECT_LT(whole[10], draws * 13 / 100);
            EXPECT_GT(e, draws * 3 / 100);
            EXPECT_LT(e, draws * 7 / 100);
            ten = whole[10];
        } else {
            EXPECT_EQ(e, 0);
        }
        // Each whole base in the range has to occur at least once: 19 different ones for 2 to 20,
        // and 11 for 2 to 12. Together with the range checks above, the size of the map proves
        // this.
        EXPECT_EQ(int(whole.size()), c.largestBase - 1) << ten;
    }
}

// Rounded answers and wrong answers have at most four decimal places; the
// multi-step answer is its root rounded.
TEST(LogEquationsSimpleGeneratorTest, RoundedSetsListTenThousandths)
{
    // Complexity 0 gives linear problems and 2 multi-step ones. Quadratics are left out, since
    // that complexity is tied to exact answers in the options panel.
    for (int complexity : {0, 2}) {
        std::unique_ptr<Generator> set = logSimpleSet({1, 3, 0, complexity, 2, 2, 1, 0});
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity);
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->questionText().toQString(),
                      QStringLiteral("Solve.  Round to the ten-thousandths place: "));
            for (int i = 0; i < 5; ++i) {
                const MSolutionSet* choice = logSimpleSetOf(question->choice(i));
                ASSERT_NE(choice, nullptr);
                for (double value : logSimpleValues(*choice)) {
                    // A value with at most four decimals becomes whole when multiplied by 10000,
                    // as 1.2345 becomes 12345. The tolerance is needed because such decimals are
                    // rarely exact in binary. An empty choice has no values to check and passes.
                    const double scaled = value * 10000.0;
                    EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << value;
                }
            }
        }
    }
}

// The multi-step root solves A·log_b(M·v + R) + B = K; with no steps the
// equation is log_b(v) = k.
TEST(LogEquationsSimpleGeneratorTest, MultiStepRootsSolveTheirEquation)
{
    for (int steps : {0, 1, 2}) {
        for (int base : {0, 1, 3}) {
            // The same number of steps is used inside and outside the log, and integers with exact
            // precision are chosen so that the root can be checked for an exact form below.
            std::unique_ptr<Generator> set = logSimpleSet({0, base, 1, 2, steps, steps, 0, 1});
            for (uint32_t seed = 1; seed <= 100; ++seed) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << " steps " << steps << " base " << base);
                threadSrand(seed);
                ASSERT_TRUE(logSimpleDraw(*set));
                ASSERT_EQ(set->solutions().count(), 1);
                const double x = logSimpleValues(set->solutions())[0];
                const double left = logSimpleAt(set->leftSide(), set->variable(), x);
                // The right side is a constant, so it is evaluated without putting in a value for
                // the variable.
                const double right = logSimpleValueOf(set->rightSide());
                // The tolerance grows with the right side once that exceeds 1 in size: for 250 it
                // is 2.5e-5, and for 0.5 it stays at 1e-7.
                EXPECT_NEAR(left, right, 1e-7 * std::max(1.0, std::fabs(right)));
                if (steps == 0) {
                    EXPECT_EQ(set->leftSide().kind(), int(ExpressionLog));
                    EXPECT_TRUE(logSimpleArgument(set->leftSide()) == set->variable());
                }
                // The root is exact: a power of e stays a power of e, not
                // its decimal value.
                MExpression root;
                ASSERT_TRUE(set->solutions().solutionAt(0, root));
                // A decimal point in the text would show that the root had been turned into a
                // number, so its absence is used as the sign of an exact form.
                EXPECT_FALSE(QString::fromStdString(logSimpleText(root)).contains(QLatin1Char('.')))
                    << logSimpleText(root);
            }
        }
    }
}

// K = A·k + B of decimals lies on the hundredths, and is written so: not
// 0.850000000000001.
TEST(LogEquationsSimpleGeneratorTest, MultiStepRightSidesOfDecimalsShowHundredths)
{
    std::unique_ptr<Generator> set = logSimpleSet({0, 1, 0, 2, 2, 2, 0, 0});
    // Matches a decimal point followed by three or more digits, so 0.85 passes and
    // 0.850000000000001 is caught.
    const QRegularExpression longDecimal(QStringLiteral("\\.\\d{3,}"));
    int decimals = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(logSimpleDraw(*set));
        const QString right = QString::fromStdString(logSimpleText(set->rightSide()));
        EXPECT_FALSE(right.contains(longDecimal)) << seed << " " << right.toStdString();
        // Counts the right sides that have a decimal point. Without the minimum after the loop,
        // the test would pass even if all the right sides were whole numbers.
        decimals += right.contains(QLatin1Char('.'));
    }
    EXPECT_GT(decimals, 100);
}

// The third entry is -300 plus the number of solutions, so two solutions give -298 and one gives
// -299. Both must occur over the seeds. The hashes are narrowed to int on both sides of the
// comparison, as the signature stores ints.
TEST(LogEquationsSimpleGeneratorTest, TheSignatureIsBothSidesAndTheAnswersKindAndCount)
{
    std::unique_ptr<Generator> set = logSimpleSet({0, 0, 1, 1, 1, 1, 1, 1});
    std::map<int, int> seen;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        threadSrand(seed);
        MMathList prompt;
        MMathList answer;
        std::array<int, 3> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        EXPECT_EQ(signature[0], int(set->leftSide().hashValue()));
        EXPECT_EQ(signature[1], int(set->rightSide().hashValue()));
        EXPECT_EQ(signature[2], -300 + set->solutions().count());
        ++seen[signature[2]];
    }
    EXPECT_GT(seen[-298], 0);
    EXPECT_GT(seen[-299], 0);
}

// A problem that cannot be drawn within its bound fails its question, which
// the set's controller then reports, instead of drawing for ever.
TEST(LogEquationsSimpleGeneratorTest, ABuildThatRunsPastItsBoundFailsItsQuestion)
{
    // Only extraneous linear problems: a first draw rarely suits them.
    std::unique_ptr<Generator> set = logSimpleSet({0, 0, 1, 0, 1, 1, 1, 1});
    // Each bound is set to zero in turn and restored before the next is tried, so each null result
    // has one cause. The last call shows that the same generator still works after two failed
    // questions.
    set->setMaxProblemDrawsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->setMaxProblemDrawsForTesting(Generator::kMaxProblemDraws);
    set->setMaxChoiceOffersForTesting(0);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers);
    EXPECT_NE(set->generateQuestion(), nullptr);
}

// The quadratic's drawn roots are offered as wrong answers; none of the
// wrong answers equals the answer, in whatever order it lists its roots.
TEST(LogEquationsSimpleGeneratorTest, QuadraticWrongAnswersAreOtherSetsOfCandidates)
{
    // Multiple choice, any base, exact answers and quadratic equations with extraneous problems
    // allowed, so the correct answer may hold two roots, one or none.
    std::unique_ptr<Generator> set = logSimpleSet({1, 3, 1, 1, 1, 1, 1, 1});
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MSolutionSet* answer = logSimpleSetOf(question->choice(question->correctIndex()));
        ASSERT_NE(answer, nullptr);
        for (int i = 0; i < 5; ++i) {
            if (i == question->correctIndex())
                continue;
            const MSolutionSet* wrong = logSimpleSetOf(question->choice(i));
            ASSERT_NE(wrong, nullptr);
            EXPECT_FALSE(wrong->equals(*answer));
            // A quadratic has at most two roots, so a wrong answer with three would be
            // recognisable without solving anything.
            EXPECT_LE(wrong->count(), 2);
        }
    }
}

} // namespace logequationssimplegeneratortest
