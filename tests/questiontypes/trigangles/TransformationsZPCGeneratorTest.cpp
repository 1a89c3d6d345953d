/*
 * Checks a generator that moves a figure on a grid by a translation, reflection, rotation or
 * dilation and asks about the result. Some tests take the building steps one by one, in the order
 * chooseKind, makePreimageFigure, chooseParameters, makeImage, and compare the image with one
 * worked out separately here. Others go through generateQuestion or makeQuestion and look at the
 * finished texts, shapes and choices. The rest cover loading, where bad values are refused and
 * empty selections repaired, and the attempt limits, which end in a null question. Draws are
 * seeded so that failures repeat.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MPolygon.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/trigangles/MTransformationsZPCGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace transformationszpcgeneratortest {

using Generator = MTransformationsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using OptionValues = MTransformationsZPCOptionValues;

// Saved order: multiple choice, given, rotation direction, complexity,
// translations, reflections, rotations, dilations, axes, y = x, y = -x.
constexpr Values kDefaults = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1};

// Takes a default generator's record, drops its settings from the end by the length of their
// fingerprint, and appends the given schema and values. It holds as long as the settings are
// written last. The values are not checked here, so a test can write ones that loading must
// refuse.
QByteArray transformRecord(const Values& options, int schema = 1)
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

// pushOptions has to follow setOptionValues, since the building steps read the live options and
// not the saved ones. A refused set of values is reported as a test failure here.
std::unique_ptr<Generator> transformSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

using Point = std::pair<double, double>;

// Polygon vertices are numbered from 1 while the returned vector starts at 0, so vertex 1 becomes
// entry 0.
std::vector<Point> transformVertices(const MPolygon& polygon)
{
    std::vector<Point> points;
    for (int i = 1; i <= polygon.vertexCount(); ++i)
        points.emplace_back(polygon.vertex(i).x, polygon.vertex(i).y);
    return points;
}

// The transformation worked out from the generator's parameters, by hand.
Point transformApply(const Generator& g, Point p)
{
    // The cases below take the point (x, y) as it was before the move, so swapped coordinates
    // cannot overwrite each other.
    const auto [x, y] = p;
    switch (g.kind()) {
    case Generator::Translation:
        return {x + g.translation().x, y + g.translation().y};
    case Generator::Reflection: {
        const MPoint& b = g.reflectionLine().point2();
        const MPoint& a = g.reflectionLine().point1();
        // A vertical line is taken to be the y axis and a horizontal one the x axis; no offset
        // from the origin is considered.
        if (a.x == b.x)
            return {-x, y};
        if (a.y == b.y)
            return {x, -y};
        // A slanted line is y = x when its second point lies above the x axis, otherwise y = -x.
        // The point (2, 1) goes to (1, 2) in the first case and to (-1, -2) in the second. This
        // depends on which end of the line is stored as point2.
        return b.y > 0 ? Point{y, x} : Point{-y, -x};
    }
    case Generator::Rotation:
        // In C++ the remainder of a negative number is negative or zero, so 360 is added first:
        // -90 becomes 270 and -270 becomes 90. Positive angles turn counterclockwise: (2, 1)
        // turned by 90 is (-1, 2), and by -90 it is (1, -2).
        switch ((g.rotationAngle() + 360) % 360) {
        case 90:
            return {-y, x};
        case 180:
            return {-x, -y};
        default:
            return {y, -x};
        }
    // A dilation is centred on the origin, so both coordinates are multiplied by the same factor.
    // The factor is an expression and may be a fraction, hence the evaluation.
    default: {
        double v = 0;
        EXPECT_TRUE(g.scale().evaluate(&v));
        return {x * v, y * v};
    }
    }
}

TEST(TransformationsZPCGeneratorTest, ANewSetGraphsTheImageOfAFigureOnAGraph)
{
    // No options are set or pushed, so this also shows that a new generator can build a question
    // from its defaults.
    Generator set;
    EXPECT_EQ(set.optionValues(), kDefaults);
    threadSrand(5);
    std::unique_ptr<MExpQuestion> question = set.makeQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText().toQString(), QStringLiteral("Graph the image: "));
    EXPECT_EQ(set.directions().toQString(),
              QStringLiteral("Graph the image of the figure using the transformation given."));
    ASSERT_NE(question->workShape(), nullptr);
    ASSERT_NE(question->answerShape(), nullptr);
    EXPECT_EQ(question->signature()[0], Generator::kTypeCode);
    // The second entry of the signature lies in the range of the four kinds, 1 to 4.
    EXPECT_GE(question->signature()[1], 1);
    EXPECT_LE(question->signature()[1], 4);
}

// Every kind maps each vertex as worked out by hand, keeps the image on
// the grid, and letters each image vertex after the vertex it came from.
TEST(TransformationsZPCGeneratorTest, EveryImageIsTheTransformedFigureOnTheGrid)
{
    for (int kind = 1; kind <= 4; ++kind) {
        // The flags for the four kinds sit at positions 4 to 7 of the saved order, so kind k is at
        // 3 + k. Switching on a single one forces chooseKind to return it.
        Values options = kDefaults;
        for (int k = 1; k <= 4; ++k)
            options[size_t(3 + k)] = k == kind ? 1 : 0;
        auto set = transformSet(options);
        threadSrand(uint32_t(40 + kind));
        std::set<int> angles;
        for (int draw = 0; draw < 300; ++draw) {
            ASSERT_TRUE(set->chooseKind(false));
            ASSERT_EQ(set->kind(), kind);
            std::array<int, 3> codes{};
            std::array<int, 2> parameters{};
            ASSERT_TRUE(set->makePreimageFigure(codes));
            // Not every figure has parameters that suit it, so a draw may fail here. It is
            // skipped, and the checks below need a complete image.
            if (!set->chooseParameters(parameters))
                continue;
            set->makeImage();
            const std::vector<Point> figure = transformVertices(*set->preimage());
            const std::vector<Point> image = transformVertices(*set->image());
            ASSERT_EQ(figure.size(), image.size());
            const int n = int(figure.size());
            ASSERT_TRUE(n == 3 || n == 4);
            // Reflections run the sides backwards: image vertex i is the image
            // of figure vertex i + 1.
            const int shift = kind == Generator::Reflection ? 1 : 0;
            for (int i = 0; i < n; ++i) {
                const Point want = transformApply(*set, figure[size_t((i + shift) % n)]);
                EXPECT_NEAR(image[size_t(i)].first, want.first, 1e-9) << kind;
                EXPECT_NEAR(image[size_t(i)].second, want.second, 1e-9) << kind;
                // Names are compared with the same shift as the points, so a letter must stay with
                // the vertex it came from. In a reflected triangle image vertex 2 takes the name
                // of figure vertex 0, as (2 + 1) % 3 is 0.
                EXPECT_EQ(set->imageNames().toQString()[i], set->preimageNames().toQString()[(i + shift) % n]);
                for (const Point& p : {figure[size_t(i)], image[size_t(i)]}) {
                    EXPECT_LE(std::abs(p.first), 5.0);
                    EXPECT_LE(std::abs(p.second), 5.0);
                }
                EXPECT_EQ(figure[size_t(i)].first, std::round(figure[size_t(i)].first));
            }
            if (kind == Generator::Translation) {
                // A move by nothing would leave the figure where it is and make the question
                // pointless.
                EXPECT_TRUE(set->translation().x != 0 || set->translation().y != 0);
            }
            if (kind == Generator::Dilation) {
                double v = 0;
                ASSERT_TRUE(set->scale().evaluate(&v));
                EXPECT_NE(v, 1.0);
                // The largest distance of a coordinate from zero decides which factors fit. At 4,
                // doubling would reach 8 and leave the grid of -5 to 5, so from there on the
                // factor has to be a half or a quarter.
                int d = 0;
                for (const Point& p : figure)
                    d = std::max({d, int(std::abs(p.first)), int(std::abs(p.second))});
                if (d >= 4) {
                    EXPECT_TRUE(v == 0.5 || v == 0.25) << v;
                }
            }
            if (kind == Generator::Rotation)
                angles.insert(set->rotationAngle());
            // The first code packs the first vertex as 100x + y: (3, -2) gives 298 and (-2, 4)
            // gives -196. With y between -5 and 5, two different points cannot share a code.
            EXPECT_EQ(codes[0], int(figure[0].first) * 100 + int(figure[0].second));
        }
        if (kind == Generator::Rotation) {
            // A half turn appears as 180 and not as -180 too, because both have the same effect.
            // The comparison is with the whole set, so a missing angle fails as much as an extra
            // one.
            EXPECT_EQ(angles, (std::set<int>{90, 180, 270, -90, -270}));
        }
    }
}

TEST(TransformationsZPCGeneratorTest, TheSenseOfRotationsFollowsTheDirection)
{
    // Direction 0 gives counterclockwise turns and direction 1 clockwise ones. 180 is in both sets
    // with the same sign, since a half turn has no sense of its own.
    const std::vector<std::pair<int, std::set<int>>> cases = {
        {0, {90, 180, 270}},
        {1, {-90, 180, -270}},
    };
    for (const auto& [direction, want] : cases) {
        Values options = {0, 0, direction, 0, 0, 0, 1, 0, 1, 1, 1};
        auto set = transformSet(options);
        threadSrand(9);
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) {
            std::array<int, 3> codes{};
            std::array<int, 2> parameters{};
            ASSERT_TRUE(set->chooseKind(false));
            ASSERT_TRUE(set->makePreimageFigure(codes));
            // Quarter turns about the origin keep a figure within -5 to 5 on the grid, so unlike
            // in the test above a failed choice is an error here.
            ASSERT_TRUE(set->chooseParameters(parameters));
            seen.insert(set->rotationAngle());
            const QString rule = set->ruleText().typedText().toQString();
            if (set->rotationAngle() == 180) {
                // The rule for a half turn names no direction, whichever one is selected.
                EXPECT_EQ(rule, QString::fromUtf8("rotation 180\xC2\xB0 about the origin"));
            }
        }
        EXPECT_EQ(seen, want) << direction;
    }
}

TEST(TransformationsZPCGeneratorTest, TranslationRulesNameTheirMoves)
{
    // A zero part is left out of the rule, the horizontal move comes before the vertical one, and
    // a distance of 1 takes the singular "unit".
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {-1, 0, "translation: 1 unit left"},
        {0, 2, "translation: 2 units up"},
        {4, -3, "translation: 4 units right and 3 units down"},
        {-2, 1, "translation: 2 units left and 1 unit up"},
    };
    Generator set;
    for (const auto& [dx, dy, want] : cases) {
        // Setting the translation directly lets ruleText be checked with no figure and no random
        // draw.
        set.setTranslationForTesting(dx, dy);
        EXPECT_EQ(set.ruleText().typedText().toQString(), QLatin1String(want));
    }
}

TEST(TransformationsZPCGeneratorTest, LoadingRefusesOutOfRangeValuesAndRepairsRecordsAskingNothing)
{
    const Values valid = {1, 2, 0, 2, 0, 1, 0, 1, 0, 1, 0};
    {
        Generator loaded;
        QByteArray bytes = transformRecord(valid);
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_EQ(loaded.optionValues(), valid);
        EXPECT_FALSE(loaded.repairedOnLoad());
        EXPECT_EQ(loaded.liveOptions().optionArray(), valid);
    }
    // The form, the sense and the kind select builders and texts.
    for (std::size_t field : {1u, 2u, 3u, 4u, 10u}) {
        // 3 is the first value above the range of the three selectors, which end at 2. The large
        // value stands for a damaged record, and -1 covers the lower end.
        for (int bad : {-1, 3, 1 << 20}) {
            Values options = valid;
            options[field] = bad;
            Generator loaded;
            QByteArray bytes = transformRecord(options);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(loaded.serialize(ar), MArchiveValueOutOfRange) << field << " " << bad;
            // The exception must leave the defaults in place, with none of the record's values
            // applied.
            EXPECT_EQ(loaded.optionValues(), kDefaults);
        }
    }
    {
        Generator loaded;
        QByteArray bytes = transformRecord(valid, 2);
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(loaded.serialize(ar), MLoadingFutureVersionException);
        EXPECT_EQ(loaded.optionValues(), kDefaults);
    }
    // No transformation and no line: the panel's rules put Translations and
    // the axes back, and questions come.
    {
        Generator loaded;
        // Every value is within its range, so the record is not refused; it merely selects nothing
        // to ask about. Loading sets positions 4 and 8 to 1, keeps the other values and reports
        // the change through repairedOnLoad.
        QByteArray bytes = transformRecord({0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0});
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_TRUE(loaded.repairedOnLoad());
        EXPECT_EQ(loaded.optionValues(), (Values{0, 1, 2, 0, 1, 0, 0, 0, 1, 0, 0}));
        threadSrand(3);
        EXPECT_NE(loaded.makeQuestion(), nullptr);
    }
}

// Live options out of range (a panel's member set by hand) build nothing
// rather than index a table.
TEST(TransformationsZPCGeneratorTest, LiveOptionsOutOfRangeBuildNothing)
{
    for (int OptionValues::*member : {&OptionValues::m_nGiven, &OptionValues::m_nComplexity,
                                      &OptionValues::m_nRotationDirection}) {
        Generator set;
        // 3 is one past the last valid value. Setting the member directly passes neither
        // setOptionValues nor loading, so generateQuestion is the last place that can stop it.
        set.liveOptions().*member = 3;
        threadSrand(8);
        EXPECT_EQ(set.generateQuestion(), nullptr);
    }
}

TEST(TransformationsZPCGeneratorTest, SpentBudgetsFailTheQuestionNotTheRun)
{
    for (int complexity = 0; complexity < 3; ++complexity) {
        auto set = transformSet({1, 1, 2, complexity, 1, 1, 1, 1, 1, 1, 1});
        // Multiple choice is on, so wrong choices are needed, and with no attempts for them the
        // question has to fail.
        set->setWrongAttemptsForTesting(0);
        threadSrand(4);
        EXPECT_EQ(set->generateQuestion(), nullptr) << complexity;
        // The same set must work again once its limit is restored, which shows that a failed
        // question leaves nothing behind that blocks the next one. The restored limit also makes
        // sure the null below comes from the figure draws alone.
        set->setWrongAttemptsForTesting(Generator::kMaxWrongAttempts);
        EXPECT_NE(set->generateQuestion(), nullptr) << complexity;
        set->setFigureDrawsForTesting(0);
        EXPECT_EQ(set->generateQuestion(), nullptr) << complexity;
    }
}

// Rules of reflections across the axes only: two rules exist, so from the
// 21st attempt the wrong ones come from any kind; none maps the figure onto
// the correct image.
TEST(TransformationsZPCGeneratorTest, WrongRulesNeverGiveTheCorrectImage)
{
    auto set = transformSet({1, 1, 2, 0, 0, 1, 0, 0, 1, 0, 0});
    threadSrand(12);
    for (int q = 0; q < 20; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::set<QString> texts;
        // A question has five choices, so four wrong rules are needed, while the two axes leave
        // just one besides the correct rule. Five different texts therefore show that rules of
        // other kinds were taken in.
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(question->choice(i), nullptr);
            texts.insert(question->choice(i)->typedText().toQString());
        }
        EXPECT_EQ(texts.size(), 5u);
        const QString correct = question->choice(question->correctIndex())->typedText().toQString();
        EXPECT_TRUE(correct.startsWith(QLatin1String("reflection across the "))) << correct.toStdString();
    }
}

TEST(TransformationsZPCGeneratorTest, DilationRulesOfferOtherFactorsOnly)
{
    auto set = transformSet({1, 1, 2, 0, 0, 0, 0, 1, 1, 1, 1});
    threadSrand(21);
    for (int q = 0; q < 30; ++q) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::set<QString> texts;
        for (int i = 0; i < 5; ++i) {
            const QString text = question->choice(i)->typedText().toQString();
            // Wrong choices stay within dilations here, so the kind of the rule does not give the
            // answer away.
            EXPECT_TRUE(text.startsWith(QLatin1String("dilation of "))) << text.toStdString();
            // Whole factors must read as 2 or 3, without a decimal part.
            EXPECT_FALSE(text.endsWith(QLatin1String("2.0")) || text.endsWith(QLatin1String("3.0")));
            texts.insert(text);
        }
        // A set drops duplicates, so five entries mean that no two choices read alike.
        EXPECT_EQ(texts.size(), 5u);
    }
}

TEST(TransformationsZPCGeneratorTest, GraphQuestionsPutTheFigureWhereTheFormSays)
{
    for (int given = 0; given < 3; ++given) {
        auto set = transformSet({0, given, 2, 1, 1, 1, 1, 1, 1, 1, 1});
        threadSrand(30);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_NE(question->workShape(), nullptr);
        const QString overlay = question->answerShape()->description().toQString();
        // The figure on the work graph for a graph, in the key's overlay
        // (grey) otherwise.
        EXPECT_EQ(overlay.contains(QLatin1String("and the figure")), given != 0) << overlay.toStdString();
        const QString prompt = question->prompt().typedText().toQString();
        // An opening parenthesis in the prompt marks coordinates, which belong to form 1 alone.
        // The other two forms must not show them.
        EXPECT_EQ(prompt.contains(QLatin1Char('(')), given == 1) << prompt.toStdString();
    }
}

// A letter over another, or over an axis name, cannot be read: such a
// problem is drawn again.
TEST(TransformationsZPCGeneratorTest, NoLettersOverlapOnTheWorkGraphAndTheKey)
{
    for (int given = 0; given < 3; ++given) {
        auto set = transformSet({0, given, 2, 1, 1, 1, 1, 1, 1, 1, 1});
        threadSrand(uint32_t(60 + given));
        for (int q = 0; q < 25; ++q) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Braces are needed: with parentheses this line would declare a function named key.
            MShape key{CString()};
            // Both shapes go into one, because a letter of the work graph can collide with a
            // letter of the overlay drawn on it. Checking the two apart would miss that.
            key.addShapeCopy(*question->workShape());
            key.addShapeCopy(*question->answerShape());
            EXPECT_FALSE(key.labelsOverlap(0, false)) << given << " " << q;
        }
    }
}

} // namespace transformationszpcgeneratortest
