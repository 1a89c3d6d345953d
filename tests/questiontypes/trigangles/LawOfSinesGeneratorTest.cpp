/*
 * Checks a generator of law-of-sines problems, where an angle and two sides may fit no triangle,
 * one or two. The options are loaded from hand-made records or set and pushed, buildProblem then
 * draws the measures and writes prompt and answer, and the tests read angles, sides and given
 * parts back from the set. Measures are indexed by vertex or side first and by solution second,
 * and side (i + 1) mod 3 faces vertex i. Many tests walk through a range of seeds, so a failure
 * can be repeated from its seed. The last one measures the finished figure and its labels.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MTriangle.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MLawOfSinesGeneratorZPC.h"
#include "questiontypes/trigangles/TriangleSideLengths.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

namespace lawofsinesgeneratortest {

using Generator = MLawOfSinesGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size of numbers, format, problem type,
// units, extra information, simple name, special cases, mostly integers.
constexpr Values kDefaults = {0, 4, 0, 2, 1, 0, 1, 0, 1};

// Swaps the settings at the end of a default set's record for the given schema and nine integers,
// so that values the set would refuse can still be put before the loader. It relies on the
// settings being the last thing saved and on the fingerprint having their length.
QByteArray lawOfSinesRecord(const Values& options, int schema = 1)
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

// Pushing copies the checked values to the live options, which some tests below then change
// directly to reach states that the rules rule out.
std::unique_ptr<Generator> lawOfSinesSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

double lawOfSinesSinDeg(double x)
{
    return std::sin(x * std::numbers::pi / 180.0);
}

TEST(LawOfSinesGeneratorTest, ANewSetAsksForAMissingAngleInAFigure)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText().toQString(), QStringLiteral("Find the angle indicated: "));
    // Compared in lower case, so the test does not depend on how the description is capitalized.
    EXPECT_EQ(set.description().toQString().toLower(), QStringLiteral("law of sines - finding a missing angle"));
    EXPECT_NE(question->workShape(), nullptr);
    EXPECT_NE(question->answerShape(), nullptr);
}

TEST(LawOfSinesGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Takes the last size, 10, and the last problem type, 3, to show that both ends are accepted.
    // Special cases go with the text format here, so no rule has anything to repair.
    const Values valid = {1, 10, 1, 3, 0, 0, 0, 1, 0};
    {
        Generator loaded;
        QByteArray bytes = lawOfSinesRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_FALSE(loaded.repairedOnLoad());
        EXPECT_EQ(loaded.liveOptions().optionArray(), valid);
    }
    // The size indexes the table of longest sides, the problem type picks
    // the builders and texts: out of range, they never reach a build.
    const std::vector<Values> refused = {
        {0, 11, 0, 2, 1, 0, 1, 0, 1}, {0, -1, 0, 2, 1, 0, 1, 0, 1}, {0, 4, 2, 2, 1, 0, 1, 0, 1},
        {0, 4, 0, 4, 1, 0, 1, 0, 1},  {0, 4, 0, -1, 1, 0, 1, 0, 1}, {2, 4, 0, 2, 1, 0, 1, 0, 1},
        {0, 4, 0, 2, 1, 0, 1, 2, 1},  {0, 4, 0, 2, 1, 0, 1, 0, -1},
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = lawOfSinesRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    Generator future;
    // The options are the valid defaults, which leaves the schema number as the only ground for
    // refusing the record.
    QByteArray bytes = lawOfSinesRecord(kDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

// Data without a triangle are never drawn in a figure; a record that asks
// for them there (the panel never writes one) follows the panel's rules.
TEST(LawOfSinesGeneratorTest, ARecordAskingForSpecialCasesInAFigureLoadsAsText)
{
    struct Case
    {
        Values stored, loaded;
    };
    // In the first row special cases force the text format and turn extra information off. In the
    // second the problem type is 0, which asks for the number of triangles: that turns special
    // cases on, and they in turn force text.
    const std::vector<Case> cases = {
        {{0, 4, 0, 1, 1, 1, 1, 1, 1}, {0, 4, 1, 1, 1, 0, 1, 1, 1}},
        {{0, 4, 0, 0, 1, 0, 1, 0, 1}, {0, 4, 1, 0, 1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Generator loaded;
        QByteArray bytes = lawOfSinesRecord(c.stored);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_TRUE(loaded.repairedOnLoad());
        EXPECT_EQ(loaded.optionValues(), c.loaded);
        threadSrand(11);
        EXPECT_NE(loaded.makeQuestion(), nullptr);
    }
}

TEST(LawOfSinesGeneratorTest, TheAngleSideSideRuleCountsTheTriangles)
{
    struct Case
    {
        double angle, adjacent, opposite;
        int triangles;
    };
    // With an angle of 30 degrees and an adjacent side of 10 the height is 5. The sine can come
    // out a hair under one half, so the first row also needs 5 to count as equal to the height;
    // taken as longer, it would give two triangles.
    const std::vector<Case> cases = {
        {30, 10, 5, 1},   // the opposite side is the height: a right triangle
        {30, 10, 4, 0},   // shorter than the height
        {30, 10, 7, 2},   // between the height and the adjacent side
        {30, 10, 10, 1},  // as long as the adjacent side
        {30, 10, 12, 1},  // longer
        {120, 10, 10, 0}, // an obtuse angle needs the longer opposite side
        {120, 10, 11, 1},
        {90, 10, 9, 0},
        {90, 10, 11, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::trianglesFromAngleSideSide(c.angle, c.adjacent, c.opposite), c.triangles)
            << c.angle << " " << c.adjacent << " " << c.opposite;
    }
}

// Every shown problem is one triangle (or the number drawn for), with the
// derived measures worked from the givens: the angle sum and the law of
// sines hold to within the rounding of tenths.
TEST(LawOfSinesGeneratorTest, ProblemsFormTheTrianglesTheirAnswersSolve)
{
    // Just the second and the fifth run allow special cases, so counts of zero or two triangles
    // can come from those alone. Problem types 1, 2 and 3 ask for a side, an angle and all the
    // missing parts.
    const std::vector<Values> runs = {
        {0, 3, 0, 1, 0, 0, 1, 0, 1}, {0, 5, 1, 3, 1, 0, 0, 1, 0}, {0, 10, 0, 2, 1, 1, 1, 0, 0},
        {0, 0, 1, 3, 0, 1, 1, 0, 1}, {0, 6, 1, 1, 1, 0, 1, 1, 0},
    };
    // Indexed by the number of triangles, 0 to 2. The totals are checked at the end so that the
    // branches for none and for two can't go untested unnoticed.
    int counts[3] = {};
    for (const Values& options : runs) {
        std::unique_ptr<Generator> set = lawOfSinesSet(options);
        const int longest = trianglesides::maxSideLength(options[1]);
        for (int seed = 1; seed <= 60; ++seed) {
            threadSrand(uint32_t(seed));
            MMathList prompt;
            MMathList answer;
            std::array<int, 6> signature{};
            ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
            const auto& t = set->angles();
            const auto& s = set->sides();
            const int n = set->numTriangles();
            ++counts[n];
            // The fifth entry of the signature records the problem type.
            EXPECT_EQ(signature[4], options[3]);
            if (!options[7]) {
                EXPECT_EQ(n, 1);
            }
            if (n == 0) {
                EXPECT_EQ(answer.typedText().toQString(), QStringLiteral("Not a triangle"));
                // The data are the angle at vertex 0, side 0 next to it and side 1 opposite. The
                // rule tested above is used to confirm that they close no triangle.
                EXPECT_EQ(Generator::trianglesFromAngleSideSide(t[0][0], s[0][0], s[1][0]), 0);
                // Without a triangle there are no derived measures, so the checks below would have
                // nothing to compare.
                continue;
            }
            if (n == 2) {
                EXPECT_GE(t[0][0], 15);
                EXPECT_LE(t[0][0], 84);
                // Two triangles need the opposite side to be shorter than the adjacent one and, as
                // checked below, longer than the height.
                EXPECT_LT(s[1][0], s[0][0]);
                EXPECT_LE(s[0][0], longest);
                EXPECT_LT(s[0][0] * lawOfSinesSinDeg(t[0][0]), s[1][0]);
                // An angle and its supplement have the same sine, which is where the second
                // triangle comes from. For 30 degrees with sides 10 and 7 the sine is 5/7, so the
                // angle at vertex 2 is about 45.6 or 134.4 degrees.
                EXPECT_NEAR(t[2][1], 180 - t[2][0], 1e-9);
            }
            for (int k = 0; k < n; ++k) {
                // Each angle may be off by 0.05 after rounding to tenths, which adds up to 0.15
                // for three.
                EXPECT_NEAR(t[0][k] + t[1][k] + t[2][k], 180.0, 0.15) << seed;
                // side (i + 1) mod 3 lies opposite vertex i.
                const double ratio = s[1][k] / lawOfSinesSinDeg(t[0][k]);
                for (int i = 1; i < 3; ++i) {
                    // Sides and angles are both rounded, and in a small triangle that shifts the
                    // ratio noticeably, so it is allowed to be 4 percent off.
                    EXPECT_NEAR(s[(i + 1) % 3][k] / lawOfSinesSinDeg(t[i][k]) / ratio, 1.0, 0.04) << seed;
                }
                for (int i = 0; i < 3; ++i) {
                    // Taking each vertex with the next covers all three pairs, so no two angles of
                    // a shown triangle come within a degree of each other.
                    EXPECT_GT(std::fabs(t[i][k] - t[(i + 1) % 3][k]), 1.0);
                    if (options[2] == 0) {
                        EXPECT_GE(t[i][k], 10.0);
                    }
                }
            }
            // The asked part is never given.
            if (options[3] == 1) {
                // The unknown is a side number for problem type 1 and an angle number for type 2,
                // so each type has to look in its own list.
                EXPECT_FALSE(set->sidesGiven()[size_t(set->unknown())]) << seed;
            }
            if (options[3] == 2) {
                EXPECT_FALSE(set->anglesGiven()[size_t(set->unknown())]) << seed;
            }
        }
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[2], 0);
}

TEST(LawOfSinesGeneratorTest, CountingQuestionsOfferTheThreeCountsOnly)
{
    // Problem type 0 with special cases on and in text form, which is the combination that the
    // load rules would enforce as well.
    std::unique_ptr<Generator> set = lawOfSinesSet({1, 4, 1, 0, 1, 0, 1, 1, 1});
    std::set<QString> answers;
    for (int seed = 1; seed <= 30; ++seed) {
        threadSrand(uint32_t(seed));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 3);
        EXPECT_LE(question->numChoicesShown(), 3);
        // Comparing sets ignores the order of the choices but still catches a repeated or a
        // foreign one.
        std::set<QString> texts;
        for (int i = 0; i < 3; ++i)
            texts.insert(question->choice(i)->typedText().toQString());
        EXPECT_EQ(texts, (std::set<QString>{QStringLiteral("None"), QStringLiteral("One triangle"),
                                            QStringLiteral("Two triangles")}));
        answers.insert(question->choice(question->correctIndex())->typedText().toQString());
    }
    // Each of the three counts has to be the right answer at least once in the thirty seeds, so
    // none is left out as a mere wrong choice.
    EXPECT_EQ(answers.size(), 3u);
}

TEST(LawOfSinesGeneratorTest, TextQuestionsTakeTheirSpacingAndFiguresKeepTheSets)
{
    std::unique_ptr<Generator> text = lawOfSinesSet({1, 3, 1, 3, 0, 0, 1, 1, 1});
    threadSrand(4);
    std::unique_ptr<MExpQuestion> question = text->makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->spaceAfter(), Generator::kTextSpacing);
    // Making the question changes the set's own trailing space too, not just that of the question.
    EXPECT_EQ(text->spaceTrailing(), Generator::kTextSpacing);
    EXPECT_EQ(question->workShape(), nullptr);

    // A second set is used for the figure, so its default spacing isn't something carried over
    // from the text question.
    std::unique_ptr<Generator> figure = lawOfSinesSet({1, 3, 0, 1, 0, 0, 1, 0, 1});
    question = figure->makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(figure->spaceTrailing(), MGenerator::kDefaultSpacing);
    EXPECT_NE(question->workShape(), nullptr);
}

// Every redraw loop has a budget: options that can never suit (data
// without a triangle in a figure, which only a hand-made set could ask
// for) fail their question instead of drawing forever.
TEST(LawOfSinesGeneratorTest, ExhaustedDrawsFailTheQuestion)
{
    std::unique_ptr<Generator> set = lawOfSinesSet({0, 4, 0, 1, 1, 0, 1, 0, 1});
    // Set on the live options after the push, because loading a record with this pair would switch
    // the format to text.
    set->liveOptions().m_bSpecialCases = 1;
    set->liveOptions().m_nFormat = Generator::OptionValues::Diagram;
    set->setProblemRoundsForTesting(200);
    int failed = 0;
    // Draws that happen to give one triangle can still succeed in a figure, so the test asks for
    // some failures and not for twenty.
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        if (!set->buildProblem(prompt, answer, signature)) {
            ++failed;
            // A failed build leaves the count at zero, so a caller must go by the returned flag:
            // data without a triangle that are shown on purpose have the same count.
            EXPECT_EQ(set->numTriangles(), 0);
        }
    }
    EXPECT_GT(failed, 0);

    // Whole-number triangles need many draws; one draw is not enough.
    std::unique_ptr<Generator> integers = lawOfSinesSet({0, 10, 1, 3, 0, 0, 1, 0, 1});
    // Size 10 with mostly whole numbers on makes a suitable triangle rare. A lucky first draw is
    // possible, so more than 15 failures in 20 are enough.
    integers->setTriangleDrawsForTesting(1);
    int nulls = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        threadSrand(uint32_t(seed));
        nulls += integers->generateQuestion() == nullptr ? 1 : 0;
    }
    EXPECT_GT(nulls, 15);

    std::unique_ptr<Generator> choices = lawOfSinesSet({1, 3, 1, 1, 0, 0, 1, 0, 1});
    // Two offers are too few to fill the wrong choices, so the whole question is dropped and not
    // shown with choices missing.
    choices->setChoiceOffersForTesting(2);
    threadSrand(3);
    EXPECT_EQ(choices->generateQuestion(), nullptr);
}

TEST(LawOfSinesGeneratorTest, ExtraInformationNeverGivesTheAskedSide)
{
    std::unique_ptr<Generator> set = lawOfSinesSet({0, 5, 1, 1, 0, 1, 1, 0, 0});
    int extra = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        const auto& sides = set->sidesGiven();
        const auto& angles = set->anglesGiven();
        EXPECT_FALSE(sides[size_t(set->unknown())]);
        // The flags add up as integers. Three measures settle the problem and the extra one makes
        // four; the sum has to be 4 for all 200 seeds, so the extra measure is never silently left
        // out.
        extra += (sides[0] + sides[1] + sides[2] + angles[0] + angles[1] + angles[2]) == 4 ? 1 : 0;
    }
    EXPECT_EQ(extra, 200);
}

TEST(LawOfSinesGeneratorTest, AmbiguousAnswersNameBothSolutions)
{
    // The two sets differ in problem type: one asks for a single side and joins its two values
    // with "or", the other asks for all parts and starts the second solution on a new line.
    std::unique_ptr<Generator> side = lawOfSinesSet({0, 5, 1, 1, 1, 0, 1, 1, 1});
    std::unique_ptr<Generator> all = lawOfSinesSet({0, 5, 1, 3, 0, 0, 1, 1, 1});
    bool sawSide = false;
    bool sawAll = false;
    // Stops as soon as both kinds of answer have been seen; the flags are checked afterwards, so a
    // hundred seeds without an ambiguous problem count as a failure.
    for (int seed = 1; seed <= 100 && !(sawSide && sawAll); ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(side->buildProblem(prompt, answer, signature));
        if (side->numTriangles() == 2) {
            sawSide = true;
            EXPECT_TRUE(answer.typedText().toQString().contains(QStringLiteral(" or ")));
        }
        ASSERT_TRUE(all->buildProblem(prompt, answer, signature));
        if (all->numTriangles() == 2) {
            sawAll = true;
            EXPECT_TRUE(answer.typedText().toQString().contains(QStringLiteral("\r\nOr  ")));
        }
    }
    EXPECT_TRUE(sawSide);
    EXPECT_TRUE(sawAll);
}

// Counts labels at any depth: a nested shape is searched in turn, and elements that are neither
// labels nor shapes, such as lines, add nothing.
int lawOfSinesLabelCount(const MShape& shape)
{
    int count = 0;
    for (const auto& element : shape.elements()) {
        if (dynamic_cast<const MLabel*>(element.get()))
            ++count;
        else if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            count += lawOfSinesLabelCount(*child);
    }
    return count;
}

// The figure is the triangle to scale, turned and shrunk into its box, with
// its three letters and the given measures; the key's overlay labels the
// parts that are not given; no two labels overlap.
TEST(LawOfSinesGeneratorTest, TheFigureIsTheTriangleToScaleWithItsLabels)
{
    // A figure that asks for all parts, with units and extra information on, and without special
    // cases, so there is one solution and index 0 is the one drawn.
    std::unique_ptr<Generator> set = lawOfSinesSet({0, 8, 0, 3, 1, 1, 0, 0, 0});
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        const MTriangle* work = set->workShape();
        ASSERT_NE(work, nullptr);
        // The figure numbers its sides from 1 and the set from 0. The first side fixes the scale,
        // and the other two must give the same ratio; a figure with two sides exchanged would fail
        // here.
        const double scale = work->side(1)->length() / set->sides()[0][0];
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(work->side(i + 1)->length() / set->sides()[size_t(i)][0] / scale, 1.0, 1e-6) << seed;
        }
        // Starts the bounds the wrong way round, so the first vertex replaces all four.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int i = 1; i <= 3; ++i) {
            minX = std::min(minX, work->vertex(i).x);
            maxX = std::max(maxX, work->vertex(i).x);
            minY = std::min(minY, work->vertex(i).y);
            maxY = std::max(maxY, work->vertex(i).y);
        }
        // The triangle fits its box of 1728 twips each way.
        EXPECT_LE(maxX - minX, 1728.5) << seed;
        EXPECT_LE(maxY - minY, 1728.5) << seed;
        int given = 0;
        for (int i = 0; i < 3; ++i)
            given += set->anglesGiven()[size_t(i)] + set->sidesGiven()[size_t(i)];
        // The figure holds three vertex letters and the given measures; the overlay holds the rest
        // of the six. With three given, that is 6 labels in the figure and 3 in the overlay,
        // always 9 together.
        EXPECT_EQ(lawOfSinesLabelCount(*work), 3 + given) << seed;
        EXPECT_EQ(lawOfSinesLabelCount(*set->answerShape()), 6 - given) << seed;
        // Figure and overlay are printed over each other in the key, so their labels must be
        // tested together. Copies go into one shape, which leaves the set's own shapes as they
        // were.
        MShape both{CString()};
        both.addTriangleCopy(*work);
        both.addShapeCopy(*set->answerShape());
        EXPECT_FALSE(both.labelsOverlap(0, false)) << seed;
    }
}

} // namespace lawofsinesgeneratortest
