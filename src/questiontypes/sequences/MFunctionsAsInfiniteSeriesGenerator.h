#pragma once

#include "graphs/MEmptyPlaneCache.h"
#include "math/display/MExpressionInterval.h"
#include "math/expression/MExpression.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "model/MPreferences.h"
#include "questiontypes/sequences/MFunctionsAsInfiniteSeriesOptions.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MGeometryGraph;
class MMathList;

// Power series: one set asks one of eight kinds of question. The first
// three are about series: the power series of g(x) = t/(r + o·x²) found from
// the geometric series, with its interval of convergence (and, as options,
// a graph of g with a partial sum); e^x approximated by the fifth partial
// sum of its series; and sine or cosine of a multiple of π approximated
// the same way. The other five (complex numbers in exponential form,
// logarithms of negative numbers, exponential equations over the complex
// numbers) are built in MFunctionsAsInfiniteSeriesComplex.cpp.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MFunctionsAsInfiniteSeriesGenerator
    : public MDeclaredModernGenerator<MFunctionsAsInfiniteSeriesGenerator, MFunctionsAsInfiniteSeriesOptions,
                                      MFunctionsAsInfiniteSeriesOptionFields>,
      public MFunctionsAsInfiniteSeriesOptionFields
{
    DECLARE_RUNTIME_CLASS(MFunctionsAsInfiniteSeriesGenerator)

public:
    using Options = MFunctionsAsInfiniteSeriesOptions;

    static constexpr int kTypeCode = 5020;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question, or of one given a
    // graph to work on; free response otherwise leaves the answer's height
    // and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    static constexpr int kMaxDescriptionBytes = 55;
    // Draws of the series function or of the angle before a build gives up.
    static constexpr int kMaxDraws = 1000;
    // The narrowest interval of convergence a series question shows.
    static constexpr double kMinIntervalWidth = 0.75;
    // Sizes of the answer graph and of the graph given to work on.
    static constexpr double kAnswerGraphInches = 1.3;
    static constexpr double kBlankGraphInches = 2.0;

    MFunctionsAsInfiniteSeriesGenerator();
    ~MFunctionsAsInfiniteSeriesGenerator() override;

    // The declared fields, then the set's spacing for them.
    bool pullOptions() override;
    bool setAnswerFormat(int format) override;

    // The series of t/(r + o·x²) into the working members: false, setting
    // nothing, when its interval of convergence would not hold 0 strictly
    // inside or would be narrower than kMinIntervalWidth.
    bool setSeriesFunction(int t, int r, int o);
    // The typed text of the working ratio, which settles the whole answer.
    const CString& ratioText() const { return m_ratioText; }

    // The answer of kind 0: the series and its interval, as two lines
    // (text form) or as the label of a graph.
    MMathList seriesAnswerList(bool labelForm) const;
    // A square plane from -8 to 8 both ways, `inches` on a side.
    static std::unique_ptr<MGeometryGraph> makeSeriesGraph(double inches);
    // A copy of the set's empty plane of that size, built once.
    std::unique_ptr<MGeometryGraph> seriesGraph(double inches);
    // g in blue, then its sixth partial sum in red.
    void addSeriesCurves(MGeometryGraph& graph) const;

    // One factor b^(kz) + u of the exponential equations (k from kFrom to
    // kTo, u from -uTo to -uFrom and never the base), its two summands, and
    // the family of solutions of factor = 0: (ln u + πi + 2πin)/(k·ln b),
    // with the terms that are 0 or 1 left out.
    struct ExponentialFactor
    {
        MExpression power;
        MExpression constant;
        MExpression factor;
        MExpression solution;
        // u and k·ln b: two factors with equal values have equal solutions,
        // however the base and k are written.
        int constantValue = 0;
        double exponentScale = 0.0;
    };
    static ExponentialFactor makeExponentialFactor(const MExpression& base, int kFrom, int kTo, int uFrom, int uTo);

    // The answers of kinds 4 (other bases) and 5, from their drawn values:
    // b^(ci) = cos θ + i·sin θ with θ = c·ln b, both parts rounded to
    // thousandths; and log_b v of a negative v, ln|v| + πi for base e (base
    // 0), else (ln|v| + πi)/ln b with both parts rounded to thousandths.
    // The power has no answer when a part of it has no value.
    static std::optional<MExpression> imaginaryPowerAnswer(int base, double coefficient);
    static MExpression negativeLogAnswer(double value, int base);

    // Working values of the last build.
    const MExpression& function() const { return m_function; }
    const MExpression& ratio() const { return m_ratio; }
    const MExpression& sixthPartialSum() const { return m_sixthPartialSum; }
    const MExpressionInterval& convergenceInterval() const { return m_convergenceInterval; }
    double argument() const { return m_argument; }
    double approximation() const { return m_approximation; }

protected:
    // Multiple choice taken gives the set the compact spacing.
    void takeSpacing();
    void buildQuestion(bool forWrongChoice) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The kinds of series questions (0 to 2).
    void buildPowerSeriesQuestion(bool forWrongChoice);
    void buildPowerOfEQuestion();
    void buildSineCosineQuestion();
    // False when no draw suited within kMaxDraws. With skipBuilt a draw of
    // a function whose answer this question has already built is passed
    // over like an unsuitable one: its answer would equal one already
    // offered, which the question refuses, and a graphed answer is dear to
    // build.
    bool randomizeSeriesFunction(bool skipBuilt);

    // The complex kinds (3 to 7), in MFunctionsAsInfiniteSeriesComplex.cpp.
    void buildExponentialFormQuestion(bool forWrongChoice);
    void buildRectangularFormQuestion(bool forWrongChoice);
    void buildNegativeLogQuestion(bool forWrongChoice);
    void buildExponentialEquationQuestion(bool forWrongChoice);

    // Kinds 1 and 2: the exponent or the angle in radians, and the answer
    // rounded to thousandths.
    double m_argument = 0.0;
    double m_approximation = 0.0;
    // Kind 2: the angle as an exact multiple of π.
    MExpression m_angle;
    // Kind 0: g(x), 1 + q + ... + q⁵, q(x) with g = 1/(1 - q), the sum of
    // qⁿ from 0 to infinity, and the open interval where it converges.
    MExpression m_function;
    MExpression m_sixthPartialSum;
    MExpression m_ratio;
    MExpression m_series;
    MExpressionInterval m_convergenceInterval;
    CString m_ratioText;
    // Kind 0: every draw (t, r, o) worked out so far, suitable or not, with
    // its working members. A set draws from 144 and meets most of them many
    // times, for its questions and for the rebuilt problems of its choices;
    // simplifying the function, the ratio and the interval's ends again
    // costs far more than a copy.
    struct SeriesFunction
    {
        bool suitable = false;
        MExpression function;
        MExpression sixthPartialSum;
        MExpression ratio;
        MExpression series;
        MExpressionInterval convergenceInterval;
        CString ratioText;
    };
    std::map<std::array<int, 3>, SeriesFunction> m_seriesFunctions;
    static constexpr size_t kMaxSeriesFunctions = 256;
    // setSeriesFunction, worked out.
    bool workOutSeriesFunction(int t, int r, int o);
    // Kind 0: the draws (t, r, o) and the ratios (as typed text) of every
    // function whose answer the question being built has had so far, its
    // own answer first. The ratio settles the whole answer: the function is
    // 1/(1 - q), the interval is where |q| < 1.
    std::vector<std::array<int, 3>> m_builtDraws;
    std::vector<CString> m_builtRatios;
    // Kind 0 with the graph: the graphed answers built so far, by ratio.
    // Sampling two curves and measuring the plane is most of a question's
    // cost, and a set of 30 asks for 150 answers from a few dozen ratios.
    // The graphs depend on nothing else but the preferences they were
    // measured under; other preferences empty the store.
    struct KeptGraphedAnswer
    {
        CString ratio;
        MMathList answer;
    };
    std::vector<KeptGraphedAnswer> m_keptGraphedAnswers;
    std::optional<MPreferences> m_keptUnder;
    static constexpr size_t kMaxKeptGraphedAnswers = 64;
    // Kinds 6 and 7: the constants and k·ln b of the last full build. A
    // problem rebuilt for a wrong choice with the same values has the same
    // solutions written another way (base 4 with k = 1, base 2 with k = 2)
    // and is built again.
    std::vector<double> m_solutionKey;
    MEmptyPlaneCache m_emptyPlanes;
};
