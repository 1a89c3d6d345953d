/*
 * Exercises the generator of inverse function questions for logarithms and exponentials, from its
 * saved settings to its finished questions. Most tests build a set through one helper, seed the
 * thread's random numbers, and then either draw parameters and inspect them or generate a whole
 * question and read its choices as typed text. Seeding comes before each draw because the rules
 * are checked over ranges of fixed seeds, which makes a failing case repeatable. Two tests put
 * their own parameters in place of a draw, and the loading test writes settings records by hand,
 * so that exact functions and refused values can be reached.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MLogInversesZPCGenerator.h"
#include "questiontypes/explog/MLogInversesZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace loginversesgeneratortest {

using Generator = MLogInversesZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, number of steps, base family, given
// function.
constexpr Values kLogInversesDefaults = {0, 2, 3, 0};

// Sets the options first and pushes them afterwards, the order the other tests rely on before
// drawing. A refused array is reported by EXPECT_TRUE but does not stop the helper, which still
// returns a set, so callers should pass values inside the tables.
std::unique_ptr<Generator> logInversesSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a settings record without going through setOptionValues, so it can carry values that the
// setter would refuse. The leading part comes from a default generator and only the trailing
// settings are written here.
QByteArray logInversesRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // The cut works because the generator's own settings are the last bytes of its record and
    // settingsFingerprint() has the same length. The new tail must keep the saved order: the
    // schema number, then the four options as integers.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

QString logInversesTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// The constant e and pi are left out of the count, so a natural base does not pass for a variable.
// Whatever other letter is present counts, not just x.
bool holdsX(const MExpression& e)
{
    return e.variableCount(kSkipE, kSkipPi) > 0;
}

// Failure to evaluate comes back as NAN. That value equals nothing, is not finite and is near
// nothing, so a comparison fails with it and the loops that ask isfinite() skip the point.
double logInversesValueAt(const MExpression& e, double x)
{
    double v = NAN;
    if (!e.evaluate(&v, 'x', x))
        return NAN;
    return v;
}

TEST(LogInversesGeneratorTest, LoadingRefusesStepsBasesAndFormsOutsideTheirTables)
{
    // The accepted rows reach both ends of the step range, 1 and 6, and each of the four base
    // families. {1, 6, 1, 1} shows that six steps load even with a given exponential function,
    // although fewer are then built.
    const std::vector<Values> taken = {{1, 6, 0, 0}, {0, 1, 3, 1}, {1, 6, 1, 1}, {0, 4, 2, 1}};
    for (const Values& options : taken) {
        Generator loaded;
        QByteArray bytes = logInversesRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), options);
    }
    const std::vector<Values> refused = {
        {0, 0, 3, 0},  // no step
        {0, 7, 3, 0},  // past six steps
        {0, -1, 3, 0}, // negative steps
        {0, 2, 4, 0},  // base family past "Any base"
        {0, 2, -1, 0}, // base family below the table
        {0, 2, 3, 2},  // given function
        {0, 2, 3, -1},
        {2, 2, 3, 0}, // answer format
    };
    // Each refused row differs from the defaults {0, 2, 3, 0} in one value, so the exception can
    // be traced to that value. The options must still be the defaults after the throw: a refused
    // record leaves nothing half loaded.
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = logInversesRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[2];
        EXPECT_EQ(loaded.optionValues(), kLogInversesDefaults);
    }
    // The options here are valid and only the schema number, 2 instead of 1, is wrong. The newer
    // schema has its own exception type, distinct from the one for a value out of range.
    Generator future;
    QByteArray bytes = logInversesRecord(kLogInversesDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// Live options that no record or panel gives (a panel member set out of
// range) build nothing instead of indexing a table with them.
TEST(LogInversesGeneratorTest, LiveOptionsOutOfRangeFailTheQuestion)
{
    const std::vector<Values> live = {{0, 0, 3, 0}, {0, 9, 3, 0}, {0, 2, 7, 0}, {0, 2, -2, 0}, {0, 2, 3, 5}};
    for (const Values& options : live) {
        Generator set;
        // Writing straight to the panel's members goes past the checks of setOptionValues and of
        // loading. The first value of a row is not copied, so the answer format stays at its
        // default.
        MLogInversesZPCOptions* panel = set.options();
        panel->m_nNumParts = options[1];
        panel->m_nBase = options[2];
        panel->m_nGivenFunction = options[3];
        threadSrand(3);
        EXPECT_FALSE(set.drawParameters());
        EXPECT_EQ(set.generateQuestion(), nullptr);
    }
}

TEST(LogInversesGeneratorTest, TextsFollowTheStepsTheFamilyAndTheGivenFunction)
{
    struct Case
    {
        int steps, base, given;
        const char* description;
    };
    // The length limit shows in two rows. The three-step text with "(All Logs)" has exactly 55
    // characters and stays whole. The six-step text stops after "(Natural" at 51, since a further
    // " Logs)" would bring it to 57.
    const std::vector<Case> cases = {
        {2, 0, 0, "Inverses of Two-Step Common Logarithms"},
        {1, 1, 0, "Inverses of One-Step Natural Logarithms"},
        {5, 2, 0, "Inverses of Five-Step Common and Natural Logarithms"},
        {4, 3, 0, "Inverses of Four-Step Logarithms"},
        {3, 3, 1, "Inverses of Three-Step Exponential Functions (All Logs)"},
        // The word follows the option, not the four steps built; the text
        // is cut to the set's 55 bytes at a whole word.
        {6, 1, 1, "Inverses of Six-Step Exponential Functions (Natural"},
    };
    // The seed fixes which function is drawn, but the expected texts depend on the options alone.
    // The label belongs to the question, while the directions and the description are read from
    // the set.
    for (const Case& c : cases) {
        threadSrand(5);
        std::unique_ptr<Generator> set = logInversesSet({0, c.steps, c.base, c.given});
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        ASSERT_NE(question, nullptr) << c.description;
        EXPECT_EQ(question->numberSuffix().toQString(), QStringLiteral("Find the inverse: "));
        EXPECT_EQ(set->directions().toQString(), QStringLiteral("Find the inverse of each function."));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

// The rules of the drawn steps and of the variable's place, over many
// draws of every setting.
TEST(LogInversesGeneratorTest, DrawnFunctionsKeepTheRulesOfTheirSteps)
{
    for (int given = 0; given <= 1; ++given) {
        for (int base = 0; base <= 3; ++base) {
            for (int steps = 1; steps <= 6; ++steps) {
                std::unique_ptr<Generator> set = logInversesSet({0, steps, base, given});
                for (uint32_t seed = 1; seed <= 60; ++seed) {
                    threadSrand(seed);
                    ASSERT_TRUE(set->drawParameters());
                    // A given exponential function is built from at most four steps, whatever the
                    // option says: six chosen steps give built = 4.
                    const int built = given ? std::min(steps, 4) : steps;
                    // The function itself counts as the first step, so built steps need built - 1
                    // drawn kinds: six steps use five kinds, and a given exponential of six steps
                    // uses three. With a fixed base family, one step would leave nothing to vary,
                    // so one kind is drawn there too. With any base, a single step draws none.
                    const int expected = base < 3 && built < 2 ? 1 : built - 1;
                    int used = 0;
                    // Step kinds are numbered from 1, so the loop runs up to and including
                    // kStepKindCount.
                    for (int kind = 1; kind <= Generator::kStepKindCount; ++kind)
                        used += set->stepUsed(kind) ? 1 : 0;
                    EXPECT_EQ(used, expected) << steps << " " << base << " " << given;
                    // The variable stands in exactly one of three places: the argument, the
                    // exponent or the base. Two places would leave an equation that these forms
                    // cannot invert, and none would leave a constant.
                    const int variables = int(holdsX(set->argument())) + int(holdsX(set->exponent()))
                                          + int(holdsX(set->base()));
                    EXPECT_EQ(variables, 1);
                    // A drawn outer coefficient is never 1; not drawn, it is.
                    EXPECT_EQ(logInversesValueAt(set->outerCoefficient(), 0) == 1,
                              !set->stepUsed(Generator::OuterCoefficient));
                    if (set->stepUsed(Generator::OuterConstant)) {
                        EXPECT_NE(set->outerConstant(), set->base());
                    }
                    // A drawn inner coefficient may be negative but is neither 1 nor -1 nor 0.
                    // This is stricter than the outer check above, which excludes just 1.
                    const double innerB = logInversesValueAt(set->innerCoefficient(), 0);
                    if (set->stepUsed(Generator::InnerCoefficient)) {
                        EXPECT_GE(std::fabs(innerB), 2);
                    }
                    // A variable exponent uses up the exponent step, so a draw that did not take
                    // this step has its variable elsewhere.
                    if (holdsX(set->exponent())) {
                        EXPECT_TRUE(set->stepUsed(Generator::Exponent));
                    }
                    // A variable base, as in log_x(5), needs the "Any base" family and excludes
                    // all three inner steps. What remains are the outer coefficient and the outer
                    // constant. For a given exponential those are excluded as well, so there a
                    // variable base can occur only with no drawn step at all.
                    if (holdsX(set->base())) {
                        EXPECT_EQ(base, 3);
                        EXPECT_FALSE(set->stepUsed(Generator::InnerCoefficient));
                        EXPECT_FALSE(set->stepUsed(Generator::Exponent));
                        EXPECT_FALSE(set->stepUsed(Generator::InnerConstant));
                    }
                    if (given) {
                        EXPECT_FALSE(set->stepUsed(Generator::OuterCoefficient));
                        EXPECT_FALSE(set->stepUsed(Generator::OuterConstant));
                    }
                }
            }
        }
    }
}

// The exponential form undoes the logarithmic one: log(exp(x)) = x wherever
// the exponential form has a value, for functions of every shape.
TEST(LogInversesGeneratorTest, TheLogarithmicFormUndoesTheExponentialForm)
{
    // The points mix signs and avoid whole numbers. Some lie outside the domain of a drawn
    // function, and the loop passes over those instead of failing on them.
    const std::vector<double> points = {-6.5, -2.25, -0.75, 0.4, 1.3, 2.9, 5.5, 9.1};
    int compared = 0;
    for (int steps = 1; steps <= 6; ++steps) {
        std::unique_ptr<Generator> set = logInversesSet({0, steps, 3, 0});
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawParameters());
            const MExpression log = set->logarithmicForm();
            const MExpression exp = set->exponentialForm();
            for (double x : points) {
                const double inner = logInversesValueAt(exp, x);
                if (!std::isfinite(inner))
                    continue;
                const double outer = logInversesValueAt(log, inner);
                if (!std::isfinite(outer))
                    continue;
                ++compared;
                // Loose enough for the cancellation near the logarithm's
                // asymptote; a wrong inverse is off by far more.
                EXPECT_NEAR(outer, x, 1e-3 * std::max(1.0, std::fabs(x)))
                    << logInversesTyped(set->buildPrompt()).toStdString() << " | "
                    << logInversesTyped(set->answerFor()).toStdString();
            }
        }
    }
    // Guards against a test that passes because nearly all points were skipped. Six step counts,
    // 80 seeds and 8 points give 3840 possible comparisons, so more than about a quarter must
    // really take place.
    EXPECT_GT(compared, 1000);
}

// y = 2·log_3(x) - 1 has the inverse 3^((x + 1)/2); y = log_x(5) has 5^(1/x);
// y = log_2(3·4^x - 5) has log_4((2^x + 5)/3).
TEST(LogInversesGeneratorTest, KnownFunctionsGiveTheirInverses)
{
    struct Case
    {
        // A row stands for y = a·log_b(innerB·u^n + c) + d, and setParametersForTesting takes the
        // values in this same order. The variable is whichever of b, n and u is given as x.
        MExpression a, b, d, innerB, n, c, u;
        double at, inverse;
    };
    const MExpression x("x");
    // The expected values follow from putting the point into the inverse. At 3 the first gives
    // 3^((3 + 1)/2) = 9, at 2 the second gives 5^(1/2), and at 3 the third gives log_4((8 + 5)/3)
    // = log_4(13/3).
    const std::vector<Case> cases = {
        {MExpression(2), MExpression(3), MExpression(-1), MExpression(1), MExpression(1), MExpression(0), x, 3.0,
         9.0},
        {MExpression(1), x, MExpression(0), MExpression(1), MExpression(1), MExpression(0), MExpression(5), 2.0,
         std::sqrt(5.0)},
        {MExpression(1), MExpression(2), MExpression(0), MExpression(3), x, MExpression(-5), MExpression(4), 3.0,
         std::log(13.0 / 3.0) / std::log(4.0)},
    };
    // The parameters are set directly, without a draw. Running the same rows under two step
    // options shows that the inverse follows from the parameters and not from the number of steps
    // chosen.
    for (int steps : {2, 4}) {
        std::unique_ptr<Generator> set = logInversesSet({0, steps, 3, 0});
        for (const Case& c : cases) {
            set->setParametersForTesting(c.a, c.b, c.d, c.innerB, c.n, c.c, c.u);
            EXPECT_NEAR(logInversesValueAt(set->exponentialForm(), c.at), c.inverse, 1e-12)
                << logInversesTyped(set->answerFor()).toStdString();
        }
    }
}

// log_b(B·u^n + C) is defined somewhere unless B < 0 and C <= 0 with an
// even power of x or a power u^x; such functions are never drawn.
TEST(LogInversesGeneratorTest, FunctionsDefinedNowhereAreRecognisedAndNeverDrawn)
{
    struct Case
    {
        int innerB, n, innerC;
        bool variableExponent, defined;
    };
    // Worked rows: -2x^2 - 5 is at most -5, so no logarithm exists, and -2x^2 reaches 0 at best,
    // which has none either. -2x^3 - 5 is 11 at x = -2, and -2x^2 + 5 is 5 at x = 0. With the
    // variable exponent, -3·3^x - 4 stays negative, -3·3^x + 4 is 1 at x = 0, and 3·3^x - 4 is 5
    // at x = 1.
    const std::vector<Case> cases = {
        {-2, 2, -5, false, false}, {-2, 2, 0, false, false}, {-2, 3, -5, false, true}, {-2, 2, 5, false, true},
        {2, 2, -5, false, true},   {-3, 1, -4, true, false}, {-3, 1, 4, true, true},  {3, 1, -4, true, true},
    };
    const MExpression x("x");
    Generator probe;
    for (const Case& c : cases) {
        // With a variable exponent, x takes the place of n and the argument becomes the number 3.
        // The row's n is then not used.
        if (c.variableExponent)
            probe.setParametersForTesting(MExpression(1), MExpression(2), MExpression(0), MExpression(c.innerB), x,
                                          MExpression(c.innerC), MExpression(3));
        else
            probe.setParametersForTesting(MExpression(1), MExpression(2), MExpression(0), MExpression(c.innerB),
                                          MExpression(c.n), MExpression(c.innerC), x);
        EXPECT_EQ(probe.hasDomain(), c.defined) << c.innerB << " " << c.n << " " << c.innerC;
    }
    for (int given = 0; given <= 1; ++given) {
        // The most steps and the widest base family are taken, so that a negative coefficient, an
        // even power and a constant can meet in one draw. A draw must succeed as well as have a
        // domain.
        std::unique_ptr<Generator> set = logInversesSet({0, 6, 3, given});
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set->drawParameters());
            EXPECT_TRUE(set->hasDomain()) << logInversesTyped(set->buildPrompt()).toStdString();
        }
    }
}

// Every wrong choice is another equation than the answer and than the
// other choices.
TEST(LogInversesGeneratorTest, ChoicesAreDifferentFunctions)
{
    // All rows are multiple choice. The two one-step rows leave the fewest parts to vary for wrong
    // choices: with any base nothing but the bare function is drawn, and with the fixed base 10
    // one step kind is.
    const std::vector<Values> settings = {{1, 2, 3, 0}, {1, 3, 3, 0}, {1, 4, 1, 1}, {1, 1, 3, 0}, {1, 1, 0, 1}};
    for (const Values& options : settings) {
        std::unique_ptr<Generator> set = logInversesSet(options);
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            std::vector<QString> typed;
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                ASSERT_NE(question->choice(i), nullptr);
                const QString text = logInversesTyped(*question->choice(i));
                EXPECT_TRUE(text.startsWith(QStringLiteral("[y = ")));
                // Each choice is compared with those before it, which covers every pair, the
                // correct answer included. The comparison is of typed text, so it tells apart what
                // a reader would see as different.
                for (const QString& earlier : typed) {
                    EXPECT_NE(earlier, text);
                }
                typed.push_back(text);
            }
        }
    }
}

TEST(LogInversesGeneratorTest, KindsOfPrintedSides)
{
    struct Case {
        const char* side;
        Generator::FunctionKind kind;
    };
    // What counts is the outer logarithm or a variable in an exponent. log(2, e^x) is logarithmic
    // in spite of the power inside it, and a quotient or root around a power stays exponential. (x
    // - 3)^(1/5) is neither, because its variable is in the base of the power.
    const std::vector<Case> cases = {
        {"2^x/4", Generator::ExponentialKind},
        {"(e^((x - 3)/2) + 1)^(1/3)", Generator::ExponentialKind},
        {"5^(1/(x + 2))", Generator::ExponentialKind},
        {"log(2, e^x)", Generator::LogarithmicKind},
        {"log(3, (10^(x - 4) + 10)/2)", Generator::LogarithmicKind},
        {"x", Generator::NeitherKind},
        {"(x - 3)^(1/5)", Generator::NeitherKind},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Generator::kindOf(MExpression(c.side)), c.kind) << c.side;
}

// With the variable in the exponent a given logarithm has a logarithm for
// its inverse; the wrong choices follow the answer's kind and never offer
// a side of neither kind (log_3(3^x) simplified to x).
TEST(LogInversesGeneratorTest, WrongChoicesAreOfTheAnswersKind)
{
    const std::vector<Values> settings = {{1, 2, 3, 0}, {1, 5, 2, 0}, {1, 6, 3, 0}, {1, 3, 3, 1}, {1, 2, 2, 1}};
    int logarithmicAnswersOfGivenLogarithms = 0;
    for (const Values& options : settings) {
        std::unique_ptr<Generator> set = logInversesSet(options);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            ASSERT_NE(question->choice(question->correctIndex()), nullptr);
            // The kind is read from the typed text: an answer that contains "log(" is taken as a
            // logarithm, anything else as an exponential.
            const bool answerIsLogarithm =
                logInversesTyped(*question->choice(question->correctIndex())).contains(QStringLiteral("log("));
            // Only rows with a given logarithm count here. Their usual inverse is an exponential,
            // so these are the cases in which a kind fixed by the option alone would be wrong.
            if (answerIsLogarithm && options[3] == 0)
                ++logarithmicAnswersOfGivenLogarithms;
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                if (i == question->correctIndex())
                    continue;
                ASSERT_NE(question->choice(i), nullptr);
                const QString text = logInversesTyped(*question->choice(i));
                // A wrong choice of the other kind would stand out among the five at a glance. The
                // next check also demands a power or a logarithm, since two sides of neither kind
                // would agree on having no "log(".
                EXPECT_EQ(text.contains(QStringLiteral("log(")), answerIsLogarithm) << text.toStdString();
                EXPECT_TRUE(text.contains(QStringLiteral("^")) || text.contains(QStringLiteral("log(")))
                    << text.toStdString();
                EXPECT_NE(text, QStringLiteral("[y = x]"));
            }
        }
    }
    // The rare kind was reached.
    EXPECT_GT(logarithmicAnswersOfGivenLogarithms, 0);
}

TEST(LogInversesGeneratorTest, WrongChoicesThatRunOutOfOffersFailTheQuestion)
{
    std::unique_ptr<Generator> set = logInversesSet({1, 2, 3, 0});
    // With no offers allowed, the search for wrong choices ends at once, without hunting for a
    // seed that exhausts it. The result must be no question at all, not one with empty choices.
    set->setMaxChoiceOffersForTesting(0);
    threadSrand(2);
    EXPECT_EQ(set->generateQuestion(), nullptr);
}

TEST(LogInversesGeneratorTest, SpacingIsNineHundredOrOneHundred)
{
    const std::vector<std::pair<int, int>> table = {{0, 900}, {1, 100}};
    for (const auto& [multipleChoice, spacing] : table) {
        std::unique_ptr<Generator> set = logInversesSet({multipleChoice, 2, 3, 0});
        threadSrand(4);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->spaceAfter(), spacing);
        EXPECT_EQ(set->spaceTrailing(), spacing);
    }
    // A refused format must leave all options as they were. An accepted one reaches the panel's
    // member directly, with no pushOptions() in between.
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(7));
    EXPECT_EQ(set.optionValues(), kLogInversesDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
}

} // namespace loginversesgeneratortest
