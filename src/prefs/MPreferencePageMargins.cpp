/*
 * Edits the default paper size, orientation and margins directly in the edited preferences.
 * Margins are stored in twips but shown in inches or centimetres, so they are converted with the
 * unit selected in the combo. Edits go from a widget through its slot, or through
 * formWidgetChanged, into the preferences. In the other direction, loadFromPreferences fills the
 * widgets and blocks the margin boxes' signals, so that rounding for display is not stored as an
 * edit. A unit change only sets new maxima and reloads, while an orientation change turns the
 * stored margins themselves.
 */
#include "prefs/MPreferencePageMargins.h"

#include "catalog/MFormHooks.h"
#include "model/MPreferences.h"
#include "model/OvForm.h"
#include "prefs/PreferencePageSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using namespace MarginConversions;

const char* const kMarginsContext = "MPreferencePageMargins";
const char* const kNoteText =
    "This changes the default margins.  To change the current margins click File > Page Setup on the main menu.";
// Three decimals are still coarser than the stored value: 0.001 inch is 1.44 twips. A number read
// back from a box may therefore differ from the margin it was loaded from.
constexpr int kMarginDecimals = 3;
constexpr double kMarginStep = 0.1;
// Only a starting range. The constructor replaces it through on_unitsCombo_currentIndexChanged,
// for example with 8.0 for the left box in inches or 25.0 for the top box in centimetres.
constexpr double kMarginInitialMaximum = 10.0;
constexpr int kComboMinWidth = 125;

QString marginsTr(const char* text)
{
    return QCoreApplication::translate(kMarginsContext, text);
}

// Items of paperSize in order, with the paper codes they stand for.
constexpr std::array<int, 3> kPaperOfItem = {MPreferences::kPaperLetter, MPreferences::kPaperA4,
                                             MPreferences::kPaperLegal};
// Each text has to describe the code at the same position in kPaperOfItem, so a new paper size
// means extending both arrays together.
constexpr const char* kPaperItems[] = {"Letter (8.5\" - 11\")", "A4 (210mm - 297mm)", "Legal"};
// Orientations and units have no code table like the paper sizes: the combo index itself is
// compared with Landscape or passed to unitOfIndex, so reordering these items would change their
// meaning.
constexpr const char* kOrientationItems[] = {"Portrait", "Landscape"};
constexpr const char* kUnitItems[] = {"Inches", "Centimeters"};

// Left, top, right, bottom: the order of IntRect and of turnedMargins.
constexpr std::array<const char*, 4> kMarginNames = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
constexpr std::array<const char*, 4> kMarginAccessibleNames = {"Left margin", "Top margin", "Right margin",
                                                               "Bottom margin"};

// Gives pointers into the object passed in, so writing through them changes the stored margins,
// and they are valid only as long as that object lives. The order matches kMarginNames, which lets
// one loop index pair a box with its field.
std::array<int*, 4> marginFields(MPreferences& preferences)
{
    IntRect& m = preferences.margins;
    return {&m.left, &m.top, &m.right, &m.bottom};
}

struct MarginsUi
{
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_8 = nullptr;
    QComboBox* paperSize = nullptr;
    QComboBox* pageOrientation = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* unitsCombo = nullptr;
    QLabel* label_3 = nullptr;
    QDoubleSpinBox* leftMargin = nullptr;
    QLabel* label = nullptr;
    QDoubleSpinBox* topMargin = nullptr;
    QDoubleSpinBox* bottomMargin = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* rightMargin = nullptr;
    QLabel* label_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_5 = nullptr;

    static QLabel* makeLabel(const char* name, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        return label;
    }

