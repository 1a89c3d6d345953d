#include "questiontypes/explog/MCompoundInterestGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"
#include "core/TextUtilities.h"
#include "core/WordProblemWords.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MAssignmentPageFormat.h"
#include "model/MExpQuestion.h"

#include <array>
#include <cmath>

IMPLEMENT_RUNTIME_CLASS(MCompoundInterestGenerator, CObject, 1)

namespace compoundinterest {

using Set = MCompoundInterestGenerator;

const char* const kDescription = "Compound Interest";

// Fresh problems: whole dollars, whole years, and rates in whole percents
// or in hundredths of a percent.
constexpr int kMinPrincipal = 1000;
constexpr int kMaxPrincipal = 9000;
constexpr int kMinYears = 4;
constexpr int kMaxYears = 20;
constexpr int kMinPercent = 2;
constexpr int kMaxPercent = 9;
constexpr int kMinHundredths = 200;
constexpr int kMaxHundredths = 900;
// Past this many years the account is a retirement account.
constexpr double kSavingsYears = 12;

// The steps of the walk that makes wrong answers, and the values below
// which a step down becomes a step up.
constexpr double kBalanceRateStep = 0.005;
constexpr double kBalanceRateFloor = 0.015;
constexpr double kHundredthsRateStep = 0.0027;
constexpr double kHundredthsRateFloor = 0.015;
constexpr double kPercentRateStep = 0.01;
constexpr double kPercentRateFloor = 0.02;
constexpr double kYearsFloor = 2;
constexpr double kPrincipalStep = 257;
constexpr double kPrincipalFloor = 500;

// Cents this near a half cent could round either way within the error of
// the double that holds the balance (well below a millionth of a cent).
constexpr double kHalfCentMargin = 1e-4;

// The prompt of each kind and whether its arguments follow the principal.
const std::array<const char*, Set::kKindCount> kPrompts = {{
    "%s invests %s in a %s account with a fixed annual interest rate of %s compounded %s.  "
    "What will the account balance be after %s?",
    "%s invests %s in a %s account with a fixed annual interest rate of %s compounded %s.  "
    "How long will it take for the account balance to reach %s?",
    "%s invests %s in a %s account with a fixed annual interest rate compounded %s.  "
    "After %s, the balance reaches %s.  What is the interest rate of the account?",
    "%s invests a sum of money in a %s account with a fixed annual interest rate of %s compounded %s.  "
    "After %s, the balance reaches %s.  What was the amount of the initial investment?",
}};

// A step down while the value stays above its floor, else a step up.
double stepDownAbove(double value, double step, double floor)
{
    return value > floor ? value - step : value + step;
}

} // namespace compoundinterest

namespace cinterest = compoundinterest;

MCompoundInterestGenerator::MCompoundInterestGenerator()
{
    m_typeCode = kTypeCode;
    // Wrong answers are the answers of the problem rebuilt with walked
    // parameters.
    m_choiceSource = kFromRebuiltAnswers;
    pushOptions();
}

MCompoundInterestGenerator::~MCompoundInterestGenerator() = default;

bool MCompoundInterestGenerator::pullOptions()
{
    // The panel's radio groups give no other values; a value set on the
    // panel's member directly is refused as a damaged record is.
    if (!MDeclaredModernGenerator::pullOptions())
        return false;
    takeSpacing();
    return true;
}

bool MCompoundInterestGenerator::setAnswerFormat(int format)
{
    if (!MModernGenerator::setAnswerFormat(format))
        return false;
    takeSpacing();
    return true;
}

void MCompoundInterestGenerator::takeSpacing()
{
    // A run builds its questions on copies of the set and then gives each
    // the set's spacing: multiple choice taken is the compact spacing at once.
    if (m_multipleChoice)
        setSpaceAfter(kCompactAnswerSpace);
}

void MCompoundInterestGenerator::setDefaultDirections()
{
    // Each paragraph asks its own question, so the set has no directions.
    setDescription(CString(cinterest::kDescription));
}

double MCompoundInterestGenerator::balanceOf(bool continuous) const
{
    if (continuous)
        return m_principal * std::exp(m_annualRate * m_years);
    const int periods = int(m_periodsPerYear * m_years);
    return m_principal * std::pow(1.0 + m_annualRate / m_periodsPerYear, periods);
}

CString MCompoundInterestGenerator::dollarText(double amount, bool cents)
{
    CString number;
    if (cents)
        number.format("%.2f", amount);
    else
        number.format("%.0f", amount);
    return CString("$") + withThousandsSeparators(number);
}

CString MCompoundInterestGenerator::rateText(double rate, bool hundredths)
{
    CString text;
    if (hundredths)
        text.format("%.2f%%", rate * 100);
    else
        text.format("%.0f%%", rate * 100);
    return text;
}

bool MCompoundInterestGenerator::roundsSurelyToCents(double amount)
{
    const double cents = amount * 100.0;
    return std::fabs(cents - std::floor(cents) - 0.5) >= cinterest::kHalfCentMargin;
}

