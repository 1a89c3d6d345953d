#pragma once

class CString;
class OvWidget;
class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The direction of one exchange between a dialog's member fields and its
// controls: saving copies the controls into the members, loading the members
// into the controls.
struct MDataExchange
{
    bool m_save = false;
};

// Exchange steps on form records: (exchange, record, member). A null record
// leaves the member alone. Only the combo-box steps and exchangeTextString
// block the control's signals while loading; the others let its change
// handlers run.
void exchangeCheckInt(MDataExchange& dx, OvWidget* record, int& member);
void exchangeCheckBool(MDataExchange& dx, OvWidget* record, bool& member);
void exchangeComboIndex(MDataExchange& dx, OvWidget* record, int& member);
// A text that is not among the items loads as no current item.
void exchangeComboText(MDataExchange& dx, OvWidget* record, CString& member);
// The index among the record's radio group; loading an index outside the
// group and saving a group without a determinable choice change nothing.
void exchangeRadioIndex(MDataExchange& dx, OvWidget* record, int& member);
void exchangeSliderValue(MDataExchange& dx, OvWidget* record, int& member);
// Text that is not a decimal integer saves as 0.
void exchangeTextInt(MDataExchange& dx, OvWidget* record, int& member);
void exchangeTextString(MDataExchange& dx, OvWidget* record, CString& member);

// Exchange steps on Qt widgets.
void exchangeLineEditInt(MDataExchange& dx, QLineEdit* edit, int& member);
void exchangeRadioGroupIndex(MDataExchange& dx, QRadioButton* button, int& member);

// A radio button's group is its QButtonGroup or, without one, the unbroken
// run of radio buttons around it in its parent's child list.
//
// The position of the checked button in the group. Without a checked button
// -3 for a button group and -2 for a run; -4 when a button group's checked
// button is not among its buttons; -1 when a run has more than one checked.
int radioGroupIndex(QAbstractButton* button);
// Checks the button at the index of the group; false when there is none.
bool checkRadioAt(QAbstractButton* button, int index);

void setComboIndexSilently(QComboBox* combo, int index);
void setLineEditTextSilently(QLineEdit* edit, const CString& text);
