/*
 * Builds right triangle questions from seeded random draws and works each one again independently
 * from its given parts. rightTriSet stores the options and pushes them to the live copy,
 * threadSrand fixes the draw, and buildProblem fills the prompt, answer and signature while the
 * generator keeps the sides, angles and figure for the test to read. generateQuestion runs the
 * whole path and returns null when it cannot finish. Side i lies opposite angle i, and side 2 is
 * the hypotenuse. Other tests cover loading records, wording, wrong choices and the label layout.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MTriangle.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesGeneratorZPC.h"
#include "support/ArchiveTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <algorithm>
#include <numbers>
#include <vector>

namespace righttritrigtest {

using Generator = MRightTriTrigAnglesSidesGeneratorZPC;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, size of numbers, format, complexity, units.
constexpr Values kRightTriDefaults = {0, 3, 0, 0, 0};

// Makes a saved record with chosen options by serializing a default generator, cutting its
// settings off the end and appending a schema number and the five values. This relies on the
// settings being the last bytes of the record: anything serialized after them would make the cut
// fall in the wrong place.
QByteArray rightTriRecord(const Values& options, int schema = 1)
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

// Both calls are needed: setOptionValues fills the stored options, and pushOptions carries them to
// the live ones that a build reads. The check is EXPECT_TRUE because GoogleTest's ASSERT macros
// only compile in functions returning void.
std::unique_ptr<Generator> rightTriSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

double rightTriRad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Scales to tenths and allows for binary fractions: 7.3 gives almost exactly 73 and passes, while
// 7.25 gives 72.5, half a unit from an integer, and fails.
bool rightTriIsTenth(double x)
{
    return std::fabs(x * 10 - std::round(x * 10)) < 1e-6;
}

TEST(RightTriTrigAnglesSidesGeneratorTest, LoadingRefusesOptionsOutOfTheirRangesAndANewerSchema)
{
    // Each option sits at the top of its range, so this also proves that the upper limits
    // themselves are accepted.
    const Values valid = {1, 9, 1, 2, 1};
    {
        Generator loaded;
        QByteArray bytes = rightTriRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        // Loading reaches the live options too, without a separate pushOptions call.
        EXPECT_EQ(loaded.liveOptions().optionArray(), valid);
    }
    // The size indexes the table of largest sides and the complexity picks
    // the builders: out of range, they never reach a build.
    const std::vector<Values> refused = {
        {0, 10, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, 3, 2, 0, 0}, {0, 3, 0, 3, 0},
        {0, 3, 0, -1, 0}, {2, 3, 0, 0, 0},  {0, 3, 0, 0, 2}, {-1, 3, 0, 0, 0},
    };
    // Each row breaks exactly one option, so a refusal points at that option's check. A fresh
    // generator per row keeps one failed load from affecting the next.
    for (const Values& options : refused) {
        Generator loaded;
        QByteArray bytes = rightTriRecord(options);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange);
        // A refused load must leave the stored options at their defaults, not half overwritten by
        // the values read before the bad one.
        EXPECT_EQ(loaded.optionValues(), kRightTriDefaults);
    }
    // The options here are valid, so only schema 2 can cause the refusal, and it has its own
    // exception type.
    Generator future;
    QByteArray bytes = rightTriRecord(kRightTriDefaults, 2);
    CArchive ar(&bytes, CArchive::Load);
    EXPECT_THROW(future.serialize(ar), MLoadingFutureVersionException);
}

TEST(RightTriTrigAnglesSidesGeneratorTest, TheLargestSideFollowsTheSlider)
{
    // The steps are uneven, so the limit has to come from a table: position 5 gives 20, but
    // position 9 gives 100.
    const std::vector<int> largest = {10, 12, 14, 16, 18, 20, 25, 30, 50, 100};
    for (int position = 0; position < int(largest.size()); ++position)
        EXPECT_EQ(Generator::OptionValues::maxSideLength(position), largest[size_t(position)]);
    // Positions just outside the table fall back to 13, a value no slider position produces, so
    // the fallback cannot be mistaken for a real entry.
    EXPECT_EQ(Generator::OptionValues::maxSideLength(10), 13);
    EXPECT_EQ(Generator::OptionValues::maxSideLength(-1), 13);
}

// Every triangle is right, in tenths, with both acute angles from 15 to 75
// degrees, two parts given (and never the asked one), given sides within the
// largest side, and the derived parts the givens' true values rounded.
TEST(RightTriTrigAnglesSidesGeneratorTest, TrianglesAreSolvedFromTheirGivens)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        // Positions 0, 4 and 9 stand for largest sides of 10, 18 and 100: both ends of the table
        // and a middle entry.
        for (int range : {0, 4, 9}) {
            std::unique_ptr<Generator> set = rightTriSet({0, range, 1, complexity, 1});
            const int largest = Generator::OptionValues::maxSideLength(range);
            for (int seed = 1; seed <= 80; ++seed) {
                // Seeding inside the loop makes each triangle depend on its own seed alone, so a
                // failure can be repeated without running the earlier ones.
                threadSrand(uint32_t(seed));
                MMathList prompt;
                MMathList answer;
                std::array<int, 6> signature{};
                ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
                const double a = set->side(0), b = set->side(1), c = set->side(2);
                const double A = set->angle(0), B = set->angle(1);
                // The two lower bounds also give the upper one: with a sum of 90, neither angle
                // can exceed 75 if the other is at least 15.
                EXPECT_GE(A, 15.0);
                EXPECT_GE(B, 15.0);
                // The rounded angles must still add up to 90. 36.9 and 53.1 pass, while rounding
                // each separately to 36.9 and 53.2 would not.
                EXPECT_NEAR(A + B, 90.0, 1e-9);
                for (double v : {a, b, c, A, B}) {
                    EXPECT_TRUE(rightTriIsTenth(v)) << v;
                }
                int given = 0;
                for (int i = 0; i < 3; ++i) {
                    if (set->sideKnown(i)) {
                        ++given;
                        // Only given sides are held to the limit. A derived hypotenuse may pass
                        // it: legs of 10 and 10 give 14.1 under a limit of 10.
                        EXPECT_LE(set->side(i), largest);
                    }
                }
                const int angles = int(set->angleKnown(0)) + int(set->angleKnown(1));
                EXPECT_EQ(given + angles, 2);
                // An angle is asked for here, so both givens have to be sides.
                if (complexity == 0) {
                    EXPECT_EQ(angles, 0);
                }
                if (complexity == 1) {
                    EXPECT_EQ(angles, 1);
                    EXPECT_FALSE(set->sideKnown(set->unknown()));
                }
                // The asked part and the complexity share one number: part 2 at complexity 1 gives
                // 12. The factor of 10 keeps the combinations apart because part indexes stay
                // below 10.
                EXPECT_EQ(signature[0], set->unknown() + 10 * complexity);
                EXPECT_NE(signature[2], 0);
                EXPECT_EQ(signature[3], 0);
                // Worked again from the givens alone.
                const double tA = rightTriRad(A);
                // Angle A serves even when B was the given one, since the two are exact
                // complements. The tolerance of 0.05 is the most that rounding to a tenth can move
                // a value. With a = 5 and A = 30, c is 10 and b is 8.66, shown as 8.7 and so 0.04
                // away.
                if (angles == 1) {
                    if (set->sideKnown(0)) {
                        EXPECT_NEAR(c, a / std::sin(tA), 0.05 + 1e-9);
                        EXPECT_NEAR(b, a / std::tan(tA), 0.05 + 1e-9);
                    } else if (set->sideKnown(1)) {
                        EXPECT_NEAR(c, b / std::cos(tA), 0.05 + 1e-9);
                        EXPECT_NEAR(a, b * std::tan(tA), 0.05 + 1e-9);
                    } else {
                        EXPECT_NEAR(a, c * std::sin(tA), 0.05 + 1e-9);
                        EXPECT_NEAR(b, c * std::cos(tA), 0.05 + 1e-9);
                    }
                    // The rounded sides agree with Pythagoras, rounded.
                    const double leg = set->sideKnown(1) ? a : b;
                    // Stricter than the checks above, because a rounded side now goes through the
                    // square root, which magnifies its error by about c over the leg. With c = 10
                    // and the other leg 9.6, the remaining leg is 2.8, but a shift of 0.05 in c
                    // moves it by about 0.17. A triangle that sensitive must not come out with
                    // sides that disagree.
                    const double other = set->sideKnown(1) ? b : a;
                    EXPECT_NEAR(leg, std::sqrt(c * c - other * other), 0.05 + 1e-9) << seed;
                } else if (set->sideKnown(2)) {
                    const double leg = set->sideKnown(0) ? a : b;
                    // A given hypotenuse clears the given leg by at least 1, which keeps the
                    // square root below well away from zero.
                    EXPECT_GE(c, leg + 1);
                    const double x = std::sqrt(c * c - leg * leg);
                    EXPECT_NEAR(set->sideKnown(0) ? b : a, x, 0.05 + 1e-9);
                    // Uses whichever ratio the givens supply: with a = 3 and c = 5, asin(0.6) is
                    // 36.87 degrees, so A must be 36.9.
                    const double exact = set->sideKnown(0) ? std::asin(a / c) : std::acos(b / c);
                    EXPECT_NEAR(A, exact * 180 / std::numbers::pi, 0.05 + 1e-9);
                } else {
                    // Two legs given: 3 and 4 make c = 5. The leg opposite A goes first in atan2,
                    // and swapping the arguments would yield B.
                    EXPECT_NEAR(c, std::hypot(a, b), 0.05 + 1e-9);
                    EXPECT_NEAR(A, std::atan2(a, b) * 180 / std::numbers::pi, 0.05 + 1e-9);
                }
            }
        }
    }
}

// A side of exactly half a tenth past a tenth (a 30° angle halves its
// hypotenuse) rounds up, as a student rounds it.
TEST(RightTriTrigAnglesSidesGeneratorTest, AnExactHalfRoundsUp)
{
    std::unique_ptr<Generator> set = rightTriSet({0, 3, 1, 1, 0});
    bool seen = false;
    // The case needs a given hypotenuse, a 30 degree angle and a half that ends on 5 hundredths,
    // so many seeds may pass before one fits. The loop stops at the first hit.
    for (int seed = 1; seed <= 20000 && !seen; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        if (!set->sideKnown(2) || (set->angle(0) != 30.0 && set->angle(1) != 30.0))
            continue;
        const double c = set->side(2);
        const double half = c / 2;
        // Keeps only halves lying midway between two tenths. A hypotenuse of 7.5 halves to 3.75,
        // which scales to 37.5 and stays; 7.4 halves to 3.7, scales to 37 and is skipped.
        if (std::fabs(half * 10 - std::floor(half * 10) - 0.5) > 1e-9)
            continue;
        seen = true;
        // The short leg lies opposite the 30 degree angle. For 7.5 it must be 3.8, although the
        // sine of 30 degrees in double arithmetic falls a hair below 0.5 and the plain product
        // could round down to 3.7.
        const double shortLeg = set->angle(0) == 30.0 ? set->side(0) : set->side(1);
        EXPECT_NEAR(shortLeg, std::ceil(half * 10) / 10, 1e-9) << c;
    }
    // Without this, a run that met no such triangle would pass with nothing tested.
    EXPECT_TRUE(seen);
}

TEST(RightTriTrigAnglesSidesGeneratorTest, TextsFollowTheKindAndFormat)
{
    struct Case
    {
        int complexity, format;
        const char *leadIn, *description, *directions;
    };
    const std::vector<Case> cases = {
        {0, 0, "Solve for x: ", "Right Triangle Trig - Finding Angles",
         "Find the measure of each angle indicated.  Round to the nearest tenth."},
        {0, 1, "", "Right Triangle Trig - Finding Angles",
         "In each problem, angle C is a right angle.  Find the angle indicated to the nearest tenth."},
        {1, 0, "Solve for x: ", "Right Triangle Trig - Finding Sides",
         "Find the measure of each side indicated.  Round to the nearest tenth."},
        {1, 1, "", "Right Triangle Trig - Finding Sides",
         "In each problem, angle C is a right angle.  Find the side indicated to the nearest tenth."},
        {2, 0, "Solve: ", "Right Triangle Trig - Solving Triangles",
         "Solve each triangle.  Round answers to the nearest tenth."},
        {2, 1, "Solve: ", "Right Triangle Trig - Solving Triangles",
         "In each problem, angle C is a right angle.  Solve each triangle rounding answers to the nearest tenth."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Generator> set = rightTriSet({1, 3, c.format, c.complexity, 0});
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText().toQString(), QLatin1String(c.leadIn));
        EXPECT_EQ(set->description().toQString(), QLatin1String(c.description));
        EXPECT_EQ(set->effectiveDirections().toQString(), QLatin1String(c.directions));
        // Only a solved triangle in a diagram is drawn on and overlaid.
        const bool shapes = c.complexity == 2 && c.format == 0;
        EXPECT_EQ(question->workShape() != nullptr, shapes);
        EXPECT_EQ(question->answerShape() != nullptr, shapes);
        // Both conditions are needed, since a prompt that holds just a figure can have an item
        // without typed text. When a triangle is solved in a diagram, the figure travels as the
        // work shape and the prompt stays empty.
        EXPECT_EQ(question->prompt().typedText().isEmpty() && question->prompt().itemCount() == 0, shapes);
    }
}

// With "BAC" the angle at vertex 1 is B, its opposite side b: the asked
// angle of a text question and its answer use the swapped names.
TEST(RightTriTrigAnglesSidesGeneratorTest, SwappedLettersNameEveryPartAlike)
{
    // Complexity 2 names every part in either the prompt or the answer, so the angle at vertex 1
    // appears whichever parts were given.
    std::unique_ptr<Generator> set = rightTriSet({0, 3, 1, 2, 0});
    bool swapped = false;
    for (int seed = 1; seed <= 40; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        const QString letters = QLatin1String(set->vertexLetters());
        const QString sides = QLatin1String(set->sideLetters());
        // Holds for both letter orders: vertices BAC must go with sides starting "ba", or a side
        // would be named after the wrong angle.
        EXPECT_EQ(letters.toLower().left(2), sides.left(2));
        if (letters != QLatin1String("BAC"))
            continue;
        swapped = true;
        // The angle at vertex 1 may be a given in the prompt or a solved value in the answer, so
        // both texts are searched as one. The bar keeps a match from forming across the join.
        const QString text = prompt.typedText().toQString() + QLatin1Char('|') + answer.typedText().toQString();
        // The angle at vertex 1, with its value, is named B.
        const QString angle = QStringLiteral("angle B] = %1").arg(set->angle(0));
        EXPECT_TRUE(text.contains(angle)) << text.toStdString();
    }
    EXPECT_TRUE(swapped);
}

TEST(RightTriTrigAnglesSidesGeneratorTest, UnitsFollowTheOption)
{
    for (int units : {0, 1}) {
        std::unique_ptr<Generator> set = rightTriSet({0, 3, 1, 1, units});
        threadSrand(21);
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        const QString text = answer.typedText().toQString();
        // With units, the expected prefix ends in a space, so 8.7 cannot match the start of 8.75.
        // The size check below then requires something after the space, without fixing which unit
        // was drawn.
        const QString expected = units ? QString::number(set->side(set->unknown())) + QLatin1Char(' ')
                                       : QString::number(set->side(set->unknown()));
        if (units) {
            EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
            EXPECT_GT(text.size(), expected.size());
        } else {
            EXPECT_EQ(text, expected);
        }
    }
}

// Wrong sides keep their rank among the three sides where the window
// between the neighbouring sides has room for the choices (a tight one
// widens past its bounds: a wrong value still, never the answer).
TEST(RightTriTrigAnglesSidesGeneratorTest, WrongSidesKeepTheirRank)
{
    std::unique_ptr<Generator> set = rightTriSet({0, 5, 1, 1, 0});
    int ranked = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        threadSrand(uint32_t(seed));
        MMathList prompt;
        MMathList answer;
        std::array<int, 6> signature{};
        ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
        const double a = set->side(0), b = set->side(1), c = set->side(2);
        for (int i = 0; i < 3; ++i) {
            const double v0 = set->side(i);
            // Picks the other leg: 1 for side 0, 0 for side 1. The value computed for the
            // hypotenuse goes unused, because the next two lines handle i == 2 separately.
            const double other = set->side(1 - (i % 2));
            // The window runs between the neighbouring sides. In a 3, 4, 5 triangle the short leg
            // may range from 0.1 to 4, the long leg from 3 to 5, and the hypotenuse from 4 up to
            // the 10000 that stands for no limit.
            const double lower = i == 2 ? std::max(a, b) : (v0 < other ? 0.1 : other);
            const double upper = i == 2 ? 10000.0 : (v0 < other ? other : c);
            for (int k = 0; k < 10; ++k) {
                const double v = set->nearbySideLength(i, 4);
                EXPECT_FALSE(std::fabs(v - v0) < 0.05) << seed << " " << i;
                // The 4 is the same count passed to nearbySideLength, so the threshold is 2.0. A
                // short leg beside a leg of 2 has a window of only 1.9 and is not ranked, though
                // it must still differ from the true side.
                if (upper - lower < 2.0 * 4 * 0.2 + 0.4)
                    continue;
                ++ranked;
                EXPECT_GT(v, lower - 1e-9) << seed << " " << i;
                EXPECT_LT(v, upper + 1e-9) << seed << " " << i;
            }
        }
    }
    // The hypotenuse window is always wide enough, and its 30 seeds times 10 tries make 300 on
    // their own. Going above 300 therefore proves that some legs were ranked as well.
    EXPECT_GT(ranked, 300);
}

// Descends into nested shapes, because labels can sit at any depth. A label is counted where it is
// found and not searched further.
int rightTriLabelCount(const MShape& shape)
{
    int count = 0;
    for (const auto& element : shape.elements()) {
        if (dynamic_cast<const MLabel*>(element.get()))
            ++count;
        else if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            count += rightTriLabelCount(*child);
    }
    return count;
}

// Same walk as the count, appending to the caller's list, so the caller passes an empty one for
// each figure.
void rightTriLabelTexts(const MShape& shape, QStringList& texts)
{
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get()))
            texts.append(label->content().typedText().toQString());
        else if (const auto* child = dynamic_cast<const MShape*>(element.get()))
            rightTriLabelTexts(*child, texts);
    }
}

// The figure is the right triangle to scale in its box, the right angle at
// vertex 3 marked, the three letters and the given parts labelled, the
// asked part marked (θ or x) or, solving, the key's overlay holding the
// solved parts in red; no two labels overlap.
TEST(RightTriTrigAnglesSidesGeneratorTest, TheDiagramIsTheTriangleWithItsLabels)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        std::unique_ptr<Generator> set = rightTriSet({0, 8, 0, complexity, 1});
        for (int seed = 1; seed <= 30; ++seed) {
            threadSrand(uint32_t(seed));
            MMathList prompt;
            MMathList answer;
            std::array<int, 6> signature{};
            ASSERT_TRUE(set->buildProblem(prompt, answer, signature));
            const MTriangle* t = set->triangle();
            ASSERT_NE(t, nullptr);
            // A mirror renumbers the vertices (the outline keeps its
            // sense): the angles are the triangle's in some rotation.
            std::vector<double> drawn = {t->interiorAngle(1), t->interiorAngle(2), t->interiorAngle(3)};
            std::vector<double> wanted = {set->angle(0), set->angle(1), 90.0};
            // Sorting both lists makes the comparison independent of which vertex number each
            // angle ended up at.
            std::sort(drawn.begin(), drawn.end());
            std::sort(wanted.begin(), wanted.end());
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(drawn[size_t(i)], wanted[size_t(i)], 1e-6) << seed;
            }
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            for (int i = 1; i <= 3; ++i) {
                minX = std::min(minX, t->vertex(i).x);
                maxX = std::max(maxX, t->vertex(i).x);
                minY = std::min(minY, t->vertex(i).y);
                maxY = std::max(maxY, t->vertex(i).y);
            }
            // The half unit leaves room for rounding at the edge of an 1800 by 1400 box.
            EXPECT_LE(maxX - minX, 1800.5);
            EXPECT_LE(maxY - minY, 1400.5);
            EXPECT_NE(t->findElement(CString("Work Shape Angle 3 Right Angle Bracket"), false), nullptr);
            // Letters, two givens and the asked mark, or the overlay.
            MShape both{CString()};
            both.addTriangleCopy(*t);
            if (complexity == 2) {
                ASSERT_NE(set->answerShape(), nullptr);
                // Three letters and two givens make five. A right triangle has five parts besides
                // its right angle, so two givens leave three for the overlay.
                EXPECT_EQ(rightTriLabelCount(*t), 5);
                EXPECT_EQ(rightTriLabelCount(*set->answerShape()), 3);
                both.addShapeCopy(*set->answerShape());
                EXPECT_EQ(prompt.itemCount(), 0);
            } else {
                EXPECT_EQ(set->answerShape(), nullptr);
                // The asked part's mark joins the three letters and two givens, and no overlay
                // exists.
                EXPECT_EQ(rightTriLabelCount(*t), 6);
                ASSERT_EQ(prompt.itemCount(), 1);
                // The prompt shows the figure with the given measures.
                const MMathObject* item = prompt.itemAt(0);
                ASSERT_NE(item, nullptr);
                // The cast of the payload below is valid only for this kind, so the test has to
                // stop here on any other.
                ASSERT_EQ(item->kind(), MathShape);
                QStringList texts;
                rightTriLabelTexts(*static_cast<const MShape*>(item->payload()), texts);
                for (int i = 0; i < 2; ++i) {
                    if (set->angleKnown(i)) {
                        EXPECT_TRUE(texts.contains(QString::number(set->angle(i)) + QStringLiteral("°"))) << seed;
                    }
                }
                for (int i = 0; i < 3; ++i) {
                    if (set->sideKnown(i)) {
                        EXPECT_TRUE(texts.contains(set->formatLength(set->side(i)).toQString())) << seed;
                    }
                }
                // The side question's mark is looked up among the labels; the angle question's θ
                // is checked through the spoken description below.
                if (complexity == 1) {
                    EXPECT_TRUE(texts.contains(QStringLiteral("x")));
                }
                // A reader that cannot see the figure is told its parts.
                const QString words = set->diagramDescription().toQString();
                EXPECT_TRUE(words.contains(QStringLiteral("with the right angle at C"))) << words.toStdString();
                EXPECT_TRUE(words.contains(complexity == 0 ? QStringLiteral("marked θ") : QStringLiteral("marked x")));
            }
            EXPECT_FALSE(both.labelsOverlap(0, false)) << seed;
        }
    }
}

TEST(RightTriTrigAnglesSidesGeneratorTest, WrongChoicesDifferFromTheAnswer)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        std::unique_ptr<Generator> set = rightTriSet({1, 3, 1, complexity, 1});
        for (int seed = 1; seed <= 20; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Choices are compared as displayed text, so a wrong value that differs only beyond
            // the printed digits would still count as a repeat of the answer.
            const QString answer = question->choice(question->correctIndex())->typedText().toQString();
            for (int i = 0; i < Generator::kChoiceCount; ++i) {
                if (i == question->correctIndex())
                    continue;
                ASSERT_NE(question->choice(i), nullptr);
                EXPECT_NE(question->choice(i)->typedText().toQString(), answer);
            }
        }
    }
}

// Every redraw loop has a budget; running out fails the one question.
TEST(RightTriTrigAnglesSidesGeneratorTest, ExhaustedDrawsFailTheQuestion)
{
    // A budget of 0 leaves no triangle draw at all. The text format and single answer keep the
    // other two budgets out of this case.
    std::unique_ptr<Generator> triangles = rightTriSet({0, 3, 1, 1, 0});
    triangles->setTriangleDrawsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(triangles->generateQuestion(), nullptr);

    // Solving in a diagram is used here because it needs a figure with an overlay, so the figure
    // rounds are what runs out.
    std::unique_ptr<Generator> figures = rightTriSet({0, 3, 0, 2, 1});
    figures->setFigureRoundsForTesting(0);
    threadSrand(3);
    EXPECT_EQ(figures->generateQuestion(), nullptr);

    // Multiple choice is switched on, as wrong choices are needed only then. The budget is 2
    // rather than 0, so the failure must also come when offers run out partway.
    std::unique_ptr<Generator> choices = rightTriSet({1, 3, 1, 0, 0});
    choices->setChoiceOffersForTesting(2);
    threadSrand(3);
    EXPECT_EQ(choices->generateQuestion(), nullptr);

    // Live options out of range (no panel writes them) build nothing.
    std::unique_ptr<Generator> damaged = rightTriSet({0, 3, 1, 0, 0});
    // Written straight into the live options, past setOptionValues and the range checks made on
    // loading. The build has to notice that 7 lies outside 0 to 2 by itself and return null.
    damaged->liveOptions().m_nComplexity = 7;
    threadSrand(3);
    EXPECT_EQ(damaged->generateQuestion(), nullptr);
}

} // namespace righttritrigtest
