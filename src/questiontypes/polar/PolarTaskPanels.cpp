/*
 * Builds the Complexity box from one table both as form records and as Qt widgets under the same
 * object names, and completes a panel around it. The task table is split by position: the last two
 * tasks go side by side, the others one above the other. finishPanel comes after the caller has
 * made the Options box, since slots are connected to widgets found by name.
 */
#include "questiontypes/polar/PolarTaskPanels.h"

#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLatin1String>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace polartaskpanels {

namespace {

// The tasks before the last row.
constexpr std::size_t kLastRowTasks = 2;

// The table must hold at least kLastRowTasks entries, or the subtraction wraps round; with five
// tasks this is the first three.
std::span<const panelframe::Control> columnTasks(const ComplexityBox& box)
{
    return box.tasks.first(box.tasks.size() - kLastRowTasks);
}

std::span<const panelframe::Control> lastRowTasks(const ComplexityBox& box)
{
    return box.tasks.last(kLastRowTasks);
}

} // namespace

void addOvComplexityBox(OvForm& form, OvWidget* left, const char* context, const QString& title,
                        const ComplexityBox& box)
{
    using panelframe::addOvChild;
    OvWidget* complexity = addOvChild(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), title);
    panelframe::addOvRadios(form, complexity, box.radios, box.group, context);
    complexity->addChild(new OvWidget(OvWidget::Line, QStringLiteral("line")));
    for (const panelframe::Control& task : columnTasks(box))
        addOvChild(complexity, new OvCheckBox(QLatin1String(task.name)), panelframe::translate(context, task.text));
    OvWidget* row = complexity->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    for (const panelframe::Control& task : lastRowTasks(box))
        addOvChild(row, new OvCheckBox(QLatin1String(task.name)), panelframe::translate(context, task.text));
}

QGroupBox* complexityBox(QWidget* panel, const ComplexityBox& box)
{
    using panelframe::named;
    auto* complexity = named(new QGroupBox(panel), "groupBox_Complexity");
    auto* layout = named(new QVBoxLayout(complexity), "verticalLayout_Complexity");
    // The group makes the radios exclusive; the panel owns it, while the box owns the buttons.
    auto* group = named(new QButtonGroup(panel), box.group);
    for (const panelframe::Control& radio : box.radios) {
        auto* button = named(new QRadioButton(complexity), radio.name);
        group->addButton(button);
        layout->addWidget(button);
    }
    auto* line = named(new QFrame(complexity), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    for (const panelframe::Control& task : columnTasks(box))
        layout->addWidget(named(new QCheckBox(complexity), task.name));
    // A layout owns no widgets, so the boxes of the row are children of the group box; addLayout
    // below gives the row its parent.
    auto* row = named(new QHBoxLayout, box.lastRowLayout);
    for (const panelframe::Control& task : lastRowTasks(box))
        row->addWidget(named(new QCheckBox(complexity), task.name));
    // The expanding spacer takes the spare width and keeps the two boxes together at the left.
    row->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    return complexity;
}

QString tableText(const char* context, std::span<const panelframe::Control> texts, const char* name)
{
    return panelframe::translate(context, panelframe::textOf(texts, name));
}

void finishPanel(QWidget* panel, const panelframe::Panes& frame, QGroupBox* options, const ComplexityBox& complexity,
                 void (*retranslate)(QWidget* panel))
{
    frame.left->addWidget(options);
    frame.left->addWidget(complexityBox(panel, complexity));
    panelframe::setupRightPane(panel, frame, QSize(412, 0));
    // The texts and slots come last: connectSlotsByName sees only the children that exist and
    // carry their object names by now.
    retranslate(panel);
    QMetaObject::connectSlotsByName(panel);
}

void retranslatePanel(QWidget* panel, const char* context, const char* title,
                      std::initializer_list<std::span<const panelframe::Control>> tables)
{
    panelframe::retranslateFrame(panel, context, title);
    for (std::span<const panelframe::Control> table : tables)
        panelframe::setTexts(panel, context, table);
}

} // namespace polartaskpanels
