#pragma once

#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "model/MPreferences.h"
#include "questiontypes/trigidentities/MInverseTrigFunctionsOptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MGeometryGraph;
class MMathList;
struct MSolveRange;

// Inverse trigonometric functions: the exact value of an inverse function at
// a special value, the graph of a shifted or stretched inverse function, the
// exact value of a composition of a trigonometric function with an inverse
// one (either way round), the graph of such a composition, and such a
// composition rewritten as an algebraic expression in x. The graphs may
// carry their domain and range, and may come with a blank plane to draw on
// whose key is the curve in red. Angles are answered in
// radians, as exact multiples of π. Function numbers are 0 sine, 1 cosine,
// 2 tangent, 3 cosecant, 4 secant, 5 cotangent, and alike for the inverses.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MInverseTrigFunctionsGenerator
    : public MDeclaredSpacedModernGenerator<MInverseTrigFunctionsGenerator, MInverseTrigFunctionsOptions,
                                            MInverseTrigFunctionsOptionFields>,
      public MInverseTrigFunctionsOptionFields
{
    DECLARE_RUNTIME_CLASS(MInverseTrigFunctionsGenerator)

public:
    using Options = MInverseTrigFunctionsOptions;
    using Fields = MInverseTrigFunctionsOptionFields;

    static constexpr int kTypeCode = 563;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Draws of a function pair before a build asks for a restart. A pair
    // that suits turns up within a few draws; only options that leave no
    // pair at all exhaust it.
    static constexpr int kMaxPairDraws = 200;
    // The right triangle of a composition with the inverse inside.
    static constexpr int kTriangleSizeLimit = 20;
    static constexpr int kTriplePercent = 15;

    MInverseTrigFunctionsGenerator();
    ~MInverseTrigFunctionsGenerator() override;

    // The record is the declared one (kFields): bytes reciprocal inverses,
    // blank graph, domain and range of the two graph kinds; int32 function
    // order, complexity; byte avoid composing inverses.


    // An exact argument of the inverse function: for sine and cosine one of
    // 0, 1/2, √2/2, √3/2, 1; tangent and cotangent 0, √3/3, 1, √3; cosecant
    // and secant 1, 2, 2√3/3, √2; negated with `negativePercent` per cent
    // chance, simplified.
    static MExpression randomExactInverseTrigArgument(int function, int negativePercent);
    // The special angles (degrees) of the inverse function's principal
    // range that are offered as wrong answers, in their order.
    static const std::vector<int>& principalCandidateAngles(int function);
    // The exact values of the function at special angles, in their order:
    // the value sets of a composition with the inverse outside.
    static std::vector<MExpression> exactValueSet(int function);
    // The ratio of the triangle whose sides are written in x for the outer
    // function of trig(inverse(x)).
    static MExpression rewriteAnswer(int outer, int inner);
    // Whether the rewrite may pair the outer function with the inner
    // inverse: the inverse cosecant only with sine and cosecant, the
    // inverse secant only with cosine and secant.
    static bool rewritePairAllowed(int outer, int inner, bool avoidComposingInverses);

    // The domain and range texts of the graphs. `functionDomain` and
    // `functionRange` are those of arcF(k·x + l) + h (k positive);
    // `compositionDomain` and `compositionRange` those of trig_d(inverse_c(x))
    // (inside) or inverse_c(trig_d(x)). Each starts with "Domain: " or
    // "Range: ".
    static MMathList functionDomain(int function, int shift, const MExpression& coefficient);
    static MMathList functionRange(int function, int verticalShift);
    static MMathList compositionDomain(bool inside, int trig, int inverse);
    static MMathList compositionRange(bool inside, int trig, int inverse);
    // Whether the two functions of x have the same graph on the plane's
    // window: defined at the same sample points, with the same values
    // there. The samples take in the multiples of π/12 on a radian axis.
    static bool sameGraph(const MExpression& a, const MExpression& b, bool radianAxis);

    int currentFunction = 0;
    int innerFunction = 0;

protected:
    void buildQuestion(bool keep) override;
    void setDefaultDirections() override;

    // An inverse function as the options allow: 0 to 5 with the reciprocal
    // inverses, else 0 to 2.
    int drawInverseFunction() const;
    void buildEvaluation();
    void buildCompositionValue(bool keep);
    void buildRewrite(bool keep);
    void buildFunctionGraph(bool keep);
    void buildCompositionGraph(bool keep);
    // The answer graph of E (drawn through `plotted`, its values as the
    // plane reads them) with its domain and range when asked, sampled only
    // on the pieces of the x axis given (all of it when none); unless keep, the prompt
    // y = E and, when asked, the blank plane with the red key. A rebuilt
    // graph equal to the question's asks for a restart; one equal to a wrong
    // answer's on the same axes is a repeat.
    void graphAnswer(const MExpression& e, const MExpression& plotted, int xUnits, int yUnits, bool domainRange,
                     MMathList domain, MMathList range, bool keep, const std::vector<MSolveRange>& pieces);

private:
    // A plane with its axes, grid and numbers, copied from one made once per
    // size and units under the current preferences (the axes are the
    // slowest part of a graph to make).
    std::unique_ptr<MGeometryGraph> planeWithAxes(double plot, int xUnits, int yUnits);

    std::map<int, std::unique_ptr<MGeometryGraph>> m_planes;
    std::optional<MPreferences> m_planesUnder;
    // The function the question graphs, which the graphs rebuilt for its
    // wrong answers must differ from.
    MExpression m_graphed;
    // The functions of the wrong answers offered so far, with their axes.
    // Two forms of one function (sec(asin x) and csc(acos x)) draw figures
    // that compare equal only while their values agree to the last bits,
    // which they need not.
    struct OfferedGraph
    {
        MExpression function;
        int xUnits;
        int yUnits;
    };
    std::vector<OfferedGraph> m_offeredGraphs;
};