    // Adds the items empty, just to fix their number. retranslateUi fills in the texts through
    // setItemText, which leaves the selected index alone.
    static QComboBox* makeCombo(const char* name, int items, QWidget* parent)
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QLatin1String(name));
        for (int i = 0; i < items; ++i)
            combo->addItem(QString());
        return combo;
    }

    static QDoubleSpinBox* makeMargin(const char* name, QWidget* parent)
    {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setObjectName(QLatin1String(name));
        // Decimals come before range and value because QDoubleSpinBox rounds those to the decimals
        // set at that moment.
        spin->setDecimals(kMarginDecimals);
        spin->setRange(0.0, kMarginInitialMaximum);
        spin->setSingleStep(kMarginStep);
        spin->setValue(0.0);
        return spin;
    }

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kMarginsContext));
        page->resize(352, 424);
        auto* horizontalLayout = new QHBoxLayout(page);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        auto* verticalLayout_6 = new QVBoxLayout;
        verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));

        groupBox_2 = new QGroupBox(page);
        groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
        auto* horizontalLayout_2 = new QHBoxLayout(groupBox_2);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        auto* verticalLayout_3 = new QVBoxLayout;
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        label_7 = makeLabel("label_7", groupBox_2);
        label_8 = makeLabel("label_8", groupBox_2);
        verticalLayout_3->addWidget(label_7);
        verticalLayout_3->addWidget(label_8);
        horizontalLayout_2->addLayout(verticalLayout_3);
        auto* verticalLayout_4 = new QVBoxLayout;
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        paperSize = makeCombo("paperSize", int(std::size(kPaperItems)), groupBox_2);
        paperSize->setMinimumWidth(kComboMinWidth);
        pageOrientation = makeCombo("pageOrientation", int(std::size(kOrientationItems)), groupBox_2);
        pageOrientation->setMinimumWidth(kComboMinWidth);
        verticalLayout_4->addWidget(paperSize);
        verticalLayout_4->addWidget(pageOrientation);
        // The stretch gives spare width to the combos and not to the labels beside them.
        horizontalLayout_2->addLayout(verticalLayout_4, 1);
        verticalLayout_6->addWidget(groupBox_2);

        groupBox_3 = new QGroupBox(page);
        groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
        auto* verticalLayout_5 = new QVBoxLayout(groupBox_3);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        auto* horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        label_6 = makeLabel("label_6", groupBox_3);
        unitsCombo = makeCombo("unitsCombo", int(std::size(kUnitItems)), groupBox_3);
        horizontalLayout_3->addWidget(label_6);
        horizontalLayout_3->addWidget(unitsCombo);
        horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_5->addLayout(horizontalLayout_3);

        // One row drawn like a page: left and right beside top over bottom.
        auto* gridLayout = new QGridLayout;
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        label_3 = makeLabel("label_3", groupBox_3);
        label_3->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        leftMargin = makeMargin("leftMargin", groupBox_3);
        auto* verticalLayout_2 = new QVBoxLayout;
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(4);
        label = makeLabel("label", groupBox_3);
        label->setAlignment(Qt::AlignCenter);
        topMargin = makeMargin("topMargin", groupBox_3);
        bottomMargin = makeMargin("bottomMargin", groupBox_3);
        label_4 = makeLabel("label_4", groupBox_3);
        label_4->setAlignment(Qt::AlignCenter);
        verticalLayout_2->addWidget(label);
        verticalLayout_2->addWidget(topMargin);
        verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        verticalLayout_2->addWidget(bottomMargin);
        verticalLayout_2->addWidget(label_4);
        rightMargin = makeMargin("rightMargin", groupBox_3);
        label_2 = makeLabel("label_2", groupBox_3);
        gridLayout->addWidget(label_3, 0, 0);
        gridLayout->addWidget(leftMargin, 0, 1);
        gridLayout->addLayout(verticalLayout_2, 0, 2);
        gridLayout->addWidget(rightMargin, 0, 3);
        gridLayout->addWidget(label_2, 0, 4);
        verticalLayout_5->addLayout(gridLayout);
        verticalLayout_6->addWidget(groupBox_3);

        groupBox = new QGroupBox(page);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        auto* verticalLayout = new QVBoxLayout(groupBox);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label_5 = makeLabel("label_5", groupBox);
        label_5->setWordWrap(true);
        verticalLayout->addWidget(label_5);
        verticalLayout_6->addWidget(groupBox);
        verticalLayout_6->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // Index 3 is the spacer just added, after the group boxes at 0 to 2, so spare height goes
        // below the note. A box inserted above it would shift this index.
        verticalLayout_6->setStretch(3, 1);

        horizontalLayout->addLayout(verticalLayout_6);
        horizontalLayout->addItem(new QSpacerItem(54, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Index 1 is again the spacer, which keeps the groups at the left when the page is wide.
        horizontalLayout->setStretch(1, 1);

        // The tab order follows the page drawing from left to right, so top and bottom come before
        // right, unlike the order of kMarginNames.
        QWidget::setTabOrder(paperSize, pageOrientation);
        QWidget::setTabOrder(pageOrientation, unitsCombo);
        QWidget::setTabOrder(unitsCombo, leftMargin);
        QWidget::setTabOrder(leftMargin, topMargin);
        QWidget::setTabOrder(topMargin, bottomMargin);
        QWidget::setTabOrder(bottomMargin, rightMargin);

        retranslateUi(page);
        // Needs the children to be created and named. Coming last also means that filling in the
        // texts and starting values above reaches no slot through these connections.
        QMetaObject::connectSlotsByName(page);
    }

    // Stops at the shorter of list and combo, so a difference in length leaves some texts unset or
    // unused and does not index past an end.
    static void setItems(QComboBox* combo, const QStringList& items)
    {
        for (int i = 0; i < items.size() && i < combo->count(); ++i)
            combo->setItemText(i, items.at(i));
    }

    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(marginsTr("Default Page Settings"));
        groupBox_2->setTitle(QString());
        label_7->setText(marginsTr("Paper Size:"));
        label_8->setText(marginsTr("Page Orientation:"));
        setItems(paperSize, translatedPreferenceItems(kMarginsContext, kPaperItems));
        paperSize->setAccessibleName(marginsTr("Paper size"));
        setItems(pageOrientation, translatedPreferenceItems(kMarginsContext, kOrientationItems));
        pageOrientation->setAccessibleName(marginsTr("Page orientation"));
        groupBox_3->setTitle(marginsTr("Margins"));
        label_6->setText(marginsTr("Units:"));
        setItems(unitsCombo, translatedPreferenceItems(kMarginsContext, kUnitItems));
        unitsCombo->setAccessibleName(marginsTr("Units"));
        label_3->setText(marginsTr("Left"));
        label->setText(marginsTr("Top"));
        label_4->setText(marginsTr("Bottom"));
        label_2->setText(marginsTr("Right"));
        // The members are declared in another order, so this array brings them into that of
        // kMarginAccessibleNames before the loop pairs them by index.
        const std::array<QDoubleSpinBox*, 4> margins = {leftMargin, topMargin, rightMargin, bottomMargin};
        for (size_t i = 0; i < margins.size(); ++i)
            margins[i]->setAccessibleName(marginsTr(kMarginAccessibleNames[i]));
        groupBox->setTitle(marginsTr("Note"));
        label_5->setText(marginsTr(kNoteText));
    }
};

