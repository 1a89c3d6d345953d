/*
 * Builds one problem about two events A and B as a row of given probabilities, followed in the
 * finding forms by one that is asked. drawForm turns complexity and rules into a form number,
 * buildProblem derives the relation of the events from that number and draws matching
 * probabilities, and appendFormLines writes the lines and returns the asked value. The form
 * numbers are the contract between the three: a form moved to another range would get events of
 * the wrong relation. The options are read live from m_options at each step.
 */
#include "questiontypes/probability/MProbabilityIndependentDependentZPCGenerator.h"

#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/MEventProbabilities.h"

IMPLEMENT_RUNTIME_CLASS(MProbabilityIndependentDependentZPCGenerator, CObject, 1)

const std::array<eventquestions::ComplexityTexts, eventquestions::kComplexityCount>
    MProbabilityIndependentDependentZPCGenerator::kComplexityTexts = {{
    {"Determine if events [A] and [B] are independent.", "Determining Independence"},
    {"Events [A] and [B] are independent.  Find the missing probability.", "Probability of Independent Events"},
    {"Find the missing probability.", "Probability of Dependent Events"},
}};

using Events = MEventProbabilities;

MProbabilityIndependentDependentZPCGenerator::MProbabilityIndependentDependentZPCGenerator() = default;

MProbabilityIndependentDependentZPCGenerator::~MProbabilityIndependentDependentZPCGenerator() = default;

int MProbabilityIndependentDependentZPCGenerator::drawForm()
{
    const Values& o = *m_options;
    const int complexity = eventquestions::complexityOf(o.m_nComplexity);
    // The rule flags are not consulted for dependent events, since P(A and B) = P(A)P(B) and
    // P(A|B) = P(A) hold only for independent ones.
    if (complexity == 2)
        return randomIntInRange(10, 15, false);
    // With neither rule set the multiplication rule is used.
    const bool conditional = randomEnabledOf3(o.m_bMultiplicationRule, o.m_bConditionalRule, 0) != 0;
    // Form 1 is decided by comparing P(A)P(B) with P(A and B), form 2 by comparing P(A|B) with
    // P(A).
    if (complexity == eventquestions::kDecide)
        return conditional ? 2 : 1;
    return conditional ? randomIntInRange(6, 9, false) : randomIntInRange(3, 5, false);
}

