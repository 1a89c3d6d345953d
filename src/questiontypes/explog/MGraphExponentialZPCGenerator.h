#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/explog/ExpLogQuestionGenerator.h"
#include "questiontypes/explog/MGraphExponentialZPCOptions.h"

#include "model/MPreferences.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class MExpQuestion;
class MGeometryGraph;
class MLabel;

// Graphs of exponential functions: every question is built from one
// f(x) = a·b^(x + h) + k. In the sketching form the question gives the
// equation and the answer is the graph; in the equation-writing form the
// question shows the graph and the answer is the equation. Either form can
// also ask for the domain, range, intercepts, asymptote, end behaviour and
// the interval of increase or decrease. The wrong choices are other
// exponential functions, drawn as graphs or written as equations.
class MGraphExponentialZPCGenerator
    : public ExpLogQuestionGenerator<MGraphExponentialZPCGenerator, MGraphExponentialZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGraphExponentialZPCGenerator)
    friend class ExpLogQuestionGenerator<MGraphExponentialZPCGenerator, MGraphExponentialZPCOptions>;

public:
    static constexpr int kTypeCode = 584;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // The set's spacing, and the spacing after a sketching question that
    // brings no plane to draw on.
    static constexpr int kSpacing = 400;
    static constexpr int kSketchSpacing = 2500;
    // The sides of the question's large plane and of the graph choices.
    static constexpr double kLargeGraphInches = 2.8;
    static constexpr double kSmallGraphInches = 1.3;

    // Bounds of the loops that draw until something suits: whole questions,
    // draws of one function until its x-intercept is an integer or absent,
    // and attempts at one wrong choice; after kWidenAfterAttempts refused
    // attempts at one choice, multipliers other than 1 join in.
    static constexpr int kMaxBuildAttempts = 20;
    static constexpr int kMaxParameterDraws = 1000;
    static constexpr int kMaxChoiceAttempts = 400;
    static constexpr int kWidenAfterAttempts = 20;
    // Redraws of a function this set has built a question of already.
    static constexpr int kMaxRepeatRedraws = 50;

    MGraphExponentialZPCGenerator();
    ~MGraphExponentialZPCGenerator() override;

    static int spacingFor(const OptionValues& options);
    // The equation-writing form always shows its graph and never uses base
    // e, as the panel makes it; a record that says otherwise is read so.
    void fieldsTaken(OptionValues& fields);

    // --- The steps of a question, public for the tests ---

    // Draws a, b, h and k under the live options into the working members
    // and their signature values (1000 times each, rounded); with widen a
    // multiplier other than 1 may come even when no multiplier is asked.
    // False when the live options are out of range or no draw passed the
    // x-intercept test within the bound.
    bool drawParameters(std::array<int, 4>& signature, bool widen);
    // a·b^(x + h) + k of the working members, written without a factor 1
    // and without zero shifts; the members are simplified first.
    MExpression buildFunction();
    // The window of a graph of a·b^(x + h) + k: x from -7 - h to 7 - h, and
    // twenty units of y on the side of the asymptote y = k that the curve
    // is on.
    static void setGraphWindow(MGeometryGraph& graph, const MExpression& a, const MExpression& b,
                               const MExpression& h, const MExpression& k);
    // Lines 0 to 4 of the list: domain and range, intercepts, asymptote,
    // end behaviour, increase or decrease, of the working function. False
    // when the x-intercept cannot be written.
    bool appendCharacteristics(MMathList& list, int notation);
    // The function's name: "f(x)" in the f(x) notation, else "y".
    static MExpression functionName(int notation);

    // The working parameters.
    const MExpression& multiplier() const { return m_multiplier; }
    const MExpression& base() const { return m_base; }
    const MExpression& horizontalShift() const { return m_horizontalShift; }
    const MExpression& verticalShift() const { return m_verticalShift; }
    void setParametersForTesting(const MExpression& a, const MExpression& b, const MExpression& h,
                                 const MExpression& k);
    // A smaller bound of attempts per wrong choice, for tests: with 0 no
    // wrong choice is ever placed.
    void setMaxChoiceAttemptsForTesting(int attempts) { m_maxChoiceAttempts = attempts; }
    // The number of refused attempts of the last question's wrong choices,
    // for tests.
    int lastRefusedAttempts() const { return m_refusedAttempts; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // Changes the working parameters into another function; false when no
    // function could be drawn.
    bool changeParameters(bool widen);
    // The choice of the working function; false when its characteristics
    // cannot be written.
    bool buildChoice(MMathList& list);
    // A small graph of the function with the label under it, on the text line.
    std::unique_ptr<MGeometryGraph> smallGraph(const MExpression& function, const MMathList& label);
    // A coordinate plane with its axes for the working function's window, of
    // the side in inches: a copy of one made once for that window, so that
    // only the curves are drawn afresh. Kept under the preferences it was
    // drawn with (the line thickness); other preferences empty the store.
    std::unique_ptr<MGeometryGraph> planeWithAxes(double inches);
    // Values of the working function at a few points: two functions are
    // the same when they agree there.
    bool sampleValues(std::array<double, 4>& out) const;
    bool isNewFunction(const std::array<double, 4>& values) const;

    // The label most recently put on a graph while a question is built.
    MLabel* m_lastLabel = nullptr;
    // Working members, rebuilt by every draw and never saved.
    MExpression m_multiplier;
    MExpression m_base;
    MExpression m_horizontalShift;
    MExpression m_verticalShift;
    // The values of the functions the question's choices show.
    std::vector<std::array<double, 4>> m_choiceFunctions;
    int m_maxChoiceAttempts = kMaxChoiceAttempts;
    // The signatures of the functions this set (or this worker's copy of
    // it) has built questions of: a set takes each function once, so a
    // repeat is drawn again before its graphs are drawn for nothing.
    std::set<std::array<int, 4>> m_builtFunctions;
    std::map<std::array<int, 5>, std::unique_ptr<MGeometryGraph>> m_planes;
    std::optional<MPreferences> m_planesUnder;
    int m_refusedAttempts = 0;
};
