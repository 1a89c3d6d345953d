#pragma once

#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MTrigEquationsGeneratorBase.h"
#include "questiontypes/trigidentities/MTrigEquationsOptions.h"

#include <cstdint>

// Harder trigonometric equations: one equation in θ a question, solved on
// one turn of the circle, 0 <= θ < 360 degrees or 0 <= θ < 2π. Each needs
// one of five methods (the kinds): 1 take square roots, 2 factor out a
// common factor, 3 factor a trinomial, 4 replace a square through a
// Pythagorean identity and factor, 5 square both sides and reject the
// extraneous roots. The answer is the solution set; wrong answers are
// altered solution sets and the answers of rebuilt problems.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MTrigEquationsGenerator : public MTrigEquationsGeneratorBase,
                                public MDeclaredSpacedModernGenerator<MTrigEquationsGenerator, MTrigEquationsOptions,
                                                                      MTrigEquationsOptionFields>,
                                public MTrigEquationsOptionFields
{
    DECLARE_RUNTIME_CLASS(MTrigEquationsGenerator)

public:
    using Options = MTrigEquationsOptions;
    using Fields = MTrigEquationsOptionFields;

    static constexpr int kTypeCode = 565;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Draws of two linear forms before a trinomial build starts over; for
    // tangent and cotangent one draw in fifty suits.
    static constexpr int kMaxTrinomialDraws = 2000;

    enum Kind { SquareRoot = 1, CommonFactor = 2, Trinomial = 3, PythagoreanIdentity = 4, SquareBothSides = 5 };

    MTrigEquationsGenerator();
    ~MTrigEquationsGenerator() override;

    // The record is the declared one (kFields): bytes basic ratios,
    // reciprocal ratios and the five methods (non-zero is true), then the
    // unit. A record that enables no method builds square roots, one that
    // enables no ratio the sine, cosine and tangent, as the builders read
    // such options.


    // The function code of the ratio options: -1 both, -3 only the
    // reciprocal ratios, else -2.
    static int ratioFunctionCode(const Fields& options);

    // The kind of the question being built; kept for its rebuilds.
    int equationKind = SquareRoot;

protected:
    void buildQuestion(bool keep) override;
    void setDefaultDirections() override;

    void buildSquareRootEquation();
    void buildCommonFactorEquation();
    void buildTrinomialEquation();
    void buildPythagoreanEquation();
    void buildSquaredEquation();
    // zeroForm := a product of two linear forms of the function that
    // expands to three terms without a root; false when no draw suits.
    bool drawTrinomialZeroForm(int function);
};
