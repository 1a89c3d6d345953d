/*
 * Builds the same options form in two shapes, an OvForm record and live Qt widgets, both from one
 * FormVariant. The two builders give matching controls the same object names, and these names are
 * what ties the shapes, the text tables and the translation together. The live widgets are created
 * without texts, then labelled by name through retranslateUi, and only then have their slots
 * connected. The explicit formula group exists in either shape only when the variant names a
 * button group for it.
 */
#include "questiontypes/sequences/SequencePartsForm.h"

#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace sequencepartsform {

// Paired by index with a variant's partTexts: the box at index 1, IDC_COMMONDIFF, shows
// partTexts[1]. Changing the order here without changing it in each variant would put the wrong
// words beside a box.
const std::array<const char*, kPartCount> kPartControls = {"IDC_STATE", "IDC_COMMONDIFF", "IDC_FIRSTFIVE",
                                                           "IDC_NEXT",  "IDC_52ND",       "IDC_RANDOM",
                                                           "IDC_EXPLICIT", "IDC_RECURSIVE"};

namespace {

using panelframe::Control;
using panelframe::named;

// The texts of the fixed controls; the explicit formula's three stand only
// where the variant gives their group.
constexpr std::array<Control, 6> kFixedTexts = {{
    {"groupBox_Options", "Options"},
    {"groupBox_Recursive_formula", "Recursive formula"},
    {"IDC_FORMULAN", "Written for nth term"},
    {"IDC_FORMULAn1", "Written for (n+1) term"},
    {"IDC_INTEGERS", "Sequences of integers only"},
    {"groupBox_Complexity", "Complexity"},
}};
// Kept apart from kFixedTexts so that retranslateUi can skip these names when the form has no
// explicit formula group.
constexpr std::array<Control, 3> kExplicitTexts = {{
    {"groupBox_Explicit_formula", "Explicit formula"},
    {"IDC_UNSIMPLIFIED", "Unsimplified"},
    {"IDC_SIMPLIFIED", "Simplified"},
}};

// Looks the text up under the variant's own context, so the same English words can be translated
// differently in each form. The lookup happens at each call and follows the translators installed
// at that moment.
QString tr(const FormVariant& variant, const char* text)
{
    return QCoreApplication::translate(variant.context, text);
}

} // namespace

// Keeps the order of givenTexts, so an item's position in the combo box equals its index there.
// Neither buildOvForm nor setupUi puts these items into IDC_GIVEN.
QStringList givenItems(const FormVariant& variant)
{
    QStringList items;
    for (const char* text : variant.givenTexts)
        items << tr(variant, text);
    return items;
}

// Adds the controls in the order in which setupUi lays them out, with their texts set at once
// instead of in a later pass. A control added to one builder needs its counterpart in the other
// under the same object name.
void buildOvForm(OvForm& form, const FormVariant& variant)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    // An empty result from the first table means that the name is not in it, and the explicit
    // formula's table is tried next. An entry in kFixedTexts with an empty text would therefore be
    // taken for a missing one.
    const auto text = [&variant](const char* name) {
        const char* fixed = panelframe::textOf(kFixedTexts, name);
        return tr(variant, *fixed != '\0' ? fixed : panelframe::textOf(kExplicitTexts, name));
    };
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, variant.context, variant.title);
    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), text("groupBox_Options"));
    addOvChild(options, new OvLabel(QLatin1String(variant.givenLabel)), tr(variant, "Given:"));
    addOvChild(options, new OvComboBox(QStringLiteral("IDC_GIVEN")));
    OvWidget* recursive = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Recursive_formula")),
                                     text("groupBox_Recursive_formula"));
    // The first button of the group starts out checked, so the record has a definite choice before
    // any options are applied; the explicit group below does the same with its first button.
    addOvRadio(form, recursive, "IDC_FORMULAN", variant.recursiveGroup, text("IDC_FORMULAN"))->m_checked = true;
    addOvRadio(form, recursive, "IDC_FORMULAn1", variant.recursiveGroup, text("IDC_FORMULAn1"));
    if (variant.explicitGroup != nullptr) {
        OvWidget* explicitGroup = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Explicit_formula")),
                                             text("groupBox_Explicit_formula"));
        OvWidget* unsimplified =
            addOvRadio(form, explicitGroup, "IDC_UNSIMPLIFIED", variant.explicitGroup, text("IDC_UNSIMPLIFIED"));
        unsimplified->m_checked = true;
        addOvRadio(form, explicitGroup, "IDC_SIMPLIFIED", variant.explicitGroup, text("IDC_SIMPLIFIED"));
    }
    addOvChild(options, new OvCheckBox(QStringLiteral("IDC_INTEGERS")), text("IDC_INTEGERS"));
    OvWidget* complexity =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), text("groupBox_Complexity"));
    // These captions come from the variant and not from the fixed tables, since the two forms word
    // their parts differently.
    for (int i = 0; i < kPartCount; ++i)
        addOvChild(complexity, new OvCheckBox(QLatin1String(kPartControls[size_t(i)])),
                   tr(variant, variant.partTexts[size_t(i)]));
    panelframe::buildOvRightPane(frame);
}

