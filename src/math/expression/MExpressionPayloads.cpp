// The payload objects of expression nodes: matrices (18), summations (19),
// evaluations (31), integrals (37), vector variables (42) and 2-D and 3-D
// vector values (43, 44). A payload node has no children; the engine's
// per-kind dispatch reaches the object through these functions.

#include "math/expression/MExpression.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEvaluation.h"
#include "math/display/MExpVector2D.h"
#include "math/display/MExpVector3D.h"
#include "math/display/MIntegral.h"
#include "math/display/MMatrix.h"
#include "math/display/MSummation.h"
#include "math/display/MVectorVar.h"

#include <memory>
#include <utility>

namespace {

// A copy of a payload object of the class that `kind` names.
MPrintable* copyOfPayload(const MPrintable& object, int kind)
{
    // The casts are unchecked, so `kind` must be the tag stored beside the object, not a kind the
    // node took on since. The caller owns the copy; a kind without a payload class yields null.
    switch (kind) {
    case ExpressionMatrix: return new MMatrix(static_cast<const MMatrix&>(object));
    case ExpressionSummation: return new MSummation(static_cast<const MSummation&>(object));
    case ExpressionEvaluation: return new MEvaluation(static_cast<const MEvaluation&>(object));
    case ExpressionIntegral: return new MIntegral(static_cast<const MIntegral&>(object));
    case ExpressionVectorVar: return new MVectorVar(static_cast<const MVectorVar&>(object));
    case ExpressionVector2D: return new MExpVector2D(static_cast<const MExpVector2D&>(object));
    case ExpressionVector3D: return new MExpVector3D(static_cast<const MExpVector3D&>(object));
    default: return nullptr;
    }
}

// Creates the empty object and reads its record; the node receives it only
// once the record was read in full.
template <class T>
T* readObject(CArchive& ar)
{
    // If serialize throws, the unique_ptr destroys the half-read object; release() is reached
    // after a complete read and hands ownership to the caller.
    auto object = std::make_unique<T>();
    object->serialize(ar);
    return object.release();
}

} // namespace

// --- Construction ---------------------------------------------------------------------------

MExpression::MExpression(const MMatrix& matrix)
{
    // The setter ends in deletePayloads(), which deletes whatever m_payload holds, so that member
    // has to be null before a constructor body runs. The other payload constructors depend on the
    // same.
    setMatrix(matrix);
}

MExpression::MExpression(const MSummation& summation)
{
    setSummation(summation);
}

MExpression::MExpression(const MEvaluation& evaluation)
{
    setEvaluation(evaluation);
}

MExpression::MExpression(const MIntegral& integral)
{
    setIntegral(integral);
}

MExpression::MExpression(const MVectorVar& vector)
{
    setVectorVar(vector);
}

MExpression::MExpression(const MExpVector2D& vector)
{
    setVector2D(vector);
}

MExpression::MExpression(const MExpVector3D& vector)
{
    setVector3D(vector);
}

// Picks the node kind from the object's dynamic type. A vector that is neither class goes through
// adoptVector2D(nullptr), which produces a node of kind ExpressionInvalid without a payload.
MExpression::MExpression(const MExpVectorBase& vector)
{
    if (const auto* planar = dynamic_cast<const MExpVector2D*>(&vector))
        setVector2D(*planar);
    else if (const auto* spatial = dynamic_cast<const MExpVector3D*>(&vector))
        setVector3D(*spatial);
    else
        adoptVector2D(nullptr);
}

MExpression MExpression::vectorVariable(const CString& name)
{
    return MExpression(MVectorVar(name));
}

MExpression MExpression::vectorVariable(int symbolCode)
{
    return MExpression(MVectorVar(symbolCode, nullptr));
}

// The components go into a temporary vector, which the MExpression constructor then copies to the
// heap as the node's own payload.
MExpression MExpression::vector2D(const MExpression& x, const MExpression& y)
{
    return MExpression(MExpVector2D(x, y));
}

