/*
 * Builds the options panel of a question type that gives zeros and asks for a polynomial or for
 * its missing zeros, and keeps the panel's choices consistent. Two builders, one for the OvForm
 * model and one for Qt widgets, create the controls under the same object names from shared name
 * arrays, and later code finds a control by that name. After a change, optionsChanged() runs
 * updateControls(), which reads the controls into the option members, repairs contradictory
 * choices and then enables, disables and clears controls; the examples are refreshed last.
 * Renaming a control therefore touches the name arrays, kTexts, the rule tables and kFields
 * together.
 */
#include "questiontypes/polynomials/MWritingPolyFunctionsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <utility>

namespace writingpolyoptions {

using Panel = MWritingPolyFunctionsZPCOptions;
using Values = MWritingPolyFunctionsZPCOptionValues;

// This string is both the translation context of the panel's texts and the name passed to the
// hooks setter, so a change affects both uses.
const char* const kContext = "MWritingPolyFunctionsZPCOptions";
const char* const kTitle = "Writing Polynomial Functions and Conjugate Roots";

// Looks the text up at the moment of the call, so a caller that keeps the result has to ask again
// after a language change. Without a matching translation Qt returns the source text itself.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// A namespace-scope object: its constructor runs during static initialization, with no explicit
// call from the panel. It must not rely on dynamically initialized objects of other source files,
// whose order is not fixed; kContext is a constant and already valid.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

// The Ov radio buttons receive these as their group name, and setupUi() gives the same names to
// its QButtonGroup objects.
const char* const kCoefficientGroup = "buttonGroup6";
const char* const kConjugateGroup = "buttonGroup7";
const char* const kKindGroup = "buttonGroup8";
// Position is value in the radio arrays: kFields names only the first button of a group, so
// IDC_REALCOEF at index 1 stands for realCoefficients = 1. Reordering an array would change what a
// stored number selects.
constexpr std::array<const char*, 2> kCoefficientNames = {"IDC_INTEGRALCOEF", "IDC_REALCOEF"};
constexpr std::array<const char*, 4> kZeroKindNames = {"IDC_INTEGERS", "IDC_FRACTIONS", "IDC_IRRATIONAL",
                                                       "IDC_IMAGINARY"};
// Same order as ConjugatesGiven: index 0 is ConjugatesNever, 1 ConjugatesSometimes, 2
// ConjugatesAlways.
constexpr std::array<const char*, 3> kConjugateNames = {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS"};
constexpr std::array<const char*, 2> kMultiplicityNames = {"IDC_MULTIPLICITIES", "IDC_NONRATIONALMULT"};
// Same order as QuestionKind: index 0 is FindAdditionalZeros, 1 is WritePolynomial.
constexpr std::array<const char*, 2> kKindNames = {"IDC_FIND", "IDC_WRITE"};
// The zero-types group and the conjugates group share one row.
constexpr int kZeroRowSpacing = 12;

// The texts of the panel's own controls: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 18> kTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Write_the_function_with", "Write the function with"},
    {"IDC_INTEGRALCOEF", "Integral coefficients"},
    {"IDC_REALCOEF", "Real coefficients and a leading coefficient of 1"},
    {"groupBox_Types_of_zeros_given", "Types of zeros given"},
    {"IDC_INTEGERS", "Integer"},
    {"IDC_FRACTIONS", "Fraction"},
    {"IDC_IRRATIONAL", "Irrational"},
    {"IDC_IMAGINARY", "Imaginary"},
    {"groupBox_Give_conjugates_of_non_rational_zeros", "Give conjugates of non-rational zeros"},
    {"IDC_NEVER", "Never"},
    {"IDC_SOMETIMES", "Sometimes"},
    {"IDC_ALWAYS", "Always"},
    {"IDC_MULTIPLICITIES", "Allow rational multiplicities > 1"},
    {"IDC_NONRATIONALMULT", "Allow multiplicities > 1 for irrational and imag. zeros"},
    {"groupBox_Complexity", "Complexity"},
    {"IDC_FIND", "Find additional zeros"},
    {"IDC_WRITE", "Write a polynomial function with the given zeros"},
}};

