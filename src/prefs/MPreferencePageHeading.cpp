/*
 * Lays out the page of default titles and heading lines from one table, kHeadingControls, which
 * yields both the Qt widgets and the OvWidget records. Two smaller tables bind the object names to
 * MPreferences fields and serve for loading as well as for restoring defaults. Edits come back
 * through the on_ slots, or through formWidgetChanged, which finds the slot by name, and go
 * straight into editedPreferences. The name, date, period and additional lines share labelEdited
 * and switchClicked: typing a label turns its line on or off until the user has clicked that
 * line's switch.
 */
#include "prefs/MPreferencePageHeading.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Must equal the literal context in the table's QT_TRANSLATE_NOOP marks, because trHeading looks
// the texts up under this name.
const char* const kHeadingContext = "MPreferencePageHeading";
constexpr int kHeadingPageWidth = 371;
constexpr int kHeadingPageHeight = 242;
constexpr int kHeadingSideMargin = 20;
constexpr int kTitleEditMinimumWidth = 250;
constexpr int kNameEditMinimumWidth = 100;
constexpr int kHeadingGap = 20;

QString trHeading(const char* text)
{
    return QCoreApplication::translate(kHeadingContext, text);
}

// The controls: object name, kind, text or accessible name.
struct HeadingControlRow
{
    // Becomes the object name of the widget and of the record alike. The field tables, the slots
    // and kNameLine with its siblings refer to it, so a change here has to be made there too.
    const char* name;
    // Label and CheckBox have cases of their own; another kind ends up as a line edit in both
    // builders.
    OvWidget::Kind kind;
    // Null for line edits, which start without a text from this table.
    const char* text;           // label and check-box text
    const char* accessibleName; // line edits
    // Counted within the control's own grid, so the titles and the lines both start at row 0.
    int row;
    int column;
    // True puts the control in the upper grid with the titles, false in the lower one with the
    // lines.
    bool titleGrid;
};

// The order fixes the order of creation, and with it the default Tab order and the pairing with
// the list of controls. Note that "Default title 1" belongs to subtitleLineEdit and "Default title
// 2" to titleLineEdit. A doubled ampersand in a check-box text shows as a single one, where a lone
// one would mark a shortcut key.
const HeadingControlRow kHeadingControls[] = {
    {"label", OvWidget::Label,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Default title 1:"),
     nullptr, 0, 0, true},
    {"subtitleLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Default title 1"), 0, 1, true},
    {"label_2", OvWidget::Label,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Default title 2:"),
     nullptr, 1, 0, true},
    {"titleLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Default title 2"), 1, 1, true},
    {"showNameLine", OvWidget::CheckBox,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Show name line && label it"),
     nullptr, 0, 0, false},
    {"nameLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Name line label"), 0, 1, false},
    {"showDateLine", OvWidget::CheckBox,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Show date line && label it"),
     nullptr, 1, 0, false},
    {"dateLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Date line label"), 1, 1, false},
    {"showPeriodLine", OvWidget::CheckBox,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Show period line && label it"),
     nullptr, 2, 0, false},
    {"periodLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Period line label"), 2, 1, false},
    {"showAdditionalLine", OvWidget::CheckBox,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Show additional field && label it"),
     nullptr, 3, 0, false},
    {"additionalLineEdit", OvWidget::LineEdit,
     nullptr,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Additional field label"), 3, 1, false},
    {"showVersionNumber", OvWidget::CheckBox,
     QT_TRANSLATE_NOOP("MPreferencePageHeading", "Print the version number"),
     nullptr, 4, 0, false},
};

