/*
 * Holds the panel side of the triangle-area options: the rule that one kind of given information
 * stays allowed, the table tying each saved option to a control, three presets, and two builders
 * of the same panel, one on OvForm and one on Qt widgets. Both builders and retranslateUi draw on
 * the control tables in lawofsinesareapanel, so their names and texts agree. Object names link
 * these parts, because options and texts reach their controls by name. After a change,
 * optionsChanged reads the controls into the members, corrects them if no kind is left and
 * refreshes the examples.
 */
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/trigangles/TriangleSizeRow.h"
#include "questiontypes/trigangles/MLawOfSinesAreaGeneratorZPC.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// --- The plain fields -----------------------------------------------------------------------

bool MLawOfSinesAreaOptionValues::kindAllowed(int kind) const
{
    // A kind outside 0 to 4 counts as not allowed, so an index need not be checked before the
    // call.
    switch (kind) {
    case SideSideSide:
        return m_bGivenSSS != 0;
    case SideAngleSide:
        return m_bGivenSAS != 0;
    case AngleAngleSide:
        return m_bGivenAAS != 0;
    case AngleSideAngle:
        return m_bGivenASA != 0;
    case SideSideAngle:
        return m_bGivenSSA != 0;
    default:
        return false;
    }
}

bool MLawOfSinesAreaOptionValues::anyKindAllowed() const
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kindAllowed(kind))
            return true;
    }
    return false;
}

bool MLawOfSinesAreaOptionValues::keepSomeKind()
{
    // A record that already allows a kind is left exactly as it is, and the return value tells the
    // panel whether it has a box to tick.
    if (anyKindAllowed())
        return false;
    m_bGivenSAS = 1;
    return true;
}

// --- The panel --------------------------------------------------------------------------------