MFormHooks marginsPageHooks;
// Refers to marginsPageHooks and so has to be defined after it, since initialisation follows the
// order in the file.
const MFormHooksSetter kMarginsHooksSetter(kMarginsContext, marginsPageHooks, &createHostQtForm<MarginsUi, QWidget>,
                                           &freeQtFormObject);

const MPreferencePageRegistration kMarginsPageRegistration(MPreferencePageRow::Margins,
                                                           &makePreferencePage<MPreferencePageMargins>);

OvWidget* addMarginsLabel(OvWidget* parent, const char* name, const char* text)
{
    OvWidget* label = parent->addChild(new OvLabel(QLatin1String(name)));
    label->m_text = marginsTr(text);
    return label;
}

// N is deduced from the item array, so no separate count can fall out of step; setupUi takes its
// count from the same arrays with std::size.
template <size_t N>
void addMarginsCombo(OvWidget* parent, const char* name, const char* const (&items)[N], const char* accessible)
{
    OvWidget* combo = parent->addChild(new OvComboBox(QLatin1String(name)));
    combo->m_items = translatedPreferenceItems(kMarginsContext, items);
    combo->m_currentIndex = 0;
    combo->m_accessibleName = marginsTr(accessible);
}

// The side indexes kMarginNames and kMarginAccessibleNames unchecked, so it has to be 0 to 3.
// Limits, step and decimals come from the same constants as in makeMargin, which keeps the record
// and the Qt box alike.
void addMarginBox(OvWidget* parent, size_t side)
{
    OvWidget* spin = parent->addChild(new OvDoubleSpinBox(QLatin1String(kMarginNames[side])));
    spin->m_minimum = 0.0;
    spin->m_maximum = kMarginInitialMaximum;
    spin->m_decimals = kMarginDecimals;
    spin->m_singleStep = kMarginStep;
    spin->m_value = 0.0;
    spin->m_accessibleName = marginsTr(kMarginAccessibleNames[side]);
}

