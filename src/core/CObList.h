#pragma once

#include "core/CPtrList.h"

// A CPtrList of CObject pointers with a class record and an archive form, so
// that a whole list of objects is saved and loaded as one object. Like its
// base it does not own its elements: owners delete them.
class CObList : public CPtrList
{
    DECLARE_RUNTIME_CLASS(CObList)

public:
    CObList() = default;
    ~CObList() override;

    // Storing writes the count and then every element's reference from the
    // head; loading appends what it reads at the tail, keeping the elements
    // already there.
    void serialize(CArchive& ar) override;

    // The same form, for a list that owns its elements: loading refuses a
    // reference to an object read before, since that object has an owner
    // already and would be freed twice. A list among the elements of an
    // owning list owns its own elements in the same way.
    void serializeOwned(CArchive& ar);

private:
    // SharesElements: a reference to any object read before is taken.
    // OwnsElements: none is. OwnsElementsRepeated: only one to an element
    // this load made (the archive asks for it with setOwningListDepth).
    enum Ownership { SharesElements, OwnsElements, OwnsElementsRepeated };

    void store(CArchive& ar) const;
    void load(CArchive& ar, Ownership ownership);
};

// For the owner of a list that owns its elements (one loaded as owning, or
// built that way): empties the list and destroys each element once, together
// with the elements of lists among them. The list itself stays.
void deleteOwnedElements(CObList& list);
