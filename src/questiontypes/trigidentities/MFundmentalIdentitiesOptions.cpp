/*
 * Provides the options panel on which one of four question kinds is chosen. The same table of
 * names and captions feeds two constructions of the panel, one from Qt widgets in setupUi() and
 * one as an OvForm in buildOvForm(), so both show the same buttons in the same order. That order
 * is also the meaning of `complexity`, which the field table ties to the radio group by index.
 * When a control changes, optionsChanged() adapts the sample count and answer format to the kind
 * and then refreshes the samples.
 */
#include "questiontypes/trigidentities/MFundmentalIdentitiesOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fundamentalidentitiespanel {

using Panel = MFundmentalIdentitiesOptions;
using Fields = MFundmentalIdentitiesOptionFields;

const char* const kContext = "MFundmentalIdentitiesOptions";
const char* const kTitle = "Fundamental Identities";
const char* const kComplexityBox = "groupBox_Complexity";
const char* const kComplexityGroup = "auto:groupBox_Complexity#0";
const char* const kComplexityLayout = "verticalLayout_Complexity";
const char* const kFreeResponse = "freeResponse";

// The kinds in the order of their radio buttons, which gives the values of
// complexity.
constexpr std::array<panelframe::Control, Fields::kComplexityCount> kComplexityButtons = {{
    {"cofunctionOddEven", "Use the cofunction and odd-even identities"},
    {"pythagorean", "Use the Pythagorean identities"},
    {"proveEasy", "Prove a given identity"},
    {"proveHard", "Prove a given identity, harder"},
}};

QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The presets change only the kind; the quantity and the answer format
// keep theirs (a proof kind then turns the format to free response).
constexpr int kEasyKind = Fields::CofunctionOddEven;
// No preset picks the Pythagorean kind; it is reached only through its radio button.
constexpr int kMediumKind = Fields::ProveEasy;
constexpr int kHardKind = Fields::ProveHard;

// A namespace-scope object whose constructor takes this panel's form functions under the class
// name during static initialization, before any panel is made.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace fundamentalidentitiespanel

namespace fipanel = fundamentalidentitiespanel;

// A kind off the radio group is damage: the complexity picks the builder
// and the directions.
constexpr optionfields::Table<MFundmentalIdentitiesOptionFields, MFundmentalIdentitiesOptionFields::kFieldCount>
    MFundmentalIdentitiesOptionFields::kFields = {{
    {&MFundmentalIdentitiesOptionFields::complexity, 0, MFundmentalIdentitiesOptionFields::kComplexityCount - 1,
     fipanel::kComplexityButtons[0].name, optionfields::Shown::RadioIndex},
}};
// A malformed table stops the build here instead of showing up when options are read.
static_assert(optionfields::wellFormed(MFundmentalIdentitiesOptionFields::kFields));

MFundmentalIdentitiesOptions::MFundmentalIdentitiesOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

void MFundmentalIdentitiesOptions::buildOvForm(OvForm& form)
{
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, fipanel::kContext, fipanel::kTitle);
    form.m_objectName = QLatin1String(fipanel::kContext);
    OvWidget* complexity = panelframe::addOvChild(frame.left, new OvGroupBox(QLatin1String(fipanel::kComplexityBox)),
                                                  fipanel::tr("Complexity"));
    // Takes the whole button table, so a kind added there appears in this form and in setupUi()
    // without a change to either.
    panelframe::addOvRadios(form, complexity, fipanel::kComplexityButtons, fipanel::kComplexityGroup,
                            fipanel::kContext);
    panelframe::buildOvRightPane(frame);
}

void MFundmentalIdentitiesOptions::setupUi(QWidget* panel)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, fipanel::kContext, QSize(950, 429));
    // The box's own radio buttons are its one group, as the form's
    // automatic group of the box has it.
    auto* box = panelframe::named(new QGroupBox(panel), fipanel::kComplexityBox);
    auto* column = panelframe::named(new QVBoxLayout(box), fipanel::kComplexityLayout);
    // The buttons get only their object names here; retranslateUi() finds them by name and
    // supplies the captions. As children of one box they exclude each other, which is how Qt
    // treats radio buttons with a common parent.
    for (const panelframe::Control& button : fipanel::kComplexityButtons)
        column->addWidget(panelframe::named(new QRadioButton(box), button.name));
    // Looked up by the table's first name, so the button checked at the start is kind 0.
    box->findChild<QRadioButton*>(QLatin1String(fipanel::kComplexityButtons[0].name))->setChecked(true);
    frame.left->addWidget(box);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));
    // Both calls come last because they find the widgets by object name, and a widget made later
    // would get neither its text nor its slot connections.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MFundmentalIdentitiesOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, fipanel::kContext, fipanel::kTitle);
    panelframe::setText(panel, fipanel::kComplexityBox, fipanel::tr("Complexity"));
    panelframe::setTexts(panel, fipanel::kContext, fipanel::kComplexityButtons);
}

void MFundmentalIdentitiesOptions::optionsChanged()
{
    // Comes first because the kind tested on the next line has to be the one the controls now
    // show.
    updateData(true);
    if (isProofKind(complexity)) {
        // A proof has no wrong answers to choose from.
        setExampleCount(kProofSamples);
        record(fipanel::kFreeResponse)->setChecked(true);
        // Set along with the radio button, so the field and the control agree before the samples
        // are rebuilt.
        m_questionType = 0;
    } else {
        setExampleCount(kValueSamples);
    }
    // Runs after the sample count and the answer format are settled, so the refresh works with the
    // new values.
    updateExamples();
}

void MFundmentalIdentitiesOptions::applyPreset(MFundmentalIdentitiesOptions& panel, int level)
{
    static constexpr std::array presets{fipanel::kEasyKind, fipanel::kMediumKind, fipanel::kHardKind};
    // `level` indexes the three presets directly and is not checked, so it must be 0, 1 or 2.
    // Level 1 gives ProveEasy.
    panel.complexity = presets[size_t(level)];
}
