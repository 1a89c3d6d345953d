/*
 * Builds the part of an options panel that question types have in common, once as Qt widgets and
 * once as a tree of form records. The two trees are tied together only by object names, so a name
 * changed on one side has to change on the other. On the Qt side setupFrame comes first, then the
 * panel adds its own options to the left pane, then setupRightPane closes it. The widgets are made
 * without texts; retranslateFrame and setTexts look them up by name afterwards. The record
 * builders follow the same nesting but take their translated texts at once.
 */
#include "questiontypes/PanelFrame.h"

#include "model/OvForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace panelframe {

QString translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The returned layouts are the places where the caller continues: its own option boxes go into
// left, and setupRightPane needs both. No text is set here, so the labels and buttons stay blank
// until retranslateFrame runs.
Panes setupFrame(QWidget* panel, const char* context, QSize size)
{
    panel->setObjectName(QLatin1String(context));
    panel->resize(size);
    // Constructed on the panel, this becomes the panel's own layout; the nested layouts are made
    // without a parent and get their owner from addLayout.
    auto* panes = named(new QHBoxLayout(panel), "horizontalLayout_MainPanes");
    auto* left = named(new QVBoxLayout, "verticalLayout_LeftPane");
    panes->addLayout(left);

    auto* row = named(new QHBoxLayout, "horizontalLayout_NumQ_OK_Add_Cancel");
    left->addLayout(row);
    row->addWidget(named(new QLabel(panel), "numQuestionsLabel"));
    auto* quantity = named(new QLineEdit(panel), "quantity");
    quantity->setFixedSize(40, 23);
    row->addWidget(quantity);
    row->addWidget(named(new QPushButton(panel), "ok"));
    row->addWidget(named(new QPushButton(panel), "addContinue"));
    row->addWidget(named(new QPushButton(panel), "cancel"));

    auto* presets = named(new QGroupBox(panel), "presetsGroup");
    auto* presetsLayout = named(new QHBoxLayout(presets), "horizontalLayout_EasyMediumHard");
    for (const char* name : {"easy", "medium", "hard"})
        presetsLayout->addWidget(named(new QPushButton(presets), name));
    left->addWidget(presets);

    auto* type = named(new QGroupBox(panel), "typeGroup");
    auto* typeLayout = named(new QHBoxLayout(type), "horizontalLayout_FreeMultChoice");
    // The group belongs to the panel rather than to the box, and it makes the two radio buttons
    // exclusive. Buttons join in list order, so first() below is freeResponse.
    auto* typeButtons = named(new QButtonGroup(panel), "questionTypeGroup");
    for (const char* name : {"freeResponse", "multipleChoice"}) {
        auto* button = named(new QRadioButton(type), name);
        typeButtons->addButton(button);
        typeLayout->addWidget(button);
    }
    typeButtons->buttons().first()->setChecked(true);
    left->addWidget(type);
    return {panes, left};
}

void setupRightPane(QWidget* panel, const Panes& panes, QSize previewMinimum)
{
    // The expanding spacer takes up the spare height and so keeps the options at the top. Anything
    // added to the left pane after this call lands below the gap.
    panes.left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* right = named(new QVBoxLayout, "verticalLayout_RightPane");
    // The left pane was added with no stretch, so factor 1 here gives the extra width of a resized
    // panel to the right pane.
    panes.panes->addLayout(right, 1);
    auto* moreRow = named(new QHBoxLayout, "horizontalLayout_MoreSamples");
    moreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    moreRow->addWidget(named(new QLabel(panel), "moreExamples"));
    right->addLayout(moreRow);
    right->addWidget(named(new QLineEdit(panel), "directions"));
    auto* preview = named(new QScrollArea(panel), "preview");
    preview->setMinimumSize(previewMinimum);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(preview, 1);
}

void setText(QWidget* panel, const char* name, const QString& value)
{
    // Push buttons and radio buttons both match QAbstractButton, so one branch serves both. A name
    // that matches none of the three kinds is passed over silently, which means a misspelt name
    // shows up only as a missing text.
    if (auto* button = panel->findChild<QAbstractButton*>(QLatin1String(name)))
        button->setText(value);
    else if (auto* label = panel->findChild<QLabel*>(QLatin1String(name)))
        label->setText(value);
    else if (auto* box = panel->findChild<QGroupBox*>(QLatin1String(name)))
        box->setTitle(value);
}

