#pragma once

#include "core/CString.h"
#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the removable-discontinuity limits type as a plain
// record: the fields its panel shows and its builders read. The ints are
// listed in their saved order; the bound text is saved after the first
// two.
struct MLimitsAtHolesZPCOptionValues
{
    static constexpr int kIntCount = 13;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsAtHolesZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bTrigHashSignature = 0;
    int m_bBlankGraph = 0;
    int m_bPiecewise = 0;
    int m_bQuotientFactor = 1;
    int m_bQuotientRationalize = 0;
    int m_bQuotientMultiply = 0;
    int m_bTrigEasy = 0;
    // The scaled and product trigonometric forms have no control; only a
    // loaded record asks for them.
    int m_bTrigMedium = 0;
    int m_bTrigHard = 0;
    int m_bFunctionGraph = 0;
};

// The panel of the removable-discontinuity limits type: five function kinds
// (at least one always checked) and the plane given with each question.
class MLimitsAtHolesZPCOptions : public MQueryOptions, public MLimitsAtHolesZPCOptionValues,
                               public panelframe::FormPanel<MLimitsAtHolesZPCOptions>
{
    Q_OBJECT

public:
    using Values = MLimitsAtHolesZPCOptionValues;

    explicit MLimitsAtHolesZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtHolesZPCOptions() override;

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
