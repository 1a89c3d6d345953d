/*
 * Makes questions that expand a logarithm or condense a sum of logarithms. A build picks an
 * argument form over placeholder letters from the table of the chosen level, wraps it in a
 * logarithm, expands it while still symbolic, and only then puts in the drawn values, exponents
 * and root index. The mode decides which of the two sides is the prompt and which the answer.
 * Wrong choices are other forms filled with the same base and numbers, which stay in the members,
 * so the right answer must be built first. Every build overwrites the working expressions, so
 * whatever the question needs from them is taken before the wrong choices begin.
 */
#include "questiontypes/explog/MLogPropertiesZPCGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "questiontypes/explog/LogBaseDraws.h"
#include "questiontypes/sequences/SequenceGenerators.h"

#include <span>
#include <utility>

IMPLEMENT_RUNTIME_CLASS(MLogPropertiesZPCGenerator, CObject, 1)

namespace logproperties {

using Values = MLogPropertiesZPCOptionValues;
using Set = MLogPropertiesZPCGenerator;

// Modes for MExpression::simplify. The first serves the condensed answer while its values are
// still letters, and the acceptance checks; the second the expanded form as it is shown; the third
// the condensed answer once its values are in.
constexpr int kSimplify = 600;
constexpr int kSimplifySplittingQuotients = 603;
constexpr int kTidy = 606;

// The placeholders, by their place in m_placeholders.
enum Placeholder { A, B, C, D, R, S, M, kPlaceholderCount };
// Must stay in the order of Placeholder: the constructor fills m_placeholders from this array by
// index, while the forms and the substitutions read it by enum name.
constexpr std::array<const char*, kPlaceholderCount> kPlaceholderLetters = {"A", "B", "C", "D", "R", "S", "M"};

using Placeholders = std::array<MExpression, kPlaceholderCount>;
using Form = MExpression (*)(const Placeholders&);

MExpression rootOf(const Placeholders& p, const MExpression& radicand)
{
    return MExpression::root(p[M], radicand);
}

// The arguments of the logarithm by level; the answer of level 0 draws from
// its first four forms only, its wrong choices from all nine.
constexpr Form kLevel0[] = {
    [](const Placeholders& p) { return p[A] / p[B]; },
    [](const Placeholders& p) { return p[A] * p[B]; },
    [](const Placeholders& p) { return p[A] ^ p[R]; },
    [](const Placeholders& p) { return rootOf(p, p[A]); },
    [](const Placeholders& p) { return p[B] / p[A]; },
    [](const Placeholders& p) { return p[A] ^ p[B]; },
    [](const Placeholders& p) { return p[B] ^ p[A]; },
    [](const Placeholders& p) { return p[R] * p[A]; },
    [](const Placeholders& p) { return p[A] / p[M]; },
};
// Counts from the front of kLevel0: quotient, product, power and root. The other five, such as B/A
// or R·A, appear only as wrong choices, so a new answer form has to go among the leading entries
// and this count has to grow with it.
constexpr int kLevel0AnswerForms = 4;

// From this level up, right and wrong choices draw from the whole table.
constexpr Form kLevel1[] = {
    [](const Placeholders& p) { return p[A] * (p[B] ^ p[R]); },
    [](const Placeholders& p) { return p[A] / (p[B] ^ p[R]); },
    [](const Placeholders& p) { return (p[A] ^ p[R]) / p[B]; },
    [](const Placeholders& p) { return (p[A] * p[B]) * p[C]; },
    [](const Placeholders& p) { return (p[A] * p[B]) ^ p[R]; },
    [](const Placeholders& p) { return (p[A] / p[B]) ^ p[R]; },
    [](const Placeholders& p) { return rootOf(p, p[A] ^ p[R]); },
};

// The second exponent S comes in at this level. R and S are drawn independently, so both may turn
// out to be the same number.
constexpr Form kLevel2[] = {
    [](const Placeholders& p) { return (p[A] ^ p[R]) * (p[B] ^ p[S]); },
    [](const Placeholders& p) { return (p[A] ^ p[R]) / (p[B] ^ p[S]); },
    [](const Placeholders& p) { return ((p[A] ^ p[R]) * p[B]) ^ p[S]; },
    [](const Placeholders& p) { return ((p[A] ^ p[R]) / p[B]) ^ p[S]; },
    [](const Placeholders& p) { return (p[A] * (p[B] ^ p[R])) ^ p[S]; },
    [](const Placeholders& p) { return (p[A] / (p[B] ^ p[R])) ^ p[S]; },
    [](const Placeholders& p) { return (p[A] * p[B]) * (p[C] ^ p[R]); },
    [](const Placeholders& p) { return rootOf(p, (p[A] * p[B]) * p[C]); },
    [](const Placeholders& p) { return p[C] * rootOf(p, p[A] * p[B]); },
    [](const Placeholders& p) { return (p[C] ^ p[R]) * rootOf(p, p[A]); },
};

// D is first used here. Some entries are the same product grouped differently, for example the
// first two, so two form numbers do not guarantee two different values.
constexpr Form kLevel3[] = {
    [](const Placeholders& p) { return (p[C] * (p[A] ^ p[R])) * (p[B] ^ p[S]); },
    [](const Placeholders& p) { return ((p[A] ^ p[R]) * (p[B] ^ p[S])) * p[C]; },
    [](const Placeholders& p) { return (p[C] * (p[A] ^ p[R])) / (p[B] ^ p[S]); },
    [](const Placeholders& p) { return (p[A] ^ p[R]) / (p[C] * (p[B] ^ p[S])); },
    [](const Placeholders& p) { return (((p[A] ^ p[R]) * p[B]) * p[C]) ^ p[S]; },
    [](const Placeholders& p) { return (p[C] * ((p[A] ^ p[R]) * p[B])) ^ p[S]; },
    [](const Placeholders& p) { return ((p[A] ^ p[R]) / (p[B] * p[C])) ^ p[S]; },
    [](const Placeholders& p) { return (((p[C] * p[A]) ^ p[R]) / p[B]) ^ p[S]; },
    [](const Placeholders& p) { return ((p[A] * (p[B] ^ p[R])) * p[C]) ^ p[S]; },
    [](const Placeholders& p) { return (p[C] * (p[A] * (p[B] ^ p[R]))) ^ p[S]; },
    [](const Placeholders& p) { return ((p[A] * p[C]) / (p[B] ^ p[R])) ^ p[S]; },
    [](const Placeholders& p) { return (p[A] / (p[C] * (p[B] ^ p[R]))) ^ p[S]; },
    [](const Placeholders& p) { return ((p[A] * p[B]) * p[D]) * (p[C] ^ p[R]); },
    [](const Placeholders& p) { return (p[A] * (p[B] ^ p[S])) * (p[C] ^ p[R]); },
    [](const Placeholders& p) { return p[D] * rootOf(p, (p[A] * p[B]) * p[C]); },
    [](const Placeholders& p) { return rootOf(p, ((p[A] * p[B]) * p[C]) * p[D]); },
    [](const Placeholders& p) { return (p[C] * p[D]) * rootOf(p, p[A] * p[B]); },
    [](const Placeholders& p) { return ((p[B] * p[C]) * p[D]) * rootOf(p, p[A]); },
    [](const Placeholders& p) { return (p[C] ^ p[R]) * rootOf(p, p[A] * p[B]); },
    [](const Placeholders& p) { return (p[B] * (p[C] ^ p[R])) * rootOf(p, p[A]); },
};

// Indexed by level. Spans let the tables differ in length, and formCount takes the number of forms
// from them.
constexpr std::array<std::span<const Form>, Values::kLevelCount> kForms = {
    std::span<const Form>(kLevel0), std::span<const Form>(kLevel1), std::span<const Form>(kLevel2),
    std::span<const Form>(kLevel3)};

// The whole bases of "any base": 2 to 9.
static_assert(logbases::numbersChoicesAsDrawn<Values>());
constexpr int kSmallestWholeBase = 2;
constexpr int kLargestWholeBase = 9;
// "Either" values are numbers with this chance.
constexpr int kNumericOfEitherPercent = 40;
// Numeric values, exponents and root indices.
constexpr int kSmallestValue = 2;
// The range has to leave room for four non-squares without common factors. After a 6, only 5, 7
// and 11 remain, which is just enough; with a largest value of 10 only 5 and 7 would remain and
// the draw would give up.
constexpr int kLargestValue = 12;
constexpr int kSmallestExponent = 2;
constexpr int kLargestExponent = 6;
constexpr int kSmallestRootIndex = 2;
constexpr int kLargestRootIndex = 3;

// The kind words of the set's description, by kind of values.
constexpr std::array<const char*, Values::kValueTypeCount> kKindWords = {"Numeric ", "Algebraic ", ""};

struct ModeTexts
{
    const char* label;
    const char* directions;
    const char* description;
};
constexpr std::array<ModeTexts, Values::kModeCount> kModeTexts = {{
    {"Expand: ", "Expand each logarithm.", "Expanding "},
    {"Condense: ", "Condense each expression to a single logarithm.", "Condensing "},
}};

// Reads the options through the field table and checks them all at once, before the builders use
// any of them as an index.
bool rangesHold(const Values& o)
{
    return Set::optionsAreValid(optionfields::read(o, Values::kFields));
}

// The condensing variant: the parent with the mode preset to condense. The
// builders read the panel's members, so the preset is pushed there too: the
// variant's panel opens on condensing, and a set that builds before its
// panel was ever shown condenses as well.
void presetCondensing(Set& set)
{
    std::array<int, Set::kOptionCount> values = set.optionValues();
    // Index 4 is the place of the mode in the option order, so it has to follow if the fields are
    // ever reordered.
    values[4] = Values::Condense;
    set.setOptionValues(values);
    set.pushOptions();
}

} // namespace logproperties