// Strips the node of children, payload and term before it takes the new kind. Afterwards m_payload
// is still null and m_payloadKind is ExpressionInvalid, so the accessors find no object until
// adoptPayload() fills both in.
void MExpression::becomePayloadNode(int kind)
{
    m_children.deleteAll();
    deletePayloads();
    m_term = MTerm();
    m_kind = kind;
    setSimplifyState(StateNotSimplified);
}

// Takes ownership of a heap object. Null turns the node into an ExpressionInvalid one instead of
// leaving a payload kind with nothing behind it. The object must not be the node's present
// payload, because that one is deleted before the pointer is stored.
void MExpression::adoptPayload(MPrintable* object, int kind)
{
    becomePayloadNode(object ? kind : ExpressionInvalid);
    // Stored after becomePayloadNode(), whose deletePayloads() would otherwise destroy the new
    // object. The tag fits an int8_t because the payload kinds end at 44, well below 127.
    m_payload = object;
    m_payloadKind = object ? int8_t(kind) : int8_t(ExpressionInvalid);
}

// The typed adopt functions tie each class to its kind. copyOfPayload() later casts by that tag
// without a check, so a wrong pairing here would make it copy an object as the wrong class.
void MExpression::adoptMatrix(MMatrix* matrix)
{
    adoptPayload(matrix, ExpressionMatrix);
}

void MExpression::adoptSummation(MSummation* summation)
{
    adoptPayload(summation, ExpressionSummation);
}

void MExpression::adoptEvaluation(MEvaluation* evaluation)
{
    adoptPayload(evaluation, ExpressionEvaluation);
}

void MExpression::adoptIntegral(MIntegral* integral)
{
    adoptPayload(integral, ExpressionIntegral);
}

void MExpression::adoptVectorVar(MVectorVar* vector)
{
    adoptPayload(vector, ExpressionVectorVar);
}

void MExpression::adoptVector2D(MExpVector2D* vector)
{
    adoptPayload(vector, ExpressionVector2D);
}

void MExpression::adoptVector3D(MExpVector3D* vector)
{
    adoptPayload(vector, ExpressionVector3D);
}

// The copy is made before the node is emptied: the object may be this
// node's own payload.
void MExpression::setMatrix(const MMatrix& matrix)
{
    adoptMatrix(new MMatrix(matrix));
}

// As in setMatrix(), `new` runs before the adopt call empties the node, so
// node.setSummation(*node.summation()) copies a live object. The setters below keep the same
// order.
void MExpression::setSummation(const MSummation& summation)
{
    adoptSummation(new MSummation(summation));
}

void MExpression::setEvaluation(const MEvaluation& evaluation)
{
    adoptEvaluation(new MEvaluation(evaluation));
}

void MExpression::setIntegral(const MIntegral& integral)
{
    adoptIntegral(new MIntegral(integral));
}

void MExpression::setVectorVar(const MVectorVar& vector)
{
    adoptVectorVar(new MVectorVar(vector));
}

void MExpression::setVector2D(const MExpVector2D& vector)
{
    adoptVector2D(new MExpVector2D(vector));
}

void MExpression::setVector3D(const MExpVector3D& vector)
{
    adoptVector3D(new MExpVector3D(vector));
}

// --- Access ---------------------------------------------------------------------------------

const MMatrix* MExpression::matrix() const
{
    return payloadAs<const MMatrix>(ExpressionMatrix);
}

MMatrix* MExpression::matrix()
{
    return payloadAs<MMatrix>(ExpressionMatrix);
}

// On false, `out` keeps its previous contents. On true it receives the matrix through assign(),
// and the node keeps its own object.
bool MExpression::getMatrix(MMatrix& out) const
{
    const MMatrix* object = matrix();
    if (!object)
        return false;
    out.assign(*object);
    return true;
}

const MSummation* MExpression::summation() const
{
    return payloadAs<const MSummation>(ExpressionSummation);
}

MSummation* MExpression::summation()
{
    return payloadAs<MSummation>(ExpressionSummation);
}

const MEvaluation* MExpression::evaluation() const
{
    return payloadAs<const MEvaluation>(ExpressionEvaluation);
}

MEvaluation* MExpression::evaluation()
{
    return payloadAs<MEvaluation>(ExpressionEvaluation);
}

