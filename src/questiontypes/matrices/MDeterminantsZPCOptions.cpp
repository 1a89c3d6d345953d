/*
 * Defines the options panel for the determinant questions: presets, saved fields, and the same
 * controls built twice, as form records in buildOvForm and as Qt widgets in setupUi. The two radio
 * groups are described once in DeterminantsGroup records, which both builders and retranslateUi
 * walk through, so names and texts stay in step. The slider is described with a wider range than
 * it has in use; the constructor narrows it once the form exists. After a change, optionsChanged
 * reads the controls, updates the range label and refreshes the examples.
 */
#include "questiontypes/matrices/MDeterminantsZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/matrices/MDeterminantsZPCGenerator.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

using DeterminantsPanel = MDeterminantsZPCOptions;

// The members a preset sets; the answer format, the quantity and the
// directions box keep theirs.
struct DeterminantsPreset
{
    int sizeIndex, threeByThree;
};
// Positions 1, 5 and 4 stand for entry bounds of 4, 8 and 7 in the generator's table, so the last
// preset moves to 3×3 matrices with slightly smaller numbers than the one before.
constexpr std::array<DeterminantsPreset, 3> kDeterminantsPresets = {{
    {1, 0},
    {5, 0},
    {4, 1},
}};

// Writes the two members only and touches no control, so the panel shows a preset only after the
// members have been copied to the controls.
void applyDeterminantsPreset(DeterminantsPanel& panel, const DeterminantsPreset& preset)
{
    panel.sizeIndex = preset.sizeIndex;
    panel.threeByThree = preset.threeByThree;
}

// Used both as the translation context and as the key given to the form hooks, so a change here
// would also lose the translations stored under it.
const char* const kDeterminantsContext = "MDeterminantsZPCOptions";
const char* const kDeterminantsTitle = "Determinants";
constexpr int kDeterminantsDescribedSliderMaximum = 99;
// Stands in the label only until optionsChanged replaces it with the bound of the slider's
// position.
const char* const kDeterminantsRangePlaceholder = "1 to 200";

// Qt returns the source text itself when it has no translation, so the panel still shows English
// words then.
QString determinantsTr(const char* text)
{
    return QCoreApplication::translate(kDeterminantsContext, text);
}

// Takes effect through its constructor during static initialization; nothing else here refers to
// it.
const MFormHooksSetter kDeterminantsHooksSetter(kDeterminantsContext, panelframe::formHooks<DeterminantsPanel>(),
                                                &panelframe::createQtForm<DeterminantsPanel>, &freeQtFormObject);

// One box with two radio buttons. The index in names is the option's value, and texts must follow
// the same order, since the loops pair them by index.
struct DeterminantsGroup
{
    const char* boxName;
    const char* title;
    const char* groupName;
    std::array<const char*, 2> names;
    std::array<const char*, 2> texts;
};
// "With notation" is value 0 of indicateInDirections, for which the generator draws the matrix
// between bars.
const DeterminantsGroup kDeterminantsIndicate{"groupBox_Indicate_determinant",
                                              "Indicate determinant",
                                              "buttonGroup1",
                                              {"IDC_NOTATION", "IDC_WITHDIRECTIONS"},
                                              {"With notation", "In the directions"}};
// The first name must stay the one that the threeByThree row of kFields gives, because a radio row
// finds its group through its first button.
const DeterminantsGroup kDeterminantsSizes{"groupBox_Complexity",
                                           "Complexity",
                                           "buttonGroup2",
                                           {"IDC_TWOBYTWO", "IDC_THREEBYTHREE"},
                                           {"2×2 matrices", "3×3 matrices"}};

QString determinantsText(const char* text)
{
    return QCoreApplication::translate(kDeterminantsContext, text);
}

} // namespace

// Schema 1 records lack the indication, which then is "With notation".
constexpr optionfields::Table<MDeterminantsZPCOptionValues, MDeterminantsZPCOptionValues::kOptionCount>
    MDeterminantsZPCOptionValues::kFields = {{
        {&MDeterminantsZPCOptionValues::useMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
        {&MDeterminantsZPCOptionValues::sizeIndex, 0, kSizeIndexCount - 1, "numRange", optionfields::Shown::Slider},
        {&MDeterminantsZPCOptionValues::threeByThree, 0, 1, "IDC_TWOBYTWO", optionfields::Shown::RadioIndex},
        {&MDeterminantsZPCOptionValues::indicateInDirections, 0, 1, "IDC_NOTATION", optionfields::Shown::RadioIndex,
         optionfields::Stored::Int32, 2},
    }};
// Checked while compiling, so a badly formed table stops the build instead of upsetting saved
// options at run time.
static_assert(optionfields::wellFormed(MDeterminantsZPCOptionValues::kFields));

// level indexes the array directly and must be 0, 1 or 2.
void MDeterminantsZPCOptions::applyPreset(MDeterminantsZPCOptions& panel, int level)
{
    applyDeterminantsPreset(panel, kDeterminantsPresets[size_t(level)]);
}

MDeterminantsZPCOptions::MDeterminantsZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // makeForm comes first because record looks controls up by name. The range set next replaces
    // the described maximum of 99, so the slider can only stand at positions that entryBound has
    // in its table.
    makeForm(this, &buildOvForm);
    record("numRange")->setRange(0, kSizeIndexCount - 1);
    setupStandardWidgets();
}

void MDeterminantsZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, kDeterminantsContext, kDeterminantsTitle);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), determinantsTr("Options"));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_1")), determinantsTr("Size of numbers:"));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), determinantsTr(kDeterminantsRangePlaceholder));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = 0;
    slider->m_maximum = kDeterminantsDescribedSliderMaximum;
    slider->m_value = 0;
    for (const DeterminantsGroup* group : {&kDeterminantsIndicate, &kDeterminantsSizes}) {
        // The indication box sits inside the options box, while the complexity box stands beside
        // it in the left pane. The groups are told apart by address, so the loop must go over the
        // two constants themselves, not copies.
        OvWidget* parent = group == &kDeterminantsIndicate ? options : frame.left;
        OvWidget* box = addOvChild(parent, new OvGroupBox(QString::fromLatin1(group->boxName)),
                                   determinantsTr(group->title));
        for (size_t i = 0; i < group->names.size(); ++i) {
            OvWidget* button =
                addOvRadio(form, box, group->names[i], group->groupName, determinantsText(group->texts[i]));
            // The first button, which stands for value 0, starts out checked.
            button->m_checked = i == 0;
        }
    }
    panelframe::buildOvRightPane(frame);
}

void MDeterminantsZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, kDeterminantsContext, QSize(897, 442));
    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; addLayout below hands it to optionsLayout, which then owns it.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_Size");
    sizeRow->addWidget(named(new QLabel(options), "label_1"));
    sizeRow->addWidget(named(new QLabel(options), "rangeLabel"));
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(0, kDeterminantsDescribedSliderMaximum);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    optionsLayout->addLayout(sizeRow);
    for (const DeterminantsGroup* group : {&kDeterminantsIndicate, &kDeterminantsSizes}) {
        QWidget* parentWidget = group == &kDeterminantsIndicate ? static_cast<QWidget*>(options) : panel;
        auto* box = named(new QGroupBox(parentWidget), group->boxName);
        auto* layout = new QVBoxLayout(box);
        // The group is a child of the panel and is deleted with it. It does not own the buttons,
        // which belong to their box; it makes them exclusive and lets them be found as one option.
        auto* buttons = named(new QButtonGroup(panel), group->groupName);
        for (const char* name : group->names) {
            auto* button = named(new QRadioButton(box), name);
            buttons->addButton(button);
            layout->addWidget(button);
        }
        buttons->buttons().first()->setChecked(true);
        if (group == &kDeterminantsIndicate)
            optionsLayout->addWidget(box);
        else
            frame.left->addWidget(box);
        // The options box joins the left pane during the first pass, after the indication box has
        // been put into it and before the second pass adds the complexity box. That order places
        // it above the complexity box.
        if (group == &kDeterminantsIndicate)
            frame.left->addWidget(options);
    }
    panelframe::setupRightPane(panel, frame, QSize(450, 375));

    // Text can be set only once the widgets have their names, so this follows the building;
    // connectSlotsByName needs the names as well.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Works through object names alone, so it can run again after a language change, but a control
// renamed in only one place would lose its text. It also puts the placeholder back into
// rangeLabel.
void MDeterminantsZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, kDeterminantsContext, kDeterminantsTitle);
    panelframe::setText(panel, "groupBox_Options", determinantsTr("Options"));
    panelframe::setText(panel, "label_1", determinantsTr("Size of numbers:"));
    panelframe::setText(panel, "rangeLabel", determinantsTr(kDeterminantsRangePlaceholder));
    for (const DeterminantsGroup* group : {&kDeterminantsIndicate, &kDeterminantsSizes}) {
        panelframe::setText(panel, group->boxName, determinantsTr(group->title));
        for (size_t i = 0; i < group->names.size(); ++i)
            panelframe::setText(panel, group->names[i], determinantsText(group->texts[i]));
    }
}

void MDeterminantsZPCOptions::optionsChanged()
{
    updateData(true);
    // Asks the generator for the bound rather than keeping a second table, so the label agrees
    // with the numbers drawn: position 5 shows ±8.
    record("rangeLabel")->setText(QString::asprintf("±%i", MDeterminantsZPCGenerator::entryBound(sizeIndex)));
    updateData(true);
    updateExamples();
}
