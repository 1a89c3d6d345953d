/*
 * Lays out the flat drawing of a prism from a base polygon, and copies and stores prisms and
 * pyramids. buildFromBase settles one view turn, projects the base, shifts a copy of it to make
 * the top, joins the two with lateral edges and then restyles the hidden parts. The hidden-line
 * tests read the turn members and child 0, so both must be in place before they are called. The
 * rectangular classes add a schema word of their own and leave the rest to their parent.
 */
#include "geometry/MPrism.h"

#include "core/CArchive.h"
#include "core/GeometryHelpers.h"
#include "core/MException.h"
#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/StoredNumbers.h"
#include "geometry/MElementStyle.h"
#include "geometry/MLineSegment.h"

#include <memory>

IMPLEMENT_RUNTIME_CLASS(MPrism, MShape, 1)
IMPLEMENT_RUNTIME_CLASS(MRectangularPrism, MPrism, 1)
IMPLEMENT_RUNTIME_CLASS(MPyramid, MShape, 1)
IMPLEMENT_RUNTIME_CLASS(MRectangularPyramid, MPyramid, 1)

namespace {

// When neither view turn is given, a prism is seen from above half of the
// time and from the side otherwise, within these ranges (degrees).
constexpr int kRandomTiltXMin = 20;
constexpr int kRandomTiltXMax = 65;
constexpr int kRandomTiltYMin = -50;
constexpr int kRandomTiltYMax = -20;
// Nearly-equal factor for "this turn was not given".
constexpr double kZeroTurnFactor = 4.0;

bool isUnsetTurn(double degrees)
{
    return nearlyEqual(degrees, 0.0, kZeroTurnFactor);
}

void markHiddenPart(MShape& part)
{
    part.style().setPenStyle(MPrism::kHiddenPenStyle);
    part.style().setColor(MPrism::kHiddenColour, 255);
    part.applyStyleToAll();
}

// Our own schema word; a newer one is refused.
void readSolidSchema(CArchive& ar, int32_t schema)
{
    if (ar.readInt() > schema)
        throwFutureVersion();
}

} // namespace

// --- Prism ---------------------------------------------------------------------------------

MPrism::MPrism(const CString& name) : MShape(name) {}

MPrism::MPrism(const MPrism& other) : MShape(other)
{
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_tiltY = other.m_tiltY;
    m_base.copyFrom(other.m_base);
}

MPrism& MPrism::operator=(const MPrism& other)
{
    copyPrismFrom(other);
    return *this;
}

// Shared by both assignment operators and the rectangular copy constructor; MPrism's own copy
// constructor repeats the list, so a new member has to be added in both places.
void MPrism::copyPrismFrom(const MPrism& other)
{
    if (&other == this)
        return;
    MShape::copyFrom(other);
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_tiltY = other.m_tiltY;
    m_base.copyFrom(other.m_base);
}

void MPrism::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_height);
        ar.writeDouble(m_tiltX);
        ar.writeDouble(m_tiltY);
    } else {
        readSolidSchema(ar, kSchema);
        m_height = readBoundedDouble(ar);
        m_tiltX = readBoundedDouble(ar);
        m_tiltY = readBoundedDouble(ar);
    }
    m_base.serialize(ar);
}

void MPrism::buildFromBase(const MPolygon& base, double h, double tiltX, double tiltY, const CString& name)
{
    m_height = h;
    // The turn not used is stored as zero, because splitVertices and the final rotation tell the
    // two views apart by which member is zero. With tiltX 30 and tiltY -40 the stored pair is 0
    // and -40. The random ranges stay clear of zero for the same reason.
    if (!isUnsetTurn(tiltY)) {
        m_tiltX = 0.0;
        m_tiltY = tiltY;
    } else if (!isUnsetTurn(tiltX)) {
        m_tiltX = tiltX;
        m_tiltY = 0.0;
    } else if (percentChance(50)) {
        m_tiltX = randomIntInRange(kRandomTiltXMin, kRandomTiltXMax, false);
        m_tiltY = 0.0;
    } else {
        m_tiltX = 0.0;
        m_tiltY = randomIntInRange(kRandomTiltYMin, kRandomTiltYMax, false);
    }
    // The base may be a part of this prism's own tree; copy it before
    // anything changes.
    MPolygon kept;
    kept.copyFrom(base);
    m_base.copyFrom(kept);

    auto bottom = std::make_unique<MPolygon>();
    bottom->copyFrom(kept);
    bottom->setName(name + " Base");
    bottom->projectFrom3D(0.0, m_tiltX, m_tiltY);

    // The top is the projected base moved by the image of the point (0, 0, h), so vertex i of one
    // face lies over vertex i of the other, which the lateral edges rely on.
    const MPoint topOffset = project3DCoordinates(0.0, 0.0, h, 0.0, m_tiltX, m_tiltY);
    auto top = std::make_unique<MPolygon>();
    top->copyFrom(*bottom);
    top->setName(name + " Top");
    top->moveBy(topOffset.x, topOffset.y);

    // The base face goes in first because splitVertices looks for it as child 0.
    const MPolygon* baseFace = addElement(std::move(bottom));
    const MPolygon* topFace = addElement(std::move(top));
    if (!baseFace || !topFace)
        return;

    const int n = baseFace->vertexCount();
    for (int i = 1; i <= n; ++i) {
        CString edgeName;
        edgeName.format("%s Edge %i", this->name().c_str(), i);
        auto* edge = addElement(std::make_unique<MLineSegment>(baseFace->vertex(i), topFace->vertex(i), edgeName));
        if (edge && isHiddenEdge(i))
            markHiddenPart(*edge);
    }
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* side = baseFace->side(i); side && isHiddenBaseSide(i))
            markHiddenPart(*side);
    }
    // This turn comes last: the hidden-part tests compare vertex positions, and turning the figure
    // earlier could change which vertices are extreme.
    if (!isUnsetTurn(m_tiltY))
        rotate(MPoint(0.0, 0.0), kSideViewTurn);
}