// Searches kTexts from the front and translates the first match. An unknown name is not reported
// but gives a null string, so a mistyped name shows up only as a missing caption.
QString text(const char* name)
{
    for (const auto& [objectName, value] : kTexts) {
        // Compares the characters, since equal literals need not share one address.
        if (qstrcmp(objectName, name) == 0)
            return tr(value);
    }
    return QString();
}

// When a control is enabled: in the write kind, while some non-rational
// kind is checked, both, or while some rational kind is.
enum class EnabledWhen { WriteKind, NonRational, WriteKindAndNonRational, Rational };
// Pairs a control with the condition under which it can be used; updateControls() evaluates the
// condition.
struct EnablingRule
{
    const char* name;
    EnabledWhen when;
};
// Group boxes have rows of their own beside their buttons, because updateControls() sets the
// enabled state record by record. The zero-kind boxes and the two question kinds have no row, so
// their enabled state is left alone there.
constexpr std::array<EnablingRule, 9> kEnablingRules = {{
    {"groupBox_Write_the_function_with", EnabledWhen::WriteKind},
    {"IDC_INTEGRALCOEF", EnabledWhen::WriteKind},
    {"IDC_REALCOEF", EnabledWhen::WriteKind},
    {"groupBox_Give_conjugates_of_non_rational_zeros", EnabledWhen::NonRational},
    {"IDC_NEVER", EnabledWhen::NonRational},
    {"IDC_SOMETIMES", EnabledWhen::NonRational},
    {"IDC_ALWAYS", EnabledWhen::WriteKindAndNonRational},
    {"IDC_NONRATIONALMULT", EnabledWhen::NonRational},
    {"IDC_MULTIPLICITIES", EnabledWhen::Rational},
}};

// A check box whose member is cleared while the control is disabled.
struct ClearedWhenDisabled
{
    const char* name;
    // A pointer to an int of the option values. The panel inherits those values, so this->*member
    // reaches the live option.
    int Values::*member;
};
// Radio choices are not listed: realCoefficients, for instance, keeps its value while its buttons
// are disabled and is still there when the write kind is picked again.
constexpr std::array<ClearedWhenDisabled, 2> kClearedWhenDisabled = {{
    {"IDC_NONRATIONALMULT", &Values::nonRationalMultiplicities},
    {"IDC_MULTIPLICITIES", &Values::rationalMultiplicities},
}};

} // namespace writingpolyoptions

namespace wpo = writingpolyoptions;

// Every value picks a radio button or a check box, so only a damaged record
// holds another.
constexpr optionfields::Table<MWritingPolyFunctionsZPCOptionValues, MWritingPolyFunctionsZPCOptionValues::kOptionCount> MWritingPolyFunctionsZPCOptionValues::kFields = {{
    {&MWritingPolyFunctionsZPCOptionValues::multipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MWritingPolyFunctionsZPCOptionValues::realCoefficients, 0, 1, "IDC_INTEGRALCOEF", optionfields::Shown::RadioIndex},
    {&MWritingPolyFunctionsZPCOptionValues::questionKind, 0, 1, "IDC_FIND", optionfields::Shown::RadioIndex},
    {&MWritingPolyFunctionsZPCOptionValues::integerZeros, 0, 1, "IDC_INTEGERS", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::fractionZeros, 0, 1, "IDC_FRACTIONS", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::irrationalZeros, 0, 1, "IDC_IRRATIONAL", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::imaginaryZeros, 0, 1, "IDC_IMAGINARY", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::rationalMultiplicities, 0, 1, "IDC_MULTIPLICITIES", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::nonRationalMultiplicities, 0, 1, "IDC_NONRATIONALMULT", optionfields::Shown::CheckInt},
    {&MWritingPolyFunctionsZPCOptionValues::conjugatesGiven, 0, 2, "IDC_NEVER", optionfields::Shown::RadioIndex},
}};
// Tests the table during compilation, so a table that breaks the check stops the build instead of
// failing at run time.
static_assert(optionfields::wellFormed(MWritingPolyFunctionsZPCOptionValues::kFields));

