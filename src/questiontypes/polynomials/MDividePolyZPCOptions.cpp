/*
 * Holds the degree rule, control tables, presets and two form builders of the polynomial division
 * panel. The constant tables give control names and texts, and kFields ties the saved members to
 * the same names, so a renamed control must change in the tables, the builders and kFields
 * together. A changed control leads to optionsChanged, which reads the controls into the fields,
 * repairs the degree choice, forces the missing-powers box where needed and then refreshes the
 * examples. buildOvForm describes the form as a tree of records, setupUi makes the matching Qt
 * widgets, and retranslateUi gives those widgets their texts.
 */
#include "questiontypes/polynomials/MDividePolyZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "questiontypes/polynomials/MDividePolyZPCGenerator.h"
#include "questiontypes/PanelFrame.h"
#include "questiontypes/polynomials/PolynomialPanelRules.h"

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
#include <QSpacerItem>
#include <QVBoxLayout>

#include <limits>

// --- The degree rule, on the plain fields ---------------------------------------------------

const std::array<MDividePolyZPCOptionFields::Flag, 6>& MDividePolyZPCOptionFields::dividendDegreeFlags()
{
    using F = MDividePolyZPCOptionFields;
    // Position stands for degree: entry i is degree i + kMinDividendDegree, so entry 5 is degree
    // 7. keepDegreesWorkable converts in both directions, so reordering the entries would make it
    // check the wrong box. The array is a function static, so the returned reference stays good
    // after the call.
    static const std::array<Flag, 6> flags = {&F::m_bDividendDegree2, &F::m_bDividendDegree3,
                                              &F::m_bDividendDegree4, &F::m_bDividendDegree5,
                                              &F::m_bDividendDegree6, &F::m_bDividendDegree7};
    return flags;
}

// Entry i is degree i + kMinDivisorDegree, so entry 3 is degree 4. The list must ascend:
// keepDegreesWorkable takes the first set entry as the smallest checked degree.
const std::array<MDividePolyZPCOptionFields::Flag, 4>& MDividePolyZPCOptionFields::divisorDegreeFlags()
{
    using F = MDividePolyZPCOptionFields;
    static const std::array<Flag, 4> flags = {&F::m_bDivisorDegree1, &F::m_bDivisorDegree2, &F::m_bDivisorDegree3,
                                              &F::m_bDivisorDegree4};
    return flags;
}

// Sets boxes and clears none. The divisor comes first because the dividend step compares against
// the lowest divisor degree. With no degree checked at all, divisor degree 1 is set,
// highestDividend stays 0, and 1 >= 0 then sets dividend degree 2, so both flags are returned. A
// workable choice returns an empty list, and a second call straight after the first changes
// nothing.
std::vector<MDividePolyZPCOptionFields::Flag> MDividePolyZPCOptionFields::keepDegreesWorkable()
{
    std::vector<Flag> set;
    const std::array<Flag, 4>& divisors = divisorDegreeFlags();
    const std::array<Flag, 6>& dividends = dividendDegreeFlags();
    const auto smallest = std::find_if(divisors.begin(), divisors.end(), [this](Flag f) { return this->*f; });
    // Already the right value for the branch that checks degree 1 itself; the other branch
    // replaces it.
    int lowestDivisor = kMinDivisorDegree;
    if (smallest == divisors.end()) {
        this->*divisors.front() = true;
        set.push_back(divisors.front());
    } else {
        // The distance from the start is the position: with divisor degrees 3 and 4 checked the
        // search stops at position 2, which gives 1 + 2 = 3.
        lowestDivisor = kMinDivisorDegree + int(smallest - divisors.begin());
    }
    // Zero means that no dividend degree is checked. It lies below every divisor degree, so the
    // comparison after the loop then adds one. The loop does not stop at the first hit, so the
    // last checked entry, the highest degree, is the one kept.
    int highestDividend = 0;
    for (size_t i = 0; i < dividends.size(); ++i) {
        if (this->*dividends[i])
            highestDividend = kMinDividendDegree + int(i);
    }
    // Equal degrees are refused too, since the divisor must have the lower degree. Divisor 3 with
    // dividends 2 and 3 gives 3 >= 3, and position 3 + 1 - 2 = 2 is dividend degree 4. One
    // workable pair is enough: divisors 1 and 4 with dividend 2 pass unchanged because 1 < 2.
    if (lowestDivisor >= highestDividend) {
        // Divisor degrees go up to 4 and dividend degrees up to 7: d + 1
        // always has a box.
        const Flag next = dividends[size_t(lowestDivisor + 1 - kMinDividendDegree)];
        this->*next = true;
        set.push_back(next);
    }
    return set;
}

