#include "questiontypes/calculus/RateOfChangePanel.h"

#include "model/MDataExchange.h"
#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace rateofchangepanel {

using panelframe::Control;
using panelframe::named;

namespace {

const char* const kQuadraticBox = "IDC_CHECK_QUADRATIC";
const char* const kRationalBox = "IDC_CHECK_QUOTIENT";
const char* const kGraphBox = "IDC_CHECK_GRAPH";
const char* const kFunctionBox = "IDC_CHECK_FUNCTION";

// The check boxes: object name, text, field, in the order of the data
// exchange.
struct BoxRow
{
    const char* name;
    const char* text;
    SavedInt field;
};
const std::array<BoxRow, 4> kBoxes = {{
    {kQuadraticBox, "Quadratic", Quadratic},
    {kRationalBox, "Rational", Rational},
    {kGraphBox, "Provide a blank graph", BlankGraph},
    {kFunctionBox, "Provide a graph of the function", FunctionGraph},
}};
const std::array<const BoxRow*, 2> kQuadraticFirst = {&kBoxes[0], &kBoxes[1]};
const std::array<const BoxRow*, 2> kRationalFirst = {&kBoxes[1], &kBoxes[0]};
const std::array<const BoxRow*, 2> kGraphBoxes = {&kBoxes[2], &kBoxes[3]};

// The radio buttons of the notation, in index order.
const std::array<Control, 3> kNotationRadios = {{
    {"IDC_FORMATY", "y ="},
    {"IDC_FORMATFX", "f(x) ="},
    {"IDC_FORMATBOTH", "Either"},
}};

constexpr int kRowSpacing = 12;

QString translated(const Layout& layout, const char* text)
{
    return QCoreApplication::translate(layout.context, text);
}

const std::array<const BoxRow*, 2>& functionBoxes(const Layout& layout)
{
    return layout.rationalFirst ? kRationalFirst : kQuadraticFirst;
}

// A column of radio buttons of one new group of the panel, the first
// checked.
void addRadios(QWidget* panel, QGroupBox* box, QVBoxLayout* column, std::span<const Control> buttons,
               const char* group)
{
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const Control& row : buttons) {
        auto* button = named(new QRadioButton(box), row.name);
        buttonGroup->addButton(button);
        column->addWidget(button);
    }
    buttonGroup->buttons().first()->setChecked(true);
}

} // namespace

void buildOvForm(OvForm& form, const Layout& layout)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, layout.context, layout.title);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), translated(layout, "Options"));
    OvWidget* notation =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), translated(layout, "Notation"));
    // The form selects the first button of each group; the data exchange
    // then shows the members.
    panelframe::addOvRadios(form, notation, kNotationRadios, layout.notationGroup, layout.context);
    OvWidget* functions =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox_2")), translated(layout, "Functions"));
    for (const BoxRow* row : functionBoxes(layout))
        addOvChild(functions, new OvCheckBox(QLatin1String(row->name)), translated(layout, row->text));
    for (const BoxRow* row : kGraphBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(row->name)), translated(layout, row->text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translated(layout, "Complexity"));
    panelframe::addOvRadios(form, complexity, layout.complexityRadios, layout.complexityGroup, layout.context);
    panelframe::buildOvRightPane(frame);
}

void setupUi(QWidget* panel, const Layout& layout)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, layout.context, QSize(1016, 567));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), layout.optionsLayout);

    // First row: the notation beside the kinds of function.
    auto* firstRow = named(new QHBoxLayout, layout.firstRowLayout);
    auto* notation = named(new QGroupBox(options), "groupBox");
    auto* notationLayout = named(new QVBoxLayout(notation), layout.notationLayout);
    addRadios(panel, notation, notationLayout, kNotationRadios, layout.notationGroup);
    firstRow->addWidget(notation);
    auto* functions = named(new QGroupBox(options), "groupBox_2");
    auto* functionsLayout = named(new QVBoxLayout(functions), layout.functionsLayout);
    for (const BoxRow* row : functionBoxes(layout))
        functionsLayout->addWidget(named(new QCheckBox(functions), row->name));
    functionsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    firstRow->addWidget(functions);
    optionsLayout->addLayout(firstRow);

    // Second row: the two graph options.
    auto* secondRow = named(new QHBoxLayout, "horizontalLayout_4");
    secondRow->setSpacing(kRowSpacing);
    for (const BoxRow* row : kGraphBoxes)
        secondRow->addWidget(named(new QCheckBox(options), row->name));
    secondRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(secondRow);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = named(new QVBoxLayout(complexity), layout.complexityLayout);
    addRadios(panel, complexity, complexityLayout, layout.complexityRadios, layout.complexityGroup);
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 500));

    retranslateUi(panel, layout);
    QMetaObject::connectSlotsByName(panel);
}

void retranslateUi(QWidget* panel, const Layout& layout)
{
    panelframe::retranslateFrame(panel, layout.context, layout.title);
    panelframe::setText(panel, "groupBox_Options", translated(layout, "Options"));
    panelframe::setText(panel, "groupBox", translated(layout, "Notation"));
    panelframe::setText(panel, "groupBox_2", translated(layout, "Functions"));
    panelframe::setTexts(panel, layout.context, kNotationRadios);
    for (const BoxRow& row : kBoxes)
        panelframe::setText(panel, row.name, translated(layout, row.text));
    panelframe::setText(panel, "groupBox_Complexity", translated(layout, "Complexity"));
    panelframe::setTexts(panel, layout.context, layout.complexityRadios);
}

void exchangeData(MDataExchange& dx, OvForm& form, const Layout& layout, const Members& fields)
{
    auto record = [&form](const char* name) { return form.findWidget(QLatin1String(name)); };
    exchangeRadioIndex(dx, record("freeResponse"), *fields[MultipleChoice]);
    exchangeRadioIndex(dx, record(kNotationRadios[0].name), *fields[Notation]);
    for (const BoxRow& row : kBoxes)
        exchangeCheckInt(dx, record(row.name), *fields[row.field]);
    exchangeRadioIndex(dx, record(layout.complexityRadios[0].name), *fields[Complexity]);
}

void applyRules(OvForm& form, const Members& fields)
{
    OvWidget* function = form.findWidget(QLatin1String(kFunctionBox));
    if (!*fields[BlankGraph]) {
        function->setChecked(false);
        function->setEnabled(false);
    } else {
        function->setEnabled(true);
    }
    if (!*fields[Quadratic] && !*fields[Rational])
        form.findWidget(QLatin1String(kQuadraticBox))->setChecked(true);
}

void applyPreset(const Members& fields, const Preset& preset)
{
    *fields[Quadratic] = preset.quadratic;
    *fields[Rational] = preset.rational;
    *fields[Complexity] = preset.complexity;
}

} // namespace rateofchangepanel
