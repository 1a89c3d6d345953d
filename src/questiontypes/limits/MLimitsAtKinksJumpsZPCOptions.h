#pragma once

#include "core/CString.h"
#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the kinks-and-jumps limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them.
struct MLimitsAtKinksJumpsZPCOptionValues
{
    // Which sides a limit is taken from (m_nSides).
    enum Sides : int { OneSided = 0, TwoSided = 1, EitherSides = 2 };
    // Where the limit is taken (m_nJumpsKinks).
    enum Breaks : int { Jumps = 0, Kinks = 1, EitherBreaks = 2 };
    static constexpr int kIntCount = 11;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsAtKinksJumpsZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_nSides = OneSided;
    int m_nJumpsKinks = Jumps;
    int m_bAbsoluteValue = 1;
    int m_bGreatestInteger = 1;
    int m_bPiecewise = 1;
    int m_bExponential = 0;
    int m_bFunctionGraph = 0;
};

// The options panel of the kinks-and-jumps limit type: the kinds of
// function, the plane given with each question, the sides of the limit and
// whether it is taken at a jump or at a kink. Greatest-integer and
// exponential functions have jumps only, so choosing kinks turns them off.
class MLimitsAtKinksJumpsZPCOptions : public MQueryOptions, public MLimitsAtKinksJumpsZPCOptionValues,
                                      public panelframe::FormPanel<MLimitsAtKinksJumpsZPCOptions>
{
    Q_OBJECT

public:
    using Values = MLimitsAtKinksJumpsZPCOptionValues;

    explicit MLimitsAtKinksJumpsZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtKinksJumpsZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