namespace lawofsinesareapanel {

using Panel = MLawOfSinesAreaOptionsZPC;
using Fields = MLawOfSinesAreaOptionValues;

// Serves as the translation context, as the name given to kHooksSetter and as the context passed
// to the panelframe calls, so a change here also changes where translations are looked up.
const char* const kContext = "MLawOfSinesAreaOptionsZPC";
const char* const kTitle = "Finding Area with the Laws of Sines and Cosines";
const char* const kFormatGroup = "buttonGroup26";
const QSize kPanelSize(897, 517);
const QSize kPreviewMinimum(450, 450);
// The label beside the slider before the first change.
const char* const kRangeLabelStart = "1 to 200";
// The slider positions run from 0 to 9, the same range kFields allows for m_nSizeOfNumbers. Both
// take their upper end from kSizeCount, so they change together.
constexpr trianglesizerow::SizeRow kSizeRow{"label_6", "horizontalLayout_NumberSize", 0,
                                           MLawOfSinesAreaOptionValues::kSizeCount - 1};
// The Options column keeps the style's spacing.
constexpr int kStyleSpacing = 0;

// The lookup happens at each call, so retranslateUi picks up the language installed at that
// moment. Without a translation Qt returns the source text itself.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Pairs a control's object name with its untranslated text. Translation waits until a form is
// built or retranslated, which lets the tables be constexpr.
struct Control
{
    const char* name;
    const char* text;
};
// The kind boxes, in the order of the kinds.
constexpr std::array<Control, Fields::kKindCount> kKindBoxes = {{
    {"IDC_GIVESSS", "Side - Side - Side"},
    {"IDC_GIVESAS", "Side - Angle - Side"},
    {"IDC_GIVEAAS", "Angle - Angle - Side"},
    {"IDC_GIVEASA", "Angle - Side - Angle"},
    {"IDC_GIVESSA", "Side - Side - Angle"},
}};
// Kept in the order of the Format enum, Diagram 0 and Text 1, because m_nFormat is tied to the
// first radio and shown as a radio index.
constexpr std::array<Control, Fields::kFormatCount> kFormatRadios = {{
    {"IDC_DIAGRAM", "Diagram"},
    {"IDC_TEXT", "Text"},
}};
constexpr Control kUnitsBox{"IDC_UNITS", "Include units of measurement"};
constexpr Control kSimpleNameBox{"IDC_SIMPLENAME", "Always name the triangle ABC"};
// The other texts of the type's own controls.
constexpr std::array<Control, 4> kTexts = {{
    {"groupBox_Options", "Options"},
    {"label_6", "Size of numbers:"},
    {"groupBox_Format", "Format"},
    {"groupBox_Information_Given", "Information Given"},
}};

// Searches kTexts only. A name that is not there, such as that of a radio button, gives an empty
// string rather than an error.
QString text(const char* name)
{
    for (const Control& t : kTexts) {
        if (qstrcmp(t.name, name) == 0)
            return tr(t.text);
    }
    return QString();
}

const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace lawofsinesareapanel

namespace lsapanel = lawofsinesareapanel;

// The rows stand in the saved order, and other code relies on the positions: presetHeronsFormula
// reads entry 0 of the set's values as the answer format. Each kind's row takes its control name
// from kKindBoxes at the index of that kind, so the boxes and the Kind enum have to keep one
// order.
constexpr optionfields::Table<MLawOfSinesAreaOptionValues, MLawOfSinesAreaOptionValues::kOptionCount>
    MLawOfSinesAreaOptionValues::kFields = {{
    {&MLawOfSinesAreaOptionValues::m_bMultipleChoice, 0, 1, "freeResponse", optionfields::Shown::RadioIndex},
    {&MLawOfSinesAreaOptionValues::m_nSizeOfNumbers, 0, kSizeCount - 1, "numRange", optionfields::Shown::Slider},
    {&MLawOfSinesAreaOptionValues::m_nFormat, 0, kFormatCount - 1, lsapanel::kFormatRadios[0].name,
     optionfields::Shown::RadioIndex},
    {&MLawOfSinesAreaOptionValues::m_bIncludeUnits, 0, 1, lsapanel::kUnitsBox.name, optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bSimpleName, 0, 1, lsapanel::kSimpleNameBox.name,
     optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bGivenSSS, 0, 1, lsapanel::kKindBoxes[0].name, optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bGivenSAS, 0, 1, lsapanel::kKindBoxes[1].name, optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bGivenAAS, 0, 1, lsapanel::kKindBoxes[2].name, optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bGivenASA, 0, 1, lsapanel::kKindBoxes[3].name, optionfields::Shown::CheckInt},
    {&MLawOfSinesAreaOptionValues::m_bGivenSSA, 0, 1, lsapanel::kKindBoxes[4].name, optionfields::Shown::CheckInt},
}};
// Checked while compiling, so a row that breaks the table's rules stops the build.
static_assert(optionfields::wellFormed(MLawOfSinesAreaOptionValues::kFields));

// No preset names m_bMultipleChoice, so it holds its default of 0 in these records. Each preset
// allows at least one kind, which leaves keepSomeKind nothing to change: the first allows only
// Side-Angle-Side, the second all five, the third all but Side-Angle-Side.
const std::array<MLawOfSinesAreaOptionValues, 3> MLawOfSinesAreaOptionsZPC::kPresets = {{
    {.m_nSizeOfNumbers = 2, .m_nFormat = Diagram, .m_bIncludeUnits = 0, .m_bSimpleName = 1, .m_bGivenSSS = 0,
     .m_bGivenSAS = 1, .m_bGivenAAS = 0, .m_bGivenASA = 0, .m_bGivenSSA = 0},
    {.m_nSizeOfNumbers = 3, .m_nFormat = Diagram, .m_bIncludeUnits = 1, .m_bSimpleName = 0, .m_bGivenSSS = 1,
     .m_bGivenSAS = 1, .m_bGivenAAS = 1, .m_bGivenASA = 1, .m_bGivenSSA = 1},
    {.m_nSizeOfNumbers = 4, .m_nFormat = Text, .m_bIncludeUnits = 1, .m_bSimpleName = 0, .m_bGivenSSS = 1,
     .m_bGivenSAS = 0, .m_bGivenAAS = 1, .m_bGivenASA = 1, .m_bGivenSSA = 1},
}};

MLawOfSinesAreaOptionsZPC::MLawOfSinesAreaOptionsZPC(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// The names are copied out of kKindBoxes once, on the first call. Later calls return the same
// static array, so a caller may keep the reference.
const std::array<const char*, MLawOfSinesAreaOptionsZPC::kKindCount>& MLawOfSinesAreaOptionsZPC::kindControlNames()
{
    static const std::array<const char*, kKindCount> names = [] {
        std::array<const char*, kKindCount> n{};
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = lsapanel::kKindBoxes[i].name;
        return n;
    }();
    return names;
}

// Sets the texts while building, unlike setupUi, which leaves them to retranslateUi. The control
// names have to match those in setupUi, since kFields and optionsChanged refer to controls by
// name.
void MLawOfSinesAreaOptionsZPC::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, lsapanel::kContext, lsapanel::kTitle);

    OvWidget* options =
        trianglesizerow::addOvOptions(frame.left, lsapanel::kSizeRow, lsapanel::text("groupBox_Options"),
                                      lsapanel::text("label_6"), QLatin1String(lsapanel::kRangeLabelStart));

