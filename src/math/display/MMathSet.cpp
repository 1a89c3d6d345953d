/*
 * Keeps a duplicate-free list of heap-allocated items by linear search: an insertion first looks
 * for an equal item and stores a copy only when there is none. Uniting, subtracting and
 * intersecting are built on the same search, so their cost grows with the product of the two
 * sizes. Whatever drops an entry also deletes its object.
 */
#include "math/display/MMathSet.h"

#include "math/values/MMathObject.h"

IMPLEMENT_RUNTIME_CLASS(MMathSet, CObject, MMathSet::kSchema)

MMathSet::MMathSet() = default;

MMathSet::MMathSet(const MMathSet& first, const MMathSet& second)
{
    // The result takes its order from the smaller set: {a, b, c} with {c, a} walks the second and
    // gives {c, a}.
    const bool firstIsSmaller = first.count() <= second.count();
    const MMathSet& smaller = firstIsSmaller ? first : second;
    const MMathSet& larger = firstIsSmaller ? second : first;
    for (POSITION position = smaller.m_items.getHeadPosition(); position != nullptr;) {
        const auto* item = static_cast<const MMathObject*>(smaller.m_items.getNextValue(position));
        if (larger.contains(*item))
            insert(*item);
    }
}

MMathSet::~MMathSet()
{
    removeAll();
}

POSITION MMathSet::findEqual(const MMathObject& item) const
{
    for (POSITION position = m_items.getHeadPosition(); position != nullptr;) {
        // getNextValue moves the position on, so the node under test is remembered before the
        // call.
        const POSITION current = position;
        if (*static_cast<const MMathObject*>(m_items.getNextValue(position)) == item)
            return current;
    }
    return nullptr;
}

bool MMathSet::contains(const MMathObject& item) const
{
    return findEqual(item) != nullptr;
}

bool MMathSet::insert(const MMathObject& item)
{
    if (contains(item))
        return false;
    m_items.addTail(new MMathObject(item));
    return true;
}

bool MMathSet::remove(const MMathObject& item)
{
    const POSITION position = findEqual(item);
    if (position == nullptr)
        return false;
    // The object is deleted while the position still leads to it; after removeAt it could not be
    // reached.
    delete static_cast<MMathObject*>(m_items.getAtValue(position));
    m_items.removeAt(position);
    return true;
}

void MMathSet::unite(const MMathSet& other)
{
    // Appending to this set while walking it would be walking one's own
    // tail; the union with itself is itself.
    if (&other == this)
        return;
    for (POSITION position = other.m_items.getHeadPosition(); position != nullptr;)
        insert(*static_cast<const MMathObject*>(other.m_items.getNextValue(position)));
}

void MMathSet::subtract(const MMathSet& other)
{
    // Removing from the list being walked would invalidate the loop's position, so subtracting a
    // set from itself simply empties it.
    if (&other == this) {
        removeAll();
        return;
    }
    for (POSITION position = other.m_items.getHeadPosition(); position != nullptr;)
        remove(*static_cast<const MMathObject*>(other.m_items.getNextValue(position)));
}

MMathObject* MMathSet::itemAt(int index) const
{
    if (index < 0)
        return nullptr;
    const POSITION position = m_items.findIndex(index);
    return position ? static_cast<MMathObject*>(m_items.getAtValue(position)) : nullptr;
}

void MMathSet::removeAll()
{
    for (POSITION position = m_items.getHeadPosition(); position != nullptr;)
        delete static_cast<MMathObject*>(m_items.getNextValue(position));
    m_items.removeAll();
}
