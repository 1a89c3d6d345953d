#pragma once

#include "catalog/PresetVariants.h"
#include "math/display/MComplexNumber.h"
#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MPolarComplexNumbersOptions.h"

#include <complex>
#include <cstdint>
#include <vector>

// Complex numbers in rectangular form a + bi and polar form
// r(cos θ + i sin θ): the absolute value, plotting a number, converting
// between the forms, products, quotients, powers and all n-th roots.
// Numbers in polar form have special angles and moduli 2 .. 6 or square
// roots of 2 .. 36, so that both forms are exact; polar answers show their
// angle in one turn from 0.
//
// Wrong answers of multiple choice are the answers of rebuilt problems in
// the question's own forms, unit and n, never a number equal to the answer.
class MPolarComplexNumbersGenerator
    : public MDeclaredModernGenerator<MPolarComplexNumbersGenerator, MPolarComplexNumbersOptions,
                                      MPolarComplexNumbersOptionFields>,
      public MPolarComplexNumbersOptionFields
{
    DECLARE_RUNTIME_CLASS(MPolarComplexNumbersGenerator)

public:
    using Options = MPolarComplexNumbersOptions;
    using Fields = MPolarComplexNumbersOptionFields;

    static constexpr int kTypeCode = 509;
    static constexpr int32_t kOptionsSchema = 1;
    // Parts of rectangular numbers run over -6 .. 6, moduli up to 6.
    static constexpr int kNumberLimit = 6;
    // Graphs beside a question and in the answer, in inches.
    static constexpr double kWorkGraphInches = 1.6;
    static constexpr double kAnswerGraphInches = 1.3;
    // COLORREF (0x00BBGGRR) of the point drawn over a blank graph.
    static constexpr int kKeyColour = 0x0000FF;
    // Wrong graphs lie more than this far from the answer and each other.
    static constexpr double kGraphChoiceDistance = 2.0;

    MPolarComplexNumbersGenerator();
    ~MPolarComplexNumbersGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; byte
    // provideBlankGraph (any non-zero byte is true); int32 givenForm,
    // answerForm, unitsChoice, questionKind. Loading refuses a newer schema,
    // and a flag or choice outside its range, changing nothing.
    // Every taken record, loaded or pulled, follows the panel's rules.
    void fieldsTaken(Fields& fields) { fields = fields.withRules(); }

    // The working values of the last build.
    MComplexNumber firstNumber;
    MComplexNumber secondNumber;
    int angleUnit = 90;
    int powerIndex = 2;
    int promptPolar = 0;
    int answerPolar = 0;

    // The number with its polar angle brought into [0°, 360°); a
    // rectangular number as it is.
    static MComplexNumber withAngleInOneTurn(const MComplexNumber& number);
    // The value of a number, from its rectangular parts; false without one.
    static bool valueOf(const MComplexNumber& number, std::complex<double>& value);

protected:
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // Draws both numbers until the kind accepts them; false when the
    // bounded draws found none.
    bool chooseNumbers(const Fields& o);
    void drawNumber(MComplexNumber& number, bool polar) const;
    MExpression written(const MComplexNumber& number, bool polarStyle) const;
    MMathList buildPrompt(const Fields& o);
    MMathList answerFor(const Fields& o, const MComplexNumber& z1, const MComplexNumber& z2, int n) const;
    // The exact values the answer stands for (one number, or the roots).
    std::vector<std::complex<double>> answerValues(const Fields& o) const;
    bool prepareWrongAnswers(const Fields& o);

    // The values of the question's answer, which no rebuilt problem may
    // give again in another form.
    std::vector<std::complex<double>> m_answerValues;
};

// The catalogue's topics, one per kind: the same set opened on that kind.
DECLARE_PRESET_VARIANT(MPolarComplexNumbersAbsoluteValueGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersGraphGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersConvertGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersMultiplyGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersDivideGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersPowerGenerator, MPolarComplexNumbersGenerator)
DECLARE_PRESET_VARIANT(MPolarComplexNumbersRootGenerator, MPolarComplexNumbersGenerator)
