/*
 * Lets the user pick a notation for greatest integer, combinatorics and vectors, one radio group
 * each, all driven by the table kNotationGroups. The Qt form, the records, the click handling and
 * the pictures are all produced by walking that table. A click leads by button name through choose
 * and preferenceOf to one int in the edited preferences. showPreferences goes the other way, but
 * with its own conditions instead of the table, so a new choice has to be added in both places.
 */
#include "prefs/MPreferencePageFunctions.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "platform/QtCompat.h"
#include "prefs/PreferencePictures.h"
#include "shell/MGlobalObject.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace {

// Also the object name of the form and the name its hooks are set under.
const char* const kFunctionsContext = "MPreferencePageFunctions";

// The table holds plain source texts because it is constexpr; they are translated here, when they
// are shown.
QString functionsTr(const char* text)
{
    return QCoreApplication::translate(kFunctionsContext, text);
}

// The preference a group of buttons sets.
enum class NotationKind { GreatestInteger, Combinatorics, Vectors };

// One button: the label above it, its picture at its icon size, its
// accessible name and the value it gives its preference.
struct NotationChoice
{
    // Object name of the label; the visible text is labelText.
    const char* label;
    const char* labelText;
    // Object name of the radio button and the key choose compares, so it has to be unique across
    // all groups. Null marks an unused slot.
    const char* button;
    // The starting picture; updateWidgets derives the one for the current color scheme from it.
    const char* picture;
    QSize iconSize;
    const char* accessibleName;
    int value;
};

struct NotationGroup
{
    // Object names for the box, its button group and the layout inside the box; title is the only
    // translated text among these.
    const char* box;
    const char* title;
    const char* buttonGroup;
    const char* row;
    NotationKind notation;
    std::array<const char*, 3> columns; // layout names, null past the last choice
    std::array<NotationChoice, 3> choices; // a null button past the last choice
};

// Position counts here. The index of a group also selects its entry in kGroupRows and in the
// arrays of FunctionsUi, which hold three groups, and the first choice of the first group is the
// one setupUi checks. Filled slots have to come first, since the building loops stop at the first
// null button. The trailing {} makes such a slot, which leaves 3 + 2 + 2 = 7 buttons.
constexpr NotationGroup kNotationGroups[] = {
    {"groupBox",
     "Greatest integer",
     "intButtonGroup",
     "horizontalLayout_4",
     NotationKind::GreatestInteger,
     {"verticalLayout", "verticalLayout_2", "verticalLayout_3"},
     {{{"label", "Floor", "floor", ":/res/Images/Int Floor.png", {19, 28}, "Floor notation",
        MPreferences::kGreatIntFloor},
       {"label_2", "Bracket", "bracket", ":/res/Images/Int Bracket.png", {16, 28}, "Bracket notation",
        MPreferences::kGreatIntSingleBracket},
       {"label_3", "Hollow bracket", "hollow", ":/res/Images/Int Hollow.png", {18, 28}, "Hollow bracket notation",
        MPreferences::kGreatIntHollowBracket}}}},
    {"groupBox_2",
     "Permutations and Combinations",
     "combButtonGroup",
     "horizontalLayout_8",
     NotationKind::Combinatorics,
     {"verticalLayout_4", "verticalLayout_5", nullptr},
     {{{"label_4", "Subscript", "combSubscript", ":/res/Images/Combinatorics Subscript.png", {24, 22},
        "Subscript notation", MPreferences::kCombinatoricsSubscript},
       {"label_5", "Function", "combFunction", ":/res/Images/Combinatorics Function.png", {43, 22},
        "Function notation", MPreferences::kCombinatoricsFunction},
       {}}}},
    {"groupBox_3",
     "Vectors",
     "vectButtonGroup",
     "horizontalLayout_13",
     NotationKind::Vectors,
     {"verticalLayout_6", "verticalLayout_7", nullptr},
     {{{"label_6", "Bold", "vectBold", ":/res/Images/Vector Bold.png", {60, 19}, "Bold notation",
        MPreferences::kVectorBold},
       {"label_7", "Arrow", "vectArrow", ":/res/Images/Vector Arrow.png", {60, 19}, "Arrow notation",
        MPreferences::kVectorArrow},
       {}}}},
};

// The rows holding each group box beside its spacer.
constexpr const char* kGroupRows[] = {"horizontalLayout_5", "horizontalLayout_9", "horizontalLayout_10"};
// Set for the first group only; the other two keep the spacing of the style.
constexpr int kGreatIntGroupSpacing = 10;

// Returns a reference, so the caller can assign through it. Vectors leaves the switch for the
// final return, which gives every path a result.
int& preferenceOf(MPreferences& preferences, NotationKind notation)
{
    switch (notation) {
    case NotationKind::GreatestInteger:
        return preferences.greatIntStyle;
    case NotationKind::Combinatorics:
        return preferences.combinatoricsStyle;
    case NotationKind::Vectors:
        break;
    }
    return preferences.vectorStyle;
}

