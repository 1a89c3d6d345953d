/*
 * Builds a small viewer around one MPrintableWidget and prints from it. The constructor has the
 * form create and name its widgets, then connects the controls and the preview in both directions,
 * so a change on either side shows on the other. The print button is connected by its object name
 * instead. Printing runs in a fixed order: the dialog sets up the printer, the output is prepared,
 * a context draws the preview or a test page, and the output is committed after the context is
 * gone.
 */
#include "view/MPrintableWidgetGroup.h"

#include "core/FileReplacement.h"
#include "math/values/MDrawContext.h"
#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "view/MPrintableWidget.h"
#include "view/PrinterFileOutput.h"
#include "view/printtests/PrintTestPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves as translation context and as the viewer's default object name. It has to stay equal to
// the literal in the QT_TRANSLATE_NOOP entries below, or their translations would be looked up
// under another context.
const char* const kViewerContext = "MPrintableWidgetGroup";

// A free function, because the form struct is no QObject and has no tr() of its own. Without a
// matching translation Qt returns the source text, so the labels are then in English.
QString viewerTr(const char* text)
{
    return QCoreApplication::translate(kViewerContext, text);
}

constexpr int kViewerDarkScheme = 2;

// The test-page combo in index order; the printing code knows the entries
// by these indices (PrintTests::Entry).
constexpr const char* kPrintTestEntries[PrintTests::kEntryCount] = {
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Current view"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Base font sampler"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Symbol font sampler"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Variable font sampler"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MNumber size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MTerm size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression basic size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression functions 1 check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression functions 2 check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression functions 3 check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression subscripts"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression: MMatrix"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression: MSummation"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression: MIntegral"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MExpression: MEvaluation"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MEquation size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MInequality size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MFancyText size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Simple MMathObjects"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MGraph"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Line graph & compound ineq"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MShape size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MShape 2 size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MVerticalList size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "Geo Graphs check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "MMathList size check"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "All tests above"),
    QT_TRANSLATE_NOOP("MPrintableWidgetGroup", "StyleStrategy sampler"),
};

// The dark variant differs by a suffix that starts with a space: "Save SVG" gives
// ":/res/Toolbar/Save SVG.svg" or ":/res/Toolbar/Save SVG Dark.svg".
QString viewerIconPath(const char* name, bool dark)
{
    return QStringLiteral(":/res/Toolbar/%1%2.svg").arg(QLatin1String(name), dark ? QStringLiteral(" Dark") : QString());
}

} // namespace

// The viewer's form: its widgets are Qt children of the viewer and go with
// it; the record only remembers where they are.
struct MPrintableWidgetGroupUi
{
    QHBoxLayout* horizontalLayout_4 = nullptr;
    MPrintableWidget* printableWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpinBox* zoom = nullptr;
    QToolButton* copyToClipboard = nullptr;
    QToolButton* saveSVG = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QCheckBox* boundingBox = nullptr;
    QCheckBox* grid = nullptr;
    QLabel* size = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QComboBox* printTestCombo = nullptr;
    QToolButton* printButton = nullptr;