// The line edits with the text field each edits, and the switches with
// their field.
const struct
{
    const char* name;
    CString MPreferences::*field;
} kHeadingTextFields[] = {
    {"subtitleLineEdit", &MPreferences::subtitle},
    {"titleLineEdit", &MPreferences::title},
    {"nameLineEdit", &MPreferences::nameLineLabel},
    {"dateLineEdit", &MPreferences::dateLineLabel},
    {"periodLineEdit", &MPreferences::periodLineLabel},
    {"additionalLineEdit", &MPreferences::additionalLineLabel},
};
// The fields are ints used as flags. showVersionNumber is the one switch here without a label edit
// beside it.
const struct
{
    const char* name;
    int MPreferences::*field;
} kHeadingSwitchFields[] = {
    {"showNameLine", &MPreferences::nameLine},
    {"showDateLine", &MPreferences::dateLine},
    {"showPeriodLine", &MPreferences::periodLine},
    {"showAdditionalLine", &MPreferences::additionalLine},
    {"showVersionNumber", &MPreferences::includeVersion},
};

// The layouts and controls belong to the page through Qt's parent links. The list is filled once
// in setupUi and read again by retranslateUi.
struct Ui_MPreferencePageHeading
{
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QList<QWidget*> controls; // in the order of kHeadingControls

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kHeadingContext));
        page->resize(kHeadingPageWidth, kHeadingPageHeight);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        // Replaces just the left and right margins; top and bottom keep what the style gave the
        // layout.
        const QMargins margins = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(kHeadingSideMargin, margins.top(), kHeadingSideMargin, margins.bottom());
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        for (const HeadingControlRow& control : kHeadingControls) {
            QWidget* widget = nullptr;
            switch (control.kind) {
            case OvWidget::Label:
                widget = new QLabel(page);
                break;
            case OvWidget::CheckBox:
                widget = new QCheckBox(page);
                break;
            default:
                widget = new QLineEdit(page);
                break;
            }
            widget->setObjectName(QLatin1String(control.name));
            (control.titleGrid ? gridLayout : gridLayout_2)->addWidget(widget, control.row, control.column);
            // Appended once per table row, so controls[i] and kHeadingControls[i] describe the
            // same control, which retranslateUi depends on.
            controls << widget;
        }
        // These names must stay line edits in the table, since the result of findChild is used
        // without a check. The search works before the layouts are attached because the widgets
        // were created as children of the page.
        for (const char* name : {"subtitleLineEdit", "titleLineEdit"})
            page->findChild<QLineEdit*>(QLatin1String(name))->setMinimumWidth(kTitleEditMinimumWidth);
        page->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->setMinimumWidth(kNameEditMinimumWidth);
        verticalLayout->addLayout(gridLayout);
        verticalLayout->addItem(new QSpacerItem(kHeadingGap, kHeadingGap, QSizePolicy::Minimum, QSizePolicy::Fixed));
        verticalLayout->addLayout(gridLayout_2);
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        retranslateUi(page);
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(trHeading("Default Heading"));
        // The type of the widget decides which text of the row is used: labels and check boxes
        // take text, line edits take accessibleName. The column that is null for that kind is thus
        // not read.
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const HeadingControlRow& control = kHeadingControls[i];
            if (auto* label = qobject_cast<QLabel*>(controls[i]))
                label->setText(trHeading(control.text));
            else if (auto* box = qobject_cast<QCheckBox*>(controls[i]))
                box->setText(trHeading(control.text));
            else
                controls[i]->setAccessibleName(trHeading(control.accessibleName));
        }
    }
};

// Created on first use, so kHeadingHooksSetter gets a finished object during static
// initialisation, and the constructor later passes the same one to createForm.
MFormHooks& headingPageHooks()
{
    static MFormHooks hooks;
    return hooks;
}

const MFormHooksSetter kHeadingHooksSetter(kHeadingContext, headingPageHooks(),
                                        &createHostQtForm<Ui_MPreferencePageHeading, QWidget>, &freeQtFormObject);

const MPreferencePageRegistration kHeadingRegistration(MPreferencePageRow::Heading,
                                                    &makePreferencePage<MPreferencePageHeading>);

