#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MTriangle.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MLawOfCosinesGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace lawofcosinesgeneratortest {

using Generator = MLawOfCosinesGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size of numbers, format, complexity, given,
// units, simple name, integers only, special cases.
constexpr Values kDefaults = {0, 3, 0, 2, 2, 1, 1, 0, 0};

std::unique_ptr<Generator> lawOfCosinesSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// A record of the options: schema 2 with the special-case byte, schema 1
// without it.
QByteArray lawOfCosinesRecord(const Values& options, int schema = 2, int specialByte = -1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (size_t i = 0; i + 1 < options.size(); ++i)
                   ar.writeInt(options[i]);
               if (schema >= 2)
                   ar.writeByte(uint8_t(specialByte >= 0 ? specialByte : options.back()));
           });
}

void loadLawOfCosines(Generator& target, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    target.serialize(ar);
}

double lawOfCosinesTenths(double value)
{
    return std::round(value * 10.0) / 10.0;
}

double lawOfCosinesAcos(double x)
{
    return std::acos(x) * 180.0 / std::numbers::pi;
}

// The angle opposite side `opposite` of a triangle with the other sides s1
// and s2, worked here in long double.
double lawOfCosinesAngle(double opposite, double s1, double s2)
{
    const long double x = (static_cast<long double>(s1) * s1 + static_cast<long double>(s2) * s2
                           - static_cast<long double>(opposite) * opposite)
        / (2.0L * s1 * s2);
    return double(std::acos(x) * 180.0L / std::numbers::pi_v<long double>);
}

TEST(LawOfCosinesGeneratorTest, ANewSetAsksEverythingOfEitherGivenFormInAFigure)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.liveOptions().values(), kDefaults);
    EXPECT_EQ(set.description(), CString("The Law of Cosines"));
    EXPECT_EQ(set.maxSideLength(), 30);
}

TEST(LawOfCosinesGeneratorTest, RecordsOfBothSchemasLoadAndBadOnesAreRefused)
{
    const Values valid = {1, 7, 1, 1, 1, 0, 0, 1, 1};
    {
        Generator loaded;
        loadLawOfCosines(loaded, lawOfCosinesRecord(valid));
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.liveOptions().values(), valid);
        // Saved again, the record is the same.
        Generator again;
        loadLawOfCosines(again, serializedBytes(loaded));
        EXPECT_EQ(again.optionValues(), valid);
    }
    {
        // Schema 1 has no special cases.
        Generator loaded;
        loadLawOfCosines(loaded, lawOfCosinesRecord(valid, 1));
        Values expected = valid;
        expected.back() = 0;
        EXPECT_EQ(loaded.optionValues(), expected);
    }
    const std::vector<std::pair<Values, int>> refused = {
        {{2, 3, 0, 2, 2, 1, 1, 0, 0}, -1},  // answer format
        {{0, 11, 0, 2, 2, 1, 1, 0, 0}, -1}, // past the slider's end
        {{0, -1, 0, 2, 2, 1, 1, 0, 0}, -1},
        {{0, 3, 2, 2, 2, 1, 1, 0, 0}, -1}, // a format past text
        {{0, 3, 0, 3, 2, 1, 1, 0, 0}, -1}, // a complexity past "all"
        {{0, 3, 0, -1, 2, 1, 1, 0, 0}, -1},
        {{0, 3, 0, 2, 3, 1, 1, 0, 0}, -1}, // a given form past "either"
        {{0, 3, 0, 2, 2, 2, 1, 0, 0}, -1}, // flags
        {{0, 3, 0, 2, 2, 1, -1, 0, 0}, -1},
        {{0, 3, 0, 2, 2, 1, 1, 5, 0}, -1},
        {{0, 3, 1, 2, 2, 1, 1, 0, 0}, 2}, // a special-case byte other than 0 and 1
    };
    for (const auto& [options, byte] : refused) {
        Generator loaded;
        EXPECT_THROW(loadLawOfCosines(loaded, lawOfCosinesRecord(options, 2, byte)), MArchiveValueOutOfRange);
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.liveOptions().values(), kDefaults);
    }
    Generator future;
    EXPECT_THROW(loadLawOfCosines(future, lawOfCosinesRecord(kDefaults, 3)), MLoadingFutureVersionException);
}

