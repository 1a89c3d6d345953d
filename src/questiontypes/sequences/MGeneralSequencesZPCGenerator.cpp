/*
 * Generates questions about one sequence by drawing it into a working state (ten terms, one
 * formula, a type and a divergence flag) from which prompt, answer and wrong choices are all
 * written. buildQuestion draws the sequence, takes prompt, answer and signature from it, and then
 * lets addChoices alter that same state for each wrong choice. Whatever depends on the true
 * sequence must therefore be read before addChoices runs. Each random step has a bounded number of
 * tries; when one gives up, the failure travels up as false or null and generateQuestion starts a
 * new question.
 */
#include "questiontypes/sequences/MGeneralSequencesZPCGenerator.h"

#include "catalog/NumericTests.h"
#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MGeneralSequencesZPCOptions.h"
#include "questiontypes/sequences/RandomSequences.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/SetDescriptions.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MGeneralSequencesZPCGenerator, CObject, 1)

namespace generalsequences {

using Panel = MGeneralSequencesZPCOptionValues;
using Generator = MGeneralSequencesZPCGenerator;

// Option values (in saved order) and their largest values; all start at 0.

// Wrong choices of neither type move each term by about a fifth, at least
// by 4, every number of it with this chance.
constexpr int kTermPercent = 20;
constexpr int kTermMinimumSpread = 4;
constexpr int kTermChangeChance = 30;

// Indexed by SequenceType, so the order must follow that enum.
const std::array<const char*, 3> kTypeWords = {"Arithmetic", "Geometric", "Neither"};
// Indexed by m_bDiverges: 0 converges, 1 diverges.
const std::array<const char*, 2> kConvergenceWords = {"Converges", "Diverges"};
const std::array<const char*, Panel::kGivenCount> kGivenWords = {"First Five Terms", "Explicit Formula",
                                                                 "Recursive Formula"};

// The texts of each kind; the given word follows a description that ends
// with a blank.
struct KindTexts
{
    const char* leadIn;
    const char* directions;
    const char* description;
};
// Indexed by m_nKind. The trailing blank matters: "Find the 10th Term Given the " becomes "Find
// the 10th Term Given the Explicit Formula", while "Extending a Sequence" stays as it is.
const std::array<KindTexts, Panel::kKindCount> kKindTexts = {{
    {"Is the sequence arithmetic, geometric, or neither of these? ",
     "For each sequence, state if it is arithmetic, geometric, or neither.",
     "Recognizing Arithmetic and Geometric Sequences from "},
    {"Find the first four terms in the sequence: ", "Find the first four terms in each sequence.",
     "Generating a Sequence from the "},
    {"Find the next three terms: ", "Find the next three terms in each sequence.",
     "Extending a Sequence"},
    {"Find the 10th term in the sequence: ", "Find the tenth term in each sequence.",
     "Find the 10th Term Given the "},
    {"Write the explicit formula for the sequence: ", "Write the explicit formula for each sequence.",
     "Find the Explicit Formula for General Sequences"},
    {"Write the recursive formula for the sequence: ", "Write the recursive formula for each sequence.",
     "Find the Recursive Formula for General Sequences"},
    {"Determine if each sequence converges or diverges: ", "Determine if each sequence converges or diverges.",
     "Determine if General Sequences Converge or Diverge"},
}};

MMathObject text(const char* value)
{
    return MMathObject(CString(value));
}

// Both ends are 1-based and inclusive and must lie within 1 to kTermCount: a run from 6 to 8 reads
// the indexes 5, 6 and 7.
MMathList termRun(const std::array<MExpression, Generator::kTermCount>& terms, int first, int last)
{
    MMathList list;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            list.append(text(",  "));
        list.append(MMathObject(terms[size_t(i - 1)]));
    }
    return list;
}

// Offers each word at the next free index; the one equal to the answer is
// refused there and the next word takes the index.
template <std::size_t N>
void offerWords(MExpQuestion& question, const std::array<const char*, N>& words)
{
    // Index 0 already holds the answer. If that is "Geometric", then "Arithmetic" takes 1,
    // "Geometric" is refused and "Neither" takes 2, which makes three choices with the answer.
    int next = 1;
    for (const char* word : words) {
        if (question.setChoiceObject(next, text(word), false))
            ++next;
    }
    question.setNumChoicesAvailable(int(N));
    // The preference may ask for more choices than there are words: with three words and a
    // preference of 5, three are shown.
    question.setNumChoicesShown(std::min(int(N), currentPreferences().numChoices));
}

