// The simplifier on whole documents: preprocessing, the clean-up passes, the
// two pipelines, regrouping and the writer, compared as written text.

#include "view/svg/MSvgSimplifier.h"
#include "view/svg/SvgWriter.h"

#include <QRect>
#include <QSize>
#include <cstring>
#include <gtest/gtest.h>

namespace svgsimplifiertest {

// Feeds small SVG fragments to the simplifier, lets one pass, a few passes or a whole pipeline
// change the document in place, and compares the text written afterwards with the expected text.
// The root tag here and the two helpers below frame the fragments on the way in and strip that
// frame on the way out. Since passes change the document they work on, the table-driven tests for
// them build a new simplifier per case. Attributes are written sorted by name, so expected text
// may order them differently from its input.
const QString kOpen = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">");

// The content goes in verbatim between the root's tags, so it has to be well-formed XML with its
// own escapes. Empty content gives a root without children. The caller owns the result.
std::unique_ptr<MSvgSimplifier> simplifierOf(const QString& content)
{
    return std::make_unique<MSvgSimplifier>((kOpen + content + QStringLiteral("</svg>")).toUtf8());
}

// The written document on one line, without the declaration and the root's
// namespace, so that expectations read like the input.
std::string writtenContent(const MSvgSimplifier& simplifier)
{
    // With -1 the writer puts no line break anywhere, not even after the declaration, so the cut
    // below leaves text that starts at the root tag.
    const QByteArray bytes = simplifier.toBytes(-1);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a string. If the declaration is absent the failure is recorded, and the cut still
    // takes as many bytes off the front.
    EXPECT_TRUE(bytes.startsWith(kSvgXmlDeclaration));
    QString text = QString::fromUtf8(bytes.mid(int(std::strlen(kSvgXmlDeclaration))));
    // The pattern starts with the space before the attribute, so a root with nothing else becomes
    // a bare svg tag.
    text.replace(QStringLiteral(" xmlns=\"http://www.w3.org/2000/svg\""), QString());
    return text.toStdString();
}

// One row of a table. The input is a fragment for simplifierOf, without a root, while the expected
// text includes the svg root as writtenContent returns it.
struct DocumentCase
{
    // Printed with a failed comparison, which otherwise would not tell which row of the loop it
    // came from.
    const char* name;
    const char* input;
    const char* expected;
};

// --- Writer -----------------------------------------------------------------

TEST(SvgWriterTest, IndentationAndTextContent)
{
    // The XML comment between the two elements is in none of the expected texts: the writer drops
    // it.
    const auto simplifier = simplifierOf(QStringLiteral("<g><path d=\"M0,0\"/><!-- note --><text>t u</text></g>"));
    const QByteArray declaration(kSvgXmlDeclaration);
    const QByteArray ns = " xmlns=\"http://www.w3.org/2000/svg\"";
    // A negative indentation means one line, 0 means line breaks without leading spaces, and a
    // positive number is the count of spaces per level: with 2, the path at depth two gets four.
    // The text element stays on one line in each form, since a break inside it would become part
    // of its content. Nothing follows the closing root tag.
    const std::pair<int, QByteArray> cases[] = {
        {-1, declaration + "<svg" + ns + "><g><path d=\"M0,0\"/><text>t u</text></g></svg>"},
        {0, declaration + "\n<svg" + ns + ">\n<g>\n<path d=\"M0,0\"/>\n<text>t u</text>\n</g>\n</svg>"},
        {2, declaration + "\n<svg" + ns + ">\n  <g>\n    <path d=\"M0,0\"/>\n    <text>t u</text>\n  </g>\n</svg>"},
    };
    // Compares the raw bytes, so the declaration and namespace are checked too. The same document
    // is written three times, which also shows that writing leaves it unchanged.
    for (const auto& [indentation, expected] : cases)
        EXPECT_EQ(simplifier->toBytes(indentation), expected) << indentation;
}

