/*
 * Presents the multiple-choice preferences as one form described twice: as Qt widgets in the Ui
 * struct and as a tree of OvWidget records in buildChoicesRecords, the two sharing object names.
 * Edits enter through formWidgetChanged, which picks a slot by the name of the changed record, and
 * the slot writes the field in editedPreferences. loadFromPreferences carries values the other way
 * and also enforces the tie between the number of choices and "None of these". Which letters radio
 * is checked is not part of the preferences: it is read from QSettings in the constructor and
 * written back by storeOwnSettings. The radio therefore has to be set before loadFromPreferences
 * runs, because that method reads it.
 */
#include "prefs/MPreferencePageChoices.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "prefs/PreferencePageSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Translation context, form name and hooks name in one. The QT_TRANSLATE_NOOP entries below repeat
// it as a literal; if the two differed, their translations would not be found.
const char* const kChoicesContext = "MPreferencePageChoices";
constexpr int kChoicesPageWidth = 388;
constexpr int kChoicesPageHeight = 268;
// Blanks and dashes are dropped from a custom entry this short, so that a
// separator typed after five letters does not count.
constexpr int kShortCustomEntry = 8;
// Letter counts okToAccept allows once blanks and dashes are gone: "ABCDE - PQSRT" is 13
// characters long but counts as 10.
constexpr int kOneSet = 5;
constexpr int kTwoSets = 10;

// Five letters, an optional blank, dash and blank, five more letters.
const char* const kCustomLettersPattern =
    "[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z][ ]?[-]?[ ]?[A-Za-z][A-Za-z][A-Za-z][A-Za-z][A-Za-z]";

// Looks the text up at the time of the call, so the result follows the translators installed then.
QString trChoices(const char* text)
{
    return QCoreApplication::translate(kChoicesContext, text);
}

// The order is part of the data: row n stands for n + MPreferences::kMinChoices, so a new entry
// belongs at the end, not in between.
const char* const kNumChoicesItems[] = {QT_TRANSLATE_NOOP("MPreferencePageChoices", "Two"),
                                        QT_TRANSLATE_NOOP("MPreferencePageChoices", "Three"),
                                        QT_TRANSLATE_NOOP("MPreferencePageChoices", "Four"),
                                        QT_TRANSLATE_NOOP("MPreferencePageChoices", "Five")};
// The row number itself is stored as the noneOfThese preference, so the order has to follow the
// kNoneOfThese constants.
const char* const kNoneOfTheseItems[] = {QT_TRANSLATE_NOOP("MPreferencePageChoices", "Never"),
                                         QT_TRANSLATE_NOOP("MPreferencePageChoices", "Sometimes"),
                                         QT_TRANSLATE_NOOP("MPreferencePageChoices", "Always")};
// The presets are letters, not words: they are never translated.
const char* const kPresetLetters[] = {"ABCDE",         "ABCDE - FGHIJ", "ABCDE - FGHJK", "ABCDE - JKLMN",
                                      "FGHIJ - ABCDE", "FGHJK - ABCDE", "JKLMN - ABCDE"};

// The Qt side of the form. The pointers own nothing: the widgets and the button group are deleted
// through their Qt parents. Object names have to match those in buildChoicesRecords.
struct Ui_MPreferencePageChoices
{
    QLabel* label = nullptr;
    QComboBox* numChoices = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* noneOfThese = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* presetLettersRadio = nullptr;
    QComboBox* letterChoices = nullptr;
    QRadioButton* customLettersRadio = nullptr;
    QLineEdit* customLetters = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_2 = nullptr;
    QCheckBox* alwaysChangeAnswers = nullptr;
    // Makes the two radios exclusive, so code that asks one of them knows the state of the other.
    QButtonGroup* lettersButtonGroup = nullptr;

