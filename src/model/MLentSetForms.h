#pragma once

#include "core/CObList.h"
#include "model/MReadOnlyGenerator.h"

#include <memory>
#include <vector>

class MGenerator;

// The stored forms of a document's sets while the document is written: each
// set's read-only copy holds the set's own questions, lent rather than
// copied, and gives them back in order when this goes, also when writing
// failed. The sets must not be touched until then.
class MLentSetForms
{
public:
    MLentSetForms() = default;
    ~MLentSetForms();
    MLentSetForms(const MLentSetForms&) = delete;
    MLentSetForms& operator=(const MLentSetForms&) = delete;

    // The set's stored form, appended to list(); its questions move there.
    void add(MGenerator& set);
    // The stored forms in order; the list does not own them.
    CObList& list() { return m_list; }

private:
    struct Lent
    {
        MGenerator* set;
        std::unique_ptr<MReadOnlyGenerator> form;
    };
    std::vector<Lent> m_lent;
    CObList m_list;
};
