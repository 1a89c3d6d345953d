/*
 * Exercises a generator of triangle-area problems from saved options to finished question. Helpers
 * put ten option integers into a set, either directly, followed by a push to the live options that
 * problems are built from, or as hand-made archive bytes that bypass the checks on setting. The
 * tests then load, build and draw, and work the area out again from the set's own sides and
 * angles. Tests that sample many problems seed the thread's random source first, so that a failure
 * repeats. The bounds on redrawing are lowered on purpose in one test to show that running out
 * gives a null question.
 */
#include "catalog/EditionRegistrations.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"
#include "questiontypes/trigangles/MLawOfSinesAreaVariants.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

// A namespace of its own: the suite's sources compile as one batch.
namespace lawofsinesareageneratortest {

using Generator = MLawOfSinesAreaGeneratorZPC;
using Fields = MLawOfSinesAreaOptionValues;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size, format, units, simple name, then the
// kinds SSS, SAS, AAS, ASA, SSA.
constexpr Values kDefaults = {0, 3, 0, 1, 0, 0, 1, 0, 0, 0};

// The defaults are a diagram with units; this helper defaults to text instead, so tests of figures
// must ask for Diagram by name.
Values onlyKind(int kind, int size = 3, int format = Fields::Text, int units = 1)
{
    Values v = {0, size, format, units, 0, 0, 0, 0, 0, 0};
    // Slot 5 is the first kind flag. Side-Angle-Side is kind 1 and lands in slot 6, and the last
    // kind, 4, lands in slot 9; a larger kind would write past the array.
    v[size_t(5 + kind)] = 1;
    return v;
}

// EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void. The
// push matters: building reads the live options, and setOptionValues alone is not relied on to
// change them.
std::unique_ptr<Generator> areaSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Makes a record holding values that setOptionValues need not accept. It serializes a default set,
// cuts the set's own settings off the end and appends the given schema and integers in their
// place.
QByteArray areaRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    // The cut is right only while the settings are the last bytes of a record and the fingerprint
    // is as long as they are. A field saved after them would have to be allowed for here.
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

// Creates a set by its registered class name, so the registrations have to be linked in. Null
// comes back for an unknown name as well as for a class that is not one of these generators.
std::unique_ptr<Generator> createArea(const char* className)
{
    const CRuntimeClass* record = findRuntimeClass(CString(className));
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> object(record->createObject());
    // Ownership passes over only once the cast has succeeded. If it fails, the first pointer still
    // owns the object and destroys it, so nothing leaks and nothing is deleted twice.
    auto* set = dynamic_cast<Generator*>(object.get());
    if (set)
        object.release();
    return std::unique_ptr<Generator>(set);
}

double sinDegrees(double x)
{
    return std::sin(x * std::numbers::pi / 180.0);
}

// The working triangle's sides and angles by letter: side 0 is c, side 1 a,
// side 2 b.
struct Triangle
{
    double a, b, c, A, B, C;
};
// The order must match the members a, b, c, A, B, C. The side opposite angle i is side (i + 1) mod
// 3: angle 0 is A and faces side 1, which is a. Mixing up the two numberings would make every
// formula below disagree with the set.
Triangle working(const Generator& set)
{
    return {set.side(1), set.side(2), set.side(0), set.angle(0), set.angle(1), set.angle(2)};
}

TEST(LawOfSinesAreaGeneratorTest, ANewSetAsksSideAngleSideInADiagramWithUnits)
{
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    EXPECT_EQ(set.liveOptions().values(), kDefaults);
    EXPECT_EQ(set.directions().toQString(), QStringLiteral("Find the area of each triangle to the nearest tenth."));
    EXPECT_EQ(set.description().toQString(), QStringLiteral("Finding Area with the Laws of Sines and Cosines"));
}

TEST(LawOfSinesAreaGeneratorTest, TheLongestSideFollowsTheSizeAndAnyOtherSizeGivesThirteen)
{
    // Sizes 0 to 9 are the ten valid rows; -1 and 10 lie just outside at either end and have to
    // reach the fallback.
    const std::vector<std::pair<int, int>> cases = {{0, 10}, {1, 12}, {2, 14}, {3, 16}, {4, 18}, {5, 20},
                                                    {6, 25}, {7, 50}, {8, 100}, {9, 200}, {-1, 13}, {10, 13}};
    for (const auto& [size, longest] : cases)
        EXPECT_EQ(Generator::areaSideLength(size), longest) << size;
}

// A value out of its range would index the table of sides or pick no
// format: such a record is refused as a whole, and the set keeps what it
// had. A record that allows no kind is the panel's rule away from one that
// does.
TEST(LawOfSinesAreaGeneratorTest, LoadingRefusesValuesOutOfRangeAndRepairsARecordWithoutKinds)
{
    // Differs from the defaults in all ten slots, so a value that the load left out or put in
    // another slot's place is likely to show.
    const Values valid = {1, 9, 1, 0, 1, 1, 0, 1, 1, 1};
    {
        Generator loaded;
        QByteArray bytes = areaRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_EQ(loaded.liveOptions().values(), valid);
    }
    // Each row is the default set with a single value spoiled, so the exception can only be due to
    // that value.
    const std::vector<Values> refused = {
        {0, 10, 0, 1, 0, 0, 1, 0, 0, 0}, // a size past the table
        {0, -1, 0, 1, 0, 0, 1, 0, 0, 0}, // before it
        {0, 3, 2, 1, 0, 0, 1, 0, 0, 0},  // a third format
        {2, 3, 0, 1, 0, 0, 1, 0, 0, 0},  // answer format
        {0, 3, 0, 1, 0, 2, 1, 0, 0, 0},  // a kind flag
        {0, 3, 0, -1, 0, 0, 1, 0, 0, 0}, // units
    };
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = areaRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << options[1] << options[2];
        // The set was new before the load, so what it had is the defaults. Both the saved and the
        // live options are compared, since a partial load could change just one of them.
        EXPECT_EQ(loaded.optionValues(), kDefaults);
        EXPECT_EQ(loaded.liveOptions().values(), kDefaults);
    }
    Generator none;
    // All five kind flags are zero. The repair turns on Side-Angle-Side in slot 6 and leaves size
    // 2, the text format and the missing units as stored.
    QByteArray bytes = areaRecord({0, 2, 1, 0, 0, 0, 0, 0, 0, 0});
    CArchive ar(&bytes, CArchive::Load);
    none.serialize(ar);
    const Values repaired = {0, 2, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(none.optionValues(), repaired);
    EXPECT_EQ(none.liveOptions().values(), repaired);
    // With no kind allowed a question cannot be drawn, so a question here shows that the repair
    // also reached the options that building uses.
    EXPECT_NE(none.generateQuestion(), nullptr);

    Generator future;
    // The values are valid and only the schema number is one too high, so the exception must come
    // from the version check.
    QByteArray newer = areaRecord(kDefaults, 2);
    CArchive far(&newer, CArchive::Load);
    EXPECT_THROW(future.serialize(far), MLoadingFutureVersionException);
}

// Both classes save their options under their own names and read them back
// as themselves.
TEST(LawOfSinesAreaGeneratorTest, BothClassesReopenAsThemselvesWithTheirOptions)
{
    for (const char* name : {"MLawOfSinesAreaGeneratorZPC", "MHeronsFormulaGeneratorZPC"}) {
        std::unique_ptr<Generator> set = createArea(name);
        ASSERT_NE(set, nullptr) << name;
        // Differs from the starting options of both classes, so a set that ignored the bytes and
        // kept its defaults would be caught.
        const Values options = {1, 7, 1, 0, 1, 1, 0, 0, 1, 1};
        ASSERT_TRUE(set->setOptionValues(options));
        QByteArray bytes = serializedBytes(*set);
        std::unique_ptr<Generator> again = createArea(name);
        CArchive ar(&bytes, CArchive::Load);
        again->serialize(ar);
        EXPECT_EQ(again->optionValues(), options) << name;
        EXPECT_EQ(again->runtimeClass()->className(), CString(name));
    }
    std::unique_ptr<Generator> heron = createArea("MHeronsFormulaGeneratorZPC");
    EXPECT_EQ(heron->runtimeClass()->baseClassName(), CString("MLawOfSinesAreaGeneratorZPC"));
    // This class starts with two kinds, Side-Side-Side and Side-Angle-Side, and its live options
    // already agree without a push.
    EXPECT_EQ(heron->optionValues(), (Values{0, 3, 0, 1, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(heron->liveOptions().values(), heron->optionValues());
}

// Setting the answer format writes the saved and the live options together, so no push is needed
// after it. A refused format returns false and leaves the earlier choice in place.
TEST(LawOfSinesAreaGeneratorTest, OnlyTheTwoAnswerFormatsAreTaken)
{
    Generator set;
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kMultipleChoice));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 1);
    EXPECT_FALSE(set.setAnswerFormat(10));
    EXPECT_EQ(set.optionValues()[0], 1);
    EXPECT_TRUE(set.setAnswerFormat(MQuestion::kFreeResponse));
    EXPECT_EQ(set.liveOptions().m_bMultipleChoice, 0);
}

// Each kind gives its three measures and the area the formulas give from
// them; the kinds whose other sides a student solves first agree to the
// tenth whichever pair of sides is used, and Side-Side-Angle data fit one
// triangle only.
TEST(LawOfSinesAreaGeneratorTest, EachKindShowsItsMeasuresAndTheirArea)
{
    // The flags follow the set's numbering: angles A, B, C and sides c, a, b. Side-Angle-Side has
    // angle 0 with sides 0 and 2, which is A between c and b; Side-Side-Angle has A with c and a,
    // where A is not between them.
    struct Case
    {
        int kind;
        std::array<int, 3> angles;
        std::array<int, 3> sides;
    };
    const std::vector<Case> cases = {
        {Fields::SideSideSide, {0, 0, 0}, {1, 1, 1}},  {Fields::SideAngleSide, {1, 0, 0}, {1, 0, 1}},
        {Fields::AngleAngleSide, {1, 1, 0}, {0, 1, 0}}, {Fields::AngleSideAngle, {1, 1, 0}, {1, 0, 0}},
        {Fields::SideSideAngle, {1, 0, 0}, {1, 1, 0}},
    };
    threadSrand(558);
    for (const Case& c : cases) {
        // Longest sides of 10, 16 and 200: the two ends of the table and the default.
        for (int size : {0, 3, 9}) {
            std::unique_ptr<Generator> set = areaSet(onlyKind(c.kind, size));
            for (int n = 0; n < 40; ++n) {
                MMathList prompt;
                MMathList answer;
                std::array<int, 4> signature{};
                ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
                EXPECT_EQ(set->kind(), c.kind);
                EXPECT_EQ(signature[3], c.kind);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(set->angleGiven(k), c.angles[size_t(k)] != 0);
                    EXPECT_EQ(set->sideGiven(k), c.sides[size_t(k)] != 0);
                    // 14.95 is the least angle that rounds to 15.0 in tenths.
                    EXPECT_GE(set->angle(k), 14.95);
                }
                const Triangle t = working(*set);
                // The tight tolerance means that the working angles are kept unrounded; three
                // angles rounded to tenths could miss 180 by as much as 0.15.
                EXPECT_NEAR(t.A + t.B + t.C, 180.0, 1e-9);
                for (int i = 0; i < 3; ++i) {
                    // The limits hold for the sides that are shown. A side that the student has to
                    // work out may be longer than the size allows.
                    if (set->sideGiven(i)) {
                        EXPECT_GE(set->side(i), 4.0);
                        EXPECT_LE(set->side(i), Generator::areaSideLength(size));
                    }
                }
                double expected = 0.0;
                switch (c.kind) {
                case Fields::SideSideSide: {
                    // Heron's formula, with s as half the perimeter. Sides 3, 4 and 5 give s = 6
                    // and the square root of 6 · 3 · 2 · 1, which is 6.
                    const double s = (t.a + t.b + t.c) / 2;
                    expected = std::sqrt(s * (s - t.a) * (s - t.b) * (s - t.c));
                    break;
                }
                case Fields::SideAngleSide:
                    expected = t.b * t.c * sinDegrees(t.A) / 2;
                    // The given angle stays at least 5 degrees away from a right angle, where the
                    // sine would be 1 and the area simply half the product of the sides.
                    EXPECT_GE(std::fabs(t.A - 90.0), 5.0);
                    break;
                case Fields::AngleAngleSide:
                    // The law of sines gives b = a · sin B / sin A; put into a · b · sin C / 2,
                    // that leaves just the one given side.
                    expected = t.a * t.a * sinDegrees(t.B) * sinDegrees(t.C) / (2 * sinDegrees(t.A));
                    break;
                case Fields::AngleSideAngle:
                    // Here c is the given side and C follows from the angle sum. With a = c · sin
                    // A / sin C, the area a · c · sin B / 2 becomes this expression.
                    expected = t.c * t.c * sinDegrees(t.A) * sinDegrees(t.B) / (2 * sinDegrees(t.C));
                    EXPECT_GE(t.a, 3.0);
                    EXPECT_GE(t.b, 3.0);
                    break;
                // For this kind the expected area stays 0 and the last comparison skips it. With A
                // = 30 degrees and c = 10 the height is 5, so a = 7 would close two triangles and
                // must not be drawn, while a = 5 or a = 12 closes one.
                default:
                    // One triangle: a is at least c (longer when A is not
                    // acute), or exactly the height c·sin A.
                    if (t.A >= 90.0)
                        EXPECT_GT(t.a, t.c);
                    else
                        EXPECT_TRUE(t.a >= t.c || t.a == t.c * sinDegrees(t.A)) << t.a << " " << t.c;
                    break;
                }
                // Depends on the order of the kinds: those from Angle-Angle-Side on are the ones
                // where a student first solves for another side. A zero spread means that the area
                // estimates agree for the tenth shown.
                if (c.kind >= Fields::AngleAngleSide) {
                    EXPECT_EQ(set->areaSpread(), 0.0);
                    EXPECT_EQ(set->area(), Generator::areaToTenths(t.a * t.c * sinDegrees(t.B) / 2));
                }
                if (c.kind != Fields::SideSideAngle) {
                    // Rounding to a tenth moves a value by 0.05 at most; the extra 1e-9 covers
                    // floating-point noise at an exact half tenth.
                    EXPECT_NEAR(set->area(), expected, 0.05 + 1e-9) << c.kind;
                    EXPECT_EQ(set->area(), Generator::areaToTenths(expected));
                }
            }
        }
    }
}

