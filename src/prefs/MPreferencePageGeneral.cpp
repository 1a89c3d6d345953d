/*
 * Builds the page of general preferences in two parallel forms that share texts and object names:
 * Qt widgets in Ui_MPreferencePageGeneral and a tree of OvWidget records in buildGeneralRecords.
 * Objects at namespace scope register the page and its form hooks during static initialisation.
 * The constructor creates the form, loads the edited MPreferences into the records and then begins
 * to follow changes of the colour scheme. From there a change by the user reaches an on_ slot,
 * directly or through formWidgetChanged, and the slot writes the value to editedPreferences. The
 * line sample is rebuilt from those values and from the scheme in force.
 */
#include "prefs/MPreferencePageGeneral.h"

#include "catalog/MFormHooks.h"
#include "core/NumericUtilities.h"
#include "core/SystemHelpers.h"
#include "graphs/MGeometryGraph.h"
#include "math/expression/MExpression.h"
#include "model/MPreferences.h"
#include "online/MConfigureProxy.h"
#include "platform/QtCompat.h"
#include "prefs/PreferencePageSupport.h"
#include "shell/MGlobalObject.h"
#include "view/DialogFormParts.h"
#include "view/MPrintableWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Serves as translation context, hook name and default object name. It must equal the literal
// context in the QT_TRANSLATE_NOOP marks below, or the lookups miss and the English source texts
// appear.
const char* const kGeneralContext = "MPreferencePageGeneral";
constexpr int kGeneralPageWidth = 458;
constexpr int kGeneralPageHeight = 416;
constexpr int kMergeIndent = 15;
constexpr int kPreviewGap = 13;
constexpr int kPreviewMargin = 10;

// The sample: a bell-like curve on a tall narrow plane.
const char* const kSampleCurve = "e^(2/(1+xx))";
// The window holds the whole curve, with xx as x times x: at x = 0 it peaks at e^2, about 7.39,
// under the top of 8, and at x = 8 or -8 it has fallen to e^(2/65), about 1.03.
constexpr int kSampleXMin = -8;
constexpr int kSampleXMax = 8;
constexpr int kSampleYMin = 0;
constexpr int kSampleYMax = 8;
// The 8 units of y share 5760, so 720 apiece, and the 16 units of x share 2880, so 180 apiece: the
// bell looks four times as steep as on equal scales.
constexpr double kSamplePlotHeight = 5760;
constexpr double kSamplePlotWidth = 2880;
constexpr double kSampleStep = 0.01;
// Colours as 0x00BBGGRR.
constexpr int kSampleCurveColour = 0x00AA00;
// In this byte order 0xFF0000 is pure blue, not red.
constexpr int kSampleMarkColour = 0xFF0000;
constexpr int kDarkSampleColour = 0x9B9B9B;
constexpr int kDarkAxesColour = 0xFFFFFF;

// Translates at the time of the call, so the tables below can hold plain English literals. A text
// without a translation comes back unchanged.
QString trGeneral(const char* text)
{
    return QCoreApplication::translate(kGeneralContext, text);
}

