#include "questiontypes/probability/MProbabilityMutuallyExclusiveZPCGenerator.h"

#include "core/CArchive.h"
#include "core/RandomHelpers.h"
#include "math/expression/MExpression.h"
#include "model/MExpQuestion.h"
#include "questiontypes/probability/MEventProbabilities.h"
#include "questiontypes/sequences/SequenceGenerators.h"

IMPLEMENT_RUNTIME_CLASS(MProbabilityMutuallyExclusiveZPCGenerator, CObject, 1)

namespace mutexgen {

struct ComplexityTexts
{
    const char* directions;
    const char* description;
};
constexpr std::array<ComplexityTexts, eventquestions::kComplexityCount> kComplexityTexts = {{
    {"Determine if events [A] and [B] are mutually exclusive.", "Determining if Mutually Exclusive"},
    {"Events [A] and [B] are mutually exclusive.  Find the missing probability.",
     "Probability of Mutually Exclusive Events"},
    {"Find the missing probability.", "Probability of Non-Mutually Exclusive Events"},
}};
const char* const kExclusive = "Mutually exclusive";
const char* const kNotExclusive = "Not mutually exclusive";

} // namespace mutexgen

using Events = MEventProbabilities;

MProbabilityMutuallyExclusiveZPCGenerator::MProbabilityMutuallyExclusiveZPCGenerator()
{
    setSpaceAfter(eventquestions::kSpaceAfter);
    pushOptions();
}

MProbabilityMutuallyExclusiveZPCGenerator::~MProbabilityMutuallyExclusiveZPCGenerator() = default;

MQueryOptions* MProbabilityMutuallyExclusiveZPCGenerator::createOptionsPanel()
{
    return m_options.makePanel();
}

std::array<int, MProbabilityMutuallyExclusiveZPCGenerator::kOptionCount>
MProbabilityMutuallyExclusiveZPCGenerator::optionValues() const
{
    return sequencegenerators::readOptions(const_cast<Values&>(m_saved).optionMembers());
}

bool MProbabilityMutuallyExclusiveZPCGenerator::setOptionValues(const std::array<int, kOptionCount>& values)
{
    sequencegenerators::assignOptions(m_saved.optionMembers(), eventquestions::clampedOptions(values));
    return true;
}

void MProbabilityMutuallyExclusiveZPCGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    sequencegenerators::serializeOptions(*this, ar);
}

bool MProbabilityMutuallyExclusiveZPCGenerator::setAnswerFormat(int format)
{
    return sequencegenerators::setAnswerFormat(*this, format, m_saved.m_bMultipleChoice);
}

bool MProbabilityMutuallyExclusiveZPCGenerator::pushOptions()
{
    return sequencegenerators::pushOptions(*m_options, optionValues());
}

bool MProbabilityMutuallyExclusiveZPCGenerator::pullOptions()
{
    return sequencegenerators::pullOptions(*this, *m_options);
}

int MProbabilityMutuallyExclusiveZPCGenerator::drawKind()
{
    const Values& o = *m_options;
    const int complexity = eventquestions::complexityOf(o.m_nComplexity);
    if (complexity == 2)
        return randomIntInRange(9, 11, false);
    // With no rule set the addition rule is used.
    const int rule = randomEnabledOf3(o.m_bAdditionRule, o.m_bAndRule, o.m_bConditionalRule);
    if (complexity == eventquestions::kDecide)
        return 1 + rule;
    if (rule == 0)
        return randomIntInRange(4, 6, false);
    return rule == 1 ? 7 : 8;
}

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

MMathList MProbabilityMutuallyExclusiveZPCGenerator::makeAnswer(int relation, const MExpression& value) const
{
    const Values& o = *m_options;
    return eventquestions::answerList(eventquestions::complexityOf(o.m_nComplexity) == eventquestions::kDecide,
                                      relation == Events::MutuallyExclusive ? mutexgen::kExclusive
                                                                            : mutexgen::kNotExclusive,
                                      value, o.m_bDecimals != 0);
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
    if (!events.drawn())
        return false;
    MExpression asked = appendKindLines(kind, events, problem.prompt);
    if (kind <= 3)
        asked = MExpression(0);
    else if ((kind == 7 || kind == 8) && !withSignature)
        asked = events.valueA();
    problem.relation = relation;
    problem.answer = makeAnswer(relation, asked);
    if (withSignature)
        problem.signature = {kind,
                             int(events.valueA().hashValue()),
                             int(events.valueB().hashValue()),
                             int(events.valueAandB().hashValue()),
                             0,
                             0};
    return true;
}

void MProbabilityMutuallyExclusiveZPCGenerator::setComplexityTexts()
{
    const mutexgen::ComplexityTexts& texts =
        mutexgen::kComplexityTexts[size_t(eventquestions::complexityOf(m_options->m_nComplexity))];
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

std::unique_ptr<MExpQuestion> MProbabilityMutuallyExclusiveZPCGenerator::generateQuestion()
{
    clearCandidates();
    const Values& o = *m_options;
    const eventquestions::Assembly parts{kTypeCode, o.m_bMultipleChoice != 0, answersRevealed(),
                                         eventquestions::complexityOf(o.m_nComplexity) == eventquestions::kDecide,
                                         spaceTrailing()};
    std::unique_ptr<MExpQuestion> question = sequencegenerators::firstBuilt(eventquestions::kMaxBuildAttempts, [&] {
        return eventquestions::assembleQuestion(
            parts, [this](eventquestions::Problem& p, bool withSignature) { return buildProblem(p, withSignature); },
            [this](int relation) {
                return makeAnswer(relation == Events::MutuallyExclusive ? Events::IndependentOrDependent
                                                                        : Events::MutuallyExclusive,
                                  MExpression(0));
            });
    });
    if (question)
        setComplexityTexts();
    return question;
}
