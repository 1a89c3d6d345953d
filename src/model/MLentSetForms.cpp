#include "model/MLentSetForms.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "model/MGenerator.h"

namespace {

// A read-only set as the bytes its record was written as: the archive
// writes its class tag like any other stored form's, then the bytes.
class WrittenSetForm : public CObject
{
public:
    using Placed = std::pair<const QByteArray*, MWrittenRun>;

    WrittenSetForm(const QByteArray& record, const MWrittenRun::Mark& mark, std::vector<Placed>& runs)
        : m_record(record), m_mark(mark), m_runs(runs)
    {
    }

    const CRuntimeClass* runtimeClass() const override { return &MReadOnlyGenerator::classRecord; }
    void serialize(CArchive& ar) override
    {
        // Only ever written: a load makes a real read-only set.
        if (!ar.isStoring())
            MArchiveWrongClass().raise();
        if (const QByteArray* buffer = ar.storeBuffer())
            m_runs.push_back({buffer, {buffer->size(), m_record.size(), m_mark}});
        ar.writeBytes(m_record.constData(), m_record.size());
    }

private:
    QByteArray m_record;
    MWrittenRun::Mark m_mark;
    std::vector<Placed>& m_runs;
};

} // namespace

MLentSetForms::~MLentSetForms()
{
    m_list.removeAll();
    for (Lent& lent : m_lent) {
        MGenerator::QuestionList questions;
        lent.form->takeQuestions(questions);
        lent.set->adoptQuestions(questions);
    }
}

void MLentSetForms::add(MGenerator& set)
{
    // Made before anything moves: the copy reads the set's first question.
    std::unique_ptr<MReadOnlyGenerator> form = set.toReadOnlyCopyWithoutQuestions();
    MReadOnlyGenerator* stored = form.get();
    m_lent.push_back({&set, std::move(form)});
    MGenerator::QuestionList questions;
    set.takeQuestions(questions);
    stored->adoptQuestions(questions);
    m_list.addTail(stored);
}

void MLentSetForms::addWritten(const QByteArray& record, const MWrittenRun::Mark& mark)
{
    m_written.push_back(std::make_unique<WrittenSetForm>(record, mark, m_placed));
    m_list.addTail(m_written.back().get());
}

std::vector<MWrittenRun> MLentSetForms::writtenRunsIn(const QByteArray& buffer) const
{
    std::vector<MWrittenRun> runs;
    for (const auto& [into, run] : m_placed) {
        if (into == &buffer && run.offset + run.length <= buffer.size())
            runs.push_back(run);
    }
    return runs;
}
