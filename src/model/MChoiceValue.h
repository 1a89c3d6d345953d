#pragma once

#include "core/CString.h"

#include <optional>
#include <vector>

class MExpression;
class MMathList;

// What a student can tell apart in one answer choice, for the test that
// refuses questions whose choices repeat: two choices are the same when they
// have the same value, whatever their written form.
//
// A choice that is one line of a stack counts as that line.
// - A single expression without variables has its value (6/4 and 3/2 are
//   one choice).
// - A single expression in real variables has its values at fixed sample
//   points, one value for each variable at each point (−6x + 3x and −3x are
//   one choice). The points are irregular, of both signs, and two are
//   integers, so that functions that merely meet somewhere (|x| and x, ⌊x⌋
//   and ⌈x⌉ − 1) do not pass for one. Two such choices are the same only with the
//   same variables, defined at the same points and at least two of them, and
//   equal at every one.
// - An expression with neither (one with the imaginary unit, a subscript,
//   a derivative's name) is the same as another when both have the same
//   typed text.
// - An equation is its two sides, each taken as above, and is the same as
//   another equation whose sides are the same in the same order
//   (dy/dx = −6x + 3x and dy/dx = −3x).
// Every other choice (an interval, an inequality, a list of solutions, a
// figure) is never the same as another here: the builders refuse an exact
// repeat already, and what such a choice shows is more than its typed text
// tells (an interval's brackets, a graph's curve).
// No random numbers are drawn: the test must not change what a builder makes
// next.
class MChoiceValue
{
public:
    explicit MChoiceValue(const MMathList& list);

    bool sameAs(const MChoiceValue& other) const;

private:
    // One expression of the choice (the whole choice, or a side of an
    // equation): its value, its values at the points, or its typed text.
    struct Part
    {
        enum class Kind { Constant, Sampled, Text };

        Kind kind = Kind::Text;
        double value = 0.0;
        // The variables in their code order, and the values at each point.
        CString variables;
        std::vector<std::optional<double>> samples;
        CString text;

        static Part of(const MExpression& expression);
        bool sameAs(const Part& other) const;
    };
    enum class Shape { Unknown, Expression, Equation };

    Shape m_shape = Shape::Unknown;
    std::vector<Part> m_parts;
};