const MIntegral* MExpression::integral() const
{
    return payloadAs<const MIntegral>(ExpressionIntegral);
}

MIntegral* MExpression::integral()
{
    return payloadAs<MIntegral>(ExpressionIntegral);
}

const MVectorVar* MExpression::vectorVar() const
{
    return payloadAs<const MVectorVar>(ExpressionVectorVar);
}

MVectorVar* MExpression::vectorVar()
{
    return payloadAs<MVectorVar>(ExpressionVectorVar);
}

const MExpVector2D* MExpression::vector2D() const
{
    return payloadAs<const MExpVector2D>(ExpressionVector2D);
}

MExpVector2D* MExpression::vector2D()
{
    return payloadAs<MExpVector2D>(ExpressionVector2D);
}

const MExpVector3D* MExpression::vector3D() const
{
    return payloadAs<const MExpVector3D>(ExpressionVector3D);
}

MExpVector3D* MExpression::vector3D()
{
    return payloadAs<MExpVector3D>(ExpressionVector3D);
}

// Gives both vector classes through their common base, so that callers need one branch for the two
// kinds. Null means that the node holds neither.
const MExpVectorBase* MExpression::vectorValue() const
{
    if (const MExpVector2D* planar = vector2D())
        return planar;
    return vector3D();
}

MExpVectorBase* MExpression::vectorValue()
{
    if (MExpVector2D* planar = vector2D())
        return planar;
    return vector3D();
}

bool MExpression::hasPayload() const
{
    return payloadPrintable() != nullptr;
}

// An object counts as the payload just while its tag equals the node's kind. If a node holding a
// matrix (18) had m_kind set to 42, this would return null, although the node would still own the
// matrix and deletePayloads() would still free it.
MPrintable* MExpression::payloadPrintable() const
{
    return m_payload && m_payloadKind == m_kind ? m_payload : nullptr;
}

// --- Ownership ------------------------------------------------------------------------------

void MExpression::deletePayloads()
{
    // The exchange sets the member to null before the delete runs, so the node does not point at a
    // dying object. The delete goes through MPrintable, which therefore needs a virtual
    // destructor.
    delete std::exchange(m_payload, nullptr);
    // Pointer and tag are cleared together, but m_kind stays as it was; a caller that wants
    // another kind of node has to set it or absorb new content.
    m_payloadKind = ExpressionInvalid;
}

// Copies the object and its tag, not m_kind, which the caller must bring into line before the
// accessors can find the copy. It reads other.m_payload directly, so an object whose tag differs
// from the other node's kind is copied too.
void MExpression::copyPayloadFrom(const MExpression& other)
{
    if (&other == this)
        return;
    // Copy first: the source may be a node this one owns.
    MPrintable* copy = other.m_payload ? copyOfPayload(*other.m_payload, other.m_payloadKind) : nullptr;
    deletePayloads();
    m_payload = copy;
    // If the tag named no payload class, copyOfPayload() gave null and the tag must not claim an
    // object.
    m_payloadKind = copy ? other.m_payloadKind : int8_t(ExpressionInvalid);
}

// Moves the object over without copying it. The other node ends with a null payload and an invalid
// tag but keeps its m_kind, so its accessors return null from then on.
void MExpression::takePayloadFrom(MExpression& other)
{
    // Without this check, deletePayloads() would destroy the very object that is about to be
    // taken.
    if (&other == this)
        return;
    deletePayloads();
    m_payload = std::exchange(other.m_payload, nullptr);
    m_payloadKind = std::exchange(other.m_payloadKind, int8_t(ExpressionInvalid));
}

// --- Queries --------------------------------------------------------------------------------

bool MExpression::payloadContainsCode(int code) const
{
    // A node has one kind, so at most one of these accessors answers and the order of the tests
    // does not affect the result. The functions below that test class by class work the same way.
    if (const MMatrix* object = matrix())
        return object->containsCode(code);
    if (const MSummation* object = summation())
        return object->containsCode(code);
    if (const MEvaluation* object = evaluation())
        return object->containsCode(code);
    if (const MIntegral* object = integral())
        return object->containsCode(code);
    if (const MVectorVar* object = vectorVar())
        return object->containsCode(code);
    if (const MExpVectorBase* object = vectorValue())
        return object->containsCode(code);
    return false;
}

