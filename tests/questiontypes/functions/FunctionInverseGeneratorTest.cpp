/*
 * Checks a generator of function-inverse questions: the settings it saves and loads, the function
 * pairs it draws, the answers and wrong choices it builds, and the graphs it attaches. Sets come
 * from a seven-value option tuple, either through setWith, which uses the setters, or through
 * recordWith, which writes raw bytes so that bad values can reach the loader. Random draws start
 * from threadSrand, so seeding again with the same number replays a problem. Yes/No answers and
 * drawn pairs are judged by compositionMismatches, which evaluates the functions numerically and
 * does not rely on the generator's own areInverses.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/functions/MFunctionInverseZPCGenerator.h"
#include "questiontypes/functions/MFunctionInverseZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace functioninversegeneratortest {

using Generator = MFunctionInverseZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, problem type, linear, powers and radicals,
// rational, provide a graph, variable always x.
constexpr Values kDefaults = {0, 1, 1, 1, 1, 1, 0};

// A refused tuple records a test failure but does not stop the test, so the caller still gets a
// set. The values go into the set first, and pushOptions then carries them to the object behind
// options(), which several tests read or edit directly.
std::unique_ptr<Generator> setWith(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a saved generator whose settings are chosen freely. The settings are the tail of the
// record, so cutting as many bytes as the fingerprint holds leaves the base part intact, and a new
// schema and seven ints take their place. Nothing here checks ranges, which lets the loading tests
// write a problem type of 3 or a schema of 2.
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

QString typed(const MMathList& list)
{
    return list.typedText().toQString();
}

// Turns both kinds of undefined point into an empty result: an evaluation that reports failure and
// one that gives infinity or NaN. For 3 / (x - 2) - 1, the point x = 2 has no value and must be
// skipped, not counted as a mismatch.
std::optional<double> valueAt(const MExpression& e, char variable, double at)
{
    double value = NAN;
    if (!e.evaluate(&value, variable, at) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// f(g(t)) = t at every point of a grid where both are defined.
int compositionMismatches(const MExpression& f, const MExpression& g, char variable, int& defined)
{
    int mismatches = 0;
    // The counter is reset here, so a caller may pass the same variable to several calls. A result
    // of zero mismatches also comes back when no point was defined, which is why the count is
    // handed out beside it.
    defined = 0;
    // The grid has 15 points, -4.95, -4.25 and so on up to 4.85. It never lands on an integer (the
    // nearest to zero is -0.05), so a pole or a root at a whole number is not hit exactly.
    for (double t = -4.95; t < 5; t += 0.7) {
        const std::optional<double> inner = valueAt(g, variable, t);
        if (!inner)
            continue;
        const std::optional<double> outer = valueAt(f, variable, *inner);
        if (!outer)
            continue;
        ++defined;
        // The tolerance is absolute near zero and relative further out: 1e-7 for t = 0.65, but
        // 4.85e-7 for t = 4.85. Rounding in roots and quotients stays below it, while a wrong
        // constant or slope does not.
        if (std::fabs(*outer - t) > 1e-7 * std::max(1.0, std::fabs(t)))
            ++mismatches;
    }
    return mismatches;
}

TEST(FunctionInverseGeneratorTest, ANewSetSavesSchemaOneAndItsDefaults)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    // The fingerprint is read back in the order it was written: the schema first, then the seven
    // options in saved order. recordWith depends on this same layout, so a change to it must be
    // made in both places.
    QByteArray own = set.settingsFingerprint();
    CArchive ar(&own, CArchive::Load);
    EXPECT_EQ(ar.readInt(), 1);
    for (int expected : kDefaults)
        EXPECT_EQ(ar.readInt(), expected);
    EXPECT_EQ(set.runtimeClass()->baseClassName(), CString("MGenerator"));
    EXPECT_EQ(set.runtimeClass()->schema(), 1);
}

TEST(FunctionInverseGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Six of the seven values differ from the defaults (the fourth is 1 in both), so a loader that
    // left its defaults in place would be noticed.
    const Values valid = {1, 2, 0, 1, 0, 0, 1};
    {
        Generator loaded;
        QByteArray bytes = recordWith(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.options()->m_nProblemType, 2);
        EXPECT_EQ(loaded.options()->m_bAlwaysX, 1);
    }
    // Each row is kDefaults with a single value changed, so a refusal can only be due to that
    // value. Both sides of the problem type's range 0 to 2 are tried, with 3 and -1.
    const std::vector<Values> refused = {
        {0, 3, 1, 1, 1, 1, 0},  // problem type past find-and-graph
        {0, -1, 1, 1, 1, 1, 0}, // problem type below the table
        {2, 1, 1, 1, 1, 1, 0},  // question type
        {0, 1, 2, 1, 1, 1, 0},  // a family flag
        {0, 1, 1, 1, -1, 1, 0}, // another
        {0, 1, 1, 1, 1, 5, 0},  // provide a graph
        {0, 1, 1, 1, 1, 1, 9},  // variable always x
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = recordWith(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1];
        // A refused record must leave the set as it was: the good values read before the bad one
        // may not be kept either.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options themselves are valid here, so the schema number 2 is the only ground for the
    // exception.
    QByteArray bytes = recordWith(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(future.optionValues(), kDefaults);
}

TEST(FunctionInverseGeneratorTest, ARecordWithoutAFamilyDrawsLinearFunctions)
{
    Generator loaded;
    // Each value is in range on its own, so the record loads without an exception. Only the
    // combination of three cleared family flags is unusable, as it leaves nothing to draw from,
    // and loading repairs it by setting the linear flag.
    QByteArray bytes = recordWith({0, 1, 0, 0, 0, 1, 0});
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    const Values repaired = {0, 1, 1, 0, 0, 1, 0};
    EXPECT_EQ(loaded.optionValues(), repaired);
    EXPECT_EQ(loaded.options()->m_bLinear, 1);
    // The repair has to reach the drawing code as well as the stored values, so thirty seeds are
    // drawn and each must give a line.
    for (int seed = 1; seed <= 30; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> parameters{};
        loaded.buildProblem(prompt, answer, parameters);
        EXPECT_EQ(loaded.family(), Generator::Linear);
    }
}

TEST(FunctionInverseGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    // An unknown format is refused with false and changes nothing. The two accepted ones must
    // reach three places together: the saved value, the field of the options object and the
    // trailing space.
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.options()->m_bMultipleChoice, 1);
    EXPECT_EQ(set.spaceTrailing(), Generator::kMultipleChoiceSpacing);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_EQ(set.spaceTrailing(), Generator::kFreeResponseSpacing);
}

TEST(FunctionInverseGeneratorTest, TextsFollowTheProblemTypeWhateverTheyReadBefore)
{
    struct Case
    {
        int problemType;
        const char *instruction, *directions, *description;
    };
    // Problem type 1 comes up twice, the second time after type 2. A text that was changed for
    // graphing and not set back would pass the first time and fail the second. The trailing spaces
    // of the instructions belong to the comparison.
    const std::vector<Case> cases = {
        {0, "Are these function inverses?  ", "State if the given functions are inverses.",
         "Checking if Functions Are Inverses"},
        {1, "Find the inverse of: ", "Find the inverse of each function.", "Finding Function Inverses"},
        {2, "Find the inverse of the given function.  Then graph the function and its inverse.  :",
         "Find the inverse of each function.  Then graph the function and its inverse.",
         "Finding Function Inverses with Graphing"},
        {1, "Find the inverse of: ", "Find the inverse of each function.", "Finding Function Inverses"},
    };
    std::unique_ptr<Generator> set = setWith(kDefaults);
    for (const Case& c : cases) {
        threadSrand(7);
        // The type is changed on the options object with no explicit pullOptions, so
        // generateQuestion has to pick it up from there. The directions and description are read
        // after the question is made.
        set->options()->m_nProblemType = c.problemType;
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QLatin1String(c.instruction));
        EXPECT_EQ(set->directions().toQString(), QLatin1String(c.directions));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
    }
}

TEST(FunctionInverseGeneratorTest, EveryPairDrawnIsAFunctionAndItsInverse)
{
    for (int family : {Generator::Linear, Generator::PowerOrRadical, Generator::Rational}) {
        for (const char* letter : {"x", "n"}) {
            SCOPED_TRACE(testing::Message() << "family " << family << " in " << letter);
            Generator set;
            // Family and variable are fixed directly instead of through the options, so each of
            // the six combinations gets its own 200 seeds and no random choice of family or letter
            // can hide a weak spot.
            set.setFamilyForTesting(family);
            set.setVariableForTesting(MExpression(letter));
            const char variable = letter[0];
            std::set<QString> shown;
            for (int seed = 1; seed <= 200; ++seed) {
                threadSrand(uint32_t(seed));
                MExpression f;
                MExpression g;
                set.drawFunctionPair(f, g);
                shown.insert(typed(MMathList(MMathObject(f))));
                int defined = 0;
                // Both orders are composed because one alone is not enough: g can undo f on the
                // values f takes and still fail elsewhere. The check that at least 10 of the 15
                // grid points were defined keeps a pair from passing with hardly any evidence.
                EXPECT_EQ(compositionMismatches(f, g, variable, defined), 0) << typed(MMathList(MMathObject(f))).toStdString();
                EXPECT_GE(defined, 10);
                EXPECT_EQ(compositionMismatches(g, f, variable, defined), 0) << typed(MMathList(MMathObject(g))).toStdString();
                EXPECT_GE(defined, 10);
                // The generator's own test must agree with the numeric one on pairs known to be
                // inverses. soleVariable then confirms that neither function lost its variable or
                // gained another one.
                EXPECT_TRUE(Generator::areInverses(f, g, variable));
                EXPECT_EQ(f.soleVariable(), variable);
                EXPECT_EQ(g.soleVariable(), variable);
            }
            // Counts distinct written forms of f over 200 seeds, so a draw stuck on a few
            // functions fails even though each pair is correct.
            EXPECT_GT(shown.size(), 40u);
        }
    }
}

TEST(FunctionInverseGeneratorTest, LinesAreNeverFlatAndTheirInversesHaveTheReciprocalSlope)
{
    Generator set;
    set.setFamilyForTesting(Generator::Linear);
    set.setVariableForTesting(MExpression("x"));
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        MExpression f;
        MExpression g;
        set.drawFunctionPair(f, g);
        // For a line the value at 0 is the intercept, and the step from 0 to 1 is the slope. With
        // f = 2x + 3 this gives 3 and 5 - 3 = 2, and its inverse (x - 3) / 2 has slope 1/2, so the
        // product is 1. A flat line would have slope 0 and no inverse.
        const double f0 = valueAt(f, 'x', 0).value();
        const double fSlope = valueAt(f, 'x', 1).value() - f0;
        const double gSlope = valueAt(g, 'x', 1).value() - valueAt(g, 'x', 0).value();
        EXPECT_GT(std::fabs(fSlope), 1e-9);
        EXPECT_NEAR(fSlope * gSlope, 1.0, 1e-9);
    }
}

TEST(FunctionInverseGeneratorTest, TheInverseTestTellsTrueInversesFromFalseOnes)
{
    struct Case
    {
        const char *f, *g;
        bool inverses;
    };
    // The false rows are near misses. For 2x + 3 with (x + 3) / 2, x = 1 gives 2 and then 7, not
    // 1. For 3 / (x - 2) - 1 with 3 / (x - 1) + 2, the composition is x - 2, off by a constant. A
    // line such as -x + 4 undoes itself, whereas x + 1 applied twice gives x + 2.
    const std::vector<Case> cases = {
        {"2x + 3", "(x - 3) / 2", true},
        {"2x + 3", "(x + 3) / 2", false},
        // Composing to a constant is no sign of inverses, nor is it needed.
        {"2x + 3", "5", false},
        {"-x + 4", "-x + 4", true},
        {"x + 1", "x + 1", false},
        {"2x^3 - 2", "root(3, (x + 2) / 2)", true},
        // Odd roots of negative numbers are real: the pair holds for t < 0 too.
        {"-(x + 2)^5", "-root(5, x) - 2", true},
        {"x^3", "root(3, x) + 1", false},
        // Agrees with the inverse at x >= 0 only.
        {"x^3", "sqrt(x^2)^(1/3)", false},
        {"3 / (x - 2) - 1", "3 / (x + 1) + 2", true},
        {"3 / (x - 2) - 1", "3 / (x - 1) + 2", false},
        {"-2 / (-x + 1) + 1", "2 / (x - 1) + 1", true},
        // One way round only: g(f(x)) = x fails.
        {"x^3", "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::areInverses(MExpression(c.f), MExpression(c.g), 'x'), c.inverses) << c.f << " ; " << c.g;
    }
}

TEST(FunctionInverseGeneratorTest, IsItsInverseSaysYesExactlyWhenTheShownFunctionsAreInverses)
{
    // The number is a set of bits, 1 for linear, 2 for powers and radicals, 4 for rational, so 7
    // turns on the three families together and the other values test one family alone.
    for (int families : {1, 2, 4, 7}) {
        SCOPED_TRACE(families);
        std::unique_ptr<Generator> set =
            setWith({0, 0, families & 1 ? 1 : 0, families & 2 ? 1 : 0, families & 4 ? 1 : 0, 1, 0});
        int yes = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            threadSrand(uint32_t(seed));
            MMathList prompt;
            MMathList answer;
            std::array<int, 6> parameters{};
            set->buildProblem(prompt, answer, parameters);
            const char variable = set->variable().soleVariable();
            const MExpression& f = set->firstFunction();
            const MExpression& g = set->secondFunction();
            int definedOne = 0;
            int definedOther = 0;
            // The expected answer is worked out from the two functions as shown, without asking
            // which branch of the generator produced them. It must match both the stored answer
            // and the written "Yes" or "No".
            const bool composeToIdentity = compositionMismatches(f, g, variable, definedOne) == 0
                                           && compositionMismatches(g, f, variable, definedOther) == 0;
            EXPECT_EQ(set->areInversesAnswer(), composeToIdentity) << typed(prompt).toStdString();
            EXPECT_EQ(typed(answer), set->areInversesAnswer() ? QStringLiteral("Yes") : QStringLiteral("No"));
            yes += set->areInversesAnswer() ? 1 : 0;
            EXPECT_NE(set->firstLetter(), set->secondLetter());
            EXPECT_TRUE(set->firstLetter() == 'f' || set->secondLetter() == 'f');
            // The prompt puts each function on its own line, with a carriage return and line feed
            // between them. One of the two names is f, and the names must differ.
            const QStringList lines = typed(prompt).split(QStringLiteral("\r\n"));
            EXPECT_EQ(lines.size(), 2);
            // The same two functions in either order sign alike.
            EXPECT_LE(parameters[1], parameters[2]);
            // The first parameter is the family times 100 plus the problem type, and the type is 0
            // here. A rational problem gives 200.
            EXPECT_EQ(parameters[0], set->family() * 100);
        }
        // A fair coin would give about 200 of 400. The upper bound is looser than the lower
        // because a replacement function sometimes turns out to be the inverse after all and adds
        // a "Yes".
        EXPECT_GT(yes, 150);
        EXPECT_LT(yes, 280);
    }
}

TEST(FunctionInverseGeneratorTest, AReplacedSecondFunctionThatIsTheInverseAnswersYes)
{
    // Now and then the function drawn to replace the inverse is the inverse
    // again (written as the other simplification writes it, or a line that
    // is its own inverse): the answer follows what is shown, not which
    // branch drew it. Composing a true inverse gives x, no constant, so a
    // test for a constant composition would answer "No" here.
    std::unique_ptr<Generator> set = setWith({0, 0, 1, 0, 0, 1, 1});
    int replacedButInverse = 0;
    // The coincidence is rare, so many seeds are needed to meet it. The last check of the test
    // insists that it happened at least once, since otherwise the test would show nothing.
    for (int seed = 1; seed <= 20000; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> parameters{};
        set->buildProblem(prompt, answer, parameters);
        // Draw the same problem again up to the coin: the coin's side tells
        // whether the second function was replaced.
        threadSrand(uint32_t(seed));
        Generator probe;
        // The probe has the same family and variable settings and differs only in its problem
        // type, 1 instead of 0. Starting from the same seed it makes the same draws up to the
        // coin, so its second function is the inverse that was never replaced.
        probe.setOptionValues({0, 1, 1, 0, 0, 1, 1});
        probe.pushOptions();
        MMathList p2;
        MMathList a2;
        std::array<int, 6> s2{};
        probe.buildProblem(p2, a2, s2);
        // As written: operator== takes equal values for equal expressions.
        const bool replaced = typed(MMathList(MMathObject(probe.secondFunction())))
                              != typed(MMathList(MMathObject(set->secondFunction())));
        if (replaced && set->areInversesAnswer())
            ++replacedButInverse;
        if (replaced) {
            EXPECT_EQ(set->areInversesAnswer(),
                      Generator::areInverses(set->firstFunction(), set->secondFunction(), 'x'));
        }
    }
    EXPECT_GT(replacedButInverse, 0);
}

TEST(FunctionInverseGeneratorTest, TheVariableIsXFiveTimesInSevenUnlessAlwaysX)
{
    for (int alwaysX : {0, 1}) {
        std::unique_ptr<Generator> set = setWith({0, 1, 1, 1, 1, 1, alwaysX});
        std::map<char, int> counts;
        // 2100 divides by 7, so the expected counts are whole: 1500 for x and 600 for n. The
        // margin of 90 is more than four standard deviations (about 21 each), which leaves room
        // for chance but not for a different ratio.
        const int runs = 2100;
        for (int seed = 1; seed <= runs; ++seed) {
            threadSrand(uint32_t(seed));
            MMathList prompt;
            MMathList answer;
            std::array<int, 6> parameters{};
            set->buildProblem(prompt, answer, parameters);
            ++counts[set->variable().soleVariable()];
        }
        if (alwaysX) {
            EXPECT_EQ(counts['x'], runs);
        } else {
            // The size has to be checked before the lookups below, because operator[] on a map
            // adds a missing letter with a count of 0.
            EXPECT_EQ(counts.size(), 2u);
            EXPECT_NEAR(counts['x'], runs * 5 / 7, 90);
            EXPECT_NEAR(counts['n'], runs * 2 / 7, 90);
        }
    }
}

TEST(FunctionInverseGeneratorTest, FindQuestionsHoldTheInverseAndFourOtherInverses)
{
    for (int problemType : {1, 2}) {
        for (int family : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "problem " << problemType << " family " << family);
            // Just one family flag is set at a time, so the family drawn is known and the second
            // signature value can be predicted: family 2 with problem type 1 gives 201.
            std::unique_ptr<Generator> set =
                setWith({1, problemType, family == 0 ? 1 : 0, family == 1 ? 1 : 0, family == 2 ? 1 : 0, 1, 0});
            std::set<MQuestion::Signature> signatures;
            for (int seed = 1; seed <= 60; ++seed) {
                threadSrand(uint32_t(seed));
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr);
                EXPECT_EQ(question->numChoicesAvailable(), Generator::kChoiceCount);
                EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
                EXPECT_EQ(question->signature()[1], family * 100 + problemType);
                signatures.insert(question->signature());
                std::set<QString> texts;
                for (int c = 0; c < Generator::kChoiceCount; ++c) {
                    ASSERT_NE(question->choice(c), nullptr);
                    EXPECT_FALSE(question->choice(c)->isEmpty());
                    texts.insert(typed(*question->choice(c)));
                }
                // Repeated texts would mean repeated choices. The count is required only for type
                // 1, whose choices are written formulas; for type 2 they are graphs.
                if (problemType == 1) {
                    EXPECT_EQ(texts.size(), size_t(Generator::kChoiceCount));
                }
                EXPECT_EQ(question->spaceAfter(), Generator::kMultipleChoiceSpacing);
            }
            EXPECT_GT(signatures.size(), 40u);
        }
    }
}

TEST(FunctionInverseGeneratorTest, NoWrongInverseIsTheAnswerWrittenAnotherWay)
{
    // A line's inverse shows as (x - 3)/2 or as (1/2)x - 3/2: each is the
    // other's equal, never its wrong choice.
    std::unique_ptr<Generator> set = setWith({1, 1, 1, 1, 1, 1, 0});
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Takes a choice such as [eval((f)^-1, x) = (x - 3)/2] apart: the first group is the
        // variable, the second the right-hand side. The function letter may be f, g or h.
        static const QRegularExpression inverse(QStringLiteral("^\\[eval\\(\\([fgh]\\)\\^-1, ([xn])\\) = (.*)\\]$"));
        std::vector<MExpression> shown;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            const QRegularExpressionMatch match = inverse.match(typed(*question->choice(c)));
            ASSERT_TRUE(match.hasMatch()) << typed(*question->choice(c)).toStdString();
            const MExpression g(CString::fromQString(match.captured(2)));
            const char variable = match.captured(1).at(0).toLatin1();
            // Each choice is compared with those before it, so each pair is checked once. The
            // comparison is by function and not by text, since two spellings of one inverse would
            // give the question two right answers.
            for (const MExpression& earlier : shown)
                EXPECT_FALSE(Generator::sameFunction(earlier, g, variable)) << seed << " " << c;
            shown.push_back(g);
        }
    }
}

TEST(FunctionInverseGeneratorTest, IsItsInverseOffersYesAndNoAlone)
{
    std::unique_ptr<Generator> set = setWith({1, 0, 1, 1, 1, 1, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        // The multiple-choice form of this problem type has just two choices, both shown. They are
        // compared as a set because their order is not fixed here.
        EXPECT_EQ(question->numChoicesShown(), 2);
        std::set<QString> texts = {typed(*question->choice(0)), typed(*question->choice(1))};
        EXPECT_EQ(texts, (std::set<QString>{QStringLiteral("Yes"), QStringLiteral("No")}));
        EXPECT_EQ(question->signature()[1] % 100, 0);
    }
}

TEST(FunctionInverseGeneratorTest, TheSameTwoFunctionsInTheOtherOrderAreARepeat)
{
    std::unique_ptr<Generator> set = setWith({1, 0, 1, 1, 1, 1, 1});
    // The two functions' hashes in ascending order, whichever is shown first.
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> parameters{};
        set->buildProblem(prompt, answer, parameters);
        // The hashes are cast to int before they are compared, so the order is that of signed
        // ints, the type of the parameters. Hashes 9 and 4 give 4 then 9, whichever function comes
        // first, and so the two orders share a signature.
        const int first = int(set->firstFunction().hashValue());
        const int second = int(set->secondFunction().hashValue());
        EXPECT_EQ(parameters[1], std::min(first, second));
        EXPECT_EQ(parameters[2], std::max(first, second));
    }
}

TEST(FunctionInverseGeneratorTest, FindAndGraphKeysOverlayBothCurvesInRedOnABlankPlane)
{
    std::unique_ptr<Generator> set = setWith({0, 2, 1, 1, 1, 1, 0});
    threadSrand(11);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    // A dynamic_cast gives null both for a missing shape and for one of another class, so the two
    // ASSERT lines cover both before the pointers are used.
    const auto* work = dynamic_cast<const MGeometryGraph*>(question->workShape());
    const auto* key = dynamic_cast<const MGeometryGraph*>(question->answerShape());
    ASSERT_NE(work, nullptr);
    ASSERT_NE(key, nullptr);
    // Twelve units, from -6 to 6, over a width of 2880 make 240 per unit, the same on both axes if
    // the ranges match. The work plane carries axes and no content, and the key is the reverse,
    // because it is laid over that plane.
    EXPECT_EQ(work->plotWidth(), 2880);
    EXPECT_EQ(work->plotHeight(), 2880);
    EXPECT_EQ(work->xMin(), -6);
    EXPECT_EQ(work->xMax(), 6);
    EXPECT_NE(work->xAxisShape(), nullptr);
    EXPECT_FALSE(work->hasContent());
    // The key keeps the two curves and the label, all red.
    ASSERT_EQ(key->elementCount(), 3);
    EXPECT_EQ(key->xAxisShape(), nullptr);
    const auto* label = dynamic_cast<const MLabel*>(key->elements().back().get());
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(typed(label->content()).startsWith(QStringLiteral("[eval((")));
    // Red, 0x0000FF as 0x00BBGGRR, down to every polyline and the text.
    std::function<void(const MGeometryElement&)> checkRed = [&](const MGeometryElement& element) {
        // rgb() has red as the highest of the three bytes that the mask keeps, so red reads as
        // 0xFF0000 here. The mask drops the byte above them.
        EXPECT_EQ(element.style().color().rgb() & 0xFFFFFFu, 0xFF0000u);
        if (const auto* shape = dynamic_cast<const MShape*>(&element)) {
            for (const auto& child : shape->elements())
                checkRed(*child);
        }
    };
    checkRed(*key);

    // Without the blank plane the key has no overlay; the answer is a graph.
    set->options()->m_bProvideGraph = 0;
    // Seeding with the same number again starts both questions from the same random state, so the
    // cleared flag is the only deliberate difference.
    threadSrand(11);
    std::unique_ptr<MExpQuestion> bare = set->generateQuestion();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->workShape(), nullptr);
    EXPECT_EQ(bare->answerShape(), nullptr);
    const MMathList* answer = bare->choice(bare->correctIndex());
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->itemCount(), 1);
    // The kind must be confirmed first: payload() is cast with static_cast, which checks nothing
    // at run time, and the ASSERT leaves the test before a wrong cast could be made.
    ASSERT_EQ(answer->itemAt(0)->kind(), MathShape);
    // The answer graph: axes, the two curves and the label of the inverse.
    const auto* graph = static_cast<const MShape*>(answer->itemAt(0)->payload());
    ASSERT_NE(graph, nullptr);
    EXPECT_GT(graph->elementCount(), 3);
    EXPECT_NE(dynamic_cast<const MLabel*>(graph->elements().back().get()), nullptr);
}

TEST(FunctionInverseGeneratorTest, ABlankPlaneIsGivenOnlyToFindAndGraphQuestions)
{
    // The flag for providing a graph is 1 in both sets, yet it has no effect for these problem
    // types.
    for (int problemType : {0, 1}) {
        std::unique_ptr<Generator> set = setWith({0, problemType, 1, 1, 1, 1, 0});
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->workShape(), nullptr);
        EXPECT_EQ(question->answerShape(), nullptr);
    }
}

TEST(FunctionInverseGeneratorTest, FreeResponseLeaves1300TwipsAndMultipleChoice200)
{
    for (int multipleChoice : {0, 1}) {
        for (int problemType : {0, 1, 2}) {
            std::unique_ptr<Generator> set = setWith({multipleChoice, problemType, 1, 1, 1, 1, 0});
            threadSrand(5);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // The spacings are written as numbers on purpose of the check: a changed constant in
            // the generator would otherwise change the expectation along with it.
            const int expected = multipleChoice ? 200 : 1300;
            EXPECT_EQ(question->spaceAfter(), expected);
            EXPECT_EQ(set->spaceTrailing(), expected);
            EXPECT_EQ(question->answerFormat(), multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        }
    }
}

TEST(FunctionInverseGeneratorTest, AQuestionWhoseWrongChoicesAreNotFoundInTimeFails)
{
    for (int problemType : {1, 2}) {
        std::unique_ptr<Generator> set = setWith({1, problemType, 1, 1, 1, 1, 0});
        threadSrand(9);
        // Three draws are too few to find the wrong choices, so the generator gives up and returns
        // null instead of a question with choices missing. With the usual limit restored, the same
        // set must work again, which shows that a failed attempt leaves nothing behind that blocks
        // the next.
        set->setMaxWrongChoiceDrawsForTesting(3);
        EXPECT_EQ(set->generateQuestion(), nullptr);
        set->setMaxWrongChoiceDrawsForTesting(Generator::kMaxWrongChoiceDraws);
        EXPECT_NE(set->generateQuestion(), nullptr);
    }
    // "Yes" and "No" need no draws.
    std::unique_ptr<Generator> state = setWith({1, 0, 1, 1, 1, 1, 0});
    state->setMaxWrongChoiceDrawsForTesting(0);
    EXPECT_NE(state->generateQuestion(), nullptr);
}

TEST(FunctionInverseGeneratorTest, ASetOfManyQuestionsReopens)
{
    for (int problemType : {0, 1, 2}) {
        threadSrand(3);
        std::unique_ptr<Generator> set = setWith({0, problemType, 1, 1, 1, 1, 0});
        for (int i = 0; i < 8; ++i) {
            std::unique_ptr<MExpQuestion> question = set->makeQuestion();
            set->addQuestion(question);
        }
        // Saving, loading and saving again must give identical bytes. That covers the questions'
        // contents too, which the count alone would not, and it is repeated per problem type
        // because graphs and written answers store different things.
        QByteArray bytes = set->toByteArray();
        Generator back;
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_NO_THROW(back.serialize(ar)) << problemType;
        EXPECT_EQ(back.questionCount(), set->questionCount());
        EXPECT_EQ(back.toByteArray(), set->toByteArray());
    }
}

} // namespace functioninversegeneratortest