// The position of an item is the number stored in colorScheme, so the order here must agree with
// the kColorScheme constants of MPreferences. The same holds for kMergeItems and the kMerge
// constants.
const char* const kColorSchemeItems[] = {QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Auto (system)"),
                                         QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Light"),
                                         QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Dark")};
const char* const kMergeItems[] = {
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Put similar questions together"),
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Just put one assignment after the other"),
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Ask me what to do")};
// Item i stands for kLineThicknessOfItem[i]: "Normal" is 1.0, "Bolder" 1.4 and "Boldest" 2.0. A
// new item needs a factor at the same position.
const char* const kBoldnessItems[] = {QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Normal"),
                                      QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Bolder"),
                                      QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Boldest")};
const char* const kPrintPageNumbersText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Print page numbers");
const char* const kCheckForUpdatesText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Automatically check for updates");
const char* const kShowNotificationsText =
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Show notifications from Orvanta Software");
// The visible label ends in a colon, the accessible name does not, hence two texts that are
// translated separately.
const char* const kColorSchemeLabelText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Color scheme:");
const char* const kColorSchemeName = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Color scheme");
const char* const kMergeText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "When merging two assignments together");
const char* const kBoldnessLabelText =
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Thickness and darkness of lines in diagrams and graphs:");
const char* const kBoldnessName =
    QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Thickness and darkness of lines in diagrams and graphs");
const char* const kNetworkText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Network settings:");
const char* const kProxyLinkText = QT_TRANSLATE_NOOP("MPreferencePageGeneral", "Configure proxy");

// The label needs an anchor to send linkActivated, but the target "1" is never read. The text is
// escaped after translation, so that an ampersand or angle bracket in a translation cannot break
// the markup.
QString proxyLinkHtml()
{
    return QStringLiteral("<a href=\"1\">%1</a>").arg(trGeneral(kProxyLinkText).toHtmlEscaped());
}

// The widgets are children of the page, which deletes them; these pointers own nothing. Their
// object names are what the on_ slots, findChild and the records are matched by, so renaming one
// means renaming it in those places too.
struct Ui_MPreferencePageGeneral
{
    QCheckBox* printPageNumbers = nullptr;
    QCheckBox* checkForUpdates = nullptr;
    QCheckBox* showNotifications = nullptr;
    QLabel* colorSchemeLabel = nullptr;
    QComboBox* colorSchemeCombo = nullptr;
    QFrame* line = nullptr;
    QLabel* label = nullptr;
    QComboBox* mergeMethodCombo = nullptr;
    QFrame* line_4 = nullptr;
    QLabel* lineBoldnessLabel = nullptr;
    QComboBox* lineBoldness = nullptr;
    MPrintableWidget* diagramPreview = nullptr;
    QFrame* line_3 = nullptr;
    QLabel* networkSettingsLabel = nullptr;
    QLabel* proxySettings = nullptr;

    void setupUi(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QLatin1String(kGeneralContext));
        page->resize(kGeneralPageWidth, kGeneralPageHeight);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(2);
        page->setSizePolicy(policy);
        auto* verticalLayout_4 = new QVBoxLayout(page);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        auto checkBox = [page](const char* name) {
            auto* box = new QCheckBox(page);
            box->setObjectName(QLatin1String(name));
            return box;
        };
        printPageNumbers = checkBox("printPageNumbers");
        checkForUpdates = checkBox("checkForUpdates");
        showNotifications = checkBox("showNotifications");
        for (QCheckBox* box : {printPageNumbers, checkForUpdates, showNotifications})
            verticalLayout_4->addWidget(box);

        auto* colorSchemeLayout = new QHBoxLayout();
        colorSchemeLayout->setObjectName(QStringLiteral("colorSchemeLayout"));
        colorSchemeLabel = new QLabel(page);
        colorSchemeLabel->setObjectName(QStringLiteral("colorSchemeLabel"));
        colorSchemeLayout->addWidget(colorSchemeLabel);
        colorSchemeCombo = new QComboBox(page);
        colorSchemeCombo->setObjectName(QStringLiteral("colorSchemeCombo"));
        colorSchemeLayout->addWidget(colorSchemeCombo);
        colorSchemeLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_4->addLayout(colorSchemeLayout);
        line = sunkenLine(page, "line");
        verticalLayout_4->addWidget(line);

        auto* verticalLayout_2 = new QVBoxLayout();
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        verticalLayout_2->addWidget(label);
        auto* horizontalLayout_3 = new QHBoxLayout();
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->addItem(new QSpacerItem(kMergeIndent, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        mergeMethodCombo = new QComboBox(page);
        mergeMethodCombo->setObjectName(QStringLiteral("mergeMethodCombo"));
        horizontalLayout_3->addWidget(mergeMethodCombo);
        horizontalLayout_3->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout_2->addLayout(horizontalLayout_3);
        verticalLayout_4->addLayout(verticalLayout_2);
        line_4 = sunkenLine(page, "line_4");
        verticalLayout_4->addWidget(line_4);

        lineBoldnessLabel = new QLabel(page);
        lineBoldnessLabel->setObjectName(QStringLiteral("lineBoldnessLabel"));
        lineBoldnessLabel->setWordWrap(true);
        verticalLayout_4->addWidget(lineBoldnessLabel);
        auto* horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        auto* verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        lineBoldness = new QComboBox(page);
        lineBoldness->setObjectName(QStringLiteral("lineBoldness"));
        verticalLayout->addWidget(lineBoldness);
        // Takes up the height left beside the preview and so keeps the combo at the top of its
        // column.
        verticalLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_2->addLayout(verticalLayout);
        horizontalLayout_2->addItem(new QSpacerItem(kPreviewGap, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        diagramPreview = new MPrintableWidget(page);
        diagramPreview->setObjectName(QStringLiteral("diagramPreview"));
        diagramPreview->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        horizontalLayout_2->addWidget(diagramPreview);
        horizontalLayout_2->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Index 3 is the trailing spacer, after the combo's column (0), the gap (1) and the
        // preview (2). It takes the spare width, so the preview stays next to the combo.
        horizontalLayout_2->setStretch(3, 1);
        verticalLayout_4->addLayout(horizontalLayout_2);
        line_3 = sunkenLine(page, "line_3");
        verticalLayout_4->addWidget(line_3);

        networkSettingsLabel = new QLabel(page);
        networkSettingsLabel->setObjectName(QStringLiteral("networkSettingsLabel"));
        networkSettingsLabel->setWordWrap(true);
        verticalLayout_4->addWidget(networkSettingsLabel);
        proxySettings = new QLabel(page);
        proxySettings->setObjectName(QStringLiteral("proxySettings"));
        // A QLabel takes no keyboard focus by default. Without this policy Tab would pass over the
        // link, and the key presses that eventFilter waits for would not arrive.
        proxySettings->setFocusPolicy(Qt::StrongFocus);
        verticalLayout_4->addWidget(proxySettings);
        verticalLayout_4->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
        verticalLayout_4->setStretch(verticalLayout_4->count() - 1, 1);

        QWidget::setTabOrder(printPageNumbers, checkForUpdates);
        QWidget::setTabOrder(checkForUpdates, showNotifications);
        QWidget::setTabOrder(showNotifications, colorSchemeCombo);
        QWidget::setTabOrder(colorSchemeCombo, mergeMethodCombo);
        QWidget::setTabOrder(mergeMethodCombo, lineBoldness);
        QWidget::setTabOrder(lineBoldness, proxySettings);

        // Filling an empty combo moves its index from -1 to 0 and emits currentIndexChanged. The
        // texts therefore go in before the slots are connected; in the other order the filling
        // itself could run an on_ slot and overwrite an edited value.
        retranslateUi(page);
        QMetaObject::connectSlotsByName(page);
    }

    // Clearing and refilling a combo leaves its first item selected, whatever was chosen before.
    // The constructor loads the edited values after the form has been set up, and a later call
    // would need the same.
    void retranslateUi(QWidget* page)
    {
        page->setWindowTitle(trGeneral("Form"));
        printPageNumbers->setText(trGeneral(kPrintPageNumbersText));
        checkForUpdates->setText(trGeneral(kCheckForUpdatesText));
        showNotifications->setText(trGeneral(kShowNotificationsText));
        colorSchemeLabel->setText(trGeneral(kColorSchemeLabelText));
        colorSchemeCombo->clear();
        colorSchemeCombo->addItems(translatedPreferenceItems(kGeneralContext, kColorSchemeItems));
        colorSchemeCombo->setAccessibleName(trGeneral(kColorSchemeName));
        label->setText(trGeneral(kMergeText));
        mergeMethodCombo->clear();
        mergeMethodCombo->addItems(translatedPreferenceItems(kGeneralContext, kMergeItems));
        mergeMethodCombo->setAccessibleName(trGeneral(kMergeText));
        lineBoldnessLabel->setText(trGeneral(kBoldnessLabelText));
        lineBoldnessLabel->setAccessibleName(trGeneral(kBoldnessName));
        lineBoldness->clear();
        lineBoldness->addItems(translatedPreferenceItems(kGeneralContext, kBoldnessItems));
        lineBoldness->setAccessibleName(trGeneral(kBoldnessName));
        networkSettingsLabel->setText(trGeneral(kNetworkText));
        proxySettings->setText(proxyLinkHtml());
    }
};

// The static inside the function is created on first use, so it is ready for kGeneralHooksSetter
// whatever the order of static initialisation. The setter and the page constructor thus work on
// the same object.
MFormHooks& generalPageHooks()
{
    static MFormHooks hooks;
    return hooks;
}

const MFormHooksSetter kGeneralHooksSetter(kGeneralContext, generalPageHooks(),
                                           &createHostQtForm<Ui_MPreferencePageGeneral, QWidget>, &freeQtFormObject);

// Nothing refers to this object by name; it exists for what its constructor does, which is to tie
// the General row to the function that makes the page.
const MPreferencePageRegistration kGeneralRegistration(MPreferencePageRow::General,
                                                       &makePreferencePage<MPreferencePageGeneral>);

// Mirrors setupUi record by record, with the same object names. A control added to one must be
// added to the other, because record() and formWidgetChanged go by name. The preview has no record
// here; the constructor sees to it separately.
void buildGeneralRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kGeneralContext);
    form.m_title = trGeneral("Form");
    form.m_context = QLatin1String(kGeneralContext);
    // The width alone decides the kind: spacer(mergeRow, 15, 20) makes a fixed spacer, while
    // spacer(mergeRow) has width 0 and makes an expanding one.
    auto spacer = [](OvWidget* parent, int width = 0, int height = 0) {
        OvWidget* item = parent->addChild(
            new OvWidget(width > 0 ? OvWidget::FixedSpacer : OvWidget::ExpandingSpacer, QString()));
        item->m_spacerWidth = width;
        item->m_spacerHeight = height;
    };
    OvWidget* column = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    column->addChild(new OvCheckBox(QStringLiteral("printPageNumbers")))->m_text = trGeneral(kPrintPageNumbersText);
    column->addChild(new OvCheckBox(QStringLiteral("checkForUpdates")))->m_text = trGeneral(kCheckForUpdatesText);
    column->addChild(new OvCheckBox(QStringLiteral("showNotifications")))->m_text = trGeneral(kShowNotificationsText);

    OvWidget* schemeRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    schemeRow->addChild(new OvLabel(QStringLiteral("colorSchemeLabel")))->m_text = trGeneral(kColorSchemeLabelText);
    OvWidget* scheme = schemeRow->addChild(new OvComboBox(QStringLiteral("colorSchemeCombo")));
    scheme->m_items = translatedPreferenceItems(kGeneralContext, kColorSchemeItems);
    scheme->m_accessibleName = trGeneral(kColorSchemeName);
    spacer(schemeRow);
    column->addChild(new OvWidget(OvWidget::Frame, QStringLiteral("line")));

    OvWidget* mergeColumn = column->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    mergeColumn->addChild(new OvLabel(QStringLiteral("label")))->m_text = trGeneral(kMergeText);
    OvWidget* mergeRow = mergeColumn->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    spacer(mergeRow, kMergeIndent, 20);
    OvWidget* merge = mergeRow->addChild(new OvComboBox(QStringLiteral("mergeMethodCombo")));
    merge->m_items = translatedPreferenceItems(kGeneralContext, kMergeItems);
    merge->m_accessibleName = trGeneral(kMergeText);
    spacer(mergeRow);
    column->addChild(new OvWidget(OvWidget::Frame, QStringLiteral("line_4")));

    OvWidget* boldnessLabel = column->addChild(new OvLabel(QStringLiteral("lineBoldnessLabel")));
    boldnessLabel->m_text = trGeneral(kBoldnessLabelText);
    boldnessLabel->m_accessibleName = trGeneral(kBoldnessName);
    OvWidget* boldnessRow = column->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* boldnessColumn = boldnessRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* boldness = boldnessColumn->addChild(new OvComboBox(QStringLiteral("lineBoldness")));
    boldness->m_items = translatedPreferenceItems(kGeneralContext, kBoldnessItems);
    boldness->m_accessibleName = trGeneral(kBoldnessName);
    spacer(boldnessColumn);
    spacer(boldnessRow, kPreviewGap, 20);
    spacer(boldnessRow);
    column->addChild(new OvWidget(OvWidget::Frame, QStringLiteral("line_3")));

    column->addChild(new OvLabel(QStringLiteral("networkSettingsLabel")))->m_text = trGeneral(kNetworkText);
    column->addChild(new OvLabel(QStringLiteral("proxySettings")))->m_text = proxyLinkHtml();
    spacer(column);
}

// One opener for the whole process, shared by the pages and empty until setProxyDialogOpener fills
// it. Being a static inside a function, it can be set before any page exists.
MPreferencePageGeneral::ProxyDialogOpener& proxyDialogOpener()
{
    static MPreferencePageGeneral::ProxyDialogOpener opener;
    return opener;
}

// The proxy dialog runs modally on the stack and applies its choice itself.
void runProxyDialog(QWidget* parent)
{
    MConfigureProxy dialog(parent);
    dialog.exec();
}

} // namespace

void MPreferencePageGeneral::setProxyDialogOpener(ProxyDialogOpener opener)
{
    proxyDialogOpener() = std::move(opener);
}

// The order matters: createForm makes the records and widgets that later lines look up, m_preview
// must be set before loadFromPreferences draws into it, and the scheme callback comes last because
// it draws there as well.
MPreferencePageGeneral::MPreferencePageGeneral(MPreferences* editedPreferences, QWidget* parent)
    : MPreferencePage(editedPreferences, parent)
{
    createForm(generalPageHooks(), &buildGeneralRecords);
    m_preview = findChild<MPrintableWidget*>(QStringLiteral("diagramPreview"));
    // A form without a widget of this name still gets a preview, so m_preview is not null when
    // updateLineSample uses it. The page is its parent and deletes it.
    if (!m_preview) {
        m_preview = new MPrintableWidget(this);
        m_preview->setObjectName(QStringLiteral("diagramPreview"));
    }
    m_preview->setSizeHintMargin(kPreviewMargin);
    m_preview->setLightMode(MLightBackgroundFrame::kFollowScheme);
    // The switch is hidden but stays in use as a record: its value is still loaded, and
    // restoreDefaults still resets it.
    record("showNotifications")->setVisible(false);
    loadFromPreferences();
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings"))) {
        refreshLabelText(link);
        link->installEventFilter(this);
    }
    QtCompat::onColorSchemeChanged(this, [this] { updateColors(); });
}

MPreferencePageGeneral::~MPreferencePageGeneral() = default;

// Showing the record is no choice of the user's: the combos' signals stay
// quiet, so that opening the page never applies or stores a colour scheme.
void MPreferencePageGeneral::loadFromPreferences()
{
    const MPreferences& edited = *editedPreferences;
    OvWidget* scheme = record("colorSchemeCombo");
    OvWidget* merge = record("mergeMethodCombo");
    OvWidget* boldness = record("lineBoldness");
    // blockSignals returns the former state. Putting that back at the end, instead of plain false,
    // keeps a block that a caller may have set already.
    const bool schemeBlocked = scheme->blockSignals(true);
    const bool mergeBlocked = merge->blockSignals(true);
    const bool boldnessBlocked = boldness->blockSignals(true);

    // Only the "windows11" style follows a dark choice: elsewhere the combo
    // shows what the application looks like and the stored choice stays.
    if (MGlobalObject::isNotWindows11Style()) {
        scheme->setCurrentIndex(MPreferences::kColorSchemeLight);
        scheme->setEnabled(false);
        record("colorSchemeLabel")->setEnabled(false);
    } else {
        // A stored value that is neither light nor dark is shown as the system choice, while
        // edited.colorScheme itself stays as it was.
        const int choice = edited.colorScheme;
        scheme->setCurrentIndex(choice == MPreferences::kColorSchemeLight || choice == MPreferences::kColorSchemeDark
                                    ? choice
                                    : MPreferences::kColorSchemeSystem);
    }
    // A value other than 0 counts as on here; the slots write back just 1 or 0.
    record("printPageNumbers")->setChecked(edited.pageNum != 0);
    record("checkForUpdates")->setChecked(edited.autoCheckForUpdates != 0);
    record("showNotifications")->setChecked(edited.showNotifications != 0);
    // The factors are compared with a tolerance, since a stored double may differ in its last
    // digits. A thickness that matches no item, such as 1.7, leaves the combo on its present item
    // and the edited value untouched; the sample is still drawn with 1.7.
    for (int index = 0; index < int(std::size(kLineThicknessOfItem)); ++index) {
        if (nearlyEqual(edited.lineThickness, kLineThicknessOfItem[index], kStandardToleranceFactor)) {
            boldness->setCurrentIndex(index);
            break;
        }
    }
    // A merge method out of range is not passed on to the combo, which then keeps the item it had.
    if (edited.mergeMethod >= MPreferences::kMergeGroupSimilar && edited.mergeMethod <= MPreferences::kMergeAsk)
        merge->setCurrentIndex(edited.mergeMethod);

    boldness->blockSignals(boldnessBlocked);
    merge->blockSignals(mergeBlocked);
    scheme->blockSignals(schemeBlocked);
    // No boldness slot ran while the signals were blocked, so the sample has to be brought up to
    // date by hand.
    updateLineSample();
}

// Builds a new graph on each call and scales that one, so factors from earlier choices never pile
// up. The caller owns the result.
std::unique_ptr<MGeometryGraph> MPreferencePageGeneral::lineSample(double factor, bool dark)
{
    auto graph = std::make_unique<MGeometryGraph>(kSampleXMin, kSampleXMax, kSampleYMin, kSampleYMax,
                                                  kSamplePlotHeight, kSamplePlotWidth, 0, 1, 1, 0, CString(), 1, 1, 0);
    graph->graphFunction(MExpression(kSampleCurve), kSampleCurveColour, kSampleMarkColour, 1, 1, 1, 1, kSampleStep);
    graph->moveCornerToOrigin(MGeometryElement::TopLeft);
    graph->scaleLineWidths(factor);
    if (dark) {
        // Grey goes over the whole drawing first, then the axes and the curve get their own
        // colours. In the reverse order the grey would cover them.
        graph->setColorRecursively(kDarkSampleColour, std::nullopt, true);
        const std::pair<const char*, int> parts[] = {
            {"X-Axis Group", kDarkAxesColour}, {"Y-Axis Group", kDarkAxesColour}, {"Curve", kSampleCurveColour}};
        for (const auto& [name, colour] : parts) {
            // A name that finds nothing, or finds an element that is not an MShape, gives a null
            // pointer and is skipped; that part then stays grey.
            if (auto* part = dynamic_cast<MShape*>(graph->findElement(CString(name), true)))
                part->setColorRecursively(colour, std::nullopt, true);
        }
    }
    return graph;
}

// Widths in a new graph already contain the live thickness, so the sample is scaled by the
// quotient. With 1.4 live and 2.0 edited the factor is about 1.43; with equal values it is 1. A
// live value of 0 or less gives 1 and avoids the division.
void MPreferencePageGeneral::updateLineSample()
{
    const double live = currentPreferences().lineThickness;
    const double factor = live > 0.0 ? editedPreferences->lineThickness / live : 1.0;
    // release() gives up ownership here, which leaves the new graph to the preview.
    m_preview->setGeometryElement(lineSample(factor, MGlobalObject::isDarkMode()).release());
}

// An index that is neither light nor dark, including the -1 of a combo without a selection, is
// stored as the system choice. The edited value is written before the scheme is applied, so code
// that runs because of the change finds it up to date.
void MPreferencePageGeneral::on_colorSchemeCombo_currentIndexChanged(int index)
{
    const int choice = index == MPreferences::kColorSchemeLight || index == MPreferences::kColorSchemeDark
                           ? index
                           : MPreferences::kColorSchemeSystem;
    editedPreferences->colorScheme = choice;
    MGlobalObject::applyColorScheme(choice);
}

void MPreferencePageGeneral::on_printPageNumbers_clicked(bool checked)
{
    editedPreferences->pageNum = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_checkForUpdates_clicked(bool checked)
{
    editedPreferences->autoCheckForUpdates = checked ? 1 : 0;
}

// Ignores -1, which a cleared combo reports, and indexes beyond the table. Index 1, for example,
// stores 1.4 and redraws the sample; the live thickness is not changed here, which is why the
// quotient in updateLineSample moves away from 1.
void MPreferencePageGeneral::on_lineBoldness_currentIndexChanged(int index)
{
    if (index < 0 || index >= int(std::size(kLineThicknessOfItem)))
        return;
    editedPreferences->lineThickness = kLineThicknessOfItem[index];
    updateLineSample();
}

// An index outside the range, such as -1, keeps the method chosen before.
void MPreferencePageGeneral::on_mergeMethodCombo_currentIndexChanged(int index)
{
    if (index >= MPreferences::kMergeGroupSimilar && index <= MPreferences::kMergeAsk)
        editedPreferences->mergeMethod = index;
}

void MPreferencePageGeneral::on_showNotifications_clicked(bool checked)
{
    editedPreferences->showNotifications = checked ? 1 : 0;
}

void MPreferencePageGeneral::on_proxySettings_linkActivated(const QString&)
{
    openProxySettings();
}

// The link, the keyboard and the record's change notice all end up here, so an installed opener
// replaces the dialog for each of them.
void MPreferencePageGeneral::openProxySettings()
{
    if (proxyDialogOpener())
        proxyDialogOpener()(this);
    else
        runProxyDialog(this);
}

// The colours of the sample are fixed when it is built, so after a change of scheme it has to be
// built again, not just repainted.
void MPreferencePageGeneral::updateColors()
{
    if (auto* link = findChild<QLabel*>(QStringLiteral("proxySettings")))
        refreshLabelText(link);
    updateLineSample();
}

// Gives the focused link the keys of a button. Returning true stops the key there; other events go
// on to the label, since QObject::eventFilter returns false.
bool MPreferencePageGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == findChild<QLabel*>(QStringLiteral("proxySettings")) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // listed.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            openProxySettings();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Finds the slot by object name and calls it as a Qt signal would. The int argument is ignored:
// the state is read from the page's own record, so that record must hold the new value before this
// call. A record for which ownRecord finds no match is ignored.
void MPreferencePageGeneral::formWidgetChanged(OvWidget* changed, int)
{
    OvWidget* own = ownRecord(changed);
    if (!own)
        return;
    const QString& name = changed->m_objectName;
    if (name == QLatin1String("colorSchemeCombo"))
        on_colorSchemeCombo_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("printPageNumbers"))
        on_printPageNumbers_clicked(own->isChecked());
    else if (name == QLatin1String("checkForUpdates"))
        on_checkForUpdates_clicked(own->isChecked());
    else if (name == QLatin1String("lineBoldness"))
        on_lineBoldness_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("mergeMethodCombo"))
        on_mergeMethodCombo_currentIndexChanged(own->currentIndex());
    else if (name == QLatin1String("showNotifications"))
        on_showNotifications_clicked(own->isChecked());
    else if (name == QLatin1String("proxySettings"))
        on_proxySettings_linkActivated(QString());
}

