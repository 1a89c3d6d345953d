/*
 * Lets the user pick paper, orientation and margins in a form that exists twice: as Qt widgets
 * built by PageSetupUi and as records built by buildPageSetupRecords. The dialog itself reads and
 * writes only the records, which it finds by object name. Changes of the orientation or unit combo
 * arrive through the named slots or through formWidgetChanged, and both routes end in
 * turnMarginsTo or showMarginsIn. These two compare the request with the state last shown, so a
 * change reported by both routes is applied once. Accepting the dialog stores the unit.
 */
#include "view/MPageSetupDialog.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "view/OkCancelButtons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <array>

namespace {

// Used as translation context, object name and hook name alike.
const char* const kPageSetupContext = "MPageSetupDialog";

QString pageSetupTr(const char* text)
{
    return QCoreApplication::translate(kPageSetupContext, text);
}

// The widget builder and the record builder both take these values, so that the two forms of a
// margin field step and round alike.
constexpr int kPageSetupMarginDecimals = 3;
constexpr double kPageSetupMarginStep = 0.1;
constexpr int kPageSetupComboMinWidth = 125;
// The gap in the middle column that makes the margin grid look like a page.
constexpr int kPageSetupPageGap = 80;

// The largest margin in the unit: one length, ten inches, in either unit.
double maxMarginIn(MPageSetupDialog::MarginUnit unit)
{
    // The first factor is a double, so the whole expression is computed in floating point. Ten
    // inches become twips and then about 25.4 centimetres.
    return unit == MPageSetupDialog::Centimeters
               ? MPageSetupDialog::kMaxMarginInches * MarginConversions::kTwipsPerInch / MarginConversions::kTwipsPerCm
               : MPageSetupDialog::kMaxMarginInches;
}

// Left, top, right, bottom.
constexpr std::array<const char*, 4> kPageSetupMarginNames = {"leftMargin", "topMargin", "rightMargin",
                                                             "bottomMargin"};

// The widget form of the dialog. Its object names, texts and item orders have to agree with
// buildPageSetupRecords, because the dialog looks fields up by those names and interprets combo
// indices by position. The pointers own nothing: each widget has a parent, and Qt deletes it with
// that parent.
struct PageSetupUi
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
    QDialogButtonBox* buttonBox = nullptr;

    static QLabel* makeLabel(const char* name, const char* text, QWidget* parent)
    {
        auto* label = new QLabel(pageSetupTr(text), parent);
        label->setObjectName(QLatin1String(name));
        return label;
    }