// Adds both grids and the spacers to the column first, which fixes the order from top to bottom:
// titles, gap, lines, stretch. The loop then only has to drop each record into its grid.
void buildHeadingRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kHeadingContext);
    form.m_title = trHeading("Default Heading");
    form.m_context = QLatin1String(kHeadingContext);
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* titles = column->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    column->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
    OvWidget* lines = column->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    for (const HeadingControlRow& control : kHeadingControls) {
        OvWidget* record = nullptr;
        const QString name = QLatin1String(control.name);
        switch (control.kind) {
        case OvWidget::Label:
            record = new OvLabel(name);
            break;
        case OvWidget::CheckBox:
            record = new OvCheckBox(name);
            break;
        default:
            record = new OvLineEdit(name);
            break;
        }
        // A null entry means that this kind has no such text, and the record keeps its own initial
        // value.
        if (control.text)
            record->m_text = trHeading(control.text);
        if (control.accessibleName)
            record->m_accessibleName = trHeading(control.accessibleName);
        record->m_gridRow = control.row;
        record->m_gridColumn = control.column;
        (control.titleGrid ? titles : lines)->addChild(record);
    }
}

} // namespace

// Ties together what one line consists of: label field, on/off field, switch name and the flag for
// a click by hand. As these are pointers to members, the constant holds no state and serves every
// page object; the values live in editedPreferences and in the page.
const MPreferencePageHeading::StudentLine MPreferencePageHeading::kNameLine = {
    &MPreferences::nameLineLabel, &MPreferences::nameLine, "showNameLine",
    &MPreferencePageHeading::m_bNameSwitchSetByHand};
const MPreferencePageHeading::StudentLine MPreferencePageHeading::kDateLine = {
    &MPreferences::dateLineLabel, &MPreferences::dateLine, "showDateLine",
    &MPreferencePageHeading::m_bDateSwitchSetByHand};
const MPreferencePageHeading::StudentLine MPreferencePageHeading::kPeriodLine = {
    &MPreferences::periodLineLabel, &MPreferences::periodLine, "showPeriodLine",
    &MPreferencePageHeading::m_bPeriodSwitchSetByHand};
const MPreferencePageHeading::StudentLine MPreferencePageHeading::kAdditionalLine = {
    &MPreferences::additionalLineLabel, &MPreferences::additionalLine, "showAdditionalLine",
    &MPreferencePageHeading::m_bAdditionalSwitchSetByHand};

MPreferencePageHeading::MPreferencePageHeading(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    // The records must exist before loadFromPreferences, which looks each of them up by name.
    createForm(headingPageHooks(), &buildHeadingRecords);
    loadFromPreferences();
}

MPreferencePageHeading::~MPreferencePageHeading() = default;

// Setting a check box or a line edit from here sends neither clicked nor
// textEdited: loading never counts as a switch set by hand.
void MPreferencePageHeading::loadFromPreferences()
{
    for (const auto& control : kHeadingSwitchFields)
        record(control.name)->setChecked(editedPreferences->*control.field != 0);
    for (const auto& control : kHeadingTextFields)
        record(control.name)->setText((editedPreferences->*control.field).toQString());
}

// Stores the label and, while the switch is untouched, lets the text steer it. Typing "Name" into
// an empty label sets the line to 1 and ticks the box; deleting the text sets 0 and clears it.
// After a click on the switch just the label is stored.
void MPreferencePageHeading::labelEdited(const StudentLine& line, const QString& text)
{
    editedPreferences->*line.label = CString(text);
    if (this->*line.setByHand)
        return;
    editedPreferences->*line.shown = text.isEmpty() ? 0 : 1;
    // Does not pass through switchClicked, so the flag stays false and the next edit can still
    // move the switch.
    record(line.switchName)->setChecked(!text.isEmpty());
}

// A click in either direction counts as the user's decision, and later typing no longer overrides
// it. Switching a line off keeps its label text.
void MPreferencePageHeading::switchClicked(const StudentLine& line, bool checked)
{
    editedPreferences->*line.shown = checked ? 1 : 0;
    this->*line.setByHand = true;
}

void MPreferencePageHeading::on_showNameLine_clicked(bool checked)
{
    switchClicked(kNameLine, checked);
}

void MPreferencePageHeading::on_showDateLine_clicked(bool checked)
{
    switchClicked(kDateLine, checked);
}

void MPreferencePageHeading::on_showPeriodLine_clicked(bool checked)
{
    switchClicked(kPeriodLine, checked);
}