// Matrices, summations and integrals have no branch and so count as not flat, as does a node
// without a payload.
bool MExpression::payloadIsFlat() const
{
    if (const MEvaluation* object = evaluation())
        return object->isFlat();
    if (const MVectorVar* object = vectorVar())
        return object->isFlat();
    if (const MExpVectorBase* object = vectorValue())
        return object->isFlat();
    return false;
}

// A node whose kind promises an object that it does not hold falls through to false and is thus
// reported as invalid.
bool MExpression::payloadIsValid() const
{
    if (const MMatrix* object = matrix())
        return object->isValid();
    if (const MSummation* object = summation())
        return object->isValid();
    if (const MEvaluation* object = evaluation())
        return object->isValid();
    if (const MIntegral* object = integral())
        return object->isValid();
    if (const MVectorVar* object = vectorVar())
        return object->isValid();
    if (const MExpVectorBase* object = vectorValue())
        return object->isValid();
    return false;
}

bool MExpression::payloadSupportsMarkup(int format) const
{
    const MPrintable* object = payloadPrintable();
    return object && object->supportsMarkup(format);
}

// Compares by class once the kinds agree. `sameTree` makes a difference for integrals alone. Two
// nodes of the same kind that both lack their object are unequal, because no branch is entered.
bool MExpression::payloadEquals(const MExpression& other, bool sameTree) const
{
    if (m_kind != other.m_kind)
        return false;
    // `theirs` is null where the other node holds no object of the class.
    const auto equalObjects = [](const auto* mine, const auto* theirs) { return theirs && mine->equals(*theirs); };
    if (const MMatrix* object = matrix())
        return equalObjects(object, other.matrix());
    if (const MSummation* object = summation())
        return equalObjects(object, other.summation());
    if (const MEvaluation* object = evaluation())
        return equalObjects(object, other.evaluation());
    // Integrals have two comparisons: equivalent() when the caller asks for the same tree,
    // equals() otherwise. The shared lambda knows only equals(), so the null test is repeated
    // here.
    if (const MIntegral* object = integral()) {
        const MIntegral* theirs = other.integral();
        if (!theirs)
            return false;
        return sameTree ? object->equivalent(*theirs) : object->equals(*theirs);
    }
    if (const MVectorVar* object = vectorVar())
        return equalObjects(object, other.vectorVar());
    // The kind test at the top ensures that both sides are 2-D or both are 3-D, although they are
    // compared through the base class.
    if (const MExpVectorBase* object = vectorValue())
        return equalObjects(object, other.vectorValue());
    return false;
}

// Hashes are narrowed to 32 bits, so different payloads can share a value and a match still has to
// be confirmed with payloadEquals(). A node without a payload hashes to 0.
uint32_t MExpression::payloadHash() const
{
    if (const MMatrix* object = matrix())
        return uint32_t(object->hash());
    if (const MSummation* object = summation())
        return uint32_t(object->hash());
    if (const MEvaluation* object = evaluation())
        return uint32_t(object->hash());
    if (const MIntegral* object = integral())
        return uint32_t(object->hash());
    if (const MVectorVar* object = vectorVar())
        return uint32_t(object->hash());
    if (const MExpVectorBase* object = vectorValue())
        return uint32_t(object->hash());
    return 0;
}

// Only evaluations can yield a number here, and for at most one variable: two or more assignments
// are refused rather than partly used. When it refuses, `result` is not written.
bool MExpression::payloadValue(double& result, std::span<const VariableValue> values) const
{
    const MEvaluation* object = evaluation();
    if (!object || values.size() > 1)
        return false;
    // With no assignment, variable 0 and value 0.0 fill the parameters. With one, say a variable
    // set to 2.5, its code and 2.5 are passed on instead.
    if (values.empty())
        return object->numericValue(result, 0, 0.0);
    return object->numericValue(result, values.front().variable, values.front().value);
}

