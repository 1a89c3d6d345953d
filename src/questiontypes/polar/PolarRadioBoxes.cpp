/*
 * Makes a radio group's form records, its Qt widgets and its texts from the same table, with the
 * object names as the link between them: a button is named when it is made and its text is set by
 * that name afterwards.
 */
#include "questiontypes/polar/PolarRadioBoxes.h"

#include "model/OvForm.h"

#include <QGroupBox>
#include <QLatin1String>
#include <QRadioButton>
#include <QVBoxLayout>

namespace polarradioboxes {

void addOvRadioBox(OvForm& form, OvWidget* parent, const char* context, const char* box, const char* title,
                   const char* group, std::span<const panelframe::Control> buttons)
{
    OvWidget* boxRecord = panelframe::addOvChild(parent, new OvGroupBox(QLatin1String(box)),
                                                 panelframe::translate(context, title));
    for (const panelframe::Control& button : buttons)
        panelframe::addOvRadio(form, boxRecord, button.name, group, panelframe::translate(context, button.text));
}

QGroupBox* radioColumn(QWidget* owner, const char* box, std::span<const panelframe::Control> buttons)
{
    QGroupBox* groupBox = panelframe::named(new QGroupBox(owner), box);
    auto* layout = new QVBoxLayout(groupBox);
    for (const panelframe::Control& button : buttons)
        layout->addWidget(panelframe::named(new QRadioButton(groupBox), button.name));
    // Needs at least one button. The first is found by the name the loop gave it, and checking it
    // gives the group a choice from the start.
    groupBox->findChild<QRadioButton*>(QLatin1String(buttons.front().name))->setChecked(true);
    return groupBox;
}

// radioColumn leaves the title and the buttons without text, so this has to follow it.
void retranslateRadioBox(QWidget* panel, const char* context, const char* box, const char* title,
                         std::span<const panelframe::Control> buttons)
{
    panelframe::setText(panel, box, panelframe::translate(context, title));
    for (const panelframe::Control& button : buttons)
        panelframe::setText(panel, button.name, panelframe::translate(context, button.text));
}

} // namespace polarradioboxes
