/*
 * Builds the dialog that asks what to print, how to print the answers and how several versions are
 * to differ, and turns the choices into a mode, flags and a count for its caller. The form is
 * described twice under the same object names: as Qt widgets in setupUi() and as a tree of
 * OvWidget records, and the dialog reads and changes its controls through the records. The
 * constructor builds the form, loads the saved choices and then runs the change handlers once, so
 * that the enabled states agree with what was loaded. The choices go back to the settings only
 * when the dialog is accepted.
 */
#include "view/MPrintOptionsDlg.h"

#include "catalog/MFormHooks.h"
#include "model/MDocument.h"
#include "model/OvForm.h"
#include "view/DialogFormParts.h"
#include "view/OkCancelButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Translation context, form name and hooks name at once. The texts are looked up under it, so
// changing it would lose their translations.
const char* const kPrintOptionsContext = "MPrintOptionsDlg";
const char* const kPrintOptionsGroup = "PrintOptions";

// Both descriptions of the form take their texts from here, so a label reads the same in either. A
// text without a translation comes back as it stands.
QString printOptionsTr(const char* text)
{
    return QCoreApplication::translate(kPrintOptionsContext, text);
}

// Indices of the two combo boxes that the accessors give a meaning to.
constexpr int kPrintJustAssignment = 1;
constexpr int kPrintJustAnswers = 2;
// Serves both as the form's preselected answer format and as the fallback in loadOptions() when
// nothing was saved, so the two agree.
constexpr int kAnswersInContextIndex = 2;
// Two digits at most, without a leading zero: 1 to 99 versions.
const char* const kVersionsPattern = "[1-9][0-9]";
// Room for two digits and the frame, whatever the font.
const char* const kVersionsFieldSample = "xxxxxxx";

// The order of the items is part of the logic: accessors compare the current index with the
// constants above, and the index itself is what gets saved. Moving an item would change the
// meaning of settings already stored.
const char* const kToPrintItems[] = {"Print assignment and answers", "Print just the assignment",
                                     "Print just the answers"};
const char* const kAnsFormatItems[] = {"Answer sheet", "Answer sheet, odds only", "Answers in context"};
// scrambleFlags() switches on these positions: 0 within sets, 1 by directions, 2 across the
// assignment.
const char* const kScrambleTypeItems[] = {"within each set", "by directions", "across entire assignment"};

// The array is taken by reference so that its length is deduced and an added item needs no count.
// Translation happens at the call, not when the arrays are initialised, so it uses the language in
// force when the form is built.
template <size_t N>
QStringList translatedItems(const char* const (&items)[N])
{
    QStringList list;
    for (const char* item : items)
        list << printOptionsTr(item);
    return list;
}

// The Qt side of the form. The object names set here must match the names in
// buildPrintOptionsRecords(), because the dialog's methods look controls up by those names.
struct PrintOptionsUi
{
    QComboBox* toPrint = nullptr;
    QComboBox* ansFormat = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLineEdit* numVersions = nullptr;
    QGroupBox* variationBox = nullptr;
    QCheckBox* scrambleChoices = nullptr;
    QCheckBox* scrambleQuestions = nullptr;
    QComboBox* scrambleType = nullptr;
    QCheckBox* regenQuestions = nullptr;
    QCheckBox* saveVersions = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        auto* verticalLayout = beginDialogForm(dialog, kPrintOptionsContext, QSize(332, 288),
                                               printOptionsTr("Printing Options"));

        toPrint = new QComboBox(dialog);
        toPrint->setObjectName(QStringLiteral("toPrint"));
        toPrint->addItems(translatedItems(kToPrintItems));
        toPrint->setAccessibleName(printOptionsTr("What to print"));
        verticalLayout->addWidget(toPrint);

        ansFormat = new QComboBox(dialog);
        ansFormat->setObjectName(QStringLiteral("ansFormat"));
        ansFormat->addItems(translatedItems(kAnsFormatItems));
        ansFormat->setAccessibleName(printOptionsTr("How to print answers"));
        verticalLayout->addWidget(ansFormat);

