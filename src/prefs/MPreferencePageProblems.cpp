/*
 * Builds a page with two radio groups, one for the system of units and one for the preferred
 * variable, both as Qt widgets in ProblemsUi and as records in buildProblemsRecords. The two sides
 * share object names, and the choice tables tie those names to texts and stored values. The
 * constructor creates the form and then shows the edited copy in it. A choice comes back through a
 * click slot or through formWidgetChanged, and both write the same two fields of
 * editedPreferences. The dialog copies that record to the live one on acceptance, so nothing
 * chosen here takes effect earlier.
 */
#include "prefs/MPreferencePageProblems.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Serves as translation context, hook name, name of the record form and fallback name of the page
// widget, so changing it also cuts the texts off from their translations.
const char* const kProblemsContext = "MPreferencePageProblems";
const char* const kUnitsGroup = "auto:groupBoxUnits#0";
const char* const kVariablesGroup = "auto:groupBoxVariables#0";

QString problemsTr(const char* text)
{
    return QCoreApplication::translate(kProblemsContext, text);
}

// One radio button of the page: its object name, its text and the value it
// gives its preference.
struct ProblemsChoice
{
    // Must match the object name given in setupUi and the middle part of the click slot;
    // showPreferences and formWidgetChanged also look a button up by it.
    const char* name;
    const char* text;
    int value;
};

// The order counts: retranslateUi and showPreferences pick entries by position, 0 for either, 1
// for metric and 2 for imperial. An entry put in between would shift the texts and the selected
// button.
constexpr ProblemsChoice kUnitChoices[] = {
    {"radioButtonUnitsEither", "Either", MPreferences::kUnitsEither},
    {"radioButtonUnitsMetric", "Metric", MPreferences::kUnitsMetric},
    {"radioButtonUnitsImperial", "Imperial", MPreferences::kUnitsImperial},
};
// Entry 0 stands for the topic's own letters and entry 1 for x; the same two methods rely on these
// positions.
constexpr ProblemsChoice kVariableChoices[] = {
    {"radioButtonDefaultVar", "Topic default", MPreferences::kVariableOwnLetters},
    {"radioButtonPreferX", "Prefer x", MPreferences::kVariablePreferX},
};

// The Qt side of the form. The widgets belong to the page through Qt parenting, so these pointers
// own nothing.
struct ProblemsUi
{
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* groupBoxUnits = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QRadioButton* radioButtonUnitsEither = nullptr;
    QRadioButton* radioButtonUnitsMetric = nullptr;
    QRadioButton* radioButtonUnitsImperial = nullptr;
    QGroupBox* groupBoxVariables = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QRadioButton* radioButtonDefaultVar = nullptr;
    QRadioButton* radioButtonPreferX = nullptr;

