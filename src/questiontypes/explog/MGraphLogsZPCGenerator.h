#pragma once

#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "model/MPreferences.h"
#include "questiontypes/explog/MGraphLogsZPCOptions.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MExpQuestion;
class MGeometryGraph;

// Graphs of logarithmic functions: every question shows one
// f(x) = log_b(a·x − h) + k and asks for a sketch of its graph, for its
// domain and range, or for both. Answers and wrong choices are small graphs
// of related logarithms (the shift the wrong way, the vertical shift
// negated, the base reflected to 1/b) or two-line domain-and-range
// statements; a sketching question can bring a blank plane to draw on and a
// red overlay of the curve for the key.
class MGraphLogsZPCGenerator
    : public MDeclaredOptionsGenerator<MGraphLogsZPCGenerator, MGraphLogsZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MGraphLogsZPCGenerator)

public:
    static constexpr int kTypeCode = 587;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // Spacing after a question (and the set's): statements only, graphs
    // with a blank plane beside them, graphs without one.
    static constexpr int kStatementSpacing = 1400;
    static constexpr int kPlaneSpacing = 480;
    static constexpr int kNoPlaneSpacing = 2400;
    // Sides of the blank plane and of the graph choices, in twips.
    static constexpr double kWorkPlot = 2880.0;
    static constexpr double kChoicePlot = 1872.0;
    static constexpr int kWindow = 8;
    // Random candidates offered after the fixed wrong choices. They always
    // come to an end by themselves (eleven shifts give more answers than
    // the four choices missing); the bound only keeps a damaged state from
    // holding a worker.
    static constexpr int kMaxFallbackOffers = 2000;

    MGraphLogsZPCGenerator();
    ~MGraphLogsZPCGenerator() override;

    // Null when a build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    static int spacingFor(const OptionValues& options);

    // --- The steps of a question, public for the tests ---

    // Draws b, a, h and k under the live options into the working members.
    void drawParameters();
    // log_b(a·x − h) + k, the argument simplified, without a zero k.
    static MExpression makeFunction(const MExpression& b, const MExpression& a, const MExpression& h,
                                    const MExpression& k);
    // "Domain: " x > h/a (x < h/a for a negative a) and "Range: " all reals
    // on two lines; swapped, the two statements trade places.
    static MMathList domainRangeStatement(const MExpression& a, const MExpression& h, bool swap);
    // The answer for these parameters: the statement, or a small graph of
    // the function (with its statement beside it when both are asked).
    MMathList answerFor(const MExpression& b, const MExpression& a, const MExpression& h, const MExpression& k,
                        bool swap);

    // The working parameters of the last question.
    const MExpression& base() const { return m_base; }
    const MExpression& coefficient() const { return m_coefficient; }
    const MExpression& shift() const { return m_shift; }
    const MExpression& verticalShift() const { return m_verticalShift; }
    const MExpression& function() const { return m_function; }
    void setParametersForTesting(const MExpression& b, const MExpression& a, const MExpression& h,
                                 const MExpression& k);
    // A smaller bound of fallback offers, for tests.
    void setMaxFallbackOffersForTesting(int offers) { m_maxFallbackOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    // The candidate for these parameters at the next free choice; true when
    // the question took it. Graphs of a function already shown are refused
    // before they are drawn.
    bool offerChoice(MExpQuestion& question, int& next, const MExpression& b, const MExpression& a,
                     const MExpression& h, const MExpression& k, bool swap);
    void addWrongChoices(MExpQuestion& question, int& next);
    void drawOnGraph(MGeometryGraph& graph, const MExpression& b, const MExpression& a, const MExpression& h,
                     const MExpression& k, double plot);
    // A plane of the window with its axes, of the side in twips: a copy of
    // one made once, so that only the curves are drawn afresh. Kept under
    // the preferences it was drawn with (the line thickness).
    std::unique_ptr<MGeometryGraph> planeWithAxes(double plot);
    void setTexts(MExpQuestion& question);

    // Working members, rebuilt for every question and never saved.
    MExpression m_base;
    MExpression m_coefficient;
    MExpression m_shift;
    MExpression m_verticalShift;
    MExpression m_function;
    int m_answerLines = 0;
    // (b, h, k) of the graphs the question shows, as numbers: the
    // coefficient is the question's own, so equal triples draw one curve.
    std::vector<std::array<double, 3>> m_shownGraphs;
    std::map<int, std::unique_ptr<MGeometryGraph>> m_planes;
    std::optional<MPreferences> m_planesUnder;
    int m_maxFallbackOffers = kMaxFallbackOffers;
};
