#pragma once

#include <QJsonObject>

#include <cstdint>

// How the online assignment service hands the assignment to students, as
// the teacher chose it when posting.
class MVeyraAssignmentOptions
{
public:
    static constexpr int32_t kSameQuestions = 0;
    static constexpr int32_t kDifferentQuestions = 1;
    static constexpr int32_t kDefaultChoiceDelay = 10;

    // Keeps a delay only while choices are delayed and the delay is at
    // least one second.
    void setChoiceDelay(int32_t seconds);

    // "Content" always; every other key only when its switch is on.
    // Scrambling belongs to same questions only: with different questions
    // every student's order is the service's own.
    QJsonObject toJson() const;

    int32_t content = kSameQuestions;
    bool scrambleQuestions = false;
    bool scrambleChoices = false;
    bool delayChoices = false;
    int32_t choiceDelay = kDefaultChoiceDelay; // seconds
    bool askAdditionalQuestions = false;
    int32_t percentRequired = 0;
    bool hideAnswers = false;
};