        frame = new QFrame(dialog);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Raised);
        verticalLayout->addWidget(frame);

        auto* versionsRow = new QHBoxLayout;
        versionsRow->setObjectName(QStringLiteral("horizontalLayout"));
        label = new QLabel(printOptionsTr("Number of different versions to print:"), dialog);
        label->setObjectName(QStringLiteral("label"));
        versionsRow->addWidget(label);
        numVersions = new QLineEdit(printOptionsTr("1"), dialog);
        numVersions->setObjectName(QStringLiteral("numVersions"));
        numVersions->setAccessibleName(printOptionsTr("Number of different versions to print"));
        versionsRow->addWidget(numVersions);
        versionsRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(versionsRow);

        variationBox = new QGroupBox(printOptionsTr("Variation"), dialog);
        variationBox->setObjectName(QStringLiteral("variationBox"));
        // Starts disabled because the field above starts at 1, and a single version has nothing to
        // vary from; updateVariationEnabled() takes over from there.
        variationBox->setEnabled(false);
        auto* gridLayout = new QGridLayout(variationBox);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        scrambleChoices = new QCheckBox(printOptionsTr("Scramble choices"), variationBox);
        scrambleChoices->setObjectName(QStringLiteral("scrambleChoices"));
        gridLayout->addWidget(scrambleChoices, 0, 0);
        scrambleQuestions = new QCheckBox(printOptionsTr("Scramble questions"), variationBox);
        scrambleQuestions->setObjectName(QStringLiteral("scrambleQuestions"));
        gridLayout->addWidget(scrambleQuestions, 1, 0);
        scrambleType = new QComboBox(variationBox);
        scrambleType->setObjectName(QStringLiteral("scrambleType"));
        scrambleType->addItems(translatedItems(kScrambleTypeItems));
        // Disabled on its own account as well as through its group: enabling the group leaves this
        // combo disabled until questions are to be scrambled.
        scrambleType->setEnabled(false);
        gridLayout->addWidget(scrambleType, 1, 1);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        regenQuestions = new QCheckBox(printOptionsTr("Regenerate questions"), variationBox);
        regenQuestions->setObjectName(QStringLiteral("regenQuestions"));
        regenQuestions->setChecked(true);
        gridLayout->addWidget(regenQuestions, 2, 0, 1, 2);
        saveVersions = new QCheckBox(printOptionsTr("Save each new version"), variationBox);
        saveVersions->setObjectName(QStringLiteral("saveVersions"));
        gridLayout->addWidget(saveVersions, 3, 0, 1, 2);
        verticalLayout->addWidget(variationBox);

        auto* buttonRow = new QHBoxLayout;
        buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
        buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttonBox = addOkCancelButtons(dialog, buttonRow);
        verticalLayout->addLayout(buttonRow);

        // Each call places the second widget directly after the first, so the calls form one chain
        // and have to run in this order.
        QWidget::setTabOrder(toPrint, ansFormat);
        QWidget::setTabOrder(ansFormat, numVersions);
        QWidget::setTabOrder(numVersions, scrambleChoices);
        QWidget::setTabOrder(scrambleChoices, scrambleQuestions);
        QWidget::setTabOrder(scrambleQuestions, scrambleType);
        QWidget::setTabOrder(scrambleType, regenQuestions);
        QWidget::setTabOrder(regenQuestions, saveVersions);

        // Reacts to changes of the box only, so the combo's initial disabled state has to match
        // the unchecked box, as it does above.
        QObject::connect(scrambleQuestions, &QCheckBox::toggled, scrambleType, &QWidget::setEnabled);
        ansFormat->setCurrentIndex(kAnswersInContextIndex);
        // Connects slots of the dialog named on_<object name>_<signal>. It needs the children to
        // exist with their names set, hence its place at the end; being after the index change
        // above, it also keeps that change from reaching such slots.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// A namespace-scope object whose constructor does the work during static initialisation. It ties
// the creation and release functions to the same hooks that the dialog's constructor hands to
// MFormObject.
const MFormHooksSetter kPrintOptionsHooksSetter(kPrintOptionsContext, printOptionsDlgHooks,
                                                &createDialogQtForm<PrintOptionsUi, QDialog, false>,
                                                &freeQtFormObject);

// Adds a combo record under the parent and returns it, so the caller can adjust it further, as is
// done for the scramble scope, which starts disabled.
OvWidget* addComboRecord(OvWidget* parent, const char* name, const QStringList& items, int index,
                         const QString& accessibleName)
{
    OvWidget* combo = parent->addChild(new OvComboBox(QLatin1String(name)));
    combo->m_items = items;
    combo->m_currentIndex = index;
    combo->m_accessibleName = accessibleName;
    return combo;
}

OvWidget* addCheckRecord(OvWidget* parent, const char* name, const char* text, bool checked)
{
    OvWidget* check = parent->addChild(new OvCheckBox(QLatin1String(name)));
    check->m_text = printOptionsTr(text);
    check->m_checked = checked;
    return check;
}

