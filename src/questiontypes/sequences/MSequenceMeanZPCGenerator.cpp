/*
 * Draws an arithmetic or geometric progression, blanks its middle terms and turns it into a
 * question with one right choice and four wrong ones. generateQuestion repeats buildQuestion until
 * one succeeds; buildQuestion lets buildProblem draw the sequence, then takes each wrong choice
 * from alterSequence. The progressions and m_terms are working state that alterations overwrite,
 * so the prompt, the answer and the two given terms are taken before the first alteration.
 */
#include "questiontypes/sequences/MSequenceMeanZPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "math/values/MMathObject.h"
#include "questiontypes/sequences/MSequenceMeanZPCOptions.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

IMPLEMENT_RUNTIME_CLASS(MSequenceMeanZPCGenerator, CObject, 1)

namespace {

using MeanOptions = MSequenceMeanZPCOptionValues;
using MeanSet = MSequenceMeanZPCGenerator;

// Saved order: multiple choice, sequence type, integers only, then the five
// counts of missing terms.
constexpr size_t kSequenceTypeOption = 1;
constexpr size_t kFirstCountOption = 3;
// A geometric question may have a first term equal to the ratio or to its
// negation (2, 4, 8, ...) only this often.
constexpr int kFirstTermLikeRatioChance = 30;

// Steps of a progression computed in doubles agree to this relative size.
constexpr double kFitTolerance = 1e-9;

// The blank brings its own separator, so blanks can follow a term directly; the plain one is
// needed only before the last given term and between the terms of an answer.
constexpr const char* kMeanSeparator = ",  ";
constexpr const char* kMeanBlank = ",  ___";

MMathObject meanTextItem(const char* value)
{
    return MMathObject(CString(value));
}

void useGeometricMean(MSequenceMeanZPCGenerator& set)
{
    // All eight values are read back and only the type is replaced, so the others keep what they
    // had.
    std::array<int, MeanSet::kOptionCount> values = set.optionValues();
    values[kSequenceTypeOption] = MeanSet::Geometric;
    set.setOptionValues(values);
    set.pushOptions();
}

} // namespace

IMPLEMENT_PRESET_VARIANT(MSequenceGeometricMeanZPCGenerator, MSequenceMeanZPCGenerator, useGeometricMean)

MSequenceMeanZPCGenerator::MSequenceMeanZPCGenerator()
{
    pushOptions();
}

MSequenceMeanZPCGenerator::~MSequenceMeanZPCGenerator() = default;

// A record can be in range and still ask nothing: 0, 0, 1, 0, 0, 0, 0, 0 has no 1 from index 3 on
// and is refused by the loop.
bool MSequenceMeanZPCGenerator::optionsAreValid(const OptionInts& values)
{
    if (!MDeclaredOptionsGenerator::optionsAreValid(values))
        return false;
    for (size_t i = kFirstCountOption; i < values.size(); ++i) {
        if (values[i] == 1)
            return true;
    }
    return false;
}

bool MSequenceMeanZPCGenerator::geometricType() const
{
    return m_options->m_nSequenceType == Geometric;
}

// Draws 1 to 5 and throws away counts that are not checked. With only one and four checked, a
// drawn 3 finds allowed[2] equal to 0 and is drawn again.
bool MSequenceMeanZPCGenerator::drawMissingCount()
{
    const MeanOptions& o = *m_options;
    const std::array<int, kMaxMissing> allowed = {o.m_bOneMissing, o.m_bTwoMissing, o.m_bThreeMissing,
                                                  o.m_bFourMissing, o.m_bFiveMissing};
    for (int round = 0; round < kMaxDrawAttempts; ++round) {
        m_nMissing = randomIntInRange(1, kMaxMissing, false);
        if (allowed[size_t(m_nMissing - 1)])
            return true;
    }
    return false;
}