// Unsigned operands keep an overflow well defined; 3 and 7 give 30007.
uint32_t pairHash(uint32_t high, uint32_t low)
{
    // Wraps like the 32-bit signature arithmetic it stands for.
    return high * 10000u + low;
}

} // namespace generalsequences

namespace gsq = generalsequences;

MGeneralSequencesZPCGenerator::MGeneralSequencesZPCGenerator()
{
    // The builders read m_options, so the set's own values are handed over at once and questions
    // can be built before a panel exists.
    pushOptions();
}

MGeneralSequencesZPCGenerator::~MGeneralSequencesZPCGenerator() = default;

bool MGeneralSequencesZPCGenerator::optionsAreValid(const OptionInts& values)
{
    // The ranges are checked first, so that the rule across the fields sees only values within
    // them.
    if (!MDeclaredOptionsGenerator::optionsAreValid(values))
        return false;
    // A kind whose answer the prompt already shows asks nothing.
    return MGeneralSequencesZPCOptions::kindOffered(values[1], values[3]);
}

// Reads the set's saved fields, unlike the builders, which go by the live options.
int MGeneralSequencesZPCGenerator::takenSpacing() const
{
    // Free response keeps the set's spacing.
    return m_fields.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing();
}

// The count reaches as far as the terms the question shows: 8 for the next three, since terms 6 to
// 8 are the answer, and 5 whenever the prompt lists five. A result of 0 switches off both the size
// test of geometric draws and the comparison of formula and terms.
int MGeneralSequencesZPCGenerator::checkCount() const
{
    const gsq::Panel& o = *m_options;
    const bool termsGiven = o.m_nGiven == gsq::Panel::FirstFiveTerms;
    switch (o.m_nKind) {
    case gsq::Panel::FirstFourTerms:
        return termsGiven ? 5 : 4;
    case gsq::Panel::NextThreeTerms:
        return 8;
    case gsq::Panel::TenthTerm:
        return 10;
    default:
        return termsGiven ? 5 : 0;
    }
}

// True when the explicit formula appears on either side of the question, as what is given or as
// what is asked.
bool MGeneralSequencesZPCGenerator::keepsExplicit() const
{
    return m_options->m_nGiven == gsq::Panel::ExplicitFormula || m_options->m_nKind == gsq::Panel::WriteExplicit;
}

bool MGeneralSequencesZPCGenerator::keepsRecursive() const
{
    return m_options->m_nGiven == gsq::Panel::RecursiveFormula || m_options->m_nKind == gsq::Panel::WriteRecursive;
}

// Any type but Arithmetic is treated as geometric, so this is for progressions only. It fills all
// ten terms, however few are shown, because the signature hashes them all.
void MGeneralSequencesZPCGenerator::setTermsOfProgression()
{
    for (int i = 1; i <= kTermCount; ++i) {
        m_terms[size_t(i - 1)] =
            m_nSequenceType == Arithmetic ? m_arithmetic.nthTerm(i) : m_geometric.nthTerm(i);
    }
}

// When neither formula is kept, m_formula still holds that of an earlier question; makePrompt and
// makeAnswer do not show it in that case.
void MGeneralSequencesZPCGenerator::setFormulaOfProgression()
{
    const bool form = m_options->m_nRecursiveForm != 0;
    if (keepsExplicit())
        m_formula = m_nSequenceType == Arithmetic ? m_arithmetic.explicitFormula(1) : m_geometric.explicitFormula();
    if (keepsRecursive())
        m_formula = m_nSequenceType == Arithmetic ? m_arithmetic.recursiveEquation(form)
                                                  : m_geometric.recursiveEquation(form);
}

// Puts n = 1, 2, ... into the right side and compares the results with the stored terms. For a
// shown term of 7, a value of 7.4 passes and 7.6 is refused. A value that cannot be computed
// counts as disagreement, whereas a stored term that cannot be evaluated is passed over. A count
// of 0 finds no disagreement.
bool MGeneralSequencesZPCGenerator::formulaDisagrees(int count) const
{
    for (int n = 1; n <= count; ++n) {
        double value = 0.0;
        if (!m_formula.right.evaluate(&value, 'n', double(n)) || !std::isfinite(value)
            || std::fabs(value) > kLargestValue)
            return true;
        double term = 0.0;
        if (n <= kTermCount && m_terms[size_t(n - 1)].evaluate(&term) && std::fabs(term - value) > kTermTolerance)
            return true;
    }
    return false;
}

