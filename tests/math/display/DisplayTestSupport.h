#pragma once

// Helpers of the display-object tests that read values and texts back.

#include "core/CString.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "support/MathTestSupport.h"

#include <gtest/gtest.h>

#include <string>

// The matrix as typed text.
inline std::string typed(const MMatrix& m)
{
    return m.typedText().data();
}

