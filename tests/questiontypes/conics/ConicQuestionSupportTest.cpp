/*
 * Checks the helpers that conic question types share: the store of shapes already shown, the
 * wording of property questions, the test for a proper ellipse, and the reduction of a graph to a
 * red answer key. Most tests run a table of cases through one helper. In the two tests of the
 * shape store the cases share one store, so each accepted shape changes what later cases get and
 * the order of rows matters.
 */
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MEllipse.h"
#include "model/MPreferences.h"
#include "questiontypes/conics/ConicQuestionSupport.h"

#include <gtest/gtest.h>

namespace conicquestionsupporttest {

TEST(ConicQuestionSupportTest, AShapeAlreadyShownIsRefusedAndAnyOtherTaken)
{
    conicquestions::ShownShapes shown;
    EXPECT_TRUE(shown.addIfNew({1, -2, 3, 4}));
    struct Case
    {
        std::vector<double> shape;
        bool taken;
    };
    // Rows run in order against a store that already holds {1, -2, 3, 4}. A difference of 1e-12
    // still counts as the same shape while 0.001 makes a new one, and the order of the numbers
    // matters. The last row is refused only because the row before it was taken.
    const Case cases[] = {
        {{1, -2, 3, 4}, false},
        {{1, -2, 3 + 1e-12, 4}, false},
        {{1, -2, 4, 3}, true},
        {{1, -2, 3, 4.001}, true},
        // A shape of other numbers (a circle's three) is another shape.
        {{1, -2, 3}, true},
        {{4, 3, 2, 1}, true},
        {{4, 3, 2, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown.addIfNew(c.shape), c.taken) << c.shape.size() << " " << c.shape.back();
    }
    // After clearing, the very first shape is taken again, though it was refused in the loop.
    shown.clear();
    EXPECT_TRUE(shown.addIfNew({1, -2, 3, 4}));
}

// A stand-in conic whose shape is its one number; a negative one has none.
struct NumberedConic
{
    double number;
};
// The shape reader handed to ShownShapes: it returns false when the conic has no shape, and then
// leaves the output vector as it was.
bool numberedShape(const NumberedConic& conic, std::vector<double>& shape)
{
    if (conic.number < 0)
        return false;
    // Assignment replaces whatever the vector held, so numbers from an earlier conic cannot
    // linger.
    shape = {conic.number};
    return true;
}

TEST(ConicQuestionSupportTest, AConicWithoutAShapeOrWithAShownOneIsNotTaken)
{
    conicquestions::ShownShapes shown;
    // Restarting records the given conic's shape, which is why the first row below, 2, is already
    // refused.
    shown.restartWith(NumberedConic{2}, &numberedShape);
    struct Case
    {
        double number;
        bool taken;
    };
    // The -1 is refused for having no shape, not for being a repeat. The first 3 is taken and
    // thereby stored, so the second is refused.
    const Case cases[] = {{2, false}, {-1, false}, {3, true}, {3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(shown.addShapeOf(NumberedConic{c.number}, &numberedShape), c.taken) << c.number;
    // Starting again forgets every shape but the new conic's.
    shown.restartWith(NumberedConic{-5}, &numberedShape);
    // The restart with -5 had no shape to record, so the store is empty and 2, refused before, is
    // taken.
    EXPECT_TRUE(shown.addShapeOf(NumberedConic{2}, &numberedShape));
    shown.restartWith(NumberedConic{7}, &numberedShape);
    EXPECT_FALSE(shown.addShapeOf(NumberedConic{7}, &numberedShape));
    // 3 was stored in the loop above, and being taken here shows that the old shapes are gone.
    EXPECT_TRUE(shown.addShapeOf(NumberedConic{3}, &numberedShape));
}

TEST(ConicQuestionSupportTest, APropertyDescriptionNamesThePropertiesOnlyWhileTheyAreShort)
{
    struct Case
    {
        bool sketches;
        QString names;
        const char* description;
    };
    // These are the longest names still written out: 15 characters beside a sketch and 30 without
    // one. One character more, 16 or 31, switches to the general wording.
    const QString fifteen(15, QLatin1Char('a'));
    const QString thirty(30, QLatin1Char('b'));
    const Case cases[] = {
        {true, QString(), "Graphing Circles Given Vertex Form"},
        {true, fifteen, "Circles: Graphing + Finding the aaaaaaaaaaaaaaa"},
        {true, fifteen + QLatin1Char('a'), "Circles: Graphing + Finding Properties"},
        {false, thirty, "Circles: Find the bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
        {false, thirty + QLatin1Char('b'), "Finding Properties of Circles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.toStdString());
        const conicquestions::PropertiesTexts texts =
            conicquestions::propertiesTexts("Circles", c.sketches, c.names, "Vertex Form");
        EXPECT_EQ(texts.description.toStdString(), c.description);
        // A sketch is asked for in the directions exactly when one is drawn.
        EXPECT_EQ(texts.directions.contains(QStringLiteral("ketch")) || texts.directions.startsWith("Graph"),
                  c.sketches);
        EXPECT_EQ(texts.text.startsWith(QStringLiteral("Graph")), c.sketches);
    }
}

TEST(ConicQuestionSupportTest, OnlyAValidEllipseWithTwoSemiAxesIsProper)
{
    const MOrderedPair centre(MExpression(1), MExpression(2));
    EXPECT_TRUE(conicquestions::isProperEllipse(MEllipse(centre, MExpression(3), MExpression(2))));
    // An irrational semi-axis is accepted: sqrt(5) is about 2.236 and so differs from the other
    // one, 2.
    EXPECT_TRUE(conicquestions::isProperEllipse(MEllipse(centre, MExpression("sqrt(5)"), MExpression(2))));
    // Equal semi-axes make a circle, which does not count as a proper ellipse here.
    EXPECT_FALSE(conicquestions::isProperEllipse(MEllipse(centre, MExpression(3), MExpression(3))));
    EXPECT_FALSE(conicquestions::isProperEllipse(MEllipse()));
}

TEST(ConicQuestionSupportTest, TheKeyKeepsOnlyWhatWasDrawnAndTurnsItRed)
{
    const conicquestions::PlaneCache planes(8);
    const MPreferences preferences;
    std::unique_ptr<MGeometryGraph> plane = planes.plane(2880, preferences);
    // Must be read before anything is drawn: it marks where the plane's own elements end and the
    // drawn ones begin, and keepDrawnAsRedKey is told to keep only what follows.
    const int planeElements = plane->elementCount();
    ASSERT_GT(planeElements, 0);
    const MEllipse ellipse(MOrderedPair(MExpression(0), MExpression(0)), MExpression(3), MExpression(2));
    ASSERT_NE(ellipse.drawOnGraph(*plane), nullptr);
    ellipse.drawCentreMark(*plane, 0xFF0000);
    conicquestions::keepDrawnAsRedKey(*plane, planeElements);
    // The curve and the centre mark remain, now at indexes 0 and 1 in the order they were drawn.
    ASSERT_EQ(plane->elementCount(), 2);
    // The curve is a shape with elements of its own, so its colour is read from the first of
    // those, which shows that the recolouring reaches inside it.
    const auto* curve = dynamic_cast<const MShape*>(plane->elementAt(0));
    ASSERT_NE(curve, nullptr);
    // A colour reference keeps red in its low byte, so 0x0000FF is red. The mark was drawn with
    // 0xFF0000 and must have changed as well.
    EXPECT_EQ(curve->elementAt(0)->style().colorRef(), 0x0000FF);
    EXPECT_EQ(plane->elementAt(1)->style().colorRef(), 0x0000FF);
    // The cache hands out copies: the next plane is whole again.
    EXPECT_EQ(planes.plane(2880, preferences)->elementCount(), planeElements);
}

} // namespace conicquestionsupporttest