    // Creates the widgets and fills the pointers above, which are null until then, so it has to
    // run before anything else touches the form. It is meant for one call per viewer: a second
    // would create another set of widgets.
    void setupUi(QWidget* viewer)
    {
        // A name that the viewer already has is kept.
        if (viewer->objectName().isEmpty())
            viewer->setObjectName(QLatin1String(kViewerContext));
        viewer->resize(841, 433);
        viewer->setWindowTitle(viewerTr("MPrintable Viewer"));

        horizontalLayout_4 = new QHBoxLayout(viewer);
        horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
        printableWidget = new MPrintableWidget(viewer);
        printableWidget->setObjectName(QStringLiteral("printableWidget"));
        QSizePolicy previewPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // The control column has no stretch factor, so the width that the window gains goes to the
        // preview.
        previewPolicy.setHorizontalStretch(1);
        previewPolicy.setVerticalStretch(1);
        printableWidget->setSizePolicy(previewPolicy);
        horizontalLayout_4->addWidget(printableWidget);

        // Created without a parent, because horizontalLayout_4 is already the viewer's own layout;
        // addLayout() at the end adopts this one, as it does the rows inside it.
        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        zoom = new QSpinBox(viewer);
        zoom->setObjectName(QStringLiteral("zoom"));
        zoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        zoom->setMinimumWidth(60);
        zoom->setToolTip(viewerTr("Zoom"));
        zoom->setStatusTip(viewerTr("Change the zoom level"));
        zoom->setSuffix(viewerTr("%"));
        // The range has to come before the value: a new QSpinBox ends at 99 and would cut 100 down
        // to 99. Sharing the limits with the preview's wheel handler means that a zoom reached by
        // wheel fits the box and is not clamped and sent back changed.
        zoom->setRange(MPrintableWidget::kMinZoom, MPrintableWidget::kMaxZoom);
        zoom->setSingleStep(25);
        zoom->setValue(100);
        horizontalLayout->addWidget(zoom);
        copyToClipboard = new QToolButton(viewer);
        copyToClipboard->setObjectName(QStringLiteral("copyToClipboard"));
        copyToClipboard->setToolTip(viewerTr("Copy to clipboard as bitmap"));
        // The form starts with the light icons; applyColorScheme() replaces them at the end of the
        // viewer's constructor.
        copyToClipboard->setIcon(QIcon(viewerIconPath("Copy", false)));
        horizontalLayout->addWidget(copyToClipboard);
        saveSVG = new QToolButton(viewer);
        saveSVG->setObjectName(QStringLiteral("saveSVG"));
        saveSVG->setToolTip(viewerTr("Save as SVG"));
        saveSVG->setIcon(QIcon(viewerIconPath("Save SVG", false)));
        horizontalLayout->addWidget(saveSVG);
        // The expanding spacer takes the spare width, which keeps the zoom box and the two buttons
        // together at the start of the row.
        horizontalLayout->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        verticalLayout->addLayout(horizontalLayout);

        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        boundingBox = new QCheckBox(viewerTr("Bounding box"), viewer);
        boundingBox->setObjectName(QStringLiteral("boundingBox"));
        boundingBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        boundingBox->setToolTip(viewerTr("Draw the bounding box"));
        boundingBox->setStatusTip(viewerTr("Draw a bounding box around the number's ascent and descent"));
        horizontalLayout_3->addWidget(boundingBox);
        grid = new QCheckBox(viewerTr("Grid"), viewer);
        grid->setObjectName(QStringLiteral("grid"));
        horizontalLayout_3->addWidget(grid);
        verticalLayout->addLayout(horizontalLayout_3);

        size = new QLabel(viewer);
        size->setObjectName(QStringLiteral("size"));
        size->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        size->setMinimumWidth(100);
        size->setToolTip(viewerTr("Height (ascent / descent) and width"));
        size->setStatusTip(viewerTr("Displays the Height (ascent / descent) and width"));
        verticalLayout->addWidget(size);

        horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        printTestCombo = new QComboBox(viewer);
        printTestCombo->setObjectName(QStringLiteral("printTestCombo"));
        printTestCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The row of an entry is its index in the table, and on_printButton_clicked() hands that
        // row straight to the printing code. Sorting the combo or inserting a row here would print
        // the wrong page.
        for (const char* entry : kPrintTestEntries)
            printTestCombo->addItem(viewerTr(entry));
        printTestCombo->setCurrentIndex(PrintTests::kCurrentView);
        horizontalLayout_2->addWidget(printTestCombo);
        printButton = new QToolButton(viewer);
        printButton->setObjectName(QStringLiteral("printButton"));
        printButton->setIcon(QIcon(viewerIconPath("Print", false)));
        horizontalLayout_2->addWidget(printButton);
        verticalLayout->addLayout(horizontalLayout_2);
        // Takes the spare height, so that the controls stay at the top of the column.
        verticalLayout->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_4->addLayout(verticalLayout);

        // Each call puts its second widget directly after its first, which chains zoom, bounding
        // box, test combo and print button.
        QWidget::setTabOrder(zoom, boundingBox);
        QWidget::setTabOrder(boundingBox, printTestCombo);
        QWidget::setTabOrder(printTestCombo, printButton);
        // Connects on_printButton_clicked() to the child named "printButton", so it has to come
        // after the names are set. Renaming that object or the slot would leave the button dead,
        // and an explicit connect() beside this one would print twice.
        QMetaObject::connectSlotsByName(viewer);
    }
};

MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<MPrintableWidgetGroupUi>())
{
    // Comes first, since the connections below need the widgets that it creates.
    m_ui->setupUi(this);
    MPrintableWidget* preview = m_ui->printableWidget;

    // The setter also has an overload without arguments, so qOverload picks the one that takes the
    // state. The toggled signal also reports changes made by code, unlike clicked.
    connect(m_ui->boundingBox, &QCheckBox::toggled, preview,
            qOverload<bool>(&MPrintableWidget::setDrawBoundingBox));
    connect(m_ui->grid, &QCheckBox::toggled, preview, qOverload<bool>(&MPrintableWidget::setDrawGrid));
    connect(m_ui->zoom, &QSpinBox::valueChanged, preview, qOverload<int>(&MPrintableWidget::setZoom));
    connect(m_ui->copyToClipboard, &QToolButton::clicked, preview, &MPrintableWidget::copyToClipboard);
    connect(m_ui->saveSVG, &QToolButton::clicked, preview, &MPrintableWidget::saveSVG);
    // The preview's setters ignore an unchanged value, so a change made on
    // either side passes back once and stops.
    connect(preview, &MPrintableWidget::sizeChanged, m_ui->size, &QLabel::setText);
    // A wheel step from 100 to 125 sets the spin box to 125; its valueChanged calls setZoom(125),
    // which finds m_zoom already at 125 and returns.
    connect(preview, &MPrintableWidget::zoomChanged, m_ui->zoom, &QSpinBox::setValue);
    connect(preview, &MPrintableWidget::drawBoundingBoxChanged, m_ui->boundingBox, &QCheckBox::setChecked);
    connect(preview, &MPrintableWidget::drawGridChanged, m_ui->grid, &QCheckBox::setChecked);
    QtCompat::onColorSchemeChanged(this, [this] { applyColorScheme(MGlobalObject::systemColorScheme()); });

    // The preview holds the state, so the controls take their first values from it and not the
    // other way round.
    m_ui->boundingBox->setChecked(preview->isBoundingBoxShown());
    m_ui->grid->setChecked(preview->isGridShown());
    m_ui->zoom->setValue(preview->zoom());
    applyColorScheme(MGlobalObject::systemColorScheme());
}

// Defined here because the header only declares MPrintableWidgetGroupUi, and the unique_ptr needs
// the complete type to delete it.
MPrintableWidgetGroup::~MPrintableWidgetGroup() = default;

MPrintableWidget* MPrintableWidgetGroup::printableWidget() const
{
    return m_ui->printableWidget;
}

// Sets the same three icons by the same names as setupUi(). A further button with an icon needs a
// line in both places, or it would keep its light icon in the dark scheme.
void MPrintableWidgetGroup::applyColorScheme(int colorScheme)
{
    const bool dark = colorScheme == kViewerDarkScheme;
    m_ui->printButton->setIcon(QIcon(viewerIconPath("Print", dark)));
    m_ui->copyToClipboard->setIcon(QIcon(viewerIconPath("Copy", dark)));
    m_ui->saveSVG->setIcon(QIcon(viewerIconPath("Save SVG", dark)));
}

void MPrintableWidgetGroup::on_printButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choices into the printer, which is why the output below is
    // created after it has been accepted.
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printed to a file, the pages are written aside and replace the old
    // file only when complete.
    PrinterFileOutput output(printer);
    // If the output is not ready nothing is drawn, and control goes on to commit(), whose result
    // decides whether a warning appears.
    if (output.isReady()) {
        // The context's painter ends with it, which completes the job.
        MDrawContext context(&printer);
        // A printer that could not start its job has nothing to draw on;
        // the platform has said why.
        if (!context.painter()->isActive())
            return;
        const int index = m_ui->printTestCombo->currentIndex();
        // The current view is centred on the page, because renderInto() takes its area from the
        // printer that the context paints on. It keeps the preview's zoom and drag offset, and the
        // bounding box and grid are printed too when they are shown.
        if (index == PrintTests::kCurrentView)
            m_ui->printableWidget->renderInto(context, true);
        else
            PrintTests::printEntry(context, index);
    }
    QString error;
    // Has to stay outside the block above: there the context would still be alive and the job
    // unfinished when the new file replaces the old one.
    if (!output.commit(&error))
        QMessageBox::warning(this, globalObject.programInfo.m_trFullName,
                             fileNotWrittenText(output.targetPath(), error));
}
