#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"

#include <span>

// The word problems of the independent-and-dependent-events type, kept as
// data: four tables by the kind of events and how many there are. Each
// template is a text with "%s" places, the counts it draws, the numbers it
// fills in (always written in words), the probability of the event it
// describes as a product of simple probabilities, and the two counts that
// tell its questions apart.
namespace independencewords {

enum Table {
    IndependentTwo = 0,  // independent events, two of them
    DependentTwo = 1,    // dependent events, two of them
    IndependentMany = 2, // independent events, more than two
    DependentMany = 3,   // dependent events, more than two
};
constexpr int kTableCount = 4;

struct WordTemplate
{
    const char* text;
    // Space-separated "name=low..high" draws or "name=formula" totals.
    const char* counts;
    // Comma-separated formulas, one per "%s" of the text.
    const char* fills;
    const char* probability;
    // The two signature counts, as formulas ("0" where there is none).
    const char* firstSignature;
    const char* secondSignature;
};

std::span<const WordTemplate> table(int which);

// One problem of a template (number 1-based), drawn afresh.
struct Problem
{
    CString text;
    MExpression probability; // unsimplified
    int firstSignature = 0;
    int secondSignature = 0;
};
Problem build(int which, int number);

} // namespace independencewords