// --- The panel --------------------------------------------------------------------------------

namespace dividepolypanel {

using Panel = MDividePolyZPCOptions;
using Fields = MDividePolyZPCOptionFields;
using Flag = Fields::Flag;

// Used as the translation context, as the object name of the record form and as the name passed
// with the form hooks, so a change here touches all three.
const char* const kContext = "MDividePolyZPCOptions";
const char* const kTitle = "Dividing Polynomials";
const char* const kAnswerFormGroup = "buttonGroup49";
const char* const kProblemKindGroup = "buttonGroup50";

// The tables keep the untranslated English and translation happens at each use, so a later
// retranslateUi picks up the language installed by then. Qt returns the text itself when it finds
// no translation.
QString tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The check boxes in field order, with their texts.
struct Box
{
    const char* name;
    const char* text;
};
// Six dividend degrees, four divisor degrees, then four form boxes. The start positions below
// depend on these counts (6 + 4 = 10), so a box put in or taken out before the last part means
// changing them as well. The names must match those in kFields.
const std::array<Box, 14> kBoxes = {{
    {"dividendDegree2", "2"},
    {"dividendDegree3", "3"},
    {"dividendDegree4", "4"},
    {"dividendDegree5", "5"},
    {"dividendDegree6", "6"},
    {"dividendDegree7", "7"},
    {"divisorDegree1", "1"},
    {"divisorDegree2", "2"},
    {"divisorDegree3", "3"},
    {"divisorDegree4", "4"},
    {"divisorLeadCoefIsOne", "Divisor has leading coefficient of one"},
    {"divisorNoMissingPowers", "Divisor has no missing powers"},
    {"dividendNoMissingPowers", "Dividend has no missing powers"},
    {"allStandardForm", "All expressions in standard form"},
}};
// Where the degree boxes and the four form boxes start in kBoxes.
constexpr size_t kFirstDividendBox = 0;
constexpr size_t kFirstDivisorBox = 6;
constexpr size_t kFirstFormBox = 10;

// The degree grids, two columns filled row by row: dividend 2 5 / 3 6 / 4 7,
// divisor 1 3 / 2 4.
constexpr std::array<size_t, 6> kDividendGridOrder = {0, 3, 1, 4, 2, 5};
// Values are positions within the divisor part, to which kFirstDivisorBox is added. Place 1 holds
// 2, so kBoxes[8], divisorDegree3, goes to row 1 / 2 = 0 and column 1 % 2 = 1.
constexpr std::array<size_t, 4> kDivisorGridOrder = {0, 2, 1, 3};

struct Radio
{
    const char* name;
    const char* text;
    const char* group;
};
// The rows follow the AnswerForm values, because the field is held as a radio index: Fraction must
// stay at 0 and Polynomial at 1, or a saved value would stand for the other form.
const std::array<Radio, 2> kAnswerFormRadios = {{
    {"fractionForm", "Fraction", kAnswerFormGroup},
    {"polynomialForm", "Polynomial", kAnswerFormGroup},
}};
// Tied to ProblemKind in the same way: row 0 is StateIfFactor and row 1 is Divide.
const std::array<Radio, 2> kProblemKindRadios = {{
    {"stateIfFactor", "State if the given polynomial is a factor", kProblemKindGroup},
    {"divide", "Divide", kProblemKindGroup},
}};

// The other texts of the type's own controls.
struct Text
{
    const char* name;
    const char* text;
};
// Despite its name, groupBox_Degree_of_Dividend_2 holds the divisor degrees. Both builders and
// retranslateUi use these names, so go by the text, not by the name, when looking for a box.
const std::array<Text, 5> kTexts = {{
    {"groupBox_Options", "Options"},
    {"label_23", "Size of numbers:"},
    {"groupBox_Remainder_Given_As", "Answer form"},
    {"groupBox_Degree_of_Dividend", "Degree of dividend"},
    {"groupBox_Degree_of_Dividend_2", "Degree of divisor"},
}};
const char* const kComplexityGroup = "groupBox_Complexity";
const char* const kComplexityText = "Complexity";

// The lookup goes through kFields, so a forced-box rule names the member alone and need not repeat
// the control's name.
const char* nameOf(Flag member)
{
    return optionfields::controlOfFlag(Fields::kFields, member);
}

// A box that one option forces: while `forced` holds it is checked, its
// option set and the box disabled; otherwise enabled, its state kept. A
// linear divisor has no inner power to miss.
struct ForcedBox
{
    Flag member;
    bool (*forced)(const Fields&);
};
const std::array<ForcedBox, 1> kForcedBoxes = {{
    {&Fields::m_bDivisorNoMissingPowers,
     [](const Fields& f) {
         // Holds when degree 1 is the sole divisor degree allowed. With degree 2 checked as well
         // the box stays free, since a quadratic such as x² + 3 can lack its x term.
         return f.m_bDivisorDegree1 && !f.m_bDivisorDegree2 && !f.m_bDivisorDegree3 && !f.m_bDivisorDegree4;
     }},
}};

// Nothing below refers to this object; it is here for what its constructor does with the form
// hooks and the create and free functions.
const MFormHooksSetter kHooksSetter(kContext, panelframe::formHooks<Panel>(), &panelframe::createQtForm<Panel>,
                                    &freeQtFormObject);

} // namespace dividepolypanel

