#pragma once

#include <functional>

// The wrong choices of the differentiation and integration types: each is
// the question's expression differentiated with one of the engine's
// distractor codes (301, 302, ... : exponent not lowered, exponent set to
// 1, factor left out, random coefficients), in turn.
//
// One running code serves all the slots of a question and is never reset,
// so a code whose result the question refuses (it repeats an earlier
// choice) is followed by the next one for the same slot. From 400 on the
// engine gives the true derivative, which every question refuses: a
// question whose slots are not full by 399 is given up.
namespace distractorchoices {

constexpr int kFirstCode = 301;
constexpr int kLastCode = 399;

// Tries `offer(slot, code)` for the slots first .. first + count - 1 in
// order; `offer` builds the wrong answer of the code and offers it to the
// question, returning whether the question took it. True when every slot
// was filled; false when the codes ran out first. `codesTried`, when given,
// receives how many codes were used.
bool fill(int firstSlot, int slotCount, const std::function<bool(int slot, int code)>& offer,
          int* codesTried = nullptr);

} // namespace distractorchoices