// A record the panel never writes is repaired the way its rules would have
// left the controls.
TEST(LawOfCosinesGeneratorTest, ALoadedRecordIsRepairedByThePanelsRules)
{
    struct Case
    {
        Values saved;
        Values loaded;
    };
    const std::vector<Case> cases = {
        // The missing side of three sides, or of either: Side-Angle-Side,
        // and with it no special cases.
        {{0, 3, 1, 0, 1, 1, 1, 0, 1}, {0, 3, 1, 0, 0, 1, 1, 0, 0}},
        {{0, 3, 0, 0, 2, 1, 1, 0, 0}, {0, 3, 0, 0, 0, 1, 1, 0, 0}},
        // Special cases in a figure, or of two sides and an angle.
        {{0, 3, 0, 2, 2, 1, 1, 0, 1}, {0, 3, 0, 2, 2, 1, 1, 0, 0}},
        {{0, 3, 1, 1, 0, 1, 1, 0, 1}, {0, 3, 1, 1, 0, 1, 1, 0, 0}},
        // Nothing to repair.
        {{0, 3, 1, 1, 1, 1, 1, 0, 1}, {0, 3, 1, 1, 1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        Generator loaded;
        loadLawOfCosines(loaded, lawOfCosinesRecord(c.saved));
        EXPECT_EQ(loaded.optionValues(), c.loaded);
        EXPECT_EQ(loaded.liveOptions().values(), c.loaded);
    }
    // The repaired record asks for the side opposite the given angle.
    Generator repaired;
    loadLawOfCosines(repaired, lawOfCosinesRecord({0, 3, 1, 0, 1, 1, 1, 0, 1}));
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        ASSERT_NE(repaired.generateQuestion(), nullptr) << seed;
        EXPECT_EQ(repaired.kind(), Generator::SideAngleSide);
        EXPECT_EQ(repaired.unknown(), 1);
    }
}

TEST(LawOfCosinesGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_FALSE(set.setAnswerFormat(7));
    EXPECT_EQ(set.optionValues()[0], 0);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
}

// The fault the key must not have: an angle found by the angle sum from
// rounded angles, or from a rounded side, is another tenth than the true
// angle rounded.
TEST(LawOfCosinesGeneratorTest, TheKeyStatesTrueMeasuresThatAgreeWithTheAngleSum)
{
    // 6, 6, 10: the angles 33.557..., 33.557... and 112.885... round to
    // 33.6, 33.6 and 112.9, which add up to 180.1: the third by the angle
    // sum would be 112.8. Such a triangle is never drawn.
    std::array<double, 3> angles{};
    EXPECT_FALSE(Generator::solveSideSideSide({6, 6, 10}, angles));
    // 12, 18, 28: 26.4°, 17.0°, 136.6°... rounded sum 180.
    ASSERT_TRUE(Generator::solveSideSideSide({18, 12, 28}, angles));
    EXPECT_DOUBLE_EQ(angles[0], lawOfCosinesTenths(lawOfCosinesAngle(18, 12, 28)));
    EXPECT_DOUBLE_EQ(angles[1], lawOfCosinesTenths(lawOfCosinesAngle(12, 18, 28)));
    EXPECT_DOUBLE_EQ(angles[2], lawOfCosinesTenths(lawOfCosinesAngle(28, 12, 18)));
    EXPECT_NEAR(angles[0] + angles[1] + angles[2], 180.0, 1e-9);

    // b = c = 6 and A = 30: a = 3.1058... and C = 75 exactly. Worked from the
    // rounded a, the law of sines gives 75.4.
    Generator::Solution solution;
    ASSERT_TRUE(Generator::solveSideAngleSide(6, 30, 6, solution));
    EXPECT_DOUBLE_EQ(solution.side, 3.1);
    EXPECT_DOUBLE_EQ(solution.angles[0], 75.0);
    EXPECT_DOUBLE_EQ(solution.angles[1], 75.0);
    double angleB = 0.0;
    double sideA = 0.0;
    double angleC = 0.0;
    solveTriangleSAS(6, 30, 6, &angleB, &sideA, &angleC, 10);
    EXPECT_NEAR(angleC, 75.4, 1e-9);
}

struct LawOfCosinesCase
{
    int format, complexity, given, integers, size;
};

class LawOfCosinesQuestions : public ::testing::TestWithParam<LawOfCosinesCase>
{
};

// Every question of every kind: sides within the size option, angles at
// least 15 and more than 1 apart, the stated measures the true ones rounded
// to tenths (whole numbers when asked), the kind and its signature code.
TEST_P(LawOfCosinesQuestions, MeasuresAreTrueAndWithinTheOptions)
{
    const LawOfCosinesCase c = GetParam();
    std::unique_ptr<Generator> set =
        lawOfCosinesSet({1, c.size, c.format, c.complexity, c.given, 1, 1, c.integers, c.format});
    const int longest = set->maxSideLength();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << seed;
        const std::array<double, 3>& s = set->sides();
        const std::array<double, 3>& a = set->angles();
        // Side i joins vertex i and i + 1: angle k lies opposite side k + 1.
        if (set->kind() == Generator::SideAngleSide) {
            EXPECT_NE(c.given, Generator::SideSideSide);
            for (double given : {s[0], s[2]}) {
                EXPECT_GE(given, Generator::kShortestSide);
                EXPECT_LE(given, longest);
            }
            EXPECT_GE(a[0], 15.0);
            EXPECT_LE(a[0], 150.0);
            const double trueSide = std::sqrt(s[0] * s[0] + s[2] * s[2]
                                              - 2 * s[0] * s[2] * std::cos(a[0] * std::numbers::pi / 180));
            EXPECT_DOUBLE_EQ(s[1], lawOfCosinesTenths(trueSide));
            EXPECT_DOUBLE_EQ(a[1], lawOfCosinesTenths(lawOfCosinesAngle(s[2], trueSide, s[0])));
            EXPECT_DOUBLE_EQ(a[2], lawOfCosinesTenths(lawOfCosinesAngle(s[0], trueSide, s[2])));
            EXPECT_EQ(set->kindCode(), set->unknown() + (c.complexity + 11) * 10);
        } else {
            EXPECT_NE(c.given, Generator::SideAngleSide);
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(s[size_t(k)], Generator::kShortestSide);
                EXPECT_LE(s[size_t(k)], longest);
                EXPECT_DOUBLE_EQ(a[size_t(k)], lawOfCosinesTenths(lawOfCosinesAngle(
                                                   s[size_t(k + 1) % 3], s[size_t(k + 2) % 3], s[size_t(k)])));
            }
            if (set->kindCode() != Generator::kNoTriangleKind) {
                EXPECT_EQ(set->kindCode(), set->unknown() + (c.complexity + 21) * 10);
            }
        }
        EXPECT_NEAR(a[0] + a[1] + a[2], 180.0, 1e-9);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(a[size_t(k)], 15.0);
            EXPECT_GT(std::fabs(a[size_t(k)] - a[size_t(k + 1) % 3]), 1.0);
            if (c.integers) {
                EXPECT_EQ(a[size_t(k)], std::round(a[size_t(k)]));
                EXPECT_EQ(s[size_t(k)], std::round(s[size_t(k)]));
            }
        }
        if (c.complexity == Generator::FindSide) {
            EXPECT_EQ(set->unknown(), 1);
            EXPECT_NE(a[0], 90.0);
        }
        EXPECT_EQ(question->prompt().isEmpty(), c.format == Generator::Diagram && c.complexity == Generator::FindAll);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, LawOfCosinesQuestions,
                         ::testing::Values(LawOfCosinesCase{0, 0, 0, 1, 3}, LawOfCosinesCase{0, 0, 0, 0, 10},
                                           LawOfCosinesCase{0, 1, 0, 0, 3}, LawOfCosinesCase{0, 1, 1, 1, 10},
                                           LawOfCosinesCase{0, 2, 2, 0, 0}, LawOfCosinesCase{1, 0, 0, 0, 5},
                                           LawOfCosinesCase{1, 1, 2, 0, 3}, LawOfCosinesCase{1, 2, 1, 1, 9},
                                           LawOfCosinesCase{1, 2, 2, 0, 3}));