IMPLEMENT_PRESET_VARIANT(MCondenseLogsZPCGenerator, MLogPropertiesZPCGenerator, logproperties::presetCondensing)

MLogPropertiesZPCGenerator::MLogPropertiesZPCGenerator()
{
    for (size_t i = 0; i < m_placeholders.size(); ++i)
        m_placeholders[i] = MExpression(logproperties::kPlaceholderLetters[i]);
    pushOptions();
}

MLogPropertiesZPCGenerator::~MLogPropertiesZPCGenerator() = default;

// A level out of range gives 0, which buildOnce takes as failure before it indexes kForms.
int MLogPropertiesZPCGenerator::formCount(int level, bool wrongChoice)
{
    if (level < 0 || level >= OptionValues::kLevelCount)
        return 0;
    if (level == 0 && !wrongChoice)
        return logproperties::kLevel0AnswerForms;
    return int(logproperties::kForms[size_t(level)].size());
}

// --- Building --------------------------------------------------------------------------------

bool MLogPropertiesZPCGenerator::drawBase()
{
    using namespace logproperties;
    const int choice = m_options->m_nBase;
    if (choice < logbases::Ten || choice > logbases::Any)
        return false;
    // The lambda supplies a whole base from 2 to 9 for the choice of any base.
    m_base = logbases::drawn(choice, [] { return logbases::wholeBase(kSmallestWholeBase, kLargestWholeBase); });
    return true;
}

