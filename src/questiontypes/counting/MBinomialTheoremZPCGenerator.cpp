/*
 * Builds questions on the expansion of a power of a binomial: one coefficient, one term or the
 * whole expansion. generateQuestion repeats buildQuestion, which draws the power first, then the
 * binomial and the term position that depend on it, and keeps them in members that the prompt,
 * answer and wrong-choice builders read. buildAnswer stores the right answer in m_answer only when
 * asked; makeRandomWrongChoice later overwrites that member, so the signature has to be taken
 * before the random choices are made. Wrong choices come first from typical mistakes, then from
 * random steps until the slots are full.
 */
#include "questiontypes/counting/MBinomialTheoremZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/WordProblemWords.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>

IMPLEMENT_RUNTIME_CLASS(MBinomialTheoremZPCGenerator, CObject, 1)

namespace binomialgen {

using Generator = MBinomialTheoremZPCGenerator;
using Values = MBinomialTheoremZPCOptionValues;

struct KindTexts
{
    const char* instruction;
    const char* directions;
    const char* description;
};
// Indexed directly by kind(), so the rows have to stay in the order of the Kind values.
constexpr std::array<KindTexts, 3> kKindTexts = {{
    {"", "Find each coefficient described.", "Binomial Theorem: Finding Coefficients"},
    {"Find the term named: ", "Find each term described.", "Binomial Theorem: Finding Terms"},
    {"Expand: ", "Expand completely.", "Binomial Theorem: Expanding Completely"},
}};

// Never, sometimes (a fair coin) or always.
bool resolvedSetting(int setting)
{
    return setting >= 2 || (setting == 1 && percentChance(50));
}

// Narrows to int. At the highest power, 7, the largest value passed is C(9, 4) = 126, from
// wrongExpansion in mode 2, so nothing is cut off.
MExpression integer(int64_t value)
{
    return MExpression(int(value));
}

MExpression drawnExponent()
{
    MExpression exponent;
    randomNumberExpression(exponent, 2, 4, RandomInteger, false, 0, 0, 0);
    return exponent;
}

// A term's coefficient and its variable part; a bare number is its own
// coefficient over the variable part 1.
void splitTerm(const MExpression& term, MExpression& coefficient, MExpression& rest)
{
    if (!term.splitCoefficient(coefficient, rest)) {
        coefficient = term;
        rest = MExpression(1);
    }
}

// Works on its own copy, so the caller's expression keeps its form.
MExpression simplified(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}

} // namespace binomialgen

namespace bgen = binomialgen;

MBinomialTheoremZPCGenerator::MBinomialTheoremZPCGenerator()
{
    // With no question yet, only the set's directions and description are written.
    setKindTexts(nullptr);
    pushOptions();
}

MBinomialTheoremZPCGenerator::~MBinomialTheoremZPCGenerator() = default;

