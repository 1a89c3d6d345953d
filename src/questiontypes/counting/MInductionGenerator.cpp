/*
 * Builds one induction question at a time, together with its answer key and directions.
 * buildQuestion resets the working members through startBuild, lets one family builder fill the
 * statement and the lines, and then has layOutAnswer arrange those lines into the answer. The kind
 * and layout recorded by startBuild steer both the answer and setDefaultDirections, so the
 * directions describe the last build and should be set after it. A build that asks for a restart
 * ends before any answer is laid out.
 */
#include "questiontypes/counting/MInductionGenerator.h"

#include "core/RandomHelpers.h"
#include "math/display/MInequality.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MInductionGenerator, CObject, 1)

namespace induction {

using Fields = MInductionOptionFields;

const char* const kProofDirections =
    "Use mathematical induction to prove that each statement is true for all positive integers.";
// Ends without a space or plural, because the fragment brings both: "statement" + "s [P_k] and
// [P_(k+1)] " + "for each conjecture."
const char* const kStatementDirectionsStart = "Write the induction proof statement";
const char* const kStatementDirectionsEnd = "for each conjecture.";
const char* const kProofDescription = "Mathematical Induction: ";
const char* const kStatementDescription = "Mathematical Induction Steps: ";
const char* const kProofInstruction = "Prove using mathematical induction: ";
// Indexed by StatementKind, so the words must keep the order of that enum.
const std::array<const char*, Fields::kKindCount> kKindWords = {"Summation", "Divisibility", "Inequality"};

// The statements named in the directions, by (anchor, hypothesis, step):
// index 4·anchor + 2·hypothesis + step. None chosen names P_(k+1).
const std::array<const char*, 8> kStatementFragments = {
    " [P_(k+1)] ",                       // none
    " [P_(k+1)] ",                       // step
    " [P_k] ",                           // hypothesis
    "s [P_k] and [P_(k+1)] ",            // hypothesis, step
    " [P_1] ",                           // anchor
    "s [P_1] and [P_(k+1)] ",            // anchor, step
    "s [P_1] and [P_k] ",                // anchor, hypothesis
    "s [P_1] , [P_k] , and [P_(k+1)] ", // all three
};

constexpr int kHeadingWeight = 700;

MMathObject heading(const char* text)
{
    MMathObject item(text);
    item.setFontWeight(kHeadingWeight);
    return item;
}

// Measures a copy, so the caller's list is left as it was.
int measuredHeight(const MMathList& list)
{
    MExtent extent;
    MMathList copy(list);
    copy.measure(extent);
    return extent.height();
}

} // namespace induction

MInductionGenerator::MInductionGenerator()
    : labelPn("P_n")
    , labelP1("P_1")
    , labelPk("P_k")
    , labelPk1("P_(k+1)")
{
    m_typeCode = kTypeCode;
    m_choiceSource = kNoFurtherChoices;
    m_choiceCount = 1;
    pushOptions();
}

MInductionGenerator::~MInductionGenerator() = default;

int MInductionGenerator::builtAnswerFormat() const
{
    return MQuestion::kFreeResponse;
}

void MInductionGenerator::makeWrongChoice(MMathList& out)
{
    out = MMathList(MMathObject("Temporary"));
}

// Parameters go back to 0 so that a family using only two of them leaves no numbers of an earlier
// question in m_params. Clearing the restart flag likewise keeps an old request from ending the
// new build early.
void MInductionGenerator::startBuild(bool proof)
{
    m_prompt.removeAll();
    m_restartRequested = false;
    paramA = paramB = paramC = paramD = 0;
    proofMode = proof;
    // Any other kind a panel member could hold builds the inequality.
    const int kind = m_options->statementKind;
    // Recording the kind here keeps builder, layout and directions in agreement for the whole
    // build. A stored 7, for example, becomes Inequality.
    m_builtKind = kind == Summation || kind == Divisibility ? kind : Inequality;
}

