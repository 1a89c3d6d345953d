/*
 * Builds questions on two random space vectors: a signed sum or difference, a linear combination,
 * or a unit vector. buildQuestion takes one copy of the live options, picks the given form,
 * operation and names, draws the vectors, then has buildPrompt write the question and buildAnswer
 * the solution. buildPrompt also computes m_vecResult, which buildAnswer and the parameter hashes
 * read, so it must run first. A failed draw or an out-of-range option sets m_restartRequested and
 * ends the build early. setDefaultDirections words the directions from the options and not from
 * the drawn question.
 */
#include "questiontypes/vectors/MVector3DOperationsGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/SetDescriptions.h"
#include "questiontypes/vectors/Vector3DProblems.h"

IMPLEMENT_RUNTIME_CLASS(MVector3DOperationsGenerator, CObject, 1)

namespace vector3doperationsgenerator {

// The letter quadruples of two segments (ABCD, PQRS, TXYZ), and the pools
// of the two vectors' own names, which share no letter.
const char* const kPointQuads = "ABCDPQRSTXYZ";
// Repeats act as weights if letters are picked by position: u fills four of the eight places, f
// three and a one. The two names come from separate draws, so f may be paired with v as well as
// with g.
const char* const kFirstLetters = "uuuufffa";
const char* const kSecondLetters = "vvvvgggb";
// The second line of two given segments starts under the first's letter.
const char* const kSecondLineIndent = "             ";
// The scalars of a linear combination.
constexpr int kScalarBound = 10;
// Between the prompt's lines, in twips.
constexpr int kPromptLineGap = 60;

// The text is read from a copy, so the caller's const expression stays untouched.
CString typedOf(const MExpression& e)
{
    MExpression copy(e);
    CString text;
    copy.typedText(text);
    return text;
}

// Negates the name shown in the prompt; the vector itself is scaled separately in buildPrompt.
MExpression minusOne(const MExpression& name)
{
    return MExpression(-1) * name;
}

} // namespace vector3doperationsgenerator

namespace v3ogen = vector3doperationsgenerator;

MVector3DOperationsGenerator::MVector3DOperationsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MVector3DOperationsGenerator::~MVector3DOperationsGenerator() = default;

bool MVector3DOperationsGenerator::pullOptions()
{
    // When the base class refuses the options, the set's spacing stays as it was.
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    setSpaceAfter(kSpacing);
    return true;
}

// Returns false when the draw fails and leaves the vector unassigned; the caller then asks for a
// restart. In the points form the vector is made from two points, whose tail and head buildPrompt
// later prints.
bool MVector3DOperationsGenerator::randomVector(int form, MExpVector3D& vector)
{
    namespace v3 = vector3dproblems;
    if (form == ByPoints) {
        v3::IntTriple p, q;
        if (!v3::drawPointPair(p, q))
            return false;
        vector = v3::differenceVector(p, q);
        return true;
    }
    v3::IntTriple t;
    if (!v3::drawNonZeroTriple(t))
        return false;
    vector = v3::vectorOf(t);
    return true;
}

// Hands the scalars back through k1 and k2 so that the prompt can show the ones used. With k1 = 2,
// k2 = -3, u = ⟨1, 0, 4⟩ and v = ⟨2, 1, 0⟩ the result is ⟨2 - 6, 0 - 3, 8 - 0⟩ = ⟨-4, -3, 8⟩.
MExpVector3D MVector3DOperationsGenerator::randomLinearCombination(const MExpVector3D& u, const MExpVector3D& v,
                                                                   MExpression& k1, MExpression& k2)
{
    randomNumberExpression(k1, -v3ogen::kScalarBound, v3ogen::kScalarBound, RandomInteger, true, 0, 0, 0);
    randomNumberExpression(k2, -v3ogen::kScalarBound, v3ogen::kScalarBound, RandomInteger, true, 0, 0, 0);
    return MExpVector3D(k1, u).plus(MExpVector3D(k2, v));
}

