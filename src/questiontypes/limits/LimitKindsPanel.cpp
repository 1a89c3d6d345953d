/*
 * Builds the same panel in two forms from one Layout: as OvForm records and as Qt widgets, with
 * matching object names for the boxes. Both take the graph boxes from one helper and the kinds
 * from the layout, so a row added in either place shows up in both forms. The Qt boxes are created
 * without text; retranslateUi, which setupUi calls once they exist, fills the texts in by object
 * name.
 */
#include "questiontypes/limits/LimitKindsPanel.h"

#include "model/OvForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QMetaObject>
#include <QVBoxLayout>

#include <array>

namespace limitkindspanel {

using panelframe::Control;
using panelframe::named;

namespace {

QString translated(const Layout& layout, const char* text)
{
    return QCoreApplication::translate(layout.context, text);
}

std::array<Control, 2> graphBoxes(const Layout& layout)
{
    // The entries only point at the layout's strings, so those must outlive the use of the array.
    return {{
        {kBlankGraphBox, "Provide a blank graph"},
        {layout.functionBox, "Provide a graph of the function"},
    }};
}

} // namespace

void buildOvForm(OvForm& form, const Layout& layout)
{
    using panelframe::addOvChild;
    const panelframe::OvPanes frame = panelframe::buildOvFrame(form, layout.context, layout.title);
    OvWidget* options =
        addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Options")), translated(layout, "Options"));
    for (const Control& row : graphBoxes(layout))
        addOvChild(options, new OvCheckBox(QLatin1String(row.name)), translated(layout, row.text));
    OvWidget* complexity = addOvChild(frame.left, new OvGroupBox(QStringLiteral("groupBox_Complexity")),
                                      translated(layout, "Complexity"));
    for (const Control& row : layout.kindBoxes)
        addOvChild(complexity, new OvCheckBox(QLatin1String(row.name)), translated(layout, row.text));
    panelframe::buildOvRightPane(frame);
}

void setupUi(QWidget* panel, const Layout& layout)
{
    const panelframe::Panes frame = panelframe::setupFrame(panel, layout.context, layout.size);

    auto* options = named(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = named(new QVBoxLayout(options), "verticalLayout_options");
    for (const Control& row : graphBoxes(layout))
        optionsLayout->addWidget(named(new QCheckBox(options), row.name));
    frame.left->addWidget(options);

    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    // Zero rows has to take the other branch, because the grid positions divide by gridRows.
    if (layout.gridRows > 0) {
        auto* grid = named(new QGridLayout(complexity), "gridLayout_complexity");
        for (size_t i = 0; i < layout.kindBoxes.size(); ++i) {
            // Fills downwards first: with 3 rows, index 4 lands in row 1, column 1, counting from
            // 0.
            grid->addWidget(named(new QCheckBox(complexity), layout.kindBoxes[i].name), int(i) % layout.gridRows,
                            int(i) / layout.gridRows);
        }
    } else {
        auto* column = named(new QVBoxLayout(complexity), "verticalLayout_complexity");
        for (const Control& row : layout.kindBoxes)
            column->addWidget(named(new QCheckBox(complexity), row.name));
    }
    frame.left->addWidget(complexity);
    panelframe::setupRightPane(panel, frame, layout.previewMinimum);

    // The texts are looked up by object name, so this has to come after the widgets are created
    // and named.
    retranslateUi(panel, layout);
    // Qt pairs slots with child widgets by object name, so a widget added below this call would
    // not be connected.
    QMetaObject::connectSlotsByName(panel);
}

void retranslateUi(QWidget* panel, const Layout& layout)
{
    panelframe::retranslateFrame(panel, layout.context, layout.title);
    panelframe::setText(panel, "groupBox_Options", translated(layout, "Options"));
    panelframe::setText(panel, "groupBox_Complexity", translated(layout, "Complexity"));
    panelframe::setTexts(panel, layout.context, graphBoxes(layout));
    panelframe::setTexts(panel, layout.context, layout.kindBoxes);
}

} // namespace limitkindspanel
