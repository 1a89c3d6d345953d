#include "math/display/MExpVectorBase.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MComponentListSupport.h"
#include "math/display/MExpVector3D.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"
#include "math/values/MVector.h"
#include "math/values/MarkupHelpers.h"

#include <QFont>

#include <array>

namespace {

constexpr int kComponentColumn = 1;
constexpr int kMaxDimension = 3;
// The letters of the unit vectors along the axes, in order.
constexpr std::array<char, kMaxDimension> kUnitVectorLetters{'i', 'j', 'k'};

constexpr const char* kTypedOpen = "vector(";
constexpr const char* kTypedClose = ")";
constexpr const char* kPlainOpen = "<";
constexpr const char* kPlainClose = ">";
constexpr const char* kLatexOpen = "\\langle";
constexpr const char* kLatexClose = "\\rangle";
constexpr const char* kLatexStretch = "\\left";
constexpr const char* kLatexStretchEnd = "\\right";
constexpr const char* kAsciiOpen = "(:";
constexpr const char* kAsciiClose = ":)";

// Hash weights of the component matrix's three parts.
constexpr int32_t kHashWeightR = 37;
constexpr int32_t kHashWeightQ = 17;

// Wrap-around arithmetic on int32 hashes.
int32_t wrapping(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

} // namespace

MExpVectorBase::MExpVectorBase(int dimension)
    : m_components(dimension, kComponentColumn), m_dimension(dimension)
{
}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(), MPrintable(other), m_components(other.m_components), m_dimension(other.m_dimension)
{
}

// The component matrix is a member and goes with the object.
MExpVectorBase::~MExpVectorBase() = default;

MExpVectorBase& MExpVectorBase::assign(const MExpVectorBase& other)
{
    if (&other == this)
        return *this;
    m_dimension = other.m_dimension;
    m_components.assign(other.m_components);
    return *this;
}

const MExpression* MExpVectorBase::component(int index) const
{
    return index >= 1 && index <= m_dimension ? m_components.entry(index, kComponentColumn) : nullptr;
}

MExpression* MExpVectorBase::component(int index)
{
    return index >= 1 && index <= m_dimension ? m_components.entry(index, kComponentColumn) : nullptr;
}

// --- Arithmetic -----------------------------------------------------------------------------

void MExpVectorBase::scale(const MExpression& k)
{
    m_components.scale(k);
}

MExpVectorBase& MExpVectorBase::scaleBy(const MExpression& k)
{
    scale(k);
    return *this;
}

bool MExpVectorBase::addInPlace(const MExpVectorBase& other)
{
    if (other.m_dimension != m_dimension)
        return false;
    MMatrix sum(m_dimension, kComponentColumn);
    if (!m_components.add(other.m_components, sum))
        return false;
    m_components = std::move(sum);
    return true;
}

MExpression MExpVectorBase::magnitude() const
{
    const MExpression two(2);
    MExpression sumOfSquares;
    for (int i = 1; i <= m_dimension; ++i) {
        const MExpression square = *component(i) ^ two;
        sumOfSquares = i == 1 ? square : sumOfSquares + square;
    }
    return MExpression::root(two, sumOfSquares);
}

MVector MExpVectorBase::toVector(bool& ok) const
{
    double x = 0.0;
    double y = 0.0;
    ok = m_dimension >= 2 && component(1)->evaluate(&x) && component(2)->evaluate(&y);
    return ok ? MVector(x, y) : MVector();
}

MExpression MExpVectorBase::unitVectorForm() const
{
    MExpression form(0);
    for (int i = 1; i <= m_dimension && i <= kMaxDimension; ++i) {
        const MExpression unit = MExpression::vectorVariable(int(kUnitVectorLetters[size_t(i - 1)]));
        form = MExpression::addNonZero(form, MExpression::multiplyNonOne(*component(i), unit));
    }
    return form;
}

MExpVector3D MExpVectorBase::crossProduct(const MExpVectorBase& other) const
{
    if (m_dimension != MExpVector3D::kDimension || other.m_dimension != MExpVector3D::kDimension)
        return MExpVector3D();
    const MExpression& a1 = *component(1);
    const MExpression& a2 = *component(2);
    const MExpression& a3 = *component(3);
    const MExpression& b1 = *other.component(1);
    const MExpression& b2 = *other.component(2);
    const MExpression& b3 = *other.component(3);
    MExpression x = a2 * b3 - a3 * b2;
    MExpression y = -(a1 * b3 - a3 * b1);
    MExpression z = a1 * b2 - a2 * b1;
    for (MExpression* part : {&x, &y, &z})
        part->simplify(MExpression::CommandTidy);
    return MExpVector3D(x, y, z);
}

void MExpVectorBase::applyOperation(int code)
{
    m_components.applyOperation(code);
}

// --- Queries ----------------------------------------------------------------------------------

bool MExpVectorBase::equals(const MExpVectorBase& other) const
{
    return m_dimension == other.m_dimension && m_components.equals(other.m_components);
}

bool MExpVectorBase::isValid() const
{
    return m_components.isValid();
}

bool MExpVectorBase::isFlat() const
{
    for (int i = 1; i <= m_dimension; ++i) {
        if (!component(i)->isFlat())
            return false;
    }
    return true;
}

bool MExpVectorBase::containsCode(int code) const
{
    return m_components.containsCode(code);
}

bool MExpVectorBase::maxNumericValue(double& value) const
{
    return m_components.maxNumericValue(value);
}

int32_t MExpVectorBase::hash() const
{
    int32_t p = 0;
    int32_t q = 0;
    int32_t r = 0;
    m_components.hashParts(p, q, r);
    return wrapping(int64_t(r) * kHashWeightR + int64_t(p) * m_dimension - int64_t(q) * kHashWeightQ);
}

void MExpVectorBase::invalidateLayout()
{
    m_components.invalidateLayout();
}

// --- Text, markup, drawing -----------------------------------------------------------------------

CString MExpVectorBase::typedText() const
{
    CString text(kTypedOpen);
    for (int i = 1; i <= m_dimension; ++i) {
        if (i > 1)
            text += componentListSupport::kSeparator;
        // Writing may rewrite fraction coefficients; the vector stays as it is.
        MExpression copy(*component(i));
        CString componentText;
        text += copy.typedText(componentText);
    }
    text += kTypedClose;
    return text;
}

CString MExpVectorBase::plainText() const
{
    CString text(kPlainOpen);
    for (int i = 1; i <= m_dimension; ++i) {
        if (i > 1)
            text += componentListSupport::kSeparator;
        CString componentText;
        text += component(i)->toText(componentText);
    }
    text += kPlainClose;
    return text;
}

bool MExpVectorBase::supportsMarkup(int format) const
{
    return m_components.supportsMarkup(format);
}

CString MExpVectorBase::markup(int format) const
{
    const bool latex = format == MarkupLatex;
    const bool stretch = latex && !isFlat();
    CString text;
    if (!latex)
        text = kAsciiOpen;
    else
        text = stretch ? CString(kLatexStretch) + kLatexOpen : CString(kLatexOpen);
    for (int i = 1; i <= m_dimension; ++i) {
        if (i > 1)
            text = joinMarkup(format, text, componentListSupport::kMarkupSeparator);
        text = joinMarkup(format, text, component(i)->markup(format));
    }
    if (!latex)
        return joinMarkup(format, text, kAsciiClose);
    return joinMarkup(format, text, stretch ? CString(kLatexStretchEnd) + kLatexClose : CString(kLatexClose));
}

QList<MPrintable*> MExpVectorBase::children() const
{
    return m_components.children();
}

MExtent& MExpVectorBase::drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position,
                                      const QFont& font, int measureOnly)
{
    constexpr int kMeasure = 1;
    constexpr bool kLeft = true;

    std::array<MExpression*, kMaxDimension> parts{};
    const int count = std::min(m_dimension, kMaxDimension);
    for (int i = 1; i <= count; ++i)
        parts[size_t(i - 1)] = component(i);
    const std::span<MExpression* const> components(parts.data(), size_t(count));

    MExtent contents;
    IntPoint measuringPosition = position;
    componentListSupport::drawContents(contents, context, measuringPosition, font, components, kMeasure);

    extent.clear();
    MExtent piece;
    extent += context.drawAngleBracket(piece, contents, kLeft, position, font, measureOnly);
    if (measureOnly)
        extent += contents;
    else
        extent += componentListSupport::drawContents(piece, context, position, font, components, measureOnly);
    extent += context.drawAngleBracket(piece, contents, !kLeft, position, font, measureOnly);
    return extent;
}

MExtent& MExpVectorBase::draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly)
{
    return drawWithFont(extent, context, position, cachedTimesFont(), measureOnly);
}

// --- Archive record ---------------------------------------------------------------------------------

void MExpVectorBase::serializeVector(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt(kSchema);
        m_components.serialize(ar);
        return;
    }
    if (ar.readInt() > kSchema)
        throwFutureVersion();
    MMatrix loaded;
    loaded.serialize(ar);
    // A vector's components are one column of its own dimension; anything
    // else would leave components the rest of the engine cannot reach.
    if (loaded.rowCount() != m_dimension || loaded.columnCount() != kComponentColumn)
        MArchiveWrongClass().raise();
    m_components = std::move(loaded);
}
