#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MGraphTrigOptionsZPC.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MExpQuestion;
class MGeometryGraph;

// Graphs of trigonometric functions: every question shows one
// y = A·f(Bθ + C) + D, f one of the six functions, in degrees or in radians
// for the whole set, and asks for its graph, for some of its properties
// (amplitude, period, phase shift, vertical shift, minimum and maximum, two
// vertical asymptotes, the transformations that make it from f(θ)), or for
// both. Graph answers are small planes with the asked properties beside the
// curve; a graphing set can give a blank plane to draw on, with the curve in
// red over it in the key.
//
// The options live twice: as the set's saved fields and as its live options
// (the panel's fields once it has its panel), which the builders read, so
// that samples follow the controls.
class MGraphTrigGeneratorZPC : public MDeclaredOptionsGenerator<MGraphTrigGeneratorZPC, MGraphTrigOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MGraphTrigGeneratorZPC)

public:
    using Fields = MGraphTrigOptionFields;

    // Function numbers, as the expression engine's trigonometric builders
    // take them.
    enum Function : int { Sine = 0, Cosine = 1, Tangent = 2, Cosecant = 3, Secant = 4, Cotangent = 5 };
    static constexpr int kFunctionCount = 6;

    static constexpr int kTypeCode = 555;
    static constexpr int32_t kOptionsSchema = 1;
    // Angle units as display codes.
    static constexpr int kDegreeCode = 90;
    static constexpr int kRadianCode = 91;

    // Plane sizes in twips: a graph choice, and the blank plane with its
    // overlay.
    static constexpr int kSmallPlaneTwips = 1872;
    static constexpr int kLargePlaneTwips = 2880;
    static constexpr int kYRange = 6;

    // Spacing after a question: with the blank plane (and the base); per
    // property line without a graph; with a graph but no plane, at least
    // kGraphSpace or kGraphLineSpace a line.
    static constexpr int kBaseSpace = 480;
    static constexpr int kTextLineSpace = 700;
    static constexpr int kGraphSpace = 2400;
    static constexpr int kGraphLineSpace = 400;

    // Tries of one wrong choice before the question is given up, far above
    // what an ordinary set needs (a handful), and whole builds before the
    // question fails.
    static constexpr int kMaxChoiceAttempts = 2000;
    static constexpr int kMaxBuildAttempts = 3;
    // The widest window, in degrees: periods beyond it (a B far smaller than
    // any the options draw) still get a plane of bounded size.
    static constexpr double kWidestWindowDegrees = 7200.0;

    MGraphTrigGeneratorZPC();
    ~MGraphTrigGeneratorZPC() override;

    // The record is the declared one (kFields): the 23 option ints in
    // saved order, each 0 or 1. Every taken record, loaded or pulled, is
    // repaired by the panel's rules when the panel could not have made it
    // (no function, nothing asked).
    void fieldsTaken(OptionValues& fields) { fields.applyRules(); }
    // Null when the bounded builds all gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // Pulled options give the set the spacing of their questions; an answer
    // format leaves it.
    bool pullOptions() override;

    const Fields& savedOptions() const { return m_fields; }
    const Fields& liveOptions() const { return *m_options; }
    // The spacing after each question under the given options.
    static int spacingFor(const Fields& options);

    // --- The steps of a question, public for the tests ---

    // The function number, unit, coefficients and variable of a question.
    void prepareProblem();
    // A, B, C, D under the live options (for a wrong choice: one
    // transformation of any of the four when graphing, up to four else).
    void drawCoefficients(bool forWrongChoice);
    // y = A·f(Bθ + C) + D, without a factor 1 or a zero shift.
    MExpression buildFunction(int function, const MExpression& a, const MExpression& b, const MExpression& c,
                              const MExpression& d);
    MMathList buildPrompt();
    MMathList buildAnswer(int function, const MExpression& a, const MExpression& b, const MExpression& c,
                          const MExpression& d);

    // The plane for the current B: x from -45 degrees to the larger of 360
    // and 1.5 periods (or balanced about 0), y from -6 to 6, in the
    // question's unit.
    std::unique_ptr<MGeometryGraph> makeGraph(bool small) const;
    // The window of makeGraph, in degrees, for a B of this value.
    static void windowDegrees(double bValue, int function, int domain, double& xMin, double& xMax);
    // The curve (when graphing) and the label of the asked properties.
    void drawOnGraph(MGeometryGraph& graph, int function, const MExpression& a, const MExpression& b,
                     const MExpression& c, const MExpression& d);
    MMathList propertyText(int function, const MExpression& a, const MExpression& b, const MExpression& c,
                           const MExpression& d) const;
    MMathList phaseShiftText(const MExpression& b, const MExpression& c) const;
    static MMathList verticalShiftText(const MExpression& d);
    MMathList transformationText(int function, const MExpression& a, const MExpression& b, const MExpression& c,
                                 const MExpression& d) const;
    MSolutionSet verticalAsymptotes(int function, const MExpression& b, const MExpression& c) const;
    static bool valueLess(const MExpression& x, const MExpression& y);

    // The working problem.
    int function() const { return m_nFunction; }
    int angleUnit() const { return m_nAngleUnit; }
    const MExpression& a() const { return m_a; }
    const MExpression& b() const { return m_b; }
    const MExpression& c() const { return m_c; }
    const MExpression& d() const { return m_d; }
    void setProblemForTesting(int function, int angleUnit, const MExpression& a, const MExpression& b,
                              const MExpression& c, const MExpression& d);
    // A smaller bound of tries per wrong choice, for tests.
    void setMaxChoiceAttemptsForTesting(int attempts) { m_maxChoiceAttempts = attempts; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    // Values of y at a few angles (in the question's unit), with poles and
    // undefined values as NaN: a wrong graph showing a curve already shown
    // is that choice again.
    std::vector<double> curveValues(int function, const MExpression& a, const MExpression& b,
                                    const MExpression& c, const MExpression& d) const;
    bool isNewCurve(const std::vector<double>& values) const;
    // Offers a candidate at the index; for graph answers, only when its
    // curve is not one shown already.
    bool offerChoice(MExpQuestion& question, int index, int function, const MExpression& a,
                     const MExpression& b, const MExpression& c, const MExpression& d);

    // Working members, rebuilt for every question and never saved.
    int m_nFunction = Sine;
    int m_nAngleUnit = kDegreeCode;
    MExpression m_a;
    MExpression m_b;
    MExpression m_c;
    MExpression m_d;
    MExpression m_variable;
    int m_nFindLines = 0;
    std::unique_ptr<MGeometryGraph> m_pWorkGraph;
    std::unique_ptr<MGeometryGraph> m_pAnswerOverlay;
    std::vector<std::vector<double>> m_shownCurves;
    // Planes with their axes, grid and numbers, one for each window, unit
    // and size drawn so far: a question draws seven, mostly of one window,
    // and a copy costs less than building the axes again. Kept under the
    // preferences they were drawn with (the line thickness); other
    // preferences empty the store. Each worker's copy of the set has its own.
    mutable std::map<std::array<int, 4>, std::unique_ptr<MGeometryGraph>> m_planes;
    mutable std::optional<MPreferences> m_planesUnder;
    int m_maxChoiceAttempts = kMaxChoiceAttempts;
};