namespace dppanel = dividepolypanel;

// The rows stand in saved order and must not be moved. The number size accepts the whole int
// range, wider than the slider's 0 to 10, so that a value such as 25 is kept; numberSize then
// gives it the bound 5. The two choices accept 0 and 1, and their control name is that of the
// first radio button in the group.
constexpr optionfields::Table<MDividePolyZPCOptionFields, MDividePolyZPCOptionFields::kFieldCount> MDividePolyZPCOptionFields::kFields = {{
    {&MDividePolyZPCOptionFields::m_bDividendDegree2, "dividendDegree2"},
    {&MDividePolyZPCOptionFields::m_bDividendDegree3, "dividendDegree3"},
    {&MDividePolyZPCOptionFields::m_bDividendDegree4, "dividendDegree4"},
    {&MDividePolyZPCOptionFields::m_bDividendDegree5, "dividendDegree5"},
    {&MDividePolyZPCOptionFields::m_bDividendDegree6, "dividendDegree6"},
    {&MDividePolyZPCOptionFields::m_bDividendDegree7, "dividendDegree7"},
    {&MDividePolyZPCOptionFields::m_bDivisorDegree1, "divisorDegree1"},
    {&MDividePolyZPCOptionFields::m_bDivisorDegree2, "divisorDegree2"},
    {&MDividePolyZPCOptionFields::m_bDivisorDegree3, "divisorDegree3"},
    {&MDividePolyZPCOptionFields::m_bDivisorDegree4, "divisorDegree4"},
    {&MDividePolyZPCOptionFields::m_bDivisorLeadCoefIsOne, "divisorLeadCoefIsOne"},
    {&MDividePolyZPCOptionFields::m_bDivisorNoMissingPowers, "divisorNoMissingPowers"},
    {&MDividePolyZPCOptionFields::m_bDividendNoMissingPowers, "dividendNoMissingPowers"},
    {&MDividePolyZPCOptionFields::m_bAllStandardForm, "allStandardForm"},
    {&MDividePolyZPCOptionFields::m_nNumberSize, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "numRange",
     optionfields::Shown::Slider},
    {&MDividePolyZPCOptionFields::m_nAnswerForm, MDividePolyZPCOptionFields::FractionForm, MDividePolyZPCOptionFields::PolynomialForm, "fractionForm",
     optionfields::Shown::RadioIndex},
    {&MDividePolyZPCOptionFields::m_nProblemKind, MDividePolyZPCOptionFields::StateIfFactor, MDividePolyZPCOptionFields::Divide, "stateIfFactor",
     optionfields::Shown::RadioIndex},
}};
// Checked while compiling, so a malformed table stops the build instead of showing up in a running
// panel.
static_assert(optionfields::wellFormed(MDividePolyZPCOptionFields::kFields));