bool MSequenceMeanZPCGenerator::drawGeometric()
{
    // Decided once for the whole loop, so a refused draw does not get a fresh chance at the
    // exception.
    const bool firstTermMayBeRatio = percentChance(kFirstTermLikeRatioChance);
    for (int round = 0; round < kMaxDrawAttempts; ++round) {
        if (!m_geometric.randomize(m_options->m_bIntegersOnly != 0))
            return false;
        // Counted as refused in advance, so that each continue below is covered; the accepting
        // path takes it back. An exit added in between has to keep this balance.
        ++m_nRejectedDraws;
        // With an odd number of blanks a ratio and its negation reach the same last term. Refusing
        // negative ratios settles which of the two answers is the keyed one.
        if (MExpression(m_geometric.m_ratio).isNegativeValue())
            continue;
        // A first term written with a huge number is refused only when the
        // last given term is huge as well.
        if (m_geometric.termTooLarge(kLargestTermNumber, 1)
            && m_geometric.termTooLarge(kLargestTermNumber, m_nMissing + 1))
            continue;
        if (!firstTermMayBeRatio) {
            const MExpression first = m_geometric.nthTerm(1);
            if (first == m_geometric.m_ratio || first == -m_geometric.m_ratio)
                continue;
        }
        --m_nRejectedDraws;
        return true;
    }
    return false;
}

// Three missing terms fill entries 1 to 5. Entries above m_nMissing + 2 can be left from an
// earlier problem and must not be read.
void MSequenceMeanZPCGenerator::fillTerms()
{
    const int places = m_arithmetic.decimalPlaces();
    for (int i = 1; i <= m_nMissing + 2; ++i) {
        if (geometricType()) {
            m_terms[size_t(i)] = m_geometric.nthTerm(i);
        } else {
            m_terms[size_t(i)] = m_arithmetic.nthTerm(i);
            MArithmeticProgression::roundDecimals(m_terms[size_t(i)], places);
        }
    }
}

bool MSequenceMeanZPCGenerator::buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 2>& signature)
{
    const MeanOptions& o = *m_options;
    // With no count checked, drawMissingCount would use up its 1000 rounds before giving up; this
    // check stops at once.
    if (!optionsAreValid({o.m_bMultipleChoice, o.m_nSequenceType, o.m_bIntegersOnly, o.m_bOneMissing,
                          o.m_bTwoMissing, o.m_bThreeMissing, o.m_bFourMissing, o.m_bFiveMissing}))
        return false;
    if (!drawMissingCount())
        return false;
    int hash = 0;
    if (geometricType()) {
        if (!drawGeometric())
            return false;
        hash = m_geometric.hashValue();
    } else {
        if (!m_arithmetic.randomize(o.m_bIntegersOnly != 0, 0, false))
            return false;
        hash = m_arithmetic.hashValue();
    }
    ++m_nAcceptedDraws;
    fillTerms();
    // Copies, because alterSequence refills m_terms with its ends included, while wrong choices
    // are judged against the ends in the prompt.
    m_givenFirst = m_terms[1];
    m_givenLast = m_terms[size_t(m_nMissing + 2)];

    // For 2, 5, 8, 11 with two missing terms the items read "...,  2,  ___,  ___,  11,  ..." and
    // the answer "5,  8".
    prompt = MMathList();
    prompt.append(meanTextItem("...,  "));
    prompt.append(MMathObject(m_terms[1]));
    for (int i = 0; i < m_nMissing; ++i)
        prompt.append(meanTextItem(kMeanBlank));
    prompt.append(meanTextItem(kMeanSeparator));
    prompt.append(MMathObject(m_terms[size_t(m_nMissing + 2)]));
    prompt.append(meanTextItem(",  ..."));
    answer = missingTermsList();
    signature = {hash, m_nMissing};
    return true;
}

MMathList MSequenceMeanZPCGenerator::missingTermsList() const
{
    MMathList list;
    for (int i = 2; i <= m_nMissing + 1; ++i) {
        if (i > 2)
            list.append(meanTextItem(kMeanSeparator));
        list.append(MMathObject(m_terms[size_t(i)]));
    }
    return list;
}

// The wording follows the counts that are checked, not the count drawn: with one and three
// checked, a question with three blanks still says "term or terms".
void MSequenceMeanZPCGenerator::setQuestionTexts(MExpQuestion& question)
{
    const MeanOptions& o = *m_options;
    CString counts;
    if (o.m_bOneMissing)
        counts = "1";
    const std::array<std::pair<int, const char*>, 4> more = {
        {{o.m_bTwoMissing, "2"}, {o.m_bThreeMissing, "3"}, {o.m_bFourMissing, "4"}, {o.m_bFiveMissing, "5"}}};
    for (const auto& [allowed, digit] : more) {
        if (!allowed)
            continue;
        if (!counts.isEmpty())
            counts += ", ";
        counts += digit;
    }
    counts.insertConjunction(CString("or"));
    const bool onlyOne = counts == CString("1");
    const CString suffix = onlyOne ? CString(" Missing 1 Term") : CString(" Missing ") + counts + " Terms";
    const CString kind = geometricType() ? CString("geometric") : CString("arithmetic");
    const CString noun = onlyOne ? CString("term") : o.m_bOneMissing ? CString("term or terms") : CString("terms");

    question.setNumberSuffix(CString("Find the missing ") + noun + " in the " + kind + " sequence: ");
    setStandardDirections(CString("Find the missing term or terms in each ") + kind + " sequence.");
    setDescription(capitalizeFirst(kind) + " Sequences" + suffix);
}

