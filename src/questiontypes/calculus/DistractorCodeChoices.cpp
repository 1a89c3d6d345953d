/*
 * Fills the slots in order from one rising code: a refusal moves on to the next code but keeps the
 * slot, so no code is offered twice.
 */
#include "questiontypes/calculus/DistractorCodeChoices.h"

namespace distractorchoices {

bool fill(int firstSlot, int slotCount, const std::function<bool(int slot, int code)>& offer, int* codesTried)
{
    int code = kFirstCode;
    int slot = firstSlot;
    const int end = firstSlot + slotCount;
    while (slot < end && code <= kLastCode) {
        if (offer(slot, code++))
            ++slot;
    }
    if (codesTried)
        *codesTried = code - kFirstCode;
    return slot == end;
}

} // namespace distractorchoices
