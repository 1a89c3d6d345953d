/*
 * Draws one arithmetic sequence question from the live options and renders its prompt, its answer
 * and its wrong choices. buildProblem puts the sequence, the given indexes and the random index
 * into members; makePrompt and makeAnswer read those members and draw nothing themselves. The
 * wrong choices go through the same makeAnswer, applied to a progression that addWrongChoices
 * changes in place, so the prompt and the right answer have to exist before it runs. When the
 * sequence shown is not arithmetic, m_terms holds it and m_progression means nothing until
 * addWrongChoices fills it.
 */
#include "questiontypes/sequences/MArithmeticSequencesZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MArithmeticSequencesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/sequences/RandomSequences.h"

IMPLEMENT_RUNTIME_CLASS(MArithmeticSequencesZPCGenerator, CObject, 1)

namespace {

using OptionValues = MArithmeticSequencesZPCOptionValues;

// Option values (in saved order) and their largest values; all start at 0.
constexpr int kFirstPartOption = 5;

constexpr char kLetterA = 'a';

// The opening of the directions and the given phrase of the description, by
// the given form.
struct GivenTexts
{
    const char* directions;
    const char* description;
};
// Indexed directly by m_nGiven, so the rows have to stay in the order of the Given enum.
constexpr std::array<GivenTexts, OptionValues::kGivenCount> kGivenTexts = {{
    {"", "the First Four Terms"},
    {"Given the explicit formula for an arithmetic sequence ", "the Explicit Formula"},
    {"Given the recursive formula for an arithmetic sequence ", "the Recursive Formula"},
    {"Given two terms in an arithmetic sequence ", "Two Terms"},
    {"Given the first term and the common difference of an arithmetic sequence ",
     "the 1st Term & Common Difference"},
    {"Given the second term and the common difference of an arithmetic sequence ",
     "the 2nd Term & Common Difference"},
    {"Given a term in an arithmetic sequence and the common difference ", "Any Term & Common Difference"},
}};

// Order counts in the result: (1, 2) gives 10002 and (2, 1) gives 20001. The operands are unsigned
// because overflow of a signed int would be undefined.
uint32_t pairHash(uint32_t high, uint32_t low)
{
    // Wraps like the 32-bit signature arithmetic it stands for.
    return high * 10000u + low;
}

MMathObject text(const char* value)
{
    return MMathObject(CString(value));
}

MMathList differenceEquation(const MExpression& difference)
{
    return MMathList(MMathObject(MEquation(MExpression("d"), difference)));
}

} // namespace

MArithmeticSequencesZPCGenerator::MArithmeticSequencesZPCGenerator()
{
    // A new set's own defaults; a panel made on its own starts from others.
    m_fields.m_bIntegersOnly = 1;
    // The record itself starts with these two parts on. With both off, a new set asks for the
    // state, the common difference, the 52nd term and the explicit formula.
    m_fields.m_bNextThree = 0;
    m_fields.m_bRecursive = 0;
    pushOptions();
}

MArithmeticSequencesZPCGenerator::~MArithmeticSequencesZPCGenerator() = default;

bool MArithmeticSequencesZPCGenerator::optionsAreValid(const OptionInts& values)
{
    if (!MDeclaredOptionsGenerator::optionsAreValid(values))
        return false;
    // The state part alone asks nothing with any form but the first four terms.
    const bool stateCounts = values[1] == OptionValues::FirstFourTerms;
    // Index 5 is the state part, and 6 to 12 are the other parts, which count with any form. With
    // values[1] at 1 (explicit formula) and only values[5] set, the loop finds nothing and the
    // record is refused.
    for (size_t i = kFirstPartOption; i < values.size(); ++i) {
        if (values[i] && (i != kFirstPartOption || stateCounts))
            return true;
    }
    return false;
}

