/*
 * Carries the continuity set's options between their saved and live copies and the archive, and
 * builds questions from the live ones. pushOptions copies saved to live, while pullOptions goes
 * the other way through setOptionValues, which checks and repairs. generateQuestion retries
 * buildQuestion within a bound; each attempt draws a function first, then derives the plane,
 * answer, prompt and wrong choices from that one Problem. A step that gives up makes the attempt
 * return null, and its partly filled question is dropped.
 */
#include "questiontypes/functions/MContinuityPCGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/values/MExtent.h"
#include "model/MExpQuestion.h"

#include <QCoreApplication>
#include "questiontypes/sequences/SequenceGenerators.h"

#include <algorithm>
#include <cctype>
#include <string>

IMPLEMENT_RUNTIME_CLASS(MContinuityPCGenerator, CObject, 1)

namespace cpcrecord {

using Values = MContinuityPCOptionValues;

struct ComplexityTexts
{
    const char* directions;
    const char* description;
};
// Indexed by the complexity option, so the order of the entries must follow its values 0, 1 and 2.
constexpr std::array<ComplexityTexts, 3> kTexts = {{
    {"Determine if each function is continuous at the given [x]-values.  If not continuous, classify each "
     "discontinuity.",
     "Continuity, Determining and Classifying"},
    {"Determine if each function is continuous.  If the function is not continuous, find the [x]-axis location of "
     "and classify each discontinuity.",
     "Continuity, Determining and Classifying"},
    {"Find the intervals on which each function is continuous.", "Continuity, Intervals"},
}};
const char* const kSketchSentence = "  You may use the provided graph to sketch the function.";

// The leading decimal digits of a text, as typed (an optional sign, then
// digits; none reads as 0), without overflowing.
long long leadingNumber(const CString& text)
{
    const std::string s = text.toQString().toStdString();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    long long value = 0;
    // The cap is applied after each digit, so the next product stays near ten billion at most and
    // a text of any length cannot overflow.
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        value = std::min<long long>(value * 10 + (s[i] - '0'), 1000000000LL);
    return negative ? -value : value;
}

} // namespace cpcrecord

MContinuityPCGenerator::MContinuityPCGenerator()
{
    using namespace cpcrecord;
    m_saved.m_strRange = CString::fromQString(QCoreApplication::translate("MContinuityPCGenerator", "5"));
    pushOptions();
}

MContinuityPCGenerator::~MContinuityPCGenerator() = default;

// Accepts any text: an empty one or "-4" gives 2, "12" gives 12 and "50" gives 20. The builders
// can therefore use live text that has not been repaired yet.
int MContinuityPCGenerator::rangeOf(const CString& text)
{
    using namespace cpcrecord;
    return int(std::clamp<long long>(leadingNumber(text), kSmallestRange, kLargestRange));
}

CString MContinuityPCGenerator::repairedRange(const CString& text)
{
    using namespace cpcrecord;
    const long long typed = leadingNumber(text);
    CString repaired = text;
    // Only a number outside the bounds is rewritten; other text stays as typed. This must come
    // before the test for "2", because "1" is first raised to "2" and then ends as "3".
    if (typed < kSmallestRange || typed > kLargestRange)
        repaired = CString(std::to_string(rangeOf(text)).c_str());
    // Two points 3 to 5 apart hardly fit in [-2, 2]; a stored 2 has always
    // been read as 3.
    if (repaired == CString("2"))
        repaired = CString("3");
    return repaired;
}

bool MContinuityPCGenerator::optionsAreValid(const Values& values)
{
    return optionfields::inRange(Values::kFields, optionfields::read(values, Values::kFields));
}

// Validates before assigning, so a refused set leaves the saved options as they were. The live
// copy is not touched here; callers that need it to follow must call pushOptions.
bool MContinuityPCGenerator::setOptionValues(const Values& values)
{
    using namespace cpcrecord;
    if (!optionsAreValid(values))
        return false;
    m_saved = values;
    m_saved.m_strRange = repairedRange(values.m_strRange);
    // No question is built about an oscillating discontinuity: the flag
    // has no control, and a set that carries it would otherwise ask about
    // the zero function.
    m_saved.m_bOscillating = 0;
    return true;
}

void MContinuityPCGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar.writeInt(kOptionsSchema);
        optionfields::save(ar, Values::kFields, Values::kTexts, m_saved);
        return;
    }
    const int32_t schema = ar.readInt();
    if (schema > kOptionsSchema)
        throwFutureVersion();
    // Reading into a local set keeps unchecked values out of m_saved. It also supplies the
    // defaults that the load starts from.
    Values loaded;
    optionfields::assign(loaded, Values::kFields,
                         optionfields::load(ar, Values::kFields, Values::kTexts, schema, loaded));
    // An older record's sets gave the function's graph with the blank one.
    if (schema < Values::kFunctionGraphSchema)
        loaded.m_bProvideFunction = loaded.m_bProvideGraph;
    if (!setOptionValues(loaded))
        throw MArchiveValueOutOfRange();
    pushOptions();
}

