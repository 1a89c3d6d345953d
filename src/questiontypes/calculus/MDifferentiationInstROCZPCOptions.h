#pragma once

#include "model/MQueryOptions.h"
#include "questiontypes/PanelFrame.h"

#include <array>

class OvForm;

// The options of the instantaneous-rates type as a plain record: the
// fields its panel shows and its builders read (see MQueryOptionsRecord),
// in the order of the panel's members.
struct MDifferentiationInstROCZPCOptionValues
{
    // How the function is named in the prompt (m_nNotationFormat).
    enum Notation : int {
        NotationY = 0,      // y = ...
        NotationF = 1,      // f(x) = ...
        NotationEither = 2, // either, drawn per question
    };
    // What is asked (m_nComplexity).
    enum Complexity : int {
        InstantaneousRate = 0, // the derivative's value at a point
        TangentLine = 1,       // the tangent line at a point of the curve
    };
    static constexpr int kIntCount = 8;

    // The eight ints in their saved order: the complexity is saved before
    // the function-graph flag.
    std::array<int*, kIntCount> savedMembers();
    std::array<const int*, kIntCount> savedMembers() const;
    bool operator==(const MDifferentiationInstROCZPCOptionValues& other) const;

    int m_nQuestionType = 0;
    int m_nNotationFormat = NotationY;
    int m_nReserved = 0;
    int m_bQuadratic = 1;
    int m_bQuotient = 0;
    int m_bBlankGraph = 0;
    int m_bGraphOfFunction = 0;
    int m_nComplexity = InstantaneousRate;
};

// The options panel of the instantaneous-rates type: the notation of the
// function, the kinds of function (quadratics, reciprocals of linear
// terms), the plane given with each question and what is asked.
class MDifferentiationInstROCZPCOptions : public MQueryOptions, public MDifferentiationInstROCZPCOptionValues,
                                          public panelframe::FormPanel<MDifferentiationInstROCZPCOptions>
{
    Q_OBJECT

public:
    using Values = MDifferentiationInstROCZPCOptionValues;

    explicit MDifferentiationInstROCZPCOptions(QWidget* parent = nullptr);
    ~MDifferentiationInstROCZPCOptions() override;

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