    OvWidget* formatRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* format = addOvChild(formatRow, new OvGroupBox(QStringLiteral("groupBox_Format")),
                                  lsapanel::text("groupBox_Format"));
    for (const lsapanel::Control& radio : lsapanel::kFormatRadios)
        addOvRadio(form, format, radio.name, lsapanel::kFormatGroup, lsapanel::tr(radio.text));
    OvWidget* column = formatRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const lsapanel::Control& box : {lsapanel::kUnitsBox, lsapanel::kSimpleNameBox})
        addOvChild(column, new OvCheckBox(QLatin1String(box.name)), lsapanel::tr(box.text));

    OvWidget* given = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Information_Given")),
                                 lsapanel::text("groupBox_Information_Given"));
    for (const lsapanel::Control& box : lsapanel::kKindBoxes)
        addOvChild(given, new OvCheckBox(QLatin1String(box.name)), lsapanel::tr(box.text));
    panelframe::buildOvRightPane(frame);
}

void MLawOfSinesAreaOptionsZPC::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, lsapanel::kContext, lsapanel::kPanelSize);

    const trianglesizerow::QtOptions optionsBox = trianglesizerow::addOptions(
        panel, lsapanel::kSizeRow, lsapanel::kStyleSpacing, QLatin1String(lsapanel::kRangeLabelStart));
    QGroupBox* options = optionsBox.box;
    QVBoxLayout* optionsLayout = optionsBox.column;

    // The row has no parent yet. optionsLayout takes it over through addLayout once it is filled,
    // as the row itself does with the column.
    auto* formatRow = named(new QHBoxLayout, "horizontalLayout_Format");
    auto* format = named(new QGroupBox(options), "groupBox_Format");
    auto* formatLayout = named(new QVBoxLayout(format), "verticalLayout_Format");
    auto* formatGroup = named(new QButtonGroup(panel), lsapanel::kFormatGroup);
    for (const lsapanel::Control& radio : lsapanel::kFormatRadios) {
        auto* button = named(new QRadioButton(format), radio.name);
        formatGroup->addButton(button);
        formatLayout->addWidget(button);
    }
    // The first radio is Diagram, the default of m_nFormat, so the group starts with a button
    // checked.
    formatGroup->buttons().first()->setChecked(true);
    formatRow->addWidget(format);
    auto* column = named(new QVBoxLayout, "verticalLayout_Naming");
    for (const lsapanel::Control& box : {lsapanel::kUnitsBox, lsapanel::kSimpleNameBox})
        column->addWidget(named(new QCheckBox(options), box.name));
    formatRow->addLayout(column);
    optionsLayout->addLayout(formatRow);
    frame.left->addWidget(options);

    auto* given = named(new QGroupBox(panel), "groupBox_Information_Given");
    auto* givenLayout = named(new QVBoxLayout(given), "verticalLayout_Information_Given");
    for (const lsapanel::Control& box : lsapanel::kKindBoxes)
        givenLayout->addWidget(named(new QCheckBox(given), box.name));
    frame.left->addWidget(given);
    panelframe::setupRightPane(panel, frame, lsapanel::kPreviewMinimum);

    retranslateUi(panel);
    // Slots are matched to child objects by name, so this comes last, when the controls exist and
    // have their names.
    QMetaObject::connectSlotsByName(panel);
}

void MLawOfSinesAreaOptionsZPC::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, lsapanel::kContext, lsapanel::kTitle);
    for (const lsapanel::Control& t : lsapanel::kTexts)
        panelframe::setText(panel, t.name, lsapanel::tr(t.text));
    for (const lsapanel::Control& radio : lsapanel::kFormatRadios)
        panelframe::setText(panel, radio.name, lsapanel::tr(radio.text));
    for (const lsapanel::Control& box : {lsapanel::kUnitsBox, lsapanel::kSimpleNameBox})
        panelframe::setText(panel, box.name, lsapanel::tr(box.text));
    for (const lsapanel::Control& box : lsapanel::kKindBoxes)
        panelframe::setText(panel, box.name, lsapanel::tr(box.text));
}

void MLawOfSinesAreaOptionsZPC::optionsChanged()
{
    // Brings the state of the controls into the members first, because the range label and
    // keepSomeKind both work from the members.
    updateData(true);
    record("rangeLabel")->setText(QString::number(MLawOfSinesAreaGeneratorZPC::areaSideLength(m_nSizeOfNumbers)));
    // keepSomeKind changes only the member. The box has to be ticked as well, or the second
    // updateData would read the cleared box and put m_bGivenSAS back to 0.
    if (keepSomeKind())
        record(lsapanel::kKindBoxes[SideAngleSide].name)->setChecked(true);
    updateData(true);
    // Runs last, so the examples follow the corrected options.
    updateExamples();
}
