#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "graphs/MPolarGridCache.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MPolarGraphingOptions.h"
#include "questiontypes/polar/PolarFigureCache.h"
#include "questiontypes/polar/PolarFigureSizes.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

class MPolarGraph;

// One classic polar curve with what its answers say of it.
struct PolarCurve
{
    int type = 0;
    // The signature's variant and parameters: orientation, sine or cosine;
    // the coefficients, or a and the multiplier of a rose.
    int variant = 0;
    int a = 0;
    int b = 0;
    const char* name = "";
    // r = E (r² = E for a lemniscate), and the expression drawn with θ in
    // degrees.
    MExpression equationRight;
    MExpression graphed;
    int maximum = 0;
    // General solutions in radians with the integer parameter n.
    MSolutionSet zeroSet;
    MSolutionSet maximumSet;
    bool hasMaximumSet = true;
    int symmetry = 1;
    int traceDegrees = 360;
    int radiusRange = 7;
};

namespace polarcurves {

// Curve types, the order of the random draw.
enum CurveType { CentredCircle = 0, PoleCircle = 1, Limacon = 2, Rose = 3, Lemniscate = 4, Spiral = 5 };
constexpr int kCurveTypes = 6;
// The θ span (degrees) over which the spiral r = aθ reaches r = 20 is this
// divided by a: twenty radians, with π taken as 3.1415, in degrees.
constexpr double kSpiralSpan = 1145.949387235397;
// The most members of one family listed inside a trace interval; no curve
// has more than eight.
constexpr int kMaxFamilyMembers = 64;

// What a curve is built from: its type and the signature's parameters.
struct CurveParameters
{
    int type = 0;
    int variant = 0;
    int a = 0;
    int b = 0;
    auto operator<=>(const CurveParameters&) const = default;
};
// Draws the random parameters of a curve of the type; false when a draw
// found nothing (never for the types above).
bool drawParameters(int type, CurveParameters& out);
// Draws the curve of the type with its random parameters.
bool drawCurve(int type, PolarCurve& out);
// The curve of the type with the given parameters (the signature's).
bool curveOf(int type, int variant, int a, int b, PolarCurve& out);

// The members of the general solutions that lie in [0, trace interval),
// as exact multiples of π, or in degrees with the degree sign; sorted
// ascending when `sorted`. A solution without n is listed once.
MSolutionSet listedValues(const MSolutionSet& general, int traceDegrees, bool radians, bool sorted);

} // namespace polarcurves

// Graphs of polar equations: centred circles, circles through the pole,
// limaçons, roses, lemniscates and the spiral of Archimedes, given by an
// equation or a graph: classify the curve, state its symmetry, find its
// zeros and maximum |r| over one trace, write its equation or sketch it.
//
// Wrong answers of multiple choice are the answers of rebuilt questions,
// mostly of the same kind of curve.
class MPolarGraphingGenerator
    : public MDeclaredModernGenerator<MPolarGraphingGenerator, MPolarGraphingOptions, MPolarGraphingOptionFields>,
      public MPolarGraphingOptionFields,
      public polarfigures::PolarGridSizes
{
    DECLARE_RUNTIME_CLASS(MPolarGraphingGenerator)

public:
    using Options = MPolarGraphingOptions;
    using Fields = MPolarGraphingOptionFields;

    static constexpr int kTypeCode = 511;
    static constexpr int32_t kOptionsSchema = 1;
    // Spacing after a question, twips.
    static constexpr int kLineSpace = 480;
    static constexpr int kWrittenSpace = 2200;
    static constexpr int kSketchSpace = 3000;
    // Rebuilds for a wrong answer that take another kind of curve, percent.
    static constexpr int kOtherCurvePercent = 20;

    MPolarGraphingGenerator();
    ~MPolarGraphingGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; the twelve
    // flags as bytes; int32 units, presentation. Loading refuses a newer
    // schema and a flag or choice outside its range, changing nothing; a
    // record with no curve or no task is repaired as the panel would.
    // A loaded record with no curve or no task is read as the panel would
    // have left it.
    void fieldsLoaded(Fields& fields) { fields.repairEmpty(); }

    // The build state of the last question.
    int m_nCurveType = 0;
    bool m_bRadians = true;
    const PolarCurve& curve() const { return m_curve; }

    // The answer lines of a curve for the tasks.
    static MMathList answerLines(const PolarCurve& c, const Fields& tasks, bool radians);
    // A polar graph with the curve's radius range and the angle unit; its
    // grid is not yet built.
    static std::unique_ptr<MPolarGraph> polarGraph(const char* name, double size, const PolarCurve& c,
                                                   bool radians);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // The panel's members with the panel's rules applied.
    Fields ruledOptions() const;

    // The kinds of finished graph the set keeps.
    enum Figure { kGivenFigure = 0, kKeyFigure = 1, kSmallFigure = 2 };
    // The curve of the parameters, built once per set: its zeros and
    // maxima are solved exactly.
    bool curveFor(const polarcurves::CurveParameters& parameters, PolarCurve& out);
    // A finished graph of the curve: from the set's kept graphs when one
    // was drawn from the same curve, units, kind and options.
    std::unique_ptr<MPolarGraph> keptGraph(int kind, const Fields& o, const std::function<std::unique_ptr<MPolarGraph>()>& build);

    PolarCurve m_curve;
    // The empty grids of this set's graphs, built once per window.
    MPolarGridCache m_grids;
    PolarFigureCache m_figures;
    std::map<polarcurves::CurveParameters, PolarCurve> m_curves;
    // The curves of the question being built: its own and its wrong
    // answers' so far.
    std::set<polarcurves::CurveParameters> m_offeredCurves;
};