TEST(LawOfSinesAreaGeneratorTest, AHalfTenthRoundsUp)
{
    // The sine of 30 degrees can come out a hair under one half, which puts the second area just
    // below 6.25, and it must still round up to 6.3. The third case, 6.2499, limits how generous
    // that allowance may be.
    const std::vector<std::pair<double, double>> cases = {
        {6.25, 6.3}, {25.0 * std::sin(std::numbers::pi / 6) / 2, 6.3}, {6.2499, 6.2}, {12.34, 12.3}, {0.05, 0.1}};
    for (const auto& [area, tenths] : cases)
        EXPECT_DOUBLE_EQ(Generator::areaToTenths(area), tenths) << area;
}

TEST(LawOfSinesAreaGeneratorTest, TheAnswerCarriesTheUnitSquaredOrUnits)
{
    threadSrand(12);
    for (int units : {0, 1}) {
        std::unique_ptr<Generator> set = areaSet(onlyKind(Fields::SideAngleSide, 3, Fields::Text, units));
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString answer = question->choice(question->correctIndex())->typedText().toQString();
        const QString squared = QString::fromUtf8("²");
        // QString::number drops trailing zeros, so an area of 6.0 is expected as 6 followed by the
        // unit. Without units the word "units" stands in, and it is squared as well.
        const QString expected = QString::number(set->area()) + QLatin1Char(' ')
                               + (units ? set->unit().toQString() : QStringLiteral("units")) + squared;
        EXPECT_EQ(answer, expected);
        EXPECT_EQ(set->unit().isEmpty(), units == 0);
    }
}