void MInductionGenerator::buildQuestion(bool)
{
    const Fields o = m_options->withRules();
    startBuild(o.writeProof);
    if (m_builtKind == Summation) {
        // The default branch takes the draw of 4.
        switch (randomIntInRange(1, 4, false)) {
        case 1: buildLinearSum(); break;
        case 2: buildQuadraticSum(); break;
        case 3: buildOddSquareSum(); break;
        default: buildGeometricSum(); break;
        }
    } else if (m_builtKind == Divisibility) {
        switch (randomIntInRange(1, 4, false)) {
        case 1: buildPowerFactor(); break;
        case 2: buildQuadraticDivisible(); break;
        case 3: buildCubicDivisible(); break;
        default: buildPowerDifferenceDivisible(); break;
        }
    } else {
        buildPowerInequality();
    }
    // On a restart the answer, its space and m_params keep their former values, though the prompt
    // has already been emptied.
    if (m_restartRequested)
        return;
    layOutAnswer(m_answer);
    // Appended before measuring, so the height below is that of the finished prompt.
    m_prompt.append(MMathObject(CString(std::string(size_t(kPromptTrailingBlanks), ' ').c_str())));
    // Prompt and answer heights plus the margin: 300 and 900 would give 300 + 50 + 900 = 1250.
    m_answerSpace = induction::measuredHeight(m_prompt) + kAnswerMargin + induction::measuredHeight(m_answer);
    // The four numbers alone don't identify a question, since families of one kind can draw the
    // same values; the statement's hash and the kind are therefore stored in front.
    m_params = {int(statement.hashValue()), m_builtKind, paramA, paramB, paramC, paramD};
}

void MInductionGenerator::layOutAnswer(MMathList& answer)
{
    answer.removeAll();
    if (!proofMode) {
        const Fields o = m_options->withRules();
        int line = 0;
        const std::array<std::pair<bool, const MMathList*>, 3> chosen = {
            {{o.writeAnchor, &anchorLine}, {o.writeHypothesis, &hypothesisLine}, {o.writeStep, &stepLine}}};
        for (const auto& [wanted, statementOf] : chosen) {
            if (wanted)
                answer.appendToLine(line++, *statementOf);
        }
        return;
    }
    answer.appendToLine(0, statementLine);
    answer.appendItemToLine(1, induction::heading("Anchor Step"));
    answer.appendToLine(2, anchorLine);
    answer.appendItemToLine(3, induction::heading("Inductive Hypothesis"));
    answer.appendToLine(4, hypothesisLine);
    answer.appendItemToLine(5, induction::heading("Inductive Step"));
    MMathList showing;
    showing.append(MMathObject("We now show that "));
    showing.append(MMathObject(labelPk1));
    showing.append(MMathObject(" is true: "));
    answer.appendToLine(6, showing);
    const int stepAt = m_builtKind == Divisibility ? 6 : 7;
    answer.appendToLine(stepAt, stepLine);
    // A summation's work shares the step's line, the others put it below. Step, work, heading and
    // conclusion thus land on 7, 7, 8, 9 for summation, 6, 7, 8, 9 for divisibility and 7, 8, 9,
    // 10 for inequality.
    const int workAt = m_builtKind == Summation ? stepAt : stepAt + 1;
    answer.appendToLine(workAt, stepWorkLine);
    answer.appendItemToLine(workAt + 1, induction::heading("Conclusion"));
    // A member that outlives the call, so without this a second layout would append the sentence
    // twice.
    conclusionLine.removeAll();
    conclusionLine.append(MMathObject("By induction "));
    conclusionLine.append(MMathObject(labelPn));
    conclusionLine.append(MMathObject(" is true for all "));
    conclusionLine.append(MMathObject(MInequality(MExpression("n"), RelationAtLeast, MExpression(1))));
    conclusionLine.append(MMathObject("."));
    answer.appendToLine(workAt + 2, conclusionLine);
}

void MInductionGenerator::setDefaultDirections()
{
    const int kind = m_builtKind >= 0 && m_builtKind < kKindCount ? m_builtKind : Inequality;
    const char* word = induction::kKindWords[size_t(kind)];
    if (proofMode) {
        setStandardDirections(CString(induction::kProofDirections));
        setDescription(CString(induction::kProofDescription) + CString(word));
        // Without a question only its text is skipped; directions and description are set already.
        if (m_question)
            m_question->setQuestionText(CString(induction::kProofInstruction));
        return;
    }
    const Fields o = m_options->withRules();
    // Anchor and step give 4 + 0 + 1 = 5, the fragment "s [P_1] and [P_(k+1)] ". With the proof
    // off, withRules turns an empty choice into the anchor, index 4.
    const int index = (o.writeAnchor ? 4 : 0) + (o.writeHypothesis ? 2 : 0) + (o.writeStep ? 1 : 0);
    setStandardDirections(CString(induction::kStatementDirectionsStart)
                          + CString(induction::kStatementFragments[size_t(index)])
                          + CString(induction::kStatementDirectionsEnd));
    setDescription(CString(induction::kStatementDescription) + CString(word));
}