// Draws four pairwise coprime non-squares. Quotients of them cannot be reduced, and a product of
// different ones is never a perfect square, so its square root is never whole. Cubes are not
// excluded: 8 can be drawn, and its cube root is 2, which condensedAnswerPasses turns away when
// condensing.
bool MLogPropertiesZPCGenerator::drawNumericValues()
{
    using namespace logproperties;
    std::array<int, 4> drawn{};
    for (size_t i = 0; i < drawn.size(); ++i) {
        bool fits = false;
        for (int draw = 0; draw < kMaxValueDraws && !fits; ++draw) {
            drawn[i] = randomIntInRange(kSmallestValue, kLargestValue, false);
            fits = !isPerfectSquare(drawn[i]);
            for (size_t j = 0; j < i && fits; ++j)
                fits = gcd(drawn[i], drawn[j]) == 1;
        }
        if (!fits)
            return false;
    }
    // Copied only after all four have been found, so a failed draw leaves the earlier values
    // untouched.
    for (size_t i = 0; i < drawn.size(); ++i)
        m_values[i] = MExpression(drawn[i]);
    return true;
}

bool MLogPropertiesZPCGenerator::drawValues()
{
    using namespace logproperties;
    const int valueType = m_options->m_nValueType;
    // The chance is taken once for the whole function, so numbers and letters are never mixed
    // among the four values.
    const bool numeric = valueType == OptionValues::NumericValues
                         || (valueType == OptionValues::EitherValues && percentChance(kNumericOfEitherPercent));
    if (!numeric) {
        randomVariableQuad(m_values[0], m_values[1], m_values[2], m_values[3]);
        return true;
    }
    // A value equal to the base would make its logarithm a plain 1.
    for (int round = 0; round < kMaxValueRounds; ++round) {
        if (!drawNumericValues())
            return false;
        bool equalsBase = false;
        // All four values are compared, even though the chosen form may not use each of them; one
        // match redraws the whole set.
        for (const MExpression& value : m_values)
            equalsBase = equalsBase || value == m_base;
        if (!equalsBase)
            return true;
    }
    return false;
}

