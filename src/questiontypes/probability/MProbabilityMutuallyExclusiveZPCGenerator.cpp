/*
 * Builds one problem on two events A and B: either whether they are mutually exclusive, or one
 * missing probability. buildProblem draws a kind with drawKind, picks the relation that suits it,
 * draws the probabilities, and has appendKindLines write the rows and hand back the asked value.
 * The kind number ties these steps together: its ranges 1 to 3, 4 to 8 and 9 to 11 decide the
 * relation, the lines and the answer, so renumbering a kind means changing all three methods.
 */
#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/MEventProbabilities.h"

IMPLEMENT_RUNTIME_CLASS(MProbabilityMutuallyExclusiveZPCGenerator, CObject, 1)

const std::array<eventquestions::ComplexityTexts, eventquestions::kComplexityCount>
    MProbabilityMutuallyExclusiveZPCGenerator::kComplexityTexts = {{
    {"Determine if events [A] and [B] are mutually exclusive.", "Determining if Mutually Exclusive"},
    {"Events [A] and [B] are mutually exclusive.  Find the missing probability.",
     "Probability of Mutually Exclusive Events"},
    {"Find the missing probability.", "Probability of Non-Mutually Exclusive Events"},
}};

using Events = MEventProbabilities;

MProbabilityMutuallyExclusiveZPCGenerator::MProbabilityMutuallyExclusiveZPCGenerator() = default;

MProbabilityMutuallyExclusiveZPCGenerator::~MProbabilityMutuallyExclusiveZPCGenerator() = default;

int MProbabilityMutuallyExclusiveZPCGenerator::drawKind()
{
    const Values& o = *m_options;
    const int complexity = eventquestions::complexityOf(o.m_nComplexity);
    // Events that are not mutually exclusive use the general addition formula, so the rule flags
    // play no part here: kind 9 asks for A and B joined by "or", 10 for their overlap, 11 for B or
    // its complement.
    if (complexity == 2)
        return randomIntInRange(9, 11, false);
    // With no rule set the addition rule is used.
    const int rule = randomEnabledOf3(o.m_bAdditionRule, o.m_bAndRule, o.m_bConditionalRule);
    // The rule index 0 to 2 becomes kind 1 to 3. With only m_bAndRule set, rule is 1 and the kind
    // is 2, whose last line gives P(A and B).
    if (complexity == eventquestions::kDecide)
        return 1 + rule;
    // The sum rule can be asked from three sides: for P(A or B), for B, or for A. The other two
    // rules have a single kind each.
    if (rule == 0)
        return randomIntInRange(4, 6, false);
    return rule == 1 ? 7 : 8;
}

// The statement written with true is the one left open, and its value is returned. Kinds 1 to 3
// write every line with false and return an empty expression, so the caller has to put its own
// value in.
MExpression MProbabilityMutuallyExclusiveZPCGenerator::appendKindLines(int kind, const Events& e, MMathList& prompt)
{
    const Values& o = *m_options;
    const auto complement = [&o](int percent) { return eventquestions::allowedChance(o.m_bAllowComplement, percent); };
    const auto add = [&prompt](const MMathList& line) { prompt.appendList(line); };
    switch (kind) {
    case 1:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAorB(false));
        return MExpression();
    case 2:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAandB(false));
        return MExpression();
    case 3:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAgivenB(false));
        return MExpression();
    case 4:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAorB(true));
        return e.valueAorB();
    case 5: {
        const bool notA = complement(25);
        add(notA ? e.statementNotA(false) : e.statementA(false));
        add(e.statementAorB(false));
        // The second draw is made only when the first failed, so at most one of the two lines
        // becomes a complement. With complements allowed, not A is given in 25 % of these problems
        // and not B is asked in 75 % of 25 %, about 19 %.
        if (!notA && complement(25)) {
            add(e.statementNotB(true));
            return e.valueNotB();
        }
        add(e.statementB(true));
        return e.valueB();
    }
    case 6: {
        const bool notB = complement(25);
        add(notB ? e.statementNotB(false) : e.statementB(false));
        add(e.statementAorB(false));
        if (!notB && complement(25)) {
            add(e.statementNotA(true));
            return e.valueNotA();
        }
        add(e.statementA(true));
        return e.valueA();
    }
    case 7:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAandB(true));
        return e.valueAandB();
    case 8:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAgivenB(true));
        return e.valueAgivenB();
    case 9:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAandB(false));
        add(e.statementAorB(true));
        return e.valueAorB();
    case 10:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAorB(false));
        add(e.statementAandB(true));
        return e.valueAandB();
    default: {
        const bool notA = complement(25);
        add(notA ? e.statementNotA(false) : e.statementA(false));
        add(e.statementAorB(false));
        // The overlap has to be given too, or B could not be found: P(B) = P(A or B) - P(A) + P(A
        // and B), so 0.7, 0.5 and 0.2 give 0.4.
        add(e.statementAandB(false));
        // An even chance here, where kinds 5 and 6 take a quarter.
        if (!notA && complement(50)) {
            add(e.statementNotB(true));
            return e.valueNotB();
        }
        add(e.statementB(true));
        return e.valueB();
    }
    }
}

bool MProbabilityMutuallyExclusiveZPCGenerator::buildProblem(eventquestions::Problem& problem, bool withSignature)
{
    const Values& o = *m_options;
    const int kind = drawKind();
    int relation = Events::MutuallyExclusive;
    if (kind <= 3)
        relation = percentChance(50) ? Events::MutuallyExclusive : Events::IndependentOrDependent;
    else if (kind >= 9)
        relation = Events::IndependentOrDependent;
    const Events events(relation, o.m_bDecimals, o.m_bSymbols, MExpression("A"), MExpression("B"));
    // Checked before anything is written to problem, so a failed draw leaves it as the caller
    // passed it.
    if (!events.drawn())
        return false;
    MExpression asked = appendKindLines(kind, events, problem.prompt);
    if (kind <= 3)
        asked = MExpression(0);
    else if ((kind == 7 || kind == 8) && !withSignature)
        asked = events.valueA();
    problem.relation = relation;
    problem.answer = makeAnswer(relation, asked);
    // P(A or B) and P(A|B) follow from the three hashed values and need no entry of their own.
    // Which line became a complement is not recorded, so problems that differ only in that share a
    // signature.
    if (withSignature)
        problem.signature = {kind,
                             int(events.valueA().hashValue()),
                             int(events.valueB().hashValue()),
                             int(events.valueAandB().hashValue()),
                             0,
                             0};
    return true;
}

