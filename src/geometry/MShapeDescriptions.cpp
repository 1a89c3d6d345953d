// Words for a figure (alternative text for screen readers and the exported
// assignment) and the markup of shapes that stand for geometry notation.

#include "geometry/MShape.h"

#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MarkupHelpers.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// A child that only repeats the kind noun of a bare segment adds nothing.
constexpr char kBareSegmentText[] = "a line segment";
// A figure whose parts describe marks on a number line calls itself a
// number line, not a blank one.
constexpr char kBlankNumberLine[] = "A blank number line";
constexpr char kNumberLine[] = "A number line";
// Matched letter for letter, colon and capital included: altText changes the blank line's wording
// only when this phrase turns up in the same text.
constexpr char kNumberLineMarks[] = "On the number line:";

// The separators nest: commas join texts of one category, semicolons join categories, and two
// spaces follow a full sentence.
constexpr char kSentenceSeparator[] = "  ";
constexpr char kListSeparator[] = ", ";
constexpr char kPartSeparator[] = "; ";

// Marks are counted per angle for the angles numbered 1 to this.
constexpr int kNumberedAngles = 12;
// More digits than this cannot name a numbered angle.
constexpr int kMaxAngleDigits = 2;

bool endsSentence(const CString& text)
{
    // Only a full stop counts, so an empty description, or one ending in another mark, takes the
    // "head with parts" path of altText.
    return text.endsWith(".");
}

bool contains(const CString& text, const char* part)
{
    return text.find(part) >= 0;
}

// Appends `piece` to `list` with the separator between non-empty pieces.
void appendPiece(CString& list, const CString& piece, const char* separator)
{
    // Skipping empty pieces here lets callers pass altText results straight in. A label that
    // yields no text then leaves no doubled separator behind.
    if (piece.isEmpty())
        return;
    if (!list.isEmpty())
        list += separator;
    list += piece;
}

CString plural(int count)
{
    // Zero would also get an "s", but each caller asks only after checking that its count is
    // positive.
    return count == 1 ? CString() : CString("s");
}

// The number after "Angle " in a part's name: 1 to 12, or 0 for a mark of no
// numbered angle.
int angleNumber(const CString& name)
{
    static constexpr char kAngleWord[] = "Angle ";
    const int at = name.find(kAngleWord);
    if (at < 0)
        return 0;
    int number = 0;
    int digits = 0;
    // sizeof counts the terminating zero, so one is taken off to start at the first character
    // after "Angle ". The loop stops at the first non-digit: "Angle 12 Arc" gives 12, and "Angle
    // ABC" gives 0.
    for (int i = at + int(sizeof kAngleWord) - 1; i < name.length(); ++i) {
        const char c = name.charAt(i);
        if (c < '0' || c > '9')
            break;
        // A third digit ends the search at once, which also keeps the number below 100 however
        // long the run of digits is.
        if (++digits > kMaxAngleDigits)
            return 0;
        number = number * 10 + (c - '0');
    }
    // The result is used directly as an index into MarkCounts, so it has to stay within 0 to
    // kNumberedAngles. "Angle 13" therefore falls back to 0.
    return number >= 1 && number <= kNumberedAngles ? number : 0;
}

bool isSide(const MGeometryElement& child)
{
    const CString& name = child.name();
    // The class test comes first because describeParts relies on it for its static_cast to
    // MLineSegment. A bisector is left out even when its name also mentions a side.
    return dynamic_cast<const MLineSegment*>(&child) && (contains(name, " Side ") || name.startsWith("Side "))
        && !contains(name, "Bisector");
}

bool isVertexLabel(const MGeometryElement& child)
{
    const CString& name = child.name();
    return dynamic_cast<const MLabel*>(&child) && contains(name, "Label") && contains(name, "Point");
}

bool isAngleLabel(const MGeometryElement& child)
{
    const CString& name = child.name();
    // Excluding "Point" keeps this test and isVertexLabel from both accepting one label, so a
    // label goes into one list only.
    return dynamic_cast<const MLabel*>(&child) && contains(name, "Label") && contains(name, "Angle")
        && !contains(name, "Point");
}

bool isArcMark(const MGeometryElement& child)
{
    return dynamic_cast<const MSimpleArc*>(&child) && contains(child.name(), "Arc");
}

bool isRightAngleMark(const MGeometryElement& child)
{
    // Goes by the name alone, with no class test. An element with " Part " in its name is not
    // counted, so the pieces of a bracket don't raise the count.
    return contains(child.name(), "Right Angle Bracket") && !contains(child.name(), " Part ");
}