// Designated initializers must follow the member order of the struct, which is not the saved order
// of kFields: conjugatesGiven stands right after questionKind here and last there. multipleChoice
// is not named and takes its default of 0. The presets already satisfy updateControls(): the find
// preset has non-rational kinds checked and does not use ConjugatesAlways.
const std::array<MWritingPolyFunctionsZPCOptionValues, 3> MWritingPolyFunctionsZPCOptions::kPresets = {{
    {.realCoefficients = 0, .questionKind = FindAdditionalZeros, .conjugatesGiven = ConjugatesNever,
     .integerZeros = 1, .fractionZeros = 0, .irrationalZeros = 1, .imaginaryZeros = 1, .rationalMultiplicities = 0,
     .nonRationalMultiplicities = 0},
    {.realCoefficients = 0, .questionKind = WritePolynomial, .conjugatesGiven = ConjugatesNever,
     .integerZeros = 1, .fractionZeros = 1, .irrationalZeros = 1, .imaginaryZeros = 1, .rationalMultiplicities = 0,
     .nonRationalMultiplicities = 0},
    {.realCoefficients = 0, .questionKind = WritePolynomial, .conjugatesGiven = ConjugatesSometimes,
     .integerZeros = 0, .fractionZeros = 1, .irrationalZeros = 1, .imaginaryZeros = 1, .rationalMultiplicities = 1,
     .nonRationalMultiplicities = 1},
}};

