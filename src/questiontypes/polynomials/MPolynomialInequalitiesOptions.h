#pragma once

#include "model/MStandardQueryOptions.h"
#include "questiontypes/DeclaredFieldsPanel.h"
#include "questiontypes/OptionFields.h"

#include <array>

class OvForm;

// The eight saved options of the polynomial inequalities, in saved order
// with their defaults. The set holds them as its saved copy and the panel
// as its live one, so pushing and pulling are one assignment each.
struct MPolynomialInequalitiesOptionFields
{
    // m_complexity, in the order of its radio buttons: the form the
    // inequality is given in.
    enum Complexity { GivenFactored = 0, GivenUnfactored = 1, GivenUnfactoredBothSides = 2 };
    static constexpr int kComplexityCount = 3;

    bool m_degreeQuadratic = true;
    bool m_degreeCubic = false;
    bool m_degreeQuartic = false;
    bool m_degreeQuintic = false;
    bool m_allowFractions = true;
    bool m_allowNegativeCoefficients = true;
    bool m_allowMultiplicities = true;
    int m_complexity = GivenUnfactored;

    // The degree flags, quadratic first.
    using Flag = bool MPolynomialInequalitiesOptionFields::*;
    static const std::array<Flag, 4>& degreeFlags();
    bool anyDegree() const;
    // The complexity one of the radio buttons; a record that fails this is
    // damaged.
    bool inRange() const { return m_complexity >= 0 && m_complexity < kComplexityCount; }

    // The saved fields in saved order, defined beside the panel's controls.
    static constexpr int kFieldCount = 8;
    static const optionfields::Table<MPolynomialInequalitiesOptionFields, kFieldCount> kFields;
};

// The live options: the fields and the question-type choice.
struct MPolynomialInequalitiesOptionValues : public virtual MStandardOptionValues,
                                             public MPolynomialInequalitiesOptionFields
{
};

// The options panel of the polynomial inequalities: the degrees that may be
// drawn, fractions, negative coefficients and repeated zeros, and the form
// the inequality is given in. Some degree is always checked.
class MPolynomialInequalitiesOptions
    : public DeclaredFieldsPanel<MPolynomialInequalitiesOptions, MPolynomialInequalitiesOptionValues,
                                 MStandardQueryOptions>
{
    Q_OBJECT

public:
    explicit MPolynomialInequalitiesOptions(QWidget* parent = nullptr);

    // Builds the Qt form on a panel and sets its texts.
    static void setupUi(QWidget* panel);
    static void retranslateUi(QWidget* panel);

    // Easy, medium and hard: every option but the question type.
    static const std::array<MPolynomialInequalitiesOptionFields, 3> kPresets;

public Q_SLOTS:
    // With no degree checked, checks "Quadratic"; then new samples.
    void optionsChanged() override;

private:
    static void buildOvForm(OvForm& form);
};