// Call this after both setupFrame and setupRightPane: moreExamples is created by the latter, and a
// widget that does not exist yet would not get its text. It can be run again, since it only
// overwrites texts.
void retranslateFrame(QWidget* panel, const char* context, const char* title)
{
    auto tr = [context](const char* text) { return translate(context, text); };
    panel->setWindowTitle(tr(title));
    setText(panel, "numQuestionsLabel", tr("Number of questions:"));
    setText(panel, "ok", tr("OK"));
    // In a Qt button text a single ampersand marks the shortcut letter, as in "&Easy" for Alt+E,
    // so a visible one has to be doubled.
    setText(panel, "addContinue", tr("Add && Continue"));
    setText(panel, "cancel", tr("Cancel"));
    setText(panel, "presetsGroup", tr("Preset Choices"));
    setText(panel, "easy", tr("&Easy"));
    setText(panel, "medium", tr("&Medium"));
    setText(panel, "hard", tr("&Hard"));
    setText(panel, "typeGroup", tr("Question Type"));
    setText(panel, "freeResponse", tr("&Free response"));
    setText(panel, "multipleChoice", tr("Multiple &choice"));
    // The anchor makes the label show a link, whose target "More" is what linkActivated reports.
    // Only the words inside it are translated, so a translation cannot alter the target.
    setText(panel, "moreExamples", QStringLiteral("<a href=\"More\">%1</a>").arg(tr("More samples")));
}

// Returns what addChild gives back, so callers can nest further children or set more fields in one
// expression.
OvWidget* addOvChild(OvWidget* parent, OvWidget* child, const QString& text)
{
    child->m_text = text;
    return parent->addChild(child);
}

OvWidget* addOvRadio(OvForm& form, OvWidget* parent, const char* name, const char* group, const QString& text)
{
    OvWidget* button = addOvChild(parent, new OvRadioButton(QLatin1String(name)), text);
    // Set before addToGroup, which is handed the button alone and no group name.
    button->m_groupName = QLatin1String(group);
    form.addToGroup(button);
    return button;
}

// The first match wins if a name is listed twice. The result is never null unless the table itself
// holds a null text, so it can go straight to translate.
const char* textOf(std::span<const Control> controls, const char* name)
{
    for (const Control& control : controls) {
        if (qstrcmp(control.name, name) == 0)
            return control.text;
    }
    return "";
}

void addOvRadios(OvForm& form, OvWidget* parent, std::span<const Control> buttons, const char* group,
                 const char* context, bool inGrid)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        OvWidget* button = addOvRadio(form, parent, buttons[i].name, group, translate(context, buttons[i].text));
        // Assigned for each button rather than just the first, so exactly one record of a
        // non-empty list ends up checked.
        button->m_checked = i == 0;
        if (inGrid) {
            button->m_gridRow = buttons[i].row;
            button->m_gridColumn = buttons[i].column;
        }
    }
}

namespace {

// The buttons of `names` (each turned into an object name by `nameOf`) as
// addRadioButtons places them.
template <class Names, class NameOf>
void placeRadioButtons(QWidget* panel, QWidget* box, QBoxLayout* layout, const char* group, const Names& names,
                       NameOf nameOf)
{
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    for (const auto& entry : names) {
        auto* button = named(new QRadioButton(box), nameOf(entry));
        buttonGroup->addButton(button);
        layout->addWidget(button);
    }
    // An empty table gives an empty group, and first() must not be called on an empty list.
    if (!buttonGroup->buttons().isEmpty())
        buttonGroup->buttons().first()->setChecked(true);
}

} // namespace

void addRadioButtons(QWidget* panel, QWidget* box, QBoxLayout* layout, const char* group,
                     std::span<const char* const> names)
{
    placeRadioButtons(panel, box, layout, group, names, [](const char* name) { return name; });
}

// Neither the box nor its buttons have a text yet, and the box is in no layout of its owner: the
// caller places the returned box and sets the texts by name.
QGroupBox* addRadioColumn(QWidget* panel, QWidget* owner, const char* boxName, const char* layoutName,
                          std::span<const Control> buttons, const char* group)
{
    auto* box = named(new QGroupBox(owner), boxName);
    auto* layout = named(new QVBoxLayout(box), layoutName);
    layout->setSpacing(6);
    placeRadioButtons(panel, box, layout, group, buttons, [](const Control& control) { return control.name; });
    return box;
}