    // Builds the controls, then fills in texts, then connects. connectSlotsByName finds children
    // by object name, so it has to come after the last setObjectName; running it after
    // retranslateUi also means that filling the combo boxes reaches no slot connected by it.
    void setupUi(QWidget* page)
    {
        // A name the page already has is kept.
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kChoicesContext));
        page->resize(kChoicesPageWidth, kChoicesPageHeight);
        auto* verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        // Created without a parent; addLayout below hands it to verticalLayout, which then owns
        // it.
        auto* gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        gridLayout_2->addWidget(label, 0, 0);
        numChoices = new QComboBox(page);
        numChoices->setObjectName(QStringLiteral("numChoices"));
        gridLayout_2->addWidget(numChoices, 0, 1);
        // The expanding spacer in column 2 takes the spare width, so the label and combo box stay
        // together at the left.
        gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
        label_4 = new QLabel(page);
        label_4->setObjectName(QStringLiteral("label_4"));
        gridLayout_2->addWidget(label_4, 1, 0);
        noneOfThese = new QComboBox(page);
        noneOfThese->setObjectName(QStringLiteral("noneOfThese"));
        gridLayout_2->addWidget(noneOfThese, 1, 1);
        gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        verticalLayout->addLayout(gridLayout_2);

        auto* horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        groupBox = new QGroupBox(page);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        auto* gridLayout = new QGridLayout(groupBox);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        // A button group is a plain QObject and sits in no layout, so the page is its parent to
        // have it deleted along with the rest.
        lettersButtonGroup = new QButtonGroup(page);
        lettersButtonGroup->setObjectName(QStringLiteral("lettersButtonGroup"));
        presetLettersRadio = new QRadioButton(groupBox);
        presetLettersRadio->setObjectName(QStringLiteral("presetLettersRadio"));
        // One radio has to start out checked, since an exclusive group does not pick one by
        // itself.
        presetLettersRadio->setChecked(true);
        lettersButtonGroup->addButton(presetLettersRadio);
        gridLayout->addWidget(presetLettersRadio, 0, 0);
        letterChoices = new QComboBox(groupBox);
        letterChoices->setObjectName(QStringLiteral("letterChoices"));
        gridLayout->addWidget(letterChoices, 0, 1);
        customLettersRadio = new QRadioButton(groupBox);
        customLettersRadio->setObjectName(QStringLiteral("customLettersRadio"));
        lettersButtonGroup->addButton(customLettersRadio);
        gridLayout->addWidget(customLettersRadio, 1, 0);
        customLetters = new QLineEdit(groupBox);
        customLetters->setObjectName(QStringLiteral("customLetters"));
        gridLayout->addWidget(customLetters, 1, 1);
        // Row 2 of the grid stays empty; the format hint is in row 3 here and in the records
        // alike.
        label_3 = new QLabel(groupBox);
        label_3->setObjectName(QStringLiteral("label_3"));
        label_3->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        gridLayout->addWidget(label_3, 3, 1);
        label_2 = new QLabel(groupBox);
        label_2->setObjectName(QStringLiteral("label_2"));
        gridLayout->addWidget(label_2, 3, 2);
        horizontalLayout_2->addWidget(groupBox);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout_2);

        alwaysChangeAnswers = new QCheckBox(page);
        alwaysChangeAnswers->setObjectName(QStringLiteral("alwaysChangeAnswers"));
        verticalLayout->addWidget(alwaysChangeAnswers);
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

        // Each call puts its second widget right after its first, so the calls follow the chain
        // from top to bottom. A control added to the page needs its own link here.
        QWidget::setTabOrder(numChoices, noneOfThese);
        QWidget::setTabOrder(noneOfThese, presetLettersRadio);
        QWidget::setTabOrder(presetLettersRadio, letterChoices);
        QWidget::setTabOrder(letterChoices, customLettersRadio);
        QWidget::setTabOrder(customLettersRadio, customLetters);
        QWidget::setTabOrder(customLetters, alwaysChangeAnswers);

        retranslateUi(page);
        QMetaObject::connectSlotsByName(page);
    }

    // Sets every visible text and can run again after a language change. Refilling puts both
    // translated combo boxes and the preset list back on their first row, so selections have to be
    // set after this call, not before.
    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(trChoices("Multiple Choice"));
        label->setText(trChoices("Number of Choices:"));
        // Without the clear a second call would list the items twice.
        numChoices->clear();
        numChoices->addItems(translatedPreferenceItems(kChoicesContext, kNumChoicesItems));
        numChoices->setAccessibleName(trChoices("Number of choices"));
        label_4->setText(trChoices("Include \"None of these\" as a choice:"));
        noneOfThese->clear();
        noneOfThese->addItems(translatedPreferenceItems(kChoicesContext, kNoneOfTheseItems));
        noneOfThese->setAccessibleName(trChoices("Include none of these as a choice"));
        groupBox->setTitle(trChoices("Letters"));
        presetLettersRadio->setText(trChoices("Preset:"));
        letterChoices->clear();
        // The row text is what gets stored as the letters and what loadFromPreferences searches
        // for, so it goes in untranslated.
        for (const char* letters : kPresetLetters)
            letterChoices->addItem(QLatin1String(letters));
        letterChoices->setAccessibleName(trChoices("Preset letter choices"));
        customLettersRadio->setText(trChoices("Custom:"));
        customLetters->setAccessibleName(trChoices("Custom letter choices"));
        label_3->setText(trChoices("Format:"));
        label_2->setText(trChoices("VWXYZ  or \nQSRTU - VWXYZ"));
        alwaysChangeAnswers->setText(trChoices("Scrambling choices always changes the answer"));
    }
};