void MVector3DOperationsGenerator::buildQuestion(bool keepParameters)
{
    // Prompt and answer are both built from this one copy, so they agree on the vector format.
    const Fields o = m_options->withRules();
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // Keeping parameters holds the given form, the operation and the names. The vectors are drawn
    // anew either way, and so are the signs and scalars that buildPrompt picks.
    if (!keepParameters) {
        // The drawn number is stored directly as the form or operation, so the order of the flags
        // has to match the enumerators. There are two given forms, hence the constant false in
        // third place.
        m_nGivenForm = randomEnabledOf3(o.m_bGivenComponents, o.m_bGivenPoints, false);
        m_nOperation = randomEnabledOf3(o.m_bAddSubtract, o.m_bLinearCombo, o.m_bUnitVector);
        if (m_nGivenForm == ByPoints) {
            randomVariableQuad(m_expInitialU, m_expTerminalU, m_expInitialV, m_expTerminalV, v3ogen::kPointQuads);
            // A vector given by points is named by its initial and then its terminal letter:
            // points A and B give the name AB.
            m_expNameU =
                MExpression::vectorVariable(v3ogen::typedOf(m_expInitialU) + v3ogen::typedOf(m_expTerminalU));
            m_expNameV =
                MExpression::vectorVariable(v3ogen::typedOf(m_expInitialV) + v3ogen::typedOf(m_expTerminalV));
        } else {
            m_expNameU = MExpression::vectorVariable(int(randomVariableLetter(v3ogen::kFirstLetters)));
            m_expNameV = MExpression::vectorVariable(int(randomVariableLetter(v3ogen::kSecondLetters)));
        }
    }
    // Neither vector is ever zero, so a unit vector always exists.
    if (!randomVector(m_nGivenForm, m_vecU) || !randomVector(m_nGivenForm, m_vecV)) {
        // Prompt and answer still hold their earlier values here, while m_vecU may already be new,
        // so the question can't be used until it is rebuilt.
        m_restartRequested = true;
        return;
    }
    // Must come before buildAnswer and the hashes below, because it sets m_vecResult.
    m_prompt = buildPrompt(o);
    m_answer = buildAnswer(o);
    m_answerSpace = kSpacing;
    // Samples of options the user has not taken leave the set's spacing.
    if (static_cast<const Fields&>(*m_options) == static_cast<const Fields&>(*this)
        && m_options->m_questionType == m_multipleChoice)
        setSpaceAfter(kSpacing);
    // Hashing the result as well tells apart questions on the same two vectors that differ in
    // signs or scalars.
    m_params[0] = m_vecU.hash();
    m_params[1] = m_vecResult.hash();
    m_params[2] = m_vecV.hash();
    m_params[3] = m_nOperation;
}

MExpression MVector3DOperationsGenerator::written(const MExpVector3D& vector, const Fields& o) const
{
    return o.m_nVectorFormat == LinearIJK ? vector.unitVectorForm() : MExpression(vector);
}

MMathList MVector3DOperationsGenerator::buildPrompt(const Fields& o)
{
    // The lines keep apart the arrows over two-letter names, which reach
    // above a line's text.
    MVerticalList prompt;
    prompt.setLineGap(v3ogen::kPromptLineGap);
    // A second vector is drawn for a unit vector question too, but the prompt leaves it out.
    const bool twoVectors = m_nOperation != UnitVector;
    if (m_nGivenForm == ByPoints) {
        prompt.appendItemToLine(0, MMathObject("Given:  "));
        prompt.appendItemToLine(0, MMathObject(m_expInitialU));
        prompt.appendItemToLine(0, MMathObject(" = "));
        prompt.appendItemToLine(0, MMathObject(m_vecU.tail()));
        prompt.appendItemToLine(0, MMathObject("  "));
        prompt.appendItemToLine(0, MMathObject(m_expTerminalU));
        prompt.appendItemToLine(0, MMathObject(" = "));
        prompt.appendItemToLine(0, MMathObject(m_vecU.head()));
        if (twoVectors) {
            prompt.appendItemToLine(1, MMathObject(v3ogen::kSecondLineIndent));
            prompt.appendItemToLine(1, MMathObject(m_expInitialV));
            prompt.appendItemToLine(1, MMathObject(" = "));
            prompt.appendItemToLine(1, MMathObject(m_vecV.tail()));
            prompt.appendItemToLine(1, MMathObject("  "));
            prompt.appendItemToLine(1, MMathObject(m_expTerminalV));
            prompt.appendItemToLine(1, MMathObject(" = "));
            prompt.appendItemToLine(1, MMathObject(m_vecV.head()));
        }
    } else {
        prompt.appendItemToLine(0, MMathObject(MEquation(m_expNameU, written(m_vecU, o))));
        if (twoVectors)
            prompt.appendItemToLine(1, MMathObject(MEquation(m_expNameV, written(m_vecV, o))));
    }

    prompt.appendItemToLine(2, MMathObject("Find: "));
    MExpression asked;
    switch (m_nOperation) {
    case AddSubtract:
        // Picks one of U - V, U + V, -U - V and -U + V. Each case writes the names and computes
        // the vector separately, so the two must be changed together. For U = ⟨1, 2, 3⟩ and V =
        // ⟨4, 0, -1⟩, case 3 gives ⟨-1 - 4, -2 - 0, -3 + 1⟩ = ⟨-5, -2, -2⟩.
        switch (randomIntInRange(1, 4, false)) {
        case 1:
            asked = m_expNameU - m_expNameV;
            m_vecResult = m_vecU.minus(m_vecV);
            break;
        case 2:
            asked = m_expNameU + m_expNameV;
            m_vecResult = m_vecU.plus(m_vecV);
            break;
        case 3:
            asked = v3ogen::minusOne(m_expNameU) - m_expNameV;
            m_vecResult = MExpVector3D(MExpression(-1), m_vecU).minus(m_vecV);
            break;
        default:
            asked = v3ogen::minusOne(m_expNameU) + m_expNameV;
            m_vecResult = MExpVector3D(MExpression(-1), m_vecU).plus(m_vecV);
            break;
        }
        prompt.appendItemToLine(2, MMathObject(asked));
        break;
    case LinearCombination: {
        MExpression k1, k2;
        m_vecResult = randomLinearCombination(m_vecU, m_vecV, k1, k2);
        prompt.appendItemToLine(2, MMathObject(k1 * m_expNameU + k2 * m_expNameV));
        break;
    }
    default:
        // Divides by the length, which is why a zero vector must not get this far: ⟨2, -1, 2⟩ has
        // length 3 and gives ⟨2/3, -1/3, 2/3⟩.
        m_vecResult = m_vecU.unitVector();
        prompt.appendItemToLine(2, MMathObject("Unit vector in the direction of "));
        prompt.appendItemToLine(2, MMathObject(m_expNameU));
        break;
    }
    // Runs once for all operations, so that the answer and the hash both work from simplified
    // components.
    m_vecResult.applyOperation(MExpression::CommandSimplify);
    return MMathList(MMathObject(prompt));
}