// A side in words: its labels, then its tick marks.
CString describeSide(const MLineSegment& side, bool includeAnswers)
{
    CString text;
    // labelList covers the whole tree of the side, so labels inside nested shapes are read too.
    for (const MLabel* label : side.labelList())
        appendPiece(text, label->altText(includeAnswers), " ");
    int ticks = 0;
    for (const MSimpleLineSegment* segment : side.segmentList()) {
        if (contains(segment->name(), " Tick "))
            ++ticks;
    }
    if (ticks > 0) {
        CString tickText;
        tickText.format("%i tick mark%s", ticks, plural(ticks).c_str());
        // A label reading 5 with two ticks gives "5 with 2 tick marks"; one tick and no label
        // gives "an unlabeled side with 1 tick mark". With neither, the text stays empty, which
        // describeParts treats as a case of its own.
        text = text.isEmpty() ? "an unlabeled side with " + tickText : text + " with " + tickText;
    }
    return text;
}

// Counts of marks per angle; index 0 holds the marks of no numbered angle.
using MarkCounts = std::array<int, kNumberedAngles + 1>;

// --- Notation markup ----------------------------------------------------------------

// True when the text is one bracket group: it opens with "[" and its
// brackets first balance out at its last character.
bool isOneBracketGroup(const CString& text)
{
    // Needed before the loop: it makes the depth 1 after the first character, so a depth of 0
    // later means that the opening bracket has been closed.
    if (!text.startsWith("["))
        return false;
    int depth = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        // "[a[b]]" closes at its last character and passes. "[a][b]" closes at index 2 of 5 and
        // fails, though its brackets balance.
        if (depth == 0)
            return i == text.length() - 1;
    }
    return false;
}

// How a notation keyword is written around the markup C of its name: a
// LaTeX command followed by C, braced where asked; an AsciiMath command
// followed by C, grouped in parentheses where asked and C is longer than one
// character. Some notations have no AsciiMath form.
struct NotationForm
{
    const char* keyword;
    const char* latexCommand;
    bool latexBraced;
    // A separate flag, because an empty asciiCommand doesn't mean that there is no form: "measure
    // of segment " has an empty command and is still written in AsciiMath.
    bool asciiShown;
    const char* asciiCommand;
    bool asciiGrouped;
};

// Keywords are compared with the start of the text and carry their trailing space. None is the
// beginning of another, so the order of rows doesn't matter: "measure of angle " can't be caught
// by "angle ".
constexpr NotationForm kNotationForms[] = {
    {"line ", "\\overleftrightarrow", true, true, "oversetharr", true},
    {"ray ", "\\overrightarrow", true, true, "vec", true},
    {"segment ", "\\overline", true, true, "bar", true},
    {"arc ", "\\overarc", true, false, "", false},
    {"triangle ", "\\triangle", false, false, "", false},
    {"angle ", "\\angle", false, true, "/_", false},
    {"circle ", "\\circledot", false, false, "", false},
    {"measure of segment ", "", false, true, "", false},
    {"measure of arc ", "m\\overarc", true, false, "", false},
    {"length of arc ", "l\\overarc", true, false, "", false},
    {"measure of angle ", "m\\angle", false, true, "m/_", false},
};

CString notationMarkup(const NotationForm& form, int format, const CString& name)
{
    const CString c = shapeLabelMarkup(format, name);
    // Without markup for the name there is nothing to apply the command to, so the notation as a
    // whole counts as unsupported.
    if (c.isEmpty())
        return CString();
    if (format == MarkupAsciiMath) {
        if (!form.asciiShown)
            return CString();
        // With the segment row, a c of "AB" becomes "(AB)" so that the command applies to both
        // letters; a single "A" stays bare.
        const CString g = form.asciiGrouped && c.length() > 1 ? "(" + c + ")" : c;
        return joinMarkup(format, form.asciiCommand, g);
    }
    return joinMarkup(format, form.latexCommand, form.latexBraced ? latexBraced(c) : c);
}

// --- Kind nouns ------------------------------------------------------------------------

struct KindNoun
{
    const char* className;
    const char* noun;
};

