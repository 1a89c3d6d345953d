/*
 * Draws fitted graphs of parabolas, ellipses and hyperbolas with marks on them and hands the
 * finished plane to labelcheck::expectClearLabels, which judges the labels. Two parameter tables
 * feed two test bodies: parabolas are built from a vertex and a leading coefficient, the central
 * conics from general coefficients. In both, the conic first makes its own plane and the marks are
 * then drawn onto that plane, so the check has to come last. A new shape is covered by adding a
 * row to a table.
 */
#include "../LabelLayoutCheck.h"
#include "graphs/MGeometryGraph.h"
#include "graphs/conics/MEllipse.h"
#include "graphs/conics/MHyperbola.h"
#include "graphs/conics/MParabola.h"
#include "math/display/MOrderedPair.h"
#include "math/expression/MExpression.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr double kPlotSize = 4320;
constexpr int kMarkColour = 0x0000C8;

struct ParabolaCase {
    const char* name;
    int h, k;
    // Kept as text so that a row can give a fraction such as -1/4, which an int field could not
    // hold.
    const char* a;
    bool vertical;
};

// GoogleTest finds this function through the argument's namespace and uses it in failure output;
// without it the struct would be printed as raw bytes.
void PrintTo(const ParabolaCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParabolaLabels : public ::testing::TestWithParam<ParabolaCase>
{
};

// Every mark with its label, as a question showing the parabola's parts
// draws them.
TEST_P(ParabolaLabels, MarksAndNumbersStayApartAndUnstruck)
{
    const ParabolaCase& c = GetParam();
    MParabola parabola;
    ASSERT_TRUE(parabola.setFromVertex(MOrderedPair(MExpression(c.h), MExpression(c.k)), MExpression(c.a),
                                       c.vertical));
    std::unique_ptr<MGeometryGraph> plane = parabola.makeFittedGraph(kPlotSize);
    // ASSERT rather than EXPECT, because the following lines dereference the plane.
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(parabola.drawDirectrix(plane.get(), true, kMarkColour), nullptr);
    ASSERT_NE(parabola.drawAxisOfSymmetry(plane.get(), true, kMarkColour), nullptr);
    ASSERT_NE(parabola.drawFocus(plane.get(), true, kMarkColour), nullptr);
    ASSERT_NE(parabola.drawVertex(plane.get(), true, kMarkColour), nullptr);
    labelcheck::expectClearLabels(*plane);
}

INSTANTIATE_TEST_SUITE_P(Parabolas, ParabolaLabels,
                         ::testing::Values(ParabolaCase{"Up", 2, -3, "1", true},
                                           ParabolaCase{"DownNarrow", -1, 4, "-3", true},
                                           ParabolaCase{"UpAtOrigin", 0, 0, "1/2", true},
                                           ParabolaCase{"SidewaysRight", -1, -6, "1", false},
                                           ParabolaCase{"SidewaysLeft", 3, 2, "-1/4", false},
                                           ParabolaCase{"SidewaysOnAxis", 0, 1, "2", false}),
                         [](const ::testing::TestParamInfo<ParabolaCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, and it must differ from row to row.
                             return std::string(info.param.name);
                         });

// The numbers stand in the order in which setCoefficients takes them, with C after D.
// ShiftedEllipse, for example, is 9(x - 2)² + 4(y + 1)² = 144, so its half-axes are 4 across and 6
// up.
struct CentralCase {
    const char* name;
    // A x² + D x + C y² + E y + F = 0.
    int A, D, C, E, F;
    bool hyperbola;
};

void PrintTo(const CentralCase& c, std::ostream* os)
{
    *os << c.name;
}

class CentralConicLabels : public ::testing::TestWithParam<CentralCase>
{
};

TEST_P(CentralConicLabels, NumbersStayApartAndUnstruck)
{
    const CentralCase& c = GetParam();
    std::unique_ptr<MConicSection> conic;
    if (c.hyperbola)
        conic = std::make_unique<MHyperbola>();
    else
        conic = std::make_unique<MEllipse>();
    conic->setCoefficients(MExpression(c.A), MExpression(c.D), MExpression(c.C), MExpression(c.E),
                           MExpression(c.F));
    ASSERT_TRUE(conic->isValid());
    std::unique_ptr<MGeometryGraph> plane = conic->makeFittedGraph(kPlotSize);
    ASSERT_NE(plane, nullptr);
    // The mark functions are called on the concrete types, so the base pointer is cast back. One
    // of the branches matches, since the conic was created above as one of these two types.
    if (auto* ellipse = dynamic_cast<MEllipse*>(conic.get())) {
        ellipse->drawVertexMarks(*plane, kMarkColour);
        ellipse->drawFocusMarks(*plane, kMarkColour);
    } else if (auto* hyperbola = dynamic_cast<MHyperbola*>(conic.get())) {
        hyperbola->drawVertexMarks(*plane, kMarkColour);
        hyperbola->drawFocusMarks(*plane, kMarkColour);
    }
    labelcheck::expectClearLabels(*plane);
}

INSTANTIATE_TEST_SUITE_P(Conics, CentralConicLabels,
                         ::testing::Values(CentralCase{"WideEllipse", 4, 0, 9, 0, -36, false},
                                           CentralCase{"ShiftedEllipse", 9, -36, 4, 8, -104, false},
                                           CentralCase{"Hyperbola", 4, 0, -9, 0, -36, true},
                                           CentralCase{"ShiftedHyperbola", -1, 4, 4, 16, 4, true}),
                         [](const ::testing::TestParamInfo<CentralCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
