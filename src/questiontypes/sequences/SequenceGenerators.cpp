/*
 * Starts a blank sequence question, words the texts that go with it, and turns what a question
 * shows into one signature number. The three functions share no state of their own: the texts
 * depend only on the arguments and the signature only on the displayed list, while a new question
 * also takes its number of choices from the current preferences. The caller fills in the prompt
 * and the choices afterwards.
 */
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
        // A given opening is continued in lower case with nothing put between, so it must bring
        // its own trailing space or punctuation.
        directions = directions.isEmpty()
                         ? QStringLiteral("Determine if the sequence is ") + adjective + QLatin1Char('.')
                         : directions + QStringLiteral("determine if the sequence is ") + adjective + QLatin1Char('.');
        // The state part is itself counted in parts, so only a count above 1 leaves something to
        // find after it.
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
    // Tried in this order, and the first that fits wins: given and asked parts, asked parts alone,
    // given form alone. The limit counts UTF-8 bytes, not characters. When none fits, the plain
    // title set just below stays.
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
    // With only the state part asked the phrase list is empty, and the texts built so far would
    // read "Find :", so all three are replaced.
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
    // The cast to uint8_t keeps a byte above 127 from being sign-extended into the upper bits
    // where char is signed. Unsigned arithmetic lets the product wrap modulo 2^32. An empty text
    // skips the loop and returns the starting value, -2128831035 as a signed number.
    for (int i = 0; i < text.length(); ++i) {
        hash ^= uint8_t(text.c_str()[i]);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

} // namespace sequencegenerators