bool MExpression::payloadLargestNumber(double& value) const
{
    if (const MMatrix* object = matrix())
        return object->maxNumericValue(value);
    if (const MSummation* object = summation())
        return object->maxNumericValue(value);
    if (const MEvaluation* object = evaluation())
        return object->maxNumericValue(value);
    if (const MIntegral* object = integral())
        return object->maxNumericValue(value);
    // A vector variable is asked through numericValue(), unlike the other classes, which search
    // their parts with maxNumericValue().
    if (const MVectorVar* object = vectorVar())
        return object->numericValue(value);
    if (const MExpVectorBase* object = vectorValue())
        return object->maxNumericValue(value);
    return false;
}

void MExpression::perturbPayloadNumbers(int spread, int chance, bool nonNegative)
{
    // Matrices are the one payload changed here. The new matrix is assigned into the existing
    // object, so the node's pointer and tag stay valid and pointers held elsewhere still refer to
    // it.
    if (MMatrix* object = matrix()) {
        *object = object->withEntriesTransformed(spread, chance, nonNegative);
        // Invalidated after the assignment, since a layout measured for the former entries does
        // not fit the new ones.
        object->invalidateLayout();
    }
}

void MExpression::randomlyNegatePayload(int chance)
{
    // Replaces the entries in place and drops the layout afterwards, in the same order as
    // perturbPayloadNumbers(). Other payloads are left as they are.
    if (MMatrix* object = matrix()) {
        *object = object->withEntriesRewritten(chance);
        object->invalidateLayout();
    }
}

// Appends to the caller's list without clearing it and returns that same list. Term nodes are
// served here too: they own no payload object, but their MTerm has printable children of its own.
QList<MPrintable*>& MExpression::payloadChildren(QList<MPrintable*>& list) const
{
    if (m_kind == ExpressionTerm)
        list.append(m_term.children());
    else if (const MPrintable* object = payloadPrintable())
        list.append(object->children());
    return list;
}

void MExpression::clearPayloadLayout()
{
    // At most one branch runs. The mutable accessors are used because dropping a layout changes
    // the object.
    if (MMatrix* object = matrix())
        object->invalidateLayout();
    else if (MSummation* object = summation())
        object->invalidateLayout();
    else if (MEvaluation* object = evaluation())
        object->invalidateLayout();
    else if (MIntegral* object = integral())
        object->invalidateLayout();
    else if (MVectorVar* object = vectorVar())
        object->invalidateLayout();
    else if (MExpVectorBase* object = vectorValue())
        object->invalidateLayout();
}

// --- Text, markup, drawing ------------------------------------------------------------------

CString MExpression::payloadTypedText()
{
    if (const MMatrix* object = matrix())
        return object->typedText();
    // The summation is reached through a mutable pointer, unlike the other classes, which is why
    // this function is not const.
    if (MSummation* object = summation())
        return object->typedText();
    if (const MEvaluation* object = evaluation())
        return object->typedText();
    if (const MIntegral* object = integral())
        return object->typedText();
    if (const MVectorVar* object = vectorVar())
        return object->typedText();
    if (const MExpVectorBase* object = vectorValue())
        return object->typedText();
    return CString();
}

CString MExpression::payloadPlainText() const
{
    // Matrices give their typed text here as well, so both text functions return the same string
    // for them.
    if (const MMatrix* object = matrix())
        return object->typedText();
    // The text is taken from a temporary copy, so that anything plainText() changes in the
    // summation does not reach this const node.
    if (const MSummation* object = summation())
        return MSummation(*object).plainText();
    if (const MEvaluation* object = evaluation())
        return object->plainText();
    if (const MIntegral* object = integral())
        return object->plainText();
    if (const MVectorVar* object = vectorVar())
        return object->plainText();
    if (const MExpVectorBase* object = vectorValue())
        return object->plainText();
    return CString();
}

CString MExpression::payloadMarkup(int format) const
{
    const MPrintable* object = payloadPrintable();
    return object ? object->markup(format) : CString();
}

