#pragma once

#include "core/CString.h"
#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the vertical-asymptote limit type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord).
// The ints are listed in their saved order; the coefficient-limit text is
// saved between the second and the third of them.
struct MLimitsAtVerticalAsymptotesZPCOptionValues
{
    // Which sides a limit is taken from (m_nSides).
    enum Sides : int { OneSided = 0, TwoSided = 1, EitherSides = 2 };
    // Whether the limit is taken at an asymptote or, as a distractor, where
    // it exists (m_nDistractors).
    enum Distractors : int { AsymptotesOnly = 0, DistractorsOnly = 1, EitherPoints = 2 };
    static constexpr int kIntCount = 9;

    std::array<int*, kIntCount> intMembers();
    std::array<const int*, kIntCount> intMembers() const;
    bool operator==(const MLimitsAtVerticalAsymptotesZPCOptionValues& other) const;

    int m_bMultipleChoice = 0;
    int m_nReserved = 0;
    CString m_strCoefficientLimit = CString("5");
    int m_bHalfPoints = 0;
    int m_bBlankGraph = 0;
    int m_nSides = OneSided;
    int m_nDistractors = AsymptotesOnly;
    int m_bRational = 1;
    int m_bTrigonometric = 0;
    int m_bFunctionGraph = 0;
};

// The options panel of the vertical-asymptote limit type: rational or
// trigonometric functions, the plane given with each question, the sides
// of the limit and whether it is taken at an asymptote or where it exists.
class MLimitsAtVerticalAsymptotesZPCOptions : public MQueryOptions, public MLimitsAtVerticalAsymptotesZPCOptionValues,
                                      public panelframe::FormPanel<MLimitsAtVerticalAsymptotesZPCOptions>
{
    Q_OBJECT

public:
    using Values = MLimitsAtVerticalAsymptotesZPCOptionValues;

    explicit MLimitsAtVerticalAsymptotesZPCOptions(QWidget* parent = nullptr);
    ~MLimitsAtVerticalAsymptotesZPCOptions() override;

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