int MBinomialTheoremZPCGenerator::takenSpacing() const
{
    // Multiple choice gives the set the spacing of 400, which stays for the
    // questions made after it, free response too.
    return m_fields.multipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// The clamp keeps the result a valid index into kKindTexts whatever the option record holds.
int MBinomialTheoremZPCGenerator::kind() const
{
    return std::clamp(m_options->complexity, 0, int(Expansion));
}

int MBinomialTheoremZPCGenerator::coefficientForPower() const
{
    // Small enough that the expansion's numbers stay readable.
    switch (m_power) {
    // The highest draws contribute 10^2 = 100, 5^3 = 125, 4^4 = 256 and 3^5 = 243, and the fixed 2
    // at most 2^7 = 128, before a binomial coefficient multiplies them.
    case 2:
        return randomIntInRange(2, 10, false);
    case 3:
        return randomIntInRange(2, 5, false);
    case 4:
        return randomIntInRange(2, 4, false);
    case 5:
        return randomIntInRange(2, 3, false);
    default:
        return 2;
    }
}

// Needs m_power, which limits both the coefficients and the term position. Returns false, with the
// terms and position of the previous build still in place, when no two different coefficients were
// drawn.
bool MBinomialTheoremZPCGenerator::makeBinomial()
{
    const Values& o = *m_options;
    const int variableCount = o.variables <= 0 ? 1 : o.variables >= 2 ? 2 : (percentChance(50) ? 1 : 2);
    const bool withCoefficients = bgen::resolvedSetting(o.coefficients);
    const bool withExponents = bgen::resolvedSetting(o.exponentsInside);
    const bool isDifference = bgen::resolvedSetting(o.difference);

    MExpression a;
    MExpression b;
    randomVariablePair(a, b);
    if (percentChance(50))
        swapExpressions(a, b);
    // The 1 stands in as the constant term; it is replaced below unless the variable is to carry a
    // coefficient, which gives binomials such as 3x + 1.
    if (variableCount == 1)
        b = MExpression(1);

    if (withExponents) {
        if (variableCount == 1) {
            a ^= bgen::drawnExponent();
        } else {
            // 0 puts an exponent on the first term only, 2 on the second only, 1 on both.
            const int s = randomOfThree(40, 20);
            if (s <= 1)
                a ^= bgen::drawnExponent();
            if (s >= 1)
                b ^= bgen::drawnExponent();
        }
    }

    if (withCoefficients) {
        // Same coding as for the exponents: 0 the first term, 2 the second, 1 both. With one
        // variable it is forced to 0, so the constant stays 1.
        int s = randomOfThree(23, 17);
        // Above the fifth power both coefficients would be 2: only one of
        // the terms gets it.
        if (m_power > 5)
            s = randomOfThree(28, 0);
        if (variableCount == 1)
            s = 0;
        int g = 1;
        int h = 1;
        bool differ = false;
        // Equal coefficients would be a common factor, as in 3x + 3y. When only one term gets a
        // coefficient the other counts as 1, and since draws start at 2 the first pass already
        // differs.
        for (int draw = 0; draw < kMaxCoefficientDraws && !differ; ++draw) {
            g = s == 2 ? 1 : coefficientForPower();
            h = s == 0 ? 1 : coefficientForPower();
            differ = g != h;
        }
        if (!differ)
            return false;
        a *= MExpression(g);
        b *= MExpression(h);
    } else if (variableCount == 1) {
        b = MExpression(coefficientForPower());
    }

    if (percentChance(17))
        swapExpressions(a, b);
    // Negated after the last swap, so the minus sign lands on the second term whichever one that
    // now is.
    if (isDifference)
        b = -b;
    a.simplify(MExpression::CommandSimplify);
    b.simplify(MExpression::CommandSimplify);
    m_firstTerm = a;
    m_secondTerm = b;

    const int n = m_power;
    // Positions count from 1. For the power 2 the coefficient kind can only ask term 2. An
    // expansion leaves m_termNumber as it was, and nothing built for that kind depends on it.
    switch (kind()) {
    case Coefficient:
        // Never the first or the last term, whose coefficient is plain.
        m_termNumber = randomIntTriangular(2, n, false);
        break;
    case Term:
        m_termNumber = randomIntTriangular(1, n + 1, false);
        break;
    default:
        break;
    }
    return true;
}

// For a = 2x, b = 3, n = 4, k = 3 this is C(4, 2) · (2x)^2 · 3^2 = 6 · 4x^2 · 9 = 216x^2. The
// exponents of a and b add up to n for every k from 1 to n + 1.
MExpression MBinomialTheoremZPCGenerator::expansionTerm(const MExpression& a, const MExpression& b, int n, int k)
{
    MExpression term = bgen::integer(binomialCoefficient(n, k - 1)) * (a ^ MExpression(n - k + 1))
                       * (b ^ MExpression(k - 1));
    term.simplify(MExpression::CommandSimplify);
    return term;
}

// For n = 2 the coefficients are 3, 3, 1 in mode 1, then 4, 6, 4 in mode 2 and 1, 1, 1 in mode 3,
// where the right row is 1, 2, 1.
MExpression MBinomialTheoremZPCGenerator::wrongExpansion(const MExpression& a, const MExpression& b, int n, int mode)
{
    MExpression sum;
    for (int i = 0; i <= n; ++i) {
        const int64_t c = mode == 1 ? binomialCoefficient(n + 1, i + 1) : mode == 2 ? binomialCoefficient(n + 2, i + 1) : 1;
        MExpression summand =
            bgen::simplified(bgen::integer(c) * (a ^ MExpression(n - i)) * (b ^ MExpression(i)));
        sum = i == 0 ? summand : sum + summand;
    }
    sum.simplify(MExpression::CommandNormalizeTerms);
    return sum;
}

MMathList MBinomialTheoremZPCGenerator::buildPrompt() const
{
    // Only the terms are normalized here. CommandSimplify on this same power is how buildAnswer
    // gets the expansion, so using it would print the answer in the prompt.
    const MExpression power =
        bgen::simplified((m_firstTerm + m_secondTerm) ^ MExpression(m_power), MExpression::CommandNormalizeTerms);
    MMathList prompt;
    switch (kind()) {
    case Coefficient: {
        MExpression coefficient;
        MExpression variablePart;
        // Only the variable part goes into the prompt; for 216x^2 it names x^2 and the 216 stays
        // the answer.
        bgen::splitTerm(expansionTerm(m_firstTerm, m_secondTerm, m_power, m_termNumber), coefficient, variablePart);
        prompt.append(MMathObject(CString("Coefficient of ")));
        prompt.append(MMathObject(variablePart));
        prompt.append(MMathObject(CString(" in expansion of ")));
        prompt.append(MMathObject(power));
        break;
    }
    case Term:
        prompt.append(MMathObject(MExpression(m_termNumber)));
        prompt.append(MMathObject(ordinalSuffix(m_termNumber)));
        prompt.append(MMathObject(CString(" term in expansion of ")));
        prompt.append(MMathObject(power));
        break;
    default:
        prompt.append(MMathObject(power));
        break;
    }
    return prompt;
}

// Also used for wrong choices, with another k and store false, so that m_answer keeps the right
// answer as the starting point of the random steps.
MMathList MBinomialTheoremZPCGenerator::buildAnswer(const MExpression& a, const MExpression& b, int n, int k, bool store)
{
    MExpression item;
    switch (kind()) {
    case Coefficient: {
        MExpression variablePart;
        bgen::splitTerm(expansionTerm(a, b, n, k), item, variablePart);
        break;
    }
    case Term:
        item = expansionTerm(a, b, n, k);
        break;
    default:
        item = bgen::simplified((a + b) ^ MExpression(n));
        break;
    }
    if (store)
        m_answer = item;
    return MMathList(MMathObject(item));
}

void MBinomialTheoremZPCGenerator::setKindTexts(MExpQuestion* question)
{
    const bgen::KindTexts& texts = bgen::kKindTexts[size_t(kind())];
    if (question)
        question->setQuestionText(CString(texts.instruction));
    setStandardDirections(CString(texts.directions));
    setDescription(CString(texts.description));
}

// Fills slots from index on. The index moves only when setChoice accepts a candidate, so a refused
// one leaves its slot to the next, and the chances vary which mistakes appear.
void MBinomialTheoremZPCGenerator::addSpecialWrongChoices(int& index, MExpQuestion& question)
{
    auto offer = [&](const MMathList& candidate) {
        if (index < kChoiceCount && question.setChoice(index, candidate, false))
            ++index;
    };
    const MExpression& a = m_firstTerm;
    const MExpression& b = m_secondTerm;
    const int n = m_power;
    const int k = m_termNumber;
    if (kind() == Expansion) {
        if (percentChance(50))
            offer(MMathList(MMathObject(wrongExpansion(a, b, n, 1))));
        if (percentChance(80))
            offer(MMathList(MMathObject(wrongExpansion(a, b, n, 2))));
        if (percentChance(85))
            offer(MMathList(MMathObject(wrongExpansion(a, b, n, 3))));
        return;
    }
    // The neighbours exist only inside 1 to n + 1, hence the two bounds.
    if (k < n + 1 && percentChance(80))
        offer(buildAnswer(a, b, n, k + 1, false));
    if (k > 1 && percentChance(80))
        offer(buildAnswer(a, b, n, k - 1, false));
    // The middle term of an even power is its own mirror.
    if ((n % 2 == 1 || k != n / 2 + 1) && percentChance(80))
        offer(buildAnswer(a, b, n, n - k + 2, false));
    if (percentChance(80)) {
        // The binomial coefficient forgotten.
        const MExpression bare =
            bgen::simplified(expansionTerm(a, b, n, k) / bgen::integer(binomialCoefficient(n, k - 1)));
        if (kind() == Term) {
            offer(MMathList(MMathObject(bare)));
        } else {
            MExpression coefficient;
            MExpression variablePart;
            bgen::splitTerm(bare, coefficient, variablePart);
            // Without coefficients on the terms the bare value is often 1, a giveaway, so it is
            // offered less often.
            if (!(coefficient == MExpression(1)) || percentChance(35))
                offer(MMathList(MMathObject(coefficient)));
        }
    }
}

// Overwrites m_answer even if the candidate is then refused, so a repeated call starts from a new
// value. For a term only the coefficient moves: 216x^2 with r = -3 becomes 213x^2.
MMathList MBinomialTheoremZPCGenerator::makeRandomWrongChoice()
{
    const int n = m_power;
    const int j = kind() == Expansion ? randomIntTriangular(0, n, false) : 0;
    MExpression r;
    randomNumberExpression(r, -5, 5, RandomInteger, true, 0, 0, 0);
    // Each step moves the running value on from the last, so the
    // candidates drift away from the answer.
    switch (kind()) {
    case Coefficient:
        m_answer = m_answer + r;
        break;
    case Term: {
        MExpression coefficient;
        MExpression variablePart;
        bgen::splitTerm(m_answer, coefficient, variablePart);
        m_answer = (coefficient + r) * variablePart;
        break;
    }
    default:
        // Changes the coefficient of a single power product a^j · b^(n - j), so the candidate
        // still looks like an expansion.
        m_answer = m_answer + r * (m_firstTerm ^ MExpression(j)) * (m_secondTerm ^ MExpression(n - j));
        break;
    }
    m_answer.simplify(MExpression::CommandSimplify);
    return MMathList(MMathObject(m_answer));
}

// A null from buildQuestion means that this draw did not work out, and a new attempt draws
// everything again.
std::unique_ptr<MExpQuestion> MBinomialTheoremZPCGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MBinomialTheoremZPCGenerator::buildQuestion()
{
    const Values& o = *m_options;
    // The options hold indices, so 1 to 2 means the power 3 or 4.
    m_power = randomIntInRange(o.minDegreeIndex, o.maxDegreeIndex, false) + Values::kLowestPower;
    m_power = std::clamp(m_power, int(Values::kLowestPower), int(Values::kHighestPower));
    if (!makeBinomial())
        return nullptr;
    const MMathList prompt = buildPrompt();
    const MMathList answer = buildAnswer(m_firstTerm, m_secondTerm, m_power, m_termNumber, true);

    // A binomial and its reverse ask the same; a term without one of the
    // two does not depend on it.
    int hashA = int(m_firstTerm.hashValue());
    int hashB = int(m_secondTerm.hashValue());
    // Term 1 is a^n alone and term n + 1 is b^n alone, so the unused term's hash is dropped and
    // questions differing only in it get equal hashes here.
    if (kind() != Expansion && m_termNumber == 1)
        hashB = 0;
    if (kind() != Expansion && m_termNumber == m_power + 1)
        hashA = 0;
    sort2Ints(hashA, hashB);

    const bool multipleChoice = o.multipleChoice != 0;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(multipleChoice, answersRevealed());
    // Has to come before the random wrong choices, which change m_answer.
    question->setSignature(kTypeCode, hashA, hashB, kind(), int(m_answer.hashValue()), 0, 0);
    setKindTexts(question.get());
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);
    int index = 1;
    addSpecialWrongChoices(index, *question);
    // The slots are filled for free response too, so a slot that stays empty after all offers
    // discards the question in either format.
    for (; index < kChoiceCount; ++index) {
        bool placed = false;
        for (int offer = 0; offer < kMaxRandomOffers && !placed; ++offer)
            placed = question->setChoice(index, makeRandomWrongChoice(), false);
        if (!placed)
            return nullptr;
    }

    // Samples of options not taken leave the set's spacing alone.
    if (multipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(multipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Done last, because until here the right answer is known by its place at index 0.
    question->scrambleChoices(true);
    return question;
}