// Alterations pile up: a geometric alteration refused for its negative ratio stays in m_geometric,
// and the next round starts from it. The terms are refilled only on success.
bool MSequenceMeanZPCGenerator::alterSequence()
{
    if (!geometricType()) {
        if (!m_arithmetic.perturb())
            return false;
        fillTerms();
        return true;
    }
    for (int round = 0; round < kMaxDrawAttempts; ++round) {
        if (!m_geometric.perturb())
            return false;
        if (!MExpression(m_geometric.m_ratio).isNegativeValue()) {
            fillTerms();
            return true;
        }
    }
    return false;
}

// Puts the prompt's two terms around the altered middle ones and compares each step with the one
// before. For 4, -2, 1 both ratios are -0.5, so it fits and is refused as a wrong choice; for 4,
// 3, 1 they are 0.75 and about 0.33, so it does not.
bool MSequenceMeanZPCGenerator::missingTermsFitGivenTerms() const
{
    std::vector<double> values;
    for (int i = 1; i <= m_nMissing + 2; ++i) {
        const MExpression& term = i == 1 ? m_givenFirst : i == m_nMissing + 2 ? m_givenLast : m_terms[size_t(i)];
        double value = 0.0;
        if (!term.evaluate(&value) || !std::isfinite(value))
            return false;
        values.push_back(value);
    }
    const bool geometric = geometricType();
    std::optional<double> step;
    for (size_t i = 1; i < values.size(); ++i) {
        if (geometric && values[i - 1] == 0.0)
            return false;
        const double next = geometric ? values[i] / values[i - 1] : values[i] - values[i - 1];
        // The tolerance is relative for steps above 1 in size and absolute below: 2e-6 for a step
        // of 2000, 1e-9 for a step of 0.5.
        if (step && std::fabs(next - *step) > kFitTolerance * std::max(1.0, std::fabs(*step)))
            return false;
        step = next;
    }
    return true;
}

std::unique_ptr<MExpQuestion> MSequenceMeanZPCGenerator::generateQuestion()
{
    for (m_nLastBuildAttempts = 1; m_nLastBuildAttempts <= kMaxBuildAttempts; ++m_nLastBuildAttempts) {
        if (std::unique_ptr<MExpQuestion> question = buildQuestion())
            return question;
    }
    // A loop that runs out leaves the counter at 41; it is set back to the 40 builds really made.
    m_nLastBuildAttempts = kMaxBuildAttempts;
    return nullptr;
}

std::unique_ptr<MExpQuestion> MSequenceMeanZPCGenerator::buildQuestion()
{
    const MeanOptions& o = *m_options;
    MMathList prompt;
    MMathList answer;
    std::array<int, 2> signature{};
    if (!buildProblem(prompt, answer, signature))
        return nullptr;

    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    // The type of sequence is not part of the signature.
    question->setSignature(kTypeCode, signature[0], signature[1], 0, 0, 0, 0);
    setQuestionTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer, true);

    // Each wrong choice comes from the sequence of the one before.
    for (int next = 1; next < kChoiceCount; ++next) {
        // The order of the three tests matters: the fit test reads the terms that alterSequence
        // has just refilled, and setChoice comes last so that only a list that passed is offered.
        // A failure of any of them costs one try.
        bool placed = false;
        for (int tries = 0; tries < kMaxChoiceTries && !placed; ++tries)
            placed = alterSequence() && !missingTermsFitGivenTerms()
                     && question->setChoice(next, missingTermsList(), false);
        if (!placed)
            return nullptr;
    }

    const int spacing = o.m_bMultipleChoice ? kMultipleChoiceSpacing : kFreeResponseSpacing;
    if (sequencegenerators::panelHoldsSetOptions(*this, *m_options))
        setSpaceAfter(spacing);
    question->setSpaceAfter(spacing);
    // Scrambling has to wait until the choices are placed, since the code above addresses them by
    // number, with the right one at 0.
    question->scrambleChoices(true);
    return question;
}