// A function-local static is constructed on first use. The setter below takes a reference during
// static initialization and so gets a finished object, whatever the order of initialization; the
// constructor of the page uses the same object.
MFormHooks& choicesPageHooks()
{
    static MFormHooks hooks;
    return hooks;
}

// Constructed at static initialization, before any page exists. It is given the name, the hooks
// and the pair of functions that create and free the Qt form.
const MFormHooksSetter kChoicesHooksSetter(kChoicesContext, choicesPageHooks(),
                                        &createHostQtForm<Ui_MPreferencePageChoices, QWidget>, &freeQtFormObject);

// Ties the Choices row to the function that makes this page, also at static initialization.
const MPreferencePageRegistration kChoicesRegistration(MPreferencePageRow::Choices,
                                                    &makePreferencePage<MPreferencePageChoices>);

// Builds the records in the same nesting and with the same names as setupUi. The names are a
// contract: record() is asked for them and formWidgetChanged compares against them, so a renamed
// control has to change in all of these places. Layouts and spacers get an empty name, as no code
// here asks for them.
void buildChoicesRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kChoicesContext);
    form.m_title = trChoices("Multiple Choice");
    form.m_context = QLatin1String(kChoicesContext);
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));

    OvWidget* grid = column->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    // Returns the record it was given, so that a property can be set on the same line. Row and
    // column are those of the addWidget calls in setupUi.
    auto place = [](OvWidget* record, int row, int columnIndex) {
        record->m_gridRow = row;
        record->m_gridColumn = columnIndex;
        return record;
    };
    place(grid->addChild(new OvLabel(QStringLiteral("label"))), 0, 0)->m_text = trChoices("Number of Choices:");
    OvWidget* numChoices = place(grid->addChild(new OvComboBox(QStringLiteral("numChoices"))), 0, 1);
    numChoices->m_items = translatedPreferenceItems(kChoicesContext, kNumChoicesItems);
    numChoices->m_accessibleName = trChoices("Number of choices");
    place(grid->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString())), 0, 2);
    place(grid->addChild(new OvLabel(QStringLiteral("label_4"))), 1, 0)->m_text =
        trChoices("Include \"None of these\" as a choice:");
    OvWidget* noneOfThese = place(grid->addChild(new OvComboBox(QStringLiteral("noneOfThese"))), 1, 1);
    noneOfThese->m_items = translatedPreferenceItems(kChoicesContext, kNoneOfTheseItems);
    noneOfThese->m_accessibleName = trChoices("Include none of these as a choice");
    place(grid->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString())), 1, 2);

    OvWidget* row = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* box = row->addChild(new OvGroupBox(QStringLiteral("groupBox")));
    box->m_text = trChoices("Letters");
    OvWidget* boxGrid = box->addChild(new OvWidget(OvWidget::GridLayout, QString()));
    OvWidget* preset = place(boxGrid->addChild(new OvRadioButton(QStringLiteral("presetLettersRadio"))), 0, 0);
    preset->m_text = trChoices("Preset:");
    preset->m_checked = true;
    // The same text as the object name of the QButtonGroup in setupUi; both radios have to carry
    // it.
    preset->m_groupName = QStringLiteral("lettersButtonGroup");
    OvWidget* letterChoices = place(boxGrid->addChild(new OvComboBox(QStringLiteral("letterChoices"))), 0, 1);
    for (const char* letters : kPresetLetters)
        letterChoices->m_items << QLatin1String(letters);
    // This row stays selected when the stored letters match no preset, because loadFromPreferences
    // then leaves the combo box alone.
    letterChoices->m_currentIndex = 0;
    letterChoices->m_accessibleName = trChoices("Preset letter choices");
    OvWidget* custom = place(boxGrid->addChild(new OvRadioButton(QStringLiteral("customLettersRadio"))), 1, 0);
    custom->m_text = trChoices("Custom:");
    custom->m_groupName = QStringLiteral("lettersButtonGroup");
    place(boxGrid->addChild(new OvLineEdit(QStringLiteral("customLetters"))), 1, 1)->m_accessibleName =
        trChoices("Custom letter choices");
    place(boxGrid->addChild(new OvLabel(QStringLiteral("label_3"))), 3, 1)->m_text = trChoices("Format:");
    place(boxGrid->addChild(new OvLabel(QStringLiteral("label_2"))), 3, 2)->m_text =
        trChoices("VWXYZ  or \nQSRTU - VWXYZ");
    row->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    // Done last, when both radios have their group name.
    form.addToGroup(preset);
    form.addToGroup(custom);

    column->addChild(new OvCheckBox(QStringLiteral("alwaysChangeAnswers")))->m_text =
        trChoices("Scrambling choices always changes the answer");
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
}