// The record side of the form, with the same names, texts and starting values as setupUi(). A
// control added, renamed or given another default in one place needs the same change in the other.
// The four boxes and the scope combo are children of the variation group here too.
void buildPrintOptionsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kPrintOptionsContext);
    form.m_title = printOptionsTr("Printing Options");
    form.m_context = QLatin1String(kPrintOptionsContext);
    addComboRecord(&form, "toPrint", translatedItems(kToPrintItems), 0, printOptionsTr("What to print"));
    addComboRecord(&form, "ansFormat", translatedItems(kAnsFormatItems), kAnswersInContextIndex,
                   printOptionsTr("How to print answers"));
    form.addChild(new OvWidget(OvWidget::Frame, QStringLiteral("frame")));
    form.addChild(new OvLabel(QStringLiteral("label")))->m_text =
        printOptionsTr("Number of different versions to print:");
    OvWidget* versions = form.addChild(new OvLineEdit(QStringLiteral("numVersions")));
    versions->m_text = printOptionsTr("1");
    versions->m_accessibleName = printOptionsTr("Number of different versions to print");
    OvWidget* variation = form.addChild(new OvGroupBox(QStringLiteral("variationBox")));
    variation->m_text = printOptionsTr("Variation");
    variation->m_enabled = false;
    addCheckRecord(variation, "scrambleChoices", "Scramble choices", false);
    addCheckRecord(variation, "scrambleQuestions", "Scramble questions", false);
    addComboRecord(variation, "scrambleType", translatedItems(kScrambleTypeItems), 0,
                   printOptionsTr("Scramble scope"))
        ->m_enabled = false;
    addCheckRecord(variation, "regenQuestions", "Regenerate questions", true);
    addCheckRecord(variation, "saveVersions", "Save each new version", false);
}

} // namespace

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    m_formObject = std::make_unique<MFormObject>(this, printOptionsDlgHooks, &buildPrintOptionsRecords,
                                                 MFormObject::WithButtonRecords);
    // The saved choices are loaded before accepted is connected and before the handlers below run,
    // since those handlers derive the enabled states from the loaded values.
    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);

    m_validator = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kVersionsPattern)), this);
    if (OvWidget* versions = record("numVersions")) {
        versions->setValidator(m_validator);
        // Without a Qt line edit behind the record the cast gives null and the sizing is skipped.
        // Equal minimum and maximum sizes fix the field at the width of the sample text in its own
        // font.
        if (auto* field = qobject_cast<QLineEdit*>(versions->m_widget.data())) {
            const QSize size(field->fontMetrics().horizontalAdvance(QLatin1String(kVersionsFieldSample)),
                             field->sizeHint().height());
            versions->setMinimumSize(size.width(), size.height());
            versions->setMaximumSize(size.width(), size.height());
        }
    }
    // setupUi() gives this combo no accessible name, unlike the other two, so it is set here.
    if (OvWidget* scope = record("scrambleType"))
        scope->setAccessibleName(printOptionsTr("Scramble scope"));
    // Called directly because loading an index equal to the current one need not report a change.
    // With "Print just the assignment" saved, index 1, this disables the answer format from the
    // start.
    if (OvWidget* toPrint = record("toPrint"))
        on_toPrint_currentIndexChanged(toPrint->currentIndex());
    if (OvWidget* versions = record("numVersions"))
        on_numVersions_textChanged(versions->text());
    // Comes last so that the size hint takes in the fixed width of the versions field.
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg() = default;

// Finds a control by its object name. Callers check the result for null and fall back to a default
// of their own, so a misspelt name shows up as a default value, not as a crash.
OvWidget* MPrintOptionsDlg::record(const char* name) const
{
    return m_formObject->form().findWidget(QLatin1String(name));
}

// Text that is not a number, an empty field included, counts as one version: "12" gives 12, ""
// gives 1.
int MPrintOptionsDlg::numVersions() const
{
    OvWidget* versions = record("numVersions");
    bool ok = false;
    const int value = versions ? versions->text().toInt(&ok, 10) : 1;
    return ok ? value : 1;
}

// The combo's index is returned as the mode itself, so the enumerators from AnswerSheet to
// AnswersInContext must follow the order of kAnsFormatItems. An index outside that range, such as
// -1 for no selection, means no answers.
int MPrintOptionsDlg::answerMode() const
{
    OvWidget* toPrint = record("toPrint");
    // Checked first because the format combo keeps its index while disabled: with the assignment
    // alone chosen, "Answers in context" may still be selected there and must not count.
    if (toPrint && toPrint->currentIndex() == kPrintJustAssignment)
        return NoAnswers;
    OvWidget* format = record("ansFormat");
    const int index = format ? format->currentIndex() : -1;
    return index >= AnswerSheet && index <= AnswersInContext ? index : NoAnswers;
}

bool MPrintOptionsDlg::printsAssignment() const
{
    OvWidget* toPrint = record("toPrint");
    return !toPrint || toPrint->currentIndex() != kPrintJustAnswers;
}