// With one kind allowed the description would name it, but the kind does
// not fit the set's 55 bytes; cut at a whole word it is the plain
// description either way.
TEST(LawOfSinesAreaGeneratorTest, TheDescriptionFitsTheSetAndTheLeadInAsksTheArea)
{
    threadSrand(3);
    for (const Values& options : {onlyKind(Fields::AngleSideAngle), Values{0, 3, 1, 1, 0, 1, 1, 0, 0, 0}}) {
        std::unique_ptr<Generator> set = areaSet(options);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numberSuffix().toQString(), QStringLiteral("Find the area to the nearest tenth: "));
        // Not the text that a new set reports; at 45 characters it fits within the limit.
        EXPECT_EQ(set->description().toQString(), QStringLiteral("Laws of Sines and Cosines - Area of Triangles"));
        EXPECT_EQ(question->spaceAfter(), MGenerator::kDefaultSpacing);
    }
}

// Products of two sides with a sine or cosine come only with two sides and
// their angle; every wrong choice is positive and another value.
TEST(LawOfSinesAreaGeneratorTest, WrongChoicesArePositiveOtherValuesAndProductsOnlyForSideAngleSide)
{
    threadSrand(99);
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        std::unique_ptr<Generator> set = areaSet(onlyKind(kind, 7));
        // The live options change with this call, so the set is not pushed a second time.
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        int products = 0;
        for (int n = 0; n < 30; ++n) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Equal texts collapse in a set, so its size shows whether two choices would look the
            // same on the page.
            std::set<QString> shown;
            for (int i = 0; i < Generator::kChoiceCount; ++i)
                shown.insert(question->choice(i)->typedText().toQString());
            EXPECT_EQ(shown.size(), size_t(Generator::kChoiceCount));
            for (int draw = 0; draw < 20; ++draw) {
                // Draws straight from the triangle of the question just made, which gives many
                // more samples than the few choices shown.
                const double wrong = set->randomWrongArea();
                // The nearby values lie within a few tenths' spread of the
                // area; a product of two sides lies far off it or is small.
                bool product = false;
                for (int i = 0; i < 3 && !product; ++i) {
                    for (int j = 0; j < 3 && !product; ++j) {
                        for (int k = 0; k < 3 && !product; ++k) {
                            // All pairs of sides are tried with all three angles, including a side
                            // with itself, so more products are recognized than the generator
                            // needs to make.
                            const double p = set->side(i) * set->side(j);
                            const double s = sinDegrees(set->angle(k));
                            const double co = std::cos(set->angle(k) * std::numbers::pi / 180.0);
                            for (double v : {p * s, p * s / 2, p * co, p * co / 2})
                                product = product || std::fabs(wrong - std::round(v * 10) / 10) < 1e-6;
                        }
                    }
                }
                // A product close to the area can't be told from a nearby value that happens to
                // match it, so it isn't counted. With an area of 100, only values below 45 or
                // above 155 count.
                const bool nearby = std::fabs(wrong - set->area()) <= 0.5 * set->area() + 5.0;
                if (product && !nearby)
                    ++products;
            }
        }
        if (kind == Fields::SideAngleSide)
            EXPECT_GT(products, 0);
        else
            EXPECT_EQ(products, 0) << kind;
    }
}