bool MGeneralSequencesZPCGenerator::buildSequence(int count)
{
    const gsq::Panel& o = *m_options;
    // Keeps the span below inside m_terms.
    count = std::clamp(count, 0, kTermCount);
    const int check = checkCount();
    switch (m_nSequenceType) {
    case Arithmetic: {
        // Terms that change by a constant nonzero step have no limit, so no test like the
        // geometric one is made.
        m_bDiverges = 1;
        const bool positiveDifference = percentChance(65);
        const bool integersOnly = percentChance(30);
        if (!m_arithmetic.randomize(integersOnly, 0, positiveDifference))
            return false;
        setTermsOfProgression();
        setFormulaOfProgression();
        return true;
    }
    case Geometric: {
        bool drawn = false;
        for (int draw = 0; draw < kMaxSequenceDraws && !drawn; ++draw) {
            // With a check of 0 no term has to stay small, and the first successful draw is taken.
            drawn = m_geometric.randomize(false) && (check == 0 || !m_geometric.termTooLarge(kSizeLimit, check));
            m_nRejectedDraws += drawn ? 0 : 1;
        }
        if (!drawn)
            return false;
        const MExpression& ratio = m_geometric.m_ratio;
        // Both comparisons are strict: 1/2 converges, while -3/2 grows and -1 alternates, so both
        // count as diverging.
        const bool converges = numericLess(ratio, MExpression(1)) && numericGreater(ratio, MExpression(-1));
        m_bDiverges = converges ? 0 : 1;
        setTermsOfProgression();
        setFormulaOfProgression();
        return true;
    }
    default:
        break;
    }
    const std::span<MExpression> terms(m_terms.data(), size_t(count));
    for (int draw = 0; draw < kMaxSequenceDraws; ++draw) {
        // A question that shows or asks for a formula fixes the form; otherwise each draw tosses
        // for it.
        const bool explicitFormula = keepsExplicit() ? true : keepsRecursive() ? false : percentChance(50);
        // Returns at once without the comparison below, since formulaDisagrees puts in a value for
        // n alone.
        if (!explicitFormula)
            return randomRecursiveSequence(terms, m_formula, m_bDiverges, o.m_nRecursiveForm != 0, false, false);
        if (!randomExplicitSequence(terms, m_formula, m_bDiverges, false, false))
            return false;
        // With a count of 0 the terms are still those of the true sequence, and comparing them
        // would refuse the wrong formulas that randomWrongChoice wants. The minimum is then 0 and
        // the first formula is accepted; a new question passes 10 and gets the full check.
        if (!formulaDisagrees(std::min(check, count)))
            return true;
        ++m_nRejectedDraws;
    }
    return false;
}

// A recursion alone does not fix a sequence, so the first term goes on a second line. It comes
// from m_terms, not from the progression.
MMathList MGeneralSequencesZPCGenerator::recursiveFormulaList() const
{
    auto lines = new MVerticalList;
    lines->appendItemLine(MMathObject(m_formula));
    lines->appendItemLine(MMathObject(MEquation(MArithmeticProgression::subscriptedSymbol(1), m_terms[0])));
    // The holder takes the list over.
    return MMathList(MMathObject(lines));
}

// Reads the working state, so it shows the true sequence only until the first wrong choice is
// drawn.
MMathList MGeneralSequencesZPCGenerator::makePrompt() const
{
    switch (m_options->m_nGiven) {
    case gsq::Panel::FirstFiveTerms: {
        MMathList list = gsq::termRun(m_terms, 1, 5);
        list.append(gsq::text(", ..."));
        return list;
    }
    case gsq::Panel::ExplicitFormula:
        return MMathList(MMathObject(m_formula));
    default:
        return recursiveFormulaList();
    }
}

// Writes the true answer and the wrong ones alike: randomWrongChoice changes the working state and
// calls this again, which gives all choices the same form.
MMathList MGeneralSequencesZPCGenerator::makeAnswer() const
{
    switch (m_options->m_nKind) {
    case gsq::Panel::SequenceType:
        // The clamp keeps the index inside the three words.
        return MMathList(gsq::text(gsq::kTypeWords[size_t(std::clamp(m_nSequenceType, 0, 2))]));
    case gsq::Panel::FirstFourTerms:
        return gsq::termRun(m_terms, 1, 4);
    case gsq::Panel::NextThreeTerms:
        return gsq::termRun(m_terms, 6, 8);
    case gsq::Panel::TenthTerm:
        return MMathList(MMathObject(MEquation(MArithmeticProgression::subscriptedSymbol(10), m_terms[9])));
    case gsq::Panel::WriteExplicit:
        return MMathList(MMathObject(m_formula));
    case gsq::Panel::Convergence:
        return MMathList(gsq::text(gsq::kConvergenceWords[m_bDiverges ? 1 : 0]));
    default:
        return recursiveFormulaList();
    }
}

