#pragma once

#include "core/CObList.h"
#include "model/MReadOnlyGenerator.h"
#include "model/MWrittenRun.h"

#include <QByteArray>

#include <memory>
#include <vector>

class MGenerator;

// The stored forms of a document's sets while the document is written: each
// set's read-only copy holds the set's own questions, lent rather than
// copied, and gives them back in order when this goes, also when writing
// failed. The sets must not be touched until then. A set whose stored form
// was written before stands in the list as those bytes.
class MLentSetForms
{
public:
    MLentSetForms() = default;
    ~MLentSetForms();
    MLentSetForms(const MLentSetForms&) = delete;
    MLentSetForms& operator=(const MLentSetForms&) = delete;

    // The set's stored form, appended to list(); its questions move there.
    void add(MGenerator& set);
    // A stored form already written (what its serialize writes, with no
    // reference to the archive's map), appended to list(): it writes as a
    // read-only set whose record is these bytes, which `mark` stands for.
    void addWritten(const QByteArray& record, const MWrittenRun::Mark& mark);
    // The stored forms in order; the list does not own them.
    CObList& list() { return m_list; }
    // Where the forms added written were written into `buffer`, in order.
    std::vector<MWrittenRun> writtenRunsIn(const QByteArray& buffer) const;

private:
    struct Lent
    {
        MGenerator* set;
        std::unique_ptr<MReadOnlyGenerator> form;
    };
    std::vector<Lent> m_lent;
    std::vector<std::unique_ptr<CObject>> m_written;
    std::vector<std::pair<const QByteArray*, MWrittenRun>> m_placed;
    CObList m_list;
};
