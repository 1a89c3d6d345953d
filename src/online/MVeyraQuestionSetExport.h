#pragma once

#include "online/MVeyraQuestionExport.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class MGenerator;

// What the online assignment service receives for one question set: the
// class and settings that made it, its directions as markup, its
// description, the edition a read-only set came from, and which display
// preferences its questions depend on. The set fills it
// (MGenerator::toVeyraQuestionSet); the export appends the question records.
class MVeyraQuestionSetExport
{
public:
    explicit MVeyraQuestionSetExport(MGenerator* generator) : generator(generator) {}
    MVeyraQuestionSetExport(const MVeyraQuestionSetExport&) = delete;
    MVeyraQuestionSetExport& operator=(const MVeyraQuestionSetExport&) = delete;

    void appendQuestion(std::unique_ptr<MVeyraQuestionExport> question);
    void appendAdditional(std::unique_ptr<MVeyraQuestionExport> question);
    const std::vector<std::unique_ptr<MVeyraQuestionExport>>& questions() const { return m_questions; }
    const std::vector<std::unique_ptr<MVeyraQuestionExport>>& additionalQuestions() const { return m_additional; }

    // "ClassName", "Directions", "Description", "Settings", "Preferences",
    // "Question", and when they apply "ModifiedByUser", "OriginalProduct"
    // and "AdditionalQuestions".
    QJsonObject toJson() const;
    // The preferences the questions depend on; the three notation styles
    // and the line thickness are those in effect when it is written.
    QJsonObject preferencesJson() const;

    // The images of every question, then of every additional question.
    void registerImages(MVeyraImageTable& table) const;

    // What tells one problem of this set from another: the settings bytes
    // followed by the question's identity constants. Two questions with one
    // key are the same problem to the service.
    QByteArray identityKey(const MVeyraQuestionExport& question) const;
    // Numbers the questions on from `counter` (assignment-wide, first
    // question 1) and files each number under its identity key.
    void addIdentities(QHash<QByteArray, QList<int>>& identities, int& counter) const;
    // Numbers the questions on from `counter` and lists, as decimal text,
    // those that can be asked only as free response: every question of a
    // construction set, and any question whose shown choices are not all
    // different.
    void appendFreeResponseOnly(QStringList& numbers, int& counter) const;
    // Sets of other editions and custom question sets cannot draw further
    // questions of their kind.
    bool canGenerateAdditional() const;

    // Not owned.
    MGenerator* generator = nullptr;
    QString className;
    QByteArray settings;
    // LaTeX markup; empty when the directions have none.
    QString directions;
    QString description;
    // The edition code of a read-only set; empty otherwise.
    QString sourceProduct;
    int32_t numChoices = 0;
    bool modifiedByUser = false;
    bool usesGreatestInteger = false;
    bool usesCombinatorics = false;
    bool usesVectors = false;
    bool usesLineThickness = false;
    // 0 none, 1 some, 2 every question shows "None of these".
    int32_t noneOfThese = 0;
    // 0 either, 1 metric, 2 imperial.
    int32_t units = 0;
    int32_t variablePreference = 0;

private:
    std::vector<std::unique_ptr<MVeyraQuestionExport>> m_questions;
    std::vector<std::unique_ptr<MVeyraQuestionExport>> m_additional;
};