// Every blank and every dash of the text removed.
QString withoutLetterSeparators(const QString& text)
{
    QString letters = text;
    letters.remove(QLatin1Char(' '));
    letters.remove(QLatin1Char('-'));
    return letters;
}

} // namespace

// The order matters: record() is of use only after createForm, and the radio has to show the saved
// choice before loadFromPreferences, which uses it to decide whether the stored letters go to the
// preset list or to the custom field.
MPreferencePageChoices::MPreferencePageChoices(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(choicesPageHooks(), &buildChoicesRecords);
    // A child of the page: it goes with the page, after the form.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kCustomLettersPattern)), this);
    // The validator turns away digits and other characters as they are typed. Five letters alone
    // match the pattern only in part, which still lets them be typed, so the final count is left
    // to okToAccept.
    record("customLetters")->setValidator(validator);
    if (QSettings().value(QLatin1String(kCustomLettersKey), false).toBool())
        record("customLettersRadio")->setChecked(true);
    loadFromPreferences();
}

MPreferencePageChoices::~MPreferencePageChoices() = default;

// The limit is on the raw length, separators included. "ABCDE-FG" has eight characters and becomes
// "ABCDEFG"; "ABCDE-FGH" has nine and keeps its dash. Two full sets have at least ten characters,
// so their separators always survive.
QString MPreferencePageChoices::normalizedCustomLetters(const QString& text)
{
    return text.size() <= kShortCustomEntry ? withoutLetterSeparators(text) : text;
}