// Reads the result left by buildPrompt and computes no vector of its own. The vector and its
// magnitude take separate lines, each added if its option is on.
MMathList MVector3DOperationsGenerator::buildAnswer(const Fields& o) const
{
    namespace v3 = vector3dproblems;
    MVerticalList lines;
    if (o.m_bWriteVector) {
        if (o.m_nVectorFormat == LinearIJK) {
            // Components of a unit vector can hold roots, as 1/√14 does for ⟨1, 2, 3⟩; this is the
            // one operation written with CommandTidy.
            const int command =
                m_nOperation == UnitVector ? int(MExpression::CommandTidy) : int(MExpression::CommandSimplify);
            lines.appendLine(v3::lineOf(MMathObject(v3::ijkForm(m_vecResult, command))));
        } else {
            lines.appendLine(v3::lineOf(MMathObject(v3::componentForm(m_vecResult, true))));
        }
    }
    if (o.m_bFindMagnitude)
        lines.appendLine(v3::magnitudeLine(m_vecResult));
    return MMathList(MMathObject(lines));
}

void MVector3DOperationsGenerator::setDefaultDirections()
{
    const Fields o = m_options->withRules();
    CString directions;
    // With the written vector switched off, the directions ask for the magnitude alone.
    if (!o.m_bWriteVector) {
        directions = "Find the magnitude of the resultant vector.";
    } else if (o.m_nVectorFormat == LinearIJK) {
        directions = "Express the resultant vector as a linear combination of unit vectors i, j, and k.";
        if (o.m_bFindMagnitude)
            directions += "  Then find the magnitude.";
    } else if (o.m_bFindMagnitude) {
        directions = "Find the component form and magnitude of the resultant vector.";
    } else {
        directions = "Find the component form of the resultant vector.";
    }
    setStandardDirections(directions);

    CString description("3D Vector Operations:");
    if (o.m_bAddSubtract)
        description += " Addition";
    const auto join = [&description](const char* name) {
        // A description still ending in a colon has no entry yet and takes a space; later entries
        // take a comma. Without addition, the other two give "3D Vector Operations: Linear
        // Combination, Unit Vector".
        description += description.endsWith(":") ? " " : ", ";
        description += name;
    };
    if (o.m_bLinearCombo)
        join("Linear Combination");
    if (o.m_bUnitVector)
        join("Unit Vector");
    // All three operations run past a set's description bytes.
    setDescription(CString::fromQString(setdescriptions::fitted(description.toQString())));
    // The set may have no question object yet, in which case the suffix is skipped.
    if (m_question)
        m_question->setNumberSuffix(CString("Complete the indicated operation:"));
}