// Covers what the writer escapes, the order of attributes, and the root's size attributes.
TEST(SvgWriterTest, EscapesAndSortsAttributes)
{
    // The value of b is read as q, a double quote, an ampersand and both angle brackets. It is
    // written between double quotes whatever the input used, so the double quote needs its escape;
    // the closing angle bracket needs none. The input names b first, the output a.
    const auto escaped = simplifierOf(QStringLiteral("<text b='q\"&amp;&lt;&gt;' a=\"1\">x&amp;y&lt;z&gt;</text>"));
    EXPECT_EQ(writtenContent(*escaped), std::string("<svg><text a=\"1\" b=\"q&quot;&amp;&lt;>\">x&amp;y&lt;z></text></svg>"));

    // What must survive a reader: the end of a marked section in text, and
    // line breaks and tabs in attribute values.
    const auto awkward = simplifierOf(QStringLiteral("<text a=\"x&#10;y&#9;z&#13;\">[[a]]&gt;b</text>"));
    // Here the closing bracket is escaped, unlike above, because it follows two square brackets,
    // and XML forbids that sequence in character data.
    EXPECT_EQ(writtenContent(*awkward), std::string("<svg><text a=\"x&#10;y&#9;z&#13;\">[[a]]&gt;b</text></svg>"));
    // An XML reader turns a raw line break or tab in an attribute value into a space. Reading the
    // output back would therefore show a loss if the writer had put out the characters instead of
    // their references.
    MSvgSimplifier reread(awkward->toBytes(-1));
    EXPECT_EQ(writtenContent(reread), writtenContent(*awkward));

    // No content, so the root has no children and is written as a single self-closing tag.
    auto sized = simplifierOf(QString());
    sized->setSize(QSize(106, 64));
    // The view box is written as x, y, width, height, so a negative origin has to keep its signs:
    // -2 -42 106 64.
    sized->setViewBox(QRect(-2, -42, 106, 64));
    EXPECT_EQ(QString::fromUtf8(sized->toBytes(-1)),
              QString::fromLatin1(kSvgXmlDeclaration)
                  + QLatin1String("<svg height=\"64\" viewBox=\"-2 -42 106 64\" width=\"106\" "
                                  "xmlns=\"http://www.w3.org/2000/svg\"/>"));
}

// The writer has two ways out: its own format for the node kinds it knows, and the DOM's text for
// a document with any other kind, here a processing instruction.
TEST(SvgWriterTest, UnknownNodesAndBrokenInputFallBackToTheDomText)
{
    MSvgSimplifier withInstruction(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><svg><?mark here?><path d=\"M0,0\"/></svg>");
    const QByteArray fallback = withInstruction.toBytes(-1);
    EXPECT_TRUE(fallback.contains("<?mark here?>")) << fallback.constData();
    // The input's own declaration, with its standalone part, is not carried into the fallback
    // text.
    EXPECT_FALSE(fallback.contains("standalone")) << fallback.constData();

    // The group is closed by the root's end tag, so the input is not well-formed. Preprocessing,
    // simplifying and sizing must all return normally on what the parser left, and setSize must
    // not bring a root into being.
    MSvgSimplifier broken("<svg><g></svg>");
    broken.preprocess();
    broken.simplify();
    broken.setSize(QSize(5, 5));
    EXPECT_FALSE(broken.toBytes(-1).contains("<svg"));
}

// --- Inheritance ------------------------------------------------------------

TEST(SvgInheritanceTest, ValuesComeFromTheNearestCarrier)
{
    const auto simplifier = simplifierOf(QStringLiteral(
        "<g fill=\"none\" stroke=\"#000\" stroke-width=\"3\"><g stroke=\"none\"><path id=\"deep\" stroke-width=\"2\"/>"
        "</g><path id=\"shallow\" fill=\"red\"/></g><path id=\"top\"/>"));
    const QDomElement root = simplifier->document().documentElement();
    // Searches by hand because QDomDocument::elementById returns a null element whatever it is
    // asked for: the DOM classes do not know which attributes are ids. A missing id gives a null
    // element, which the ASSERT in the loop catches.
    auto byId = [&](const char* id) {
        const QDomNodeList paths = root.elementsByTagName(QStringLiteral("path"));
        for (int i = 0; i < paths.count(); ++i) {
            if (paths.item(i).toElement().attribute(QStringLiteral("id")) == QLatin1String(id))
                return paths.item(i).toElement();
        }
        return QDomElement();
    };
    struct Case
    {
        const char* id;
        const char* attribute;
        // What the element would get from its ancestors, or the property's default when no
        // ancestor has the attribute. A property without a fixed default yields the marker text in
        // the last row.
        const char* inherited;
        // Unlike the inherited value, this and the next flag do count the element's own attribute:
        // "shallow" inherits a fill of none but is red itself, so the answer is false.
        bool fillNone;
        bool strokeNone;
    };
    // For "deep" the inner group has no stroke-width, so the 3 comes from the outer group, while
    // the inner stroke of none hides the outer #000. "top" has no group above it and gets the
    // defaults: a black fill and no stroke.
    const Case cases[] = {
        // The element's own value is not consulted.
        {"deep", "stroke-width", "3", true, true},
        {"shallow", "fill", "none", false, false},
        {"top", "fill", "#000", false, true},
        {"top", "font-family", "<Depends>", false, true},
    };
    for (const Case& c : cases) {
        const QDomElement e = byId(c.id);
        ASSERT_FALSE(e.isNull()) << c.id;
        EXPECT_EQ(MSvgSimplifier::inheritedValue(e, QString::fromLatin1(c.attribute)), QLatin1String(c.inherited)) << c.id;
        EXPECT_EQ(MSvgSimplifier::fillIsNone(e), c.fillNone) << c.id;
        EXPECT_EQ(MSvgSimplifier::strokeIsNone(e), c.strokeNone) << c.id;
    }
    // A textarea counts as text, and it is found two levels down.
    EXPECT_TRUE(containsText(simplifierOf(QStringLiteral("<g><g><textarea/></g></g>"))->document().documentElement()));
    // The parent of "top" is the root, whose descendants are groups and paths.
    EXPECT_FALSE(containsText(byId("top").parentNode()));
}

