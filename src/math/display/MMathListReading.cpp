// Reading typed question text into a run: plain text with mathematics and
// notations in square brackets.

#include "math/display/MMathList.h"

#include "core/GeometryNotation.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/values/MMathObject.h"

#include <memory>
#include <span>

namespace {

constexpr char kOpenBracket = '[';
constexpr char kCloseBracket = ']';
constexpr char kEscape = '\\';

constexpr const char* kCongruenceNotations[] = {"[is congruent to]", "[congruent to]", "[congruent]"};

// One way of writing a geometry notation: its prefix, tested on the
// trimmed text ignoring case, and the letter it puts before the figure
// ("m" a measure, "l" a length, "" the figure itself).
struct NotationPrefix
{
    const char* prefix;
    const char* mode;
};

constexpr NotationPrefix kLinePrefixes[] = {{"[line ", ""}};
constexpr NotationPrefix kRayPrefixes[] = {{"[ray ", ""}};
constexpr NotationPrefix kSegmentPrefixes[] = {
    {"[measure of segment ", "m"}, {"[measure segment ", "m"}, {"[m segment ", "m"}, {"[segment ", ""}};
constexpr NotationPrefix kArcPrefixes[] = {{"[measure of arc ", "m"}, {"[measure arc ", "m"}, {"[m arc ", "m"},
                                           {"[length of arc ", "l"},  {"[length arc ", "l"},  {"[l arc ", "l"},
                                           {"[arc ", ""}};
constexpr NotationPrefix kAnglePrefixes[] = {
    {"[measure of angle ", "m"}, {"[measure angle ", "m"}, {"[m angle ", "m"}, {"[angle ", ""}};
constexpr NotationPrefix kCirclePrefixes[] = {{"[circle ", ""}};
constexpr NotationPrefix kTrianglePrefixes[] = {{"[triangle ", ""}};

// How the label is found once the brackets are gone: the rest after a
// fixed number of characters (the notation's word and its blank), or after
// the first occurrence of a keyword.
struct LabelNotationForm
{
    std::span<const NotationPrefix> prefixes;
    int labelOffset;     // used when keyword is null
    const char* keyword; // the word the label follows, ignoring case
};

LabelNotationForm notationForm(MMathList::GeometryNotation notation)
{
    using Notation = MMathList::GeometryNotation;
    switch (notation) {
    case Notation::Line:
        return {kLinePrefixes, 5, nullptr};
    case Notation::Ray:
        return {kRayPrefixes, 4, nullptr};
    case Notation::Segment:
        return {kSegmentPrefixes, 0, "segment "};
    case Notation::Arc:
        return {kArcPrefixes, 0, "arc "};
    case Notation::Angle:
        return {kAnglePrefixes, 0, "angle "};
    case Notation::Circle:
        return {kCirclePrefixes, 7, nullptr};
    case Notation::Triangle:
        break;
    }
    return {kTrianglePrefixes, 9, nullptr};
}

// A segment of plain text: an escaped bracket stands for itself.
MMathObject* plainTextItem(CString text)
{
    text.replace("\\[", "[");
    return new MMathObject(text);
}

// The letter a reader's prefix puts before a measure or a length.
constexpr const char* kMeasureMode = "m";

// The figure of one geometry notation, as the items to append.
MMathList notationItems(MMathList::GeometryNotation notation, const CString& label, const CString& mode)
{
    using Notation = MMathList::GeometryNotation;
    const bool measure = mode == kMeasureMode;
    switch (notation) {
    case Notation::Line:
        return lineNotation(label);
    case Notation::Ray:
        return rayNotation(label);
    case Notation::Segment:
        // The length of a segment is its italic name alone.
        return measure ? MMathList(segmentMeasureNotation(label)) : segmentNotation(label);
    case Notation::Arc:
        return arcNotation(label, mode);
    case Notation::Angle:
        return angleNotation(label, measure);
    case Notation::Circle:
        return circleNotation(label);
    case Notation::Triangle:
        break;
    }
    return triangleNotation(label);
}

} // namespace