    // The group box as parent is what makes the buttons exclusive, since Qt's auto-exclusion works
    // among siblings. With both groups under one parent, choosing a unit would clear the variable
    // choice.
    static QRadioButton* makeRadio(const char* name, QGroupBox* box)
    {
        auto* radio = new QRadioButton(box);
        radio->setObjectName(QLatin1String(name));
        return radio;
    }

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kProblemsContext));
        page->resize(441, 300);
        verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        groupBoxUnits = new QGroupBox(page);
        groupBoxUnits->setObjectName(QStringLiteral("groupBoxUnits"));
        horizontalLayout = new QHBoxLayout(groupBoxUnits);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        radioButtonUnitsEither = makeRadio("radioButtonUnitsEither", groupBoxUnits);
        radioButtonUnitsMetric = makeRadio("radioButtonUnitsMetric", groupBoxUnits);
        radioButtonUnitsImperial = makeRadio("radioButtonUnitsImperial", groupBoxUnits);
        horizontalLayout_3->addWidget(radioButtonUnitsEither);
        horizontalLayout_3->addWidget(radioButtonUnitsMetric);
        horizontalLayout_3->addWidget(radioButtonUnitsImperial);
        horizontalLayout->addLayout(horizontalLayout_3);
        // Takes up the spare width, so the buttons stay together at the start of the row.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(groupBoxUnits);

        groupBoxVariables = new QGroupBox(page);
        groupBoxVariables->setObjectName(QStringLiteral("groupBoxVariables"));
        horizontalLayout_2 = new QHBoxLayout(groupBoxVariables);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        radioButtonDefaultVar = makeRadio("radioButtonDefaultVar", groupBoxVariables);
        radioButtonPreferX = makeRadio("radioButtonPreferX", groupBoxVariables);
        horizontalLayout_2->addWidget(radioButtonDefaultVar);
        horizontalLayout_2->addWidget(radioButtonPreferX);
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addWidget(groupBoxVariables);
        verticalLayout->addItem(new QSpacerItem(20, 107, QSizePolicy::Minimum, QSizePolicy::Expanding));

        QWidget::setTabOrder(radioButtonUnitsEither, radioButtonUnitsMetric);
        QWidget::setTabOrder(radioButtonUnitsMetric, radioButtonUnitsImperial);
        QWidget::setTabOrder(radioButtonUnitsImperial, radioButtonDefaultVar);
        QWidget::setTabOrder(radioButtonDefaultVar, radioButtonPreferX);

        retranslateUi(page);
        // Has to follow the naming of the children, because it connects by name: the clicked
        // signal of radioButtonPreferX reaches on_radioButtonPreferX_clicked. A button still
        // unnamed at this point would get no slot.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(problemsTr("Form"));
        groupBoxUnits->setTitle(problemsTr("Units"));
        groupBoxVariables->setTitle(problemsTr("Variables"));
        // Runs parallel to texts below: index 3 pairs radioButtonDefaultVar with
        // kVariableChoices[0].text, "Topic default". Both arrays must grow together, as the loop
        // takes its length from this one alone.
        QRadioButton* const radios[] = {radioButtonUnitsEither, radioButtonUnitsMetric, radioButtonUnitsImperial,
                                        radioButtonDefaultVar, radioButtonPreferX};
        const char* const texts[] = {kUnitChoices[0].text, kUnitChoices[1].text, kUnitChoices[2].text,
                                     kVariableChoices[0].text, kVariableChoices[1].text};
        for (size_t i = 0; i < std::size(radios); ++i)
            radios[i]->setText(problemsTr(texts[i]));
    }
};

// Stands above the setter because objects of one file are initialised in order of definition. The
// page's constructor hands it to createForm.
MFormHooks problemsPageHooks;
const MFormHooksSetter kProblemsHooksSetter(kProblemsContext, problemsPageHooks,
                                            &createHostQtForm<ProblemsUi, QWidget>, &freeQtFormObject);

// Registers the page under its row at program start. MPreferencesDlg asks for a factory by row, so
// it need not know this class, and a row without a factory gets a notice page instead.
const MPreferencePageRegistration kProblemsPageRegistration(MPreferencePageRow::Problems,
                                                            &makePreferencePage<MPreferencePageProblems>);

// N is deduced from the table, so the three unit choices and the two variable choices share one
// loop. Each radio record gets the group name of its row.
template <size_t N>
void addChoiceRecords(OvWidget* row, const ProblemsChoice (&choices)[N], const char* group)
{
    for (const ProblemsChoice& choice : choices) {
        OvWidget* radio = row->addChild(new OvRadioButton(QLatin1String(choice.name)));
        radio->m_text = problemsTr(choice.text);
        radio->m_groupName = QLatin1String(group);
    }
    row->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
}

