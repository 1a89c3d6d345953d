/*
 * Checks the ellipse question generator from its stored options to the finished question. Most
 * tests build a generator from an array of option values, fix the random seed, generate a run of
 * questions and compare texts, spacing, shapes and choices with the ellipse the generator still
 * holds. The loading test instead forges archive records and checks what is refused. Small helpers
 * turn math lists into plain text, expressions into numbers and nested shapes into a flat list, so
 * the checks need not know how a drawing is nested.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleEllipse.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MPropertiesEllipseZPCGenerator.h"
#include "questiontypes/conics/MPropertiesEllipseZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace propertiesellipsegeneratortest {

using Generator = MPropertiesEllipseZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given form, centre at origin, blank graph,
// sketch, marks, vertices, foci, co-vertices, centre, major axis, minor
// axis, latus rectum, eccentricity.
constexpr Values kDefaults = {0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr Values kEasy = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Asks for centre, vertices, foci and co-vertices and has them marked on the sketch; the given
// form is 1.
constexpr Values kMediumMarked = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
// The four numeric properties without any sketch. Form 2 lets the form differ from question to
// question, so tests ask formDrawn() which one was used.
constexpr Values kHard = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
constexpr Values kEccentricityOnly = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr Values kMajorOnly = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
// Nothing asked: the panel never makes it, a stored set may hold it.
constexpr Values kNothingAsked = {1, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

// Builds a generator holding the given options. A refused array is recorded as a failure but does
// not stop the test, and pushOptions() has to follow the setter before the set is used.
std::unique_ptr<Generator> ellipsePropsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Forges a record with arbitrary option values, even ones the setter might refuse. A default
// generator is serialized, its own settings are cut off the end, and the schema number and the
// values are written in their place. This works because the settings are the last part of the
// record and their fingerprint is just as long as they are.
QByteArray ellipsePropsRecord(const Values& options, int schema = 1)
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

QString ellipsePropsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double ellipsePropsNumber(const MExpression& e)
{
    // Starting from NAN means that an evaluation which leaves v untouched fails the comparisons,
    // whereas a start of 0 could pass as a centre at the origin.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// Flattens a drawing depth first. A child shape that has elements is replaced by them, while an
// empty one is kept as a leaf itself. The pointers still belong to the shape, so the list must not
// outlive the question it came from.
void collectEllipsePropsLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    for (const auto& element : shape.elements()) {
        if (const auto* child = dynamic_cast<const MShape*>(element.get()); child && !child->elements().empty())
            collectEllipsePropsLeaves(*child, out);
        else
            out.push_back(element.get());
    }
}

TEST(PropertiesEllipseGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    // The highest value allowed for each option. The given form runs from 0 to 2, so -1 and 3 are
    // tried for it; the others are flags, tried with -1 and 2.
    constexpr Values maximum = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Taken before loading, to show that a refused record changes nothing, even when the
            // bad value comes last and the thirteen before it were good.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = ellipsePropsRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    QByteArray newer = ellipsePropsRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    // Schema 2 is refused although its option values are all good. The same object then loads a
    // schema 1 record, which shows that a failed load leaves it usable.
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
    QByteArray stored = ellipsePropsRecord(kHard);
    CArchive storedArchive(&stored, CArchive::Load);
    set.serialize(storedArchive);
    EXPECT_EQ(set.optionValues(), kHard);
}

TEST(PropertiesEllipseGeneratorTest, EasyEllipsesAreCentredAtTheOriginWithABlankGridAndARedKey)
{
    auto set = ellipsePropsSet(kEasy);
    // The fixed seed makes the run repeatable, so a failure comes back with the same ellipses.
    threadSrand(4);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString("Graph: "));
        EXPECT_EQ(set->effectiveDirections(), CString("Graph each equation."));
        EXPECT_EQ(set->description(), CString("Graphing Ellipses Given Standard Form"));
        EXPECT_EQ(question->spaceAfter(), 480);
        EXPECT_EQ(ellipsePropsNumber(set->ellipse().centre().x), 0.0);
        EXPECT_EQ(ellipsePropsNumber(set->ellipse().centre().y), 0.0);
        EXPECT_TRUE(set->ellipse().fitsInRange(8));
        // Given form 0 means the prompt is the standard equation. Both sides are compared as typed
        // text, which avoids comparing expression trees.
        EXPECT_EQ(ellipsePropsTyped(question->prompt()),
                  ellipsePropsTyped(MMathList(MMathObject(set->ellipse().standardEquation()))));
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        std::vector<const MGeometryElement*> overlay;
        collectEllipsePropsLeaves(*question->answerShape(), overlay);
        // The ellipse alone, nothing of the plane.
        EXPECT_EQ(overlay.size(), size_t(1));
        for (const MGeometryElement* element : overlay) {
            // Colours are stored as 0xBBGGRR, so 0x0000FF is pure red and not blue.
            EXPECT_EQ(element->style().colorRef(), 0x0000FF);
        }
        // The blank plane shows nothing drawn.
        const auto* blank = dynamic_cast<const MGeometryGraph*>(question->workShape());
        // A cast to the wrong type gives null, so this also proves that the work shape is a graph
        // before its alternative text is read.
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->altText(true).toQString().startsWith(QStringLiteral("An empty coordinate plane")))
            << blank->altText(true).c_str();
    }
}

TEST(PropertiesEllipseGeneratorTest, MarkedGraphsDotEveryAskedPointAndLabelThePropertiesStacked)
{
    auto set = ellipsePropsSet(kMediumMarked);
    threadSrand(8);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::vector<const MGeometryElement*> overlay;
        collectEllipsePropsLeaves(*question->answerShape(), overlay);
        int labels = 0;
        int dots = 0;
        for (const MGeometryElement* element : overlay) {
            // The comparison gives 0 or 1, which is added up; one leaf can raise only the counter
            // of its own type.
            labels += dynamic_cast<const MLabel*>(element) != nullptr;
            dots += dynamic_cast<const MPointElement*>(element) != nullptr;
        }
        EXPECT_EQ(labels, 1);
        // Two vertices, two foci, two co-vertices and the centre.
        EXPECT_EQ(dots, 7);
        // Built from the ellipse the generator still holds, that is, the one of the question just
        // made. The captions are looked for in any order.
        const QString properties = ellipsePropsTyped(set->buildProperties(set->ellipse()));
        for (const char* caption : {"Center: ", "Vertices: ", "Co-vertices: ", "Foci: "}) {
            EXPECT_TRUE(properties.contains(QLatin1String(caption))) << properties.toStdString();
        }
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
        }
    }
}

TEST(PropertiesEllipseGeneratorTest, HardAnswersAreFourCaptionedLinesWithUnitsAndARoundedEccentricity)
{
    auto set = ellipsePropsSet(kHard);
    threadSrand(14);
    int scrambled = 0;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Counts the questions whose terms were scrambled, which is form 2 as drawn, not the
        // option value 2 that merely permits it.
        scrambled += set->formDrawn() == 2;
        EXPECT_EQ(question->spaceAfter(), 2800);
        EXPECT_EQ(question->workShape(), nullptr);
        // The limit on the coefficients matters for the rearranged forms only; an equation drawn
        // in standard form is not checked against it.
        if (set->formDrawn() != 0) {
            EXPECT_LE(set->ellipse().maxCoefficient(), 800.0);
        }
        const QString answer = ellipsePropsTyped(*question->choice(question->correctIndex()));
        const QStringList lines = answer.split(QStringLiteral("\r\n"));
        // An assertion rather than an expectation, because the checks below index lines[0] to
        // lines[3] and must not run on a shorter list.
        ASSERT_EQ(lines.size(), 4) << answer.toStdString();
        const MEllipse& e = set->ellipse();
        const double major = ellipsePropsNumber(e.majorAxisLength());
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Major Axis: ")));
        // The singular is used for a length of exactly 1; a length such as 1/2 still takes the
        // plural.
        EXPECT_TRUE(lines[0].endsWith(major == 1 ? QStringLiteral(" unit") : QStringLiteral(" units")));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Minor Axis: ")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Latus Rectum: ")));
        EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Eccentricity: ")));
        // The eccentricity to thousandths.
        const double eccentricity = ellipsePropsNumber(e.eccentricity());
        // For example 0.8660254 becomes 866.0254, is rounded to 866 and divided back to 0.866. The
        // 'g' format drops trailing zeros, so 0.6 is looked for as "0.6" and not as "0.600".
        EXPECT_TRUE(lines[3].contains(QString::number(std::round(eccentricity * 1000) / 1000, 'g', 4)))
            << lines[3].toStdString() << " " << eccentricity;
    }
    // More than 12 of the 30 questions must be scrambled. The bound is loose, since the share
    // depends on the random draws.
    EXPECT_GT(scrambled, 12);
}

TEST(PropertiesEllipseGeneratorTest, OneNumberAloneIsBareAndItsWrongChoicesAreNumbers)
{
    struct NumberCase
    {
        Values options;
        const char* directions;
    };
    const NumberCase cases[] = {
        {kEccentricityOnly, "Identify the eccentricity of each."},
        {kMajorOnly, "Identify the length of the major axis of each."},
    };
    for (const NumberCase& c : cases) {
        auto set = ellipsePropsSet(c.options);
        threadSrand(6);
        // Gathers the wrong answers over all 20 questions of one case. More than 20 different
        // texts are wanted at the end, so the generator cannot get by with the same few numbers
        // each time.
        std::set<QString> wrong;
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
            EXPECT_EQ(question->spaceAfter(), 700);
            const QString answer = ellipsePropsTyped(*question->choice(question->correctIndex()));
            // A caption ends in a colon and a space, so their absence shows that a property asked
            // alone is given without its name.
            EXPECT_FALSE(answer.contains(QStringLiteral(": "))) << answer.toStdString();
            for (int k = 0; k < Generator::kChoiceCount; ++k) {
                const QString text = ellipsePropsTyped(*question->choice(k));
                EXPECT_EQ(text.count(QStringLiteral("\r\n")), 0) << text.toStdString();
                if (k != question->correctIndex()) {
                    // Compared as text, because two wrong choices that read alike would be alike
                    // to the student whatever their inner form.
                    EXPECT_NE(text, answer);
                    wrong.insert(text);
                }
            }
        }
        EXPECT_GT(wrong.size(), size_t(20)) << c.directions;
    }
}

TEST(PropertiesEllipseGeneratorTest, TextsAndSpacingFollowWhatIsAsked)
{
    struct TextCase
    {
        Values options;
        const char* label;
        const char* directions;
        // Lists the properties by name while they are few: three are still named, but the rows
        // with four or more get the general "Properties" wording.
        const char* description;
        // Without a sketch the rows grow by 700 for each property asked: two give 1400, three 2100
        // and four 2800. With a sketch but no blank plane the space is 2400 for one property and
        // 2800 for seven. A sketch alone on a provided plane needs just 480.
        int spacing;
    };
    const TextCase cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}, "Find the center and foci: ", "Identify the center and foci of each.",
         "Ellipses: Find the center and foci", 1400},
        {{0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0}, "Find the center, vertices, and foci: ",
         "Identify the center, vertices, and foci of each.", "Ellipses: Find the center, vertices, and foci", 2100},
        {{0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}, "Graph then find the center: ",
         "Identify the center of each.  Then sketch the graph.", "Ellipses: Graphing + Finding the center", 2400},
        {{0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}, "Graph then find the center, vertices, co-vertices, foci, length of the major axis, length of the minor axis, and length of the latus rectum: ",
         "Identify the center, vertices, co-vertices, foci, length of the major axis, length of the minor axis, and length of the latus rectum of each.  Then sketch the graph.",
         "Ellipses: Graphing + Finding Properties", 2800},
        {kHard, "Find the length of the major axis, length of the minor axis, length of the latus rectum, and eccentricity: ",
         "Identify the length of the major axis, length of the minor axis, length of the latus rectum, and eccentricity of each.",
         "Finding Properties of Ellipses", 2800},
        // Nothing asked is read as a sketch, as the panel would repair it.
        {kNothingAsked, "Graph: ", "Graph each equation.", "Graphing Ellipses Given Any Form", 480},
    };
    for (const TextCase& c : cases) {
        auto set = ellipsePropsSet(c.options);
        // Seeded again for each row, so that a row gives the same question whatever rows stand
        // before it.
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << c.label;
        EXPECT_EQ(question->questionText(), CString(c.label));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(question->spaceAfter(), c.spacing) << c.label;
    }
    // A stored set asking nothing still gets its sketch and blank grid.
    auto nothing = ellipsePropsSet(kNothingAsked);
    threadSrand(3);
    std::unique_ptr<MExpQuestion> question = nothing->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->workShape(), nullptr);
    EXPECT_NE(question->answerShape(), nullptr);
}

TEST(PropertiesEllipseGeneratorTest, WrongSketchesAreOtherEllipsesThatFitTheGrid)
{
    // Multiple choice with a sketch and the vertices asked, and no blank plane, so the choices
    // themselves are graphs.
    auto set = ellipsePropsSet({1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    threadSrand(19);
    for (int i = 0; i < 15; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // Holds centre x, centre y, width and height of each choice's curve, rounded to whole
        // drawing units. Equal outlines collapse into one entry, so a full count at the end proves
        // that no two choices show the same ellipse, the correct one included.
        std::set<std::array<long, 4>> outlines;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            const MMathList* choice = question->choice(c);
            ASSERT_NE(choice, nullptr);
            ASSERT_EQ(choice->itemCount(), 1);
            // The kind has to be settled before the payload is cast to a shape below, since a
            // static_cast makes no check of its own.
            ASSERT_EQ(choice->itemAt(0)->kind(), MathShape);
            std::vector<const MGeometryElement*> leaves;
            collectEllipsePropsLeaves(*static_cast<const MShape*>(choice->itemAt(0)->payload()), leaves);
            int curves = 0;
            for (const MGeometryElement* leaf : leaves) {
                // Grid lines, axes and labels are leaves too; they fail this cast and are passed
                // over.
                const auto* outline = dynamic_cast<const MSimpleEllipse*>(leaf);
                if (!outline)
                    continue;
                ++curves;
                // In drawing units: a 1872-twip plot of 16 units, centred.
                const double unit = 1872.0 / 16;
                // One unit is 1872 / 16 = 117 twips, so the curve has to stay within 7 * 117 = 819
                // of the middle. A centre 2 units to the right (234) with a width of 10 units
                // (1170) reaches 234 + 585 = 819 and just fits.
                EXPECT_LE(std::fabs(outline->centre().x) + outline->axisWidth() / 2, 7 * unit + 1e-6);
                EXPECT_LE(std::fabs(outline->centre().y) + outline->axisHeight() / 2, 7 * unit + 1e-6);
                // Equal axes would make a circle, which is not accepted as a choice here.
                EXPECT_GT(std::fabs(outline->axisWidth() - outline->axisHeight()), 1e-6);
                outlines.insert({std::lround(outline->centre().x), std::lround(outline->centre().y),
                                 std::lround(outline->axisWidth()), std::lround(outline->axisHeight())});
            }
            // Exactly one curve for each choice; without this a graph lacking its ellipse would
            // show up only as a wrong outline count.
            EXPECT_EQ(curves, 1);
        }
        EXPECT_EQ(outlines.size(), size_t(Generator::kChoiceCount));
    }
}

} // namespace propertiesellipsegeneratortest
