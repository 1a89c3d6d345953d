/*
 * Lets the user edit a private copy of a heading while a preview widget draws that same copy. The
 * constructor takes the copy, points the preview at it and fills the controls through their form
 * records. From then on a change reaches a slot either by Qt's name-matched connections or through
 * formWidgetChanged; the slot writes one field of the copy and asks for a repaint. Object names
 * tie together the Qt controls, the records, the slots and the tab order, so a renamed control has
 * to be renamed in all of them.
 */
#include "view/MHeadingOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "view/MHeadingWidget.h"
#include "view/OkCancelButtons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace {

const char* const kHeadingOptionsContext = "MHeadingOptions";

// The lookup goes by context, so the literal context in the QT_TRANSLATE_NOOP marks below must
// equal kHeadingOptionsContext or those texts stay untranslated.
QString headingOptionsTr(const char* text)
{
    return QCoreApplication::translate(kHeadingOptionsContext, text);
}

// Between a student-information switch and its label's field.
constexpr int kHeadingSwitchToLabelGap = 10;
constexpr int kHeadingColumnSpacing = 12;

// One switch with its label's field; in the dialog's order.
struct HeadingStudentLine
{
    // Names the check box and its record alike; the toggled slot is matched to it too.
    const char* switchName;
    const char* switchText;
    const char* labelName;
    const char* accessibleName;
    // Pointers to members, not to objects, so one constant table can be applied to any heading, as
    // in source.*line.label.
    bool MHeading::*includes;
    CString MHeading::*label;
};

// Drives the form, the records and the loading of values. A further line here also needs its two
// slots, two branches in formWidgetChanged and two names in the tab order.
const std::array<HeadingStudentLine, 4> kHeadingStudentLines = {{
    {"showName", QT_TRANSLATE_NOOP("MHeadingOptions", "Show name line and label it"), "nameLabel",
     QT_TRANSLATE_NOOP("MHeadingOptions", "Name label"), &MHeading::m_includeName, &MHeading::m_nameLabel},
    {"showDate", QT_TRANSLATE_NOOP("MHeadingOptions", "Show date line and label it"), "dateLabel",
     QT_TRANSLATE_NOOP("MHeadingOptions", "Date label"), &MHeading::m_includeDate, &MHeading::m_dateLabel},
    {"showPeriod", QT_TRANSLATE_NOOP("MHeadingOptions", "Show period line and label it"), "periodLabel",
     QT_TRANSLATE_NOOP("MHeadingOptions", "Period label"), &MHeading::m_includePeriod, &MHeading::m_periodLabel},
    {"showAdditional", QT_TRANSLATE_NOOP("MHeadingOptions", "Show additional line and label it"),
     "additionalLabel", QT_TRANSLATE_NOOP("MHeadingOptions", "Additional label"), &MHeading::m_includeAdditional,
     &MHeading::m_additionalLabel},
}};

// Hands the pointer back with its own type, so that a widget or layout can be created, named and
// added in one expression.
template <class W>
W* headingNamed(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Keeps a pointer to the button box only; the other controls are reached by object name.
struct HeadingOptionsUi
{
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kHeadingOptionsContext));
        dialog->resize(788, 262);
        dialog->setWindowTitle(headingOptionsTr("Modify Heading"));
        auto* outer = headingNamed(new QVBoxLayout(dialog), "verticalLayout");

        auto* preview = headingNamed(new MHeadingWidget(dialog), "preview");
        preview->setFrameShape(QFrame::Box);
        preview->setFrameShadow(QFrame::Sunken);
        outer->addWidget(preview);

        // Created without a parent: addLayout below makes the outer layout its owner.
        auto* columns = headingNamed(new QHBoxLayout, "horizontalLayout");
        columns->setSpacing(kHeadingColumnSpacing);
        outer->addLayout(columns);

        auto* left = headingNamed(new QVBoxLayout, "verticalLayout_left");
        // Returns the line edit rather than the box, because the tab order starts from the first
        // title's field.
        auto titleBox = [dialog, left](const char* boxName, const char* title, const char* fieldName) {
            auto* box = headingNamed(new QGroupBox(headingOptionsTr(title), dialog), boxName);
            auto* boxLayout = new QVBoxLayout(box);
            auto* field = headingNamed(new QLineEdit(box), fieldName);
            boxLayout->addWidget(field);
            left->addWidget(box);
            return field;
        };
        QWidget* title1 = titleBox("groupBox", QT_TRANSLATE_NOOP("MHeadingOptions", "Title 1"), "title1");
        titleBox("groupBox_2", QT_TRANSLATE_NOOP("MHeadingOptions", "Title 2"), "title2");
        left->addStretch();
        // Stretch 2 here against 3 for the student box and 0 for the version column: 500 pixels
        // for the first two split into about 200 and 300, while the version column keeps to the
        // width it needs.
        columns->addLayout(left, 2);

        auto* students = headingNamed(new QGroupBox(headingOptionsTr("Student Information"), dialog), "groupBox_3");
        auto* studentRows = new QVBoxLayout(students);
        studentRows->setSpacing(0);
        for (const HeadingStudentLine& line : kHeadingStudentLines) {
            auto* row = new QHBoxLayout;
            row->addWidget(headingNamed(new QCheckBox(headingOptionsTr(line.switchText), students), line.switchName));
            row->addSpacing(kHeadingSwitchToLabelGap);
            row->addWidget(headingNamed(new QLineEdit(students), line.labelName));
            studentRows->addLayout(row);
        }
        columns->addWidget(students, 3);

        auto* right = headingNamed(new QVBoxLayout, "verticalLayout_right");
        auto* versionRow = new QHBoxLayout;
        versionRow->addWidget(headingNamed(new QLabel(headingOptionsTr("Version:"), dialog), "label"));
        auto* version = headingNamed(new QSpinBox(dialog), "version");
        // The spin box clamps to this range, so a value of 120 set on it becomes 99.
        version->setRange(MHeadingOptions::kLowestVersion, MHeadingOptions::kHighestVersion);
        versionRow->addWidget(version);
        versionRow->addStretch();
        right->addLayout(versionRow);
        right->addWidget(
            headingNamed(new QCheckBox(headingOptionsTr("Include the version number"), dialog), "showVersion"));
        right->addStretch();
        columns->addLayout(right, 0);

        buttonBox = addOkCancelButtons(dialog, outer);

        // Each call places one control directly after the one before it, so the list is in
        // visiting order: title1 to title2, title2 to showName, and so on to the buttons.
        QWidget* previous = title1;
        for (const char* name : {"title2", "showName", "nameLabel", "showDate", "dateLabel", "showPeriod",
                                 "periodLabel", "showAdditional", "additionalLabel", "version", "showVersion",
                                 "buttonBox"}) {
            // A name in the list must belong to a control created above; otherwise this is null
            // and the chain is interrupted at that point.
            QWidget* next = dialog->findChild<QWidget*>(QLatin1String(name));
            QWidget::setTabOrder(previous, next);
            previous = next;
        }
        // Comes last because it connects the on_ slots only to children that already exist under
        // their final names.
        QMetaObject::connectSlotsByName(dialog);
    }
};

