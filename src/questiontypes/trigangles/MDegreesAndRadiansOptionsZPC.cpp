/*
 * The panel's form is described twice here, once as an OvForm tree and once as Qt widgets, and
 * both take their object names and texts from the same constants. The field table ties each option
 * member to its range and to the object name of a control, so a renamed control must be renamed in
 * the table as well. setupUi creates the widgets without texts, then calls retranslateUi, which
 * finds them again by name.
 */
#include "questiontypes/trigangles/MDegreesAndRadiansOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {

using DegreesRadiansPanel = MDegreesAndRadiansOptionsZPC;

// Serves both as the translation context and as the name given to the form hooks, so a change here
// affects both uses.
const char* const kDegreesRadiansContext = "MDegreesAndRadiansOptionsZPC";
const char* const kDegreesRadiansTitle = "Converting Degrees and Radians";
const QSize kDegreesRadiansPanelSize(897, 417);
const QSize kDegreesRadiansPreviewMinimum(450, 340);

// Translates at the time of the call. The constants keep the source texts, so retranslateUi can
// look them up again for another language.
QString degreesRadiansTr(const char* text)
{
    return QCoreApplication::translate(kDegreesRadiansContext, text);
}

// Being at namespace scope, this object hands over the hooks during static initialization, before
// any constructor call has to ask for them.
const MFormHooksSetter kDegreesRadiansHooksSetter(kDegreesRadiansContext,
                                                  panelframe::formHooks<DegreesRadiansPanel>(),
                                                  &panelframe::createQtForm<DegreesRadiansPanel>, &freeQtFormObject);

// Indexed by Conversion, so entry 2 must stay the text of Either. A conversion added without a
// text here would compile and leave a null pointer at the end.
constexpr std::array<const char*, DegreesRadiansPanel::kConversionCount> kDegreesRadiansConversionTexts = {
    "Degrees to radians", "Radians to degrees", "Either"};
const char* const kDegreesRadiansGroupName = "buttonGroup55";

// The two check boxes of the options group: object name and text.
constexpr std::array<std::pair<const char*, const char*>, 2> kDegreesRadiansChecks = {{
    {"IDC_INCLUDENEG", "Angles can be negative"},
    {"IDC_INCLUDEBIG", "Angles can be more than 360\u00B0 or less than -360\u00B0"},
}};
const char* const kDegreesRadiansOptionsText = "Options";
const char* const kDegreesRadiansComplexityText = "Complexity";

} // namespace

// The row order is the saved order of the ints, so moving a row changes the meaning of saved sets.
// The conversion runs from 0 to kConversionCount - 1, that is 0 to 2, and its row names the first
// radio button of its group.
constexpr optionfields::Table<MDegreesAndRadiansOptionValues, MDegreesAndRadiansOptionValues::kOptionCount>
    MDegreesAndRadiansOptionValues::kFields = {{
    {&MDegreesAndRadiansOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MDegreesAndRadiansOptionValues::m_nConversion, 0, kConversionCount - 1, "IDC_DEGREES",
     optionfields::Shown::RadioIndex},
    {&MDegreesAndRadiansOptionValues::m_bAllowNegative, 0, 1, "IDC_INCLUDENEG", optionfields::Shown::CheckInt},
    {&MDegreesAndRadiansOptionValues::m_bAllowLarge, 0, 1, "IDC_INCLUDEBIG", optionfields::Shown::CheckInt},
}};
static_assert(optionfields::wellFormed(MDegreesAndRadiansOptionValues::kFields));

// m_bMultipleChoice is left out and so holds its default 0 in each preset. Designated initializers
// must follow the order in which the members are declared.
const std::array<MDegreesAndRadiansOptionValues, 3> MDegreesAndRadiansOptionsZPC::kPresets = {{
    {.m_nConversion = DegreesToRadians, .m_bAllowNegative = 0, .m_bAllowLarge = 0},
    {.m_nConversion = Either, .m_bAllowNegative = 1, .m_bAllowLarge = 1},
    {.m_nConversion = RadiansToDegrees, .m_bAllowNegative = 1, .m_bAllowLarge = 1},
}};

MDegreesAndRadiansOptionsZPC::MDegreesAndRadiansOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

const std::array<const char*, MDegreesAndRadiansOptionsZPC::kConversionCount>&
MDegreesAndRadiansOptionsZPC::conversionControlNames()
{
    // The order matches both Conversion and kDegreesRadiansConversionTexts, because the loops
    // below index names and texts with the same i.
    static const std::array<const char*, kConversionCount> names = {"IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"};
    return names;
}

void MDegreesAndRadiansOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kDegreesRadiansContext, kDegreesRadiansTitle);
    OvWidget* options = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")),
                                   degreesRadiansTr(kDegreesRadiansOptionsText));
    for (const auto& [name, text] : kDegreesRadiansChecks)
        addOvChild(options, new OvCheckBox(QLatin1String(name)), degreesRadiansTr(text));

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      degreesRadiansTr(kDegreesRadiansComplexityText));
    for (size_t i = 0; i < kConversionCount; ++i) {
        OvWidget* button = addOvRadio(form, complexity, conversionControlNames()[i], kDegreesRadiansGroupName,
                                      degreesRadiansTr(kDegreesRadiansConversionTexts[i]));
        // Checks the first direction only, the same starting state that setupUi gives the Qt form.
        button->m_checked = i == 0;
    }
    panelframe::buildOvRightPane(frame);
}

void MDegreesAndRadiansOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame =
        panelframe::setupFrame(panel, kDegreesRadiansContext, kDegreesRadiansPanelSize);
    QVBoxLayout* left = frame.left;

    // The group boxes, layouts and button group get a Qt parent on creation, which deletes them,
    // so nothing here has to be freed by hand.
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    for (const auto& [name, text] : kDegreesRadiansChecks)
        optionsLayout->addWidget(named(new QCheckBox(options), name));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    auto* conversionGroup = named(new QButtonGroup(panel), kDegreesRadiansGroupName);
    for (const char* name : conversionControlNames()) {
        auto* button = named(new QRadioButton(complexity), name);
        // Without an explicit id QButtonGroup assigns negative ones, starting at -2, so an id is
        // not a Conversion value; the order of adding carries the meaning.
        conversionGroup->addButton(button);
        complexityLayout->addWidget(button);
    }
    conversionGroup->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, kDegreesRadiansPreviewMinimum);

    // Comes after every widget has been created and named, since the texts are set by object name.
    retranslateUi(panel);
    // Matches slots called on_<object name>_<signal> with the panel's children, so the names must
    // be final by now.
    QMetaObject::connectSlotsByName(panel);
}

// Changes texts only and leaves the checked states alone, so it can run again on a panel in use.
void MDegreesAndRadiansOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kDegreesRadiansContext, kDegreesRadiansTitle);
    panelframe::setText(panel, "groupBox_Options", degreesRadiansTr(kDegreesRadiansOptionsText));
    panelframe::setText(panel, "groupBox_Complexity", degreesRadiansTr(kDegreesRadiansComplexityText));
    for (const auto& [name, text] : kDegreesRadiansChecks)
        panelframe::setText(panel, name, degreesRadiansTr(text));
    for (size_t i = 0; i < kConversionCount; ++i)
        panelframe::setText(panel, conversionControlNames()[i], degreesRadiansTr(kDegreesRadiansConversionTexts[i]));
}
