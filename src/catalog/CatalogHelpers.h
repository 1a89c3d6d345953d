#pragma once

#include "core/CString.h"

class MDeferredChoicesGenerator;
class MExpression;

// Offers a plain text (a number written out, "Yes", "Upper bound" …) as a
// candidate wrong answer of the set: a one-item line holding the text. An
// empty text is offered too, as an empty text item.
void addTextCandidate(MDeferredChoicesGenerator& generator, CString text);
// The name the polynomial and exponential chapters give it.
inline void appendTextItem(MDeferredChoicesGenerator& generator, CString text)
{
    addTextCandidate(generator, static_cast<CString&&>(text));
}

// The free form the calculus chapters call; the generator owns the work.
void addExpressionCandidate(MDeferredChoicesGenerator& generator, const MExpression& expression);
