#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the rectangle-approximation type as a plain record, in
// their saved order. m_nReserved and m_bAllowHalfWidth have no control: a
// stored set may carry other values, which the questions then follow.
struct MIntegrationRiemannZPCOptionValues
{
    static constexpr int kIntCount = 11;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MIntegrationRiemannZPCOptionValues& other) const;

    int m_nQuestionType = 0;
    int m_nReserved = 0;
    int m_nComplexity = 0;
    int m_nSumKind = 0;
    int m_bAlsoIntegral = 0;
    int m_bAllowHalfWidth = 1;
    int m_bLinear = 1;
    int m_bQuadratic = 1;
    int m_bRational = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
};

// The panel of the rectangle-approximation type: the function kinds (one
// always checked), left or right endpoints, the two graph boxes (the
// second only with the first), three to five rectangles and the exact
// area by integration.
class MIntegrationRiemannZPCOptions : public MQueryOptions, public MIntegrationRiemannZPCOptionValues,
                                      public panelframe::FormPanel<MIntegrationRiemannZPCOptions>
{
    Q_OBJECT

public:
    using Values = MIntegrationRiemannZPCOptionValues;

    explicit MIntegrationRiemannZPCOptions(QWidget* parent = nullptr);
    ~MIntegrationRiemannZPCOptions() override;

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
