/*
 * Defines the option fields of the remainder theorem questions and the panel that edits them. The
 * field table, kFields, ties each member to a control name and a value range, and the static
 * tables of boxes, radio buttons and texts supply those same names to the two form builders.
 * buildOvForm lays out a model form and setupUi a Qt form, so both have to agree on names and
 * layout. When a control changes, optionsChanged reads the controls into the fields, makes sure
 * some degree is checked, and then asks for new samples.
 */
#include "questiontypes/polynomials/MRemainderTheoremZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polynomials/MRemainderTheoremZPCGenerator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

// --- The plain fields -----------------------------------------------------------------------

const std::array<MRemainderTheoremZPCOptionFields::Flag, 9>& MRemainderTheoremZPCOptionFields::flags()
{
    // Filled on the first call from the first nine rows of kFields, so those rows have to stay the
    // bool fields. A row of another type placed among them would have no bool member pointer to
    // give here.
    static const std::array<Flag, 9> all = [] {
        std::array<Flag, 9> flags{};
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = kFields[i].flag;
        return flags;
    }();
    return all;
}

const std::array<MRemainderTheoremZPCOptionFields::Flag, 6>& MRemainderTheoremZPCOptionFields::degreeFlags()
{
    using F = MRemainderTheoremZPCOptionFields;
    // Index i stands for degree i + 2, so the pointer at index 3 is that of degree 5.
    static const std::array<Flag, 6> degrees = {&F::m_dividendDegree2, &F::m_dividendDegree3, &F::m_dividendDegree4,
                                                &F::m_dividendDegree5, &F::m_dividendDegree6, &F::m_dividendDegree7};
    return degrees;
}

bool MRemainderTheoremZPCOptionFields::anyDegree() const
{
    const std::array<Flag, 6>& degrees = degreeFlags();
    return std::any_of(degrees.begin(), degrees.end(), [this](Flag f) { return this->*f; });
}

// Changes the record only when all six degree flags are false. The return value tells the caller
// that the field changed, so that a control showing it can be brought into line.
bool MRemainderTheoremZPCOptionFields::keepSomeDegree()
{
    if (anyDegree())
        return false;
    m_dividendDegree2 = true;
    return true;
}

// --- The panel --------------------------------------------------------------------------------

