/*
 * Checks the words an MShape gives for itself: the notation markup read from its name, the noun
 * for its kind, and the alternative text joined from its description, its parts and its children.
 * Figures are built by hand, and child names such as "T Side 1 Tick 2" tell the shape what role a
 * part plays, so the names are real input here. Where labels appear, the expected text is put
 * together from their own altText, so a change in how a label reads does not break these tests.
 * Children go to their parent through addElement, which takes ownership.
 */
#include "geometry/MShape.h"

#include "core/CObject.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

MLabel* textLabel(const char* text, const char* name)
{
    return new MLabel(CString(text), MPoint(), MLabel::AlignCentred, name);
}

// The child has a description and no parts, so whatever text it adds to its parent comes from the
// description.
MShape* describedShape(const char* description, const char* name)
{
    auto* shape = new MShape(name);
    shape->setDescription(description);
    return shape;
}

// The arcs share one geometry, radius 50 from 0 to 60 degrees, so the name is what decides which
// angle a mark is counted for.
MSimpleArc* arcMark(const char* name)
{
    return new MSimpleArc(MPoint(0, 0), 50, 0, 60, name, false);
}

} // namespace

// --- Notation markup -------------------------------------------------------------------

TEST(MShapeMarkup, NotationShapesWriteTheirNotation)
{
    // An empty string in `latex` or `ascii` means that the name has no markup in that format; the
    // same field then gives the expected answer of supportsMarkup.
    struct Row
    {
        const char* name;
        const char* latex;
        const char* ascii;
    };
    // The two line rows show that the keyword is read without regard to case. Arcs and circles
    // have a LaTeX form but no AsciiMath one. The name A1, with a digit in it, is wrapped in
    // \textit for LaTeX and has no AsciiMath either.
    const std::vector<Row> rows = {
        {"ManualEdit=[ray P]", "\\overrightarrow P", "vecP"},
        {"ManualEdit=[segment AB]", "\\overline{AB}", "bar(AB)"},
        {"ManualEdit=[line AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"ManualEdit=[LINE AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"ManualEdit=[angle B]", "\\angle B", "/_B"},
        {"ManualEdit=[measure of angle B]", "m\\angle B", "m/_B"},
        {"ManualEdit=[measure of segment AB]", "AB", "AB"},
        {"ManualEdit=[arc AB]", "\\overarc{AB}", ""},
        {"ManualEdit=[measure of arc AB]", "m\\overarc{AB}", ""},
        {"ManualEdit=[length of arc AB]", "l\\overarc{AB}", ""},
        {"ManualEdit=[circle O]", "\\circledot O", ""},
        // Not one bracket group, no notation text, no keyword, no name.
        {"ManualEdit=[line AB] [x]", "", ""},
        {"ManualEdit=[line AB", "", ""},
        {"ManualEdit=", "", ""},
        {"[line AB]", "", ""},
        {"ManualEdit=[polygon ABC]", "", ""},
        {"ManualEdit=[line ]", "", ""},
        {"ManualEdit=[segment A1]", "\\overline{\\textit{A1}}", ""},
    };
    for (const Row& row : rows) {
        MShape shape(row.name);
        EXPECT_EQ(shape.markup(MarkupLatex), CString(row.latex)) << row.name;
        EXPECT_EQ(shape.markup(MarkupAsciiMath), CString(row.ascii)) << row.name;
        EXPECT_EQ(shape.supportsMarkup(MarkupLatex), *row.latex != '\0') << row.name;
        // MarkupShorter is expected to follow LaTeX, not AsciiMath: for "[circle O]" it is
        // supported although the AsciiMath text is empty.
        EXPECT_EQ(shape.supportsMarkup(MarkupShorter), *row.latex != '\0') << row.name;
        EXPECT_EQ(shape.supportsMarkup(MarkupAsciiMath), *row.ascii != '\0') << row.name;
    }

    MShape named("Plain");
    // The bracket group alone is enough here, whereas the row "[line AB]" shows that as a
    // constructor name it gives nothing without the "ManualEdit=" in front.
    named.setManualEditName("[ray P]");
    EXPECT_EQ(named.markup(MarkupLatex), CString("\\overrightarrow P"));
}

// --- Kind nouns --------------------------------------------------------------------------

TEST(MShapeDescriptions, KindNounFollowsTheRegisteredClass)
{
    struct Row
    {
        const char* className;
        const char* noun;
    };
    const std::vector<Row> rows = {
        {"MShape", ""},
        {"MLineSegment", "a line segment"},
        {"MPolygon", "a polygon"},
        {"MTriangle", "a triangle"},
        {"MCircle", "a circle"},
        {"MArc", "an arc"},
        {"MPolyLine", "a curve"},
        {"MBezierFigure", "a figure"},
        {"MSpiral", "a spiral"},
        {"MParallelAndTransversal", "parallel lines cut by a transversal"},
    };
    for (const Row& row : rows) {
        // Going through the registry by class name tests the objects that a lookup makes, so a
        // class that is missing there fails here as well. The caller owns what createObject
        // returns.
        const CRuntimeClass* record = findRuntimeClass(row.className);
        ASSERT_NE(record, nullptr) << row.className;
        std::unique_ptr<CObject> object(record->createObject());
        const auto* shape = dynamic_cast<const MShape*>(object.get());
        ASSERT_NE(shape, nullptr) << row.className;
        EXPECT_EQ(shape->kindNoun(), CString(row.noun)) << row.className;
    }
}

// --- Part descriptions ------------------------------------------------------------------

TEST(MShapeDescriptions, TriangleWithLabelsTicksAndARightAngleMark)
{
    MShape triangle("T");
    triangle.setDescription("a triangle");
    auto* a = triangle.addElement(textLabel("A", "T Point 1 Label"));
    auto* b = triangle.addElement(textLabel("B", "T Point 2 Label"));
    auto* c = triangle.addElement(textLabel("C", "T Point 3 Label"));
    // The side is itself a shape: its label and ticks are added to it, not to the triangle, and
    // are reported as one phrase, "5 with 2 tick marks".
    auto* side = triangle.addElement(new MLineSegment(0, 0, 100, 0, "T Side 1"));
    auto* five = side->addElement(textLabel("5", "T Side 1 Label"));
    side->addElement(new MSimpleLineSegment(50, -5, 50, 5, "T Side 1 Tick 1"));
    side->addElement(new MSimpleLineSegment(55, -5, 55, 5, "T Side 1 Tick 2"));
    triangle.addElement(new MLineSegment(100, 0, 0, 100, "T Side 2"));
    triangle.addElement(new MLineSegment(0, 100, 0, 0, "T Side 3"));
    // The bracket counts as one mark, and its name gives the angle number 2. Its line "Part 1"
    // must not show up as a further part in the text.
    auto* bracket = triangle.addElement(new MShape("T Angle 2 Right Angle Bracket"));
    bracket->addElement(new MSimpleLineSegment(0, 10, 10, 10, "T Angle 2 Right Angle Bracket Part 1"));

    // Sides 2 and 3 carry no label and no tick, so the list of sides names side 1 alone.
    const CString expected = "a triangle with vertices labeled " + a->altText(false) + ", " + b->altText(false) + ", "
        + c->altText(false) + "; sides: " + five->altText(false) + " with 2 tick marks; a right-angle mark at angle 2";
    // Without this check, labels with empty texts would make both sides of the next comparison
    // equally empty and it would still pass.
    ASSERT_FALSE(a->altText(false).isEmpty());
    EXPECT_EQ(triangle.altText(false), expected);

    bool described = false;
    EXPECT_FALSE(triangle.describeParts(false, described).isEmpty());
    EXPECT_TRUE(described);

    // Answer-coloured parts stay out unless answers are asked for.
    c->style().setColor(MElementStyle::AnswerColorRef);
    // C is the last vertex, so its text stands between ", " and ";". The pattern takes
    // altText(true) in both checks, because a label in the answer colour may have no text when
    // answers are not asked for. A result of -1 means not found.
    EXPECT_EQ(triangle.altText(false).find(", " + c->altText(true) + ";"), -1);
    EXPECT_NE(triangle.altText(true).find(", " + c->altText(true) + ";"), -1);
}

TEST(MShapeDescriptions, BareSidesLeaveTheKindNounAlone)
{
    MShape polygon("P");
    polygon.setDescription("a polygon");
    for (const char* name : {"P Side 1", "P Side 2", "P Side 3"})
        polygon.addElement(new MLineSegment(0, 0, 10, 10, name));
    bool described = false;
    // The text and the flag answer different questions: an empty text with `described` true means
    // that the parts were recognised but there is nothing worth saying about them.
    EXPECT_EQ(polygon.describeParts(false, described), CString());
    EXPECT_TRUE(described) << "unlabelled sides still count as described";
    EXPECT_EQ(polygon.altText(false), CString("a polygon"));

    // A side with ticks and no label.
    auto* side = static_cast<MShape*>(polygon.elementAt(0));
    // Element 0 is the MLineSegment "P Side 1", which is an MShape, so the downcast holds. One
    // tick is enough to bring the side into the text, in the singular form "1 tick mark".
    side->addElement(new MSimpleLineSegment(0, 0, 1, 1, "P Side 1 Tick 1"));
    EXPECT_EQ(polygon.altText(false), CString("a polygon with sides: an unlabeled side with 1 tick mark"));

    // A bisector is not a side.
    MShape bisected("B");
    bisected.addElement(new MLineSegment(0, 0, 10, 10, "B Side 1 Bisector"));
    // `described` is still true from the earlier call, so expecting false also proves that
    // describeParts writes the flag when it recognises nothing.
    EXPECT_EQ(bisected.describeParts(false, described), CString());
    EXPECT_FALSE(described);
}

TEST(MShapeDescriptions, AngleMarksAreCountedPerAngle)
{
    MShape figure("Q");
    auto* label = figure.addElement(textLabel("x", "Q Angle 3 Label"));
    figure.addElement(arcMark("Q Angle 1 Arc 1"));
    figure.addElement(arcMark("Q Angle 1 Arc 2"));
    // Angles 1, 4 and 12 are reported by number. Angle 13, angle 123 and the bare "Arc" have no
    // entry of their own and end up together in "3 angle arc marks", which also shows that 123 is
    // not read as 12.
    figure.addElement(arcMark("Q Angle 13 Arc"));
    figure.addElement(arcMark("Arc"));
    figure.addElement(arcMark("Q Angle 12 Arc"));
    figure.addElement(arcMark("Q Angle 123 Arc"));
    figure.addElement(new MShape("Q Right Angle Bracket"));
    figure.addElement(new MShape("Q Angle 4 Right Angle Bracket"));
    // This line is named as a part of a bracket, not as a bracket, so the count stays at "1
    // right-angle mark".
    figure.addElement(new MSimpleLineSegment(0, 0, 1, 0, "Q Right Angle Bracket Part 1"));
    auto* circle = figure.addElement(new MSimpleCircle(0, 0, 5, "inner"));
    circle->setDescription("a small circle");
    // The diagonal has neither a role that is reported nor a description, and the expected text
    // leaves it out.
    figure.addElement(new MLineSegment(0, 0, 5, 5, "Q Diagonal"));

    bool described = false;
    const CString expected = "angles labeled " + label->altText(false)
        + "; 2 arc marks on angle 1; a right-angle mark at angle 4; 1 arc mark on angle 12"
          "; 3 angle arc marks; 1 right-angle mark; a small circle";
    EXPECT_EQ(figure.describeParts(false, described), expected);
    EXPECT_TRUE(described);
    EXPECT_EQ(figure.altText(false), expected) << "no kind noun to lead";
}

// --- Sentences and fallbacks ------------------------------------------------------------

TEST(MShapeDescriptions, SentencesNounPhrasesAndChildTexts)
{
    struct Row
    {
        const char* what;
        const char* description;
        std::vector<const char*> childDescriptions;
        const char* expected;
    };
    // A text ending in a full stop counts as a sentence. Sentences are joined with two spaces and
    // push out children that are not sentences. "A blank number line." loses the word "blank" once
    // a child's sentence follows, but keeps it when the child is no sentence. In the fourth row
    // the plain "a line segment" is dropped between "second" and "third".
    const std::vector<Row> rows = {
        {"a sentence and the children's sentences", "A blank number line.",
         {"On the number line: 3.", "not a sentence", "Another."},
         "A number line.  On the number line: 3.  Another."},
        {"a sentence alone", "A blank number line.", {"no full stop"}, "A blank number line."},
        {"a noun phrase with child texts", "a figure", {"a small circle", "a dot"}, "a figure with a small circle, a dot"},
        {"child texts after a sentence", "", {"First.", "second", "a line segment", "third"}, "First.  second, third"},
        {"number line marks among the parts", "",
         {"A blank number line", "On the number line: 3"}, "A number line, On the number line: 3"},
        {"nothing at all", "", {}, ""},
    };
    for (const Row& row : rows) {
        MShape shape("S");
        shape.setDescription(row.description);
        // The children share the name "child", which names no role, so they can be told apart by
        // their descriptions alone.
        for (const char* child : row.childDescriptions)
            shape.addElement(describedShape(child, "child"));
        EXPECT_EQ(shape.altText(false), CString(row.expected)) << row.what;
    }
}

TEST(MShapeDescriptions, AnswerColouredShapesSayNothingUnlessAnswersAreAsked)
{
    MShape shape("S");
    shape.setDescription("a triangle");
    // The second argument is the alpha: a half-transparent answer colour must still count as the
    // answer colour.
    shape.style().setColor(MElementStyle::AnswerColorRef, 128);
    EXPECT_EQ(shape.altText(false), CString());
    EXPECT_EQ(shape.altText(true), CString("a triangle"));
}