// The flag passed to a statement marks the asked line: true on the last line of a finding form,
// false on given lines. The returned value must belong to that line, so a line asking P(not B)
// goes with valueNotB, not valueB. The deciding forms ask no value and return an empty expression.
MExpression MProbabilityIndependentDependentZPCGenerator::appendFormLines(int form, const Events& e, MMathList& prompt)
{
    const Values& o = *m_options;
    // Every call draws anew, with a 25 percent chance if the option is on. A form whose later
    // lines depend on the outcome therefore keeps it in a variable instead of calling again.
    const auto complement = [&o] { return eventquestions::allowedChance(o.m_bAllowComplement, 25); };
    const auto union25 = [&o] { return eventquestions::allowedChance(o.m_bAllowUnion, 25); };
    const auto add = [&prompt](const MMathList& line) { prompt.appendList(line); };
    switch (form) {
    // The lines always lead to P(A), P(B) and P(A and B). With P(not A) = 0.6, P(B) = 0.5 and P(A
    // and B) = 0.2, P(A) is 0.4 and 0.4 · 0.5 = 0.2, so the events are independent.
    case 1:
        if (complement()) {
            add(e.statementNotA(false));
            add(e.statementB(false));
            add(e.statementAandB(false));
        } else {
            add(e.statementA(false));
            if (complement()) {
                add(e.statementNotB(false));
                add(e.statementAandB(false));
            } else {
                add(e.statementB(false));
                // The union can replace the intersection because P(A) and P(B) are both given: 0.4
                // + 0.5 - 0.7 = 0.2.
                add(union25() ? e.statementAorB(false) : e.statementAandB(false));
            }
        }
        return MExpression();
    case 2:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAgivenB(false));
        return MExpression();
    case 3: {
        const bool notA = complement();
        add(notA ? e.statementNotA(false) : e.statementA(false));
        if (complement()) {
            add(e.statementNotB(false));
            add(e.statementAandB(true));
            return e.valueAandB();
        }
        add(e.statementB(false));
        // Only notA needs testing, as the P(not B) branch has already returned. The union is asked
        // only after two plain lines: 0.4 + 0.5 - 0.4 · 0.5 = 0.7.
        if (!notA && union25()) {
            add(e.statementAorB(true));
            return e.valueAorB();
        }
        add(e.statementAandB(true));
        return e.valueAandB();
    }
    case 4:
        if (complement()) {
            add(e.statementNotA(false));
            add(e.statementAandB(false));
            add(e.statementB(true));
            return e.valueB();
        }
        add(e.statementA(false));
        // With independent events the union and P(A) determine P(B): (0.7 - 0.4) / (1 - 0.4) =
        // 0.5. This divides by P(not A).
        if (union25()) {
            add(e.statementAorB(false));
            add(e.statementB(true));
            return e.valueB();
        }
        add(e.statementAandB(false));
        // A second, separate draw, reached only if P(A) was given plainly and no union was used.
        // With both extras allowed, P(not B) is asked in 0.75 · 0.75 · 0.25, about 14 percent, of
        // these problems.
        if (complement()) {
            add(e.statementNotB(true));
            return e.valueNotB();
        }
        add(e.statementB(true));
        return e.valueB();
    // Form 4 with A and B exchanged; a change to one usually belongs in the other.
    case 5:
        if (complement()) {
            add(e.statementNotB(false));
            add(e.statementAandB(false));
            add(e.statementA(true));
            return e.valueA();
        }
        add(e.statementB(false));
        if (union25()) {
            add(e.statementAorB(false));
            add(e.statementA(true));
            return e.valueA();
        }
        add(e.statementAandB(false));
        if (complement()) {
            add(e.statementNotA(true));
            return e.valueNotA();
        }
        add(e.statementA(true));
        return e.valueA();
    // For independent events the condition changes nothing, so P(A|B) is simply P(A). Form 7 does
    // the same for P(B|A) and P(B).
    case 6:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementAgivenB(true));
        return e.valueAgivenB();
    case 7:
        eventquestions::appendOpeningPair(e, o.m_bAllowComplement, prompt);
        add(e.statementBgivenA(true));
        return e.valueBgivenA();
    // P(B) equals the given P(B|A), so the line for A is not needed for the answer.
    case 8: {
        const bool notA = complement();
        add(notA ? e.statementNotA(false) : e.statementA(false));
        add(e.statementBgivenA(false));
        // At most one complement per problem: a given P(not A) rules out asking P(not B).
        if (!notA && complement()) {
            add(e.statementNotB(true));
            return e.valueNotB();
        }
        add(e.statementB(true));
        return e.valueB();
    }
    case 9: {
        const bool notB = complement();
        add(notB ? e.statementNotB(false) : e.statementB(false));
        add(e.statementAgivenB(false));
        if (!notB && complement()) {
            add(e.statementNotA(true));
            return e.valueNotA();
        }
        add(e.statementA(true));
        return e.valueA();
    }
    // P(B|A) is P(A and B) / P(A), for example 0.3 / 0.4 = 0.75.
    case 10:
        if (complement()) {
            add(e.statementNotA(false));
            add(e.statementAandB(false));
        } else {
            add(e.statementA(false));
            // P(B) is given only along with the union, where it is needed to recover the
            // intersection: 0.4 + 0.5 - 0.6 = 0.3.
            if (union25()) {
                add(e.statementB(false));
                add(e.statementAorB(false));
            } else {
                add(e.statementAandB(false));
            }
        }
        add(e.statementBgivenA(true));
        return e.valueBgivenA();
    case 11: {
        const bool notA = complement();
        add(notA ? e.statementNotA(false) : e.statementA(false));
        add(e.statementBgivenA(false));
        // The union here is drawn with an even chance.
        if (!notA && eventquestions::allowedChance(o.m_bAllowUnion, 50)) {
            // The product P(A)P(B|A) needs no P(B), but the union does: 0.4 + 0.5 - 0.4 · 0.75 =
            // 0.6.
            add(e.statementB(false));
            add(e.statementAorB(true));
            return e.valueAorB();
        }
        add(e.statementAandB(true));
        return e.valueAandB();
    }
    case 12: {
        // Without the union, P(A) is 0.3 / 0.75 = 0.4. With it, P(A) is (P(A or B) - P(B)) / (1 -
        // P(B|A)), for example (0.6 - 0.5) / 0.25 = 0.4. The choice is kept because the complement
        // is asked only in the shorter version.
        const bool unionLines = union25();
        if (unionLines) {
            add(e.statementB(false));
            add(e.statementAorB(false));
        } else {
            add(e.statementAandB(false));
        }
        add(e.statementBgivenA(false));
        if (!unionLines && complement()) {
            add(e.statementNotA(true));
            return e.valueNotA();
        }
        add(e.statementA(true));
        return e.valueA();
    }
    // The counterpart of form 10 for P(A|B), but here the complement and the union are drawn
    // separately, so P(not B) and P(A or B) can appear together.
    case 13:
        add(complement() ? e.statementNotB(false) : e.statementB(false));
        if (union25()) {
            add(e.statementA(false));
            add(e.statementAorB(false));
        } else {
            add(e.statementAandB(false));
        }
        add(e.statementAgivenB(true));
        return e.valueAgivenB();
    // Form 11 with A and B exchanged, except that the union has the usual 25 percent chance.
    case 14: {
        const bool notB = complement();
        add(notB ? e.statementNotB(false) : e.statementB(false));
        add(e.statementAgivenB(false));
        if (!notB && union25()) {
            add(e.statementA(false));
            add(e.statementAorB(true));
            return e.valueAorB();
        }
        add(e.statementAandB(true));
        return e.valueAandB();
    }
    // Form 15, the counterpart of form 12: P(B) is 0.3 / 0.6 = 0.5, or with the union (0.6 - 0.4)
    // / (1 - 0.6) = 0.5.
    default: {
        const bool unionLines = union25();
        if (unionLines) {
            add(e.statementA(false));
            add(e.statementAorB(false));
        } else {
            add(e.statementAandB(false));
        }
        add(e.statementAgivenB(false));
        if (!unionLines && complement()) {
            add(e.statementNotB(true));
            return e.valueNotB();
        }
        add(e.statementB(true));
        return e.valueB();
    }
    }
}