// Keyed by exact class name, so a new figure class needs its own row even if its base class has
// one. The noun for MLineSegment must stay equal to kBareSegmentText, or altText stops skipping
// bare segments.
constexpr KindNoun kKindNouns[] = {
    {"MTriangle", "a triangle"},
    {"MRectangle", "a rectangle"},
    {"MSquare", "a square"},
    {"MParallelogram", "a parallelogram"},
    {"MRhombus", "a rhombus"},
    {"MTrapezoid", "a trapezoid"},
    {"MKite", "a kite"},
    {"MQuadrilateral", "a quadrilateral"},
    {"MPolygon", "a polygon"},
    {"MCircle", "a circle"},
    {"MArc", "an arc"},
    {"MLineSegment", "a line segment"},
    {"MPolyLine", "a curve"},
    {"MBezierFigure", "a figure"},
    {"MSpiral", "a spiral"},
    {"MCone", "a cone"},
    {"MCylinder", "a cylinder"},
    {"MSphere", "a sphere"},
    {"MPrism", "a prism"},
    {"MRectangularPrism", "a rectangular prism"},
    {"MPyramid", "a pyramid"},
    {"MRectangularPyramid", "a pyramid"},
    {"MParallelAndTransversal", "parallel lines cut by a transversal"},
    {"MGeometryGraph", "a coordinate plane"},
    {"MPolarGraph", "a polar graph"},
    {"M3DGraph", "a three-dimensional graph"},
    {"MBarGraph", "a bar graph"},
    {"MHistogram", "a histogram"},
    {"MCumulativeHistogram", "a cumulative histogram"},
    {"MScatterPlot", "a scatter plot"},
    {"MBoxWhiskersPlot", "a box-and-whisker plot"},
    {"MDotPlot", "a dot plot"},
    {"MStemAndLeafPlot", "a stem-and-leaf plot"},
    {"MFrequencyTable", "a frequency table"},
};

} // namespace

// --- Alternative text -------------------------------------------------------------------

CString MShape::altText(bool includeAnswers) const
{
    // Tested before any text is built, so an answer-coloured shape withholds its children's words
    // as well, whatever colour they have.
    if (!includeAnswers && style().hasAnswerColor())
        return CString();
    const CString& own = description();

    if (endsSentence(own)) {
        // A complete sentence, followed by the children's own sentences.
        CString sentences;
        for (const auto& child : m_elements) {
            // The test reads the child's description, not its altText: a child whose description
            // is no full sentence is left out here, as it would break up the run of sentences.
            if (endsSentence(child->description()))
                appendPiece(sentences, child->altText(includeAnswers), kSentenceSeparator);
        }
        // With no sentences to add, the description goes out unchanged, and a blank number line is
        // still called blank.
        if (sentences.isEmpty())
            return own;
        CString text = own;
        // Works on a copy, since own refers to the shape's stored description.
        text.replace(kBlankNumberLine, kNumberLine);
        return text + kSentenceSeparator + sentences;
    }

    bool described = false;
    CString parts = describeParts(includeAnswers, described);
    // Runs only when describeParts recognised nothing. It returned an empty string then, so no
    // child is described twice.
    if (!described) {
        for (const auto& child : m_elements) {
            const CString text = child->altText(includeAnswers);
            // A segment without description or parts yields just its kind noun; listing it for
            // each stroke of a drawing would say nothing.
            if (text.isEmpty() || text == kBareSegmentText)
                continue;
            if (!parts.isEmpty())
                parts += endsSentence(parts) ? kSentenceSeparator : kListSeparator;
            parts += text;
        }
    }
    if (contains(parts, kBlankNumberLine) && contains(parts, kNumberLineMarks))
        parts.replace(kBlankNumberLine, kNumberLine);
    // The description wins over the kind noun. A triangle without one, with sides labelled 3 and
    // 4, reads "a triangle with sides: 3, 4".
    const CString head = own.isEmpty() ? kindNoun() : own;
    if (head.isEmpty())
        return parts;
    if (parts.isEmpty())
        return head;
    return head + " with " + parts;
}