// The form is built by a static function passed by address, which has no access to this object.
// The states it writes are therefore starting values and not the values of the fields.
MDividePolyZPCOptions::MDividePolyZPCOptions(QWidget* parent)
    : DeclaredFieldsPanel(parent)
{
    makeForm(this, &buildOvForm);
    setupStandardWidgets();
}

MDividePolyZPCOptions::~MDividePolyZPCOptions() = default;

// Number sizes 0, 3 and 9 are slider positions and give the coefficient bounds 2, 5 and 12. Each
// preset lists every field because one left out would silently take its default, such as 4 for the
// number size. The degrees already satisfy keepDegreesWorkable (in the last preset 3 is below 7),
// so applying a preset checks no extra box. The first two allow linear divisors alone and so must
// have m_bDivisorNoMissingPowers set, as the forced box would set it anyway.
const std::array<MDividePolyZPCOptionFields, 3> MDividePolyZPCOptions::kPresets = {{
    {.m_bDividendDegree2 = true, .m_bDividendDegree3 = false, .m_bDividendDegree4 = false,
     .m_bDividendDegree5 = false, .m_bDividendDegree6 = false, .m_bDividendDegree7 = false,
     .m_bDivisorDegree1 = true, .m_bDivisorDegree2 = false, .m_bDivisorDegree3 = false, .m_bDivisorDegree4 = false,
     .m_bDivisorLeadCoefIsOne = true, .m_bDivisorNoMissingPowers = true, .m_bDividendNoMissingPowers = true,
     .m_bAllStandardForm = true, .m_nNumberSize = 0, .m_nAnswerForm = FractionForm, .m_nProblemKind = StateIfFactor},
    {.m_bDividendDegree2 = true, .m_bDividendDegree3 = true, .m_bDividendDegree4 = true,
     .m_bDividendDegree5 = true, .m_bDividendDegree6 = false, .m_bDividendDegree7 = false,
     .m_bDivisorDegree1 = true, .m_bDivisorDegree2 = false, .m_bDivisorDegree3 = false, .m_bDivisorDegree4 = false,
     .m_bDivisorLeadCoefIsOne = false, .m_bDivisorNoMissingPowers = true, .m_bDividendNoMissingPowers = false,
     .m_bAllStandardForm = true, .m_nNumberSize = 3, .m_nAnswerForm = FractionForm, .m_nProblemKind = Divide},
    {.m_bDividendDegree2 = false, .m_bDividendDegree3 = false, .m_bDividendDegree4 = false,
     .m_bDividendDegree5 = false, .m_bDividendDegree6 = true, .m_bDividendDegree7 = true,
     .m_bDivisorDegree1 = false, .m_bDivisorDegree2 = false, .m_bDivisorDegree3 = true, .m_bDivisorDegree4 = true,
     .m_bDivisorLeadCoefIsOne = false, .m_bDivisorNoMissingPowers = false, .m_bDividendNoMissingPowers = false,
     .m_bAllStandardForm = false, .m_nNumberSize = 9, .m_nAnswerForm = FractionForm, .m_nProblemKind = Divide},
}};

