#pragma once

#include <QString>

// The description of a set, as the set list and the online service show it,
// holds at most kMaxBytes bytes of UTF-8.
namespace setdescriptions {

constexpr int kMaxBytes = 55;

// A description longer than `maxBytes` cut to fit at the last whole word,
// less the words and marks at its end that would leave it hanging (a
// joining word such as "from", "the" or "any", a comma): "Recognizing
// Arithmetic and Geometric Sequences from First Five Terms" keeps
// "Recognizing Arithmetic and Geometric Sequences". A text that fits stays
// as it is.
QString fitted(const QString& text, int maxBytes = kMaxBytes);

} // namespace setdescriptions
