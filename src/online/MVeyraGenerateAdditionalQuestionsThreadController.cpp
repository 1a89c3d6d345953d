/*
 * Builds a pool of extra questions for each set and files them in the set's export record, leaving
 * out problems the assignment already has. addSet fixes how many a set should get and registers
 * the job with the base controller. For a generated question prepareQuestion makes the export, and
 * acceptQuestion claims it by the question's address, tests its identity and keeps or refuses it.
 * The identity table is shared by the sets, so an extra question accepted for one set also blocks
 * the same problem in another.
 */
#include "online/MVeyraGenerateAdditionalQuestionsThreadController.h"

#include "model/MExpQuestion.h"
#include "online/MVeyraQuestionExport.h"
#include "online/MVeyraQuestionSetExport.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

MVeyraGenerateAdditionalQuestionsThreadController::MVeyraGenerateAdditionalQuestionsThreadController(
    QHash<QByteArray, QList<int>>* identities, bool differentQuestions, bool askAdditionalQuestions,
    QObject* parent)
    : MGeneratorThreadController(parent)
    , m_identities(identities)
    , m_differentQuestions(differentQuestions)
    , m_askAdditionalQuestions(askAdditionalQuestions)
    , m_factor(factorFor(differentQuestions, askAdditionalQuestions))
{
}

MVeyraGenerateAdditionalQuestionsThreadController::~MVeyraGenerateAdditionalQuestionsThreadController()
{
    // The workers use the tables below: they end before the tables go.
    stopWorkers();
}

double MVeyraGenerateAdditionalQuestionsThreadController::factorFor(bool differentQuestions,
                                                                    bool askAdditionalQuestions)
{
    if (differentQuestions && askAdditionalQuestions)
        return 4.0;
    if (differentQuestions)
        return 3.0;
    return 1.0;
}

int MVeyraGenerateAdditionalQuestionsThreadController::wantedFor(int questionCount, double factor)
{
    // A negative count is taken as 0, and small sets are raised to the minimum: with factor 3, 4
    // questions give 12, but 1 question gives 5 instead of 3.
    const double scaled = std::ceil(double(std::max(0, questionCount)) * factor);
    return std::max(kMinimumPerSet, int(scaled));
}

void MVeyraGenerateAdditionalQuestionsThreadController::addSet(MVeyraQuestionSetExport* record)
{
    if (!record || !record->generator || m_setIndex.contains(record->generator))
        return;
    const int wanted = wantedFor(int(record->questions().size()), m_factor);
    // Taken before push_back, when the size is still the position the new entry will get. An index
    // stays right when the vector reallocates; a pointer to the entry would not.
    m_setIndex.insert(record->generator, int(m_sets.size()));
    m_sets.push_back(SetEntry{record, wanted, 0});
    addJob(record->generator, wanted);
}

QStringList MVeyraGenerateAdditionalQuestionsThreadController::missingReport() const
{
    QStringList lines;
    for (const SetEntry& entry : m_sets) {
        if (entry.accepted >= entry.wanted)
            continue;
        lines.append(QCoreApplication::translate("MVeyraGenerateAdditionalQuestionsThreadController",
                                                 "%1 -- Missing %2 of %3")
                         .arg(entry.record->description)
                         .arg(entry.wanted - entry.accepted)
                         .arg(entry.wanted));
    }
    return lines;
}

void MVeyraGenerateAdditionalQuestionsThreadController::prepareQuestion(MExpQuestion& question)
{
    std::unique_ptr<MVeyraQuestionExport> record = question.toVeyraQuestion();
    std::lock_guard lock(m_preparedMutex);
    // Assignment, unlike insert, also replaces an export left under an address that has been used
    // again.
    m_prepared[&question] = std::move(record);
}

bool MVeyraGenerateAdditionalQuestionsThreadController::acceptQuestion(MGenerator* set,
                                                                       std::unique_ptr<MExpQuestion> question)
{
    std::unique_ptr<MVeyraQuestionExport> record;
    {
        // The entry is removed before the question is destroyed: once freed, the address can be
        // given to a new question whose export another worker files.
        std::lock_guard lock(m_preparedMutex);
        const auto found = m_prepared.find(question.get());
        if (found != m_prepared.end()) {
            record = std::move(found->second);
            m_prepared.erase(found);
        }
    }
    // Only the record lives on.
    question.reset();
    // A question without an export ends here; false means it was not kept, and no count or number
    // moves.
    const auto index = m_setIndex.constFind(set);
    if (!record || index == m_setIndex.cend() || !m_identities)
        return false;
    SetEntry& entry = m_sets[size_t(*index)];
    const QByteArray key = entry.record->identityKey(*record);
    if (m_identities->contains(key))
        return false;
    // Numbers follow the order of acceptance across the sets, and a refused question uses none:
    // after 1001, a duplicate is dropped and the next one kept becomes 1002.
    m_identities->insert(key, QList<int>{int(m_nextNumber)});
    ++m_nextNumber;
    ++entry.accepted;
    entry.record->appendAdditional(std::move(record));
    return true;
}
