#pragma once

// Helpers of the display-object tests that read values and texts back.

#include "core/CString.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <string>

// The matrix as typed text.
inline std::string typed(const MMatrix& m)
{
    return m.typedText().data();
}

// The value of an expression that must evaluate.
inline double valueOf(const MExpression& e)
{
    double value = 0.0;
    CString text;
    EXPECT_TRUE(e.evaluate(&value)) << e.toText(text).data();
    return value;
}