// Calls visit for the seven filled slots in table order and passes over the null ones, so a
// visitor can use choice.button without a test.
template <class Visit>
void forEachChoice(Visit visit)
{
    for (const NotationGroup& group : kNotationGroups) {
        for (const NotationChoice& choice : group.choices) {
            if (choice.button)
                visit(group, choice);
        }
    }
}

// The arrays are indexed by group, then by choice. Unused slots stay null: labels[1][2] and
// buttons[2][2], for example, must not be dereferenced.
struct FunctionsUi
{
    QVBoxLayout* verticalLayout_8 = nullptr;
    std::array<QGroupBox*, 3> boxes{};
    std::array<QButtonGroup*, 3> buttonGroups{};
    std::array<std::array<QLabel*, 3>, 3> labels{};
    std::array<std::array<QRadioButton*, 3>, 3> buttons{};

    // One pass per group, each making a row with the box and a spacer. Texts are set after the
    // loops, and connectSlotsByName comes last because it needs the object names.
    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kFunctionsContext));
        page->resize(449, 407);
        verticalLayout_8 = new QVBoxLayout(page);
        verticalLayout_8->setObjectName(QStringLiteral("verticalLayout_8"));
        for (size_t g = 0; g < std::size(kNotationGroups); ++g) {
            const NotationGroup& group = kNotationGroups[g];
            // A fixed gap between groups, hence none before the first.
            if (g > 0)
                verticalLayout_8->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
            auto* groupRow = new QHBoxLayout;
            groupRow->setObjectName(QLatin1String(kGroupRows[g]));
            QGroupBox* box = new QGroupBox(page);
            box->setObjectName(QLatin1String(group.box));
            boxes[g] = box;
            auto* columns = new QHBoxLayout(box);
            columns->setObjectName(QLatin1String(group.row));
            if (group.notation == NotationKind::GreatestInteger)
                columns->setSpacing(kGreatIntGroupSpacing);
            // One button group per notation, so a choice in one box does not clear those in the
            // others.
            auto* buttonGroup = new QButtonGroup(page);
            buttonGroup->setObjectName(QLatin1String(group.buttonGroup));
            buttonGroups[g] = buttonGroup;
            for (size_t c = 0; c < group.choices.size(); ++c) {
                const NotationChoice& choice = group.choices[c];
                // Ends the two-button groups at c = 2, before the null names of the empty slot are
                // used.
                if (!choice.button)
                    break;
                auto* column = new QVBoxLayout;
                column->setObjectName(QLatin1String(group.columns[c]));
                auto* labelRow = new QHBoxLayout;
                // A fixed indent of 16 pixels before the label.
                labelRow->addItem(new QSpacerItem(16, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
                auto* label = new QLabel(box);
                label->setObjectName(QLatin1String(choice.label));
                labelRow->addWidget(label);
                column->addLayout(labelRow);
                auto* button = new QRadioButton(box);
                button->setObjectName(QLatin1String(choice.button));
                button->setIcon(QIcon(QLatin1String(choice.picture)));
                button->setIconSize(choice.iconSize);
                column->addWidget(button);
                columns->addLayout(column);
                buttonGroup->addButton(button);
                labels[g][c] = label;
                buttons[g][c] = button;
            }
            groupRow->addWidget(box);
            // Takes the spare width, so the box is not stretched across the page.
            groupRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
            verticalLayout_8->addLayout(groupRow);
        }
        // Takes the spare height and keeps the groups at the top.
        verticalLayout_8->addItem(new QSpacerItem(20, 172, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // Floor, the default notation.
        buttons[0][0]->setChecked(true);

        retranslateUi(page);
        QMetaObject::connectSlotsByName(page);
    }

    // The loop condition tests the button before the body runs, which keeps the null entries of
    // labels and buttons from being used.
    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(functionsTr("Form"));
        for (size_t g = 0; g < std::size(kNotationGroups); ++g) {
            const NotationGroup& group = kNotationGroups[g];
            boxes[g]->setTitle(functionsTr(group.title));
            for (size_t c = 0; c < group.choices.size() && group.choices[c].button; ++c) {
                labels[g][c]->setText(functionsTr(group.choices[c].labelText));
                buttons[g][c]->setAccessibleName(functionsTr(group.choices[c].accessibleName));
            }
        }
    }
};

// Has to stay above the setter: objects in one source file are initialized in the order of their
// definition, and the setter takes a reference to this one.
MFormHooks functionsPageHooks;
const MFormHooksSetter kFunctionsHooksSetter(kFunctionsContext, functionsPageHooks,
                                             &createHostQtForm<FunctionsUi, QWidget>, &freeQtFormObject);

const MPreferencePageRegistration kFunctionsPageRegistration(MPreferencePageRow::Functions,
                                                             &makePreferencePage<MPreferencePageFunctions>);

// The record side of the form, with the names used in setupUi but a flatter shape: labels and
// buttons are direct children of their box, without records for rows or columns.
void buildFunctionsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kFunctionsContext);
    form.m_title = functionsTr("Form");
    form.m_context = QLatin1String(kFunctionsContext);
    for (const NotationGroup& group : kNotationGroups) {
        OvWidget* box = form.addChild(new OvGroupBox(QLatin1String(group.box)));
        box->m_text = functionsTr(group.title);
        bool first = true;
        for (const NotationChoice& choice : group.choices) {
            if (!choice.button)
                break;
            box->addChild(new OvLabel(QLatin1String(choice.label)))->m_text = functionsTr(choice.labelText);
            OvWidget* button = box->addChild(new OvRadioButton(QLatin1String(choice.button)));
            button->m_iconPath = QLatin1String(choice.picture);
            button->m_hasIcon = true;
            button->m_iconSize = choice.iconSize;
            button->m_accessibleName = functionsTr(choice.accessibleName);
            button->m_groupName = QLatin1String(group.buttonGroup);
            // True for Floor alone, as in setupUi. The other two groups have no checked button
            // until showPreferences runs.
            button->m_checked = first && group.notation == NotationKind::GreatestInteger;
            form.addToGroup(button);
            first = false;
        }
    }
}

} // namespace