    // The order of the items is their meaning, since the slots receive only an index. Qt selects
    // the first item added to an empty combo, so index 0 is the starting choice.
    static QComboBox* makeCombo(const char* name, std::initializer_list<const char*> items, const char* accessible,
                                QWidget* parent)
    {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QLatin1String(name));
        for (const char* item : items)
            combo->addItem(pageSetupTr(item));
        combo->setAccessibleName(pageSetupTr(accessible));
        return combo;
    }

    static QDoubleSpinBox* makeMargin(const char* name, const char* accessible, QWidget* parent)
    {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setObjectName(QLatin1String(name));
        spin->setDecimals(kPageSetupMarginDecimals);
        // The range starts in inches, matching the initial m_shownUnit; showMarginsIn replaces it
        // when the unit changes.
        spin->setRange(0.0, MPageSetupDialog::kMaxMarginInches);
        spin->setSingleStep(kPageSetupMarginStep);
        spin->setValue(0.0);
        spin->setAccessibleName(pageSetupTr(accessible));
        return spin;
    }

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kPageSetupContext));
        dialog->resize(287, 330);
        dialog->setWindowTitle(pageSetupTr("Page Setup"));
        auto* verticalLayout = new QVBoxLayout(dialog);

        groupBox_2 = new QGroupBox(dialog);
        groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
        auto* paperGrid = new QGridLayout(groupBox_2);
        label_7 = makeLabel("label_7", "Paper Size:", groupBox_2);
        label_8 = makeLabel("label_8", "Page Orientation:", groupBox_2);
        paperSize = makeCombo("paperSize", {"Letter (8.5\" - 11\")", "A4 (210mm - 297mm)", "Legal"}, "Paper size",
                              groupBox_2);
        paperSize->setMinimumWidth(kPageSetupComboMinWidth);
        pageOrientation = makeCombo("pageOrientation", {"Portrait", "Landscape"}, "Page orientation", groupBox_2);
        pageOrientation->setMinimumWidth(kPageSetupComboMinWidth);
        paperGrid->addWidget(label_7, 0, 0);
        paperGrid->addWidget(paperSize, 0, 1);
        paperGrid->addWidget(label_8, 1, 0);
        paperGrid->addWidget(pageOrientation, 1, 1);
        // Spare width goes to the combo column, so the labels stay at their natural width.
        paperGrid->setColumnStretch(1, 1);
        verticalLayout->addWidget(groupBox_2);

        groupBox_3 = new QGroupBox(pageSetupTr("Margins"), dialog);
        groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
        auto* marginsColumn = new QVBoxLayout(groupBox_3);
        // Created without a parent; addLayout below gives it to marginsColumn, which then owns it.
        // The grid and the middle column are handed over in the same way.
        auto* unitsRow = new QHBoxLayout;
        label_6 = makeLabel("label_6", "Units:", groupBox_3);
        // The constructor passes a MarginUnit value straight to setCurrentIndex, so this order
        // must follow the values of that enum.
        unitsCombo = makeCombo("unitsCombo", {"Inches", "Centimeters"}, "Margin units", groupBox_3);
        unitsRow->addWidget(label_6);
        unitsRow->addWidget(unitsCombo);
        // The stretch takes up the rest of the row and keeps the label and combo together at the
        // left.
        unitsRow->addStretch();
        marginsColumn->addLayout(unitsRow);

        // Left and right beside a column of top over bottom: a page.
        auto* marginsGrid = new QGridLayout;
        label_3 = makeLabel("label_3", "Left", groupBox_3);
        label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        leftMargin = makeMargin("leftMargin", "Left margin", groupBox_3);
        auto* middleColumn = new QVBoxLayout;
        label = makeLabel("label", "Top", groupBox_3);
        label->setAlignment(Qt::AlignCenter);
        topMargin = makeMargin("topMargin", "Top margin", groupBox_3);
        bottomMargin = makeMargin("bottomMargin", "Bottom margin", groupBox_3);
        label_4 = makeLabel("label_4", "Bottom", groupBox_3);
        label_4->setAlignment(Qt::AlignCenter);
        middleColumn->addWidget(label);
        middleColumn->addWidget(topMargin);
        middleColumn->addItem(new QSpacerItem(20, kPageSetupPageGap, QSizePolicy::Minimum, QSizePolicy::Expanding));
        middleColumn->addWidget(bottomMargin);
        middleColumn->addWidget(label_4);
        rightMargin = makeMargin("rightMargin", "Right margin", groupBox_3);
        label_2 = makeLabel("label_2", "Right", groupBox_3);
        // One row of five cells: label, left field, middle column, right field, label. The outer
        // labels thus stand outside the page shape.
        marginsGrid->addWidget(label_3, 0, 0);
        marginsGrid->addWidget(leftMargin, 0, 1);
        marginsGrid->addLayout(middleColumn, 0, 2);
        marginsGrid->addWidget(rightMargin, 0, 3);
        marginsGrid->addWidget(label_2, 0, 4);
        marginsColumn->addLayout(marginsGrid);
        verticalLayout->addWidget(groupBox_3);

        buttonBox = addOkCancelButtons(dialog, verticalLayout);
        // Qt matches slots called on_name_signal to child widgets by object name, so this must
        // come after every widget has been created and named. Renaming a combo without its slot
        // breaks the match.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// Defined above its setter on purpose: objects in one source file are initialised from top to