// The figure is the triangle to scale with the givens; the key holds the
// unknowns in red, and nothing else.
TEST(LawOfCosinesGeneratorTest, TheFigureIsToScaleAndTheKeyHoldsTheUnknownsInRed)
{
    struct Case
    {
        int complexity, given;
        size_t workMeasures, keyLabels;
    };
    const std::vector<Case> cases = {{0, 0, 3, 1}, {1, 0, 3, 1}, {1, 1, 3, 1}, {2, 0, 3, 3}, {2, 1, 3, 3}};
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = lawOfCosinesSet({0, 3, 0, c.complexity, c.given, 1, 1, 0, 0});
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->alwaysShowWorkShape(), 1);
            const auto* work = dynamic_cast<const MTriangle*>(question->workShape());
            ASSERT_NE(work, nullptr);
            const MShape* key = question->answerShape();
            ASSERT_NE(key, nullptr);
            // Three vertex letters and the givens.
            EXPECT_EQ(size_t(work->labelList().size()), 3 + c.workMeasures);
            const QList<MLabel*> keyLabels = key->labelList();
            EXPECT_EQ(size_t(keyLabels.size()), c.keyLabels);
            for (const MLabel* label : keyLabels) {
                EXPECT_EQ(label->style().colorRef() & 0xFFFFFF, 255);
            }
            EXPECT_FALSE(key->hasLineWork());
            // Side i of the figure is side i - 1 of the problem: the ratios
            // of the lengths are the problem's.
            const std::array<double, 3>& s = set->sides();
            const double scale = work->side(1)->length() / s[0];
            for (int i = 2; i <= 3; ++i) {
                EXPECT_NEAR(work->side(i)->length() / scale, s[size_t(i - 1)], 1e-6 * s[size_t(i - 1)]);
            }
            EXPECT_LE(work->side(1)->length(), 1728 * 2);
        }
    }
}

