#pragma once

#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MPolarEquationsFamilies.h"
#include "questiontypes/polar/PolarFigureSizes.h"
#include "questiontypes/polar/MPolarEquationsOptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MMathList;
class MPolarGraph;

// Polar and rectangular forms of equations: one curve (a line through the
// origin or not, a circle through the origin, a parabola with its vertex
// there, a rectangular hyperbola) given by its equation in one coordinate
// system, its equation in the other asked; on request the polar equation
// is graphed too, on a blank polar grid if asked. Angles are in degrees or
// radians, drawn per question with "Either".
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same family in the question's unit, each another curve: never the
// answer's curve written another way.
class MPolarEquationsGenerator
    : public MDeclaredModernGenerator<MPolarEquationsGenerator, MPolarEquationsOptions, MPolarEquationsOptionFields>,
      public MPolarEquationsOptionFields,
      public polarfigures::PolarGridSizes
{
    DECLARE_RUNTIME_CLASS(MPolarEquationsGenerator)

public:
    using Options = MPolarEquationsOptions;
    using Fields = MPolarEquationsOptionFields;

    static constexpr int kTypeCode = 513;
    static constexpr int32_t kOptionsSchema = 1;
    // The radius span of the polar grids (the grid reaches radius 7).
    static constexpr int kRadiusSpan = 14;

    MPolarEquationsGenerator();
    ~MPolarEquationsGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; bytes
    // typeLine, typeLineHard, typeCircle, typeCircleHard, typeParabola,
    // typeHyperbola, provideGraph, graphEquation (any non-zero byte is
    // true); int32 units, complexity. Loading refuses a newer schema, and a
    // flag or choice outside its range, changing nothing; the families and
    // the blank graph load as the panel's rules would leave them.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }
    // Each question carries its own space; multiple choice leaves the
    // set's spacing as it is.
    bool pullOptions() override;

    // The working values of the last fresh build: its unit and family.
    int useRadians = 1;
    int curveKind = PolarCircleLattice;
    // The curve of the last build.
    const PolarEquationForms& forms() const { return m_forms; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

    std::unique_ptr<MPolarGraph> polarGraph(const char* name, double size) const;
    // The graphs of the polar equation: the key over a blank grid, and the
    // small graph that is the answer.
    void addGraphs(const Fields& o, const MMathList& working, bool rebuilding);

    PolarEquationForms m_forms;
    // The curves of the question's choices so far, the answer's first: a
    // rebuild of one of them is no new choice.
    std::vector<std::array<int64_t, 4>> m_usedCurves;
    // The blank small grid in degrees and in radians, once built.
    std::array<std::unique_ptr<MPolarGraph>, 2> m_smallGrids;
};