// Records are appended in display order, and the names, grid places and ranges repeat those in
// setupUi. A control added to one builder has to be added to the other under the same name, since
// the panel's code finds controls by name.
void MDividePolyZPCOptions::buildOvForm(OvForm& form)
{
    using panelframe::addOvChild;
    using panelframe::addOvRadio;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, dppanel::kContext, dppanel::kTitle);
    form.m_objectName = QLatin1String(dppanel::kContext);
    // Searches kTexts by name. A name that is not in the table gives an empty caption and no
    // error, so check the spelling when a title stays blank.
    const auto text = [](const char* name) {
        for (const dppanel::Text& t : dppanel::kTexts) {
            if (qstrcmp(t.name, name) == 0)
                return dppanel::tr(t.text);
        }
        return QString();
    };
    // Takes a position in kBoxes, not a degree, and records the grid cell on the new check box.
    // The parent decides whether that cell means anything.
    const auto box = [](OvWidget* parent, size_t index, int row, int column) {
        const dppanel::Box& b = dppanel::kBoxes[index];
        OvWidget* record = addOvChild(parent, new OvCheckBox(QLatin1String(b.name)), dppanel::tr(b.text));
        record->m_gridRow = row;
        record->m_gridColumn = column;
        return record;
    };

    OvWidget* left = frame.left;
    OvWidget* options =
        addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Options")), text("groupBox_Options"));
    OvWidget* sizeRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("label_23")), text("label_23"));
    addOvChild(sizeRow, new OvLabel(QStringLiteral("rangeLabel")), QStringLiteral("\u00B18"));
    OvWidget* slider = addOvChild(sizeRow, new OvSlider(QStringLiteral("numRange")));
    slider->m_minimum = kMinNumberSize;
    slider->m_maximum = kMaxNumberSize;
    // A starting position, different from the field's default of 4.
    slider->m_value = 0;

    OvWidget* secondRow = options->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* formColumn = secondRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    formColumn->m_spacing = 0;
    OvWidget* answerForm = addOvChild(formColumn, new OvGroupBox(QStringLiteral("groupBox_Remainder_Given_As")),
                                      text("groupBox_Remainder_Given_As"));
    for (const dppanel::Radio& radio : dppanel::kAnswerFormRadios)
        addOvRadio(form, answerForm, radio.name, radio.group, dppanel::tr(radio.text));
    // The radio records were added in table order, so the first child is the fraction form, which
    // is also the default of m_nAnswerForm.
    answerForm->m_children.front()->m_checked = true;
    // Has the same 20 by 5 size as the spacer setupUi puts under this group; the divisor column
    // below gets one too.
    OvWidget* formSpacer = formColumn->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    formSpacer->m_spacerWidth = 20;
    formSpacer->m_spacerHeight = 5;

    OvWidget* dividendBox = addOvChild(secondRow, new OvGroupBox(QStringLiteral("groupBox_Degree_of_Dividend")),
                                       text("groupBox_Degree_of_Dividend"));
    OvWidget* dividendGrid = dividendBox->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (size_t place = 0; place < dppanel::kDividendGridOrder.size(); ++place)
        box(dividendGrid, dppanel::kFirstDividendBox + dppanel::kDividendGridOrder[place], int(place / 2),
            int(place % 2));

    OvWidget* divisorColumn = secondRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    divisorColumn->m_spacing = 0;
    OvWidget* divisorBox = addOvChild(divisorColumn, new OvGroupBox(QStringLiteral("groupBox_Degree_of_Dividend_2")),
                                      text("groupBox_Degree_of_Dividend_2"));
    OvWidget* divisorGrid = divisorBox->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    for (size_t place = 0; place < dppanel::kDivisorGridOrder.size(); ++place)
        box(divisorGrid, dppanel::kFirstDivisorBox + dppanel::kDivisorGridOrder[place], int(place / 2),
            int(place % 2));
    OvWidget* divisorSpacer = divisorColumn->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    divisorSpacer->m_spacerWidth = 20;
    divisorSpacer->m_spacerHeight = 5;

    // The four form boxes go straight into the options group and not into a grid, hence -1 for row
    // and column.
    for (size_t index = dppanel::kFirstFormBox; index < dppanel::kBoxes.size(); ++index)
        box(options, index, -1, -1);

    OvWidget* complexity = addOvChild(left, new OvGroupBox(QLatin1String(dppanel::kComplexityGroup)),
                                      dppanel::tr(dppanel::kComplexityText));
    for (const dppanel::Radio& radio : dppanel::kProblemKindRadios)
        addOvRadio(form, complexity, radio.name, radio.group, dppanel::tr(radio.text));
    panelframe::buildOvRightPane(frame);
}