namespace remaindertheorempanel {

using Panel = MRemainderTheoremZPCOptions;
using Fields = MRemainderTheoremZPCOptionFields;
using Flag = Fields::Flag;

const char* const kContext = "MRemainderTheoremZPCOptions";
const char* const kTitle = "The Remainder Theorem and Bounds";
const char* const kComplexityGroup = "buttonGroupComplexity";

QString tr(const char* text)
{
    // Yields the source text itself when no translation is installed for this context.
    return QCoreApplication::translate(kContext, text);
}

// The check boxes in field order, with their texts.
struct Box
{
    const char* name;
    // Source text, kept untranslated so that the table can be static data; tr() is applied only
    // when a form is built or retranslated.
    const char* text;
};
// The names repeat those in kFields, and the position matters too: the degree grid and
// kFirstRuleBox index this array, and optionsChanged takes the front entry to be degree 2.
const std::array<Box, 9> kBoxes = {{
    {"dividendDegree2", "2"},
    {"dividendDegree3", "3"},
    {"dividendDegree4", "4"},
    {"dividendDegree5", "5"},
    {"dividendDegree6", "6"},
    {"dividendDegree7", "7"},
    {"dividendNoMissingPowers", "Dividend has no missing powers"},
    {"allStandardForm", "All expressions in standard form"},
    {"allowZero", "Can test zero as bound"},
}};
// Entries before this index are degrees and go into the grid; entries 6 to 8 are the rules, placed
// below it one after another.
constexpr size_t kFirstRuleBox = 6;
// The degree grid, two columns filled row by row: 2 5 / 3 6 / 4 7.
constexpr std::array<size_t, 6> kDegreeGridOrder = {0, 3, 1, 4, 2, 5};

struct Radio
{
    const char* name;
    const char* text;
};
// A button's position here is the Complexity value it stands for: determineIfBound is at index 2,
// equal to DetermineIfBound. Reordering the rows would change the meaning of saved records.
const std::array<Radio, Fields::kComplexityCount> kComplexityRadios = {{
    {"evaluate", "Evaluate f(x) at k"},
    {"findRemainder", "Find the remainder when f(x) is divided by (x - k)"},
    {"determineIfBound", "Determine if k is an upper or lower bound"},
    {"findInterval", "Find an interval in which all real zeros lie"},
}};

// The other texts of the type's own controls.
struct Text
{
    const char* name;
    const char* text;
};
const std::array<Text, 4> kTexts = {{
    {"groupBox_Options", "Options"},
    {"label_23", "Size of numbers:"},
    {"groupBox_Degree_of_Dividend", "Degree of dividend"},
    {"groupBox_Complexity", "Complexity"},
}};

// Looks up a control's text by its object name, already translated. A name not in kTexts gives a
// null string, so a misspelled name shows up as a missing caption, not as an error.
QString text(const char* name)
{
    for (const Text& t : kTexts) {
        if (qstrcmp(t.name, name) == 0)
            return tr(t.text);
    }
    return QString();
}

// The label beside the slider before the first change.
const QString kRangeLabelStart = QStringLiteral("\u00B18");

// A namespace-scope object, so its constructor receives the form hooks during static
// initialization, with no call from the panel's own code.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace remaindertheorempanel

namespace rtpanel = remaindertheorempanel;

// Row order is the saved order, and flags() also depends on the nine bools coming first. The full
// int range on m_numRange lets a position off the slider through, while m_complexity is limited to
// 0 to 3. The radio row carries the name of the first button, "evaluate", as the value is an index
// into the buttons.
constexpr optionfields::Table<MRemainderTheoremZPCOptionFields, MRemainderTheoremZPCOptionFields::kFieldCount> MRemainderTheoremZPCOptionFields::kFields = {{
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree2, "dividendDegree2", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree3, "dividendDegree3", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree4, "dividendDegree4", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree5, "dividendDegree5", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree6, "dividendDegree6", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendDegree7, "dividendDegree7", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_dividendNoMissingPowers, "dividendNoMissingPowers", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_allStandardForm, "allStandardForm", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_allowZero, "allowZero", optionfields::Shown::CheckBool, optionfields::Stored::ExactByte},
    {&MRemainderTheoremZPCOptionFields::m_numRange, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "numRange",
     optionfields::Shown::Slider},
    {&MRemainderTheoremZPCOptionFields::m_complexity, 0, MRemainderTheoremZPCOptionFields::kComplexityCount - 1, "evaluate", optionfields::Shown::RadioIndex},
}};
// Checked at compile time, which is possible here because this definition is constexpr; the header
// declares the table merely const.
static_assert(optionfields::wellFormed(MRemainderTheoremZPCOptionFields::kFields));

// The six dividend degrees 2 to 7, no missing powers, all in standard form,
// zero allowed, the slider and the complexity of each preset.
const std::array<MRemainderTheoremZPCOptionFields, 3> MRemainderTheoremZPCOptions::kPresets = {{
    {true, false, false, false, false, false, false, true, false, 0, Evaluate},
    {false, true, true, false, false, false, false, true, false, 3, DetermineIfBound},
    {false, false, false, false, false, true, false, false, true, 9, FindInterval},
}};

MRemainderTheoremZPCOptions::MRemainderTheoremZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    // A new panel shows the bound test; its set pushes its own choice
    // before the panel is shown.
    m_complexity = DetermineIfBound;
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

// Model counterpart of setupUi: the same controls under the same object names, but with texts set
// at once instead of in a separate pass. A control added to one builder belongs in the other as
// well.
void MRemainderTheoremZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, rtpanel::kContext, rtpanel::kTitle);
    form.m_objectName = QLatin1String(rtpanel::kContext);

    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), rtpanel::text("groupBox_Options"));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_23")), rtpanel::text("label_23"));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), rtpanel::kRangeLabelStart);
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    // The slider holds a position from 0 to 10, not the number bound itself; coefficientBound
    // turns one into the other.
    slider->m_minimum = kMinNumRange;
    slider->m_maximum = kMaxNumRange;
    slider->m_value = 0;

    OvWidget* degrees = addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_Degree_of_Dividend")),
                                   rtpanel::text("groupBox_Degree_of_Dividend"));
    OvWidget* grid = degrees->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (size_t place = 0; place < rtpanel::kDegreeGridOrder.size(); ++place) {
        const rtpanel::Box& b = rtpanel::kBoxes[rtpanel::kDegreeGridOrder[place]];
        OvWidget* box = addOvChild(grid, new OvCheckBox(QLatin1String(b.name)), rtpanel::tr(b.text));
        // Two cells to a row: place 3 takes entry 4 of kBoxes, degree 6, and lands in row 1,
        // column 1, beside degree 3.
        box->m_gridRow = int(place / 2);
        box->m_gridColumn = int(place % 2);
    }
    for (size_t i = rtpanel::kFirstRuleBox; i < rtpanel::kBoxes.size(); ++i) {
        const rtpanel::Box& b = rtpanel::kBoxes[i];
        addOvChild(options, new OvCheckBox(QLatin1String(b.name)), rtpanel::tr(b.text));
    }

    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      rtpanel::text("groupBox_Complexity"));
    for (const rtpanel::Radio& radio : rtpanel::kComplexityRadios)
        addOvRadio(form, complexity, radio.name, rtpanel::kComplexityGroup, rtpanel::tr(radio.text));
    panelframe::buildOvRightPane(frame);
}