bool MProbabilityIndependentDependentZPCGenerator::buildProblem(eventquestions::Problem& problem, bool withSignature)
{
    const Values& o = *m_options;
    const int form = drawForm();
    // The relation has to be settled before the events are constructed, since their probabilities
    // are drawn to fit it. Forms 3 to 9 keep this starting value.
    int relation = Events::Independent;
    if (form <= 2)
        relation = percentChance(50) ? Events::Independent : Events::Dependent;
    else if (form >= 10)
        relation = Events::Dependent;
    const Events events(relation, o.m_bDecimals, o.m_bSymbols, MExpression("A"), MExpression("B"));
    // Returns before anything is written to problem, so a failed draw leaves it as the caller
    // passed it.
    if (!events.drawn())
        return false;
    const MExpression asked = appendFormLines(form, events, problem.prompt);
    const int dependent = relation == Events::Dependent ? 1 : 0;
    problem.relation = dependent;
    // The deciding forms pass 0 because appendFormLines returned an empty expression for them.
    problem.answer = makeAnswer(dependent, form <= 2 ? MExpression(0) : asked);
    // The form and three probabilities identify the problem; the union and the conditional
    // probabilities follow from these three. The choice of complement or union lines is not
    // included, so problems differing only in that get equal signatures.
    if (withSignature)
        problem.signature = {form,
                             int(events.valueA().hashValue()),
                             int(events.valueB().hashValue()),
                             int(events.valueAandB().hashValue()),
                             0,
                             0};
    return true;
}