// The placeholders are terms 1·A: their unit factor is left out, or the
// prompt would show log (x)^5 for log x^5.
void MLogPropertiesZPCGenerator::substituteValues(MExpression& expression) const
{
    using namespace logproperties;
    // Relies on A to D being the first four placeholders, in step with the four entries of
    // m_values.
    for (int i = A; i <= D; ++i)
        expression.substitute(m_placeholders[size_t(i)].soleVariable(), m_values[size_t(i)], true);
}

void MLogPropertiesZPCGenerator::substituteIndices(MExpression& expression) const
{
    using namespace logproperties;
    expression.substitute(m_placeholders[R].soleVariable(), m_exponents[0], true);
    expression.substitute(m_placeholders[S].soleVariable(), m_exponents[1], true);
    expression.substitute(m_placeholders[M].soleVariable(), m_rootIndex, true);
}

// A wrong choice draws only a new form and keeps the base, values, exponents and root index of the
// last right build, so one of those must have succeeded before. A failure can leave the members
// partly redrawn.
bool MLogPropertiesZPCGenerator::buildOnce(bool wrongChoice)
{
    using namespace logproperties;
    const int level = m_options->m_nNumParts;
    const int forms = formCount(level, wrongChoice);
    if (forms == 0)
        return false;
    // m_form counts from 1, hence the subtraction when the table is indexed.
    m_form = randomIntInRange(1, forms, false);
    const MExpression argument = kForms[size_t(level)][size_t(m_form - 1)](m_placeholders);

    if (!wrongChoice) {
        if (!drawBase() || !drawValues())
            return false;
        m_exponents[0] = MExpression(randomIntInRange(kSmallestExponent, kLargestExponent, false));
        m_exponents[1] = MExpression(randomIntInRange(kSmallestExponent, kLargestExponent, false));
        m_rootIndex = MExpression(randomIntInRange(kSmallestRootIndex, kLargestRootIndex, false));
    }

    m_condensed = MExpression::log(m_base, argument);
    m_expanded = m_condensed;
    // Expanded while the argument still consists of letters, so its products, quotients and powers
    // are all there to be split; with numbers already in place, 2·3^2 could be taken for 18.
    m_expanded.expandLogarithms();
    m_condensedAnswer = m_condensed;
    // The exponents and the root index go in before the simplification and the values after it.
    // Nested powers such as (A^2)^3 can then be combined, while a value is still a letter and
    // there is no 7^5 to multiply out.
    substituteIndices(m_condensedAnswer);
    m_condensedAnswer.simplify(kSimplify);
    substituteValues(m_condensed);
    substituteValues(m_expanded);
    substituteValues(m_condensedAnswer);
    // m_condensed is not simplified at all, since the expand prompt has to show the form as it was
    // picked; m_expanded is simplified only in the copy that shownExpanded makes.
    substituteIndices(m_condensed);
    substituteIndices(m_expanded);
    m_condensedAnswer.simplify(kTidy);
    return true;
}

// Decides whether a drawn function is fit for condensing; buildExpressions draws again when it is
// not.
bool MLogPropertiesZPCGenerator::condensedAnswerPasses() const
{
    using namespace logproperties;
    MExpression root;
    // Turns away an answer whose root works out to a whole number, such as the cube root of 8. The
    // root is simplified as a separate expression, so the answer itself stays as built.
    if (m_condensedAnswer.findKind(ExpressionRoot, root, false)) {
        root.simplify(kSimplify);
        if (root.isInteger())
            return false;
    }
    // An absolute value can come from an even root of an even power: the square root of x^2 is
    // |x|.
    if (m_condensedAnswer.hasNodeOfKind(ExpressionAbs))
        return false;
    MExpression expanded = m_expanded;
    expanded.simplify(kSimplify);
    if (expanded.kind() == ExpressionSum && expanded.hasChildOfKind(ExpressionTerm))
        return false;
    // The prompt is the expanded form as the question shows it: every one of
    // its terms must still be a logarithm to condense. A value that is a
    // power of the base leaves a plain number among them (base 4 and 2 under
    // a cube root: 1/6 + log_4 7), or nothing but a number (base 4 and 2^5:
    // 5/2), which the simplification above does not always show as a term.
    const MExpression shown = shownExpanded();
    // A single logarithm is accepted as well: log 7^5 expands to 5·log 7, which is no sum but
    // still contains a logarithm.
    if (shown.kind() != ExpressionSum)
        return shown.hasNodeOfKind(ExpressionLog);
    for (const MExpression* term : shown.childArray()) {
        if (!term->hasNodeOfKind(ExpressionLog))
            return false;
    }
    return true;
}