CString MMathList::trimNotationBlanks(const CString& text)
{
    CString result = text;
    result.trimChar(kBlank);
    const int length = result.length();
    if (length > 2 && result.charAt(0) == kOpenBracket && result.charAt(length - 1) == kCloseBracket) {
        CString inner = result.mid(1, length - 2);
        inner.trimChar(kBlank);
        result = kOpenBracket + inner + kCloseBracket;
    }
    return result;
}

void MMathList::appendMarkup(const CString& text)
{
    CString source = text;
    source.replace("\r\n", "\n");

    int depth = 0;
    int segmentStart = 0;
    const int length = source.length();
    for (int i = 0; i < length; ++i) {
        const char c = source.charAt(i);
        if (c == kOpenBracket) {
            if (i > 0 && source.charAt(i - 1) == kEscape)
                continue;
            if (depth++ == 0) {
                if (i > segmentStart)
                    appendOwned(plainTextItem(source.mid(segmentStart, i - segmentStart)));
                segmentStart = i;
            }
        } else if (c == kCloseBracket && depth > 0) {
            if (--depth == 0) {
                appendBracketNotation(source.mid(segmentStart, i + 1 - segmentStart));
                segmentStart = i + 1;
            }
        }
    }
    if (segmentStart >= length)
        return;
    if (depth == 0)
        appendOwned(plainTextItem(source.mid(segmentStart)));
    else
        appendBracketNotation(source.mid(segmentStart));
}

void MMathList::appendBracketNotation(const CString& text)
{
    // The piecewise notation is tried first: its pieces hold bracket groups
    // that the other readers would take for their own.
    MPiecewiseFunction function;
    if (function.parse(text)) {
        appendCopies(function.toMathList());
        return;
    }

    if (appendLineNotation(text) || appendRayNotation(text) || appendSegmentNotation(text)
        || appendArcNotation(text) || appendAngleNotation(text) || appendCircleNotation(text)
        || appendTriangleNotation(text))
        return;

    const CString trimmed = trimNotationBlanks(text);
    for (const char* congruence : kCongruenceNotations) {
        if (trimmed.compareNoCase(congruence) == 0) {
            append(congruenceSymbol());
            return;
        }
    }

    auto item = std::make_unique<MMathObject>();
    item->setFromText(text);
    appendOwned(item.release());
}

bool MMathList::readGeometryNotation(const CString& text, GeometryNotation notation, CString& label, CString& mode)
{
    const LabelNotationForm form = notationForm(notation);
    const CString trimmed = trimNotationBlanks(text);
    const NotationPrefix* match = nullptr;
    for (const NotationPrefix& prefix : form.prefixes) {
        if (trimmed.beginsWith(CString(prefix.prefix), false)) {
            match = &prefix;
            break;
        }
    }
    if (!match)
        return false;

    CString rest = text;
    rest.removeChar(kLineFeed);
    rest.trimChar(kBlank);
    const int length = rest.length();
    if (length >= 2 && rest.charAt(0) == kOpenBracket && rest.charAt(length - 1) == kCloseBracket)
        rest = rest.mid(1, length - 2);
    rest.trimChar(kBlank);

    CString found;
    if (form.keyword) {
        const CString keyword(form.keyword);
        const int at = rest.findText(keyword, 0, false);
        if (at >= 0)
            found = rest.mid(at + keyword.length());
    } else if (rest.length() > form.labelOffset) {
        found = rest.mid(form.labelOffset);
    }
    found.trimChar(kBlank);
    if (found.isEmpty())
        return false;
    label = found;
    mode = CString(match->mode);
    return true;
}

int MMathList::appendGeometryNotation(const CString& text, GeometryNotation notation)
{
    CString label;
    CString mode;
    if (!readGeometryNotation(text, notation, label, mode))
        return 0;
    appendCopies(notationItems(notation, label, mode));
    return 1;
}

int MMathList::appendLineNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Line);
}

int MMathList::appendRayNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Ray);
}

int MMathList::appendSegmentNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Segment);
}

int MMathList::appendArcNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Arc);
}

int MMathList::appendAngleNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Angle);
}

int MMathList::appendCircleNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Circle);
}

int MMathList::appendTriangleNotation(const CString& text)
{
    return appendGeometryNotation(text, GeometryNotation::Triangle);
}
