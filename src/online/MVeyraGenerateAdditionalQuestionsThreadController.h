#pragma once

#include "model/MGeneratorThreadController.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class MExpQuestion;
class MGenerator;
class MVeyraQuestionExport;
class MVeyraQuestionSetExport;

// Makes the pool of extra questions the service draws from when students get
// different questions or more questions: for each set a number of new
// questions of its type and settings, each kept only when no question of the
// assignment, printed or extra, is the same problem.
//
// The export of a new question (markup and drawings) runs on its worker
// before the controller's lock is taken; under the lock only the identity
// test and the insert happen, so workers export side by side.
class MVeyraGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    static constexpr int32_t kFirstNumber = 1001;
    static constexpr int kMinimumPerSet = 5;

    // `identities` is the assignment's table, already holding every printed
    // question; it must outlive the controller and is not touched by anybody
    // else while the run lasts.
    MVeyraGenerateAdditionalQuestionsThreadController(QHash<QByteArray, QList<int>>* identities,
                                                      bool differentQuestions, bool askAdditionalQuestions,
                                                      QObject* parent = nullptr);
    ~MVeyraGenerateAdditionalQuestionsThreadController() override;

    // Both flags ask for the largest pool; different questions alone give
    // every student a full assignment of their own.
    static double factorFor(bool differentQuestions, bool askAdditionalQuestions);
    // The number of extra questions a set of `questionCount` questions gets.
    static int wantedFor(int questionCount, double factor);

    double factor() const { return m_factor; }

    // On the GUI thread, before the start.
    void addSet(MVeyraQuestionSetExport* record);

    // One line per set that got fewer questions than wanted, in the order
    // the sets were added. Read after the run.
    QStringList missingReport() const;

protected:
    void prepareQuestion(MExpQuestion& question) override;
    bool acceptQuestion(MGenerator* set, std::unique_ptr<MExpQuestion> question) override;

private:
    struct SetEntry
    {
        MVeyraQuestionSetExport* record = nullptr;
        int wanted = 0;
        int accepted = 0;
    };

    QHash<QByteArray, QList<int>>* m_identities = nullptr;
    bool m_differentQuestions = false;
    bool m_askAdditionalQuestions = false;
    double m_factor = 1.0;
    int32_t m_nextNumber = kFirstNumber;
    std::vector<SetEntry> m_sets;
    QHash<MGenerator*, int> m_setIndex;

    // Exports made before the accept step, by the question they came from.
    // Its own short lock: workers file their export here while another one
    // holds the controller's lock.
    std::mutex m_preparedMutex;
    std::unordered_map<const MExpQuestion*, std::unique_ptr<MVeyraQuestionExport>> m_prepared;
};
