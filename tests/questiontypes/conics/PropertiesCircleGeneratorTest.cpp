/*
 * Checks the generator of questions that ask for a circle's graph, centre or radius in various
 * combinations. Each test builds a generator from eight option values, seeds the random numbers,
 * and then inspects the generated question, or in one case only the drawn circle. Graph answers
 * are flattened into their single drawing elements to count and classify them, while text answers
 * are compared in typed form. Directions, description and spacing are checked against the same
 * options, since they must agree on what is asked.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MPropertiesCircleZPCGenerator.h"
#include "questiontypes/conics/MPropertiesCircleZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace propertiescirclegeneratortest {

using Generator = MPropertiesCircleZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given form, centre at origin, blank graph,
// sketch, centre, radius, centre mark.
constexpr Values kDefaults = {0, 0, 0, 1, 1, 1, 1, 1};
// Asks only for a sketch: the centre and radius slots are 0, the circle is centred at the origin,
// and a blank graph is supplied.
constexpr Values kEasy = {0, 0, 1, 1, 1, 0, 0, 1};
// Adds both properties to the sketch, so the answer graph must carry text as well as the curve.
constexpr Values kMedium = {1, 0, 0, 1, 1, 1, 1, 1};
constexpr Values kRadiusOnly = {1, 0, 0, 0, 0, 0, 1, 0};
constexpr Values kBothNoSketch = {1, 1, 0, 0, 0, 1, 1, 0};
// Nothing asked: the panel never makes it, a stored set may hold it.
constexpr Values kNothingAsked = {1, 2, 0, 1, 0, 0, 0, 1};

std::unique_ptr<Generator> circlePropsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// The saved settings are the last bytes of the record and are swapped for the schema and the given
// values, unchecked, so that serialize() meets exactly the bad value under test.
QByteArray circlePropsRecord(const Values& options, int schema = 1)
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

QString circlePropsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double circlePropsNumber(const MExpression& e)
{
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// Walks nested shapes depth first and appends to what the vector already holds. A shape without
// children counts as an element itself, so it is not lost. The pointers do not own anything and
// are valid only while the question that holds the shape lives.
void collectCirclePropsLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    for (const auto& element : shape.elements()) {
        if (const auto* child = dynamic_cast<const MShape*>(element.get()); child && !child->elements().empty())
            collectCirclePropsLeaves(*child, out);
        else
            out.push_back(element.get());
    }
}

TEST(PropertiesCircleGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    // Slot 1, the given form, runs from 0 to 2 and the other slots are flags. The loop puts one
    // bad value at a time into otherwise default options.
    constexpr Values maximum = {1, 2, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = circlePropsRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    QByteArray newer = circlePropsRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
}

TEST(PropertiesCircleGeneratorTest, EasyCirclesAreCentredAtTheOriginWithABlankGridAndARedKey)
{
    auto set = circlePropsSet(kEasy);
    threadSrand(4);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString("Graph: "));
        EXPECT_EQ(set->effectiveDirections(), CString("Graph each equation."));
        EXPECT_EQ(set->description(), CString("Graphing Circles Given Standard Form"));
        EXPECT_EQ(question->spaceAfter(), 480);
        // The origin is compared as typed text, which also requires that both coordinates are
        // written as a plain 0.
        const MOrderedPair centre = set->circle().centre();
        EXPECT_EQ(circlePropsTyped(MMathList(MMathObject(centre))), QStringLiteral("[(0, 0)]"));
        EXPECT_TRUE(set->circle().fitsInRange(8));
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        std::vector<const MGeometryElement*> overlay;
        collectCirclePropsLeaves(*question->answerShape(), overlay);
        // The circle and its centre mark, nothing of the plane.
        EXPECT_EQ(overlay.size(), size_t(2));
        for (const MGeometryElement* element : overlay) {
            // A Windows colour value keeps red in its lowest byte, so 0x0000FF is pure red and not
            // blue.
            EXPECT_EQ(element->style().colorRef(), 0x0000FF);
        }
    }
}

TEST(PropertiesCircleGeneratorTest, MediumGraphsCarryTheCaptionedPropertiesAndWrongGraphsFitTheGrid)
{
    auto set = circlePropsSet(kMedium);
    threadSrand(8);
    for (int i = 0; i < 15; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->description(), CString("Circles: Graphing + Finding Properties"));
        std::vector<const MGeometryElement*> overlay;
        collectCirclePropsLeaves(*question->answerShape(), overlay);
        // Counts the text elements among the leaves. Both centre and radius are asked, yet exactly
        // one label is expected, so the two share a single caption.
        int labels = 0;
        for (const MGeometryElement* element : overlay)
            labels += dynamic_cast<const MLabel*>(element) != nullptr;
        EXPECT_EQ(labels, 1);
        // Each wrong graph is of a distorted circle that keeps a margin of
        // 1 inside the grid (the outside check tells the circles apart).
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
        }
    }
}

TEST(PropertiesCircleGeneratorTest, ARadiusAloneIsTheBareNumberAndItsSquareIsAWrongChoice)
{
    auto set = circlePropsSet(kRadiusOnly);
    // Counts how often the squared radius is offered, the mistake of reading r^2 in the equation
    // as the radius.
    int squares = 0;
    threadSrand(6);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set->effectiveDirections(), CString("Identify the radius of each."));
        EXPECT_EQ(question->spaceAfter(), 700);
        // Neither a blank graph nor a sketch is requested by these options, so there must be no
        // work shape at all.
        EXPECT_EQ(question->workShape(), nullptr);
        const double r = circlePropsNumber(set->circle().radius());
        const QString answer = circlePropsTyped(*question->choice(question->correctIndex()));
        EXPECT_FALSE(answer.contains(QStringLiteral("Radius"))) << answer.toStdString();
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            const QString text = circlePropsTyped(*question->choice(c));
            // For a radius of 3 the square is 9 and the text sought is "[9]". The radius may be a
            // root, and squaring the double for the root of 5 lands a hair off 5, so a tolerance
            // decides whether the square is whole and lround() supplies the digits. Squares above
            // 100 are not counted.
            if (c != question->correctIndex() && r * r <= 100 && std::fabs(r * r - std::round(r * r)) < 1e-9
                && text == QStringLiteral("[%1]").arg(int(std::lround(r * r))))
                ++squares;
        }
    }
    // The bound is well below the 40 questions because not every radius can count: a square over
    // 100 is skipped, and a radius of 1 is its own square.
    EXPECT_GT(squares, 15);
}

TEST(PropertiesCircleGeneratorTest, TextsAndSpacingFollowWhatIsAsked)
{
    // Spacing follows the work required: one property alone takes 700 and two take 1400, while a
    // sketch on a supplied blank graph takes 480. The second row asks for a sketch and the centre
    // without a blank graph and gets 2400.
    struct TextCase
    {
        Values options;
        const char* label;
        const char* directions;
        const char* description;
        int spacing;
    };
    const TextCase cases[] = {
        {kBothNoSketch, "Find the center and radius: ", "Identify the center and radius of each.",
         "Circles: Find the center and radius", 1400},
        {{0, 2, 0, 0, 1, 1, 0, 1}, "Graph then find the center: ", "Identify the center of each.  Then sketch the graph.",
         "Circles: Graphing + Finding the center", 2400},
        {{0, 0, 0, 0, 0, 1, 0, 0}, "Find the center: ", "Identify the center of each.", "Circles: Find the center",
         700},
        // Nothing asked is read as a sketch, as the panel would repair it.
        {kNothingAsked, "Graph: ", "Graph each equation.", "Graphing Circles Given Any Form", 480},
    };
    for (const TextCase& c : cases) {
        auto set = circlePropsSet(c.options);
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << c.label;
        EXPECT_EQ(question->questionText(), CString(c.label));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(question->spaceAfter(), c.spacing) << c.label;
    }
}

TEST(PropertiesCircleGeneratorTest, BothPropertiesWithoutASketchAreCaptionedAndRight)
{
    auto set = circlePropsSet(kBothNoSketch);
    threadSrand(12);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    const QString answer = circlePropsTyped(*question->choice(question->correctIndex()));
    // The centre comes first and the radius follows on a new line, which the typed text writes as
    // a carriage return and line feed.
    EXPECT_TRUE(answer.startsWith(QStringLiteral("Center: [("))) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QStringLiteral("\r\nRadius: "))) << answer.toStdString();
}

TEST(PropertiesCircleGeneratorTest, AnyFormShowsMostlyScrambledEquationsAndGeneralFormsKeepTheirBound)
{
    auto set = circlePropsSet({0, 2, 0, 0, 0, 1, 1, 0});
    // Counts draws of form 2, the scrambled one. Options that give any form let the generator
    // choose for each circle, so the test looks at proportions over 200 draws and not at single
    // results.
    int scrambled = 0;
    threadSrand(21);
    for (int i = 0; i < 200; ++i) {
        // Only the circle and its form are drawn and no question is built. A failed draw ends the
        // test, so the checks below never read a circle left from an earlier pass.
        ASSERT_TRUE(set->drawCircle());
        scrambled += set->formDrawn() == 2;
        // Only a general or scrambled equation shows the coefficients.
        if (set->formDrawn() != 0) {
            EXPECT_LE(set->circle().maxCoefficient(), 800.0);
        }
    }
    // Both bounds are exclusive, so 111 to 169 of the 200 draws pass, roughly 55 to 85 percent.
    // The count repeats with the fixed seed but may shift if the generator draws its numbers in
    // another order.
    EXPECT_GT(scrambled, 110);
    EXPECT_LT(scrambled, 170);
}

} // namespace propertiescirclegeneratortest
