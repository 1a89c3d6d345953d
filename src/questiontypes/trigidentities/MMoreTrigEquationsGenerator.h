#pragma once

#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/trigidentities/MMoreTrigEquationsOptions.h"
#include "questiontypes/trigidentities/MTrigEquationsGeneratorBase.h"

#include <array>
#include <cstdint>
#include <map>

// Harder trigonometric equations that need an identity first, one a
// question, in four families: 1 a double-angle identity and 2 a half-angle
// one (the equation squared, extraneous roots rejected), both in θ on one
// turn; 3 a sum-to-product identity and 4 the same followed by factoring out
// a common factor, both in x with all solutions in the integer n. The
// answer is the exact solution set; wrong answers are altered solution sets
// and the answers of rebuilt equations of the same family.
//
// The builders read the live options (the panel's fields), never the set's
// saved copies, so that samples follow the controls.
class MMoreTrigEquationsGenerator : public MTrigEquationsGeneratorBase,
                                    public MDeclaredSpacedModernGenerator<MMoreTrigEquationsGenerator,
                                                                          MMoreTrigEquationsOptions,
                                                                          MMoreTrigEquationsOptionFields>,
                                    public MMoreTrigEquationsOptionFields
{
    DECLARE_RUNTIME_CLASS(MMoreTrigEquationsGenerator)

public:
    using Options = MMoreTrigEquationsOptions;
    using Fields = MMoreTrigEquationsOptionFields;

    static constexpr int kTypeCode = 566;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    // Draws of one equation before the build starts over; a draw suits at
    // one in six or better, so this is never reached in practice.
    static constexpr int kMaxFamilyDraws = 1000;

    enum Family { DoubleAngle = 1, HalfAngle = 2, SumToProduct = 3, SumToProductThenFactor = 4 };
    // What the directions speak of: θ equations on one turn, x equations
    // with all solutions, or both.
    enum DirectionsVariant { ThetaOnly = 1, XOnly = 2, ThetaAndX = 3 };

    MMoreTrigEquationsGenerator();
    ~MMoreTrigEquationsGenerator() override;

    // The record is the declared one (kFields): bytes for the four
    // families (non-zero is true), then the unit. A record that enables no
    // family, loaded or pulled, gets double angles, as the panel does.
    void fieldsTaken(Fields& fields) { fields.enableSomeFamily(); }

    // The directions variant of a choice of families; a choice without any
    // is taken as the panel takes it, double angles only.
    static int directionsVariantOf(const Fields& options);

    // The family of the question being built; kept for its rebuilds.
    int family = DoubleAngle;
    int directionsVariant = ThetaAndX;

    // The family builders: each fills zeroForm and displayForm and solves.
    // Public for their tests.
    void buildDoubleAngleEquation();
    void buildHalfAngleEquation();
    void buildSumToProductEquation();
    void buildSumToProductFactorEquation();

protected:
    void buildQuestion(bool keep) override;
    void setDefaultDirections() override;
    // A wrong general solution: some families of the answer dropped, some
    // special angles plus turns or half turns divided by 2 to 7 added.
    void addGeneralSolutionCandidate();
    // One turn in the question's unit.
    double turn() const;

    // The answer of the question being built, which its rebuilds for wrong
    // answers are compared with.
    MSolutionSet m_freshSolutions;

private:
    // The double-angle equations made of two kept linear forms, by the
    // pool and the two forms' places: the shown side simplified, or none
    // where it does not suit. A set draws the same few pairs again and
    // again, most of them refused, and simplifying each costs more than the
    // rest of the draw.
    struct ShownProduct
    {
        bool suits = false;
        MExpression shown;
    };
    std::map<std::array<int, 3>, ShownProduct> m_shownProducts;
    const ShownProduct& shownProduct(bool sinePool, int first, int second);
};
