/*
 * Checks the question set for Cramer's Rule on three points: which saved records it accepts, how
 * it words a singular system, and whether drawn questions follow the options. Options reach a
 * generator either as a hand-made record read through serialize or through setOptionValues
 * followed by pushOptions. A drawn question leaves its linear system in the set, and the tests
 * judge the answer against that system, so they read it before the next draw. The wording for
 * singular systems is tested without drawing, on coefficients filled in by hand.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/matrices/MCramersRuleZPCGenerator.h"
#include "questiontypes/matrices/MCramersRuleZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cramersrulegeneratortest {

using Generator = MCramersRuleZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size, zeros and ones, three equations,
// integers only, differentiate, x y z only, x only.
constexpr Values kCramersDefaults = {0, 3, 1, 0, 0, 0, 1, 0};

// Takes a default set's record, cuts off as many bytes as its fingerprint has, and writes the
// schema number and the option ints in their place. The values are not checked on the way, so a
// test can store ones that the set would refuse.
QByteArray cramersRecord(const Values& options, int schema)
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

// Sets the options and pushes them, so the returned set is ready to draw. A refused array is
// reported as a failure, but the set is still returned.
std::unique_ptr<Generator> cramersSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

QString cramersTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

TEST(CramersRuleGeneratorTest, RecordsOutOfRangeAreRefusedAndTheSetKeepsItsOptions)
{
    // The accepted record has size 9, the highest allowed, since 10 is refused below. Its values
    // differ from the defaults in all but one place, which shows that the load really replaced
    // them.
    Generator loaded;
    QByteArray good = cramersRecord({1, 9, 0, 1, 1, 1, 0, 1}, 1);
    CArchive in(&good, CArchive::Load);
    loaded.serialize(in);
    EXPECT_EQ(loaded.optionValues(), (Values{1, 9, 0, 1, 1, 1, 0, 1}));
    // Each row is the defaults with one value moved out of range, so the refusal can be put down
    // to that value.
    const std::vector<Values> refused = {
        {2, 3, 1, 0, 0, 0, 1, 0}, {0, 10, 1, 0, 0, 0, 1, 0}, {0, -1, 1, 0, 0, 0, 1, 0},
        {0, 3, 3, 0, 0, 0, 1, 0}, {0, 3, 1, 2, 0, 0, 1, 0},  {0, 3, 1, 0, 0, 0, 1, -1},
    };
    for (const Values& options : refused) {
        Generator set;
        QByteArray bytes = cramersRecord(options, 1);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(set.optionValues(), kCramersDefaults);
    }
}

// The singular answer follows the ranks of the coefficient and augmented
// matrices: a contradiction in any row of the echelon form, not only in the
// last, means no solution.
TEST(CramersRuleGeneratorTest, SingularSystemsAreToldApartByEveryRowOfTheEchelonForm)
{
    struct Case
    {
        int a[3][3];
        int b[3];
        const char* text;
    };
    const std::vector<Case> cases = {
        // Rank one, consistent.
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 3}, "Infinitely many solutions"},
        // Rank one, the second equation contradicts the first.
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 5, 3}, "No solution."},
        // Rank one, the third contradicts.
        {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {1, 2, 4}, "No solution."},
        // Rank two, consistent and not.
        {{{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 2, 3}, "Infinitely many solutions"},
        {{{1, 0, 1}, {0, 1, 1}, {1, 1, 2}}, {1, 2, 4}, "No solution."},
    };
    for (const Case& c : cases) {
        MLinearSystem system;
        MLinearSystem::Request request;
        request.threeEquations = true;
        request.noUniqueSolution = true;
        // The request fixes the shape, three equations without a unique solution. All coefficients
        // and constants are then replaced from the table, so the table's numbers decide the
        // wording.
        system.setUpForTesting(request);
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k)
                system.setCoefficient(r, k, c.a[r][k]);
            system.setConstant(r, c.b[r]);
        }
        // In the second case, taking twice the first row from the second leaves 0 = 5 - 2 = 3,
        // while the third row leaves 0 = 0. A look at the last row alone would find that system
        // consistent.
        EXPECT_STREQ(Generator::singularText(system), c.text) << c.b[0] << c.b[1] << c.b[2];
    }
}

TEST(CramersRuleGeneratorTest, AnswersAndTextsFollowTheOptions)
{
    struct Case
    {
        Values options;
        const char* description;
        const char* directions;
        const char* questionText;
    };
    // The rows differ in the number of equations, in whether singular systems are told apart and
    // in whether x alone is asked for. Only the last has a question text of its own.
    const std::vector<Case> cases = {
        {{0, 2, 2, 0, 1, 0, 1, 0}, "Cramer's Rule for Systems with Two Equations",
         "Use Cramer's Rule to solve each system.", ""},
        {{1, 3, 1, 1, 0, 1, 0, 0}, "Cramer's Rule for Systems with Three Equations",
         "Use Cramer's Rule to solve each system.", ""},
        {{1, 3, 1, 1, 0, 0, 0, 1}, "Cramer's Rule for Systems with Three Equations",
         "Use Cramer's Rule to solve each system for x.", "Use Cramer's Rule to find x: "},
    };
    for (const Case& c : cases) {
        auto set = cramersSet(c.options);
        int singular = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set->generateQuestion();
            ASSERT_TRUE(q);
            EXPECT_EQ(set->description().toQString(), QString::fromUtf8(c.description));
            EXPECT_EQ(set->directions().toQString(), QString::fromUtf8(c.directions));
            EXPECT_EQ(q->questionText().toQString(), QString::fromUtf8(c.questionText));
            const MLinearSystem& system = set->system();
            // The answer is built again from the system of the question just drawn, so this has to
            // come before the next seed.
            const QString answer = cramersTyped(set->buildAnswer());
            if (system.noUniqueSolution()) {
                ++singular;
                // With the differentiate option off, one text covers every singular system. With
                // it on, the answer has to say which of the two kinds it is.
                if (c.options[5] == 0)
                    EXPECT_EQ(answer, QStringLiteral("No unique solution"));
                else
                    EXPECT_TRUE(answer == "No solution." || answer == "Infinitely many solutions") << answer.toStdString();
            } else if (c.options[7] != 0) {
                EXPECT_TRUE(answer.startsWith(QStringLiteral("[x = "))) << answer.toStdString();
            } else {
                // Commas separate the unknowns, so a solution in three of them has two commas and
                // one in two has one.
                EXPECT_EQ(answer.count(QLatin1Char(',')), c.options[3] != 0 ? 2 : 1) << answer.toStdString();
            }
            // With integers only, each solution has to convert to an int and stay within the bound
            // that the size option gives. Singular systems are left out, as they have no single
            // solution to test.
            if (c.options[4] != 0 && !system.noUniqueSolution()) {
                for (int k = 0; k < system.equationCount(); ++k) {
                    int value = 0;
                    EXPECT_TRUE(system.solution[size_t(k)].toInt(value));
                    EXPECT_LE(std::abs(value), MLinearSystem::numberBound(c.options[1]));
                }
            }
        }
        // Sixty seeds have to give at least one singular system for each row, or the branch for
        // singular answers would pass without having run.
        EXPECT_GT(singular, 0);
    }
}

// Solving for x only: no equation gives x alone.
TEST(CramersRuleGeneratorTest, SolvingForXNeverShowsAnEquationInXAlone)
{
    auto set = cramersSet({0, 0, 0, 1, 0, 0, 0, 1});
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set->generateQuestion());
        const MLinearSystem& system = set->system();
        // An equation such as 2x = 6 has a nonzero first coefficient and zeros in the other two,
        // and it would give x without any determinants.
        for (int r = 0; r < 3; ++r)
            EXPECT_FALSE(system.coefficient(r, 0) != 0 && system.coefficient(r, 1) == 0
                         && system.coefficient(r, 2) == 0);
        // The option for using just x, y and z is off in this set, yet the first unknown must
        // still be x, because x is what the question asks for.
        EXPECT_EQ(system.unknowns[0], MExpression("x"));
    }
}

} // namespace cramersrulegeneratortest