// Mirrors setupUi as records under the same object names, because record() and formWidgetChanged
// identify controls by name. A control renamed or added in one has to be changed in the other as
// well.
void buildMarginsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kMarginsContext);
    form.m_title = marginsTr("Default Page Settings");
    form.m_context = QLatin1String(kMarginsContext);
    // Positions in kMarginNames. They are passed explicitly because the boxes are added in form
    // order, with bottom before right.
    enum { Left, Top, Right, Bottom };
    OvWidget* paper = form.addChild(new OvGroupBox(QStringLiteral("groupBox_2")));
    addMarginsLabel(paper, "label_7", "Paper Size:");
    addMarginsLabel(paper, "label_8", "Page Orientation:");
    addMarginsCombo(paper, "paperSize", kPaperItems, "Paper size");
    addMarginsCombo(paper, "pageOrientation", kOrientationItems, "Page orientation");
    OvWidget* margins = form.addChild(new OvGroupBox(QStringLiteral("groupBox_3")));
    margins->m_text = marginsTr("Margins");
    addMarginsLabel(margins, "label_6", "Units:");
    addMarginsCombo(margins, "unitsCombo", kUnitItems, "Units");
    addMarginsLabel(margins, "label_3", "Left");
    addMarginBox(margins, Left);
    addMarginsLabel(margins, "label", "Top");
    addMarginBox(margins, Top);
    addMarginBox(margins, Bottom);
    addMarginsLabel(margins, "label_4", "Bottom");
    addMarginBox(margins, Right);
    addMarginsLabel(margins, "label_2", "Right");
    OvWidget* note = form.addChild(new OvGroupBox(QStringLiteral("groupBox")));
    note->m_text = marginsTr("Note");
    addMarginsLabel(note, "label_5", kNoteText);
}

} // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(marginsPageHooks, &buildMarginsRecords);
    OvWidget* units = record("unitsCombo");
    if (units) {
        // Showing the unit before the margins are loaded: its slot shows
        // them, and writes nothing.
        units->setCurrentIndex(storedMarginUnit());
    }
    loadFromPreferences();
    // Called directly so that the maxima for the unit are set even if choosing the index above
    // gave no notification. It also reloads the margins afterwards: a left margin of 12 cm fits
    // only once the initial maximum of 10.0 has become 20.0.
    on_unitsCombo_currentIndexChanged(units ? units->currentIndex() : Inches);
}

MPreferencePageMargins::~MPreferencePageMargins() = default;

// Reads the combo at each call and keeps no copy, so conversions follow a new selection at once.
// Without a combo record the unit is inches.
Unit MPreferencePageMargins::shownUnit() const
{
    OvWidget* units = record("unitsCombo");
    return unitOfIndex(units ? units->currentIndex() : Inches);
}