MExtent& MExpression::drawPayload(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                                  int measureOnly)
{
    // Mutable pointers, because drawing is a non-const operation of the node and may update the
    // object. `measureOnly` is passed through unchanged.
    if (MMatrix* object = matrix())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    if (MSummation* object = summation())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    if (MEvaluation* object = evaluation())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    if (MIntegral* object = integral())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    if (MVectorVar* object = vectorVar())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    if (MExpVectorBase* object = vectorValue())
        return object->drawWithFont(extent, context, position, font, measureOnly);
    // Without a payload the extent is emptied, so the caller does not go on with a size left from
    // an earlier measurement.
    extent.clear();
    return extent;
}

// --- Simplification -------------------------------------------------------------------------

bool MExpression::replaceEvaluationByDifference(int passCode, MSimplifyOptions* options)
{
    // Both tests come before any change, so a false result leaves the node with its evaluation
    // intact.
    const MEvaluation* object = evaluation();
    if (!object || !object->canEvaluateDifference())
        return false;
    // The result is built in a separate node because `object` points into this node's payload and
    // is needed until evaluateDifference() returns.
    MExpression difference;
    if (!object->evaluateDifference(difference))
        return false;
    // From here on `object` is dangling and must not be used. The old payload goes first, then the
    // node takes over the difference.
    deletePayloads();
    absorb(difference);
    // The state is reset before the pass runs, because whatever was recorded for the evaluation
    // says nothing about the new content.
    setSimplifyState(StateNotSimplified);
    runPass(passCode, options);
    return true;
}

// Applies to a norm node whose first child holds a vector value; a vector variable such as a named
// v has no components and leaves the node unchanged.
bool MExpression::normOfVector()
{
    if (m_kind != ExpressionNorm || childCount() < 1)
        return false;
    const MExpVectorBase* vector = child(0)->vectorValue();
    if (!vector)
        return false;
    // The length is computed before the children are deleted, since `vector` belongs to the first
    // child. absorb() then replaces the norm node's own content.
    MExpression length = vector->magnitude();
    m_children.deleteAll();
    absorb(length);
    setSimplifyState(StateNotSimplified);
    return true;
}

// Hands the work to the object's normalizing function and returns its answer. Vectors are
// normalized through their components() object; summations, evaluations and vector variables have
// nothing done to them and return false.
bool MExpression::payloadFoldLeadingMinusOne()
{
    if (MMatrix* object = matrix())
        return object->normalizeEntries();
    if (MIntegral* object = integral())
        return object->normalizeParts();
    if (MExpVectorBase* object = vectorValue())
        return object->components().normalizeEntries();
    return false;
}

void MExpression::simplifyVectorComponents(int command)
{
    // Other payloads, vector variables included, are ignored.
    if (MExpVectorBase* vector = vectorValue())
        vector->applyOperation(command);
}

// --- Unit-vector form ----------------------------------------------------------------------

namespace {

// The letter's character code serves as the symbol code, so 'i', 'j' and 'k' become 105, 106 and
// 107 in ASCII.
MExpression unitVector(char letter)
{
    return MExpression::vectorVariable(int(letter));
}

} // namespace

// Replaces each vector value in the tree by its unit-vector form, from the children upwards, and
// returns whether anything was replaced. Trees stored inside other payload objects are not
// visited, since the recursion follows m_children.
bool MExpression::toUnitVectorForm(bool flatten)
{
    bool changed = false;
    // The recursive call stands to the left of || so that it runs for every child; with `changed`
    // first, the children after the first hit would be skipped. They get false for `flatten`,
    // which leaves flattening to the outermost call.
    for (MExpression* node : m_children)
        changed = node->toUnitVectorForm(false) || changed;
    // The form is built while the vector still exists; after deletePayloads() the pointer is no
    // longer valid.
    if (const MExpVectorBase* vector = vectorValue()) {
        MExpression form = vector->unitVectorForm();
        deletePayloads();
        absorb(form);
        setSimplifyState(StateNotSimplified);
        changed = true;
    }
    // Flattening once at the top, after all replacements, avoids restructuring child lists while
    // the recursion is still walking them.
    if (changed && flatten)
        flattenTree();
    return changed;
}