// The exception lets two paths that differ in their data alone count as equal.
TEST(SvgInheritanceTest, AttributesEqualAllowsOneException)
{
    const auto simplifier = simplifierOf(QStringLiteral(
        "<path d=\"1\" fill=\"red\"/><path d=\"2\" fill=\"red\"/><path d=\"1\" fill=\"red\" id=\"x\"/><path d=\"1\"/>"));
    QList<QDomElement> p;
    for (QDomElement e = simplifier->document().documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        p.append(e);
    // The data differs, 1 against 2, but it is the excepted attribute, and the fill is the same.
    EXPECT_TRUE(attributesEqual(p[0], p[1], QStringLiteral("d")));
    EXPECT_FALSE(attributesEqual(p[0], p[1], QString()));
    // The data is equal here; the second path has an id that the first lacks. The next check is
    // the reverse, where the second lacks the fill, so the comparison must notice a surplus on
    // either side.
    EXPECT_FALSE(attributesEqual(p[0], p[2], QStringLiteral("d")));
    EXPECT_FALSE(attributesEqual(p[0], p[3], QStringLiteral("d")));
}

// --- Preprocessing and clean-up passes --------------------------------------

TEST(SvgCleanUpTest, TextSpacingAndXmlSpace)
{
    // Without preserve a reader strips leading spaces and collapses runs, so such spaces become
    // no-break ones: a leading space turns into one, and of three spaces the middle one does. With
    // preserve the text is untouched, and the attribute goes only where it has no effect, as with
    // single spaces between words. The nearest xml:space decides, so default on the text wins over
    // preserve on its group. Text in the Symbol font keeps its plain spaces, whether the font is
    // set on the text or on a group above.
    const DocumentCase cases[] = {
        {"leading space", "<text xml:space=\"preserve\"> a</text>", "<svg><text xml:space=\"preserve\"> a</text></svg>"},
        {"single spaces", "<text xml:space=\"preserve\">a b c</text>", "<svg><text>a b c</text></svg>"},
        {"two spaces", "<text xml:space=\"preserve\">a  b</text>", "<svg><text xml:space=\"preserve\">a  b</text></svg>"},
        {"three spaces", "<text xml:space=\"preserve\">a   b</text>", "<svg><text xml:space=\"preserve\">a   b</text></svg>"},
        {"line break", "<text xml:space=\"preserve\">a\nb</text>", "<svg><text xml:space=\"preserve\">a\nb</text></svg>"},
        {"preserved by the group", "<g xml:space=\"preserve\"><text> a  b</text></g>",
         "<svg><g xml:space=\"preserve\"><text> a  b</text></g></svg>"},
        {"not preserved: leading space", "<text> a</text>", "<svg><text>\u00A0a</text></svg>"},
        {"not preserved: three spaces", "<text>a   b</text>", "<svg><text>a \u00A0 b</text></svg>"},
        {"default under a preserving group", "<g xml:space=\"preserve\"><text xml:space=\"default\"> a</text></g>",
         "<svg><g xml:space=\"preserve\"><text xml:space=\"default\">\u00A0a</text></g></svg>"},
        {"symbol text", "<text font-family=\"Symbol\"> =  0</text><g font-family=\"Symbol\"><text> + </text></g>",
         "<svg><text font-family=\"Symbol\"> =  0</text><g font-family=\"Symbol\"><text> + </text></g></svg>"},
        {"empty text", "<g><text xml:space=\"preserve\"/><path d=\"M0,0\"/></g>", "<svg><g><path d=\"M0,0\"/></g></svg>"},
    };
    for (const DocumentCase& c : cases) {
        const auto simplifier = simplifierOf(QString::fromUtf8(c.input));
        // Runs first, while the xml:space attributes that decide how spaces are treated are still
        // in the document.
        simplifier->preprocess();
        simplifier->removeRedundantXmlSpace();
        EXPECT_EQ(writtenContent(*simplifier), std::string(c.expected)) << c.name;
    }
}

// Each pass runs alone on the parsed input, without preprocessing. For the miter limit, a value is
// in use only where a stroke is drawn with a miter join. In the first case that is the 2; the
// bevel path and the path without a stroke do not count, and the group with 7 is outside the first
// top group. In the third case the second path uses a miter join with the default limit, so moving
// the 2 up would change how it is drawn.
TEST(SvgCleanUpTest, SinglePasses)
{
    // Some results look half done but are the pass's contract. Removing empty groups goes in
    // document order, so a group emptied by the loss of its child remains. Metadata removal takes
    // the first title, desc and defs directly under the root, leaving the second desc and the
    // nested title. Redundant attributes are dropped inside the first group, so the later group
    // keeps its default fill. In the polyline, h10 is shorter than H110, while H100 and h-10 are
    // equally long and the absolute form is used.
    const std::pair<const DocumentCase, void (MSvgSimplifier::*)()> cases[] = {
        {{"miter limit: the one value in use moves to the first top group",
          "<g stroke=\"#000\" stroke-linejoin=\"bevel\"><g stroke-linejoin=\"miter\" stroke-miterlimit=\"2\"><path/></g>"
          "<path/><path stroke-linejoin=\"miter\" stroke=\"none\"/><g stroke-miterlimit=\"2\"/></g><g stroke-miterlimit=\"7\"/>",
          "<svg><g stroke=\"#000\" stroke-linejoin=\"bevel\" stroke-miterlimit=\"2\"><g stroke-linejoin=\"miter\"><path/></g>"
          "<path/><path stroke=\"none\" stroke-linejoin=\"miter\"/><g/></g><g stroke-miterlimit=\"7\"/></svg>"},
         &MSvgSimplifier::normalizeMiterLimit},
        {{"miter limit: differing values stay",
          "<g stroke=\"#000\" stroke-linejoin=\"bevel\"><g stroke-miterlimit=\"2\"><path stroke-miterlimit=\"3\"/></g></g>",
          "<svg><g stroke=\"#000\" stroke-linejoin=\"bevel\"><g stroke-miterlimit=\"2\"><path stroke-miterlimit=\"3\"/></g></g></svg>"},
         &MSvgSimplifier::normalizeMiterLimit},
        {{"miter limit: a miter join at the default limit keeps it",
          "<g stroke=\"#000\"><path stroke-miterlimit=\"2\"/><path/></g>",
          "<svg><g stroke=\"#000\"><path stroke-miterlimit=\"2\"/><path/></g></svg>"},
         &MSvgSimplifier::normalizeMiterLimit},
        {{"miter limit: the top group's own value holds",
          "<g stroke=\"#000\" stroke-linejoin=\"round\" stroke-miterlimit=\"3\"><path stroke-miterlimit=\"2\"/></g>",
          "<svg><g stroke=\"#000\" stroke-linejoin=\"round\" stroke-miterlimit=\"3\"><path stroke-miterlimit=\"2\"/></g></svg>"},
         &MSvgSimplifier::normalizeMiterLimit},
        {{"metadata: the first of each",
          "<title>t</title><desc>1</desc><desc>2</desc><defs/><g><title>x</title></g>",
          "<svg><desc>2</desc><g><title>x</title></g></svg>"},
         &MSvgSimplifier::removeMetadata},
        {{"empty groups in document order", "<g><g/></g><path/><g><path/></g>", "<svg><g/><path/><g><path/></g></svg>"},
         &MSvgSimplifier::removeEmptyGroups},
        {{"polylines", "<polyline fill=\"none\" points=\"100,100 110,100 100,100 \"/>",
          "<svg><path d=\"M100,100h10H100\" fill=\"none\"/></svg>"},
         &MSvgSimplifier::polylinesToPaths},
        {{"redundant attributes from the first group down",
          "<g fill=\"#000\" transform=\"none\" id=\"k\"><g fill=\"red\" stroke=\"none\"><path fill=\"red\" "
          "stroke-width=\"1\"/></g></g><g fill=\"#000\"/>",
          "<svg><g id=\"k\"><g fill=\"red\"><path/></g></g><g fill=\"#000\"/></svg>"},
         &MSvgSimplifier::removeRedundantAttributes},
        {{"fonts of groups without text",
          "<g font-size=\"9\"><path/></g><g font-size=\"9\"><g><text>t</text></g></g>",
          "<svg><g><path/></g><g font-size=\"9\"><g><text>t</text></g></g></svg>"},
         &MSvgSimplifier::removeFontAttributesWithoutText},
    };
    for (const auto& [c, pass] : cases) {
        // A new document per row, since the pass changes it. The call below needs get() because
        // unique_ptr has no operator for member pointers.
        const auto simplifier = simplifierOf(QString::fromUtf8(c.input));
        (simplifier.get()->*pass)();
        EXPECT_EQ(writtenContent(*simplifier), std::string(c.expected)) << c.name;
    }
}

// The first group has no stroke, so its stroke details go, and its font size stays on the text but
// not on the path. The second has no fill, so fill-rule and fill-opacity go. Its miter limit of 5
// stays because the default join is a miter and 5 is not the default limit.
TEST(SvgCleanUpTest, FlatAttributesLoseWhatChangesNothing)
{
    const auto simplifier = simplifierOf(QStringLiteral(
        "<g fill=\"#000\" stroke=\"none\" stroke-width=\"2\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" "
        "stroke-dasharray=\"1\" stroke-dashoffset=\"1\" stroke-opacity=\".5\" stroke-miterlimit=\"5\" "
        "font-size=\"9\" fill-rule=\"evenodd\"><path d=\"M0,0h1\"/><text>t</text></g>"
        "<g fill=\"none\" stroke=\"#000\" stroke-width=\"1\" fill-rule=\"evenodd\" fill-opacity=\".5\" "
        "stroke-miterlimit=\"5\" transform=\"none\"><path d=\"M0,9h1\"/></g>"));
    // Has to come before pruning: it moves the group's values onto the path and the text, where
    // each can be judged against the element that carries it.
    simplifier->dissolveGroups();
    simplifier->pruneFlatAttributes();
    EXPECT_EQ(writtenContent(*simplifier), std::string("<svg><path d=\"M0,0h1\" fill-rule=\"evenodd\"/><text fill-rule=\"evenodd\" font-size=\"9\">"
                            "t</text><path d=\"M0,9h1\" fill=\"none\" stroke=\"#000\" stroke-miterlimit=\"5\"/></svg>"));
}

// Three questions about the groups of a document, each answered on its own; a row with one false
// shows what trips that question alone.
TEST(SvgCleanUpTest, PipelineChoice)
{
    struct Case
    {
        const char* input;
        // Whether the attributes on groups can move down to the children. Fill and transform can;
        // an id, a vector-effect or a style cannot.
        bool inheritable;
        // False when a transform lies below another group's transform, even with a plain group
        // between them. A transform of none does not count, and neither do transforms on siblings.
        bool notNested;
        // False as soon as a group has bare text beside its elements.
        bool onlyElements;
    };
    const Case cases[] = {
        {"<g fill=\"red\" transform=\"scale(2)\"><path transform=\"none\"/></g>", true, true, true},
        {"<g id=\"a\"><path/></g>", false, true, true},
        {"<g vector-effect=\"none\"><path/></g>", false, true, true},
        {"<g style=\"fill:red\"><path/></g>", false, true, true},
        {"<g transform=\"scale(2)\"><g><path transform=\"scale(3)\"/></g></g>", true, false, true},
        {"<g transform=\"scale(2)\"><path/></g><path transform=\"scale(3)\"/>", true, true, true},
        {"<g>text<path/></g>", true, true, false},
    };
    for (const Case& c : cases) {
        const auto simplifier = simplifierOf(QString::fromLatin1(c.input));
        EXPECT_EQ(simplifier->groupAttributesAreInheritable(), c.inheritable) << c.input;
        EXPECT_EQ(simplifier->transformsNotNested(), c.notNested) << c.input;
        EXPECT_EQ(simplifier->groupsHoldOnlyElements(), c.onlyElements) << c.input;
    }
    // The root itself may carry the outer transform.
    MSvgSimplifier outer("<svg transform=\"scale(2)\"><g transform=\"scale(3)\"><path/></g></svg>");
    // The scale on the group lies below the one on the root, yet this is not nesting, because the
    // root's transform is left out of the question.
    EXPECT_TRUE(outer.transformsNotNested());
}

// --- Whole pipelines --------------------------------------------------------

TEST(SvgPipelineTest, SimplifiedDocuments)
{
    // In the first case the inner group turns the stroke off, so its two paths end up with
    // fill-rule alone and become one path with two subpaths. The third path has a stroke but no
    // fill, so it keeps the stroke values that differ from the defaults and loses fill-rule. In
    // the general pipeline an id or clip-path on a group keeps that group in place, while a plain
    // group with one child hands its attributes to the child.
    const DocumentCase cases[] = {
        {"groups dissolved and rebuilt",
         "<g fill=\"none\" stroke=\"#000\" stroke-width=\"1\" fill-rule=\"evenodd\" stroke-linecap=\"square\" "
         "stroke-miterlimit=\"5\"><g fill=\"#000\" fill-opacity=\"1\" stroke=\"none\"><path d=\"M0,0h10\"/>"
         "<path d=\"M0,5h10\"/></g><g fill=\"none\" stroke=\"#000\" stroke-width=\"2\"><path d=\"M0,10h10\"/></g></g>",
         "<svg><path d=\"M0,0h10M0,5h10\" fill-rule=\"evenodd\"/><path d=\"M0,10h10\" fill=\"none\" stroke=\"#000\" "
         "stroke-linecap=\"square\" stroke-miterlimit=\"5\" stroke-width=\"2\"/></svg>"},
        {"metadata, colours, polylines and scales",
         "<title>T</title><desc>D</desc><defs/><g fill=\"none\" stroke=\"#ff0000\" transform=\"matrix(2,0,0,2,0,0)\">"
         "<polyline fill=\"none\" points=\"0,0 5,0 5,9 \"/></g>",
         "<svg><path d=\"M0,0H5V9\" fill=\"none\" stroke=\"red\" transform=\"scale(2)\"/></svg>"},
        {"a fill shared by three overlapping shapes",
         "<g fill=\"#123456\"><path d=\"M0,0h10v10\"/><path d=\"M1,1h10v10\"/><path d=\"M2,2h10v10\"/></g>",
         "<svg><g fill=\"#123456\"><path d=\"M0,0h10v10\"/><path d=\"M1,1h10v10\"/><path d=\"M2,2h10v10\"/></g></svg>"},
        {"opaque strokes joined even where they cross",
         "<g fill=\"none\" stroke=\"#000\"><path d=\"M0,0h10\"/><path d=\"M0,0v10\"/></g>",
         "<svg><path d=\"M0,0h10M0,0v10\" fill=\"none\" stroke=\"#000\"/></svg>"},
        {"translucent strokes that cross stay apart",
         "<g fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"><path d=\"M0,0h10\"/><path d=\"M0,0v10\"/></g>",
         "<svg><g fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"><path d=\"M0,0h10\"/><path d=\"M0,0v10\"/></g></svg>"},
        {"translucent strokes far apart are joined",
         "<g fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"><path d=\"M0,0h10\"/><path d=\"M0,20h10\"/></g>",
         "<svg><path d=\"M0,0h10M0,20h10\" fill=\"none\" stroke=\"#000\" stroke-opacity=\".5\"/></svg>"},
        {"dashed strokes stay apart",
         "<g fill=\"none\" stroke=\"#000\" stroke-dasharray=\"2,2\"><path d=\"M0,0h10\"/><path d=\"M0,20h10\"/></g>",
         "<svg><g fill=\"none\" stroke=\"#000\" stroke-dasharray=\"2,2\"><path d=\"M0,0h10\"/><path d=\"M0,20h10\"/></g></svg>"},
        {"a relative moveto is not joined",
         "<g fill=\"none\" stroke=\"#000\"><path d=\"M0,0h10\"/><path d=\"m0,20h10\"/></g>",
         "<svg><g fill=\"none\" stroke=\"#000\"><path d=\"M0,0h10\"/><path d=\"m0,20h10\"/></g></svg>"},
        {"closed paths are not joined",
         "<g fill=\"none\" stroke=\"#000\"><path d=\"M0,0 L10,0 L10,10 L0,0\"/><path d=\"M0,20h10\"/></g>",
         "<svg><g fill=\"none\" stroke=\"#000\"><path d=\"M0,0H10V10z\"/><path d=\"M0,20h10\"/></g></svg>"},
        {"general pipeline: a single child takes its group's transform before its own",
         "<g id=\"a\" fill=\"red\"><g transform=\"translate(10,0)\"><path transform=\"scale(2)\" d=\"M0,0 L5,5\"/>"
         "</g></g>",
         "<svg><g fill=\"red\" id=\"a\"><path d=\"M0,0L5,5\" transform=\"translate(10,0) scale(2)\"/></g></svg>"},
        {"general pipeline: equal groups merged, common attributes hoisted",
         "<g id=\"a\"><g fill=\"red\"><path d=\"M0,0h1\" stroke=\"#000\"/></g><g fill=\"red\">"
         "<path d=\"M0,1h1\" stroke=\"#000\"/><text>t</text></g></g>",
         "<svg><g id=\"a\"><g fill=\"red\"><path d=\"M0,0h1\" stroke=\"#000\"/><path d=\"M0,1h1\" stroke=\"#000\"/>"
         "<text>t</text></g></g></svg>"},
        {"general pipeline: a clipped single-child group stays",
         "<g clip-path=\"url(#c)\"><path d=\"M0,0h1\"/></g><g fill=\"red\"><path d=\"M0,0h1\"/></g>",
         "<svg><g clip-path=\"url(#c)\"><path d=\"M0,0h1\"/></g><path d=\"M0,0h1\" fill=\"red\"/></svg>"},
    };
    // Joining must not change the picture. One path paints its stroke once, so two translucent
    // strokes that cross would lose the darker spot where they overlap; opaque ones have no such
    // spot. A relative moveto counts from the current point: m0,20 after M0,0h10 would start at
    // 10,20 instead of 0,20.
    for (const DocumentCase& c : cases) {
        const auto simplifier = simplifierOf(QString::fromUtf8(c.input));
        simplifier->preprocess();
        // Where a group's transform moves onto its child, it must stand first. With
        // translate(10,0) scale(2) the point 5,5 lands at 20,10; in the other order it would land
        // at 30,10.
        simplifier->simplify();
        EXPECT_EQ(writtenContent(*simplifier), std::string(c.expected)) << c.name;
    }
}

// --- Regrouping -------------------------------------------------------------

TEST(SvgRegroupTest, RunSavings)
{
    struct Case
    {
        const char* input;
        // Characters saved by moving shared attributes onto a new group. An attribute costs its
        // name, its value and 4 more for the space, equals sign and two quotes; the group's tags
        // cost 7. A result that is not a gain is reported as 0.
        int saving;
    };
    // The font row for text shows the sum: 11 + 6 + 4 = 21 for the one copy saved, less 7, gives
    // 14. The same attribute on paths gives 0 because it draws nothing there.
    const Case cases[] = {
        // (3 - 1) x (7 + 4 + 4) - 7
        {"<path fill=\"#123456\"/><path fill=\"#123456\"/><path fill=\"#123456\"/>", 23},
        {"<path fill=\"red\"/><path fill=\"red\"/>", 4},
        // The third inherits #000 and would have to say so: 11 - 12.
        {"<path fill=\"red\"/><path fill=\"red\"/><path/>", 0},
        // (8 + 13) x (2 - 1) - 7
        {"<path transform=\"scale(2)\"/><path transform=\"scale(2)\"/>", 14},
        {"<path transform=\"scale(2)\"/><path transform=\"scale(3)\"/>", 0},
        {"<path transform=\"scale(2)\"/><path/>", 0},
        // Fonts do not apply to paths, stroke details not without a stroke.
        {"<path font-family=\"Symbol\"/><path font-family=\"Symbol\"/>", 0},
        {"<text font-family=\"Symbol\"/><text font-family=\"Symbol\"/>", 14},
        {"<path stroke-width=\"3\"/><path stroke-width=\"3\"/>", 0},
        // stroke 14 + stroke-width 17 - 7
        {"<path stroke=\"#000\" stroke-width=\"3\"/><path stroke=\"#000\" stroke-width=\"3\"/>", 24},
        // A lone element is never grouped.
        {"<path fill=\"#123456\"/>", 0},
    };
    for (const Case& c : cases) {
        const auto simplifier = simplifierOf(QString::fromLatin1(c.input));
        // A null element stands for the root's children. The last argument makes it a dry run,
        // which returns the saving without building the group.
        EXPECT_EQ(simplifier->groupRun(QDomElement(), 0, true), c.saving) << c.input;
        // A dry run changes nothing.
        EXPECT_EQ(writtenContent(*simplifier), "<svg>" + std::string(c.input) + "</svg>");
    }
}

// A group made for a run may take in an element that lacks the shared value, and that element then
// has to state what it used before.
TEST(SvgRegroupTest, GroupingKeepsWhatEachElementDraws)
{
    // In the first case three copies of a 15-character fill shrink to one, saving 30; the 12
    // characters of the fourth path's black fill and the 7 of the group leave a gain of 11. In the
    // second case the fourth path needs only a stroke of none: the inherited width has no effect
    // without a stroke.
    const DocumentCase cases[] = {
        {"an element that inherited another fill says so",
         "<path d=\"1\" fill=\"#123456\"/><path d=\"2\" fill=\"#123456\"/><path d=\"3\" fill=\"#123456\"/><path d=\"4\"/>",
         "<svg><g fill=\"#123456\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/><path d=\"4\" fill=\"#000\"/></g></svg>"},
        {"stroke details are not pushed onto elements without a stroke",
         "<path d=\"1\" stroke=\"#000\" stroke-width=\"3\"/><path d=\"2\" stroke=\"#000\" stroke-width=\"3\"/>"
         "<path d=\"3\" stroke=\"#000\" stroke-width=\"3\"/><path d=\"4\"/>",
         "<svg><g stroke=\"#000\" stroke-width=\"3\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/>"
         "<path d=\"4\" stroke=\"none\"/></g></svg>"},
        {"a shared transform moves onto the group",
         "<path d=\"1\" transform=\"scale(2)\"/><path d=\"2\" transform=\"scale(2)\" fill=\"red\"/>",
         "<svg><g transform=\"scale(2)\"><path d=\"1\"/><path d=\"2\" fill=\"red\"/></g></svg>"},
    };
    for (const DocumentCase& c : cases) {
        const auto simplifier = simplifierOf(QString::fromLatin1(c.input));
        // With false the group is really built; the returned saving is not needed here.
        simplifier->groupRun(QDomElement(), 0, false);
        EXPECT_EQ(writtenContent(*simplifier), std::string(c.expected)) << c.name;
    }
}

TEST(SvgRegroupTest, RegroupingNestsSmallerGroups)
{
    // Six paths share a long fill; the last three also share a stroke.
    QString input;
    for (int i = 0; i < 6; ++i) {
        // Each arg call fills the lowest-numbered marker left, so the row number goes into the
        // path data and the stroke, empty for the first three paths, goes in at the end.
        input += QStringLiteral("<path d=\"M0,%1h1\" fill=\"#123456\"%2/>")
                     .arg(i)
                     .arg(i >= 3 ? QStringLiteral(" stroke=\"#654321\"") : QString());
    }
    const auto simplifier = simplifierOf(input);
    // Wraps the six paths in one group for the fill. The stroke stays on its three paths, as the
    // other three would each have to refuse it.
    simplifier->groupRun(QDomElement(), 0, false);
    // Works inside the group just made, so it has to come second. The stroke costs 6 + 7 + 4 = 17
    // characters, and two copies saved less 7 for the new tags gain 27.
    simplifier->regroupChildren();
    EXPECT_EQ(writtenContent(*simplifier), std::string("<svg><g fill=\"#123456\"><path d=\"M0,0h1\"/><path d=\"M0,1h1\"/><path d=\"M0,2h1\"/>"
                            "<g stroke=\"#654321\"><path d=\"M0,3h1\"/><path d=\"M0,4h1\"/><path d=\"M0,5h1\"/></g>"
                            "</g></svg>"));
}

// The group's transform goes in front of the child's, so that the child's applies first: 1,1 is
// scaled to 2,2 and then moved to 3,4. A child transform of none is simply replaced. The child's
// own black fill beats the group's red, and the path in the nested group collects values from both
// levels.
TEST(SvgRegroupTest, DissolvingComposesTransformsAndKeepsOwnValues)
{
    const auto simplifier = simplifierOf(QStringLiteral(
        "<g transform=\"translate(1,2)\" fill=\"red\"><path transform=\"scale(2)\" fill=\"#000\"/>"
        "<path transform=\"none\"/><g stroke=\"#000\"><path/></g></g>"));
    simplifier->dissolveGroups();
    EXPECT_EQ(writtenContent(*simplifier), std::string("<svg><path fill=\"#000\" transform=\"translate(1,2) scale(2)\"/>"
                            "<path fill=\"red\" transform=\"translate(1,2)\"/>"
                            "<path fill=\"red\" stroke=\"#000\" transform=\"translate(1,2)\"/></svg>"));
}

TEST(SvgRegroupTest, EqualNeighbourGroupsMergeAndCommonValuesRise)
{
    // The second group's three paths follow the first group's one in document order, which is also
    // the order of painting. The blue group differs and ends the run.
    auto merged = simplifierOf(QStringLiteral(
        "<g fill=\"red\"><path d=\"1\"/></g><g fill=\"red\"><path d=\"2\"/><path d=\"3\"/><path d=\"4\"/></g>"
        "<g fill=\"blue\"><path d=\"5\"/></g>"));
    merged->mergeAdjacentGroups();
    EXPECT_EQ(writtenContent(*merged), std::string("<svg><g fill=\"red\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/><path d=\"4\"/></g>"
                            "<g fill=\"blue\"><path d=\"5\"/></g></svg>"));

    // Both paths override the blue, so nothing draws with it and the common red can take its place
    // on the group. The stroke is on one path only and stays there.
    auto hoisted = simplifierOf(QStringLiteral(
        "<g fill=\"blue\"><path fill=\"red\" stroke=\"#000\" id=\"a\"/><path fill=\"red\" id=\"b\"/></g>"));
    hoisted->hoistCommonAttributes();
    EXPECT_EQ(writtenContent(*hoisted), std::string("<svg><g fill=\"red\"><path id=\"a\" stroke=\"#000\"/><path id=\"b\"/></g></svg>"));
}

} // namespace svgsimplifiertest