// The centimetre limits are round numbers, not conversions: 8 inches are 20.32 cm, but the limit
// there is 20. The result is in the unit asked for and has to pass through twipsFromShown before
// it can be compared with a stored margin.
double MPreferencePageMargins::maxMarginShown(bool leftOrRight, Unit unit)
{
    constexpr double kMaxLeftRightInches = 8.0;
    constexpr double kMaxTopBottomInches = 10.0;
    constexpr double kMaxLeftRightCm = 20.0;
    constexpr double kMaxTopBottomCm = 25.0;
    if (unit == Centimeters)
        return leftOrRight ? kMaxLeftRightCm : kMaxTopBottomCm;
    return leftOrRight ? kMaxLeftRightInches : kMaxTopBottomInches;
}

// Selecting a unit in the combo stores nothing; the choice is handed on for keeping only here. The
// constructor takes its starting unit from storedMarginUnit.
void MPreferencePageMargins::storeOwnSettings()
{
    storeMarginUnit(shownUnit());
}

// The value is taken to be in the unit the combo shows now. During a unit change the box still
// holds the old unit's number, so a notification at that moment would store 1.0 inch as 1.0 cm.
// Code that refills the boxes therefore blocks their signals. The other three margin slots work
// the same way.
void MPreferencePageMargins::on_leftMargin_valueChanged(double value)
{
    editedPreferences->margins.left = twipsFromShown(value, shownUnit());
}

void MPreferencePageMargins::on_topMargin_valueChanged(double value)
{
    editedPreferences->margins.top = twipsFromShown(value, shownUnit());
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double value)
{
    editedPreferences->margins.right = twipsFromShown(value, shownUnit());
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double value)
{
    editedPreferences->margins.bottom = twipsFromShown(value, shownUnit());
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(int index)
{
    const Unit unit = unitOfIndex(index);
    for (size_t side = 0; side < kMarginNames.size(); ++side) {
        OvWidget* margin = record(kMarginNames[side]);
        if (!margin)
            continue;
        // A narrower range clamps the value shown; that is no edit.
        const bool wasBlocked = margin->blockSignals(true);
        // Even sides are left and right, odd ones top and bottom. The new maximum has to be in
        // place before the reload below: 20 cm would not fit in a box still limited to 8.0 from
        // inches.
        margin->setMaximum(maxMarginShown(side % 2 == 0, unit));
        // Puts back the former state instead of simply unblocking, so a block set by a caller
        // stays in force.
        margin->blockSignals(wasBlocked);
    }
    loadFromPreferences();
}

// A combo reports -1 when nothing is selected; that, or an index past the table, keeps the stored
// size.
void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    if (index >= 0 && index < int(kPaperOfItem.size()))
        editedPreferences->defaultPageSize = kPaperOfItem[size_t(index)];
}

void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    // An index other than Landscape, -1 included, counts as portrait. The stored field is read the
    // other way round: whatever is not kPortrait counts as landscape.
    const Orientation orientation = index == Landscape ? Landscape : Portrait;
    const Orientation current = editedPreferences->defaultPageOrientation != MPreferences::kPortrait ? Landscape
                                                                                                     : Portrait;
    // A repeated notification of the orientation already kept must not turn
    // the margins again.
    if (orientation == current)
        return;
    // The stored twips turn, not the rounded decimals shown: turning back
    // and forth gives the same margins again.
    const std::array<int*, 4> fields = marginFields(*editedPreferences);
    // All four sides are copied before the first is written, because turning moves values between
    // sides and would otherwise read one that is already overwritten.
    std::array<int, 4> twips{};
    for (size_t side = 0; side < fields.size(); ++side)
        twips[side] = *fields[side];
    const std::array<int, 4> turned = turnedMargins(twips, orientation);
    // The limits depend on the unit shown. With inches, a margin of 9.5 inches that turns onto the
    // left or right side is stored as 8 inches, which is 11520 twips; with centimetres that side
    // stops at 20 cm.
    const Unit unit = shownUnit();
    for (size_t side = 0; side < fields.size(); ++side) {
        // A margin longer than its new side allows is cut to that side's
        // maximum, as its box would show it.
        const int maxTwips = twipsFromShown(maxMarginShown(side % 2 == 0, unit), unit);
        *fields[side] = std::min(turned[side], maxTwips);
    }
    // Has to be stored before the reload, which sets the combo from this field and would otherwise
    // show the old orientation.
    editedPreferences->defaultPageOrientation = orientation == Landscape ? MPreferences::kLandscape
                                                                         : MPreferences::kPortrait;
    loadFromPreferences();
}

