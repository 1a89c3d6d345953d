/*
 * Checks the function operations generator by working out each expected result apart from it, with
 * plain arithmetic or by composing the shown rules again. Most tests build a generator from ten
 * option values, seed the thread's random numbers, draw problems and read the displayed lists back
 * as typed text. That text is parsed into expressions and evaluated at sample points, so the
 * checks cover what a reader of the question sees. Loading is tested with hand-built archive
 * records, because the normal setter cannot be relied on to let bad values through. Problems with
 * fixed rules go in through the testing hooks and need computeResult before their result or flags
 * are read.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MFunctionOperationsZPCGenerator.h"
#include "questiontypes/functions/MFunctionOperationsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace functionoperationstest {

using Generator = MFunctionOperationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, notation, complexity, compose with self,
// then addition, subtraction, multiplication, division, composition and
// linear combination.
constexpr Values kDefaults = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1};

// Records a refused set of values as a failure but still returns the generator, since a fatal
// gtest assertion cannot be used in a function that returns a value. pushOptions comes after
// setOptionValues so that it works on the values just set.
std::unique_ptr<Generator> setWith(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds an archive record whose options never passed through setOptionValues, so it can hold
// values out of range or another schema number. It relies on the settings fingerprint being the
// last bytes of the serialized generator: that tail is cut off by its length and replaced by the
// schema and the ten values in saved order.
QByteArray recordWith(const Values& options, int schema = 1)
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

// Gives no value both when evaluate fails and when it yields an infinity or NaN, so callers need
// not care which way a point outside the domain, such as x = 0 in 1/x, is reported.
std::optional<double> valueAt(const MExpression& e, char variable, double at)
{
    // Starting from NaN means that a success reported without a value written is still turned away
    // by the finite check.
    double value = NAN;
    if (!e.evaluate(&value, variable, at) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString typed(const MMathList& list)
{
    return list.typedText().toQString();
}

// The right sides of the lines "[eval(name, x) = rule]" of a typed list.
QStringList ruleTexts(const QString& text)
{
    // The line must match from end to end, and the capture runs to the last bracket: "[eval(f, x)
    // = 2x + 3]" gives "2x + 3". Lines of any other form are passed over, so callers check how
    // many rules came back before indexing them.
    static const QRegularExpression rule(QStringLiteral("^\\[eval\\([fgh], x\\) = (.*)\\]$"));
    QStringList rules;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch match = rule.match(line);
        if (match.hasMatch())
            rules.append(match.captured(1));
    }
    return rules;
}

// The defaults are read twice, as the saved array and as fields of the options object, so the two
// views must agree: index 3 is compose with self and index 2 is the complexity.
TEST(FunctionOperationsGeneratorTest, ANewSetAsksForNewRulesOfEveryOperationInCompactNotation)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.options()->m_bComposeWithSelf, 1);
    EXPECT_EQ(set.options()->m_nComplexity, 0);
}

TEST(FunctionOperationsGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Nine of these ten values differ from the defaults (only composition is 1 in both), so a load
    // that left the new set unchanged would be noticed.
    const Values valid = {1, 2, 3, 0, 0, 0, 0, 0, 1, 0};
    {
        Generator loaded;
        QByteArray bytes = recordWith(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nComplexity, 3);
    }
    // Each row changes a single value of the defaults, so a refusal can only come from that value.
    const std::vector<Values> refused = {
        {0, 0, 4, 1, 1, 1, 1, 1, 1, 1},  // complexity past decomposition
        {0, 0, -1, 1, 1, 1, 1, 1, 1, 1}, // complexity below the table
        {0, 3, 0, 1, 1, 1, 1, 1, 1, 1},  // notation past "Either"
        {0, -2, 0, 1, 1, 1, 1, 1, 1, 1}, // notation below the table
        {2, 0, 0, 1, 1, 1, 1, 1, 1, 1},  // question type
        {0, 0, 0, 1, 1, 7, 1, 1, 1, 1},  // an operation flag
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = recordWith(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << " " << options[2];
        // A refused record must leave no trace: the options are still the defaults after the
        // throw, not a mixture of old and loaded values.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    // The options here are valid, so the exception can only come from schema 2, and its type
    // differs from the one thrown for a bad value.
    Generator future;
    QByteArray bytes = recordWith(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// The saved value is read after the refusals because a false return alone would not show that the
// format stayed as it was. The accepted format must appear both in the saved values and in the
// options field.
TEST(FunctionOperationsGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_FALSE(set.setAnswerFormat(11));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
}

TEST(FunctionOperationsGeneratorTest, TextsFollowTheComplexityAndTheNotation)
{
    struct Case
    {
        int notation, complexity;
        const char* description;
        const char* directions;
    };
    const char* const expandedDirections = "Find [f] and [g] so that [eval(h, x) = eval(f, eval(g, x))].  Neither "
                                           "function may be the identity function [eval(f, x) = x].";
    const char* const compactDirections = "Find [f] and [g] so that [eval(h, x) = eval(compose(f, g), x)].  Neither "
                                          "function may be the identity function [eval(f, x) = x].";
    // The notation matters to the directions only at complexity 3: notation 1 spells the
    // composition as nested evaluations, while 0 and 2 both expect the compose form. The
    // descriptions depend on the complexity alone.
    const std::vector<Case> cases = {
        {0, 0, "Function Operations - Combining Functions", "Perform the indicated operation."},
        {1, 1, "Function Operations - Evaluating at a Real Value", "Perform the indicated operation."},
        {2, 2, "Function Operations - Evaluating At An Expression", "Perform the indicated operation."},
        {1, 3, "Function Operations - Break Composition into f and g", expandedDirections},
        {0, 3, "Function Operations - Break Composition into f and g", compactDirections},
        {2, 3, "Function Operations - Break Composition into f and g", compactDirections},
    };
    for (const Case& c : cases) {
        threadSrand(7);
        std::unique_ptr<Generator> set = setWith({0, c.notation, c.complexity, 1, 1, 1, 1, 1, 1, 1});
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        // The suffix is the same in every row, also for decomposition, whose directions differ
        // from it.
        EXPECT_EQ(question->numberSuffix().toQString(), QStringLiteral("Perform the indicated operation: "));
    }
}

TEST(FunctionOperationsGeneratorTest, EachOperationCombinesTheRulesInItsOwnWay)
{
    // f = 2x + 3, g = x^2 - 4.
    const MExpression f("2x + 3");
    const MExpression g("xx - 4");
    // Passed below as both the variable and the point, so the operation is taken at x itself and
    // the result remains a function of x.
    const MExpression x("x");
    using Op = std::function<double(double, double, double)>; // f(v), g(v), f(g(v))
    struct Case
    {
        int operation, a, b;
        Op expected;
    };
    // The two numbers are the coefficients, which count only for the linear combination. At v = 5,
    // f is 13 and g is 21, so 3f - 2g is 39 - 42 = -3, while the composition is 2 * 21 + 3 = 45.
    const std::vector<Case> cases = {
        {Generator::Sum, 0, 0, [](double fv, double gv, double) { return fv + gv; }},
        {Generator::Difference, 0, 0, [](double fv, double gv, double) { return fv - gv; }},
        {Generator::Product, 0, 0, [](double fv, double gv, double) { return fv * gv; }},
        {Generator::Quotient, 0, 0, [](double fv, double gv, double) { return fv / gv; }},
        {Generator::Composition, 0, 0, [](double, double, double fg) { return fg; }},
        {Generator::LinearCombination, 3, -2, [](double fv, double gv, double) { return 3 * fv - 2 * gv; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Generator set;
        set.setProblemForTesting(c.operation, f, g, x, x, c.a, c.b);
        set.computeResult();
        EXPECT_FALSE(set.resultTooLarge());
        EXPECT_FALSE(set.resultInvalid());
        // None of these points is 2 or -2, the zeros of g, so the quotient has a value at each of
        // them.
        for (double v : {-3.0, 0.5, 1.0, 5.0}) {
            const double fv = 2 * v + 3;
            const double gv = v * v - 4;
            const std::optional<double> shown = valueAt(set.result(), 'x', v);
            ASSERT_TRUE(shown.has_value()) << v;
            EXPECT_NEAR(*shown, c.expected(fv, gv, 2 * gv + 3), 1e-9) << v;
        }
    }
}

TEST(FunctionOperationsGeneratorTest, ResultsAreBoundedBySizeAndAQuotientAtAZeroOfItsDivisorIsNotShown)
{
    const MExpression x("x");
    struct Case
    {
        int operation;
        const char *f, *g, *point;
        bool tooLarge, invalid;
    };
    // The limit includes its own value: a coefficient of 200 passes and 201 does not. The product
    // is 12xx, which at 5 is 300. The divisor xx - 4 is 0 at 2, which marks the result invalid,
    // and 5 at 3, which gives 9/5. Too large and invalid are separate flags, and no row expects
    // both.
    const std::vector<Case> cases = {
        {Generator::Sum, "100x", "100x", "x", false, false}, // 200 itself passes
        {Generator::Sum, "100x", "101x", "x", true, false},
        {Generator::Product, "4x", "3x", "5", true, false}, // 300
        {Generator::Quotient, "2x + 3", "xx - 4", "2", false, true},
        {Generator::Quotient, "2x + 3", "xx - 4", "3", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        Generator set;
        set.setProblemForTesting(c.operation, MExpression(c.f), MExpression(c.g), x, MExpression(c.point));
        set.computeResult();
        EXPECT_EQ(set.resultTooLarge(), c.tooLarge);
        EXPECT_EQ(set.resultInvalid(), c.invalid);
    }
}

TEST(FunctionOperationsGeneratorTest, AResultThatNeverFitsFailsTheQuestionAfterItsBudget)
{
    for (int complexity : {0, 1, 2}) {
        threadSrand(3);
        std::unique_ptr<Generator> set = setWith({1, 0, complexity, 1, 1, 1, 1, 1, 1, 1});
        // With a limit of 0 no drawn result is expected to fit, so generateQuestion has to stop
        // trying and return null instead of drawing for ever. Callers must therefore be ready for
        // a null question.
        set->setLargestShownNumberForTesting(0.0);
        EXPECT_EQ(set->generateQuestion(), nullptr) << complexity;
    }
}

TEST(FunctionOperationsGeneratorTest, CombiningAnswersAreTheOperationOfTheShownRules)
{
    for (int complexity : {0, 1, 2}) {
        // Notation 2 is "Either", so the prompts are not tied to one notation, and every operation
        // is switched on so that all six can be drawn.
        std::unique_ptr<Generator> set = setWith({1, 2, complexity, 1, 1, 1, 1, 1, 1, 1});
        std::set<int> operations;
        for (int seed = 1; seed <= 150; ++seed) {
            // One generator serves all 150 seeds, so each build must also replace whatever the
            // previous problem left in the rules, point, coefficients and flags.
            threadSrand(uint32_t(seed));
            MMathList prompt;
            MMathList answer;
            std::array<int, 6> signature{};
            ASSERT_TRUE(set->buildOperationProblem(prompt, answer, signature));
            operations.insert(set->operation());
            const char variable = set->variable().soleVariable();
            const MExpression& f = set->firstRule();
            const MExpression& g = set->secondRule();
            const MExpression& p = set->point();
            // The complexity decides where the operation is taken: at the variable itself, at an
            // integer, or at something other than the bare variable.
            if (complexity == 0) {
                EXPECT_TRUE(p == set->variable());
            }
            if (complexity == 1) {
                EXPECT_TRUE(p.isInteger());
            }
            if (complexity == 2) {
                EXPECT_FALSE(p == set->variable());
            }
            if (set->operation() == Generator::LinearCombination) {
                // With both coefficients 1 the combination would be f + g, which is already the
                // sum.
                EXPECT_FALSE(set->coefficientA() == 1 && set->coefficientB() == 1);
                // The coefficients are packed into one entry so that problems differing only in
                // them have different signatures: 3 and -2 give 3000 - 2 = 2998.
                EXPECT_EQ(signature[4], 1000 * set->coefficientA() + set->coefficientB());
            }
            if (set->selfComposition()) {
                EXPECT_EQ(set->operation(), Generator::Composition);
                EXPECT_TRUE(f == g);
            }
            EXPECT_EQ(signature[2], set->operation());
            // The result at t against the operation worked out from the rules
            // at the point's value there.
            const char t = p.soleVariableOr(variable);
            for (double at : {1.37, 2.71}) {
                // The point is evaluated first and its value is then put into both rules. For f =
                // 2x + 3 and the point t + 1, t = 1.37 gives 2.37 and f gives 7.74. value() throws
                // if a rule is undefined there, which fails the test.
                const double pv = valueAt(p, t, at).value();
                const double fv = valueAt(f, variable, pv).value();
                const double gv = valueAt(g, variable, pv).value();
                const double a = set->coefficientA();
                const double b = set->coefficientB();
                double expected = 0;
                switch (set->operation()) {
                case Generator::Sum: expected = fv + gv; break;
                case Generator::Difference: expected = fv - gv; break;
                case Generator::Product: expected = fv * gv; break;
                case Generator::Quotient: expected = fv / gv; break;
                // gv is already g at the point, so f is evaluated at gv and not at the point.
                case Generator::Composition: expected = valueAt(f, variable, gv).value(); break;
                default: expected = a * fv + b * gv; break;
                }
                const std::optional<double> shown = valueAt(set->result(), t, at);
                ASSERT_TRUE(shown.has_value()) << typed(answer).toStdString();
                // The tolerance is relative above 1 and absolute below it: an expected 500 allows
                // an error of 0.0005, and an expected 0.01 allows 0.000001.
                EXPECT_NEAR(*shown, expected, 1e-6 * std::max(1.0, std::fabs(expected)))
                    << typed(prompt).toStdString() << " -> " << typed(answer).toStdString();
            }
            const int lines = typed(prompt).split(QStringLiteral("\r\n")).size();
            // A self composition has one line fewer because f and g are the same rule.
            EXPECT_EQ(lines, set->selfComposition() ? 2 : 3);
        }
        // The set keeps distinct operations, so a size of 6 means that the 150 seeds reached every
        // one of them at this complexity.
        EXPECT_EQ(operations.size(), 6u) << complexity;
    }
}

TEST(FunctionOperationsGeneratorTest, QuestionsHoldTheAnswerAndFourOtherChoices)
{
    // The first four rows cover the four complexities, and the fourth leaves only composition on,
    // as decomposition requires. The last row is not multiple choice, yet the checks below ask it
    // for a full set of choices too.
    const std::vector<Values> settings = {
        {1, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 2, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 3, 0, 0, 0, 0, 0, 1, 0},
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, // every operation off: sums
    };
    for (const Values& options : settings) {
        SCOPED_TRACE(options[2]);
        threadSrand(5);
        std::unique_ptr<Generator> set = setWith(options);
        std::set<MQuestion::Signature> signatures;
        for (int i = 0; i < 40; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            std::set<QString> choices;
            for (int c = 0; c < Generator::kChoiceCount; ++c) {
                ASSERT_NE(question->choice(c), nullptr);
                choices.insert(typed(*question->choice(c)));
            }
            // A set drops equal texts, so its size falls short if two choices read the same. It
            // does not notice one function written in two forms; the quotient test below does that
            // by hash.
            EXPECT_EQ(choices.size(), size_t(Generator::kChoiceCount));
            EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
            if (options[2] == 3) {
                // The question's signature begins with the type code, so the entries checked here
                // sit one place later than in the array filled by the build methods: the mark is
                // at 2 here and at 1 there.
                EXPECT_EQ(question->signature()[2], Generator::kDecompositionMark);
            }
            // Only the last row has both addition and composition off. With no operation to choose
            // from, the generator must fall back to sums.
            if (options[4] == 0 && options[8] == 0) {
                EXPECT_EQ(question->signature()[3], Generator::Sum);
            }
            EXPECT_EQ(question->spaceAfter(), options[0] ? Generator::kMultipleChoiceSpacing : set->spaceTrailing());
            signatures.insert(question->signature());
        }
        // Some repeats are allowed: at least 31 of the 40 questions must have different
        // signatures.
        EXPECT_GT(signatures.size(), 30u);
    }
}

TEST(FunctionOperationsGeneratorTest, NoTwoChoicesOfAQuotientAreOneFunctionWrittenTwoWays)
{
    // (4x - 1)/(4x + 1) and (-4x + 1)/(-4x - 1): the operands swapped and
    // the point negated give one function in two forms.
    std::unique_ptr<Generator> set = setWith({1, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::set<int> functions;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            const QString text = typed(*question->choice(c));
            // The first and last characters of the typed text are the brackets around the
            // expression and have to go before it can be parsed.
            const MExpression choice(CString::fromQString(text.mid(1, text.size() - 2)));
            // Choices are compared by sampleHash, which has to agree for equal functions however
            // they are written. insert reports false when the hash is already there.
            EXPECT_TRUE(functions.insert(choice.sampleHash()).second) << seed << " " << text.toStdString();
        }
    }
}

TEST(FunctionOperationsGeneratorTest, DecompositionsComposeToHAndTheWrongOnesDoNot)
{
    std::unique_ptr<Generator> set = setWith({1, 0, 3, 0, 0, 0, 0, 0, 1, 0});
    // Counts the seeds for which no problem was built, so that skipping them cannot hide a
    // generator that gives up often. Fewer than 25 of the 400 are allowed.
    int givenUp = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        // A composition that collapses to x itself gives the build up.
        if (!set->buildDecompositionProblem(prompt, answer, signature)) {
            ++givenUp;
            continue;
        }
        EXPECT_EQ(signature[1], Generator::kDecompositionMark);
        const QString promptText = typed(prompt);
        static const QRegularExpression hRule(QStringLiteral("^\\[eval\\(h, x\\) = (.*)\\]$"));
        const QRegularExpressionMatch match = hRule.match(promptText);
        ASSERT_TRUE(match.hasMatch()) << promptText.toStdString();
        // h is read back from the prompt and not asked of the generator, so the answer is checked
        // against the rule that is displayed.
        MExpression h(CString::fromQString(match.captured(1)));
        h.simplify(610);
        const QStringList pair = ruleTexts(typed(answer));
        ASSERT_EQ(pair.size(), 2);
        // The pattern accepts any of the names f, g and h, so this depends on the answer listing f
        // before g.
        const MExpression f(CString::fromQString(pair[0]));
        const MExpression g(CString::fromQString(pair[1]));
        EXPECT_FALSE(f == MExpression("x"));
        EXPECT_FALSE(g == MExpression("x"));
        int compared = 0;
        for (double at : {0.7, 1.3, 2.9, 6.5, 9.2}) {
            const std::optional<double> composed = valueAt(Generator::composeBySubstitution(f, g), 'x', at);
            const std::optional<double> expected = valueAt(h, 'x', at);
            // Both sides must be defined at the same sample points, so an answer whose composition
            // has another domain there fails even if its values agree elsewhere.
            ASSERT_EQ(composed.has_value(), expected.has_value()) << promptText.toStdString();
            if (composed) {
                EXPECT_NEAR(*composed, *expected, 1e-9 * std::max(1.0, std::fabs(*expected)))
                    << promptText.toStdString();
                ++compared;
            }
        }
        // Without this, a pair undefined at nearly all the points would pass with hardly anything
        // compared.
        EXPECT_GE(compared, 2) << promptText.toStdString();
        // Four wrong pairs are needed to fill the choices beside the answer.
        ASSERT_GE(set->wrongDecompositions().size(), 4u);
        for (const auto& [key, wrong] : set->wrongDecompositions()) {
            const QStringList other = ruleTexts(typed(wrong));
            ASSERT_EQ(other.size(), 2);
            const MExpression composed =
                Generator::composeBySubstitution(MExpression(CString::fromQString(other[0])),
                                                 MExpression(CString::fromQString(other[1])));
            EXPECT_NE(composed.sampleHash(), h.sampleHash()) << typed(wrong).toStdString();
            // Each wrong pair is stored under the hash of its own composition, so the key must
            // match the one worked out from the displayed rules.
            EXPECT_EQ(composed.sampleHash(), key);
            // Different where both are defined, not only in their domains:
            // (sqrt x)^2 is no wrong choice for sqrt(x^2).
            int compared = 0;
            bool differs = false;
            // Negative points are included to tell apart functions that agree only for positive x,
            // such as x and sqrt(x^2): at -3.7 they give -3.7 and 3.7.
            for (double at : {-3.7, -0.6, 0.4, 1.3, 2.9, 6.5, 12.5, 20.5}) {
                const std::optional<double> a = valueAt(composed, 'x', at);
                const std::optional<double> b = valueAt(h, 'x', at);
                if (a && b) {
                    ++compared;
                    differs = differs || std::fabs(*a - *b) > 1e-9 * std::max(1.0, std::fabs(*b));
                }
            }
            // A pair that shares no sample point with h is accepted here, since there is nothing
            // to compare; the differing hashes above still hold for it.
            EXPECT_TRUE(differs || compared == 0) << promptText.toStdString() << " " << typed(wrong).toStdString();
        }
    }
    EXPECT_LT(givenUp, 25);
}

TEST(FunctionOperationsGeneratorTest, ASetOfManyQuestionsWithEvaluationsReopens)
{
    // Every prompt holds several evaluations f(x); each set below failed to
    // load ("claimed by more than one owner") while a stored expression was
    // written through a temporary copy.
    for (int complexity : {0, 1, 2, 3}) {
        threadSrand(3);
        std::unique_ptr<Generator> set = setWith({0, 0, complexity, 1, 1, 1, 1, 1, 1, 1});
        for (int i = 0; i < 8; ++i) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            set->addQuestion(question);
        }
        QByteArray bytes = set->toByteArray();
        Generator back;
        CArchive ar(&bytes, CArchive::Load);
        // A throw is recorded without ending the test, so the remaining complexities are still
        // tried.
        EXPECT_NO_THROW(back.serialize(ar)) << complexity;
        EXPECT_EQ(back.questionCount(), set->questionCount());
        // Saving the reloaded set must give the same bytes, which covers everything the archive
        // holds, where the count alone would miss a changed question.
        EXPECT_EQ(back.toByteArray(), set->toByteArray());
    }
}

} // namespace functionoperationstest
