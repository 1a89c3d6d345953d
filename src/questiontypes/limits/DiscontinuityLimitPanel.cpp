/*
 * Builds the form records and the Qt widgets of a panel described by a Layout, which supplies the
 * boxes, radio buttons, texts, group names and spacings. The records and the widgets use the same
 * object names, so both builders must change together. The Qt side creates unlabelled widgets,
 * then labels them by name and connects slots last.
 */
#include "questiontypes/limits/DiscontinuityLimitPanel.h"

#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace discontinuitylimitpanel {

using panelframe::Control;
using panelframe::named;

// The same two boxes go into every layout. DiscontinuityLimitOptionsPanel looks up the second by
// name in optionsChanged(), so a rename has to be made there too.
const Control kGraphBoxes[2] = {
    {"IDC_CHECK_GRAPH", "Provide a blank graph"},
    {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
};

namespace {

// The context comes from the layout, so one English text can have a different translation in each
// panel.
QString translated(const Layout& layout, const char* text)
{
    return QCoreApplication::translate(layout.context, text);
}

// A column of radio buttons of one group, the first checked.
QVBoxLayout* radioColumn(QWidget* panel, QWidget* owner, std::span<const Control> buttons, const char* group,
                         const char* layoutName)
{
    // Both radio columns have the same owner widget, and Qt would treat sibling radio buttons as
    // one exclusive set. A button group for each column lets one side and one second choice be
    // checked together.
    auto* column = named(new QVBoxLayout, layoutName);
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const Control& control : buttons) {
        auto* button = named(new QRadioButton(owner), control.name);
        buttonGroup->addButton(button);
        column->addWidget(button);
    }
    // With an empty span the group has no buttons, and first() must not be called on an empty
    // list.
    if (!buttonGroup->buttons().isEmpty())
        buttonGroup->buttons().first()->setChecked(true);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

} // namespace

// Fills the left pane with the options and the complexity box, then the right pane. Labels are
// translated while the records are added.
void buildOvForm(OvForm& form, const Layout& layout)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, layout.context, layout.title);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), translated(layout, "Options"));
    OvWidget* functions =
        addOvChild(options, new OvGroupBox(QStringLiteral("groupBox")), translated(layout, "Functions"));
    for (const Control& box : layout.functionBoxes)
        addOvChild(functions, new OvCheckBox(QLatin1String(box.name)), translated(layout, box.text));
    for (const Control& box : kGraphBoxes)
        addOvChild(options, new OvCheckBox(QLatin1String(box.name)), translated(layout, box.text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translated(layout, "Complexity"));
    // The two sets share one box and are kept apart by their group names, which must therefore
    // differ.
    panelframe::addOvRadios(form, complexity, layout.sideRadios, layout.sideGroup, layout.context);
    panelframe::addOvRadios(form, complexity, layout.secondRadios, layout.secondGroup, layout.context);
    panelframe::buildOvRightPane(frame);
}

// Needs the same Layout that the records are built from, since the names have to match.
void setupUi(QWidget* panel, const Layout& layout)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, layout.context, QSize(900, 470));

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsRow = named(new QHBoxLayout(options), "horizontalLayout_options");
    auto* functions = named(new QGroupBox(options), "groupBox");
    auto* functionsColumn = named(new QVBoxLayout(functions), "verticalLayout_functions");
    for (const Control& box : layout.functionBoxes)
        functionsColumn->addWidget(named(new QCheckBox(functions), box.name));
    optionsRow->addWidget(functions);
    auto* graphColumn = named(new QVBoxLayout, "verticalLayout_graph");
    // The space above the graph boxes is fixed at the layout's height; the one below them expands
    // and takes up what is left.
    graphColumn->addItem(new QSpacerItem(20, layout.spacerAbove, QSizePolicy::Minimum, QSizePolicy::Fixed));
    for (const Control& box : kGraphBoxes)
        graphColumn->addWidget(named(new QCheckBox(options), box.name));
    graphColumn->addItem(new QSpacerItem(20, layout.spacerBelow, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsRow->addLayout(graphColumn);
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityRow = named(new QHBoxLayout(complexity), "horizontalLayout_complexity");
    complexityRow->addLayout(
        radioColumn(panel, complexity, layout.sideRadios, layout.sideGroup, "verticalLayout_sides"));
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    complexityRow->addWidget(line);
    complexityRow->addLayout(
        radioColumn(panel, complexity, layout.secondRadios, layout.secondGroup, "verticalLayout_second"));
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, QSize(450, 400));

    // Labels are set by object name, so the widgets must all exist first; the automatic slot
    // connection also looks only at children present when it runs.
    retranslateUi(panel, layout);
    QMetaObject::connectSlotsByName(panel);
}

// Creates nothing, so it can be run again to change the texts of a panel already built with this
// layout.
void retranslateUi(QWidget* panel, const Layout& layout)
{
    panelframe::retranslateFrame(panel, layout.context, layout.title);
    panelframe::setText(panel, "groupBox_Options", translated(layout, "Options"));
    panelframe::setText(panel, "groupBox", translated(layout, "Functions"));
    panelframe::setText(panel, "groupBox_Complexity", translated(layout, "Complexity"));
    panelframe::setTexts(panel, layout.context, layout.functionBoxes);
    panelframe::setTexts(panel, layout.context, kGraphBoxes);
    panelframe::setTexts(panel, layout.context, layout.sideRadios);
    panelframe::setTexts(panel, layout.context, layout.secondRadios);
}

} // namespace discontinuitylimitpanel