void MPreferencePageHeading::on_showAdditionalLine_clicked(bool checked)
{
    switchClicked(kAdditionalLine, checked);
}

// No label belongs to this switch, so it needs no flag and writes its field directly.
void MPreferencePageHeading::on_showVersionNumber_clicked(bool checked)
{
    editedPreferences->includeVersion = checked ? 1 : 0;
}

// The titles have no switch either: what is typed is stored as it stands, an empty text included.
void MPreferencePageHeading::on_subtitleLineEdit_textEdited(const QString& subtitle)
{
    editedPreferences->subtitle = CString(subtitle);
}

void MPreferencePageHeading::on_titleLineEdit_textEdited(const QString& title)
{
    editedPreferences->title = CString(title);
}

void MPreferencePageHeading::on_nameLineEdit_textEdited(const QString& name)
{
    labelEdited(kNameLine, name);
}

void MPreferencePageHeading::on_dateLineEdit_textEdited(const QString& date)
{
    labelEdited(kDateLine, date);
}

void MPreferencePageHeading::on_periodLineEdit_textEdited(const QString& period)
{
    labelEdited(kPeriodLine, period);
}

void MPreferencePageHeading::on_additionalLineEdit_textEdited(const QString& additional)
{
    labelEdited(kAdditionalLine, additional);
}

// Does for records what connectSlotsByName does for widgets. The int argument is ignored, and the
// slot gets the state read from the record, which must therefore be up to date before the call.
void MPreferencePageHeading::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    const QString& name = changed->m_objectName;
    using CheckedSlot = void (MPreferencePageHeading::*)(bool);
    using TextSlot = void (MPreferencePageHeading::*)(const QString&);
    // Two tables are needed because the slots differ in their parameter: a bool here, a string in
    // the next one.
    const std::pair<const char*, CheckedSlot> checkedSlots[] = {
        {"showNameLine", &MPreferencePageHeading::on_showNameLine_clicked},
        {"showDateLine", &MPreferencePageHeading::on_showDateLine_clicked},
        {"showPeriodLine", &MPreferencePageHeading::on_showPeriodLine_clicked},
        {"showAdditionalLine", &MPreferencePageHeading::on_showAdditionalLine_clicked},
        {"showVersionNumber", &MPreferencePageHeading::on_showVersionNumber_clicked},
    };
    const std::pair<const char*, TextSlot> textSlots[] = {
        {"subtitleLineEdit", &MPreferencePageHeading::on_subtitleLineEdit_textEdited},
        {"titleLineEdit", &MPreferencePageHeading::on_titleLineEdit_textEdited},
        {"nameLineEdit", &MPreferencePageHeading::on_nameLineEdit_textEdited},
        {"dateLineEdit", &MPreferencePageHeading::on_dateLineEdit_textEdited},
        {"periodLineEdit", &MPreferencePageHeading::on_periodLineEdit_textEdited},
        {"additionalLineEdit", &MPreferencePageHeading::on_additionalLineEdit_textEdited},
    };
    for (const auto& [slotName, slot] : checkedSlots) {
        if (name == QLatin1String(slotName)) {
            (this->*slot)(record(slotName)->isChecked());
            // Names are unique across both tables, so the first match ends the search. A name in
            // neither, such as "label", does nothing.
            return;
        }
    }
    for (const auto& [slotName, slot] : textSlots) {
        if (name == QLatin1String(slotName)) {
            (this->*slot)(record(slotName)->text());
            return;
        }
    }
}

// Resets the fields named in the two tables and leaves the rest of editedPreferences alone. The
// flags for switches set by hand are not cleared, so a switch clicked earlier still ignores typing
// after the defaults return.
void MPreferencePageHeading::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    for (const auto& control : kHeadingSwitchFields)
        editedPreferences->*control.field = defaults.*control.field;
    for (const auto& control : kHeadingTextFields)
        editedPreferences->*control.field = defaults.*control.field;
    // The fields were changed behind the records' back; without this the page would go on showing
    // the old values.
    loadFromPreferences();
}
