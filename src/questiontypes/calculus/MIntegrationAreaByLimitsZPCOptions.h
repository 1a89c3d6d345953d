#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the area-by-limits type as a plain record, in their saved
// order. m_bShowWork has no control, and skill 4 no button: a stored set
// may carry them, and its questions then follow them.
struct MIntegrationAreaByLimitsZPCOptionValues
{
    static constexpr int kIntCount = 10;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MIntegrationAreaByLimitsZPCOptionValues& other) const;

    int m_nQuestionType = 0;
    int m_nSkill = 0;
    int m_bLinear = 1;
    int m_bQuadratic = 1;
    int m_bCubic = 0;
    int m_nNumberOfTerms = 1;
    int m_nStartAtZero = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
    int m_bShowWork = 0;
};

// The panel of the area-by-limits type: the function kinds (one always
// ticked), one or two terms, whether the interval starts at zero (area
// skills only; the lower sum always starts there), the two graph boxes
// (area skills only, the second only with the first) and the skill.
class MIntegrationAreaByLimitsZPCOptions : public MQueryOptions, public MIntegrationAreaByLimitsZPCOptionValues,
                                           public panelframe::FormPanel<MIntegrationAreaByLimitsZPCOptions>
{
    Q_OBJECT

public:
    using Values = MIntegrationAreaByLimitsZPCOptionValues;

    explicit MIntegrationAreaByLimitsZPCOptions(QWidget* parent = nullptr);
    ~MIntegrationAreaByLimitsZPCOptions() override;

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
    void updateControlStates();
};