// Rewrites i as (1, 0) and j as (0, 1), so 3i + 2j turns into 3(1, 0) + 2(0, 1). A k would stay as
// it is, which is why collectUnitVectors() looks for one before choosing this version.
void MExpression::unitVectorsToComponents2D()
{
    const MExpression zero(0);
    const MExpression one(1);
    replaceAll(unitVector('i'), MExpression(MExpVector2D(one, zero)));
    replaceAll(unitVector('j'), MExpression(MExpVector2D(zero, one)));
}

// Here i and j get a third component of zero, so that all three replacements have the same
// dimension and can be added.
void MExpression::unitVectorsToComponents3D()
{
    const MExpression zero(0);
    const MExpression one(1);
    replaceAll(unitVector('i'), MExpression(MExpVector3D(one, zero, zero)));
    replaceAll(unitVector('j'), MExpression(MExpVector3D(zero, one, zero)));
    replaceAll(unitVector('k'), MExpression(MExpVector3D(zero, zero, one)));
}

// Gathers a sum of unit vectors into one: components are substituted, the simplifier combines
// them, and the resulting vector is written back with unit vectors. For 3i + 2j + i that is (4, 2)
// in between and then its i and j form.
bool MExpression::collectUnitVectors()
{
    // A single k anywhere makes the whole calculation 3-D: 3i + k has to become (3, 0, 1), because
    // a 2-D vector has no place for the k part.
    const bool spatial = containsExpression(unitVector('k'));
    // The work is done on a copy, so that this node is unchanged if the simplifier does not reduce
    // it to a single vector.
    MExpression collected(*this);
    if (spatial)
        collected.unitVectorsToComponents3D();
    else
        collected.unitVectorsToComponents2D();
    collected.applyCommand(CommandSimplify);
    // The root of the simplified copy must itself be a vector of the chosen dimension. The casts
    // to the base give both branches of the conditional one pointer type.
    const MExpVectorBase* vector = spatial ? static_cast<const MExpVectorBase*>(collected.vector3D())
                                           : static_cast<const MExpVectorBase*>(collected.vector2D());
    if (!vector)
        return false;
    // `vector` belongs to the local copy, so clearing this node below does not affect it.
    MExpression form = vector->unitVectorForm();
    m_children.deleteAll();
    deletePayloads();
    absorb(form);
    setSimplifyState(StateNotSimplified);
    return true;
}

// --- Reading typed text -------------------------------------------------------------------------

bool MExpression::readBracketObject(const CString& text)
{
    // Offered in turn; the first object that accepts the text is kept.
    auto matrix = std::make_unique<MMatrix>();
    // A matrix reports success from its reading function, whereas the other three parse in their
    // constructors and are asked with isComplete(). Rejected candidates are freed by their
    // unique_ptr, and the node is not touched until one is adopted.
    if (matrix->readTypedText(text.data())) {
        adoptMatrix(matrix.release());
        return true;
    }
    auto summation = std::make_unique<MSummation>(text);
    if (summation->isComplete()) {
        adoptSummation(summation.release());
        return true;
    }
    auto evaluation = std::make_unique<MEvaluation>(text);
    if (evaluation->isComplete()) {
        adoptEvaluation(evaluation.release());
        return true;
    }
    auto integral = std::make_unique<MIntegral>(text);
    if (integral->isComplete()) {
        adoptIntegral(integral.release());
        return true;
    }
    return false;
}

// The number of children already parsed selects the result: three give a 3-D vector, two a 2-D
// one, and none means that the argument text is to be read as a vector variable. Other counts are
// refused and leave the node alone.
bool MExpression::readVectorCall(const CString& argumentText)
{
    switch (childCount()) {
    case MExpVector3D::kDimension:
        // The vector is constructed from the children before adoptVector3D() is entered, which
        // then deletes them. Taking the children out first would leave nothing to build from.
        adoptVector3D(new MExpVector3D(*child(0), *child(1), *child(2)));
        return true;
    case MExpVector2D::kDimension:
        adoptVector2D(new MExpVector2D(*child(0), *child(1)));
        return true;
    case 0: {
        CString name(argumentText);
        name.trimChar(' ');
        auto vector = std::make_unique<MVectorVar>();
        // If the name is not accepted, the unique_ptr frees the variable and the node stays as it
        // was.
        if (!vector->setFromText(name))
            return false;
        adoptVectorVar(vector.release());
        return true;
    }
    default:
        return false;
    }
}

