/*
 * Turns a loaded list object into owned question sets, and swaps a read-only set for its original
 * where one can be rebuilt.
 */
#include "model/DocumentSets.h"

#include "core/LoadedElements.h"

std::vector<std::unique_ptr<MGenerator>> adoptStoredSetList(std::unique_ptr<CObject> object)
{
    auto* list = dynamic_cast<CObList*>(object.get());
    if (!list)
        MArchiveWrongClass().raise();
    return adoptLoadedElements<MGenerator>(*list);
}

std::unique_ptr<MGenerator> restoreStoredSet(std::unique_ptr<MGenerator> set)
{
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(set.get());
    if (!readOnly)
        return set;
    std::unique_ptr<MGenerator> original = readOnly->restoreOriginal();
    // A null original means nothing was rebuilt, so the caller gets back the set it passed in.
    return original ? std::move(original) : std::move(set);
}

bool isReadOnlySet(const MGenerator& set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(&set) != nullptr;
}
