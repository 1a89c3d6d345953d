#pragma once

#include "graphs/MEmptyPlaneCache.h"
#include "math/display/MMathList.h"
#include "math/display/MPiecewiseFunction.h"
#include "math/expression/MExpression.h"
#include "math/values/MIntPolynomial.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/functions/MPieceFactsCache.h"
#include "questiontypes/functions/MPiecewiseFunctionsOptions.h"

#include <array>
#include <memory>
#include <vector>

class MGeometryGraph;

// Graphing piecewise functions: f(x) = { piece if condition, ... } of two or
// three pieces of the enabled kinds, answered by its graph with filled dots
// where a piece includes its end and open circles where it leaves it out.
// Wrong graphs show the same pieces with other ends, or a related function
// (new pieces on the same domains, now and then on new ones).
//
// A domain is a range (low, low closed, high, high closed); a low below
// -7.5 stands for minus infinity and a high above 7.5 for plus infinity.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MPiecewiseFunctionsGenerator
    : public MDeclaredSpacedModernGenerator<MPiecewiseFunctionsGenerator, MPiecewiseFunctionsOptions,
                                            MPiecewiseFunctionsFlags>,
      public MPiecewiseFunctionsFlags
{
    DECLARE_RUNTIME_CLASS(MPiecewiseFunctionsGenerator)

public:
    using Options = MPiecewiseFunctionsOptions;

    static constexpr int kTypeCode = 592;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question, or of one given a
    // graph to work on; free response otherwise leaves the answer's height
    // and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Bounds of drawPieces: tries of one kind for one piece, kinds drawn for
    // one piece, and whole functions drawn again for a jump too small to see.
    // Past them the build asks for a restart.
    static constexpr int kTriesPerKind = 14;
    static constexpr int kMaxKindsPerPiece = 40;
    static constexpr int kMaxFunctionDraws = 60;
    // Domain ends at infinity, and the test for them.
    static constexpr double kMinusInfinity = -8.0;
    static constexpr double kPlusInfinity = 8.0;
    static constexpr double kInfinityBound = 7.5;

    // The shapes a domain takes.
    enum DomainShape { LeftRay, RightRay, Interval, SinglePoint, WholeLine };

    MPiecewiseFunctionsGenerator();
    ~MPiecewiseFunctionsGenerator() override;

    static DomainShape shapeOf(const MSolveRange& domain);

    // The steps of a build, on the working members below.
    void drawDomains();
    // False when no function suited within the bounds.
    bool drawPieces();
    MExpression drawPiece(int kind, const MSolveRange& domain) const;
    bool pieceFitsWindow(const MExpression& piece, const MSolveRange& domain) const;
    // pieceFitsWindow, worked out.
    bool pieceFitsWindowUncached(const MExpression& piece, const MSolveRange& domain) const;
    // Where the piece has vertical asymptotes.
    static std::vector<double> asymptotesOf(const MExpression& piece);
    // Every value of the piece over [low, high] within the window, and some
    // value inside; the stretch is pulled away from an asymptote at an end.
    static bool valuesWithinWindow(const MExpression& piece, double low, double high);
    static bool valuesWithinWindow(const MExpression& piece, const std::vector<double>& asymptotes, double low,
                                   double high);
    bool hasSmallJump() const;
    void resolveSharedEndpoints();
    void buildConditions();
    void buildFunction();

    // Working members: the last build's function.
    int m_nPieceCount = 2;
    bool m_bHasGap = false;
    std::array<MSolveRange, 3> m_domains{};
    std::array<MExpression, 3> m_pieces{};
    std::array<MMathList, 3> m_conditions{};
    MPiecewiseFunction m_function;
    MExpression m_functionName;

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    // Never asked for: the wrong choices are rebuilt problems.
    void makeWrongChoice(MMathList& out) override;

    // The function on a plane from -8 to 8 both ways, `side` twips square,
    // sitting on a text line.
    // The answer plane with the function drawn, its curves kept in
    // m_answerCurves for the end candidates.
    std::unique_ptr<MGeometryGraph> answerGraph();
    // A copy of the curves with the function's end dots.
    static std::unique_ptr<MGeometryGraph> withEndDots(const MGeometryGraph& curves,
                                                       const MPiecewiseFunction& function);
    // The blank plane to work on and the function drawn for the key.
    void addBlankGraph();
    // The same pieces with other open and closed ends.
    void addEndCandidates();

private:
    // The empty answer plane and blank plane, copied for every graph: a
    // question draws four or five, and their axes, grid and numbers cost as
    // much as the curves.
    MEmptyPlaneCache m_emptyPlanes;
    // What the set learned of each piece it drew: most pieces come back many
    // times over a set, each tried against a stretch and compared with its
    // neighbour.
    mutable MPieceFactsCache m_pieceFacts;
    // The curves of the question's function on the answer plane: candidates
    // that move only the ends share them, and one drawn only when it is
    // offered keeps them.
    std::shared_ptr<const MGeometryGraph> m_answerCurves;
};
