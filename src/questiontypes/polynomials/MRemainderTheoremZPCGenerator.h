#pragma once

#include "math/values/MIntPolynomial.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCOptions.h"

#include <QList>

#include <cstdint>

class MMathList;

// The remainder theorem and bounds of real zeros: for an integer polynomial
// f of degree 2 to 7, evaluate f(k) by synthetic substitution, find the
// remainder of f divided by x - k, say whether the bound tests show k to be
// an upper bound, a lower bound or neither bound of the real zeros, or give
// an interval that holds every real zero (the integer root bounds).
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MRemainderTheoremZPCGenerator
    : public MDeclaredSpacedModernGenerator<MRemainderTheoremZPCGenerator, MRemainderTheoremZPCOptions,
                                            MRemainderTheoremZPCOptionFields>,
      public MRemainderTheoremZPCOptionFields
{
    DECLARE_RUNTIME_CLASS(MRemainderTheoremZPCGenerator)

public:
    using Options = MRemainderTheoremZPCOptions;
    using Fields = MRemainderTheoremZPCOptionFields;

    static constexpr int kTypeCode = 5013;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response leaves
    // the answer's height and this much more.
    static constexpr int kCompactAnswerSpace = 250;
    static constexpr int kFreeResponseMargin = 400;
    static constexpr int kChoiceCount = 5;
    static constexpr int kBoundChoiceCount = 3;
    // Tries of one dividend, the first ones multiplying factors, the rest
    // drawing coefficients, before the build asks for a restart.
    static constexpr int kFactorTries = 20;
    static constexpr int kMaxPolynomialTries = 1000;
    // Draws of one quadratic factor until its zeros are of the kind wanted.
    static constexpr int kMaxQuadraticDraws = 1000;
    // Draws of a test value that must be an upper or a lower bound.
    static constexpr int kMaxBoundDraws = 1000;
    // Wrong intervals drawn for one choice before the question is rebuilt.
    static constexpr int kMaxIntervalDraws = 1000;
    // Every coefficient of a dividend, and |f(k)|, stays within this many
    // times the number bound.
    static constexpr int kValueBoundFactor = 5;
    // The search for the real zeros: scan step, the value below which a
    // sample is refined, the rounding of the zeros.
    static constexpr double kScanStep = 0.01;
    static constexpr double kScanThreshold = 5.0;
    static constexpr double kZeroRounding = 0.0001;
    // The step of the check that no sign change of f lies away from every
    // zero found.
    static constexpr double kSignCheckStep = 0.001;

    MRemainderTheoremZPCGenerator();
    ~MRemainderTheoremZPCGenerator() override;

    // A record taken with no degree checked, loaded or pulled, gets degree
    // 2, as the panel would.
    void fieldsTaken(Fields& fields) { fields.keepSomeDegree(); }

    // The number bound of a number-size position: 2 to 10, 12, 15 for
    // positions 0 to 10; 5 for any other.
    static int coefficientBound(int numRange);
    // The bound of the live options.
    int coefficientBound() const;

    // The bound words, in the order they are offered as choices.
    static CString upperBoundText();
    static CString lowerBoundText();
    static CString neitherText();

    // Working values of the last build.
    const MIntPolynomial& dividend() const { return m_dividend; }
    int testValue() const { return m_testValue; }
    const QList<double>& realZeros() const { return m_realZeros; }
    int nearLowerEnd() const { return m_nearLowerEnd; }
    int nearUpperEnd() const { return m_nearUpperEnd; }

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The dividend of the wanted degree and missing powers; false when no
    // try within kMaxPolynomialTries suited.
    bool buildPolynomial();
    // k for the question asked; sets the restart flag when none suits.
    void chooseTestValue();
    // The real zeros of the dividend and the near ends; false when there is
    // none outside [-1, 1], or the search missed one.
    bool findRealZeros();
    MMathList buildPrompt() const;
    MMathList buildAnswer() const;
    static MMathList makeIntervalList(int lower, int upper);

    MIntPolynomial m_dividend;
    int m_degree = 0;
    bool m_wantMissingPowers = false;
    int m_testValue = 0;
    QList<double> m_realZeros;
    int m_nearLowerEnd = 0;
    int m_nearUpperEnd = 0;
};
