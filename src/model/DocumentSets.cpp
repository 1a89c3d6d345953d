#include "model/DocumentSets.h"

#include "core/LoadedElements.h"

const MGenerator* storedFormOfSet(const MGenerator& set)
{
    return &set;
}

std::vector<std::unique_ptr<MGenerator>> adoptStoredSetList(std::unique_ptr<CObject> object)
{
    auto* list = dynamic_cast<CObList*>(object.get());
    if (!list)
        MArchiveWrongClass().raise();
    return adoptLoadedElements<MGenerator>(*list);
}

std::unique_ptr<MGenerator> restoreStoredSet(std::unique_ptr<MGenerator> set)
{
    return set;
}

bool isReadOnlySet(const MGenerator& set)
{
    return !set.sourceEditionCode().isEmpty();
}
