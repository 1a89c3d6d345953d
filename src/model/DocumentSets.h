#pragma once

#include "core/CObject.h"
#include "model/MGenerator.h"
#include "model/MReadOnlyGenerator.h"

#include <memory>
#include <vector>

// How question sets go into a document file and come back.

// The sets of a stored "GenericList": a list whose elements are question
// sets, each once. Anything else (another class, a null element, an element
// named twice) is refused with an archive exception, and what was read is
// freed.
std::vector<std::unique_ptr<MGenerator>> adoptStoredSetList(std::unique_ptr<CObject> object);

// A stored set back as a set of its own class where this program knows the
// class and the set was made by this edition (or is a custom-question set);
// the read-only set itself otherwise, and any set that is not read-only as
// it is.
std::unique_ptr<MGenerator> restoreStoredSet(std::unique_ptr<MGenerator> set);

// Whether a set is one that cannot be regenerated here: a read-only copy.
// Its type name is that of the class it came from, so only its class tells.
bool isReadOnlySet(const MGenerator& set);

// The magic numbers that begin every file of the current and the keyed
// older layout.
inline constexpr uint32_t kDocumentMagic[4] = {8012006, 3132007, 8152008, 4082010};
