/*
 * Copies values between dialog members and controls, with m_save choosing the direction of each
 * step. Steps on OvWidget records and on Qt widgets follow one pattern: a null control ends the
 * step, saving writes the member, loading writes the control. For real radio buttons,
 * radioGroupIndex and checkRadioAt count positions over the same members, so an index means the
 * same in both directions. Where signals are blocked, the earlier state is put back, so a control
 * that was already blocked stays so.
 */
#include "model/MDataExchange.h"

#include "core/CString.h"
#include "core/OvWidget.h"
#include "model/OvForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Sets the record's state with its widget's signals blocked, restoring the
// blocking it had.
template <typename Apply>
void withRecordSignalsBlocked(OvWidget* record, Apply apply)
{
    const bool wasBlocked = record->blockSignals(true);
    apply();
    record->blockSignals(wasBlocked);
}

// Qt's decimal conversion, 0 for text that is not a number.
int decimalOrZero(const QString& text)
{
    // The conversion also fails on a number beyond int's range, so 3000000000 becomes 0 just as
    // 12a does.
    bool isNumber = false;
    const int value = text.toInt(&isNumber, 10);
    return isNumber ? value : 0;
}

// The unbroken run of radio buttons among the parent's children that holds
// the button; the button alone when it has no parent or is no radio button.
QList<QAbstractButton*> siblingRadioRun(QAbstractButton* button)
{
    QObject* parent = button->parent();
    if (!parent || !qobject_cast<QRadioButton*>(button))
        return {button};
    const QObjectList& siblings = parent->children();
    const qsizetype at = siblings.indexOf(button);
    // Walks back to the first adjoining radio button, then forward from there. With children radio
    // A, radio B, label, radio C, either A or B gives the run A, B, and C gives a run of its own.
    qsizetype first = at;
    while (first > 0 && qobject_cast<QRadioButton*>(siblings[first - 1]))
        --first;
    QList<QAbstractButton*> run;
    for (qsizetype i = first; i < siblings.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(siblings[i]);
        if (!radio)
            break;
        run.append(radio);
    }
    return run;
}

} // namespace

// --- Radio groups -----------------------------------------------------------

int radioGroupIndex(QAbstractButton* button)
{
    if (!button)
        return -2;
    if (QButtonGroup* group = button->group()) {
        QAbstractButton* checked = group->checkedButton();
        if (!checked)
            return -3;
        // The position in buttons() counts here, not the id the group holds for the button.
        const qsizetype index = group->buttons().indexOf(checked);
        return index >= 0 ? int(index) : -4;
    }
    const QList<QAbstractButton*> run = siblingRadioRun(button);
    // Starts at the code for no checked button; a second checked one makes the choice ambiguous
    // and ends the search with -1.
    int found = -2;
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (!run[i]->isChecked())
            continue;
        if (found >= 0)
            return -1;
        found = int(i);
    }
    return found;
}

bool checkRadioAt(QAbstractButton* button, int index)
{
    if (!button)
        return false;
    const QList<QAbstractButton*> members =
        button->group() ? button->group()->buttons() : siblingRadioRun(button);
    // A member of -1, or one past the end, leaves the present choice as it is.
    if (index < 0 || index >= members.size())
        return false;
    QAbstractButton* chosen = members[index];
    if (!chosen->isChecked())
        chosen->setChecked(true);
    return true;
}

void setComboIndexSilently(QComboBox* combo, int index)
{
    if (!combo)
        return;
    const bool wasBlocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    combo->blockSignals(wasBlocked);
}

void setLineEditTextSilently(QLineEdit* edit, const CString& text)
{
    if (!edit)
        return;
    const bool wasBlocked = edit->blockSignals(true);
    edit->setText(text.toQString());
    edit->blockSignals(wasBlocked);
}

// --- Steps on form records --------------------------------------------------

void exchangeCheckInt(MDataExchange& dx, OvWidget* record, int& member)
{
    if (!record)
        return;
    // Any nonzero member loads as checked but is saved as 1, so 5 becomes 1 after a load and a
    // save.
    if (dx.m_save)
        member = record->isChecked() ? 1 : 0;
    else
        record->setChecked(member != 0);
}

void exchangeCheckBool(MDataExchange& dx, OvWidget* record, bool& member)
{
    if (!record)
        return;
    if (dx.m_save)
        member = record->isChecked();
    else
        record->setChecked(member);
}

void exchangeComboIndex(MDataExchange& dx, OvWidget* record, int& member)
{
    if (!record)
        return;
    if (dx.m_save)
        member = record->currentIndex();
    else
        withRecordSignalsBlocked(record, [&] { record->setCurrentIndex(member); });
}

void exchangeComboText(MDataExchange& dx, OvWidget* record, CString& member)
{
    if (!record)
        return;
    if (dx.m_save) {
        member = CString(record->currentText());
    } else {
        const int index = record->findText(member.toQString());
        withRecordSignalsBlocked(record, [&] { record->setCurrentIndex(index); });
    }
}

void exchangeRadioIndex(MDataExchange& dx, OvWidget* record, int& member)
{
    if (!record)
        return;
    // A record backed by a real radio button uses the button's own group; other records go on to
    // the form's named group.
    if (auto* radio = qobject_cast<QRadioButton*>(record->m_widget.data())) {
        if (!dx.m_save) {
            checkRadioAt(radio, member);
        } else if (const int index = radioGroupIndex(radio); index >= 0) {
            member = index;
        }
        return;
    }
    // A record without a form gets an empty group, so neither direction changes anything.
    const QList<OvWidget*> group = record->m_form ? record->m_form->group(record->m_groupName) : QList<OvWidget*>();
    if (!dx.m_save) {
        if (member >= 0 && member < group.size())
            group[member]->setChecked(true);
        return;
    }
    // The first checked record wins, unlike a run of buttons, where two checked ones count as no
    // choice.
    for (qsizetype i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked()) {
            member = int(i);
            return;
        }
    }
}

void exchangeSliderValue(MDataExchange& dx, OvWidget* record, int& member)
{
    if (!record)
        return;
    if (dx.m_save)
        member = record->value();
    else
        record->setValue(member);
}

void exchangeTextInt(MDataExchange& dx, OvWidget* record, int& member)
{
    if (!record)
        return;
    // Empty text saves as 0 too, so a cleared field cannot be told from a typed 0.
    if (dx.m_save)
        member = decimalOrZero(record->text());
    else
        record->setText(QString::number(member));
}

void exchangeTextString(MDataExchange& dx, OvWidget* record, CString& member)
{
    if (!record)
        return;
    if (dx.m_save)
        member = CString(record->text());
    else
        withRecordSignalsBlocked(record, [&] { record->setText(member.toQString()); });
}

// --- Steps on Qt widgets ----------------------------------------------------

void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, int& member)
{
    if (!edit)
        return;
    if (dx.m_save)
        member = decimalOrZero(edit->text());
    else
        edit->setText(QString::number(member));
}

void exchangeRadioGroupIndex(MDataExchange& dx, QRadioButton* button, int& member)
{
    if (!button)
        return;
    if (!dx.m_save) {
        checkRadioAt(button, member);
    } else if (const int index = radioGroupIndex(button); index >= 0) {
        // Reached with an index of 0 or more, so a group with nothing checked keeps the member's
        // old value.
        member = index;
    }
}
