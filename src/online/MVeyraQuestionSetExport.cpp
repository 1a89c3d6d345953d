#include "online/MVeyraQuestionSetExport.h"

#include "core/NumericUtilities.h"
#include "model/MPreferences.h"
#include "online/VeyraEncoding.h"

#include <QJsonArray>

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
    if (!m_additional.empty())
        object.insert(QStringLiteral("AdditionalQuestions"), questionsJson(m_additional));
    return object;
}
