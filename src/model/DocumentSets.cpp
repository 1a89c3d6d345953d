#include "model/DocumentSets.h"

#include "core/CObList.h"
#include "core/MException.h"

#include <QSet>

std::unique_ptr<MReadOnlyGenerator> storedFormOfSet(MGenerator& set)
{
    return set.toReadOnlyCopy();
}

std::vector<std::unique_ptr<MGenerator>> adoptStoredSetList(std::unique_ptr<CObject> object)
{
    auto* list = dynamic_cast<CObList*>(object.get());
    if (!list) {
        MArchiveWrongClass().raise();
    }
    QSet<const void*> seen;
    bool wrongClass = false;
    bool shared = false;
    for (POSITION position = list->getHeadPosition(); position;) {
        auto* element = static_cast<CObject*>(list->getNextValue(position));
        if (!dynamic_cast<MGenerator*>(element))
            wrongClass = true;
        else if (seen.contains(element))
            shared = true;
        seen.insert(element);
    }
    if (wrongClass || shared) {
        deleteOwnedElements(*list);
        if (wrongClass)
            MArchiveWrongClass().raise();
        MArchiveSharedObject().raise();
    }
    std::vector<std::unique_ptr<MGenerator>> sets;
    sets.reserve(size_t(list->count()));
    while (!list->isEmpty())
        sets.emplace_back(static_cast<MGenerator*>(static_cast<CObject*>(list->removeHead())));
    return sets;
}

std::unique_ptr<MGenerator> restoreStoredSet(std::unique_ptr<MGenerator> set)
{
    auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(set.get());
    if (!readOnly)
        return set;
    std::unique_ptr<MGenerator> original = readOnly->restoreOriginal();
    return original ? std::move(original) : std::move(set);
}

bool isReadOnlySet(const MGenerator& set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(&set) != nullptr;
}