// Repeats the boxes and buttons of setupUi under the same object names. A control added on one
// side needs its counterpart on the other, or the two forms no longer agree.
void buildProblemsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kProblemsContext);
    form.m_title = problemsTr("Form");
    form.m_context = QLatin1String(kProblemsContext);
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));

    OvWidget* units = column->addChild(new OvGroupBox(QStringLiteral("groupBoxUnits")));
    units->m_text = problemsTr("Units");
    // Two nested rows, as horizontalLayout holds horizontalLayout_3 in setupUi. addChild returns
    // the child, so unitsRow is the inner one.
    OvWidget* unitsRow = units->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()))
                             ->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addChoiceRecords(unitsRow, kUnitChoices, kUnitsGroup);

    OvWidget* variables = column->addChild(new OvGroupBox(QStringLiteral("groupBoxVariables")));
    variables->m_text = problemsTr("Variables");
    OvWidget* variablesRow = variables->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    addChoiceRecords(variablesRow, kVariableChoices, kVariablesGroup);
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));

    // Entered last, in button order, so that a form without widgets keeps
    // each group exclusive.
    for (const ProblemsChoice& choice : kUnitChoices)
        form.addToGroup(form.findWidget(QLatin1String(choice.name)));
    for (const ProblemsChoice& choice : kVariableChoices)
        form.addToGroup(form.findWidget(QLatin1String(choice.name)));
}

} // namespace

// The base class must have the edited record before showPreferences reads it, and createForm must
// have run before record() can find a button.
MPreferencePageProblems::MPreferencePageProblems(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(problemsPageHooks, &buildProblemsRecords);
    showPreferences();
}

MPreferencePageProblems::~MPreferencePageProblems() = default;

// Turns each of the two stored values into a button name and checks that button. A stored
// kUnitsMetric, for example, picks kUnitChoices[1], so radioButtonUnitsMetric is checked. A value
// that matches no unit is shown as imperial but not rewritten; it stays in the record until a
// choice or a restore replaces it.
void MPreferencePageProblems::showPreferences()
{
    // The record reads any other stored units as imperial, and any other
    // variable preference as x.
    const char* units = editedPreferences->units == MPreferences::kUnitsEither   ? kUnitChoices[0].name
                        : editedPreferences->units == MPreferences::kUnitsMetric ? kUnitChoices[1].name
                                                                                 : kUnitChoices[2].name;
    const char* variables = editedPreferences->variablePreference != MPreferences::kVariableOwnLetters
                                ? kVariableChoices[1].name
                                : kVariableChoices[0].name;
    // One name comes from each group, so checking the second button leaves the first one checked.
    for (const char* name : {units, variables}) {
        if (OvWidget* radio = record(name))
            radio->setChecked(true);
    }
}

// Takes the defaults from a fresh record and copies just this page's two fields, so edits made on
// other pages survive. The values go into the edited copy, and cancelling the dialog still drops
// them.
void MPreferencePageProblems::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    editedPreferences->units = defaults.units;
    editedPreferences->variablePreference = defaults.variablePreference;
    showPreferences();
}

// Qt emits clicked for a click or a shortcut but not for setChecked, so showing the stored values
// does not write them back through this slot.
void MPreferencePageProblems::on_radioButtonUnitsEither_clicked()
{
    editedPreferences->units = MPreferences::kUnitsEither;
}

void MPreferencePageProblems::on_radioButtonUnitsMetric_clicked()
{
    editedPreferences->units = MPreferences::kUnitsMetric;
}

void MPreferencePageProblems::on_radioButtonUnitsImperial_clicked()
{
    editedPreferences->units = MPreferences::kUnitsImperial;
}

void MPreferencePageProblems::on_radioButtonDefaultVar_clicked()
{
    editedPreferences->variablePreference = MPreferences::kVariableOwnLetters;
}

void MPreferencePageProblems::on_radioButtonPreferX_clicked()
{
    editedPreferences->variablePreference = MPreferences::kVariablePreferX;
}

// The way back for changes reported through the form's records instead of Qt signals. The object
// name selects the value from the tables; the reported number is not used.
void MPreferencePageProblems::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    // No break is needed, since the names in both tables differ and at most one entry matches. The
    // name radioButtonPreferX passes this loop without effect and stores kVariablePreferX in the
    // next one.
    for (const ProblemsChoice& choice : kUnitChoices) {
        if (changed->m_objectName == QLatin1String(choice.name))
            editedPreferences->units = choice.value;
    }
    for (const ProblemsChoice& choice : kVariableChoices) {
        if (changed->m_objectName == QLatin1String(choice.name))
            editedPreferences->variablePreference = choice.value;
    }
}