TEST(LawOfCosinesGeneratorTest, ASetThatPlacedAnglesBeforeDrawsTheFiguresAFreshSetDraws)
{
    // The set keeps the ink of each angle label it placed; for every seed
    // its figures, the angle labels wedged by their ink, must be the ones a
    // set placing them for the first time draws.
    std::unique_ptr<Generator> kept = lawOfCosinesSet({0, 3, 0, 2, 0, 1, 1, 0, 0});
    int angleLabels = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::unique_ptr<Generator> fresh = lawOfCosinesSet({0, 3, 0, 2, 0, 1, 1, 0, 0});
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> expected = fresh->generateQuestion();
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = kept->generateQuestion();
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(question, nullptr);
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        // The question's record holds both figures, their labels where they
        // were placed.
        EXPECT_EQ(serializedBytes(*question), serializedBytes(*expected));
        angleLabels += int(question->answerShape()->labelList().size());
    }
    EXPECT_GE(angleLabels, 40);
}

// Three lengths that form no triangle: only of three sides as text with the
// special cases on; the longest exceeds the others' sum by 2 to 6.
TEST(LawOfCosinesGeneratorTest, TheSpecialCaseListsLengthsThatFormNoTriangle)
{
    std::unique_ptr<Generator> set = lawOfCosinesSet({0, 3, 1, 2, 1, 1, 1, 0, 1});
    int special = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        if (set->kindCode() != Generator::kNoTriangleKind)
            continue;
        ++special;
        std::array<double, 3> shown = set->shownSides();
        std::sort(shown.begin(), shown.end());
        const double excess = shown[2] - shown[0] - shown[1];
        EXPECT_GE(excess, 2.0 - 1e-9);
        EXPECT_LE(excess, 6.0 + 1e-9);
        MMathList answer;
        question->choiceAt(question->correctIndex(), answer);
        EXPECT_EQ(answer.typedText(), CString("No triangle formed"));
        // The working triangle is the true one again.
        const std::array<double, 3>& s = set->sides();
        EXPECT_LT(*std::max_element(s.begin(), s.end()) * 2, s[0] + s[1] + s[2]);
    }
    EXPECT_GT(special, 10);
    EXPECT_LT(special, 80);
    for (const Values& off : {Values{0, 3, 0, 2, 1, 1, 1, 0, 0}, Values{0, 3, 1, 2, 0, 1, 1, 0, 0},
                              Values{0, 3, 1, 2, 1, 1, 1, 0, 0}}) {
        std::unique_ptr<Generator> other = lawOfCosinesSet(off);
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            threadSrand(seed);
            ASSERT_NE(other->generateQuestion(), nullptr);
            EXPECT_NE(other->kindCode(), Generator::kNoTriangleKind);
        }
    }
}