// The orientation is copied together with the default margins and not set through its slot, which
// would turn them. The unit shown is not reset, so the defaults appear in the unit the user
// selected.
void MPreferencePageMargins::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    editedPreferences->margins = defaults.margins;
    editedPreferences->defaultPageSize = defaults.defaultPageSize;
    editedPreferences->defaultPageOrientation = defaults.defaultPageOrientation;
    loadFromPreferences();
}

void MPreferencePageMargins::loadFromPreferences()
{
    const Unit unit = shownUnit();
    const std::array<int*, 4> fields = marginFields(*editedPreferences);
    for (size_t side = 0; side < kMarginNames.size(); ++side) {
        OvWidget* margin = record(kMarginNames[side]);
        if (!margin)
            continue;
        // Without the block, the slot could take the displayed number for an edit and replace the
        // exact twips with a rounded or clamped value.
        const bool wasBlocked = margin->blockSignals(true);
        margin->setValue(shownFromTwips(*fields[side], unit));
        margin->blockSignals(wasBlocked);
    }
    if (OvWidget* paper = record("paperSize")) {
        const auto* item = std::find(kPaperOfItem.begin(), kPaperOfItem.end(), editedPreferences->defaultPageSize);
        // Another code leaves the combo as it is; showing an item stores
        // its code again, which is the same.
        if (item != kPaperOfItem.end())
            paper->setCurrentIndex(int(item - kPaperOfItem.begin()));
    }
    if (OvWidget* orientation = record("pageOrientation")) {
        // The field already holds this orientation, so there is nothing to turn and no need to
        // notify the slot.
        const bool wasBlocked = orientation->blockSignals(true);
        orientation->setCurrentIndex(editedPreferences->defaultPageOrientation != MPreferences::kPortrait ? Landscape
                                                                                                          : Portrait);
        orientation->blockSignals(wasBlocked);
    }
}

// Routes a change reported for a record to the slot for that control, so both ways in follow the
// same rules. The value is read from the record because the int argument cannot carry a decimal
// margin. Null or an unknown name changes nothing.
void MPreferencePageMargins::formWidgetChanged(OvWidget* changed, int)
{
    if (!changed)
        return;
    const QString& name = changed->m_objectName;
    // Has to keep the order of kMarginNames, since one index picks both name and slot; swapping
    // two entries would store one side's margin as another's.
    const std::array<void (MPreferencePageMargins::*)(double), 4> marginSlots = {
        &MPreferencePageMargins::on_leftMargin_valueChanged, &MPreferencePageMargins::on_topMargin_valueChanged,
        &MPreferencePageMargins::on_rightMargin_valueChanged, &MPreferencePageMargins::on_bottomMargin_valueChanged};
    for (size_t side = 0; side < kMarginNames.size(); ++side) {
        if (name == QLatin1String(kMarginNames[side]))
            (this->*marginSlots[side])(changed->doubleValue());
    }
    if (name == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(changed->currentIndex());
    else if (name == QLatin1String("paperSize"))
        on_paperSize_currentIndexChanged(changed->currentIndex());
    else if (name == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(changed->currentIndex());
}