bool MPrintOptionsDlg::savesVersions() const
{
    OvWidget* save = record("saveVersions");
    return save && save->isChecked();
}

// Combines the checked boxes into MDocument's modify flags. At most one of the three scope flags
// is set, and only when questions are scrambled. Regenerate and scramble questions with scope
// index 1, for example, give ModifyRegenerate | ModifyByDirections. The number of versions plays
// no part here.
int MPrintOptionsDlg::scrambleFlags() const
{
    const auto checked = [this](const char* name) {
        OvWidget* box = record(name);
        return box && box->isChecked();
    };
    int flags = 0;
    if (checked("regenQuestions"))
        flags |= MDocument::ModifyRegenerate;
    if (checked("scrambleChoices"))
        flags |= MDocument::ModifyChoices;
    if (checked("scrambleQuestions")) {
        OvWidget* scope = record("scrambleType");
        switch (scope ? scope->currentIndex() : -1) {
        case 0:
            flags |= MDocument::ModifyWithinSets;
            break;
        case 1:
            flags |= MDocument::ModifyByDirections;
            break;
        case 2:
            flags |= MDocument::ModifyAcrossSets;
            break;
        default:
            break;
        }
    }
    return flags;
}

// Compares with 1 through numVersions(), so an emptied field disables the group just as "1" does,
// and typing "12" enables it.
void MPrintOptionsDlg::updateVariationEnabled()
{
    if (OvWidget* variation = record("variationBox"))
        variation->setEnabled(numVersions() != 1);
}

void MPrintOptionsDlg::on_numVersions_textChanged(const QString&)
{
    updateVariationEnabled();
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    if (OvWidget* format = record("ansFormat"))
        format->setEnabled(index != kPrintJustAssignment);
}

// Change notices from the records lead to the same updates as the on_ handlers. The updates only
// set enabled states from current values, so running one twice for a single change does no harm.
void MPrintOptionsDlg::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    if (changed->m_objectName == QLatin1String("numVersions")) {
        updateVariationEnabled();
    } else if (changed->m_objectName == QLatin1String("toPrint")) {
        if (OvWidget* toPrint = record("toPrint"))
            on_toPrint_currentIndexChanged(toPrint->currentIndex());
    }
}

// Each value has a fallback equal to the form's own default, so a first run looks like the
// untouched form. The version count and the save box are not restored and start at 1 and
// unchecked.
void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kPrintOptionsGroup));
    if (OvWidget* toPrint = record("toPrint"))
        toPrint->setCurrentIndex(settings.value(QStringLiteral("WhatToPrint"), 0).toInt());
    if (OvWidget* format = record("ansFormat"))
        format->setCurrentIndex(settings.value(QStringLiteral("ansFormat"), kAnswersInContextIndex).toInt());
    if (OvWidget* choices = record("scrambleChoices"))
        choices->setChecked(settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    const bool scrambleQuestions = settings.value(QStringLiteral("scrambleQuestions"), false).toBool();
    if (OvWidget* questions = record("scrambleQuestions"))
        questions->setChecked(scrambleQuestions);
    OvWidget* scope = record("scrambleType");
    if (scope) {
        // The scope's enabled state is set from the loaded value itself and so does not depend on
        // the box reporting a toggle, which it need not do when the value is unchanged.
        scope->setEnabled(scrambleQuestions);
        scope->setCurrentIndex(settings.value(QStringLiteral("scrambleType"), 0).toInt());
    }
    if (OvWidget* regenerate = record("regenQuestions"))
        regenerate->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
}

// Runs on acceptance only, so cancelling leaves the saved choices as they were. The keys and value
// types must match loadOptions(); the first key, WhatToPrint, differs from its control's name,
// toPrint.
void MPrintOptionsDlg::storeOptions()
{
    const auto index = [this](const char* name) {
        OvWidget* combo = record(name);
        return combo ? combo->currentIndex() : -1;
    };
    const auto checked = [this](const char* name) {
        OvWidget* box = record(name);
        return box && box->isChecked();
    };
    QSettings settings;
    settings.beginGroup(QLatin1String(kPrintOptionsGroup));
    settings.setValue(QStringLiteral("WhatToPrint"), index("toPrint"));
    settings.setValue(QStringLiteral("ansFormat"), index("ansFormat"));
    settings.setValue(QStringLiteral("scrambleChoices"), checked("scrambleChoices"));
    settings.setValue(QStringLiteral("scrambleQuestions"), checked("scrambleQuestions"));
    settings.setValue(QStringLiteral("regenQuestions"), checked("regenQuestions"));
    settings.setValue(QStringLiteral("scrambleType"), index("scrambleType"));
}