TEST(LawOfCosinesGeneratorTest, TextsFollowTheComplexity)
{
    const std::array<const char*, 3> labels = {"Find the side indicated: ", "Find the angle indicated: ",
                                               "Solve the triangle: "};
    const std::array<const char*, 3> descriptions = {"Law of Cosines - Finding a Missing Side",
                                                     "Law of Cosines - Finding a Missing Angle",
                                                     "Law of Cosines - Finding All Missing Parts"};
    for (int complexity = 0; complexity < 3; ++complexity) {
        std::unique_ptr<Generator> set = lawOfCosinesSet({0, 3, 1, complexity, 0, 1, 1, 0, 0});
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix(), CString(labels[size_t(complexity)]));
        EXPECT_EQ(set->description(), CString(descriptions[size_t(complexity)]));
        EXPECT_EQ(set->directions(), CString(complexity == 2
                                                 ? "Solve each triangle.  Round your answers to the nearest tenth."
                                                 : "Find each measurement indicated.  Round your answers to the "
                                                   "nearest tenth."));
        EXPECT_EQ(question->workShape(), nullptr);
    }
}

// Wrong angles keep their rank among the three and no angle of a wrong
// choice is 0 or below; with whole numbers only they are whole.
TEST(LawOfCosinesGeneratorTest, WrongChoicesAreNearbyAndWhole)
{
    std::unique_ptr<Generator> set = lawOfCosinesSet({1, 3, 1, 2, 1, 1, 1, 1, 0});
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        threadSrand(seed);
        ASSERT_NE(set->generateQuestion(), nullptr);
        const std::array<double, 3> angles = set->angles();
        for (int k = 0; k < 3; ++k) {
            const double wrong = set->nearbyAngle(k);
            EXPECT_EQ(wrong, std::round(wrong));
            EXPECT_NE(wrong, angles[size_t(k)]);
            for (int j = 0; j < 3; ++j) {
                if (j != k) {
                    EXPECT_EQ(wrong < angles[size_t(j)], angles[size_t(k)] < angles[size_t(j)]);
                }
            }
        }
        MMathList wrong;
        for (int offer = 0; offer < 20; ++offer) {
            if (set->wrongChoiceList(wrong)) {
                EXPECT_GT(set->angles()[2], 0.0);
            }
        }
    }
}

// Every bounded loop that runs out fails its one question; ordinary sets
// stay far from the bounds.
TEST(LawOfCosinesGeneratorTest, ALoopThatRunsOutFailsTheQuestionAlone)
{
    for (const Values& options : {Values{1, 3, 0, 0, 0, 1, 1, 1, 0}, Values{1, 3, 1, 2, 1, 1, 0, 0, 1}}) {
        for (int bound : {0, 1, 2}) {
            std::unique_ptr<Generator> set = lawOfCosinesSet(options);
            if (bound == 0)
                set->setMaxTriangleDrawsForTesting(0);
            else if (bound == 1)
                set->setMaxProblemRoundsForTesting(0);
            else
                set->setMaxChoiceOffersForTesting(0);
            threadSrand(1);
            EXPECT_EQ(set->generateQuestion(), nullptr) << bound;
            EXPECT_EQ(set->makeQuestion(), nullptr) << bound;
        }
    }
    for (const Values& options : {Values{1, 0, 0, 0, 0, 1, 1, 1, 0}, Values{1, 10, 1, 2, 1, 1, 0, 1, 1},
                                  Values{1, 3, 0, 2, 2, 1, 1, 0, 0}}) {
        std::unique_ptr<Generator> set = lawOfCosinesSet(options);
        set->setMaxTriangleDrawsForTesting(Generator::kMaxTriangleDraws / 10);
        set->setMaxProblemRoundsForTesting(Generator::kMaxProblemRounds / 10);
        set->setMaxChoiceOffersForTesting(Generator::kMaxChoiceOffers / 10);
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            threadSrand(seed);
            ASSERT_NE(set->generateQuestion(), nullptr) << seed;
        }
    }
}

// Two questions on one triangle repeat each other whichever given side came
// first; another triangle is another question.
TEST(LawOfCosinesGeneratorTest, SignaturesNameTheDrawnTriangle)
{
    std::unique_ptr<Generator> set = lawOfCosinesSet({0, 3, 1, 0, 0, 0, 1, 0, 0});
    threadSrand(5);
    ASSERT_NE(set->generateQuestion(), nullptr);
    const std::array<double, 3> s = set->sides();
    const std::array<int, 3>& v = set->signatureValues();
    EXPECT_EQ(v[0], int(std::lround(std::min(s[0], s[2]) * 100)));
    EXPECT_EQ(v[1], int(std::lround(set->angles()[0] * 100)));
    EXPECT_EQ(v[2], int(std::lround(std::max(s[0], s[2]) * 100)));
    EXPECT_EQ(set->kindCode(), 111);
}

} // namespace lawofcosinesgeneratortest
