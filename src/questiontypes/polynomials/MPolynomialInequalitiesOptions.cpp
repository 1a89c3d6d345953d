/*
 * Holds the panel's controls in small name and text tables and builds two forms from them: a
 * description through buildOvForm and a Qt widget tree through setupUi. Control names link the
 * parts, since kFields pairs saved fields with names and retranslateUi finds widgets by the same
 * names to set their texts. A renamed control therefore has to change in its table, in kFields and
 * wherever a builder spells the name out. After a change of options, optionsChanged pulls the
 * controls into the fields, restores a degree if none is left and then refreshes the examples.
 */
#include "questiontypes/polynomials/MPolynomialInequalitiesOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MPolynomialInequalitiesOptionFields::Flag, 4>& MPolynomialInequalitiesOptionFields::degreeFlags()
{
    using F = MPolynomialInequalitiesOptionFields;
    // Pointers to members let anyDegree loop over the degrees without naming them, so a further
    // degree has to be entered here to count as one.
    static const std::array<Flag, 4> flags = {&F::m_degreeQuadratic, &F::m_degreeCubic, &F::m_degreeQuartic,
                                              &F::m_degreeQuintic};
    return flags;
}

bool MPolynomialInequalitiesOptionFields::anyDegree() const
{
    // False only when the four flags are all off, which is the state optionsChanged repairs.
    const std::array<Flag, 4>& flags = degreeFlags();
    return std::any_of(flags.begin(), flags.end(), [this](Flag f) { return this->*f; });
}

// --- The panel --------------------------------------------------------------------------------

namespace polynomialinequalitiespanel {

using Panel = MPolynomialInequalitiesOptions;
using Fields = MPolynomialInequalitiesOptionFields;

// Serves as translation context, as the key the form hooks are set under and as the form's object
// name, so changing it also detaches the existing translations.
const char* const kContext = "MPolynomialInequalitiesOptions";
const char* const kTitle = "Polynomial Inequalities";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";

// The tables keep the source texts and translation happens at each call, so a later retranslateUi
// picks up the language in force at that time.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The check boxes in field order, with their texts: four degrees, then the
// three options of the second column.
struct Box
{
    const char* name;
    const char* text;
};
// The position matters twice: the first kDegreeBoxes entries go into the degree group, and
// optionsChanged falls back on the very first one, which must stay a degree.
const std::array<Box, 7> kBoxes = {{
    {"checkBoxQuadratic", "Quadratic"},
    {"checkBoxCubic", "Cubic"},
    {"checkBoxQuartic", "Quartic"},
    {"checkBoxQuintic", "Quintic"},
    {"checkBoxAllowFractions", "Allow coefficients of x > 1"},
    {"checkBoxAllowNegativeCoefficients", "Allow negative coefficients of x"},
    {"checkBoxAllowMultiplicities", "Allow multiplicities > 1"},
}};
// Indexes 0 to 3 are degrees, and 4 to 6 land in the second column.
constexpr size_t kDegreeBoxes = 4;

struct Radio
{
    const char* name;
    const char* text;
};
// Entries follow the Complexity values, because the field is shown as the index of the checked
// button: 2 stands for the third entry.
const std::array<Radio, Fields::kComplexityCount> kComplexityRadios = {{
    {"radioButtonGivenFactored", "Given factored form"},
    {"radioButtonGivenUnfactored", "Given unfactored form with zero on right side"},
    {"radioButtonGivenUnfactoredBothSides", "Given unfactored form with expressions on both sides"},
}};

struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 3> kGroupTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox", "Polynomial degree"},
    {"groupBox_Complexity", "Complexity"},
}};

QString groupText(const char* name)
{
    for (const Text& t : kGroupTexts) {
        // Compares the characters, not the pointers, so a caller may pass its own literal. A name
        // that is not in the table yields a null string.
        if (qstrcmp(t.name, name) == 0)
            return tr(t.text);
    }
    return QString();
}

// The second column starts below a spacer, level with the first degree box.
constexpr QSize kColumnSpacer(20, 10);

// The hooks are handed over by the constructor of this static object, before any panel is made by
// hand; creating and freeing the Qt form are passed as a pair.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace polynomialinequalitiespanel

namespace pipanel = polynomialinequalitiespanel;

// Ties each saved field to its control, in saved order. The last row differs: it carries the range
// 0 to 2 and names only the first radio button, from which the index counts.
constexpr optionfields::Table<MPolynomialInequalitiesOptionFields, MPolynomialInequalitiesOptionFields::kFieldCount>
    MPolynomialInequalitiesOptionFields::kFields = {{
    {&MPolynomialInequalitiesOptionFields::m_degreeQuadratic, "checkBoxQuadratic"},
    {&MPolynomialInequalitiesOptionFields::m_degreeCubic, "checkBoxCubic"},
    {&MPolynomialInequalitiesOptionFields::m_degreeQuartic, "checkBoxQuartic"},
    {&MPolynomialInequalitiesOptionFields::m_degreeQuintic, "checkBoxQuintic"},
    {&MPolynomialInequalitiesOptionFields::m_allowFractions, "checkBoxAllowFractions"},
    {&MPolynomialInequalitiesOptionFields::m_allowNegativeCoefficients, "checkBoxAllowNegativeCoefficients"},
    {&MPolynomialInequalitiesOptionFields::m_allowMultiplicities, "checkBoxAllowMultiplicities"},
    {&MPolynomialInequalitiesOptionFields::m_complexity, 0, MPolynomialInequalitiesOptionFields::kComplexityCount - 1,
     "radioButtonGivenFactored", optionfields::Shown::RadioIndex},
}};
// Checks the table while compiling, so a malformed row stops the build instead of showing up in a
// saved record.
static_assert(optionfields::wellFormed(MPolynomialInequalitiesOptionFields::kFields));

