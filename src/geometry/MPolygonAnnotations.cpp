// The decorations question types put on polygons and triangles, and the
// listings of their vertices as text and as a matrix.

#include "geometry/MPolygon.h"

#include "core/NumericUtilities.h"
#include "geometry/MLabel.h"
#include "geometry/MLineSegment.h"
#include "geometry/MPointElement.h"
#include "geometry/MTriangle.h"
#include "geometry/MVertexAngle.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MNumber.h"
#include "math/values/MVector.h"

namespace {

// A label at a dented vertex must clear the two sides that fold in towards
// it, so it stands this much further out than at the other vertices.
constexpr double kConcaveVertexLabelExtra = 60.0;
// A single point's letter stands this much beyond the offset, since there
// are no sides to measure the clearance from.
constexpr double kSinglePointLabelExtra = 10.0;
// Vertex letters in a listing are set at body-text size.
constexpr int kListingLetterPoints = 12;
constexpr const char* kLetterFamily = "Times New Roman";
// The vertex-letter template is centred on its anchor until it is placed.
constexpr int kVertexTemplateAlignment = MLabel::AlignCentred;
// A triangle's side labels go on the left of the side: outside, since the
// triangle runs clockwise.
constexpr bool kOutsideOfClockwise = true;
constexpr double kSideMiddle = 0.5;

// The italic letter (and suffix) that names vertex `index`, or an empty
// text when the letters have run out.
CString vertexLetterText(const CString& letters, const CString& suffix, int index)
{
    if (index < 1 || index > letters.length())
        return CString();
    return letters.mid(index - 1, 1) + suffix;
}

MFancyText vertexLetter(const CString& text, int points)
{
    return MFancyText(text, MFancyText::StyleItalic, points, CString(kLetterFamily), MFancyText::kBlack);
}

// One coordinate of a listing: a rounded integer, or the decimal as it is.
MExpression coordinate(double value, bool integers)
{
    if (integers)
        return MExpression(roundToInt(value));
    return MExpression(MNumber(value));
}

CString childName(const CString& owner, const char* pattern, int i)
{
    CString name;
    name.format(pattern, owner.c_str(), i);
    return name;
}

} // namespace

bool MPolygon::isConcaveAt(int i) const
{
    const int n = m_vertexCount;
    if (i < 1 || i > n || n == 3)
        return false;
    const MLineSegment* sideAt = side(i);
    const MLineSegment* sideBefore = side(i == 1 ? n : i - 1);
    if (!sideAt || !sideBefore)
        return false;
    const MPoint before = vertex(i == 1 ? n : i - 1);
    const MPoint after = vertex(i == n ? 1 : i + 1);
    const MPoint middle((before.x + after.x) / 2, (before.y + after.y) / 2);
    return sideAt->isOnLeft(middle) || sideBefore->isOnLeft(middle);
}

bool MPolygon::vertexAngle(int i, MVertexAngle& angle) const
{
    const int n = m_vertexCount;
    if (i < 1 || i > n || n < 3)
        return false;
    angle = MVertexAngle(vertex(i == 1 ? n : i - 1), vertex(i), vertex(i == n ? 1 : i + 1), isConcaveAt(i) ? 1 : 0);
    return true;
}

MShape* MPolygon::addRightAngleBracket(int i, double sizeFactor, int colour)
{
    MVertexAngle angle;
    if (!vertexAngle(i, angle))
        return nullptr;
    return addRightAngleMark(angle.firstArmPoint, angle.vertex, angle.secondArmPoint, sizeFactor, colour,
                             childName(name(), "%s Angle %i Right Angle Bracket", i));
}

MLabel* MPolygon::addVertexLabel(int i, const MLabel& templateLabel, double offset, int mode, bool pivot)
{
    MVertexAngle angle;
    if (!vertexAngle(i, angle))
        return nullptr;
    const bool dented = angle.reflex != 0;
    MLabel* label = addLabelOutsideAngle(templateLabel, angle.firstArmPoint, angle.vertex, angle.secondArmPoint,
                                         dented ? offset + kConcaveVertexLabelExtra : offset, mode,
                                         childName(name(), "%s Point %i Label", i), dented);
    if (label && pivot)
        label->setPivot(angle.vertex);
    return label;
}

MLabel* MPolygon::addAngleLabel(int i, const MLabel& templateLabel, bool sized, double offset, int mode, bool pivot,
                                const LabelInk* inkOf)
{
    MVertexAngle angle;
    if (!vertexAngle(i, angle))
        return nullptr;
    MLabel* label = MShape::addAngleLabel(templateLabel, angle.firstArmPoint, angle.vertex, angle.secondArmPoint,
                                          offset, mode, childName(name(), "%s Angle %i Label", i),
                                          angle.reflex != 0, sized, inkOf);
    if (label && pivot)
        label->setPivot(angle.vertex);
    return label;
}

