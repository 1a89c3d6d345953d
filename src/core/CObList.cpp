#include "core/CObList.h"

#include "core/CArchive.h"

#include <QList>
#include <QSet>

IMPLEMENT_RUNTIME_CLASS(CObList, CObject, 0)

CObList::~CObList() = default;

// Layout: count (count form), then one object reference per element.
void CObList::serialize(CArchive& ar)
{
    if (ar.isStoring())
        store(ar);
    else
        load(ar, ar.listOwnsElements() ? OwnsElementsRepeated : SharesElements);
}

void CObList::serializeOwned(CArchive& ar)
{
    if (ar.isStoring())
        store(ar);
    else
        load(ar, OwnsElements);
}

void CObList::store(CArchive& ar) const
{
    ar.writeCount(uint32_t(count()));
    for (POSITION position = getHeadPosition(); position;)
        ar.writeObject(static_cast<const CObject*>(getNextValue(position)));
}

void CObList::load(CArchive& ar, Ownership ownership)
{
    const qint64 countOffset = ar.position();
    const uint32_t loadCount = ar.readCount();
    ar.trace(MArchiveEvent::Count, countOffset, 0, loadCount);
    ar.requireCount(loadCount, CArchive::MinObjectReferenceBytes);

    // A load that fails part-way leaves the list as it was and releases the
    // objects it made; references to objects read earlier belong to others.
    const POSITION oldTail = getTailPosition();
    QList<CObject*> created;
    QSet<const CObject*> createdSet;
    // An element is read one level deeper; a list there owns its elements
    // as this one does, so that no element of it is shared with an object
    // read before (which would free it a second time).
    const int savedOwningDepth = ar.owningListDepth();
    if (ownership != SharesElements)
        ar.setOwningListDepth(ar.depth() + 1);
    try {
        for (uint32_t i = 0; i < loadCount; ++i) {
            CObject* element = ar.readObject();
            if (ar.lastReadCreatedObject()) {
                created.append(element);
                if (ownership == OwnsElementsRepeated)
                    createdSet.insert(element);
            } else if (element && ownership != SharesElements
                       && !(ownership == OwnsElementsRepeated && createdSet.contains(element))) {
                MArchiveSharedObject().raise();
            }
            addTail(element);
        }
    } catch (...) {
        ar.setOwningListDepth(savedOwningDepth);
        while (getTailPosition() != oldTail)
            removeTail();
        if (ownership != SharesElements) {
            for (CObject* object : std::as_const(created)) {
                if (auto* list = dynamic_cast<CObList*>(object))
                    deleteOwnedElements(*list);
            }
        }
        qDeleteAll(created);
        throw;
    }
    ar.setOwningListDepth(savedOwningDepth);
}

void deleteOwnedElements(CObList& list)
{
    // Iterative: lists may nest as deep as the archive allows.
    QSet<CObject*> doomed;
    QList<CObList*> pending{&list};
    while (!pending.isEmpty()) {
        CObList* current = pending.takeLast();
        while (!current->isEmpty()) {
            auto* element = static_cast<CObject*>(current->removeHead());
            if (!element || element == &list || doomed.contains(element))
                continue;
            doomed.insert(element);
            if (auto* inner = dynamic_cast<CObList*>(element))
                pending.append(inner);
        }
    }
    qDeleteAll(doomed);
}