MFormHooks headingOptionsHooks;
const MFormHooksSetter kHeadingOptionsHooksSetter(kHeadingOptionsContext, headingOptionsHooks,
                                                  &createDialogQtForm<HeadingOptionsUi, QDialog, false>,
                                                  &freeQtFormObject);

// Mirrors the controls, not the layouts or the preview: the records lie flat under the form, and
// record() finds them by these names.
void buildHeadingOptionsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kHeadingOptionsContext);
    form.m_title = headingOptionsTr("Modify Heading");
    form.m_context = QLatin1String(kHeadingOptionsContext);
    form.addChild(new OvLineEdit(QStringLiteral("title1")))->m_accessibleName = headingOptionsTr("Title 1");
    form.addChild(new OvLineEdit(QStringLiteral("title2")))->m_accessibleName = headingOptionsTr("Title 2");
    for (const HeadingStudentLine& line : kHeadingStudentLines) {
        form.addChild(new OvCheckBox(QLatin1String(line.switchName)))->m_text = headingOptionsTr(line.switchText);
        form.addChild(new OvLineEdit(QLatin1String(line.labelName)))->m_accessibleName =
            headingOptionsTr(line.accessibleName);
    }
    form.addChild(new OvLabel(QStringLiteral("label")))->m_text = headingOptionsTr("Version:");
    OvWidget* version = form.addChild(new OvSpinBox(QStringLiteral("version")));
    // The same limits as the spin box, so that record and control accept the same versions.
    version->m_minimum = MHeadingOptions::kLowestVersion;
    version->m_maximum = MHeadingOptions::kHighestVersion;
    version->m_accessibleName = headingOptionsTr("Version");
    form.addChild(new OvCheckBox(QStringLiteral("showVersion")))->m_text = headingOptionsTr("Include the version number");
}

} // namespace

MHeadingOptions::MHeadingOptions(const MDocument& document, QWidget* parent)
    : MFixedSizeDialog(parent)
{
    m_formObject = std::make_unique<MFormObject>(this, headingOptionsHooks, &buildHeadingOptionsRecords,
                                                 MFormObject::WithButtonRecords);
    m_preview = findChild<MHeadingWidget*>(QStringLiteral("preview"));
    // The preview is used unchecked from here to the destructor, so one is made if the form
    // brought none.
    if (!m_preview) {
        m_preview = new MHeadingWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
    }

    m_heading = document.heading();
    // The preview gets the address of the member, not another copy, so later edits in place show
    // up at the next repaint.
    m_preview->setHeading(&m_heading);

    // Setting a control whose shown value changes runs its slot, which
    // writes the shown value back into the copy.
    const MHeading source = m_heading;
    // Reads come from the snapshot because the slots may be writing to m_heading meanwhile. Mind
    // the crossing: title1 holds m_subtitle and title2 holds m_title, here as in the slots.
    record("title1")->setText(source.m_subtitle.toQString());
    record("title2")->setText(source.m_title.toQString());
    for (const HeadingStudentLine& line : kHeadingStudentLines) {
        record(line.labelName)->setText((source.*line.label).toQString());
        record(line.switchName)->setChecked(source.*line.includes);
    }
    record("version")->setValue(source.m_version);
    record("showVersion")->setChecked(source.m_includeVersion);

    // With the whole text selected, typing at once replaces the title.
    record("title2")->setFocus();
    record("title2")->selectAll();

    // Repeats the builder's names through the record's setter; setupUi gives the Qt controls no
    // accessible names.
    record("title1")->setAccessibleName(headingOptionsTr("Title 1"));
    record("title2")->setAccessibleName(headingOptionsTr("Title 2"));
    for (const HeadingStudentLine& line : kHeadingStudentLines)
        record(line.labelName)->setAccessibleName(headingOptionsTr(line.accessibleName));
    record("version")->setAccessibleName(headingOptionsTr("Version"));

    // Replaces the provisional size from setupUi with what the filled layout asks for.
    resize(sizeHint());
}

