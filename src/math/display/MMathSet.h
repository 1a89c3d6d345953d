#pragma once

#include "core/CObList.h"
#include "core/CObject.h"

class MMathObject;

// A set of items without duplicates (two items are the same when they are
// of the same kind with equal payloads), in the order they arrived. Used to
// collect distinct end points and values. Owns its items.
class MMathSet : public CObject
{
    DECLARE_RUNTIME_CLASS(MMathSet)

public:
    static constexpr int32_t kSchema = 1;

    MMathSet();
    // The items of the smaller set (the first when both are the same size)
    // that the other set holds too.
    MMathSet(const MMathSet& first, const MMathSet& second);
    ~MMathSet() override;

    MMathSet(const MMathSet&) = delete;
    MMathSet& operator=(const MMathSet&) = delete;

    // Appends a copy unless an equal item is present; true when appended.
    bool insert(const MMathObject& item);
    // Deletes the item equal to `item`; true when there was one.
    bool remove(const MMathObject& item);
    // Appends copies of the other set's items missing here, in its order.
    void unite(const MMathSet& other);
    // Deletes every item equal to an item of the other set.
    void subtract(const MMathSet& other);

    int count() const { return m_items.count(); }
    // Null out of range.
    MMathObject* itemAt(int index) const;
    bool contains(const MMathObject& item) const;
    void removeAll();

private:
    // The position of the first item equal to `item`; null when none is.
    POSITION findEqual(const MMathObject& item) const;

    CObList m_items;
};