// Changes build up, since each call starts from what the last one left and the true sequence is
// not restored. The result may still equal an earlier choice; addChoices sorts that out.
bool MGeneralSequencesZPCGenerator::randomWrongChoice(MMathList& choice)
{
    const int kind = m_options->m_nKind;
    // Relies on the formula kinds coming after TenthTerm in the enum. The kinds answered with a
    // word do not get here, as addChoices returns before drawing for them.
    const bool formulaAsked = kind > gsq::Panel::TenthTerm;
    switch (m_nSequenceType) {
    case Arithmetic:
    case Geometric: {
        const bool moved = m_nSequenceType == Arithmetic ? m_arithmetic.perturb() : m_geometric.perturb();
        if (!moved)
            return false;
        // A wrong formula keeps the true terms, so a wrong recursion still
        // starts from the sequence's own first term.
        if (formulaAsked)
            setFormulaOfProgression();
        else
            setTermsOfProgression();
        break;
    }
    default:
        if (formulaAsked) {
            // A sequence of neither type has no parameters to shift, so a whole new formula is
            // drawn while the terms stay.
            if (!buildSequence(0))
                return false;
            break;
        }
        for (MExpression& term : m_terms) {
            const MExpression kept = term;
            bool settled = false;
            for (int tries = 0; tries < kMaxChoiceTries && !settled; ++tries) {
                // Each try starts again from the kept term, so that failed changes do not pile up.
                term = kept;
                term.perturbByPercent(gsq::kTermPercent, gsq::kTermMinimumSpread, gsq::kTermChangeChance, false);
                term.simplify(MExpression::CommandSimplify);
                // A term that was invalid to begin with is let through; otherwise it could use up
                // all the tries and sink the choice.
                settled = term.isValid() || !kept.isValid();
            }
            if (!settled)
                return false;
        }
        break;
    }
    choice = makeAnswer();
    return true;
}

void MGeneralSequencesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const gsq::Panel& o = *m_options;
    // Both values index the tables below. Out of range, the texts are left as they were.
    if (o.m_nKind < 0 || o.m_nKind >= gsq::Panel::kKindCount || o.m_nGiven < 0 || o.m_nGiven >= gsq::Panel::kGivenCount)
        return;
    const gsq::KindTexts& texts = gsq::kKindTexts[size_t(o.m_nKind)];
    const QString given = QLatin1String(gsq::kGivenWords[size_t(o.m_nGiven)]);
    QString description = QLatin1String(texts.description);
    if (description.endsWith(QLatin1Char(' ')))
        description += given;
    // Kind 0 with any given word is longer than a description may be.
    description = setdescriptions::fitted(description, kMaxDescriptionBytes);
    // The lead-in belongs to the single question, the directions and the description to the whole
    // set.
    question.setNumberSuffix(CString(texts.leadIn));
    setStandardDirections(CString(texts.directions));
    setDescription(CString::fromQString(description));
}

std::unique_ptr<MExpQuestion> MGeneralSequencesZPCGenerator::generateQuestion()
{
    m_nLastBuildAttempts = 0;
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] {
        // Each attempt after the first means that the one before was given up: success on the
        // third adds 2 to the refused draws.
        if (++m_nLastBuildAttempts > 1)
            ++m_nRejectedDraws;
        return buildQuestion();
    });
}