CString MShape::describeParts(bool includeAnswers, bool& described) const
{
    described = false;
    CString vertices, sides, angles, others;
    MarkCounts arcs{};
    MarkCounts rightAngles{};
    bool found = false;
    bool markedDescribed = false;

    for (const auto& child : m_elements) {
        if (isSide(*child)) {
            const CString text = describeSide(static_cast<const MLineSegment&>(*child), includeAnswers);
            if (text.isEmpty()) {
                // An unmarked side has no words but still counts as a part. Without this flag, a
                // figure of plain sides would go through altText's fallback loop.
                markedDescribed = true;
            } else {
                appendPiece(sides, text, kListSeparator);
                found = true;
            }
        } else if (isVertexLabel(*child) || isAngleLabel(*child)) {
            const CString text = child->altText(includeAnswers);
            if (!text.isEmpty()) {
                // Only a label with text sets found, so a label hidden as an answer doesn't by
                // itself make the children count as parts.
                appendPiece(isVertexLabel(*child) ? vertices : angles, text, kListSeparator);
                found = true;
            }
        } else if (isArcMark(*child)) {
            ++arcs[size_t(angleNumber(child->name()))];
            found = true;
        } else if (isRightAngleMark(*child)) {
            ++rightAngles[size_t(angleNumber(child->name()))];
            found = true;
        } else {
            const CString text = child->altText(includeAnswers);
            // Other children never set found. If nothing else was recognised, this list is dropped
            // and altText reads the children again with its own separators.
            if (text != kBareSegmentText)
                appendPiece(others, text, kListSeparator);
        }
    }
    // Leaving described false is what sends altText to its fallback; an empty result with
    // described true means that the parts were read and had nothing to say.
    if (!found && !markedDescribed)
        return CString();

    described = true;
    CString result;
    if (!vertices.isEmpty())
        appendPiece(result, "vertices labeled " + vertices, kPartSeparator);
    if (!sides.isEmpty())
        appendPiece(result, "sides: " + sides, kPartSeparator);
    if (!angles.isEmpty())
        appendPiece(result, "angles labeled " + angles, kPartSeparator);
    // Marks come out by angle number, not in child order: two arcs named for angle 1 give "2 arc
    // marks on angle 1".
    for (int angle = 1; angle <= kNumberedAngles; ++angle) {
        CString piece;
        if (const int count = arcs[size_t(angle)]; count > 0) {
            piece.format("%i arc mark%s on angle %i", count, plural(count).c_str(), angle);
            appendPiece(result, piece, kPartSeparator);
        }
        // Only presence is reported, since an angle is right or not; several brackets at one
        // numbered angle still read as one mark.
        if (rightAngles[size_t(angle)] > 0) {
            piece.format("a right-angle mark at angle %i", angle);
            appendPiece(result, piece, kPartSeparator);
        }
    }
    CString piece;
    // Index 0 collects marks whose names gave no number from 1 to 12, so they are reported without
    // naming an angle.
    if (const int count = arcs[0]; count > 0) {
        piece.format("%i angle arc mark%s", count, plural(count).c_str());
        appendPiece(result, piece, kPartSeparator);
    }
    if (const int count = rightAngles[0]; count > 0) {
        piece.format("%i right-angle mark%s", count, plural(count).c_str());
        appendPiece(result, piece, kPartSeparator);
    }
    appendPiece(result, others, kPartSeparator);
    return result;
}

CString MShape::kindNoun() const
{
    const CString& className = runtimeClass()->name();
    // Compares the object's own runtime class only. A derived class missing from the table gets an
    // empty noun, not that of its base, unless it overrides this method.
    const auto* entry = std::find_if(std::begin(kKindNouns), std::end(kKindNouns),
                                     [&className](const KindNoun& row) { return className == row.className; });
    return entry == std::end(kKindNouns) ? CString() : CString(entry->noun);
}

// --- Notation markup ---------------------------------------------------------------------

CString MShape::markup(int format) const
{
    const CString notation = manualEditText();
    if (!isOneBracketGroup(notation))
        return CString();
    const CString inner = notation.mid(1, notation.length() - 2);
    // The lowered copy serves only to recognise the keyword. The name is cut from inner, so
    // "[Segment AB]" matches "segment " and still passes on "AB" in capitals.
    CString lower = inner;
    lower.makeLower();
    // Any format other than AsciiMath is treated as LaTeX, as in supportsMarkup.
    const int markupFormat = format == MarkupAsciiMath ? MarkupAsciiMath : MarkupLatex;
    for (const NotationForm& form : kNotationForms) {
        if (lower.startsWith(form.keyword)) {
            const int keywordLength = int(std::char_traits<char>::length(form.keyword));
            // The first matching keyword decides, even if its markup is empty, as for "[ray ]" if
            // the missing name yields no markup.
            return notationMarkup(form, markupFormat, inner.mid(keywordLength));
        }
    }
    // A piecewise display keeps its function's notation; the function
    // writes itself as a cases construct.
    if (lower.startsWith("piecewise")) {
        MPiecewiseFunction function;
        // parse must come first, because supportsMarkup is asked of the function it has filled in.
        // If either fails, the result is empty.
        if (function.parse(inner) && function.supportsMarkup(markupFormat))
            return function.markup(markupFormat);
    }
    return CString();
}

bool MShape::supportsMarkup(int format) const
{
    // Builds the whole markup and tests it, so the answer can't disagree with markup(); a call
    // costs as much as producing the text.
    return !markup(format == MarkupAsciiMath ? MarkupAsciiMath : MarkupLatex).isEmpty();
}
