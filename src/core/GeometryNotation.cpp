#include "core/GeometryNotation.h"

#include "geometry/MBezierFigure.h"
#include "geometry/MCircle.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleLineSegment.h"
#include "geometry/MSimplePolyLine.h"
#include "geometry/MSimplePolygon.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/values/MFonts.h"
#include "math/values/MMathObject.h"

#include <memory>
#include <utility>

// All figures are in drawing units (twentieths of a point), y up, and sit on
// the text baseline with their own y = 0 (anchor mode 3).

namespace {

// Where a label's box sits on its anchor: the text baseline through the
// anchor (no vertical bit; the notations' codes carry the baseline bit 16,
// which placement does not read), and the left edge, or the right edge, on
// it.
constexpr int kBaselineBit = 16;
constexpr int kLabelStartsAtAnchor = MLabel::AlignLeft | kBaselineBit;
constexpr int kLabelEndsAtAnchor = MLabel::AlignRight | kBaselineBit;
// A prefix ("m" of a measure) stands just left of the figure.
constexpr double kPrefixX = -10.0;

// Bars over a segment, ray or line name.
constexpr int kBarDrop = 60;               // from the label box's height
constexpr int kBarStartWithArrow = 21;     // room for a start arrowhead
constexpr int kBarStartPlain = 6;
constexpr int kBarOverhang = 20;           // past the label's right edge
constexpr int kMinimumBarLabelWidth = 100; // narrower labels get a widened bar
constexpr int kBarPenStyle = 0x100;        // solid, square caps, round joins
constexpr double kBarArrowSize = 0.4;
constexpr bool kKeepSegmentLength = false;

// The arc over an arc's name.
constexpr double kArcEndRise = 32.0; // above the label's ink
constexpr double kArcApexRise = 87.0;
constexpr double kArcOverhang = 20.0;
// Each control point lies 60 % of the way from its end to the apex.
constexpr double kArcApexWeight = 12.0;
constexpr double kArcEndWeight = 8.0;
constexpr double kArcWeightSum = kArcApexWeight + kArcEndWeight;

// The angle and triangle signs: thin solid strokes with flat caps, raised a
// little off the baseline, the label after them.
constexpr int kSignPenStyle = 0x2200;
constexpr int kSignLineWidth = 8;
constexpr double kSignRaise = 7.0;
constexpr double kLabelAfterSignX = 155.0;

// The circle sign: a ring left of the label with a dot at its centre.
constexpr double kCircleCentreX = -79.0;
constexpr double kCircleCentreY = 83.0;
constexpr double kCircleRadius = 75.0;
constexpr int kCircleCentreDotWidth = 12;

// Text set in the symbol font, or in the text font while symbols are drawn
// as Unicode.
constexpr int kSymbolTextPoints = 12;
constexpr int kNoStyleFlags = 0;
constexpr int kBlack = 0;

const char* symbolFamily()
{
    return unicodeSymbolMode() ? kTimesFamily : kSymbolFamily;
}

// The text in italics as a label at (x, y).
std::unique_ptr<MLabel> italicLabel(const CString& text, double x, double y, int alignment)
{
    MMathList content{MMathObject(text)};
    content.setItalic(1);
    return std::make_unique<MLabel>(content, MPoint(x, y), alignment, CString());
}

// The one-item list of a finished notation figure, which reads back as
// `typed`. The item holds a plain-shape copy of the figure. The copy would
// be described by the figure's kind ("a line segment" even for a ray or a
// line), and descriptions are not saved, so a reopened notation would speak
// otherwise: a notation figure has no description and speaks its notation.
MMathList notationList(const MShape& shape, const CString& typed)
{
    MMathObject holder(shape);
    auto* copy = static_cast<MShape*>(holder.payload());
    copy->setAnchorMode(MShape::AnchorTextBaseline);
    copy->setName(CString());
    copy->setDescription(CString());
    copy->setManualEditName(typed);
    return MMathList(holder);
}

MMathList barNotation(const CString& label, bool startArrow, bool endArrow, const char* typedPrefix)
{
    auto text = italicLabel(label, 0.0, 0.0, kLabelStartsAtAnchor);
    const IntPoint size = text->extentSize();
    const int y = size.y - kBarDrop;
    int x1 = startArrow ? kBarStartWithArrow : kBarStartPlain;
    int x2 = size.x + kBarOverhang;
    if (size.x < kMinimumBarLabelWidth) {
        const int widening = (kMinimumBarLabelWidth - size.x) / 2;
        x1 -= widening;
        x2 += widening;
    }

    auto bar = std::make_unique<MLineSegment>(x1, y, x2, y, CString());
    bar->segment()->style().setPenStyle(kBarPenStyle);
    if (endArrow)
        bar->addEndArrow(kBarArrowSize, kKeepSegmentLength);
    if (startArrow)
        bar->addStartArrow(kBarArrowSize, kKeepSegmentLength);
    bar->addElement(std::move(text));
    return notationList(*bar, typedPrefix + label + "]");
}

// The stroke of the angle and triangle signs.
void styleSignStroke(MGeometryElement& stroke)
{
    stroke.style().setPenStyle(kSignPenStyle);
    stroke.style().setWidth(kSignLineWidth);
    stroke.moveBy(0.0, kSignRaise);
}

} // namespace

MMathList segmentNotation(const CString& label)
{
    return barNotation(label, false, false, "[segment ");
}

MMathList rayNotation(const CString& label)
{
    return barNotation(label, false, true, "[ray ");
}

