#pragma once

#include "core/CObList.h"
#include "core/MException.h"

#include <QSet>

#include <memory>
#include <vector>

// Takes a loaded owning list over as elements of the class its place
// requires, each exactly once. An element of another class, or one the list
// names twice (an owning list may repeat an element it made), refuses the
// whole record: every element is freed once and the archive error raised.
template <typename T>
std::vector<std::unique_ptr<T>> adoptLoadedElements(CObList& list)
{
    QSet<const void*> seen;
    bool wrongClass = false;
    bool shared = false;
    for (POSITION position = list.getHeadPosition(); position;) {
        auto* element = static_cast<CObject*>(list.getNextValue(position));
        if (!dynamic_cast<T*>(element))
            wrongClass = true;
        else if (seen.contains(element))
            shared = true;
        seen.insert(element);
    }
    if (wrongClass || shared) {
        deleteOwnedElements(list);
        if (wrongClass)
            MArchiveWrongClass().raise();
        MArchiveSharedObject().raise();
    }
    std::vector<std::unique_ptr<T>> elements;
    elements.reserve(size_t(list.count()));
    while (!list.isEmpty())
        elements.emplace_back(static_cast<T*>(static_cast<CObject*>(list.removeHead())));
    return elements;
}
