#include "questiontypes/sequences/SequenceGenerators.h"

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace sequencegenerators {

std::unique_ptr<MExpQuestion> newQuestion(bool multipleChoice, int answersRevealed)
{
    auto question = std::make_unique<MExpQuestion>();
    question->setAnswerFormat(multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    question->setNumChoicesShown(currentPreferences().numChoices);
    question->setAnswersRevealed(answersRevealed);
    return question;
}

QuestionTexts sequenceQuestionTexts(const KindWords& kind, const char* givenDirections,
                                    const char* givenDescription, bool state, int parts,
                                    std::span<const std::pair<int, const char*>> phrases, int maxDescriptionBytes)
{
    const QString adjective = QLatin1String(kind.adjective);
    const QString title = QLatin1String(kind.title);
    QString directions = QLatin1String(givenDirections);
    if (state) {
        directions = directions.isEmpty()
                         ? QStringLiteral("Determine if the sequence is ") + adjective + QLatin1Char('.')
                         : directions + QStringLiteral("determine if the sequence is ") + adjective + QLatin1Char('.');
        if (parts > 1)
            directions += QStringLiteral("  If it is, find ");
    } else {
        directions = directions.isEmpty() ? QStringLiteral("Find ") : directions + QStringLiteral("find ");
    }

    CString asked;
    for (const auto& [isAsked, phrase] : phrases) {
        if (!isAsked)
            continue;
        if (!asked.isEmpty())
            asked += ", ";
        asked += phrase;
    }
    asked.insertConjunction(CString("and"));
    const QString list = asked.toQString();

    QuestionTexts texts;
    texts.leadIn = QStringLiteral("Find ") + list + QLatin1Char(':');
    directions += list + QLatin1Char('.');
    const QString givenPhrase = QLatin1String(givenDescription);
    const QString prefix = title + QStringLiteral(" Seq.: ");
    const std::array<QString, 3> candidates = {
        prefix + QStringLiteral("Given ") + givenPhrase + QStringLiteral("; Find ") + list,
        prefix + QStringLiteral("Find ") + list,
        prefix + QStringLiteral("Given ") + givenPhrase,
    };
    texts.description = title + QStringLiteral(" Sequences");
    for (const QString& candidate : candidates) {
        if (candidate.toUtf8().size() <= maxDescriptionBytes) {
            texts.description = candidate;
            break;
        }
    }
    texts.directions = directions;
    if (state && parts == 1) {
        texts.directions = QStringLiteral("State if each sequence is ") + adjective + QLatin1Char('.');
        texts.description = QStringLiteral("Identifying ") + title + QStringLiteral(" Sequences");
        texts.leadIn = QStringLiteral("State if this is ") + QLatin1String(kind.article) + QLatin1Char(' ') + adjective
                       + QStringLiteral(" sequence: ");
    }
    return texts;
}

int32_t shownSignature(const MMathList& shown)
{
    const CString text = shown.typedText();
    uint32_t hash = 2166136261u;
    for (int i = 0; i < text.length(); ++i) {
        hash ^= uint8_t(text.c_str()[i]);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

QString fittedDescription(const QString& text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    // Words a title does not end with.
    static const std::array<QLatin1String, 19> joining = {
        QLatin1String("a"),    QLatin1String("an"),    QLatin1String("and"),  QLatin1String("any"),
        QLatin1String("as"),   QLatin1String("at"),    QLatin1String("by"),   QLatin1String("for"),
        QLatin1String("from"), QLatin1String("given"), QLatin1String("in"),   QLatin1String("into"),
        QLatin1String("of"),   QLatin1String("on"),    QLatin1String("or"),   QLatin1String("over"),
        QLatin1String("the"),  QLatin1String("to"),    QLatin1String("with"),
    };
    const auto isJoining = [](const QString& word) {
        return std::any_of(joining.begin(), joining.end(),
                           [&](QLatin1String w) { return word.compare(w, Qt::CaseInsensitive) == 0; });
    };
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (!words.isEmpty() && words.join(QLatin1Char(' ')).toUtf8().size() > maxBytes)
        words.removeLast();
    while (!words.isEmpty()) {
        QString& last = words.last();
        while (!last.isEmpty() && QStringLiteral(",;:&-").contains(last.back()))
            last.chop(1);
        if (!last.isEmpty() && !isJoining(last))
            break;
        words.removeLast();
    }
    if (!words.isEmpty())
        return words.join(QLatin1Char(' '));
    // No whole word fits (or only joining words do): the characters that
    // fit.
    QString cut = text;
    while (cut.toUtf8().size() > maxBytes)
        cut.chop(1);
    return cut;
}

} // namespace sequencegenerators
