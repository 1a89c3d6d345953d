/*
 * Keeps the extrema set's options, spacing and wording in step, and starts its builds. Taking
 * options or an answer format first goes through the base class and then adjusts the spacing,
 * while updateTexts turns the live options into the set's directions and description and into the
 * lead text of one question. The intervals variant is the same generator with one option preset
 * and pushed on to the panel.
 */
#include "questiontypes/functions/MExtremaIncreaseDecreaseGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MExpQuestion.h"
#include "questiontypes/sequences/SequenceGenerators.h"
#include "questiontypes/SetDescriptions.h"

#include <QCoreApplication>

IMPLEMENT_RUNTIME_CLASS(MExtremaIncreaseDecreaseGenerator, CObject, 1)

namespace extremarecord {

using Values = MExtremaIncreaseDecreaseOptionValues;
using Set = MExtremaIncreaseDecreaseGenerator;

const char* const kContext = "MExtremaIncreaseDecreaseGenerator";


// The first wording sends the student to a graphing calculator because only an equation is
// printed; the second serves both a graph alone and a graph with its equation.
struct FindTexts
{
    const char* equationOnly;
    const char* graphShown;
};
// Directions by what is asked: extrema (relative only, or relative and
// absolute), intervals, both.
constexpr FindTexts kExtremaRelative{
    "Use a graphing calculator to approximate all points of relative extrema of each function.",
    "Approximate all points of relative extrema of each function."};
constexpr FindTexts kExtremaAbsolute{
    "Use a graphing calculator to approximate all points of relative and absolute extrema of each function.",
    "Approximate all points of relative and absolute extrema of each function."};
// One text serves both settings of the differentiate option, which bears on extrema alone.
constexpr FindTexts kIntervals{
    "Use a graphing calculator to approximate the open intervals where each function is increasing and decreasing.",
    "Approximate the intervals where each function is increasing and decreasing."};
constexpr FindTexts kBothRelative{
    "Use a graphing calculator to approximate all points of relative extrema of each function.  Then approximate "
    "the open intervals where each function is increasing and decreasing.",
    "Approximate all points of relative extrema of each function.  Then approximate the open intervals where each "
    "function is increasing and decreasing."};
constexpr FindTexts kBothAbsolute{
    "Use a graphing calculator to approximate all points of relative and absolute extrema of each function.  Then "
    "approximate the open intervals where each function is increasing and decreasing.",
    "Approximate all points of relative and absolute extrema of each function.  Then approximate the open "
    "intervals where each function is increasing and decreasing."};

// Reads all the saved ints, changes one and writes them all back, so the other five keep their
// values. The values are set before the push, so that the push hands on the new choice.
void askIntervalsOnly(MExtremaIncreaseDecreaseGenerator& set)
{
    std::array<int, Set::kOptionCount> values = set.optionValues();
    // Index 5 is the place of m_nFind in kFields: a change of order in that table has to be
    // followed here.
    values[5] = Values::FindIntervals;
    set.setOptionValues(values);
    set.pushOptions();
}

} // namespace extremarecord

// The builders read the options from the panel, so the preset is pushed
// there too: a set that builds before its panel was ever shown asks for the
// intervals as well.
IMPLEMENT_PRESET_VARIANT(MFunctionsIncreaseDecreaseGenerator, MExtremaIncreaseDecreaseGenerator,
                         extremarecord::askIntervalsOnly)

MExtremaIncreaseDecreaseGenerator::MExtremaIncreaseDecreaseGenerator()
{
    pushOptions();
}

MExtremaIncreaseDecreaseGenerator::~MExtremaIncreaseDecreaseGenerator() = default;

// m_fields is read after the base call, so the spacing follows the format as the base has taken
// it. A refused format returns first and leaves the spacing as it was.
bool MExtremaIncreaseDecreaseGenerator::setAnswerFormat(int format)
{
    if (!MDeclaredOptionsGenerator::setAnswerFormat(format))
        return false;
    if (m_fields.m_bMultipleChoice)
        setSpaceAfter(kMultipleChoiceSpacing);
    return true;
}

// A failed pull returns before the spacing is touched. Going back to free response does not undo a
// spacing of 400 set earlier, but buildQuestion works out its own for each free-response question.
bool MExtremaIncreaseDecreaseGenerator::pullOptions()
{
    if (!MDeclaredOptionsGenerator::pullOptions())
        return false;
    // A run gives every question the set's spacing: multiple choice taken is
    // its spacing at once.
    if (m_fields.m_bMultipleChoice)
        setSpaceAfter(kMultipleChoiceSpacing);
    return true;
}

// Returns an untranslated literal, which updateTexts uses as its translation key. A find value
// other than the two tested gets the wording for both tasks. For example, FindExtrema with
// differentiate on and a graph shown gives "Approximate all points of relative and absolute
// extrema of each function."
const char* MExtremaIncreaseDecreaseGenerator::directionsFor(int find, bool differentiate, bool equationOnly)
{
    using namespace extremarecord;
    const FindTexts* texts = nullptr;
    if (find == Values::FindExtrema)
        texts = differentiate ? &kExtremaAbsolute : &kExtremaRelative;
    else if (find == Values::FindIntervals)
        texts = &kIntervals;
    else
        texts = differentiate ? &kBothAbsolute : &kBothRelative;
    return equationOnly ? texts->equationOnly : texts->graphShown;
}

const char* MExtremaIncreaseDecreaseGenerator::descriptionFor(int find)
{
    if (find == Values::FindExtrema)
        return "Approximating Extrema";
    if (find == Values::FindIntervals)
        return "Approximating Intervals of Increase/Decrease";
    return "Approximating Extrema and Intervals of Increase/Decrease";
}

void MExtremaIncreaseDecreaseGenerator::updateTexts(MExpQuestion& question)
{
    using namespace extremarecord;
    const Values& o = *m_options;
    const QString directions = QCoreApplication::translate(
        kContext, directionsFor(o.m_nFind, o.m_bDifferentiateExtrema != 0, o.m_nGiven == Values::GivenEquation));
    setStandardDirections(CString::fromQString(directions));
    // "Approximating Extrema and Intervals of Increase/Decrease" is a byte
    // over the limit of descriptions.
    setDescription(CString::fromQString(setdescriptions::fitted(
        QCoreApplication::translate(kContext, descriptionFor(o.m_nFind)), kMaxDescriptionBytes)));
    // The closing full stop and any spaces are cut from the end so that the lead text can close
    // with a colon: "... of each function." becomes "... of each function: ". Full stops inside
    // the text stay.
    QString own = directions;
    while (!own.isEmpty() && (own.endsWith(QLatin1Char('.')) || own.endsWith(QLatin1Char(' '))))
        own.chop(1);
    question.setNumberSuffix(CString::fromQString(own + QStringLiteral(": ")));
}

// buildQuestion returns null when its function draws or its wrong choices run out, and the next
// attempt starts over with new draws. The memos belong to the set, so analyses made in a failed
// attempt are still there for the next.
std::unique_ptr<MExpQuestion> MExtremaIncreaseDecreaseGenerator::generateQuestion()
{
    return sequencegenerators::firstBuilt(kMaxBuildAttempts, [this] { return buildQuestion(); });
}