bool MExpression::readDeterminant(const CString& text)
{
    auto matrix = std::make_unique<MMatrix>();
    if (!matrix->readTypedText(text.data()))
        return false;
    // A determinant is read with the same text reader as a matrix and differs from it by this
    // setting, so it also becomes a node of kind ExpressionMatrix.
    matrix->setDeterminant(1);
    adoptMatrix(matrix.release());
    return true;
}

bool MExpression::childrenToEvaluation()
{
    // The count is tested before the children are simplified, so a refused node keeps them
    // unmodified.
    const int count = childCount();
    if (count != 2 && count != 3)
        return false;
    for (MExpression* part : m_children)
        part->simplify(CommandNormalizeTerms);
    // Two children give the AtPoint form, three use the constructor for three parts. Either object
    // is complete before adoptEvaluation() deletes the children it was built from.
    auto evaluation = count == 2
        ? std::make_unique<MEvaluation>(*child(0), *child(1), MEvaluation::AtPoint)
        : std::make_unique<MEvaluation>(*child(0), *child(1), *child(2));
    adoptEvaluation(evaluation.release());
    return true;
}

// Accepts one to four children and refuses other counts before changing anything. The children are
// simplified in place, passed to the integral in their order, and deleted when the node adopts it.
bool MExpression::childrenToIntegral()
{
    const int count = childCount();
    if (count < 1 || count > 4)
        return false;
    for (MExpression* part : m_children)
        part->simplify(CommandNormalizeTerms);
    std::unique_ptr<MIntegral> integral;
    switch (count) {
    case 4: integral = std::make_unique<MIntegral>(*child(0), *child(1), *child(2), *child(3)); break;
    case 3: integral = std::make_unique<MIntegral>(*child(0), *child(1), *child(2)); break;
    // Two children are set as integrand and variable on an empty integral, rather than through a
    // constructor as with the other counts.
    case 2:
        integral = std::make_unique<MIntegral>();
        integral->setIntegrandAndVariable(*child(0), *child(1));
        break;
    // After the range test above, this branch can only mean a single child.
    default: integral = std::make_unique<MIntegral>(*child(0)); break;
    }
    adoptIntegral(integral.release());
    return true;
}

// --- Archive --------------------------------------------------------------------------------------

void MExpression::storePayload(CArchive& ar) const
{
    // The objects write their own records; storing leaves them unchanged.
    if (CObject* object = dynamic_cast<CObject*>(payloadPrintable()))
        object->serialize(ar);
}

// Reads the object that storePayload() wrote; `kind` must be the one it was stored under, as it
// decides which class interprets the record. m_kind is not set here, and the accessors find the
// object only when it equals `kind`.
void MExpression::readPayload(CArchive& ar, int kind)
{
    // The old object goes first, and the members are not set again until the read has returned. An
    // exception on the way therefore leaves the node with a null payload and an invalid tag.
    deletePayloads();
    MPrintable* object = nullptr;
    switch (kind) {
    case ExpressionMatrix: object = readObject<MMatrix>(ar); break;
    case ExpressionSummation: object = readObject<MSummation>(ar); break;
    case ExpressionEvaluation: object = readObject<MEvaluation>(ar); break;
    case ExpressionIntegral: object = readObject<MIntegral>(ar); break;
    case ExpressionVectorVar: object = readObject<MVectorVar>(ar); break;
    case ExpressionVector2D: object = readObject<MExpVector2D>(ar); break;
    case ExpressionVector3D: object = readObject<MExpVector3D>(ar); break;
    default:
        // A kind without a payload class: reading on would misread the rest
        // of the file.
        throwFutureVersion();
    }
    m_payload = object;
    m_payloadKind = object ? int8_t(kind) : int8_t(ExpressionInvalid);
}