namespace {

// The pointer leads into the caller's table, so it is good only while that table lives. Null means
// the name has no cell, and both grid builders then skip it.
const Control* controlNamed(std::span<const Control> controls, const char* name)
{
    for (const Control& control : controls) {
        if (qstrcmp(control.name, name) == 0)
            return &control;
    }
    return nullptr;
}

} // namespace

void addOvRadioGrid(OvForm& form, OvWidget* grid, std::span<const char* const> valueOrder,
                    std::span<const Control> cells, const char* group, const char* context)
{
    // Joining order and position are independent. With valueOrder {"b", "a"} and cells a at (0, 0)
    // and b at (0, 1), b joins the group first and is checked, yet it stands to the right of a.
    for (std::size_t i = 0; i < valueOrder.size(); ++i) {
        const Control* cell = controlNamed(cells, valueOrder[i]);
        if (!cell)
            continue;
        OvWidget* button = addOvRadio(form, grid, cell->name, group, translate(context, cell->text));
        button->m_gridRow = cell->row;
        button->m_gridColumn = cell->column;
        button->m_checked = i == 0;
    }
}

void addRadioGrid(QWidget* panel, QWidget* owner, QGridLayout* grid, std::span<const char* const> valueOrder,
                  std::span<const Control> cells, const char* group)
{
    auto* buttonGroup = named(new QButtonGroup(panel), group);
    // Walks valueOrder and not cells, so that the buttons join in the same order as the records of
    // addOvRadioGrid; the cell only decides where a button is placed.
    for (const char* name : valueOrder) {
        const Control* cell = controlNamed(cells, name);
        if (!cell)
            continue;
        auto* button = named(new QRadioButton(owner), name);
        buttonGroup->addButton(button);
        grid->addWidget(button, cell->row, cell->column);
    }
    if (!buttonGroup->buttons().isEmpty())
        buttonGroup->buttons().first()->setChecked(true);
}

void setTexts(QWidget* panel, const char* context, std::span<const Control> controls)
{
    for (const Control& control : controls)
        setText(panel, control.name, translate(context, control.text));
}

// Mirrors the nesting of setupFrame, with left as the first child of panes. The result goes to the
// panel's own record builder for its options and to buildOvRightPane.
OvPanes buildOvFrame(OvForm& form, const char* context, const char* title)
{
    auto tr = [context](const char* text) { return translate(context, text); };
    form.m_objectName = QStringLiteral("dialog");
    form.m_title = tr(title);
    form.m_context = QLatin1String(context);
    OvWidget* panes = form.addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* left = panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* row = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addOvChild(row, new OvLabel(QStringLiteral("numQuestionsLabel")), tr("Number of questions:"));
    addOvChild(row, new OvLineEdit(QStringLiteral("quantity")));
    addOvChild(row, new OvPushButton(QStringLiteral("ok")), tr("OK"));
    // Record texts have no shortcut marks, so this ampersand is single. They are separate source
    // strings from those in retranslateFrame ("Preset choices" against "Preset Choices"), and each
    // needs its own translation entry.
    addOvChild(row, new OvPushButton(QStringLiteral("addContinue")), tr("Add & Continue"));
    addOvChild(row, new OvPushButton(QStringLiteral("cancel")), tr("Cancel"));
    OvWidget* presets = addOvChild(left, new OvGroupBox(QStringLiteral("presetsGroup")), tr("Preset choices"));
    addOvChild(presets, new OvPushButton(QStringLiteral("easy")), tr("Easy"));
    addOvChild(presets, new OvPushButton(QStringLiteral("medium")), tr("Medium"));
    addOvChild(presets, new OvPushButton(QStringLiteral("hard")), tr("Hard"));
    OvWidget* type = addOvChild(left, new OvGroupBox(QStringLiteral("typeGroup")), tr("Question type"));
    addOvRadio(form, type, "freeResponse", "questionTypeGroup", tr("Free response"))->m_checked = true;
    addOvRadio(form, type, "multipleChoice", "questionTypeGroup", tr("Multiple choice"));
    return {panes, left};
}

void buildOvRightPane(const OvPanes& panes)
{
    // Added to panes after left, so the record order matches the Qt layout. The samples label and
    // the preview get no record here.
    OvWidget* right = panes.panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    addOvChild(right, new OvLineEdit(QStringLiteral("directions")));
}

} // namespace panelframe