// bottom, so the hooks are constructed before the setter receives them.
MFormHooks pageSetupDialogHooks;
const MFormHooksSetter kPageSetupHooksSetter(kPageSetupContext, pageSetupDialogHooks,
                                             &createDialogQtForm<PageSetupUi, QDialog, false>, &freeQtFormObject);

OvWidget* addPageSetupLabel(OvWidget* parent, const char* name, const char* text)
{
    OvWidget* label = parent->addChild(new OvLabel(QLatin1String(name)));
    label->m_text = pageSetupTr(text);
    return label;
}

// Record counterpart of makeCombo; give it the same items in the same order, or an index would
// mean different things in the two forms.
OvWidget* addPageSetupCombo(OvWidget* parent, const char* name, std::initializer_list<const char*> items,
                            const char* accessible)
{
    OvWidget* combo = parent->addChild(new OvComboBox(QLatin1String(name)));
    for (const char* item : items)
        combo->m_items.append(pageSetupTr(item));
    // Matches the Qt combo, which shows its first item once it has been filled.
    combo->m_currentIndex = 0;
    combo->m_accessibleName = pageSetupTr(accessible);
    return combo;
}

// Record counterpart of makeMargin, with the same limits in inches, the same step and a start
// value of zero.
void addPageSetupMargin(OvWidget* parent, const char* name, const char* accessible)
{
    OvWidget* spin = parent->addChild(new OvDoubleSpinBox(QLatin1String(name)));
    spin->m_minimum = 0.0;
    spin->m_maximum = MPageSetupDialog::kMaxMarginInches;
    spin->m_decimals = kPageSetupMarginDecimals;
    spin->m_singleStep = kPageSetupMarginStep;
    spin->m_value = 0.0;
    spin->m_accessibleName = pageSetupTr(accessible);
}

// Describes the same fields as setupUi, grouped under the same two group boxes but without any
// layout. A field added to one builder needs its twin in the other, with an identical name.
void buildPageSetupRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kPageSetupContext);
    form.m_title = pageSetupTr("Page Setup");
    form.m_context = QLatin1String(kPageSetupContext);
    OvWidget* paper = form.addChild(new OvGroupBox(QStringLiteral("groupBox_2")));
    addPageSetupLabel(paper, "label_7", "Paper Size:");
    addPageSetupLabel(paper, "label_8", "Page Orientation:");
    addPageSetupCombo(paper, "paperSize", {"Letter (8.5\" - 11\")", "A4 (210mm - 297mm)", "Legal"}, "Paper size");
    addPageSetupCombo(paper, "pageOrientation", {"Portrait", "Landscape"}, "Page orientation");
    OvWidget* margins = form.addChild(new OvGroupBox(QStringLiteral("groupBox_3")));
    margins->m_text = pageSetupTr("Margins");
    addPageSetupLabel(margins, "label_6", "Units:");
    addPageSetupCombo(margins, "unitsCombo", {"Inches", "Centimeters"}, "Margin units");
    addPageSetupLabel(margins, "label_3", "Left");
    addPageSetupMargin(margins, "leftMargin", "Left margin");
    addPageSetupLabel(margins, "label", "Top");
    addPageSetupMargin(margins, "topMargin", "Top margin");
    addPageSetupMargin(margins, "bottomMargin", "Bottom margin");
    addPageSetupLabel(margins, "label_4", "Bottom");
    addPageSetupMargin(margins, "rightMargin", "Right margin");
    addPageSetupLabel(margins, "label_2", "Right");
}

} // namespace

MPageSetupDialog::MPageSetupDialog(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    // Must come first: record() searches the form held by this object, and the rest of the
    // constructor depends on it.
    m_formObject = std::make_unique<MFormObject>(this, pageSetupDialogHooks, &buildPageSetupRecords,
                                                 MFormObject::WithButtonRecords);
    // A stored value the combo does not hold (a hand-edited file) reads as
    // inches, the default, rather than leaving the unit unselected.
    const MarginUnit stored = MarginConversions::storedMarginUnit();
    if (OvWidget* units = record("unitsCombo"))
        units->setCurrentIndex(stored);
    // The slot converts only when the unit differs from the one shown; the
    // zero margins still need the unit's range.
    showMarginsIn(stored);
    // Connected to accepted only, so cancelling leaves the remembered unit as it was.
    connect(this, &QDialog::accepted, this, &MPageSetupDialog::storeMarginUnit);
}