// Shows the edited preferences in the records. It is more than a display: with the lowest number
// of choices it also sets noneOfThese to Never in the preferences. It runs at construction, after
// each change of the number of choices and after restoring defaults.
void MPreferencePageChoices::loadFromPreferences()
{
    MPreferences& edited = *editedPreferences;
    OvWidget* numChoices = record("numChoices");
    OvWidget* noneOfThese = record("noneOfThese");
    OvWidget* letterChoices = record("letterChoices");
    OvWidget* customLetters = record("customLetters");
    // Showing the record is no edit: the controls' signals stay quiet.
    const bool numBlocked = numChoices->blockSignals(true);
    // blockSignals returns the former state, which is put back at the end, so a block set by a
    // caller outlasts this method.
    const bool noneBlocked = noneOfThese->blockSignals(true);
    // Were this one not quiet, selecting a row could run on_letterChoices_currentIndexChanged,
    // which checks the preset radio and overwrites the letters.
    const bool lettersBlocked = letterChoices->blockSignals(true);

    // kMinChoices selects row 0, "Two"; kMinChoices + 3 selects row 3, "Five".
    numChoices->setCurrentIndex(edited.numChoices - MPreferences::kMinChoices);
    record("alwaysChangeAnswers")->setChecked(edited.scramble != 0);
    // Covers row 0 and also -1, no selection. The former noneOfThese value is not kept anywhere:
    // going from "Three" to "Two" and back leaves "Never".
    if (numChoices->currentIndex() <= 0) {
        noneOfThese->setEnabled(false);
        edited.noneOfThese = MPreferences::kNoneOfTheseNever;
        noneOfThese->setCurrentIndex(0);
    } else {
        // Needed because an earlier load may have disabled the control.
        noneOfThese->setEnabled(true);
        // Only the displayed row is limited: a stored -1 shows as row 0, and this line does not
        // write the 0 back.
        noneOfThese->setCurrentIndex(std::clamp(edited.noneOfThese, 0, int(MPreferences::kNoneOfTheseAlways)));
    }
    if (record("presetLettersRadio")->isChecked()) {
        const int index = letterChoices->findText(edited.letters.toQString());
        if (index >= 0)
            letterChoices->setCurrentIndex(index);
    } else {
        // Shows the stored form, which can be shorter than what was typed: after "ABCDE - ", a
        // change of the number of choices turns the field into "ABCDE".
        customLetters->setText(edited.letters.toQString());
    }

    // Puts back the saved states instead of plain false.
    letterChoices->blockSignals(lettersBlocked);
    noneOfThese->blockSignals(noneBlocked);
    numChoices->blockSignals(numBlocked);
}

// The reverse of the subtraction in loadFromPreferences. The reload is needed because the number
// of choices decides whether "None of these" is available.
void MPreferencePageChoices::on_numChoices_currentIndexChanged(int index)
{
    editedPreferences->numChoices = index + MPreferences::kMinChoices;
    loadFromPreferences();
}

void MPreferencePageChoices::on_noneOfThese_currentIndexChanged(int index)
{
    // The test drops -1, which a combo box reports when nothing is selected.
    if (index >= MPreferences::kNoneOfTheseNever && index <= MPreferences::kNoneOfTheseAlways)
        editedPreferences->noneOfThese = index;
}

// Takes the preset shown in the list at this moment. The text in the custom field stays, so
// switching back to it loses nothing.
void MPreferencePageChoices::on_presetLettersRadio_clicked(bool)
{
    editedPreferences->letters = CString(record("letterChoices")->currentText());
}

// What is shown selected is what is used: the custom entry, as it will be
// stored, becomes the letters.
void MPreferencePageChoices::on_customLettersRadio_clicked(bool)
{
    // An empty or unfinished entry is stored as it stands; its length is judged in okToAccept.
    editedPreferences->letters = CString(normalizedCustomLetters(record("customLetters")->text()));
}