// Creates the widgets with object names but without captions, which retranslateUi fills in at the
// end. Widgets get a Qt parent on creation; the layouts and spacers made without one pass to the
// layout they are added to, so nothing has to be deleted here.
void MDividePolyZPCOptions::setupUi(QWidget* panel)
{
    using panelframe::named;
    const panelframe::Panes frame = panelframe::setupFrame(panel, dppanel::kContext, QSize(859, 504));
    QVBoxLayout* left = frame.left;
    const auto checkBox = [](QWidget* parent, size_t index) {
        return named(new QCheckBox(parent), dppanel::kBoxes[index].name);
    };
    // The button group belongs to the panel and takes its name from the first row, so all rows of
    // a list must name the same group. Qt button groups are exclusive by default, which keeps at
    // most one button of the list checked. The parameter type fixes the list at two rows.
    const auto radios = [panel](QWidget* parent, QVBoxLayout* layout, const std::array<dppanel::Radio, 2>& list) {
        auto* group = named(new QButtonGroup(panel), list.front().group);
        for (const dppanel::Radio& radio : list) {
            auto* button = named(new QRadioButton(parent), radio.name);
            group->addButton(button);
            layout->addWidget(button);
        }
        return group;
    };

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_Options");

    auto* sizeRow = named(new QHBoxLayout, "horizontalLayout_NumberSize");
    sizeRow->addWidget(named(new QLabel(options), "label_23"));
    auto* rangeLabel = named(new QLabel(options), "rangeLabel");
    rangeLabel->setText(QStringLiteral("\u00B18"));
    sizeRow->addWidget(rangeLabel);
    auto* slider = named(new QSlider(Qt::Horizontal, options), "numRange");
    // The slider is limited to 0 to 10, though the field itself can hold a loaded value outside
    // that range.
    slider->setRange(kMinNumberSize, kMaxNumberSize);
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sizeRow->addWidget(slider);
    optionsLayout->addLayout(sizeRow);

    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_Degrees");
    auto* formColumn = named(new QVBoxLayout, "verticalLayout_AnswerForm");
    formColumn->setSpacing(0);
    auto* answerForm = named(new QGroupBox(options), "groupBox_Remainder_Given_As");
    auto* answerFormLayout = named(new QVBoxLayout(answerForm), "verticalLayout_Remainder_Given_As");
    // The group lists its buttons in the order they were added, so the front one is the fraction
    // form, as in buildOvForm.
    radios(answerForm, answerFormLayout, dppanel::kAnswerFormRadios)->buttons().front()->setChecked(true);
    formColumn->addWidget(answerForm);
    // The expanding spacer takes up the spare height, so the two-button group stays at the top
    // beside the three-row dividend grid instead of being stretched.
    formColumn->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    secondRow->addLayout(formColumn);

    auto* dividendBox = named(new QGroupBox(options), "groupBox_Degree_of_Dividend");
    auto* dividendGrid = named(new QGridLayout(dividendBox), "gridLayout_Dividend");
    for (size_t place = 0; place < dppanel::kDividendGridOrder.size(); ++place)
        dividendGrid->addWidget(checkBox(dividendBox, dppanel::kFirstDividendBox + dppanel::kDividendGridOrder[place]),
                                int(place / 2), int(place % 2));
    secondRow->addWidget(dividendBox);

    auto* divisorColumn = named(new QVBoxLayout, "verticalLayout_Divisor");
    divisorColumn->setSpacing(0);
    auto* divisorBox = named(new QGroupBox(options), "groupBox_Degree_of_Dividend_2");
    divisorBox->setMinimumWidth(110);
    auto* divisorGrid = named(new QGridLayout(divisorBox), "gridLayout_Divisor");
    for (size_t place = 0; place < dppanel::kDivisorGridOrder.size(); ++place)
        divisorGrid->addWidget(checkBox(divisorBox, dppanel::kFirstDivisorBox + dppanel::kDivisorGridOrder[place]),
                               int(place / 2), int(place % 2));
    divisorColumn->addWidget(divisorBox);
    divisorColumn->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    secondRow->addLayout(divisorColumn);
    optionsLayout->addLayout(secondRow);

    // Starts after the ten degree boxes, which already sit in their grids; starting earlier would
    // create a second widget with the same name.
    for (size_t index = dppanel::kFirstFormBox; index < dppanel::kBoxes.size(); ++index)
        optionsLayout->addWidget(checkBox(options, index));
    left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), dppanel::kComplexityGroup);
    auto* complexityLayout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    radios(complexity, complexityLayout, dppanel::kProblemKindRadios);
    left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(400, 0));

    // Both calls find controls by object name, so they must come after all widgets have been
    // created and named.
    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

