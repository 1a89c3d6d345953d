#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "graphs/MPolarGridCache.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MPolarConicsOptions.h"
#include "questiontypes/polar/PolarFigureCache.h"
#include "questiontypes/polar/PolarFigureSizes.h"

#include <cstdint>
#include <functional>
#include <memory>

// Conic sections with a focus at the pole: an ellipse, parabola or
// hyperbola given by its polar equation r = ed/(1 ± e cos θ) or
// r = ed/(1 ± e sin θ) (in standard form, or with numerator and
// denominator multiplied by a common integer), by its eccentricity and
// directrix, or by its eccentricity and vertices. The tasks: the
// eccentricity, the directrix, the class, the equation in standard form
// and the graph on a polar grid.
//
// Wrong answers of multiple choice are the answers of rebuilt problems.
class MPolarConicsGenerator
    : public MDeclaredModernGenerator<MPolarConicsGenerator, MPolarConicsOptions, MPolarConicsOptionFields>,
      public MPolarConicsOptionFields,
      public polarfigures::PolarGridSizes
{
    DECLARE_RUNTIME_CLASS(MPolarConicsGenerator)

public:
    using Options = MPolarConicsOptions;
    using Fields = MPolarConicsOptionFields;

    static constexpr int kTypeCode = 512;
    static constexpr int32_t kOptionsSchema = 1;
    enum ConicType { Ellipse = 0, Parabola = 1, Hyperbola = 2 };
    // The denominator of the standard form: 1 + e cos θ, 1 − e cos θ,
    // 1 + e sin θ, 1 − e sin θ.
    enum Form { PlusCos = 0, MinusCos = 1, PlusSin = 2, MinusSin = 3 };
    // Twice the largest radius the grids show.
    static constexpr int kRadiusSpan = 14;
    // The equation under a key is smaller than the family's.
    static constexpr int kKeyFontSize = -180;
    // Space after a question, twips.
    static constexpr int kLineSpace = 480;
    static constexpr int kSketchSpace = 3000;
    static constexpr int kWrittenSpace = 1400;
    // Draws of the eccentricity before a build gives up; some eccentricity
    // of every type suits every directrix distance, so this is not reached.
    static constexpr int kMaxEccentricityDraws = 1000;

    MPolarConicsGenerator();
    ~MPolarConicsGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; the nine
    // flags as bytes (any non-zero byte is true); int32 unitsChoice,
    // complexity. Loading refuses a newer schema and a flag or choice
    // outside its range, changing nothing; the rest is read as the panel
    // would leave it.
    // A loaded record is read as the panel would have left it.
    void fieldsLoaded(Fields& fields) { fields.applyRules(); }

    // The problem of the last build.
    int useRadians = 1;
    int conicType = Ellipse;
    double eccentricity = 0.5;
    int equationForm = PlusCos;
    int multiplier = 1;
    int directrixDistance = 1;

    // Whether e is the eccentricity of a conic of the type.
    static bool suitsType(int type, double e);
    // The reduced quotient of two integers, simplified; an invalid
    // expression when the denominator is 0.
    static MExpression quotient(int numerator, int denominator);
    // The vertex quotients of e and d: near ed/(1 + e), far −ed/(1 − e)
    // (invalid for a parabola), from e and ed to tenths.
    static MExpression nearVertex(double e, int d);
    static MExpression farVertex(double e, int d);
    // r = (k·e·d)/(k ± k·e·trig θ), unsimplified.
    static MExpression polarEquation(double e, int d, int form, int k);
    // x = ±d or y = ±d.
    static MMathObject directrix(int form, int d);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // The panel's members with the panel's rules applied.
    Fields ruledOptions() const;

private:
    // The kinds of finished graph the set keeps.
    enum Figure { kKeyFigure = 0, kSmallFigure = 1 };
    // A finished graph of the conic of this build in the form given: from
    // the set's kept graphs when one was drawn from the same conic, units,
    // kind and options.
    std::unique_ptr<MPolarGraph> keptGraph(int kind, const Fields& o, int form,
                                           const std::function<std::unique_ptr<MPolarGraph>()>& build);

    // The empty grids of this set's graphs, built once per window.
    MPolarGridCache m_grids;
    PolarFigureCache m_figures;
};
