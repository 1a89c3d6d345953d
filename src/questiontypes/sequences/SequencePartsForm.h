#pragma once

#include <QSize>
#include <QStringList>

#include <array>

class OvForm;
class QWidget;

// The form the arithmetic and the geometric sequence panels share: what each
// question is given (a combo box of seven forms), how the recursive formula
// is written, integers only, and eight check boxes of the parts a question
// asks. A FormVariant holds what the two forms differ in; the control
// names are the same in both, so that the saved fields and the enabling
// rules name the same controls.
namespace sequencepartsform {

constexpr int kGivenCount = 7;
constexpr int kPartCount = 8;

struct FormVariant
{
    const char* context; // the form's object name and translation context
    const char* title;
    QSize frameSize;
    const char* givenLabel; // object name of the "Given:" label
    const char* recursiveGroup; // button group of the recursive formula's form
    // Button group of the explicit formula's form (unsimplified or
    // simplified); nullptr where the type offers no such choice.
    const char* explicitGroup;
    std::array<const char*, kGivenCount> givenTexts;
    std::array<const char*, kPartCount> partTexts;
};

// The object names of the eight part check boxes, in the parts' order.
extern const std::array<const char*, kPartCount> kPartControls;

// The translated items of the "Given:" combo box.
QStringList givenItems(const FormVariant& variant);

void buildOvForm(OvForm& form, const FormVariant& variant);
void setupUi(QWidget* panel, const FormVariant& variant);
void retranslateUi(QWidget* panel, const FormVariant& variant);

} // namespace sequencepartsform