// Every widget gets its object name as it is created, because both the texts and the slot
// connections at the end find widgets by name.
void setupUi(QWidget* panel, const FormVariant& variant)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, variant.context, variant.frameSize);
    QVBoxLayout* left = frame.left;

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_4");
    optionsLayout->setSpacing(20);
    auto* givenRow = named(new QHBoxLayout, "horizontalLayout_2");
    givenRow->addWidget(named(new QLabel(options), variant.givenLabel));
    givenRow->addWidget(named(new QComboBox(options), "IDC_GIVEN"));
    // The expanding spacer takes up the spare width of the row, which keeps the label and combo
    // box together at its start.
    givenRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(givenRow);
    auto* formulas = named(new QHBoxLayout, "horizontalLayout");
    // Makes one titled box with two radio buttons and puts it in the shared formulas row. Both
    // boxes go through here, so they stand side by side, and a variant without the explicit group
    // simply has one box in the row.
    auto radioGroup = [&](const char* boxName, const char* layoutName, const char* groupName,
                          const std::array<const char*, 2>& names) {
        auto* box = named(new QGroupBox(options), boxName);
        panelframe::addRadioButtons(panel, box, named(new QVBoxLayout(box), layoutName), groupName, names);
        formulas->addWidget(box);
    };
    radioGroup("groupBox_Recursive_formula", "verticalLayout_2", variant.recursiveGroup,
               {"IDC_FORMULAN", "IDC_FORMULAn1"});
    if (variant.explicitGroup != nullptr)
        radioGroup("groupBox_Explicit_formula", "verticalLayout_3", variant.explicitGroup,
                   {"IDC_UNSIMPLIFIED", "IDC_SIMPLIFIED"});
    optionsLayout->addLayout(formulas);
    optionsLayout->addWidget(named(new QCheckBox(options), "IDC_INTEGERS"));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout");
    for (const char* name : kPartControls)
        complexityLayout->addWidget(named(new QCheckBox(complexity), name));
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    // Has to follow the creation of all the widgets, the right pane's included, since it finds
    // each by its name.
    retranslateUi(panel, variant);
    // Qt matches slots named on_<object>_<signal> to the children that exist at this call, so a
    // widget added or named later would stay unconnected.
    QMetaObject::connectSlotsByName(panel);
}

// Only sets texts and creates nothing, so it can run again after a change of language. The items
// of the "Given:" combo box are not among the texts it sets.
void retranslateUi(QWidget* panel, const FormVariant& variant)
{
    panelframe::retranslateFrame(panel, variant.context, variant.title);
    panelframe::setText(panel, variant.givenLabel, tr(variant, "Given:"));
    for (const Control& fixed : kFixedTexts)
        panelframe::setText(panel, fixed.name, tr(variant, fixed.text));
    // Without this group the form has no widgets under these names, so their texts are left out.
    if (variant.explicitGroup != nullptr) {
        for (const Control& fixed : kExplicitTexts)
            panelframe::setText(panel, fixed.name, tr(variant, fixed.text));
    }
    for (std::size_t i = 0; i < kPartControls.size(); ++i)
        panelframe::setText(panel, kPartControls[i], tr(variant, variant.partTexts[i]));
}

} // namespace sequencepartsform
