#pragma once

#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MGraphPolyFunctionsZPCOptions.h"
#include "questiontypes/polynomials/PolynomialGraphPlanes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MGeometryGraph;
class MMathList;

// Graphs of polynomial functions: one f(x) of degree 2 to 5 and any of six
// parts asked about it (sketch the graph, the maximum number of turns, the
// real zeros with their multiplicities, the x-intercepts where the graph
// crosses the x-axis, those where it does not, the end behaviour as two
// limits). A question that asks for zeros or intercepts shows a product of
// linear factors with integer or half-integer zeros; any other shows one of
// a fixed shape per degree whose turning points lie in view.
//
// The set's saved fields are its MGraphPolyFunctionsZPCOptionFields; the
// builders read the live options (the panel's fields once the set has its
// panel), never the saved copies.
class MGraphPolyFunctionsZPCGenerator
    : public MDeclaredSpacedModernGenerator<MGraphPolyFunctionsZPCGenerator, MGraphPolyFunctionsZPCOptions,
                                            MGraphPolyFunctionsZPCOptionFields>,
      public MGraphPolyFunctionsZPCOptionFields,
      public PolynomialGraphPlanes
{
    DECLARE_RUNTIME_CLASS(MGraphPolyFunctionsZPCGenerator)

public:
    using Options = MGraphPolyFunctionsZPCOptions;
    using Fields = MGraphPolyFunctionsZPCOptionFields;

    static constexpr int kTypeCode = 5011;
    static constexpr int32_t kOptionsSchema = 1;
    // A factored polynomial is kept only when its curve passes through the
    // planes' square (PolynomialGraphPlanes) in one piece.
    // A factored polynomial's expanded coefficients stay within this.
    static constexpr int kCoefficientBound = 20;
    // Factored polynomials tried, and degrees drawn, before a build gives up
    // and asks for a restart.
    static constexpr int kMaxFactoredDraws = 400;
    static constexpr int kMaxDegreeDraws = 200;
    // New polynomials drawn for one wrong graph until one differs.
    static constexpr int kMaxOtherPolynomialDraws = 20;
    // Spacing after a question per written part without the graph.
    static constexpr int kSpacePerTextPart = 700;
    // A multiple-choice question lists its choices under it and needs no
    // room to work in.
    static constexpr int kCompactAnswerSpace = 250;

    MGraphPolyFunctionsZPCGenerator();
    ~MGraphPolyFunctionsZPCGenerator() override;

    // A loaded record with no degree or no part asked is repaired as the
    // panel would.
    void fieldsLoaded(Fields& fields) { fields.keepWorkable(); }

    // The description and the directions the live options give.
    CString descriptionText() const;
    CString directionsText() const;

    // The polynomial of the last build (after the wrong answers, possibly
    // another of the same degree).
    const MExpression& polynomial() const { return m_polynomial; }

    // A polynomial of the degree, from the factored family when the live
    // options ask for zeros or intercepts, else the shaped family; false
    // when the factored family's budget ran out.
    bool randomPolynomial(int degree, bool negate, MExpression& out);
    // One product of linear factors as plain numbers: x when withX, then
    // (a·x - r)^m for each factor, negated when negative.
    struct FactoredDraw
    {
        struct Factor
        {
            int a = 1;
            int r = 0;
            int m = 1;
        };
        bool withX = false;
        bool negative = false;
        std::array<Factor, 5> factors = {};
        int count = 0;
        // The value at x.
        double at(double x) const;
        // The expanded coefficients' largest absolute value.
        long long largestCoefficient() const;
        // The product as an expression, unsimplified.
        MExpression expression() const;
    };
    // One product of linear factors of the degree, negated when asked.
    static FactoredDraw drawFactored(int degree, bool negate);
    static MExpression randomFactoredPolynomial(int degree, bool negate)
    {
        return drawFactored(degree, negate).expression();
    }
    // The window test of staysInView on the plain numbers, with the same
    // samples: most draws are refused, and this refuses them without
    // building an expression.
    static bool drawStaysInView(const FactoredDraw& draw);
    // The shaped polynomial of the degree, simplified.
    static MExpression shapedPolynomial(int degree, bool negate);
    // The factored family's test: the curve enters and leaves the square
    // -kWindow..kWindow exactly once.
    static bool staysInView(const MExpression& p);

    // Factored polynomials refused, over every build of this set (for the
    // benchmark); counted on the building thread's copy.
    uint64_t rejectedDraws() const { return m_nRejectedDraws; }
    uint64_t acceptedDraws() const { return m_nAcceptedDraws; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The prompt; adds the blank plane and its answer curve to the question
    // when the graph is asked on one.
    MMathList buildPrompt();
    MMathList buildAnswer(const MExpression& p, bool perturb);
    void plotOnGraph(MGeometryGraph& plane, const MExpression& p, int size);
    MMathList buildTextAnswer(const MExpression& p, bool perturb);
    MMathList limitLine(bool right, const MExpression& value) const;
    // Wrong choices of a question that asks only the turns or only the end
    // behaviour, as candidates.
    void addSingleTopicChoices();
    // Whether a factored draw is kept: it stays in view with coefficients
    // within the bound, tested on its plain numbers.
    virtual bool factoredSuits(const FactoredDraw& draw) const
    {
        return drawStaysInView(draw) && draw.largestCoefficient() <= kCoefficientBound;
    }
    void drawCurve(MGeometryGraph& plane, const MExpression& p) const;

    MExpression m_polynomial;
    MSolutionSet m_zeros;
    // What the last written answer built says, and what the question's
    // answer says: rows compared as sets of values and signs, so that a
    // wrong choice never says the answer in other words.
    std::string m_textMeaning;
    std::string m_answerMeaning;
    int m_nTextPartCount = 0;
    int m_nPartCount = 0;
    uint64_t m_nRejectedDraws = 0;
    uint64_t m_nAcceptedDraws = 0;
};
