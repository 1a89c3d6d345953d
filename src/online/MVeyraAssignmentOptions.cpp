/*
 * Holds the teacher's posting choices and writes them as the service's JSON, leaving out switches
 * that are off, so that a default assignment yields just a "Content" of "SameQuestions".
 */
#include "online/MVeyraAssignmentOptions.h"

void MVeyraAssignmentOptions::setChoiceDelay(int32_t seconds)
{
    // A refused value leaves the earlier delay in place, so delayChoices must be set before this
    // call.
    if (delayChoices && seconds > 0)
        choiceDelay = seconds;
}

QJsonObject MVeyraAssignmentOptions::toJson() const
{
    const bool same = content == kSameQuestions;
    QJsonObject object{{QStringLiteral("Content"), same ? QStringLiteral("SameQuestions")
                                                        : QStringLiteral("DifferentQuestions")}};
    // A scramble switch still on from an earlier choice is dropped here once content is different
    // questions.
    if (same && scrambleQuestions)
        object.insert(QStringLiteral("ScrambleQuestions"), true);
    if (same && scrambleChoices)
        object.insert(QStringLiteral("ScrambleChoices"), true);
    if (askAdditionalQuestions) {
        object.insert(QStringLiteral("AskAdditionalQuestions"), true);
        object.insert(QStringLiteral("AdditionalQuestionsRule"),
                      QJsonObject{{QStringLiteral("PercentRequired"), percentRequired}});
    }
    if (delayChoices) {
        object.insert(QStringLiteral("DelayChoices"), true);
        object.insert(QStringLiteral("ChoiceDelay"), choiceDelay);
    }
    if (hideAnswers)
        object.insert(QStringLiteral("HideAnswers"), true);
    return object;
}
