// The other forms of a question set: the read-only copy a document stores,
// and the record of the online assignment service.

#include "model/MGenerator.h"

#include "core/CArchive.h"
#include "core/MLogFile.h"
#include "math/display/MMathList.h"
#include "model/MPreferences.h"
#include "model/MReadOnlyGenerator.h"
#include "online/MVeyraQuestionSetExport.h"

#include <algorithm>

namespace {

// Directions are laid out on one line: nothing may wrap in markup.
constexpr int kUnwrappedDirectionsWidth = 1440000;

// Expression node kinds whose notation the service shows by preference.
constexpr int kNodeGreatestInteger = 38;
constexpr int kNodePermutation = 40;
constexpr int kNodeCombination = 41;
constexpr int kNodeVectorVariable = 42;

} // namespace

// Builds on the copy without questions and then appends a new MExpQuestion for each of this set's,
// in the same order. The copy owns its questions, so adding to or removing from one list leaves
// the other as it was.
std::unique_ptr<MReadOnlyGenerator> MGenerator::toReadOnlyCopy()
{
    std::unique_ptr<MReadOnlyGenerator> copy = toReadOnlyCopyWithoutQuestions();
    MGenerator& set = *copy;
    for (const auto& question : m_questionList)
        set.m_questionList.push_back(std::make_unique<MExpQuestion>(*question));
    return copy;
}

std::unique_ptr<MReadOnlyGenerator> MGenerator::toReadOnlyCopyWithoutQuestions()
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    MGenerator& set = *copy;
    // Fields are carried over one by one. A field not assigned here keeps what the copy's
    // constructor gave it, so a new setting that must survive copying needs its own line.
    set.m_startNum = m_startNum;
    set.m_directions = m_directions;
    set.m_description = m_description;
    set.m_customDirections = m_customDirections;
    set.m_useCustomDirections = m_useCustomDirections;
    set.m_answersRevealed = m_answersRevealed;
    set.m_spaceTrailing = m_spaceTrailing;

    // Copying a copy hands its stored origin on. Recomputing it would record the read-only class
    // and its options in place of those of the set first copied.
    if (const auto* readOnly = dynamic_cast<const MReadOnlyGenerator*>(this)) {
        copy->setOrigin(readOnly->origin());
        return copy;
    }
    MReadOnlyGenerator::Origin origin;
    // The first question alone decides: 1 for any format but free response, 0 for free response.
    // With no questions the field keeps its initial value.
    if (!m_questionList.empty())
        origin.problemType = m_questionList.front()->answerFormat() != MQuestion::kFreeResponse ? 1 : 0;
    origin.importedFrom = MReadOnlyGenerator::runningEditionName();
    origin.originalDescription = description();
    origin.originalSettingsForVeyra = settingsFingerprint();
    origin.originalClass = runtimeClass()->className();
    origin.originalOptions = recordWithoutQuestions();
    copy->setOrigin(origin);
    return copy;
}

QByteArray MGenerator::recordWithoutQuestions()
{
    QByteArray record;
    // Lives until the function returns, so it spans the writing of the object below.
    QuestionsSetAside aside(*this);
    CArchive ar(&record, CArchive::Store);
    // The version precedes the object, so a reader has to take this integer off first.
    ar.writeInt(MReadOnlyGenerator::kOriginalOptionsVersion);
    ar.writeObject(this);
    // Closed before the return, because the result is handed over before the archive's destructor
    // would run.
    ar.close();
    return record;
}

// Sums the questions up in flags and counts. For an empty set the tests below find nothing: the
// flags are false, noneOfThese is 0 and the units come out imperial.
std::unique_ptr<MVeyraQuestionSetExport> MGenerator::toVeyraQuestionSet()
{
    auto record = std::make_unique<MVeyraQuestionSetExport>(this);
    record->className = typeName().toQString();
    record->settings = settingsFingerprint();
    record->description = description().toQString();
    record->sourceProduct = sourceEditionCode().toQString();

    const auto any = [this](auto test) { return std::any_of(m_questionList.begin(), m_questionList.end(), test); };
    const auto containing = [&any](int kind) {
        return any([kind](const auto& question) { return question->containsNodeKind(kind); });
    };
    for (const auto& question : m_questionList)
        record->numChoices = std::max<int32_t>(record->numChoices, question->numChoicesShown());
    record->usesGreatestInteger = containing(kNodeGreatestInteger);
    record->usesCombinatorics = containing(kNodePermutation) || containing(kNodeCombination);
    record->usesVectors = containing(kNodeVectorVariable);
    record->usesLineThickness = any([](const auto& question) { return question->hasGraphicElements(); });

    const auto withNoneOfThese = std::count_if(m_questionList.begin(), m_questionList.end(), [](const auto& question) {
        return question->choiceIsNoneOfThese() != MQuestion::kNoNoneOfThese;
    });
    // With five questions, none counted gives 0, three give 1 and all five give 2. Testing for
    // zero first keeps an empty set at 0 instead of 2.
    record->noneOfThese = withNoneOfThese == 0 ? 0 : withNoneOfThese < questionCount() ? 1 : 2;

    const auto withUnits = [&any](int value) {
        return any([value](const auto& question) { return question->preferenceUnits() == value; });
    };
    // One question that takes either unit settles it. Otherwise metric needs a metric question and
    // no imperial one, a mix of both gives either, and everything else is imperial.
    if (withUnits(MPreferences::kUnitsEither))
        record->units = MPreferences::kUnitsEither;
    else if (!withUnits(MPreferences::kUnitsMetric))
        record->units = MPreferences::kUnitsImperial;
    else if (!withUnits(MPreferences::kUnitsImperial))
        record->units = MPreferences::kUnitsMetric;
    else
        record->units = MPreferences::kUnitsEither;
    record->variablePreference =
        any([](const auto& question) { return question->preferenceVariablePreference() != 0; }) ? 1 : 0;

    // Custom directions count only while switched on and different from the set's own text.
    record->modifiedByUser = (m_useCustomDirections != 0 && m_customDirections != m_directions) || isCustomQuestionSet();

    const CString text = effectiveDirections();
    MMathList directions;
    directions.setTextWrapped(text, kUnwrappedDirectionsWidth);
    // Without markup support the record is still returned, its directions left as constructed, and
    // the log gets a warning.
    if (directions.supportsMarkup(MarkupLatex))
        record->directions = directions.delimitedMarkup(MarkupLatex).toQString();
    else
        appLog().addFormatted(MLogFile::Warning, "%s - Can't convert the directions to markup: '%s'",
                              "toVeyraQuestionSet", text.c_str());
    return record;
}