MWritingPolyFunctionsZPCOptions::MWritingPolyFunctionsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // buildOvForm is static, so it can be passed as a plain function pointer; it works on the form
    // alone and cannot touch the panel's members.
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Creates the model side of the controls that setupUi() creates as widgets. The two are separate
// code, so a control, group or initial check changed in one has to be changed in the other. The
// initial checks differ from the defaults of the option values: IDC_FIND starts checked here,
// while questionKind defaults to WritePolynomial.
void MWritingPolyFunctionsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, wpo::kContext, wpo::kTitle);
    OvWidget* left = frame.left;

    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), wpo::text("groupBox_Options"));
    OvWidget* optionRows = options->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    optionRows->m_spacing = 6;

    OvWidget* writeWith = addOvChild(optionRows, new OvGroupBox(QStringLiteral("groupBox_Write_the_function_with")),
                                     wpo::text("groupBox_Write_the_function_with"));
    OvWidget* writeColumn = writeWith->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    writeColumn->m_spacing = 6;
    // Only index 0 is checked, so the group starts with exactly one choice.
    for (size_t i = 0; i < wpo::kCoefficientNames.size(); ++i) {
        addOvRadio(form, writeColumn, wpo::kCoefficientNames[i], wpo::kCoefficientGroup,
                   wpo::text(wpo::kCoefficientNames[i]))
            ->m_checked = i == 0;
    }

    OvWidget* zeroRow = optionRows->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    zeroRow->m_spacing = wpo::kZeroRowSpacing;
    OvWidget* kinds = addOvChild(zeroRow, new OvGroupBox(QStringLiteral("groupBox_Types_of_zeros_given")),
                                 wpo::text("groupBox_Types_of_zeros_given"));
    // This column keeps the style's spacing.
    OvWidget* kindColumn = kinds->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const char* name : wpo::kZeroKindNames) {
        OvWidget* box = addOvChild(kindColumn, new OvCheckBox(QLatin1String(name)), wpo::text(name));
        // qstrcmp() gives 0 for equal strings, so "!= 0" checks the integer, fraction and
        // irrational boxes and leaves the imaginary one clear.
        box->m_checked = qstrcmp(name, "IDC_IMAGINARY") != 0;
    }
    OvWidget* conjugates =
        addOvChild(zeroRow, new OvGroupBox(QStringLiteral("groupBox_Give_conjugates_of_non_rational_zeros")),
                   wpo::text("groupBox_Give_conjugates_of_non_rational_zeros"));
    OvWidget* conjugateColumn = conjugates->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    conjugateColumn->m_spacing = 6;
    for (size_t i = 0; i < wpo::kConjugateNames.size(); ++i) {
        addOvRadio(form, conjugateColumn, wpo::kConjugateNames[i], wpo::kConjugateGroup,
                   wpo::text(wpo::kConjugateNames[i]))
            ->m_checked = i == 0;
    }
    // Takes the spare width of the row, which keeps the two group boxes together at its start.
    zeroRow->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    for (const char* name : wpo::kMultiplicityNames) {
        OvWidget* box = addOvChild(optionRows, new OvCheckBox(QLatin1String(name)), wpo::text(name));
        // Only the rational multiplicities box starts checked.
        box->m_checked = qstrcmp(name, "IDC_NONRATIONALMULT") != 0;
    }

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      wpo::text("groupBox_Complexity"));
    OvWidget* kindRows = complexity->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    kindRows->m_spacing = 6;
    for (size_t i = 0; i < wpo::kKindNames.size(); ++i)
        addOvRadio(form, kindRows, wpo::kKindNames[i], wpo::kKindGroup, wpo::text(wpo::kKindNames[i]))->m_checked = i == 0;
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets from the outside in, names them as it goes, and leaves captions and signal
// connections to the end, where both depend on the object names.
void MWritingPolyFunctionsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, wpo::kContext, QSize(897, 515));
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    // A layout constructed with the group box as its parent is installed on that box at once, so
    // no setLayout() call follows.
    auto* optionRows = named(new QVBoxLayout(options), "verticalLayout_Options");
    optionRows->setSpacing(6);

    auto* writeWith = named(new QGroupBox(options), "groupBox_Write_the_function_with");
    auto* writeColumn = named(new QVBoxLayout(writeWith), "verticalLayout_WriteWith");
    writeColumn->setSpacing(6);
    // A button group is no widget and takes no part in the layout; the panel as parent makes it
    // live as long as the panel. No ids are passed to addButton(), so Qt assigns negative ones,
    // and a choice has to be read by position rather than by id.
    auto* coefficientGroup = named(new QButtonGroup(panel), wpo::kCoefficientGroup);
    for (const char* name : wpo::kCoefficientNames) {
        auto* button = named(new QRadioButton(writeWith), name);
        coefficientGroup->addButton(button);
        writeColumn->addWidget(button);
    }
    // The list holds the buttons in the order they were added, so this checks the name at index 0.
    // It needs at least one button in the group.
    coefficientGroup->buttons().first()->setChecked(true);
    optionRows->addWidget(writeWith);

    // Created without a parent; addLayout() below hands the row to optionRows, which then owns it.
    auto* zeroRow = named(new QHBoxLayout, "horizontalLayout_Zeros");
    zeroRow->setSpacing(wpo::kZeroRowSpacing);
    auto* kinds = named(new QGroupBox(options), "groupBox_Types_of_zeros_given");
    auto* kindColumn = named(new QVBoxLayout(kinds), "verticalLayout_ZeroTypes");
    kindColumn->setSpacing(0);
    for (const char* name : wpo::kZeroKindNames) {
        auto* box = named(new QCheckBox(kinds), name);
        box->setChecked(qstrcmp(name, "IDC_IMAGINARY") != 0);
        kindColumn->addWidget(box);
    }
    zeroRow->addWidget(kinds);
    auto* conjugates = named(new QGroupBox(options), "groupBox_Give_conjugates_of_non_rational_zeros");
    auto* conjugateColumn = named(new QVBoxLayout(conjugates), "verticalLayout_Conjugates");
    conjugateColumn->setSpacing(6);
    auto* conjugateGroup = named(new QButtonGroup(panel), wpo::kConjugateGroup);
    for (const char* name : wpo::kConjugateNames) {
        auto* button = named(new QRadioButton(conjugates), name);
        conjugateGroup->addButton(button);
        conjugateColumn->addWidget(button);
    }
    conjugateGroup->buttons().first()->setChecked(true);
    zeroRow->addWidget(conjugates);
    // The layout takes ownership of the spacer. The 40 by 20 is only a size hint; the horizontal
    // policy lets it grow.
    zeroRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionRows->addLayout(zeroRow);
    for (const char* name : wpo::kMultiplicityNames) {
        auto* box = named(new QCheckBox(options), name);
        box->setChecked(qstrcmp(name, "IDC_NONRATIONALMULT") != 0);
        optionRows->addWidget(box);
    }
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* kindRows = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    kindRows->setSpacing(6);
    auto* kindGroup = named(new QButtonGroup(panel), wpo::kKindGroup);
    for (const char* name : wpo::kKindNames) {
        auto* button = named(new QRadioButton(complexity), name);
        kindGroup->addButton(button);
        kindRows->addWidget(button);
    }
    kindGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 300));

    // Has to wait until the widgets exist and are named, because the texts are assigned by object
    // name.
    retranslateUi(panel);
    // Connects slots called on_<objectName>_<signal> to the children with those names, so it finds
    // nothing for a child that is named later.
    QMetaObject::connectSlotsByName(panel);
}

