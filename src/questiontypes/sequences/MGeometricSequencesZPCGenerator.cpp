/*
 * Builds one geometric-sequence problem from the live options: counts the parts asked, draws the
 * term indexes, then draws a progression whose size suits the largest of those indexes, and last
 * renders prompt, answer and signature. The drawn state stays in members, so makePrompt,
 * makeAnswer, setQuestionTexts and addWrongChoices describe whatever buildProblem drew last and
 * need it to have succeeded. addWrongChoices then changes that same progression to make its wrong
 * answers, so nothing about the original sequence can be rendered after it.
 */
#include "questiontypes/sequences/MGeometricSequencesZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MArithmeticProgression.h"
#include "questiontypes/sequences/MGeometricSequencesZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/sequences/RandomSequences.h"

#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MGeometricSequencesZPCGenerator, CObject, 1)

namespace geometricsequences {

using Panel = MGeometricSequencesZPCOptionValues;

// Option values (in saved order) and their largest values; all start at 0.
constexpr size_t kFirstPartOption = 4;

constexpr char kLetterA = 'a';

// The opening of the directions and the given phrase of the description, by
// the given form.
struct GivenTexts
{
    const char* directions;
    const char* description;
};
// Indexed by m_nGiven, so the rows follow the order of the given forms. setQuestionTexts does not
// check the index itself; buildProblem has refused one outside the table.
constexpr std::array<GivenTexts, Panel::kGivenCount> kGivenTexts = {{
    {"", "the First Four Terms"},
    {"Given the explicit formula for a geometric sequence ", "the Explicit Formula"},
    {"Given the recursive formula for a geometric sequence ", "the Recursive Formula"},
    {"Given two terms in a geometric sequence ", "Two Terms"},
    {"Given the first term and the common ratio of a geometric sequence ", "the 1st Term & Common Ratio"},
    {"Given the second term and the common ratio of a geometric sequence ", "the 2nd Term & Common Ratio"},
    {"Given a term in a geometric sequence and the common ratio ", "Any Term & Common Ratio"},
}};

// Two term hashes in one signature word: pairHash(2, 5) is 20005. Different pairs can meet, as (1,
// 0) and (0, 10000) do.
uint32_t pairHash(uint32_t high, uint32_t low)
{
    // Wraps like the 32-bit signature arithmetic it stands for.
    return high * 10000u + low;
}

MMathObject text(const char* value)
{
    return MMathObject(CString(value));
}

// The first term and the ratio as numbers: 0.2 and 1/5 are one value.
bool sequenceValue(const MGeometricProgression& p, std::pair<double, double>& value)
{
    return p.m_firstTerm.evaluate(&value.first) && p.m_ratio.evaluate(&value.second);
}

bool nearValue(double a, double b)
{
    // The tolerance grows with the first value but does not fall below 1e-9: values near 0 match
    // within 1e-9, values near 1,000,000 within 0.001.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

MMathList ratioEquation(const MExpression& ratio)
{
    return MMathList(MMathObject(MEquation(MExpression("r"), ratio)));
}

} // namespace geometricsequences

namespace gseq = geometricsequences;

MGeometricSequencesZPCGenerator::MGeometricSequencesZPCGenerator()
{
    // A new set's own defaults; a panel made on its own starts from others.
    m_fields.m_bIntegersOnly = 1;
    m_fields.m_bNextThree = 0;
    m_fields.m_bRecursive = 0;
    // Comes after the assignments so that the pushed options include them.
    pushOptions();
}

MGeometricSequencesZPCGenerator::~MGeometricSequencesZPCGenerator() = default;

bool MGeometricSequencesZPCGenerator::optionsAreValid(const OptionInts& values)
{
    if (!MDeclaredOptionsGenerator::optionsAreValid(values))
        return false;
    // The state part alone asks nothing with any form but the first four terms.
    const bool stateCounts = values[1] == gseq::Panel::FirstFourTerms;
    // The state flag sits first among the parts, at index 4, and is skipped unless four terms are
    // given. A record with the explicit formula given and just the state flag set is refused;
    // setting the common ratio as well makes it valid.
    for (size_t i = gseq::kFirstPartOption; i < values.size(); ++i) {
        if (values[i] && (i != gseq::kFirstPartOption || stateCounts))
            return true;
    }
    return false;
}

int MGeometricSequencesZPCGenerator::takenSpacing() const
{
    if (m_fields.m_bMultipleChoice)
        return kMultipleChoiceSpacing;
    const bool state = m_fields.m_bState && m_fields.m_nGiven == gseq::Panel::FirstFourTerms;
    const OptionValues& f = m_fields;
    // Reads the saved fields, not the live options. Each flag adds 0 or 1, so the sum counts
    // parts: the common ratio, the 8th term and the recursive formula make 3, one more line for
    // the recursion makes 4, and the spacing is 2000.
    const int parts = int(state) + f.m_bCommonRatio + f.m_bFirstFive + f.m_bNextThree + f.m_bEighthTerm
                      + f.m_bRandomTerm + f.m_bExplicit + f.m_bRecursive;
    // The recursive formula takes two lines.
    return (parts + m_fields.m_bRecursive) * kSpacingPerLine;
}

// The same rule for the saved fields stands in takenSpacing and optionsAreValid; a change here has
// to be made there too.
bool MGeometricSequencesZPCGenerator::stateAsked() const
{
    return m_options->m_bState && m_options->m_nGiven == gseq::Panel::FirstFourTerms;
}

// Compares the first `count` terms by value; `count` is at most 5, the size of the arrays. A term
// that has no finite value makes the answer false.
bool MGeometricSequencesZPCGenerator::termsAreGeometric(const std::array<MExpression, 5>& terms, int count)
{
    double values[5] = {};
    for (int i = 0; i < count && i < 5; ++i) {
        if (!terms[size_t(i)].evaluate(&values[i]) || !std::isfinite(values[i]))
            return false;
    }
    // A first term of 0 gives no ratio to divide by, so such a sequence passes just when the
    // compared terms are all 0.
    if (values[0] == 0.0)
        return std::all_of(values, values + count, [](double v) { return v == 0.0; });
    // The first two terms fix the ratio and each later term is held against its neighbour: 2, 6,
    // 18, 54 passes with ratio 3, while 2, 6, 12, 20 fails at 12, where 18 is expected.
    const double ratio = values[1] / values[0];
    for (int i = 2; i < count; ++i) {
        const double expected = values[i - 1] * ratio;
        if (std::fabs(values[i] - expected) > 1e-9 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return true;
}

bool MGeometricSequencesZPCGenerator::drawSizedProgression()
{
    // m_nCheckIndex has to be set before this runs. With index 8, a first term of 3 and a ratio of
    // 10 measure 3 · 10^7, above kSizeLimit, and are drawn again; a draw that randomize gives up
    // on uses up one turn as well.
    for (int draw = 0; draw < kMaxSequenceDraws; ++draw) {
        if (m_progression.randomize(m_options->m_bIntegersOnly != 0)
            && !m_progression.termTooLarge(kSizeLimit, m_nCheckIndex))
            return true;
    }
    return false;
}

bool MGeometricSequencesZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer,
                                                   std::array<int, 6>& signature)
{
    const gseq::Panel& o = *m_options;
    m_bNotGeometric = 0;
    m_nCheckIndex = 1;
    m_nParts = int(stateAsked()) + o.m_bCommonRatio + o.m_bFirstFive + o.m_bNextThree + o.m_bEighthTerm
               + o.m_bRandomTerm + o.m_bExplicit + o.m_bRecursive;
    if (m_nParts == 0 || o.m_nGiven < 0 || o.m_nGiven >= gseq::Panel::kGivenCount)
        return false;
    // A sequence that is not geometric has no answer to the other parts, so it is drawn less often
    // when there are some. With the state part alone both answers are equally likely.
    if (stateAsked())
        m_bNotGeometric = percentChance(m_nParts == 1 ? 50 : 15) ? 1 : 0;

    m_nGivenIndex1 = m_nGivenIndex2 = 0;
    switch (o.m_nGiven) {
    case gseq::Panel::TwoRandomTerms: {
        // Indexes of different parity: the ratio between them is then an odd
        // root, which is one real number.
        bool drawn = false;
        for (int draw = 0; draw < kMaxIndexDraws && !drawn; ++draw) {
            m_nGivenIndex1 = randomIntInRange(1, 6, false);
            m_nGivenIndex2 = randomIntInRange(1, 6, false);
            // An odd sum also rules out equal indexes. From a_2 = 6 and a_5 = 48 follows r³ = 8
            // and r = 2; a_2 and a_4 would give r² and leave the sign of r open.
            drawn = (m_nGivenIndex1 + m_nGivenIndex2) % 2 == 1;
        }
        if (!drawn)
            return false;
        break;
    }
    case gseq::Panel::RatioAndFirstTerm:
        m_nGivenIndex1 = 1;
        break;
    case gseq::Panel::RatioAndSecondTerm:
        m_nGivenIndex1 = 2;
        break;
    case gseq::Panel::RatioAndRandomTerm:
        m_nGivenIndex1 = randomIntInRange(1, 6, false);
        break;
    default:
        break;
    }

    m_nRandomIndex = o.m_bRandomTerm ? randomIntInRange(9, 12, false) : 0;
    // The furthest term that the parts and given indexes call for, which drawSizedProgression
    // tests for size. The next three terms reach 7 after four given terms and 9 after a given a_6.
    // All indexes must therefore be drawn before the sequence.
    m_nCheckIndex = std::max({1, m_nRandomIndex, o.m_bFirstFive ? 5 : 0, o.m_bEighthTerm ? 8 : 0,
                              o.m_bNextThree ? (m_nGivenIndex1 != 0 ? m_nGivenIndex1 + 3 : 7) : 0,
                              m_nGivenIndex1, m_nGivenIndex2});

    if (m_bNotGeometric) {
        bool drawn = false;
        for (int draw = 0; draw < kMaxSequenceDraws && !drawn; ++draw) {
            int diverges = 0;
            // Four terms are tested because four are shown. m_progression is not drawn on this
            // path and keeps its old content; makePrompt reads m_terms instead, and makeAnswer
            // returns before it needs a progression.
            drawn = randomGeneralSequence(m_terms, diverges, o.m_nRecursiveForm != 0, true, false,
                                          o.m_bIntegersOnly != 0)
                    && !termsAreGeometric(m_terms, 4);
        }
        if (!drawn)
            return false;
    } else if (!drawSizedProgression()) {
        return false;
    }

    prompt = makePrompt();
    answer = makeAnswer(m_progression);
    signature = {};
    if (m_bNotGeometric) {
        signature[0] = int(gseq::pairHash(m_terms[0].hashValue(), m_terms[1].hashValue()));
        signature[1] = int(gseq::pairHash(m_terms[2].hashValue(), m_terms[3].hashValue()));
    } else {
        signature[0] = m_nParts;
        signature[1] = m_progression.hashValue();
    }
    return true;
}

MMathList MGeometricSequencesZPCGenerator::makePrompt() const
{
    const gseq::Panel& o = *m_options;
    MMathList lines;
    MMathList given;
    switch (o.m_nGiven) {
    case gseq::Panel::FirstFourTerms:
        if (m_bNotGeometric) {
            for (int i = 0; i < 4; ++i) {
                if (i > 0)
                    given.append(gseq::text(",  "));
                given.append(MMathObject(m_terms[size_t(i)]));
            }
            given.append(gseq::text(", ..."));
        } else {
            given = m_progression.firstFourTerms();
        }
        break;
    case gseq::Panel::ExplicitFormula:
        given = MMathList(MMathObject(m_progression.explicitFormula()));
        break;
    case gseq::Panel::RecursiveFormula:
        given = m_progression.recursiveFormula(o.m_nRecursiveForm != 0);
        break;
    case gseq::Panel::TwoRandomTerms:
        given = m_progression.nthTermEquation(m_nGivenIndex1, gseq::kLetterA);
        given.append(gseq::text("  and  "));
        given.appendList(m_progression.nthTermEquation(m_nGivenIndex2, gseq::kLetterA));
        break;
    // The three forms that give the ratio. Each has set m_nGivenIndex1 to 1 or more in
    // buildProblem.
    default:
        given = m_progression.nthTermEquation(m_nGivenIndex1, gseq::kLetterA);
        given.append(gseq::text(",  "));
        given.appendList(gseq::ratioEquation(m_progression.m_ratio));
        break;
    }
    lines.appendLine(given);
    if (o.m_bRandomTerm) {
        MMathList find(gseq::text("Find "));
        find.append(MMathObject(MArithmeticProgression::subscriptedSymbol(m_nRandomIndex, gseq::kLetterA)));
        lines.appendLine(find);
    }
    return lines;
}

// Takes the progression as a parameter so that the answer and the wrong choices come out with the
// same lines and labels.
MMathList MGeometricSequencesZPCGenerator::makeAnswer(const MGeometricProgression& progression) const
{
    const gseq::Panel& o = *m_options;
    if (m_bNotGeometric)
        return MMathList(gseq::text(m_nParts < 2 ? "No" : "Not geometric"));
    const bool state = stateAsked();
    if (state && m_nParts == 1)
        return MMathList(gseq::text("Yes"));

    // The state part writes no line of its own, so it does not count here: state and common ratio
    // leave one unlabelled line, common ratio and explicit formula two labelled ones.
    const bool labelled = m_nParts - int(state) >= 2;
    MMathList lines;
    auto line = [&](const char* label, const MMathList& content) {
        MMathList row;
        if (labelled && label)
            row.append(gseq::text(label));
        row.appendList(content);
        lines.appendLine(row);
    };
    if (o.m_bCommonRatio)
        line("Common Ratio: ", gseq::ratioEquation(progression.m_ratio));
    if (o.m_bFirstFive)
        line("First Five Terms: ", progression.termList(1, 5));
    if (o.m_bNextThree) {
        // Index 0 means that four terms were given, so terms 5 to 7 follow; after a given a_3 it
        // is terms 4 to 6.
        const int last = m_nGivenIndex1 != 0 ? m_nGivenIndex1 : 4;
        line("Next 3 terms: ", progression.termList(last + 1, last + 3));
    }
    if (o.m_bEighthTerm)
        line(nullptr, progression.nthTermEquation(8, gseq::kLetterA));
    if (o.m_bRandomTerm)
        line(nullptr, progression.nthTermEquation(m_nRandomIndex, gseq::kLetterA));
    if (o.m_bExplicit)
        line("Explicit: ", MMathList(MMathObject(progression.explicitFormula())));
    if (o.m_bRecursive)
        line("Recursive: ", progression.recursiveFormula(o.m_nRecursiveForm != 0));
    return lines;
}

void MGeometricSequencesZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const gseq::Panel& o = *m_options;
    const gseq::GivenTexts& given = gseq::kGivenTexts[size_t(o.m_nGiven)];
    // The next three terms come last in this list, unlike in the answer.
    const std::array<std::pair<int, const char*>, 7> phrases = {{
        {o.m_bCommonRatio, "the common ratio"},
        {o.m_bFirstFive, "the first five terms"},
        {o.m_bEighthTerm, "the 8th term"},
        {o.m_bRandomTerm, "the term named in the problem"},
        {o.m_bExplicit, "the explicit formula"},
        {o.m_bRecursive, "the recursive formula"},
        {o.m_bNextThree, "the three terms in the sequence after the last one given"},
    }};
    const sequencegenerators::QuestionTexts texts = sequencegenerators::sequenceQuestionTexts(
        {"geometric", "Geometric", "a"}, given.directions, given.description, stateAsked(), m_nParts, phrases,
        kMaxDescriptionBytes);
    setStandardDirections(CString::fromQString(texts.directions));
    setDescription(CString::fromQString(texts.description));
    question.setNumberSuffix(CString::fromQString(texts.leadIn));
}

bool MGeometricSequencesZPCGenerator::addWrongChoices(MExpQuestion& question)
{
    if (m_nParts == 1 && stateAsked()) {
        // A repeated choice is refused. When the answer is "Yes", slot 1 stays free and takes
        // "No"; when it is "No", "Yes" takes slot 1 and the second "No" is turned away from slot
        // 2.
        const bool yesTaken = question.setChoiceObject(1, gseq::text("Yes"), false);
        question.setChoiceObject(yesTaken ? 2 : 1, gseq::text("No"), false);
        question.setNumChoicesAvailable(2);
        question.setNumChoicesShown(2);
        return true;
    }
    // Wrong sequences are told apart by value: a choice written with 1/5
    // where the answer has 0.2 is the answer again.
    std::vector<std::pair<double, double>> taken;
    // Testing a sequence also records it, so each candidate may be tested once. A candidate that
    // setChoice refuses afterwards stays recorded and is not offered again.
    auto isNew = [&taken](const MGeometricProgression& p) {
        std::pair<double, double> value;
        if (!gseq::sequenceValue(p, value))
            return false;
        for (const auto& seen : taken) {
            if (gseq::nearValue(seen.first, value.first) && gseq::nearValue(seen.second, value.second))
                return false;
        }
        taken.push_back(value);
        return true;
    };
    // Called for its side effect: the right answer is recorded, so no wrong choice can repeat its
    // values.
    if (!m_bNotGeometric)
        isNew(m_progression);
    int next = 1;
    if (!m_bNotGeometric && stateAsked() && percentChance(10)) {
        if (question.setChoiceObject(next, gseq::text("Not geometric"), false))
            ++next;
    }
    // The flag is cleared because makeAnswer would otherwise return "Not geometric" for every
    // wrong choice.
    if (m_bNotGeometric) {
        // The geometric sequence through the first two terms shown.
        m_bNotGeometric = 0;
        // Both terms must differ from 0 to give a usable ratio. From 2, 6, 12, 20 comes the
        // tempting wrong answer a1 = 2, r = 3; otherwise, or when that grows too large, a fresh
        // progression is drawn.
        if (m_terms[0] != expressionZero && m_terms[1] != expressionZero) {
            m_progression.m_firstTerm = simplified(m_terms[0]);
            m_progression.m_ratio = simplified(m_terms[1] / m_terms[0]);
            if (m_progression.termTooLarge(kSizeLimit, m_nCheckIndex) && !drawSizedProgression())
                return false;
        } else if (!drawSizedProgression()) {
            return false;
        }
        if (isNew(m_progression) && question.setChoice(next, makeAnswer(m_progression), false))
            ++next;
    }
    // Fills the slots up to 4. Changes pile up in m_progression, so each try starts from the
    // previous candidate and not from the answer; when no try succeeds the choices are given up.
    while (next < 5) {
        bool placed = false;
        for (int tries = 0; tries < kMaxPerturbations && !placed; ++tries) {
            placed = m_progression.perturb() && isNew(m_progression)
                     && question.setChoice(next, makeAnswer(m_progression), false);
        }
        if (!placed)
            return false;
        ++next;
    }
    return true;
}