// createForm comes first, as the later calls look up records. showPreferences comes last and
// replaces the initial Floor with the stored choices.
MPreferencePageFunctions::MPreferencePageFunctions(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(functionsPageHooks, &buildFunctionsRecords);
    updateWidgets(MGlobalObject::systemColorScheme());
    // The callback asks for the scheme again when it runs; a captured value would stay at the
    // scheme of construction.
    QtCompat::onColorSchemeChanged(this, [this] { updateWidgets(MGlobalObject::systemColorScheme()); });
    showPreferences();
}

MPreferencePageFunctions::~MPreferencePageFunctions() = default;

// Works out one button name per group and then checks those three. Nothing is unchecked by hand,
// since the buttons of a group are exclusive.
void MPreferencePageFunctions::showPreferences()
{
    // Any value other than those of the other buttons selects the group's
    // fallback: hollow brackets, the function form, the arrow.
    const int greatInt = editedPreferences->greatIntStyle;
    const char* greatIntButton = greatInt == MPreferences::kGreatIntFloor           ? "floor"
                                 : greatInt == MPreferences::kGreatIntSingleBracket ? "bracket"
                                                                                     : "hollow";
    const char* combButton = editedPreferences->combinatoricsStyle != 0 ? "combFunction" : "combSubscript";
    const char* vectorButton = editedPreferences->vectorStyle != 0 ? "vectArrow" : "vectBold";
    for (const char* name : {greatIntButton, combButton, vectorButton}) {
        // A name without a record is passed over.
        if (OvWidget* button = record(name))
            button->setChecked(true);
    }
}

// Copies the three notation fields only and leaves the rest of the edited preferences alone.
void MPreferencePageFunctions::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    editedPreferences->greatIntStyle = defaults.greatIntStyle;
    editedPreferences->combinatoricsStyle = defaults.combinatoricsStyle;
    editedPreferences->vectorStyle = defaults.vectorStyle;
    showPreferences();
}

// Finds the table entry by button name and stores its value. "hollow" is the third choice of the
// first group, so greatIntStyle becomes kGreatIntHollowBracket. A name that is no button, such as
// "label_2", changes nothing.
void MPreferencePageFunctions::choose(const char* buttonName)
{
    forEachChoice([&](const NotationGroup& group, const NotationChoice& choice) {
        if (qstrcmp(choice.button, buttonName) == 0)
            preferenceOf(*editedPreferences, group.notation) = choice.value;
    });
}

// This slot and the six after it follow the on_<object name>_clicked pattern that
// connectSlotsByName looks for, so renaming a button means changing the table, the slot and the
// string passed to choose.
void MPreferencePageFunctions::on_floor_clicked()
{
    choose("floor");
}

void MPreferencePageFunctions::on_bracket_clicked()
{
    choose("bracket");
}

void MPreferencePageFunctions::on_hollow_clicked()
{
    choose("hollow");
}

// The group found in the table decides the field, so this one sets combinatoricsStyle and leaves
// the other two as they are.
void MPreferencePageFunctions::on_combSubscript_clicked()
{
    choose("combSubscript");
}

void MPreferencePageFunctions::on_combFunction_clicked()
{
    choose("combFunction");
}

// Sets vectorStyle in the same way.
void MPreferencePageFunctions::on_vectBold_clicked()
{
    choose("vectBold");
}

void MPreferencePageFunctions::on_vectArrow_clicked()
{
    choose("vectArrow");
}

// Starts from the path in the table each time, not from the icon now shown, so repeated scheme
// changes do not build on each other. Checked states and preferences are not touched.
void MPreferencePageFunctions::updateWidgets(int colorScheme)
{
    forEachChoice([&](const NotationGroup&, const NotationChoice& choice) {
        if (OvWidget* button = record(choice.button))
            button->setIcon(picturePathForScheme(QLatin1String(choice.picture), colorScheme));
    });
}

// No test of the kind of record is needed, because choose ignores names that are not buttons. The
// temporary Latin-1 copy lives until the end of the statement, so the pointer stays valid
// throughout the call.
void MPreferencePageFunctions::formWidgetChanged(OvWidget* changed, int)
{
    if (changed)
        choose(changed->m_objectName.toLatin1().constData());
}
