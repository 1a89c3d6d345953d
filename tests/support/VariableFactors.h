#pragma once

#include "math/values/MMathObject.h"
#include "math/values/MVariableList.h"
#include "math/values/MVariablePower.h"

#include <initializer_list>

// The pi symbol, as tables write it.
inline constexpr char kPi = char(SymbolCodePi);

// One factor as written in a test table: symbol, exponent and an optional
// text subscript.
struct Factor
{
    char symbol;
    int32_t exponent = 1;
    const char* subscript = nullptr;
};

inline MVariablePower entry(const Factor& factor)
{
    return MVariablePower(factor.symbol, factor.exponent,
                          factor.subscript ? new MMathObject(factor.subscript) : nullptr);
}

inline MVariableList list(std::initializer_list<Factor> factors)
{
    MVariableList result;
    for (const Factor& factor : factors)
        result.append(entry(factor));
    return result;
}
