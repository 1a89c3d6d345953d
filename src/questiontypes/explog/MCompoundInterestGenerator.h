#pragma once

#include "core/CString.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/explog/MCompoundInterestOptions.h"

// Compound interest: a word problem of one paragraph about a savings or
// retirement account at a fixed annual rate, compounded a whole number of
// times a year or continuously. The student finds the final balance, the
// time, the rate or the initial investment; the answer is one short text
// (dollars, years or a percentage). Wrong answers are the answers of the
// same problem rebuilt with its parameters walked a step further each time.
//
// The builders read the live options (the panel's fields once the set has
// its panel), never the set's saved copies, so that samples follow the
// controls.
class MCompoundInterestGenerator
    : public MDeclaredModernGenerator<MCompoundInterestGenerator, MCompoundInterestOptions,
                                      MCompoundInterestOptionFields>,
      public MCompoundInterestOptionFields
{
    DECLARE_RUNTIME_CLASS(MCompoundInterestGenerator)

public:
    using Options = MCompoundInterestOptions;
    using Fields = MCompoundInterestOptionFields;

    static constexpr int kTypeCode = 598;
    static constexpr int32_t kOptionsSchema = 1;
    // The answer space of a multiple-choice question; free response keeps
    // the set's own spacing.
    static constexpr int kCompactAnswerSpace = 250;
    // The second signature parameter is the rate in hundredths of a percent.
    static constexpr int kRateSignatureScale = 10000;

    MCompoundInterestGenerator();
    ~MCompoundInterestGenerator() override;

    // Record: schema 1, the multiple-choice flag, then the fields of the
    // table (compounding mode, kind, non-integer rates), all int32.
    bool pullOptions() override;
    bool setAnswerFormat(int format) override;

    // The balance of the working values: principal·e^(rate·years)
    // continuously, else principal·(1 + rate/periods)^(periods·years) with
    // the whole number of periods.
    double balanceOf(bool continuous) const;
    // "$" and the amount with its thousands grouped, whole dollars or cents.
    static CString dollarText(double amount, bool cents);
    // The percentage of a rate, whole or with two decimals.
    static CString rateText(double rate, bool hundredths);
    // False when the amount's cents lie so near a half cent that the double
    // holding it could round either way: a fresh problem with such a
    // balance is drawn again, so that the printed balance is the true one
    // rounded.
    static bool roundsSurelyToCents(double amount);

    // Working values of the problem being built; a rebuild for a wrong
    // answer changes them in place.
    double m_principal = 0.0;
    double m_years = 0.0;
    double m_annualRate = 0.0;
    double m_balance = 0.0;
    double m_periodsPerYear = 0.0;

protected:
    // Multiple choice taken gives the set the compact spacing.
    void takeSpacing();
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;

    // The draws of a fresh problem, and the step of a rebuilt one.
    void drawParameters(bool nonIntegerRates);
    void walkParameters(int kind, bool nonIntegerRates);
};
