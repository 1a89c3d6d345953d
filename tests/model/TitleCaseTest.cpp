/*
 * Checks title casing against a table of input and expected pairs, run by a single test. A new
 * case needs only a new row.
 */
#include "model/TitleCase.h"

#include <gtest/gtest.h>

namespace {

struct TitleCaseRow
{
    const char* input;
    const char* expected;
};

// Several rows work as pairs that pin down one rule from both sides. "at" stays small in "Limits
// at Infinity" but is capitalised after the dash in "Limits - At Holes", and "npr" becomes "nPr"
// only when it stands alone, not in "nprx". Mixed case input is not kept: "iPhone" gives "Iphone".
// The last rows cover empty input and a single letter.
const TitleCaseRow kTitleCaseRows[] = {
    {"limits at infinity", "Limits at Infinity"},
    {"LIMITS AT INFINITY", "Limits at Infinity"},
    // The whole small word, not its prefix x.
    {"the x-coordinate of a point", "The x-coordinate of a Point"},
    {"the x-coordinates of the vertices", "The x-coordinates of the Vertices"},
    // A first word is capitalised even when it is a small word.
    {"of mice", "Of Mice"},
    {"find l'h\u00F4pital's rule", "Find L'H\u00F4pital's Rule"},
    {"FIND L'H\u00D4PITAL'S RULE", "Find L'H\u00F4pital's Rule"},
    {"l'h\u00F4pital", "l'H\u00F4pital"},
    {"one-to-one", "One-to-One"},
    {"iPhone", "Iphone"},
    // Terms match at a word start and up to a separator only.
    {"nprx", "Nprx"},
    {"npr and ncr", "nPr and nCr"},
    {"using the quadratic formula", "Using The Quadratic Formula"},
    {"the quadratic formula", "The Quadratic Formula"},
    {"descartes' rule of signs", "Descartes' Rule of Signs"},
    {"graphs in 3d", "Graphs in 3D"},
    {"x-intercepts and y-int", "X-Intercepts and Y-Int"},
    {"x-intercepted", "X-Intercepted"},
    {"volume: sa + v", "Volume: SA + V"},
    {"volume: sa + w", "Volume: SA + W"},
    {"a\u00B2 + b\u00B2 = c\u00B2", "a\u00B2 + b\u00B2 = c\u00B2"},
    {"solve for x\u00B2", "Solve for x\u00B2"},
    {"evaluate f(x) at x", "Evaluate f(x) at x"},
    {"the graph of g(x)", "The Graph of g(x)"},
    {"co-vertices of ellipses", "Co-vertices of Ellipses"},
    {"(sss, sas) proofs", "(SSS, SAS) Proofs"},
    {"limits - at holes", "Limits - At Holes"},
    {"base e logs w/ e\u02E3", "Base e Logs w/ e\u02E3"},
    {"iqr/mad", "IQR/MAD"},
    {"cm to km", "Cm to km"},
    {"[rate].{change}", "[Rate].{Change}"},
    {"", ""},
    {"x", "X"},
};

TEST(TitleCase, Cases)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists all failing rows, and the
    // streamed input tells which row failed.
    for (const TitleCaseRow& row : kTitleCaseRows)
        EXPECT_EQ(toTitleCase(CString(row.input)), CString(row.expected)) << row.input;
}

} // namespace