// The four degrees, fractions, negative coefficients, multiplicities and
// the complexity of each preset.
const std::array<MPolynomialInequalitiesOptionFields, 3> MPolynomialInequalitiesOptions::kPresets = {{
    {true, true, false, false, false, false, false, GivenFactored},
    {true, false, false, false, true, true, true, GivenUnfactored},
    {true, false, false, false, true, true, true, GivenUnfactoredBothSides},
}};

MPolynomialInequalitiesOptions::MPolynomialInequalitiesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Describes the same controls as setupUi, from the same tables. A control added to one builder
// alone would be missing from the other form.
void MPolynomialInequalitiesOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, pipanel::kContext, pipanel::kTitle);
    form.m_objectName = QLatin1String(pipanel::kContext);

    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   pipanel::groupText("groupBox_Options"));
    OvWidget* row = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* degrees =
        addOvChild(row, new OvGroupBox(QStringLiteral("groupBox")), pipanel::groupText("groupBox"));
    // Sits beside the degree group inside the horizontal row and takes the boxes that are not
    // degrees.
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    auto* spacer = new OvWidget(OvWidget::FixedSpacer, QString());
    spacer->m_spacerWidth = pipanel::kColumnSpacer.width();
    spacer->m_spacerHeight = pipanel::kColumnSpacer.height();
    column->addChild(spacer);
    for (size_t i = 0; i < pipanel::kBoxes.size(); ++i) {
        const pipanel::Box& box = pipanel::kBoxes[i];
        addOvChild(i < pipanel::kDegreeBoxes ? degrees : column, new OvCheckBox(QLatin1String(box.name)),
                   pipanel::tr(box.text));
    }

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      pipanel::groupText("groupBox_Complexity"));
    // The radio buttons are all given the same group key, which makes them one choice.
    for (const pipanel::Radio& radio : pipanel::kComplexityRadios)
        addOvRadio(form, complexity, radio.name, pipanel::kComplexityGroup, pipanel::tr(radio.text));
    panelframe::buildOvRightPane(frame);
}

// Gives each widget its object name while building, because the texts are set afterwards by
// looking the names up.
void MPolynomialInequalitiesOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, pipanel::kContext, QSize(897, 467));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* row = named(new QHBoxLayout(options), "horizontalLayout_Options");
    auto* degrees = named(new QGroupBox(options), "groupBox");
    auto* degreeLayout = named(new QVBoxLayout(degrees), "verticalLayout_Degrees");
    // Created without a parent; row->addLayout below takes it over, and its check boxes belong to
    // the options group.
    auto* column = named(new QVBoxLayout, "verticalLayout_Coefficients");
    column->addItem(new QSpacerItem(pipanel::kColumnSpacer.width(), pipanel::kColumnSpacer.height(),
                                    QSizePolicy::Minimum, QSizePolicy::Fixed));
    for (size_t i = 0; i < pipanel::kBoxes.size(); ++i) {
        if (i < pipanel::kDegreeBoxes)
            degreeLayout->addWidget(named(new QCheckBox(degrees), pipanel::kBoxes[i].name));
        else
            column->addWidget(named(new QCheckBox(options), pipanel::kBoxes[i].name));
    }
    // Takes up the spare height, so the three boxes stay together at the top instead of spreading
    // out.
    column->addStretch(1);
    row->addWidget(degrees);
    row->addLayout(column);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // Sharing one parent is what makes Qt keep these buttons mutually exclusive.
    for (const pipanel::Radio& radio : pipanel::kComplexityRadios)
        complexityLayout->addWidget(named(new QRadioButton(complexity), radio.name));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // Has to follow the building, since both calls look up children by object name and would miss
    // a widget added later.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Touches texts only and finds the widgets by name, so it can be called again on a finished panel.
void MPolynomialInequalitiesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, pipanel::kContext, pipanel::kTitle);
    for (const pipanel::Text& text : pipanel::kGroupTexts)
        panelframe::setText(panel, text.name, pipanel::tr(text.text));
    for (const pipanel::Box& box : pipanel::kBoxes)
        panelframe::setText(panel, box.name, pipanel::tr(box.text));
    for (const pipanel::Radio& radio : pipanel::kComplexityRadios)
        panelframe::setText(panel, radio.name, pipanel::tr(radio.text));
}

void MPolynomialInequalitiesOptions::optionsChanged()
{
    // Brings the fields up to date first, because anyDegree reads the fields and not the check
    // boxes.
    updateData(true);
    if (!anyDegree()) {
        // If the user clears the last degree, the first box is checked again, and the second pull
        // sets m_degreeQuadratic before the examples are drawn from the fields.
        record(pipanel::kBoxes.front().name)->setChecked(true);
        updateData(true);
    }
    updateExamples();
}
