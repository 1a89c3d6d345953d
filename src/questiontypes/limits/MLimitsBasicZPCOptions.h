#pragma once

#include "core/CString.h"
#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the direct-evaluation limits type as a plain record: the
// fields its panel shows and its builders read. The ints are listed in
// their saved order; the bound text is saved after the first two.
struct MLimitsBasicZPCOptionValues
{
    static constexpr int kIntCount = 11;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsBasicZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_bConstant = 1;
    int m_bLinear = 1;
    int m_bPolynomial = 0;
    int m_bComposite = 0;
    int m_bQuotientDirect = 0;
    int m_bTrig = 0;
    int m_bFunctionGraph = 0;
};

// The panel of the direct-evaluation limits type: the six function kinds
// (at least one always checked) and the plane given with each question.
class MLimitsBasicZPCOptions : public MQueryOptions, public MLimitsBasicZPCOptionValues,
                               public panelframe::FormPanel<MLimitsBasicZPCOptions>
{
    Q_OBJECT

public:
    using Values = MLimitsBasicZPCOptionValues;

    explicit MLimitsBasicZPCOptions(QWidget* parent = nullptr);
    ~MLimitsBasicZPCOptions() override;

    void exchangeData(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

public Q_SLOTS:
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