// Picking a preset implies the preset radio. Qt emits clicked for user clicks and not for
// setChecked, so the letters are written here as well.
void MPreferencePageChoices::on_letterChoices_currentIndexChanged(int)
{
    record("presetLettersRadio")->setChecked(true);
    editedPreferences->letters = CString(record("letterChoices")->currentText());
}

// Stores 1 or 0, while loadFromPreferences shows any nonzero value as checked.
void MPreferencePageChoices::on_alwaysChangeAnswers_clicked(bool checked)
{
    editedPreferences->scramble = checked ? 1 : 0;
}

// Typing implies the custom radio. Only the stored copy is normalized; the field keeps what was
// typed, so a user on the way to a second set can type "ABCDE - " without losing the separator.
void MPreferencePageChoices::on_customLetters_textEdited(const QString& text)
{
    record("customLettersRadio")->setChecked(true);
    editedPreferences->letters = CString(normalizedCustomLetters(text));
}

// Turns a change of a record into a call of the matching slot. The int argument is not used: the
// name comes from the changed record, the current value from this page's own record. Without an
// own record nothing happens, and names not listed, such as labels, fall through.
void MPreferencePageChoices::formWidgetChanged(OvWidget* changed, int)
{
    OvWidget* own = ownRecord(changed);
    if (!own)
        return;
    const QString& name = changed->m_objectName;
    if (name == QLatin1String("numChoices"))
        on_numChoices_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("noneOfThese"))
        on_noneOfThese_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("presetLettersRadio"))
        on_presetLettersRadio_clicked(own->isChecked());
    else if (name == QLatin1String("customLettersRadio"))
        on_customLettersRadio_clicked(own->isChecked());
    else if (name == QLatin1String("letterChoices"))
        on_letterChoices_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("alwaysChangeAnswers"))
        on_alwaysChangeAnswers_clicked(own->isChecked());
    else if (name == QLatin1String("customLetters"))
        on_customLetters_textEdited(own->text());
}

// Copies just the four fields this page edits, so the edits of other pages stay. The preset radio
// is checked before the reload, which makes loadFromPreferences look for the default letters among
// the presets. The saved custom flag in QSettings changes only in storeOwnSettings.
void MPreferencePageChoices::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    editedPreferences->numChoices = defaults.numChoices;
    editedPreferences->letters = defaults.letters;
    editedPreferences->scramble = defaults.scramble;
    editedPreferences->noneOfThese = defaults.noneOfThese;
    record("presetLettersRadio")->setChecked(true);
    record("customLetters")->setText(QString());
    loadFromPreferences();
}

// A preset passes at once. A custom entry is counted without separators: "ABCDE" gives 5 and
// passes, "ABCDE - P" gives 6 and is refused, as is an empty field with 0. Only the count is
// checked here; which characters are possible is up to the validator.
bool MPreferencePageChoices::okToAccept()
{
    if (!record("customLettersRadio")->isChecked())
        return true;
    const qsizetype count = withoutLetterSeparators(record("customLetters")->text()).size();
    if (count == kOneSet || count == kTwoSets)
        return true;
    // Over the main window, which the dialog has as its parent.
    QWidget* over = window()->parentWidget() ? window()->parentWidget() : window();
    // The static call is modal: the refusal is returned once the user has closed the message.
    QMessageBox::warning(over, trChoices("Multiple Choice Custom Letters"),
                         trChoices("The multiple-choice letters you entered will not be used.  You must enter\n"
                                "five characters (like \"ABCDE\") or ten characters (like \"ABCDE - PQSRT\")"),
                         QMessageBox::Ok);
    return false;
}

// Keeps only which radio was chosen, under the key the constructor reads; the letters themselves
// are in the preferences.
void MPreferencePageChoices::storeOwnSettings()
{
    QSettings().setValue(QLatin1String(kCustomLettersKey), record("customLettersRadio")->isChecked());
}