// The scheme reaches the application only through the combo's own change,
// as when the user picks it.
void MPreferencePageGeneral::restoreDefaults()
{
    MPreferences defaults;
    defaults.setDefaults();
    // Has to be read before loadFromPreferences moves the combo to the default.
    const int oldIndex = record("colorSchemeCombo")->currentIndex();
    // Copies just the fields this page edits; the rest of editedPreferences belongs to other pages
    // and must not be reset here.
    editedPreferences->colorScheme = defaults.colorScheme;
    editedPreferences->pageNum = defaults.pageNum;
    editedPreferences->autoCheckForUpdates = defaults.autoCheckForUpdates;
    editedPreferences->showNotifications = defaults.showNotifications;
    editedPreferences->lineThickness = defaults.lineThickness;
    editedPreferences->mergeMethod = defaults.mergeMethod;
    loadFromPreferences();
    const int newIndex = record("colorSchemeCombo")->currentIndex();
    // Loading blocks the combo's signals, so the slot is called by hand, and just when the shown
    // item has changed. With the default already showing, no scheme is applied again. A disabled
    // combo is left out, because its item does not stand for the stored choice.
    if (newIndex != oldIndex && record("colorSchemeCombo")->isEnabled())
        on_colorSchemeCombo_currentIndexChanged(newIndex);
}
