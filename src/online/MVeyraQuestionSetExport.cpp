/*
 * Gathers the question records of one set and writes them, with the set's own fields, as one JSON
 * object. Optional entries are left out when they do not apply, so a missing key stands for the
 * default. The records also serve two numbering passes, addIdentities and appendFreeResponseOnly,
 * which carry a counter from set to set; additional questions are written and have their images
 * registered but are never numbered.
 */
#include "online/MVeyraQuestionSetExport.h"

#include "core/NumericUtilities.h"
#include "model/MGenerator.h"
#include "model/MPreferences.h"
#include "model/MReadOnlyGenerator.h"
#include "online/VeyraEncoding.h"

#include <QJsonArray>

#include <algorithm>
#include <iterator>

namespace {

QJsonArray questionsJson(const std::vector<std::unique_ptr<MVeyraQuestionExport>>& questions)
{
    QJsonArray array;
    for (const auto& question : questions)
        array.append(question->toJson());
    return array;
}

} // namespace

void MVeyraQuestionSetExport::appendQuestion(std::unique_ptr<MVeyraQuestionExport> question)
{
    // Null records are dropped here and in appendAdditional, which lets the loops below
    // dereference each entry without a check.
    if (question)
        m_questions.push_back(std::move(question));
}

void MVeyraQuestionSetExport::appendAdditional(std::unique_ptr<MVeyraQuestionExport> question)
{
    if (question)
        m_additional.push_back(std::move(question));
}

QJsonObject MVeyraQuestionSetExport::preferencesJson() const
{
    const MPreferences& preferences = currentPreferences();
    QJsonObject object{{QStringLiteral("NumChoices"), numChoices}};
    // Zero means no particular choice for these three values, so nothing is written for it.
    if (units != 0)
        object.insert(QStringLiteral("Units"), unitsName(units));
    if (variablePreference != 0)
        object.insert(QStringLiteral("VariablePreference"), variablePreferenceName(variablePreference));
    if (noneOfThese != 0)
        object.insert(QStringLiteral("NoneOfThese"), noneOfTheseName(noneOfThese));
    if (usesGreatestInteger)
        object.insert(QStringLiteral("GreatestIntStyle"), greatIntStyleName(preferences.greatIntStyle));
    if (usesCombinatorics)
        object.insert(QStringLiteral("CombinatoricsStyle"), combinatoricsStyleName(preferences.combinatoricsStyle));
    if (usesVectors)
        object.insert(QStringLiteral("VectorNotationStyle"), vectorStyleName(preferences.vectorStyle));
    // Written as a whole percentage in text form: a thickness of 1.5 becomes "150".
    if (usesLineThickness)
        object.insert(QStringLiteral("LineThicknessFactor"),
                      QString::number(roundToInt(preferences.lineThickness * 100.0)));
    return object;
}

QJsonObject MVeyraQuestionSetExport::toJson() const
{
    QJsonObject object{
        {QStringLiteral("ClassName"), className},
        {QStringLiteral("Directions"), directions},
        {QStringLiteral("Description"), description},
        {QStringLiteral("Settings"), toBase64UrlText(settings)},
        {QStringLiteral("Preferences"), preferencesJson()},
        {QStringLiteral("Question"), questionsJson(m_questions)},
    };
    if (modifiedByUser)
        object.insert(QStringLiteral("ModifiedByUser"), true);
    if (!sourceProduct.isEmpty())
        object.insert(QStringLiteral("OriginalProduct"), sourceProduct);
    // Unlike "Question", which is written even as an empty array, this key appears only when there
    // is something in it.
    if (!m_additional.empty())
        object.insert(QStringLiteral("AdditionalQuestions"), questionsJson(m_additional));
    return object;
}

void MVeyraQuestionSetExport::registerImages(MVeyraImageTable& table) const
{
    for (const auto& question : m_questions)
        question->registerImages(table);
    for (const auto& question : m_additional)
        question->registerImages(table);
}

QByteArray MVeyraQuestionSetExport::identityKey(const MVeyraQuestionExport& question) const
{
    return settings + question.identityConstants();
}

void MVeyraQuestionSetExport::addIdentities(QHash<QByteArray, QList<int>>& identities, int& counter) const
{
    // The counter is raised before use, so a caller starts it at 0. Sets of three and two
    // questions get 1 to 3 and 4 to 5; if the second and fifth share a key, that key's list is 2,
    // 5.
    for (const auto& question : m_questions)
        identities[identityKey(*question)].append(++counter);
}

namespace {

// Questions of these types are drawn with compass and straightedge: the
// service has no way to offer them as choices.
const char* const kConstructionClasses[] = {
    "MConstructLineSegmentsGenerator", "MConstructMediansGenerator",      "MConstructPerpBisectorGenerator",
    "MConstructTrianglesGenerator",    "MConstructAltitudesGenerator",    "MConstructAngleBisectorGenerator",
    "MConstructAnglesGenerator",       "MConstructCirclesGenerator",
};

bool isConstructionClass(const QString& name)
{
    // Compares the full name, case included. The bounds come from the array itself, so a new entry
    // needs no other change.
    return std::any_of(std::begin(kConstructionClasses), std::end(kConstructionClasses),
                       [&name](const char* construction) { return name == QLatin1String(construction); });
}

} // namespace

void MVeyraQuestionSetExport::appendFreeResponseOnly(QStringList& numbers, int& counter) const
{
    const bool construction = isConstructionClass(className);
    for (const auto& question : m_questions) {
        // Counts every question, listed or not, to keep the numbers in step with addIdentities.
        // From 4, three questions of which only the second has repeated choices add "6" and leave
        // the counter at 7. Give each pass its own counter.
        ++counter;
        if (construction || !question->choicesDistinct())
            numbers.append(QString::number(counter));
    }
}

bool MVeyraQuestionSetExport::canGenerateAdditional() const
{
    // The null test comes first because the last test calls through the pointer. A set without a
    // generator cannot draw more questions.
    return generator && !dynamic_cast<const MReadOnlyGenerator*>(generator) && !generator->isCustomQuestionSet();
}
