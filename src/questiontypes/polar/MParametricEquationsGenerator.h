#pragma once

#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MParametricCurveDrawing.h"
#include "questiontypes/polar/MParametricCurveFamilies.h"
#include "questiontypes/polar/MParametricEquationsOptions.h"
#include "questiontypes/polar/PolarFigureSizes.h"

#include <cstdint>
#include <memory>

class MGeometryGraph;
class MMathList;

// Parametric equations: from one random circle, ellipse, hyperbola or
// parabola, sketch the curve of a pair x(t), y(t); eliminate the parameter
// and write the rectangular equation with its domain; write a pair for a
// rectangular equation and a given parameter, with the restriction of t,
// and sketch it; or write a pair for a conic shown on a graph.
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same family (with circles allowed, now and then an ellipse's).
class MParametricEquationsGenerator
    : public MDeclaredModernGenerator<MParametricEquationsGenerator, MParametricEquationsOptions,
                                      MParametricEquationsOptionFields>,
      public MParametricEquationsOptionFields,
      public polarfigures::PlaneSizes
{
    DECLARE_RUNTIME_CLASS(MParametricEquationsGenerator)

public:
    using Options = MParametricEquationsOptions;
    using Fields = MParametricEquationsOptionFields;

    static constexpr int kTypeCode = 514;
    static constexpr int32_t kOptionsSchema = 1;
    // The planes of the graphs reach -8..8.
    static constexpr int kWindow = 8;
    // Rebuilds for a wrong answer that take an ellipse when circles are
    // allowed, in percent.
    static constexpr int kEllipseRebuildPercent = 25;
    static constexpr int kChoiceCount = 5;
    static constexpr int kFewCirclesChoiceCount = 4;

    MParametricEquationsGenerator();
    ~MParametricEquationsGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; six family
    // bytes (parabolas, over intervals, restricted, circles, ellipses,
    // hyperbolas); int32 complexity, shift mode, parameter mode; bytes blank
    // graph, direction, parameter values. Loading refuses a newer schema,
    // and a flag, byte or choice outside its range, changing nothing.
    bool pullOptions() override;

    // The family of the last build and its working values.
    int curveFamily = FamilyCircle;
    const ParametricCurve& curve() const { return m_curve; }

    // A coordinate plane over the window with axes, grid and numbers.
    static std::unique_ptr<MGeometryGraph> planeWithAxes(const char* name, double size);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

    ParametricDrawingOptions drawingOptions(bool promptGraph) const;
    MMathList promptLine() const;
    MMathList answerLine() const;
    void addSketch(const MMathList& answerLine);

    // The curve a problem is about, by its rectangular equation: a wrong
    // answer over another interval of the same parabola would be told from
    // the answer only by where its ends lie.
    struct ShapeKey
    {
        uint32_t left = 0;
        uint32_t right = 0;
        bool operator==(const ShapeKey&) const = default;
    };
    static ShapeKey shapeKeyOf(const ParametricCurve& c);

    ParametricCurve m_curve;
    // The curve of the question's answer, which no wrong answer repeats.
    ShapeKey m_answerShape;
};
