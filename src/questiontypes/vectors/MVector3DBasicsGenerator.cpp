/*
 * Builds one question about a vector in space: it picks the form the vector is given in, draws its
 * numbers, writes the prompt and then the answer lines. buildPrompt leaves the drawn vector in
 * vectorValue and buildAnswer reads it from there, so the prompt has to come first. Both the build
 * and the directions take the options through withRules, so they work from the same adjusted
 * record. A failed draw is reported through m_restartRequested, not through a return value.
 */
#include "questiontypes/vectors/MVector3DBasicsGenerator.h"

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

IMPLEMENT_RUNTIME_CLASS(MVector3DBasicsGenerator, CObject, 1)

namespace vector3dbasicsgenerator {

namespace v3 = vector3dproblems;

// The letters of the point pairs (A B, C D, P Q, R S) and of a vector's
// own name.
const char* const kPointPairs = "ABCDPQRS";
const char* const kVectorLetters = "uvwr";

// Wraps the out-parameter call so that two names can be joined with + in one expression.
CString typedOf(MExpression& e)
{
    CString text;
    e.typedText(text);
    return text;
}

} // namespace vector3dbasicsgenerator

namespace v3bgen = vector3dbasicsgenerator;

MVector3DBasicsGenerator::MVector3DBasicsGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MVector3DBasicsGenerator::~MVector3DBasicsGenerator() = default;

void MVector3DBasicsGenerator::buildQuestion(bool keepParameters)
{
    // The panel's rules hold for the controls after every change; taking
    // the fields through them here as well keeps every answer non-empty
    // whatever was set on the fields directly.
    const Fields o = m_options->withRules();
    if (!keepParameters) {
        // The flags go in the order of the Kind enumerators, because the result is used as a Kind
        // directly.
        givenKind = randomEnabledOf3(o.givenPoints, o.givenComponents, o.givenIJ);
        if (givenKind == GivenPoints) {
            // The vector is named by its end points, initial point first: the letters P and Q give
            // the vector PQ.
            randomVariablePair(initialPointName, terminalPointName, v3bgen::kPointPairs);
            vectorName = MExpression::vectorVariable(v3bgen::typedOf(initialPointName)
                                                     + v3bgen::typedOf(terminalPointName));
        } else {
            vectorName = MExpression::vectorVariable(int(randomVariableLetter(v3bgen::kVectorLetters)));
        }
    }
    m_prompt = buildPrompt();
    // After a failed point draw vectorValue still holds the vector of an earlier build, so neither
    // answer nor parameters may be made from it.
    if (m_restartRequested)
        return;
    m_answer = buildAnswer(o);
    m_params[0] = givenKind;
    m_params[1] = vectorValue.hash();
    m_params[2] = int(m_answer.hash());
}

MMathList MVector3DBasicsGenerator::buildPrompt()
{
    namespace v3 = vector3dproblems;
    MMathList line;
    if (givenKind == GivenPoints) {
        v3::IntTriple p, q;
        if (!v3::drawPointPair(p, q)) {
            m_restartRequested = true;
            return line;
        }
        initialPoint = v3::tupleOf(p);
        terminalPoint = v3::tupleOf(q);
        vectorValue = v3::differenceVector(p, q);
        line.append(MMathObject(vectorName));
        line.append(MMathObject(" where "));
        line.append(MMathObject(initialPointName));
        line.append(MMathObject(" = "));
        line.append(MMathObject(initialPoint));
        line.append(MMathObject("  "));
        line.append(MMathObject(terminalPointName));
        line.append(MMathObject(" = "));
        line.append(MMathObject(terminalPoint));
    } else {
        // The zero vector may come: its forms and magnitude are well
        // defined, and the question asks nothing that divides by it.
        vectorValue = v3::vectorOf(v3::drawTriple());
        // Only the written form differs here; vectorValue stays the same, so buildAnswer can still
        // write it in the other form.
        const MExpression given =
            givenKind == GivenComponents ? MExpression(vectorValue) : vectorValue.unitVectorForm();
        line.append(MMathObject(MEquation(vectorName, given)));
    }
    MMathList prompt;
    prompt.appendLine(line);
    return prompt;
}

// Writes one line for each requested form other than the given one, then the magnitude. A vector
// given in components with all three things asked gets two lines, the combination and the
// magnitude.
MMathList MVector3DBasicsGenerator::buildAnswer(const Fields& o) const
{
    namespace v3 = vector3dproblems;
    MVerticalList lines;
    if (o.findComponents && givenKind != GivenComponents)
        lines.appendLine(v3::lineOf(MMathObject(MExpression(vectorValue))));
    if (o.findIJ && givenKind != GivenIJ)
        lines.appendLine(v3::lineOf(MMathObject(vectorValue.unitVectorForm())));
    if (o.findMag)
        lines.appendLine(v3::magnitudeLine(vectorValue));
    return MMathList(MMathObject(lines));
}

void MVector3DBasicsGenerator::setDefaultDirections()
{
    const Fields o = m_options->withRules();
    CString directions, description, label;
    if (o.findComponents) {
        directions = "Write each vector in component form";
        description = "3D Vectors: Component Form";
        if (o.findIJ) {
            // With both forms asked, the vector may itself be given in one of them and then gets
            // no line for it; hence "if not provided".
            directions += " and as a linear combination, if not provided.";
            description += ", Linear Combination";
            label = "Find Component Form and Linear Combination: ";
        } else {
            directions += ".";
            label = "Find Component Form: ";
        }
    } else if (o.findIJ) {
        directions = "Write each vector as a linear combination.";
        description = "3D Vectors: Linear Combination";
        label = "Write Linear Combination: ";
    }
    if (o.findMag) {
        // Still empty here means that the magnitude is the only thing asked.
        if (directions.isEmpty()) {
            directions = "Find the magnitude of each vector.";
            description = "3D Vectors: Magnitude";
            label = "Find the Magnitude: ";
        } else {
            // Directions and description are extended, but the label ends in a colon and is
            // therefore replaced as a whole.
            directions += "  Then find the magnitude.";
            description += ", Magnitude";
            if (o.findComponents && o.findIJ)
                label = "Find the Component Form, Linear Combination, and Magnitude: ";
            else if (o.findComponents)
                label = "Find the Component Form and Magnitude: ";
            else
                label = "Find the Linear Combination and Magnitude: ";
        }
    }
    setStandardDirections(directions);
    // All three asked run past a set's description bytes.
    setDescription(CString::fromQString(setdescriptions::fitted(description.toQString())));
    // Directions and description are set even without a question; only the label needs one to go
    // to.
    if (m_question && !label.isEmpty())
        m_question->setNumberSuffix(label);
}
