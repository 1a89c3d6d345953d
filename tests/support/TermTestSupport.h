#pragma once

#include "math/values/MTerm.h"

#include <gtest/gtest.h>

#include <string>

// The term read from typed text and brought to normal form; the test fails
// when the text does not read.
inline MTerm typed(const char* text)
{
    MTerm result;
    EXPECT_TRUE(result.parse(text)) << text;
    result.normalize();
    return result;
}

// The typed text of the term.
inline std::string show(const MTerm& term)
{
    return term.typedText().c_str();
}
