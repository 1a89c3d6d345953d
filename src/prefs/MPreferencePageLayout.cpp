/*
 * Lets the user pick spacious or tight placing and keeps the choice in the tightLayout field of
 * the edited preferences. One table, kLayoutChoices, feeds both the Qt form and a parallel tree of
 * form records, and shared object names tie a button to its record, its slot and its stored value.
 * The constructor builds the form, fits the pictures to the colour scheme and then shows the
 * stored choice. User input comes back through the clicked slots or formWidgetChanged, which write
 * straight into the edited preferences.
 */
#include "prefs/MPreferencePageLayout.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "platform/QtCompat.h"
#include "prefs/PreferencePictures.h"
#include "shell/MGlobalObject.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kLayoutContext = "MPreferencePageLayout";
const char* const kLayoutGroup = "layoutButtonGroup";
constexpr const char* kSpaciousPicture = ":/res/Images/Layout Spacious.png";
constexpr const char* kTightPicture = ":/res/Images/Layout Tight.png";
constexpr QSize kLayoutIconSize(100, 130);

// The table below holds untranslated literals, so its texts have to pass through here wherever
// they are put on a control.
QString layoutTr(const char* text)
{
    return QCoreApplication::translate(kLayoutContext, text);
}

// A choice of the page: the label above the button, the button, its text,
// its picture and the TightLayout value it stands for.
struct LayoutChoice
{
    const char* label;
    const char* button;
    const char* text;
    const char* picture;
    int tightLayout;
};

// The order matters: setupUi, showPreferences and the clicked slots take entry 0 as spacious and
// entry 1 as tight by position. The button names are also part of the slot names
// on_spacious_clicked and on_tight_clicked, so renaming one means renaming the other.
constexpr LayoutChoice kLayoutChoices[] = {
    {"label", "spacious", "Spacious layout", kSpaciousPicture, 0},
    {"label_2", "tight", "Tight layout", kTightPicture, 1},
};

struct LayoutUi
{
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;
    QRadioButton* spacious = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QRadioButton* tight = nullptr;
    QButtonGroup* layoutButtonGroup = nullptr;

    // A column: the label indented a little above its picture button.
    static QVBoxLayout* makeColumn(QWidget* page, const char* columnName, const char* rowName, QLabel*& label,
                                   QRadioButton*& button, const LayoutChoice& choice)
    {
        // The column has no parent yet; it joins the page once the caller passes it to addLayout.
        // The label and button go back through the reference parameters, which sets the form's
        // members.
        auto* column = new QVBoxLayout;
        column->setObjectName(QLatin1String(columnName));
        column->setSpacing(2);
        auto* row = new QHBoxLayout;
        row->setObjectName(QLatin1String(rowName));
        row->addItem(new QSpacerItem(16, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
        label = new QLabel(page);
        label->setObjectName(QLatin1String(choice.label));
        row->addWidget(label);
        column->addLayout(row);
        button = new QRadioButton(page);
        button->setObjectName(QLatin1String(choice.button));
        button->setIcon(QIcon(QLatin1String(choice.picture)));
        button->setIconSize(kLayoutIconSize);
        column->addWidget(button);
        return column;
    }

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kLayoutContext));
        page->resize(441, 300);
        verticalLayout_3 = new QVBoxLayout(page);
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        const QMargins styleMargins = verticalLayout_3->contentsMargins();
        // Only left and top are fixed at 20; right and bottom keep what the style gave the new
        // layout.
        verticalLayout_3->setContentsMargins(20, 20, styleMargins.right(), styleMargins.bottom());
        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        verticalLayout = makeColumn(page, "verticalLayout", "horizontalLayout_2", label, spacious, kLayoutChoices[0]);
        horizontalLayout_3->addLayout(verticalLayout);
        horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        verticalLayout_2 = makeColumn(page, "verticalLayout_2", "horizontalLayout", label_2, tight, kLayoutChoices[1]);
        horizontalLayout_3->addLayout(verticalLayout_2);
        // This spacer takes the spare width, so both columns stay at the left, with the fixed 40
        // between them.
        horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_3->addLayout(horizontalLayout_3);
        verticalLayout_3->addItem(new QSpacerItem(20, 107, QSizePolicy::Minimum, QSizePolicy::Expanding));