MMathList lineNotation(const CString& label)
{
    return barNotation(label, true, true, "[line ");
}

MMathObject segmentMeasureNotation(const CString& label)
{
    auto shape = std::make_unique<MShape>();
    shape->addElement(italicLabel(label, 0.0, 0.0, kLabelStartsAtAnchor));
    shape->setAnchorMode(MShape::AnchorTextBaseline);
    shape->setManualEditName("[measure of segment " + label + "]");
    return MMathObject(shape.release());
}

MMathList arcNotation(const CString& label, const CString& prefix)
{
    auto text = italicLabel(label, 0.0, 0.0, kLabelStartsAtAnchor);
    const MExtent ink = text->content().measureInk();
    const double endY = ink.ascent() + kArcEndRise;
    const MPoint start(0.0, endY);
    const MPoint end(ink.width() + kArcOverhang, endY);
    const MPoint apex((end.x - start.x) / 2.0, ink.ascent() + kArcApexRise);
    const auto towardsApex = [&apex](const MPoint& from) {
        return MPoint((kArcApexWeight * apex.x + kArcEndWeight * from.x) / kArcWeightSum,
                      (kArcApexWeight * apex.y + kArcEndWeight * from.y) / kArcWeightSum);
    };

    auto arc = std::make_unique<MBezierFigure>(CString());
    arc->addCurve(start, towardsApex(start), towardsApex(end), end);
    if (!prefix.isEmpty())
        arc->addElement(italicLabel(prefix, kPrefixX, 0.0, kLabelEndsAtAnchor));
    arc->addElement(std::move(text));

    const char* typedPrefix = "[arc ";
    if (prefix.compareNoCase("m") == 0)
        typedPrefix = "[measure of arc ";
    else if (prefix.compareNoCase("l") == 0)
        typedPrefix = "[length of arc ";
    return notationList(*arc, typedPrefix + label + "]");
}

MMathList angleNotation(const CString& label, bool measure)
{
    auto shape = std::make_unique<MShape>();
    auto* sign = shape->addElement(new MSimplePolyLine());
    sign->addPoint(140.0, 0.0);
    sign->addPoint(0.0, 0.0);
    sign->addPoint(120.0, 130.0);
    styleSignStroke(*sign);
    shape->addElement(italicLabel(label, kLabelAfterSignX, 0.0, kLabelStartsAtAnchor));
    if (measure)
        shape->addElement(italicLabel("m", kPrefixX, 0.0, kLabelEndsAtAnchor));
    return notationList(*shape, (measure ? "[measure of angle " : "[angle ") + label + "]");
}

MMathList circleNotation(const CString& label)
{
    auto shape = std::make_unique<MShape>();
    auto* ring = shape->addElement(new MCircle(kCircleCentreX, kCircleCentreY, kCircleRadius, CString()));
    ring->style().setWidth(kSignLineWidth);
    ring->applyStyleToAll();
    auto* dot = shape->addElement(new MPointElement(kCircleCentreX, kCircleCentreY, CString()));
    dot->style().setWidth(kCircleCentreDotWidth);
    shape->addElement(italicLabel(label, 0.0, 0.0, kLabelStartsAtAnchor));
    return notationList(*shape, "[circle " + label + "]");
}

MMathList triangleNotation(const CString& label)
{
    auto shape = std::make_unique<MShape>();
    auto* sign = shape->addElement(new MSimplePolygon(false));
    sign->addPoint(0.0, 0.0);
    sign->addPoint(70.0, 150.0);
    sign->addPoint(140.0, 0.0);
    styleSignStroke(*sign);
    shape->addElement(italicLabel(label, kLabelAfterSignX, 0.0, kLabelStartsAtAnchor));
    return notationList(*shape, "[triangle " + label + "]");
}

NotationSign notationSign(const CString& typed)
{
    struct Row
    {
        const char* typedPrefix;
        char16_t character;
        int left;
    };
    static constexpr Row kRows[] = {
        {"[angle ", 0x2220, 0},
        {"[measure of angle ", 0x2220, 0},
        {"[triangle ", 0x25B3, 0},
        {"[circle ", 0x2299, int(kCircleCentreX - kCircleRadius)},
    };
    const QString text = typed.toQString();
    for (const Row& row : kRows) {
        if (text.startsWith(QLatin1String(row.typedPrefix)))
            return NotationSign{QString(QChar(row.character)), row.left};
    }
    return NotationSign();
}

MMathObject congruenceSymbol()
{
    const CString sign = CString::fromQString(symbolText(SymbolCongruent));
    const MMathList content(MMathObject(MFancyText(sign, kNoStyleFlags, kSymbolTextPoints, symbolFamily(), kBlack)));
    auto shape = std::make_unique<MShape>();
    shape->addElement(new MLabel(content, MPoint(), kLabelStartsAtAnchor, CString()));
    shape->setAnchorMode(MShape::AnchorTextBaseline);
    return MMathObject(shape.release());
}

MMathList labelEqualsValueMathList(const CString& label, double value, bool measure, bool degrees)
{
    MMathList list = angleNotation(label, measure);
    list.append(MMathObject(MFancyText(" = ", kNoStyleFlags, kSymbolTextPoints, symbolFamily(), kBlack)));
    CString number;
    number.format(degrees ? "%g\xC2\xB0" : "%g", value);
    list.append(MMathObject(number));
    return list;
}

MMathList charEqualsValueMathList(char label, double value, bool measure, bool degrees)
{
    return labelEqualsValueMathList(CString(label), value, measure, degrees);
}