// Members are destroyed before the QWidget base deletes its children, so the preview can still
// exist when m_heading is gone.
MHeadingOptions::~MHeadingOptions()
{
    // The preview must not paint a heading that is going away.
    m_preview->setHeading(nullptr);
}

// Callers in the constructor use the result unchecked, so the name must be one that
// buildHeadingOptionsRecords adds.
OvWidget* MHeadingOptions::record(const char* name) const
{
    return m_formObject->form().findWidget(QLatin1String(name));
}

// Shared by the six text slots, each naming its field by member pointer. The repaint is only
// scheduled, so quick successive edits can share one.
void MHeadingOptions::storeText(CString MHeading::*field, const QString& text)
{
    m_heading.*field = CString::fromQString(text);
    update();
}

// The counterpart of storeText for the five switches.
void MHeadingOptions::storeSwitch(bool MHeading::*field, bool checked)
{
    m_heading.*field = checked;
    update();
}

// Goes to the subtitle field despite the control's number; the constructor loads it from there as
// well.
void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    storeText(&MHeading::m_subtitle, text);
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    storeText(&MHeading::m_title, text);
}

// Like the other on_ slots, found by its name and parameter type; changing either drops the
// automatic connection without a compile error.
void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    storeText(&MHeading::m_nameLabel, text);
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    storeText(&MHeading::m_dateLabel, text);
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    storeText(&MHeading::m_periodLabel, text);
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    storeText(&MHeading::m_additionalLabel, text);
}

// Writes directly, since the version is the one integer field and the helpers take text or
// switches.
void MHeadingOptions::on_version_valueChanged(int value)
{
    m_heading.m_version = value;
    update();
}

// Changes the flag only; the label's text stays in the copy, so switching the line on again brings
// the same label back.
void MHeadingOptions::on_showName_toggled(bool checked)
{
    storeSwitch(&MHeading::m_includeName, checked);
}

void MHeadingOptions::on_showDate_toggled(bool checked)
{
    storeSwitch(&MHeading::m_includeDate, checked);
}

void MHeadingOptions::on_showPeriod_toggled(bool checked)
{
    storeSwitch(&MHeading::m_includePeriod, checked);
}

void MHeadingOptions::on_showAdditional_toggled(bool checked)
{
    storeSwitch(&MHeading::m_includeAdditional, checked);
}

// The number itself stays in m_version while it is switched off.
void MHeadingOptions::on_showVersion_toggled(bool checked)
{
    storeSwitch(&MHeading::m_includeVersion, checked);
}

// The second way into the slots, for changes reported by a record. The value is read from the
// record and the int argument goes unused. Should one change arrive both ways, the second call
// merely stores the same value again.
void MHeadingOptions::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    // Exactly one branch runs at most; a record without a branch, such as the version's label,
    // changes nothing.
    const QString& name = changed->m_objectName;
    if (name == QLatin1String("title1"))
        on_title1_textChanged(changed->text());
    else if (name == QLatin1String("title2"))
        on_title2_textChanged(changed->text());
    else if (name == QLatin1String("nameLabel"))
        on_nameLabel_textChanged(changed->text());
    else if (name == QLatin1String("dateLabel"))
        on_dateLabel_textChanged(changed->text());
    else if (name == QLatin1String("periodLabel"))
        on_periodLabel_textChanged(changed->text());
    else if (name == QLatin1String("additionalLabel"))
        on_additionalLabel_textChanged(changed->text());
    else if (name == QLatin1String("version"))
        on_version_valueChanged(changed->value());
    else if (name == QLatin1String("showName"))
        on_showName_toggled(changed->isChecked());
    else if (name == QLatin1String("showDate"))
        on_showDate_toggled(changed->isChecked());
    else if (name == QLatin1String("showPeriod"))
        on_showPeriod_toggled(changed->isChecked());
    else if (name == QLatin1String("showAdditional"))
        on_showAdditional_toggled(changed->isChecked());
    else if (name == QLatin1String("showVersion"))
        on_showVersion_toggled(changed->isChecked());
}