// Defined here because the header only declares MFormObject, and unique_ptr needs the complete
// type to delete it.
MPageSetupDialog::~MPageSetupDialog() = default;

// Finds a field by its object name. Callers check the result for null and then skip the field or
// fall back to a default.
OvWidget* MPageSetupDialog::record(const char* name) const
{
    return m_formObject->form().findWidget(QLatin1String(name));
}

// An index other than Landscape counts as Portrait, including the -1 that Qt sends when a combo
// has no selection.
void MPageSetupDialog::on_pageOrientation_currentIndexChanged(int index)
{
    turnMarginsTo(index == Landscape ? Landscape : Portrait);
}

void MPageSetupDialog::on_unitsCombo_currentIndexChanged(int index)
{
    showMarginsIn(MarginConversions::unitOfIndex(index));
}

// Routes a record's change to the slot that Qt would call for the widget of that name. Other
// records are ignored, so margins written by showMarginsIn or turnMarginsTo do not start another
// conversion from here.
void MPageSetupDialog::formWidgetChanged(OvWidget* changed, int value)
{
    if (!changed)
        return;
    if (changed->m_objectName == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(value);
    else if (changed->m_objectName == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(value);
}

// Converts by way of twips, the old unit's size over the new one's. From inches to centimetres the
// factor is about 2.54, so a margin of 1 becomes 2.54; on the way back it is about 0.394. If the
// unit is already shown, the factor stays 1 and only the range is set again.
void MPageSetupDialog::showMarginsIn(MarginUnit unit)
{
    double factor = 1.0;
    if (unit != m_shownUnit)
        factor = MarginConversions::twipsPerUnit(m_shownUnit) / MarginConversions::twipsPerUnit(unit);
    // Recorded before any field is written, so a repeated call for this unit that arrives during
    // the loop converts nothing.
    m_shownUnit = unit;
    for (const char* name : kPageSetupMarginNames) {
        OvWidget* margin = record(name);
        if (!margin)
            continue;
        // Read before the range changes: a narrower range would clamp the
        // value in the old unit.
        const double converted = margin->doubleValue() * factor;
        // The new range must also be in place before the value is written: 5 inches become 12.7
        // centimetres, which the old limit of 10 would cut off.
        margin->setRange(0.0, maxMarginIn(unit));
        margin->setValue(converted);
    }
}

// Moves the four margins to the sides they take when the page is turned. A call for the
// orientation already shown returns at once, since a second turn would move them again.
void MPageSetupDialog::turnMarginsTo(Orientation orientation)
{
    if (orientation == m_shownOrientation)
        return;
    m_shownOrientation = orientation;
    std::array<OvWidget*, 4> margins{};
    std::array<double, 4> values{};
    // All four values are read before one is written. A missing record therefore leaves every
    // margin as it is, and no value that has already been moved is taken as a source.
    for (size_t i = 0; i < margins.size(); ++i) {
        margins[i] = record(kPageSetupMarginNames[i]);
        if (!margins[i])
            return;
        values[i] = margins[i]->doubleValue();
    }
    // Both arrays follow the order of kPageSetupMarginNames: left, top, right, bottom. Reordering
    // that list would assign the turned values to the wrong sides.
    const std::array<double, 4> turned = MarginConversions::turnedMargins(values, orientation);
    for (size_t i = 0; i < margins.size(); ++i)
        margins[i]->setValue(turned[i]);
}

// Runs on acceptance and reads the unit from the combo record at that moment. Without such a
// record it stores inches.
void MPageSetupDialog::storeMarginUnit()
{
    OvWidget* units = record("unitsCombo");
    MarginConversions::storeMarginUnit(units ? MarginConversions::unitOfIndex(units->currentIndex()) : Inches);
}