        layoutButtonGroup = new QButtonGroup(page);
        layoutButtonGroup->setObjectName(QLatin1String(kLayoutGroup));
        layoutButtonGroup->addButton(spacious);
        layoutButtonGroup->addButton(tight);
        spacious->setChecked(true);

        retranslateUi(page);
        // Slots are matched by the object names of existing children, so this has to come after
        // the buttons are created and named.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(layoutTr("Form"));
        label->setText(layoutTr(kLayoutChoices[0].text));
        // The radio buttons carry a picture and no text, so the accessible name is what a screen
        // reader can announce.
        spacious->setAccessibleName(layoutTr(kLayoutChoices[0].text));
        label_2->setText(layoutTr(kLayoutChoices[1].text));
        tight->setAccessibleName(layoutTr(kLayoutChoices[1].text));
    }
};

MFormHooks layoutPageHooks;
// Has to stay below layoutPageHooks: static objects of one source file are initialised in the
// order of their definitions.
const MFormHooksSetter kLayoutHooksSetter(kLayoutContext, layoutPageHooks, &createHostQtForm<LayoutUi, QWidget>,
                                          &freeQtFormObject);

const MPreferencePageRegistration kLayoutPageRegistration(MPreferencePageRow::Layout,
                                                          &makePreferencePage<MPreferencePageLayout>);

// Mirrors setupUi as records with the same object names, texts, pictures and group, so a control
// changed in one has to be changed in the other. Only spacious, with tightLayout 0, starts
// checked.
void buildLayoutRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kLayoutContext);
    form.m_title = layoutTr("Form");
    form.m_context = QLatin1String(kLayoutContext);
    for (const LayoutChoice& choice : kLayoutChoices) {
        form.addChild(new OvLabel(QLatin1String(choice.label)))->m_text = layoutTr(choice.text);
        OvWidget* button = form.addChild(new OvRadioButton(QLatin1String(choice.button)));
        button->m_iconPath = QLatin1String(choice.picture);
        button->m_hasIcon = true;
        button->m_iconSize = kLayoutIconSize;
        button->m_accessibleName = layoutTr(choice.text);
        button->m_groupName = QLatin1String(kLayoutGroup);
        button->m_checked = choice.tightLayout == 0;
        form.addToGroup(button);
    }
}

} // namespace

MPreferencePageLayout::MPreferencePageLayout(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    // Comes first because updateIcons and showPreferences look the buttons up through record().
    createForm(layoutPageHooks, &buildLayoutRecords);
    // The form starts with the light pictures.
    if (MGlobalObject::isDarkMode())
        updateIcons(MGlobalObject::systemColorScheme());
    QtCompat::onColorSchemeChanged(this, [this] { updateIcons(MGlobalObject::systemColorScheme()); });
    showPreferences();
}

MPreferencePageLayout::~MPreferencePageLayout() = default;

void MPreferencePageLayout::showPreferences()
{
    // A nonzero value counts as tight: 0 picks spacious, 1 picks tight.
    const char* name = editedPreferences->tightLayout != 0 ? kLayoutChoices[1].button : kLayoutChoices[0].button;
    if (OvWidget* button = record(name))
        button->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    // Only this page's field is copied; assigning the whole object would also discard edits to
    // other preferences.
    editedPreferences->tightLayout = defaults.tightLayout;
    showPreferences();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    editedPreferences->tightLayout = kLayoutChoices[0].tightLayout;
}

void MPreferencePageLayout::on_tight_clicked()
{
    editedPreferences->tightLayout = kLayoutChoices[1].tightLayout;
}

void MPreferencePageLayout::updateIcons(int colorScheme)
{
    // Starts from the light path in the table each time, not from the icon now shown, so repeated
    // scheme changes do not build on each other.
    for (const LayoutChoice& choice : kLayoutChoices) {
        if (OvWidget* button = record(choice.button))
            button->setIcon(picturePathForScheme(QLatin1String(choice.picture), colorScheme));
    }
}

// Finds the choice by object name; null, or a widget that is neither button, leaves the
// preferences as they are.
void MPreferencePageLayout::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    for (const LayoutChoice& choice : kLayoutChoices) {
        if (changed->m_objectName == QLatin1String(choice.button))
            editedPreferences->tightLayout = choice.tightLayout;
    }
}