std::unique_ptr<MExpQuestion> MGeneralSequencesZPCGenerator::buildQuestion()
{
    const gsq::Panel& o = *m_options;
    // optionsAreValid judges a saved record; the live options can differ from it, so the rule is
    // applied to them again.
    if (!MGeneralSequencesZPCOptions::kindOffered(o.m_nGiven, o.m_nKind))
        return nullptr;
    m_nSequenceType = o.m_nKind == gsq::Panel::SequenceType ? randomIntInRange(0, 2, false) : randomOfThree(30, 30);
    if (!buildSequence(kTermCount))
        return nullptr;
    // Prompt, answer and the hashes below have to be taken now, because addChoices overwrites the
    // terms and the formula.
    const MMathList prompt = makePrompt();
    const MMathList answer = makeAnswer();
    // h1 * 10000 + h2, ..., h9 * 10000 + h10.
    std::array<int, kTermCount / 2> pairs{};
    // The ten hashes are folded in twos into five numbers, (1, 2) up to (9, 10). The kind joins
    // them in the signature, so the same sequence asked about in another way counts as a different
    // question.
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = int(gsq::pairHash(m_terms[2 * i].hashValue(), m_terms[2 * i + 1].hashValue()));

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    question->setSignature(kTypeCode, pairs[0], pairs[1], pairs[2], pairs[3], pairs[4], o.m_nKind);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    // The answer must be in place before addChoices, where repeated words and choices are refused.
    question->setChoice(0, answer, true);
    if (!addChoices(*question))
        return nullptr;

    // The set's own spacing changes only under this condition; the question gets its spacing below
    // in any case.
    if (o.m_bMultipleChoice && sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(kMultipleChoiceSpacing);
    question->setSpaceAfter(o.m_bMultipleChoice ? kMultipleChoiceSpacing : spaceTrailing());
    // Comes last, because until then index 0 stands for the answer.
    question->scrambleChoices(true);
    return question;
}

bool MGeneralSequencesZPCGenerator::addChoices(MExpQuestion& question)
{
    switch (m_options->m_nKind) {
    case gsq::Panel::SequenceType:
        gsq::offerWords(question, gsq::kTypeWords);
        return true;
    case gsq::Panel::Convergence:
        gsq::offerWords(question, gsq::kConvergenceWords);
        return true;
    default:
        break;
    }
    // Choices are also told apart by value: 1/2 where the answer has 0.5
    // is the answer again.
    std::vector<std::vector<double>> taken = {choiceValues()};
    auto isNew = [&taken](const std::vector<double>& values) {
        // Without numbers to compare, the decision is left to setChoice.
        if (values.empty())
            return true;
        for (const std::vector<double>& seen : taken) {
            if (seen.size() == values.size()
                && std::equal(seen.begin(), seen.end(), values.begin(), [](double a, double b) {
                       // The tolerance is relative above 1 and fixed below: 0.001 at a million,
                       // 1e-9 at one half.
                       return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
                   }))
                return false;
        }
        // Values are remembered even if setChoice then refuses the choice, so the same ones are
        // turned down sooner next time.
        taken.push_back(values);
        return true;
    };
    for (int index = 1; index <= 4; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxChoiceTries && !placed; ++tries) {
            MMathList choice;
            // The order counts: choiceValues reads the state that randomWrongChoice has just
            // written, and setChoice runs only for values not seen before.
            placed = randomWrongChoice(choice) && isNew(choiceValues()) && question.setChoice(index, choice, false);
        }
        if (!placed)
            return false;
    }
    return true;
}

std::vector<double> MGeneralSequencesZPCGenerator::choiceValues() const
{
    std::vector<double> values;
    auto add = [&values](const MExpression& e) {
        double value = 0.0;
        // Infinite and undefined results are refused as well, since they could not be compared.
        if (!e.evaluate(&value) || !std::isfinite(value))
            return false;
        values.push_back(value);
        return true;
    };
    const bool progression = m_nSequenceType == Arithmetic || m_nSequenceType == Geometric;
    // For a sequence of neither type these two refer to the unused geometric progression; the
    // progression test below keeps them from being read.
    const MExpression& first = m_nSequenceType == Arithmetic ? m_arithmetic.m_firstTerm : m_geometric.m_firstTerm;
    const MExpression& step = m_nSequenceType == Arithmetic ? m_arithmetic.m_difference : m_geometric.m_ratio;
    bool ok = true;
    switch (m_options->m_nKind) {
    case gsq::Panel::FirstFourTerms:
        for (int i = 0; i < 4 && ok; ++i)
            ok = add(m_terms[size_t(i)]);
        break;
    case gsq::Panel::NextThreeTerms:
        for (int i = 5; i < 8 && ok; ++i)
            ok = add(m_terms[size_t(i)]);
        break;
    case gsq::Panel::TenthTerm:
        ok = add(m_terms[9]);
        break;
    case gsq::Panel::WriteExplicit:
        // First term and step settle the formula: an arithmetic sequence from 2 with difference 3
        // gives the values 2 and 3.
        ok = progression && add(first) && add(step);
        break;
    case gsq::Panel::WriteRecursive:
        // The second line is always the true first term.
        ok = progression && add(step);
        break;
    default:
        // Answers in words have no values.
        ok = false;
        break;
    }
    // One failure discards the whole list, because a partial one could match or miss another
    // choice by accident.
    return ok ? values : std::vector<double>();
}