// Can be run again after a language change, because it sets texts and leaves the states of the
// controls alone. The bound beside the slider is not among these texts, as updateControlStates
// writes it.
void MDividePolyZPCOptions::retranslateUi(QWidget* panel)
{
    panelframe::retranslateFrame(panel, dppanel::kContext, dppanel::kTitle);
    for (const dppanel::Text& text : dppanel::kTexts)
        panelframe::setText(panel, text.name, dppanel::tr(text.text));
    for (const dppanel::Box& box : dppanel::kBoxes)
        panelframe::setText(panel, box.name, dppanel::tr(box.text));
    // Looping over pointers avoids copying the arrays. It also needs both lists to have the same
    // type, so a third row in just one of them would no longer compile here.
    for (const auto* list : {&dppanel::kAnswerFormRadios, &dppanel::kProblemKindRadios}) {
        for (const dppanel::Radio& radio : *list)
            panelframe::setText(panel, radio.name, dppanel::tr(radio.text));
    }
    panelframe::setText(panel, dppanel::kComplexityGroup, dppanel::tr(dppanel::kComplexityText));
}

// The order matters. The controls are read into the fields first, since everything after works on
// the fields. The degree rule comes before the forced boxes because it can create their condition:
// clearing the last divisor box makes the rule check degree 1 again, which leaves a linear divisor
// alone and so forces the missing-powers box in the same pass.
void MDividePolyZPCOptions::updateControlStates()
{
    updateData(true);
    record("rangeLabel")->setText(QString::number(MDividePolyZPCGenerator::numberSize(m_nNumberSize)));
    // The rule has already changed the fields; the flags it returns tell which check boxes still
    // have to be brought into line.
    polynomialpanelrules::showChangedFlags<MDividePolyZPCOptionFields>(*this, keepDegreesWorkable());
    for (const dppanel::ForcedBox& rule : dppanel::kForcedBoxes) {
        OvWidget* box = record(dppanel::nameOf(rule.member));
        const bool forced = rule.forced(*this);
        // Field and control are both set, because the controls were read at the start of this
        // method and would not be read again before the examples are made. When the rule no longer
        // holds, the box is enabled again and stays checked until the user clears it.
        if (forced) {
            this->*rule.member = true;
            box->setChecked(true);
        }
        box->setEnabled(!forced);
    }
}

// The examples come last because they are built from the live fields, which must first hold the
// new control values and a workable pair of degrees.
void MDividePolyZPCOptions::optionsChanged()
{
    updateControlStates();
    updateExamples();
}