// Every loop that draws until something suits gives up within its bound;
// a question whose draws all give up fails alone.
TEST(LawOfSinesAreaGeneratorTest, ExhaustedDrawsFailTheQuestionOnly)
{
    threadSrand(5);
    {
        std::unique_ptr<Generator> set = areaSet(onlyKind(Fields::AngleAngleSide));
        set->setMaxTriangleDrawsForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
        // Restoring the bound makes the same set work again, so a failed question leaves nothing
        // behind that blocks the next one.
        set->setMaxTriangleDrawsForTesting(Generator::kMaxTriangleDraws);
        EXPECT_NE(set->generateQuestion(), nullptr);
    }
    {
        std::unique_ptr<Generator> set = areaSet(onlyKind(Fields::SideSideSide, 3, Fields::Diagram));
        set->setMaxFigureDrawsForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
    {
        std::unique_ptr<Generator> set = areaSet(onlyKind(Fields::SideAngleSide));
        // The set is free response, and yet running out of choices fails its question: the wrong
        // choices are made in either answer format.
        set->setMaxChoiceOffersForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
    {
        std::unique_ptr<Generator> set = areaSet(onlyKind(Fields::SideSideAngle));
        set->setMaxKindDrawsForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
    {
        // Live options that allow nothing (no panel rule ran) draw nothing.
        std::unique_ptr<Generator> set = areaSet(kDefaults);
        // Changes the live options directly, since setting or loading the values could turn a kind
        // back on.
        set->liveOptionsForTesting().m_bGivenSAS = 0;
        MMathList prompt;
        MMathList answer;
        std::array<int, 4> signature{};
        EXPECT_FALSE(set->buildProblem(prompt, answer, signature));
        EXPECT_EQ(set->generateQuestion(), nullptr);
    }
}

// The strictest draws, two angles and a side of up to 200 whose three area
// estimates must agree, stay far inside the bound.
TEST(LawOfSinesAreaGeneratorTest, OrdinaryDrawsStayFarInsideTheirBound)
{
    threadSrand(2026);
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        std::unique_ptr<Generator> set = areaSet(onlyKind(kind, 9));
        int most = 0;
        for (int n = 0; n < 100; ++n) {
            // Three entries here against four for buildProblem, which adds the kind as the last.
            std::array<int, 3> signature{};
            ASSERT_TRUE(set->drawKind(kind, signature));
            // The count belongs to the latest call alone, so it has to be read after each draw to
            // find the worst one.
            most = std::max(most, set->lastTriangleDraws());
        }
        EXPECT_LT(most, Generator::kMaxTriangleDraws / 10) << kind;
    }
}

TEST(LawOfSinesAreaGeneratorTest, TheTextPromptNamesTheTriangleUnlessItIsAlwaysABC)
{
    threadSrand(41);
    for (int simple : {0, 1}) {
        Values options = onlyKind(Fields::AngleSideAngle);
        options[4] = simple;
        std::unique_ptr<Generator> set = areaSet(options);
        for (int n = 0; n < 10; ++n) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // The typed text may run over several lines; the measures that are counted here stand
            // on the first.
            const QString typed = question->prompt().typedText().toQString().split(QStringLiteral("\r\n")).first();
            EXPECT_EQ(typed.startsWith(QStringLiteral("In [triangle ")), simple == 0) << typed.toStdString();
            // Angle-Side-Angle gives two angles, so there are two whether or not the triangle is
            // named.
            EXPECT_EQ(typed.count(QStringLiteral("[measure of angle ")), 2) << typed.toStdString();
        }
    }
}

} // namespace lawofsinesareageneratortest