MLabel* MPolygon::addFirstAngleLabel(const MLabel& templateLabel, bool sized, double offset, int mode, bool pivot)
{
    return addAngleLabel(1, templateLabel, sized, offset, mode, pivot);
}

void MPolygon::addAngleMeasureLabels(double step, bool markRightAngles)
{
    // The count is taken first: the measures are appended after the sides
    // and must not be mistaken for more of them.
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i) {
        MVertexAngle angle;
        if (vertexAngle(i, angle))
            addAngleMeasure(angle, 0.0, step, markRightAngles);
    }
}

void MPolygon::addAngleMarks(double radiusFactor, int count)
{
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i) {
        MVertexAngle angle;
        if (vertexAngle(i, angle))
            addAngleMarksFor(count, angle, 0.0, radiusFactor, CString(), 0);
    }
}

void MPolygon::addVertexDots(int width)
{
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i) {
        auto* dot = addElement(new MPointElement(vertex(i), childName(name(), "%s Point %i", i)));
        if (dot && width != 0)
            dot->style().setWidth(width);
    }
}

void MPolygon::labelVertices(const CString& letters, const CString& suffix, int points, double offset)
{
    const int n = m_vertexCount;
    if (n == 1) {
        const CString text = vertexLetterText(letters, suffix, 1);
        if (text.isEmpty())
            return;
        const MPoint point = vertex(1);
        // Away from the origin; a point at the origin keeps its letter on it.
        const MVector d = MVector(MPoint(0, 0), point).unitVector() * (offset + kSinglePointLabelExtra);
        addElement(new MLabel(MMathObject(vertexLetter(text, points)), point + d, d,
                              name() + " Single Point Label"));
        return;
    }
    for (int i = 1; i <= n; ++i) {
        const CString text = vertexLetterText(letters, suffix, i);
        if (text.isEmpty())
            break;
        const MLabel templateLabel(MMathObject(vertexLetter(text, points)), MPoint(0, 0), kVertexTemplateAlignment,
                                   CString());
        addVertexLabel(i, templateLabel, offset, PlaceCentre, false);
    }
}

void MPolygon::labelSideLengths(double step, double scale)
{
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* s = side(i))
            s->addLengthLabel(true, 0.0, step, scale);
    }
}

void MPolygon::vertexListMathList(MMathList& list, const CString& letters, const CString& suffix,
                                  bool integers) const
{
    list.removeAll();
    const int n = m_vertexCount;
    for (int i = 1; i <= n; ++i) {
        const CString text = vertexLetterText(letters, suffix, i);
        if (text.isEmpty())
            break;
        if (i > 1)
            list.append(MMathObject(CString(", ")));
        list.append(MMathObject(vertexLetter(text, kListingLetterPoints)));
        const MPoint p = vertex(i);
        list.append(MMathObject(MOrderedPair(coordinate(p.x, integers), coordinate(p.y, integers))));
    }
}

MMathList MPolygon::vertexCoordinateList(const CString& letters, const CString& suffix, bool integers) const
{
    MMathList list;
    vertexListMathList(list, letters, suffix, integers);
    return list;
}

void MPolygon::vertexMatrix(MExpression& result, bool integers, bool shift, int direction) const
{
    const int n = m_vertexCount;
    MMatrix matrix(2, n);
    for (int i = 1; i <= n; ++i) {
        const MPoint p = vertex(i);
        if (MExpression* top = matrix.entry(1, i))
            *top = coordinate(p.x, integers);
        if (MExpression* bottom = matrix.entry(2, i))
            *bottom = coordinate(p.y, integers);
    }
    if (shift)
        matrix.moveColumn(direction);
    result.setMatrix(matrix);
}

void MPolygon::vertexSignature(int& a, int& b, int& c) const
{
    int* const outs[] = {&a, &b, &c};
    for (int i = 1; i <= 3; ++i) {
        MPoint p;
        if (vertexIfPresent(i, &p))
            *outs[i - 1] = roundToInt(p.x) * 100 + roundToInt(p.y);
    }
}

MLabel* MTriangle::addSideLabel(int i, const MLabel& templateLabel, double offset, int mode, bool pivot)
{
    MLineSegment* s = side(i);
    if (!s)
        return nullptr;
    MLabel* label = s->addSideLabel(templateLabel, kOutsideOfClockwise, kSideMiddle, offset, mode, CString(), false);
    if (label && pivot)
        label->setPivot(s->pointAt(kSideMiddle));
    return label;
}