// Creates and names the controls first, then sets their texts, then connects slots. The last two
// steps find controls by object name, so they have to follow the creation of every control.
void MRemainderTheoremZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, rtpanel::kContext, QSize(903, 458));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");
    // Created without a parent; addLayout below hands it to optionsLayout, which then owns it.
    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_NumberSize");
    sizeRow->addWidget(named(new QLabel(options), "label_23"));
    auto* rangeLabel = named(new QLabel(options), "rangeLabel");
    // Set here because kTexts has no row for this label: its text is a number that follows the
    // slider, not a caption to translate.
    rangeLabel->setText(rtpanel::kRangeLabelStart);
    sizeRow->addWidget(rangeLabel);
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    slider->setRange(kMinNumRange, kMaxNumRange);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    optionsLayout->addLayout(sizeRow);

    auto* degrees = named(new QGroupBox(options), "groupBox_Degree_of_Dividend");
    auto* grid = named(new QGridLayout(degrees), "gridLayout_Degrees");
    for (size_t place = 0; place < rtpanel::kDegreeGridOrder.size(); ++place) {
        const char* name = rtpanel::kBoxes[rtpanel::kDegreeGridOrder[place]].name;
        grid->addWidget(named(new QCheckBox(degrees), name), int(place / 2), int(place % 2));
    }
    optionsLayout->addWidget(degrees);
    for (size_t i = rtpanel::kFirstRuleBox; i < rtpanel::kBoxes.size(); ++i)
        optionsLayout->addWidget(named(new QCheckBox(options), rtpanel::kBoxes[i].name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // The group only makes the buttons exclusive and draws nothing; the buttons are placed by
    // complexityLayout, and the panel owns the group.
    auto* group = named(new QButtonGroup(panel), rtpanel::kComplexityGroup);
    for (const rtpanel::Radio& radio : rtpanel::kComplexityRadios) {
        auto* button = named(new QRadioButton(complexity), radio.name);
        // With no id given, Qt assigns negative ids starting at -2, so the group's checkedId() is
        // not a Complexity value.
        group->addButton(button);
        complexityLayout->addWidget(button);
    }
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(412, 0));

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Touches texts only, so it can run again on a finished panel without disturbing checked boxes or
// the slider.
void MRemainderTheoremZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, rtpanel::kContext, rtpanel::kTitle);
    for (const rtpanel::Text& t : rtpanel::kTexts)
        panelframe::setText(panel, t.name, rtpanel::tr(t.text));
    for (const rtpanel::Box& box : rtpanel::kBoxes)
        panelframe::setText(panel, box.name, rtpanel::tr(box.text));
    for (const rtpanel::Radio& radio : rtpanel::kComplexityRadios)
        panelframe::setText(panel, radio.name, rtpanel::tr(radio.text));
}

void MRemainderTheoremZPCOptions::optionsChanged()
{
    // Brings the fields up to date with the controls first, since the bound and the degree check
    // below read the fields.
    updateData(true);
    // Shows the bound, not the position: position 3 gives 5 and position 9 gives 12.
    record("rangeLabel")->setText(QString::number(MRemainderTheoremZPCGenerator::coefficientBound(m_numRange)));
    // keepSomeDegree changes only the field, so the box for degree 2 is ticked to match. This
    // comes before updateExamples so that samples are built with a degree checked.
    if (keepSomeDegree())
        record(rtpanel::kBoxes.front().name)->setChecked(true);
    updateExamples();
}