// Only the right answer of a condensing question is checked and redrawn. Expanding questions and
// wrong choices take the first build that succeeds.
bool MLogPropertiesZPCGenerator::buildExpressions(bool wrongChoice)
{
    if (!logproperties::rangesHold(*m_options))
        return false;
    if (wrongChoice || m_options->m_nMode != OptionValues::Condense)
        return buildOnce(wrongChoice);
    for (int round = 0; round < m_maxCondenseRounds; ++round) {
        // A failed build ends the search at once; only a function that was built but did not pass
        // uses up another round.
        if (!buildOnce(false))
            return false;
        if (condensedAnswerPasses())
            return true;
    }
    return false;
}

// The one source of the expanded form as printed: the condense prompt, the expand answer and the
// acceptance check all use it, so the check judges exactly what is shown. It works on a copy
// because m_expanded is also hashed for the question's signature.
MExpression MLogPropertiesZPCGenerator::shownExpanded() const
{
    MExpression shown = m_expanded;
    shown.simplify(logproperties::kSimplifySplittingQuotients);
    return shown;
}

// The reverse of promptList. A condensing question answers with the simplified m_condensedAnswer,
// whereas an expanding one prompts with the unsimplified m_condensed. Wrong choices pass through
// here too, so they are in the same format as the right answer.
MMathList MLogPropertiesZPCGenerator::answerList() const
{
    if (m_options->m_nMode == OptionValues::Condense)
        return MMathList(MMathObject(m_condensedAnswer));
    return MMathList(MMathObject(shownExpanded()));
}

MMathList MLogPropertiesZPCGenerator::promptList() const
{
    if (m_options->m_nMode != OptionValues::Condense)
        return MMathList(MMathObject(m_condensed));
    return MMathList(MMathObject(shownExpanded()));
}

void MLogPropertiesZPCGenerator::setTexts(MExpQuestion& question)
{
    using namespace logproperties;
    const OptionValues& o = *m_options;
    // Mode and kind of values index the text tables below, so an option out of range leaves the
    // texts as they were.
    if (o.m_nMode < 0 || o.m_nMode >= OptionValues::kModeCount || o.m_nValueType < 0
        || o.m_nValueType >= OptionValues::kValueTypeCount)
        return;
    const ModeTexts& texts = kModeTexts[size_t(o.m_nMode)];
    question.setNumberSuffix(CString(texts.label));
    setStandardDirections(CString(texts.directions));
    // The pieces bring their own trailing spaces: "Condensing " and "Numeric " give "Condensing
    // Numeric Logarithms", while the empty word for either kind gives "Condensing Logarithms".
    setDescription(CString((QString::fromLatin1(texts.description) + QLatin1String(kKindWords[size_t(o.m_nValueType)])
                            + QLatin1String("Logarithms"))));
}

// --- Questions -------------------------------------------------------------------------------

std::unique_ptr<MExpQuestion> MLogPropertiesZPCGenerator::buildQuestion()
{
    if (!buildExpressions(false))
        return nullptr;
    // Prompt, answer and hashes are taken now because each wrong choice below overwrites the
    // working expressions they come from.
    const MMathList prompt = promptList();
    const MMathList answer = answerList();
    const int hashCondensed = int(m_condensed.hashValue());
    const int hashExpanded = int(m_expanded.hashValue());
    const int hashAnswer = int(m_condensedAnswer.hashValue());
    // The hash of a plain letter is that of 1 whichever the letter, so the
    // three hashes take log(x/y) and log(a/b) for one problem; the text of
    // the prompt tells them apart.
    const int shownPrompt = sequencegenerators::shownSignature(prompt);

    std::unique_ptr<MExpQuestion> question =
        startedQuestion({hashCondensed, hashExpanded, hashAnswer, shownPrompt, 0, 0}, prompt);
    question->setChoice(0, answer, true);

    for (int index = 1; index < kChoiceCount; ++index) {
        bool placed = false;
        // The offers are bounded because the supply of wrong choices is small: level 1 has only
        // seven forms, the right one included, and the values do not change between offers. An
        // offer that is not placed simply leads to another random form.
        for (int offer = 0; offer < m_maxChoiceOffers && !placed; ++offer) {
            if (!buildExpressions(true))
                return nullptr;
            placed = question->setChoiceByHash(index, answerList(), false);
        }
        // One slot that cannot be filled discards the whole question, so none is returned with a
        // choice missing.
        if (!placed)
            return nullptr;
    }

    return finishedQuestion(std::move(question));
}
