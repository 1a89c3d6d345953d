/*
 * Handles two expressions as one written pair, with the public members x and y as its whole state.
 * Comparison, hashing, typed text and the archive record use the members directly; the other text,
 * markup, drawing and the largest number go through componentListSupport, given a small array of
 * pointers with x first. There is no empty state, so unlike the tuple no method needs a special
 * case for missing components.
 */
#include "math/display/MOrderedPair.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MComponentListSupport.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MNumber.h"
#include "math/values/MPoint.h"

#include <QFont>

IMPLEMENT_RUNTIME_CLASS(MOrderedPair, CObject, MOrderedPair::kSchema)

namespace {

// Unsigned, so that the multiplication in hash wraps instead of overflowing a signed type.
constexpr uint32_t kHashFirstFactor = 5;

} // namespace

MOrderedPair::MOrderedPair() = default;

MOrderedPair::MOrderedPair(const MOrderedPair& other) : CObject(other), MPrintable(other), x(other.x), y(other.y) {}

MOrderedPair::MOrderedPair(const MExpression& first, const MExpression& second) : x(first), y(second) {}

// Each double goes through MNumber first, so the coordinate is built from a number value.
MOrderedPair::MOrderedPair(const MPoint& point) : x(MNumber(point.x)), y(MNumber(point.y)) {}

MOrderedPair::~MOrderedPair() = default;

MOrderedPair& MOrderedPair::assign(const MOrderedPair& other)
{
    if (this != &other) {
        x = other.x;
        // The base class parts are not assigned; only the copy constructor passes them on.
        y = other.y;
    }
    return *this;
}

bool MOrderedPair::equals(const MOrderedPair& other) const
{
    return x == other.x && y == other.y;
}

int MOrderedPair::hash() const
{
    // The factor makes the order count: coordinate hashes 10 and 4 give 54, while the swapped pair
    // gives 4 * 5 + 10 = 30.
    return static_cast<int32_t>(x.hashValue() * kHashFirstFactor + y.hashValue());
}

// --- Queries ---------------------------------------------------------------------------------

bool MOrderedPair::containsCode(int code) const
{
    return x.containsKind(code) || y.containsKind(code);
}

bool MOrderedPair::hasError() const
{
    return !x.isValid() || !y.isValid();
}

bool MOrderedPair::maxNumericValue(double& value) const
{
    // The array order decides which coordinate comes first, here and in the methods below. The
    // array holds only addresses, so nothing is copied.
    const MExpression* coordinates[] = {&x, &y};
    return componentListSupport::maxNumericValue(coordinates, value);
}

void MOrderedPair::invalidateLayout()
{
    x.clearLayoutCache();
    y.clearLayoutCache();
}

// --- Text, markup and drawing ------------------------------------------------------------------

CString MOrderedPair::typedText() const
{
    // Writing typed text splits fraction coefficients, so copies are written.
    MExpression first = x;
    MExpression second = y;
    CString firstText;
    CString secondText;
    first.typedText(firstText);
    second.typedText(secondText);
    return "[(" + firstText + ", " + secondText + ")]";
}

CString MOrderedPair::plainText() const
{
    const MExpression* coordinates[] = {&x, &y};
    return componentListSupport::plainText(coordinates);
}

bool MOrderedPair::supportsMarkup(int format) const
{
    return x.supportsMarkup(format) && y.supportsMarkup(format);
}

CString MOrderedPair::markup(int format) const
{
    const MExpression* coordinates[] = {&x, &y};
    return componentListSupport::markup(format, coordinates);
}

QList<MPrintable*> MOrderedPair::children() const
{
    // The list hands out the coordinates for reading and drawing; it does
    // not own them.
    auto* self = const_cast<MOrderedPair*>(this);
    // These point at the members themselves, so they stay usable after an assignment but not after
    // the pair is destroyed.
    return {&self->x, &self->y};
}

MExtent& MOrderedPair::drawContents(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                    int measureOnly)
{
    // Mutable pointers, since drawing works on the coordinates themselves and not on copies.
    MExpression* coordinates[] = {&x, &y};
    return componentListSupport::drawContents(extent, context, position, font, coordinates, measureOnly);
}

MExtent& MOrderedPair::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                    int measureOnly)
{
    MExpression* coordinates[] = {&x, &y};
    return componentListSupport::drawParenthesized(extent, context, position, font, coordinates, measureOnly);
}

MExtent& MOrderedPair::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ------------------------------------------------------------------------------

void MOrderedPair::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        // No count is stored because there are always two coordinates. The reading branch must
        // keep this same order, x before y.
        ar << x;
        ar << y;
        return;
    }
    // A newer schema is caught before either coordinate is read, so x and y still hold their old
    // values at that point.
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    ar >> x;
    ar >> y;
}