void MCompoundInterestGenerator::drawParameters(bool nonIntegerRates)
{
    m_principal = randomIntInRange(cinterest::kMinPrincipal, cinterest::kMaxPrincipal, false);
    m_years = randomIntInRange(cinterest::kMinYears, cinterest::kMaxYears, false);
    if (nonIntegerRates)
        m_annualRate = randomIntInRange(cinterest::kMinHundredths, cinterest::kMaxHundredths, false) / 10000.0;
    else
        m_annualRate = randomIntInRange(cinterest::kMinPercent, cinterest::kMaxPercent, false) / 100.0;
    // Drawn whatever the compounding, so that both modes draw alike.
    if (percentChance(20))
        m_periodsPerYear = 2;
    else if (percentChance(25))
        m_periodsPerYear = 3;
    else if (percentChance(33))
        m_periodsPerYear = 4;
    else if (percentChance(50))
        m_periodsPerYear = 6;
    else
        m_periodsPerYear = 12;
}

void MCompoundInterestGenerator::walkParameters(int kind, bool nonIntegerRates)
{
    using namespace cinterest;
    switch (kind) {
    case FinalBalance:
        if (percentChance(25) && m_years > kYearsFloor)
            m_years -= 1;
        else if (percentChance(33))
            m_years += 1;
        else if (percentChance(50))
            m_annualRate = stepDownAbove(m_annualRate, kBalanceRateStep, kBalanceRateFloor);
        else
            m_annualRate += kBalanceRateStep;
        break;
    case AmountOfTime:
        m_years = percentChance(50) ? stepDownAbove(m_years, 1, kYearsFloor) : m_years + 1;
        break;
    case InterestRate: {
        const double step = nonIntegerRates ? kHundredthsRateStep : kPercentRateStep;
        const double floor = nonIntegerRates ? kHundredthsRateFloor : kPercentRateFloor;
        m_annualRate = percentChance(50) ? stepDownAbove(m_annualRate, step, floor) : m_annualRate + step;
        break;
    }
    default:
        m_principal = percentChance(50) ? stepDownAbove(m_principal, kPrincipalStep, kPrincipalFloor)
                                        : m_principal + kPrincipalStep;
        break;
    }
}

void MCompoundInterestGenerator::buildQuestion(bool keepParameters)
{
    const Values& o = *m_options;
    // Only a panel member set directly holds another value: nothing can be
    // built from it.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    const bool continuous = o.m_compoundingMode == Continuously;
    const bool hundredths = o.m_nonIntegerRates != 0;
    if (keepParameters)
        walkParameters(o.m_questionKind, hundredths);
    else
        drawParameters(hundredths);
    m_balance = balanceOf(continuous);
    if (!keepParameters && !roundsSurelyToCents(m_balance)) {
        m_restartRequested = true;
        return;
    }

    const CString account(m_years > cinterest::kSavingsYears ? "retirement" : "savings");
    const CString principal = dollarText(m_principal, false);
    const CString rate = rateText(m_annualRate, hundredths);
    CString compounding("continuously");
    if (!continuous)
        compounding.format("%.0f times per year", m_periodsPerYear);
    CString time;
    time.format("%.0f years", m_years);
    const CString balance = dollarText(m_balance, true);
    const CString name = capitalizeFirst(randomFirstNameOtherThan(CString()));

    CString prompt;
    const char* format = cinterest::kPrompts[size_t(o.m_questionKind)];
    const CString* answer = nullptr;
    switch (o.m_questionKind) {
    case FinalBalance:
        prompt.format(format, name.c_str(), principal.c_str(), account.c_str(), rate.c_str(), compounding.c_str(),
                      time.c_str());
        answer = &balance;
        break;
    case AmountOfTime:
        prompt.format(format, name.c_str(), principal.c_str(), account.c_str(), rate.c_str(), compounding.c_str(),
                      balance.c_str());
        answer = &time;
        break;
    case InterestRate:
        prompt.format(format, name.c_str(), principal.c_str(), account.c_str(), compounding.c_str(), time.c_str(),
                      balance.c_str());
        answer = &rate;
        break;
    default:
        prompt.format(format, name.c_str(), account.c_str(), rate.c_str(), compounding.c_str(), time.c_str(),
                      balance.c_str());
        answer = &principal;
        break;
    }
    m_answer.append(MMathObject(*answer));
    m_prompt.append(MMathObject(prompt));
    m_prompt.wrapToWidth(assignmentHalfWidthFigureSize());

    m_params[0] = int(m_years);
    // The rate in hundredths of a percent: questions that differ only in
    // their rate are different questions.
    m_params[1] = roundToInt(m_annualRate * kRateSignatureScale);
    m_params[2] = continuous ? -1 : int(m_periodsPerYear);
    m_params[3] = int(m_principal);
    if (o.m_questionType != 0)
        m_answerSpace = kCompactAnswerSpace;
}