// Derives the captions anew from the source strings and not from what is displayed, so it can run
// again whenever the language changes. A control added to the panel needs only a row in kTexts to
// be covered.
void MWritingPolyFunctionsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, wpo::kContext, wpo::kTitle);
    for (const auto& [name, value] : wpo::kTexts)
        panelframe::setText(panel, name, wpo::tr(value));
}

// Order matters: read, repair, derive the conditions, enable, clear. Example: find kind, only
// Integer checked, Always chosen. Always becomes Sometimes and Irrational is checked, so both
// nonRational and rational are true; the coefficient controls and IDC_ALWAYS are disabled, and
// both multiplicity boxes stay enabled.
void MWritingPolyFunctionsZPCOptions::updateControls()
{
    // The members may lag behind the controls until this read, and the tests below use the
    // members.
    updateData(true);
    const bool find = questionKind == FindAdditionalZeros;
    if (find) {
        // Listing every conjugate would leave nothing to find.
        if (conjugatesGiven == ConjugatesAlways) {
            // Member and controls are changed together; with only the member set, the next
            // updateData(true) would read the old choice back.
            conjugatesGiven = ConjugatesSometimes;
            record("IDC_SOMETIMES")->setChecked(true);
            record("IDC_ALWAYS")->setChecked(false);
        }
        // Only a non-rational zero has a conjugate to find.
        if (!irrationalZeros && !imaginaryZeros) {
            irrationalZeros = 1;
            record("IDC_IRRATIONAL")->setChecked(true);
        }
    }
    // Can be true only in the write kind, since the find branch has already ensured a non-rational
    // kind.
    if (!integerZeros && !fractionZeros && !irrationalZeros && !imaginaryZeros) {
        integerZeros = 1;
        record("IDC_INTEGERS")->setChecked(true);
    }
    // Computed after the repairs so that a kind checked by them counts at once.
    const bool nonRational = irrationalZeros || imaginaryZeros;
    const bool rational = integerZeros || fractionZeros;
    for (const wpo::EnablingRule& rule : wpo::kEnablingRules) {
        bool enabled = false;
        switch (rule.when) {
        case wpo::EnabledWhen::WriteKind:
            enabled = !find;
            break;
        case wpo::EnabledWhen::NonRational:
            enabled = nonRational;
            break;
        case wpo::EnabledWhen::WriteKindAndNonRational:
            // Narrower than the rule for the other two conjugate buttons: in the find kind Always
            // stays unavailable even with Irrational checked.
            enabled = !find && nonRational;
            break;
        case wpo::EnabledWhen::Rational:
            enabled = rational;
            break;
        }
        record(rule.name)->setEnabled(enabled);
    }
    // Runs after the loop above because it asks for the new enabled state. With only Irrational
    // checked, rational is false, IDC_MULTIPLICITIES has just been disabled, and
    // rationalMultiplicities drops to 0 with its box.
    for (const wpo::ClearedWhenDisabled& box : wpo::kClearedWhenDisabled) {
        OvWidget* control = record(box.name);
        if (!control->isEnabled()) {
            this->*box.member = 0;
            control->setChecked(false);
        }
    }
}

void MWritingPolyFunctionsZPCOptions::optionsChanged()
{
    updateControls();
    // Reads once more, because updateControls() may have changed controls after its own read.
    updateData(true);
    // Last, so the examples are built from the repaired options.
    updateExamples();
}