// Reads the set's own m_fields, not the live options. The flags are added as numbers, which relies
// on each being 0 or 1. With the first four terms given and the state, common difference and
// recursive parts on, parts is 3, the second recursive line makes it 4, and the spacing is 4 * 500
// = 2000.
int MArithmeticSequencesZPCGenerator::takenSpacing() const
{
    if (m_fields.m_bMultipleChoice)
        return kMultipleChoiceSpacing;
    // The same rule as stateAsked, repeated here because that method looks at m_options.
    const bool state = m_fields.m_bState && m_fields.m_nGiven == OptionValues::FirstFourTerms;
    const OptionValues& f = m_fields;
    const int parts = int(state) + f.m_bCommonDiff + f.m_bFirstFive + f.m_bNextThree + f.m_b52ndTerm + f.m_bRandomTerm
                      + f.m_bExplicit + f.m_bRecursive;
    // The recursive formula takes two lines.
    return (parts + m_fields.m_bRecursive) * kSpacingPerLine;
}

bool MArithmeticSequencesZPCGenerator::stateAsked() const
{
    return m_options->m_bState && m_options->m_nGiven == OptionValues::FirstFourTerms;
}

// Counts the parts, chooses the sequence, draws the indexes, and only then renders and signs.
// After a false return the members keep what was drawn so far; the next call sets them again.
bool MArithmeticSequencesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer,
                                                    std::array<int, 6>& signature)
{
    const OptionValues& o = *m_options;
    m_bNotArithmetic = 0;
    m_nParts = int(stateAsked()) + o.m_bCommonDiff + o.m_bFirstFive + o.m_bNextThree + o.m_b52ndTerm
               + o.m_bRandomTerm + o.m_bExplicit + o.m_bRecursive;
    // With no part on there would be no answer line, and a form outside 0 to 6 would run past
    // kGivenTexts in setQuestionTexts, which does not check it again.
    if (m_nParts == 0 || o.m_nGiven < 0 || o.m_nGiven >= OptionValues::kGivenCount)
        return false;
    // With the state part alone, "Yes" and "No" come up about equally often. Beside other parts a
    // sequence that is not arithmetic replaces all their answers by one line, and the chance is
    // only 15 percent.
    if (stateAsked())
        m_bNotArithmetic = percentChance(m_nParts == 1 ? 50 : 15) ? 1 : 0;
    if (m_bNotArithmetic) {
        // Looks at all five elements of m_terms, although makePrompt shows only the first four.
        auto allIntegers = [this] {
            return std::all_of(m_terms.begin(), m_terms.end(), [](const MExpression& t) { return t.isInteger(); });
        };
        // Each round chooses anew between an explicit and a recursive rule at even odds. With
        // integers only on, a sequence containing any other term is thrown away and drawn again.
        bool drawn = false;
        for (int draw = 0; draw < kMaxSequenceDraws && !drawn; ++draw) {
            MEquation formula;
            int diverges = 0;
            const bool built = percentChance(50)
                                   ? randomExplicitSequence(m_terms, formula, diverges, false, true)
                                   : randomRecursiveSequence(m_terms, formula, diverges, o.m_nRecursiveForm != 0,
                                                             false, true);
            drawn = built && (!o.m_bIntegersOnly || allIntegers());
        }
        if (!drawn)
            return false;
    } else if (!m_progression.randomize(o.m_bIntegersOnly != 0, 0, false)) {
        return false;
    }

    // Zero stands for "no single term given". makeAnswer then takes term 4 as the last one shown,
    // and the distance test below passes by itself, since the random index is at least 20.
    m_nGivenIndex1 = m_nGivenIndex2 = 0;
    switch (o.m_nGiven) {
    case OptionValues::TwoRandomTerms:
        // The two ranges do not meet, so the given terms are at least 10 places apart, and two
        // different terms fix a progression.
        m_nGivenIndex1 = randomIntInRange(10, 20, false);
        m_nGivenIndex2 = randomIntInRange(30, 40, false);
        break;
    case OptionValues::DifferenceAndFirstTerm:
        m_nGivenIndex1 = 1;
        break;
    case OptionValues::DifferenceAndSecondTerm:
        m_nGivenIndex1 = 2;
        break;
    case OptionValues::DifferenceAndRandomTerm:
        m_nGivenIndex1 = randomIntInRange(9, 40, false);
        break;
    default:
        break;
    }

    m_nRandomIndex = 0;
    if (o.m_bRandomTerm) {
        // At most ten of the 21 indexes lie within 2 of the given ones, so
        // the bound is never reached in practice.
        for (int draw = 0; draw < kMaxSequenceDraws && m_nRandomIndex == 0; ++draw) {
            const int k = randomIntInRange(20, 40, false);
            // Keeps the asked term from being a given one or a close neighbour: with term 18
            // given, 20 is refused and 21 passes.
            if (std::abs(k - m_nGivenIndex1) >= 3 && std::abs(k - m_nGivenIndex2) >= 3)
                m_nRandomIndex = k;
        }
        if (m_nRandomIndex == 0)
            return false;
    }

    prompt = makePrompt();
    answer = makeAnswer(m_progression);
    signature = {};
    // A sequence that is not arithmetic is identified by the four terms shown, hashed in pairs.
    // Otherwise the part count joins the hash of the progression, so the same progression asked
    // for another number of parts has another signature.
    if (m_bNotArithmetic) {
        signature[0] = int(pairHash(m_terms[0].hashValue(), m_terms[1].hashValue()));
        signature[1] = int(pairHash(m_terms[2].hashValue(), m_terms[3].hashValue()));
    } else {
        signature[0] = m_nParts;
        signature[1] = m_progression.hashValue();
    }
    return true;
}

