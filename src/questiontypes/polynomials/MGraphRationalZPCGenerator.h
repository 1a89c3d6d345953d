#pragma once

#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MGraphRationalZPCOptions.h"
#include "questiontypes/polynomials/PolynomialGraphPlanes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CString;
class MGeometryGraph;
class MMathList;
class MSolutionSet;

// Graphs of rational functions: one f(x), either a / (x - h) + k or a
// quotient of products of linear factors with integer zeros from -4 to 4,
// drawn so that its curve stays in view on a plane from -8 to 8. A question
// asks for the graph, for chosen features (points of discontinuity, holes,
// horizontal asymptote, intercepts, domain, the one-sided limits at the
// vertical asymptotes, the end-behaviour asymptote) or both; the answer is
// the text of the features, or a small graph with that text beside it. The
// wrong choices are the answers of the reciprocal-type functions and of
// other functions.
//
// The set's saved fields are its MGraphRationalZPCOptionFields; the builders
// read the live options (the panel's fields once the set has its panel).
class MGraphRationalZPCGenerator
    : public MDeclaredModernGenerator<MGraphRationalZPCGenerator, MGraphRationalZPCOptions,
                                      MGraphRationalZPCOptionFields>,
      public MGraphRationalZPCOptionFields,
      public PolynomialGraphPlanes
{
    DECLARE_RUNTIME_CLASS(MGraphRationalZPCGenerator)

public:
    using Options = MGraphRationalZPCOptions;
    using Fields = MGraphRationalZPCOptionFields;

    static constexpr int kTypeCode = 5018;
    static constexpr int32_t kOptionsSchema = 1;
    // Integer roots come from -kRootBound..kRootBound.
    static constexpr int kRootBound = 4;
    // A drawn function stays within this at x = -kWindow, x = kWindow and
    // between two vertical asymptotes.
    static constexpr double kValueBound = 4.0;
    // Spacing after a question per unit of feature weight; with the graph
    // and no plane it is at least kGraphSpace.
    static constexpr int kSpacePerWeight = 400;
    // Budgets of the draw loops: functions drawn until one stays in view,
    // roots drawn until one fits the sets, factor-count draws; a build that
    // runs out asks for a restart, and the base gives up after its own
    // bounded restarts.
    static constexpr int kMaxFunctionDraws = 2000;
    static constexpr int kMaxRootDraws = 200;
    static constexpr int kMaxCommonFactorDraws = 50;
    // Wrong choices tried for one question before the other functions are
    // drawn in the general form; half the base's tries of one slot, so that
    // general functions still come in before a slot gives up.
    static constexpr int kForceGeneralAfterTries = kMaxTriesPerChoice / 2;

    // A rational function as plain numbers beside its expression: the
    // integer coefficients of numerator and denominator, constant first.
    // An exact fraction p/q, q > 0, in lowest terms.
    struct Fraction
    {
        long long p = 0;
        long long q = 1;
        MExpression expression() const;
        bool operator==(const Fraction& other) const { return p == other.p && q == other.q; }
        bool operator<(const Fraction& other) const { return p * other.q < other.p * q; }
    };
    struct Rational
    {
        MExpression function;
        std::vector<long long> numerator;
        std::vector<long long> denominator;
        // The real zeros of numerator and denominator as written, each as
        // often as its factor occurs, when they are known: then the holes,
        // asymptotes and zeros are read off them rather than solved for. A
        // quotient inside a quotient (the reciprocal of the simple form)
        // has undefined points of its own and leaves them to the engine.
        bool rootsKnown = false;
        std::vector<Fraction> numeratorRoots;
        std::vector<Fraction> denominatorRoots;
        // The value at x; NaN where the denominator vanishes.
        double at(double x) const;
    };
    // The holes, vertical asymptotes and zeros of f, sorted; false when
    // the engine could not find them.
    static bool findFeatures(const Rational& f, MSolutionSet& holes, MSolutionSet& asymptotes, MSolutionSet& zeros);

    MGraphRationalZPCGenerator();
    ~MGraphRationalZPCGenerator() override;

    // A loaded record that asks neither the graph nor a feature, or pairs
    // the planes wrongly, is repaired as the panel would.
    void fieldsLoaded(Fields& fields) { fields.keepWorkable(); }

    // The function of the last question built.
    const Rational& function() const { return m_function; }

    // The texts the live options give: the question's instruction, the
    // directions and the description.
    CString instructionText() const;
    CString directionsText() const;
    CString descriptionText() const;
    // The names of the features asked, joined as the texts read them.
    QString featureNames() const;

    // A function drawn under the live options (general when forceGeneral);
    // false when no draw stayed in view within the budget.
    bool randomFunction(bool forceGeneral, Rational& out);
    // The three root sets of a general draw: common roots (holes),
    // denominator-only roots and numerator-only roots, and the midpoint
    // between two vertical asymptotes where there is one; false when a draw
    // loop ran out.
    struct RootSets
    {
        std::vector<int> holes;
        std::vector<int> poles;
        std::vector<int> zeros;
        std::optional<double> midpoint;
    };
    static bool drawRootSets(int common, int poles, int zeros, RootSets& out);
    // The numerator and denominator of the roots times the leading factor.
    static Rational rationalFromRoots(const RootSets& sets, int lead, bool leadOnNumerator);
    static Rational simpleRational(int a, int h, int k);

    // The polynomial part of numerator / denominator, constant first (the
    // end-behaviour asymptote), and the limit at infinity when it is finite
    // (the horizontal asymptote).
    static std::vector<Fraction> polynomialPart(const Rational& f);
    static std::optional<Fraction> limitAtInfinity(const Rational& f);

    // The written features of f asked by the live options, one line each;
    // false when the engine could not find a feature.
    bool buildFeatureList(const Rational& f, MMathList& out);
    // The answer of f: its written features, or a plane with its graph and
    // those features beside it.
    bool buildAnswer(const Rational& f, MMathList& out);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The prompt; adds the blank plane and its red overlay with the
    // features to the question when the graph is asked on one.
    MMathList buildPrompt(const MMathList& features);
    void answerWithFeatures(const Rational& f, const MMathList& features, MMathList& out);
    void plotWithFeatures(MGeometryGraph& graph, const Rational& f, int plotSize, const MMathList* features);
    void addReciprocalChoices();

    Rational m_function;
    int m_nFeatureWeight = 0;
};