// Formats other than the two supported are refused before anything changes. On success the whole
// saved set is pushed, which also replaces live values that had not been pulled.
bool MContinuityPCGenerator::setAnswerFormat(int format)
{
    using namespace cpcrecord;
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return false;
    MGenerator::setAnswerFormat(format);
    m_saved.m_bMultipleChoice = format != MQuestion::kFreeResponse ? 1 : 0;
    if (m_saved.m_bMultipleChoice)
        setSpaceAfter(kMultipleChoiceSpacing);
    pushOptions();
    return true;
}

bool MContinuityPCGenerator::pushOptions()
{
    using namespace cpcrecord;
    *m_options = m_saved;
    return true;
}

bool MContinuityPCGenerator::pullOptions()
{
    using namespace cpcrecord;
    if (!setOptionValues(*m_options))
        return false;
    // Options the set takes are what its questions are then built with; a
    // run gives every question the set's spacing.
    if (m_saved.m_bMultipleChoice)
        setSpaceAfter(kMultipleChoiceSpacing);
    return true;
}

int MContinuityPCGenerator::randomLocation() const
{
    using namespace cpcrecord;
    const int n = rangeOf(m_options->m_strRange);
    return randomIntInRange(-n, n, false);
}

// The simplification turns an even number's half into a plain integer, 4 into 2, while 3 stays the
// fraction 3/2.
MExpression MContinuityPCGenerator::halved(const MExpression& value) const
{
    using namespace cpcrecord;
    MExpression half = value / MExpression(2);
    half.simplify(MExpression::CommandSimplify);
    return half;
}

void MContinuityPCGenerator::setContinuityTexts(MExpQuestion& question)
{
    using namespace cpcrecord;
    const Values& o = *m_options;
    // The live complexity may not have been through optionsAreValid yet, so it is clamped before
    // it indexes the table.
    const ComplexityTexts& texts = kTexts[size_t(std::clamp(o.m_nComplexity, 0, 2))];
    QString directions = QLatin1String(texts.directions);
    if (o.m_bProvideGraph && !o.m_bProvideFunction)
        directions += QLatin1String(kSketchSentence);
    setStandardDirections(CString::fromQString(directions));
    setDescription(CString(texts.description));
    QString own = directions;
    // Strips the closing full stop so that the suffix can end in a colon: the third text becomes
    // "Find the intervals on which each function is continuous: ". Full stops between sentences
    // remain.
    while (!own.isEmpty() && (own.endsWith(QLatin1Char('.')) || own.endsWith(QLatin1Char(' '))))
        own.chop(1);
    question.setNumberSuffix(CString::fromQString(own + QStringLiteral(": ")));
}

std::unique_ptr<MExpQuestion> MContinuityPCGenerator::generateQuestion()
{
    using namespace cpcrecord;
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}

std::unique_ptr<MExpQuestion> MContinuityPCGenerator::buildQuestion()
{
    using namespace cpcrecord;
    const Values& o = *m_options;
    std::unique_ptr<MExpQuestion> question = sequencegenerators::newQuestion(o.m_bMultipleChoice, answersRevealed());
    Problem problem;
    // Everything below reads the Problem, so the function has to be complete before the plane or
    // the answer is made.
    if (!buildFunction(problem))
        return nullptr;
    buildGraph(problem, *question);

    Answer answer;
    if (!buildAnswer(problem, answer))
        return nullptr;
    const MMathList prompt = buildPrompt(problem, answer);

    // Both function hashes go in because a problem uses only one of the two members and leaves the
    // other at its initial state. Either hash alone would not tell the other sort of function
    // apart.
    question->setSignature(kTypeCode, int(problem.display.hashValue()), int(problem.piecewise.hash()),
                           int(answer.list.hash()), 0, 0, 0);
    setContinuityTexts(*question);
    question->setPrompt(prompt);
    question->setChoice(0, answer.list, true);

    int spacing = kMultipleChoiceSpacing;
    if (!o.m_bMultipleChoice) {
        MExtent extent;
        MMathList measured = answer.list;
        // A copy is measured, so the answer list that goes on to the wrong choices is not touched
        // by measuring. An answer 600 high gets a spacing of 1600.
        measured.measure(extent);
        spacing = extent.height() + kFreeResponseMargin;
    }
    if (!addWrongChoices(problem, answer, *question))
        return nullptr;
    // Each question keeps the room its own answer needs; the set's spacing
    // (multiple choice's, once taken) is written when options are taken,
    // since writing it here would re-space every question of the set and
    // let samples of options not taken change it.
    question->setSpaceAfter(spacing);
    // The right answer was put in as choice 0 and the wrong ones after it, so the shuffle has to
    // wait until all of them are present.
    question->scrambleChoices(true);
    return question;
}