MMathList MArithmeticSequencesZPCGenerator::makePrompt() const
{
    const OptionValues& o = *m_options;
    MMathList lines;
    MMathList given;
    switch (o.m_nGiven) {
    case OptionValues::FirstFourTerms:
        // Only this form has to look at the flag: buildProblem sets it only when stateAsked holds,
        // which requires the first four terms. The other cases can rely on m_progression.
        if (m_bNotArithmetic) {
            for (int i = 0; i < 4; ++i) {
                if (i > 0)
                    given.append(text(",  "));
                given.append(MMathObject(m_terms[size_t(i)]));
            }
            given.append(text(", ..."));
        } else {
            given = m_progression.firstFourTerms();
        }
        break;
    case OptionValues::ExplicitFormula:
        given = MMathList(MMathObject(m_progression.explicitFormula(o.m_bSimplified)));
        break;
    case OptionValues::RecursiveFormula:
        given = m_progression.recursiveFormula(o.m_nRecursiveForm != 0);
        break;
    case OptionValues::TwoRandomTerms:
        given = m_progression.nthTermEquation(m_nGivenIndex1, kLetterA);
        given.append(text("  and  "));
        given.appendList(m_progression.nthTermEquation(m_nGivenIndex2, kLetterA));
        break;
    // Serves the three forms that give the common difference. They differ only in m_nGivenIndex1,
    // which buildProblem has set to 1, to 2 or to a draw from 9 to 40.
    default:
        given = m_progression.nthTermEquation(m_nGivenIndex1, kLetterA);
        given.append(text(",  "));
        given.appendList(differenceEquation(m_progression.m_difference));
        break;
    }
    lines.appendLine(given);
    // The random index changes from question to question, so the prompt has to name the term; the
    // directions only speak of "the term named in the problem".
    if (o.m_bRandomTerm) {
        MMathList find(text("Find "));
        find.append(MMathObject(MArithmeticProgression::subscriptedSymbol(m_nRandomIndex, kLetterA)));
        lines.appendLine(find);
    }
    return lines;
}