// A view turned by tiltY splits the outline at its lowest and highest vertices, one turned by
// tiltX at its leftmost and rightmost. On failure b and c are left untouched.
bool MPrism::splitVertices(int& b, int& c) const
{
    const auto* face = dynamic_cast<const MPolygon*>(elementAt(0));
    if (!face)
        return false;
    if (isUnsetTurn(m_tiltX)) {
        b = face->lowestVertex();
        c = face->highestVertex();
    } else {
        b = face->leftmostVertex();
        c = face->rightmostVertex();
    }
    return true;
}

// The hidden chain runs from b up to c in index order, wrapping past the last vertex, so it
// depends on the winding of the base. In a four-sided base, b = 2 and c = 4 hide sides 2 and 3,
// while b = 4 and c = 2 hide sides 4 and 1. Equal extremes hide nothing.
bool MPrism::isHiddenBaseSide(int i) const
{
    int b = 0;
    int c = 0;
    if (!splitVertices(b, c) || b == c)
        return false;
    return b < c ? (b <= i && i < c) : (i < c || i >= b);
}

// Both comparisons are strict because the edges at b and c lie on the silhouette and stay visible.
// With b = 2 and c = 4 just edge 3 is hidden; with b = 4 and c = 2, just edge 1.
bool MPrism::isHiddenEdge(int i) const
{
    int b = 0;
    int c = 0;
    if (!splitVertices(b, c) || b == c)
        return false;
    return b < c ? (b < i && i < c) : (i < c || i > b);
}

MRectangularPrism::MRectangularPrism(const MRectangularPrism& other) : MPrism()
{
    copyPrismFrom(other);
}

MRectangularPrism& MRectangularPrism::operator=(const MRectangularPrism& other)
{
    copyPrismFrom(other);
    return *this;
}

// The schema word here precedes the parent's record, whereas MPrism writes its own after the
// MShape record; loading must keep the same order.
void MRectangularPrism::serialize(CArchive& ar)
{
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else
        readSolidSchema(ar, kSchema);
    MPrism::serialize(ar);
}

// --- Pyramid -------------------------------------------------------------------------------

MPyramid::MPyramid(const CString& name) : MShape(name) {}

MPyramid::MPyramid(const MPyramid& other) : MShape(other)
{
    m_height = other.m_height;
    m_second = other.m_second;
    m_base.copyFrom(other.m_base);
}

MPyramid& MPyramid::operator=(const MPyramid& other)
{
    copyPyramidFrom(other);
    return *this;
}

void MPyramid::copyPyramidFrom(const MPyramid& other)
{
    if (&other == this)
        return;
    MShape::copyFrom(other);
    m_height = other.m_height;
    m_second = other.m_second;
    m_base.copyFrom(other.m_base);
}

void MPyramid::serialize(CArchive& ar)
{
    MShape::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        ar.writeDouble(m_height);
        ar.writeDouble(m_second);
    } else {
        readSolidSchema(ar, kSchema);
        // The doubles carry no tags, so reading them in another order would put the values in the
        // wrong members unnoticed.
        m_height = readBoundedDouble(ar);
        m_second = readBoundedDouble(ar);
    }
    m_base.serialize(ar);
}

// An origin result is ambiguous: it may be a real apex there or a second child that is missing or
// not a line segment.
MPoint MPyramid::apex() const
{
    if (const auto* edge = dynamic_cast<const MLineSegment*>(elementAt(1)))
        return edge->endPoint();
    return MPoint(0.0, 0.0);
}

MRectangularPyramid::MRectangularPyramid(const MRectangularPyramid& other) : MPyramid()
{
    copyPyramidFrom(other);
}

MRectangularPyramid& MRectangularPyramid::operator=(const MRectangularPyramid& other)
{
    copyPyramidFrom(other);
    return *this;
}

void MRectangularPyramid::serialize(CArchive& ar)
{
    if (ar.isStoring())
        ar.writeInt(kSchema);
    else
        readSolidSchema(ar, kSchema);
    MPyramid::serialize(ar);
}
