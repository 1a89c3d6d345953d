// The complex kinds of the power-series type (3 to 7): exponential and
// rectangular forms, logarithms of negative numbers and exponential
// equations over the complex numbers.
//
// Not built yet: each builder gives up its build, so that a set of these
// kinds makes no question (the generation reports the set as exhausted)
// instead of a wrong one. This file is replaced whole when they land.

#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesGenerator.h"

void MFunctionsAsInfiniteSeriesGenerator::buildExponentialFormQuestion(bool)
{
    m_restartRequested = true;
}

void MFunctionsAsInfiniteSeriesGenerator::buildRectangularFormQuestion(bool)
{
    m_restartRequested = true;
}

void MFunctionsAsInfiniteSeriesGenerator::buildNegativeLogQuestion(bool)
{
    m_restartRequested = true;
}

void MFunctionsAsInfiniteSeriesGenerator::buildExponentialEquationQuestion(bool)
{
    m_restartRequested = true;
}