// Writes one row for each part asked, in a fixed order, so the rows of the right and the wrong
// choices line up. The progression is a parameter, but the part count, the flag and the indexes
// still come from the members set by buildProblem.
MMathList MArithmeticSequencesZPCGenerator::makeAnswer(const MArithmeticProgression& progression) const
{
    const OptionValues& o = *m_options;
    // Without a common difference none of the other parts has an answer, so this one line stands
    // for them all.
    if (m_bNotArithmetic)
        return MMathList(text(m_nParts < 2 ? "No" : "Not arithmetic"));
    const bool state = stateAsked();
    if (state && m_nParts == 1)
        return MMathList(text("Yes"));

    // The state part has no row of its own, because giving the other answers already says yes, so
    // it does not count here. State plus common difference gives 2 - 1 = 1 and no label; one more
    // part brings the labels in.
    const bool labelled = m_nParts - int(state) >= 2;
    MMathList lines;
    auto line = [&](const char* label, const MMathList& content) {
        MMathList row;
        if (labelled && label)
            row.append(text(label));
        row.appendList(content);
        lines.appendLine(row);
    };
    if (o.m_bCommonDiff)
        line("Common Difference: ", differenceEquation(progression.m_difference));
    if (o.m_bFirstFive)
        line("First Five Terms: ", progression.termList(1, 5));
    if (o.m_bNextThree) {
        // With the second term given the row holds terms 3 to 5; with the first four terms given
        // it holds 5 to 7.
        const int last = m_nGivenIndex1 != 0 ? m_nGivenIndex1 : 4;
        line("Next 3 terms: ", progression.termList(last + 1, last + 3));
    }
    // No label here or for the random term, because the equation names its own term.
    if (o.m_b52ndTerm)
        line(nullptr, progression.nthTermEquation(52, kLetterA));
    if (o.m_bRandomTerm)
        line(nullptr, progression.nthTermEquation(m_nRandomIndex, kLetterA));
    if (o.m_bExplicit)
        line("Explicit: ", MMathList(MMathObject(progression.explicitFormula(o.m_bSimplified))));
    if (o.m_bRecursive)
        line("Recursive: ", progression.recursiveFormula(o.m_nRecursiveForm != 0));
    return lines;
}

void MArithmeticSequencesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const OptionValues& o = *m_options;
    // Needs a successful buildProblem first, both for the range of m_nGiven and for m_nParts.
    const GivenTexts& given = kGivenTexts[size_t(o.m_nGiven)];
    // The next three terms come last in this list, unlike in the answer.
    const std::array<std::pair<int, const char*>, 7> phrases = {{
        {o.m_bCommonDiff, "the common difference"},
        {o.m_bFirstFive, "the first five terms"},
        {o.m_b52ndTerm, "the 52nd term"},
        {o.m_bRandomTerm, "the term named in the problem"},
        {o.m_bExplicit, "the explicit formula"},
        {o.m_bRecursive, "the recursive formula"},
        {o.m_bNextThree, "the three terms in the sequence after the last one given"},
    }};
    const sequencegenerators::QuestionTexts texts = sequencegenerators::sequenceQuestionTexts(
        {"arithmetic", "Arithmetic", "an"}, given.directions, given.description, stateAsked(), m_nParts, phrases,
        kMaxDescriptionBytes);
    setStandardDirections(CString::fromQString(texts.directions));
    setDescription(CString::fromQString(texts.description));
    question.setNumberSuffix(CString::fromQString(texts.leadIn));
}

bool MArithmeticSequencesZPCGenerator::addWrongChoices(MExpQuestion& question)
{
    if (m_nParts == 1 && stateAsked()) {
        // One of these two offers repeats the right answer, and the code counts on its being
        // refused. When "Yes" is refused, slot 1 is still free and "No" takes it. Only two
        // different answers exist, hence the two choices available and shown.
        const bool yesTaken = question.setChoiceObject(1, text("Yes"), false);
        question.setChoiceObject(yesTaken ? 2 : 1, text("No"), false);
        question.setNumChoicesAvailable(2);
        question.setNumChoicesShown(2);
        return true;
    }
    int next = 1;
    if (!m_bNotArithmetic && stateAsked() && percentChance(10)) {
        if (question.setChoiceObject(next, text("Not arithmetic"), false))
            ++next;
    }
    if (m_bNotArithmetic) {
        // The arithmetic sequence through the first two terms shown.
        m_bNotArithmetic = 0;
        MExpression first = m_terms[0];
        MExpression difference = m_terms[1] - m_terms[0];
        first.simplify(600);
        difference.simplify(600);
        m_progression.m_firstTerm = first;
        m_progression.m_difference = difference;
        if (question.setChoice(next, makeAnswer(m_progression), false))
            ++next;
    }
    while (next < 5) {
        bool placed = false;
        for (int tries = 0; tries < kMaxPerturbations && !placed; ++tries) {
            // perturb changes m_progression itself, so each try goes on from the one before,
            // whether that was placed or not. The same slot is tried until a choice is accepted;
            // after kMaxPerturbations failures the method reports false.
            placed = m_progression.perturb() && question.setChoice(next, makeAnswer(m_progression), false);
        }
        if (!placed)
            return false;
        ++next;
    }
    return true;
}
