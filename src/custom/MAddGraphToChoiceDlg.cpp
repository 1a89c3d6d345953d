/*
 * Edits the graph of one answer choice in the dialog's own copy, m_graph, and shows the result in
 * a preview. The form is described twice, as Qt widgets and as records, and object names tie the
 * two together. The constructor builds the form first, then the host that links the option
 * controls to m_graph.m_settings, and then draws. An edit reaches redrawPreview from the settings,
 * the element list or the two placement buttons. The list holds its own rows, which graph()
 * gathers into m_graph before it hands out a copy.
 */
#include "custom/MAddGraphToChoiceDlg.h"

#include "catalog/MFormHooks.h"
#include "core/SystemHelpers.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/UserGraphOptionsGroup.h"
#include "custom/UserGraphWindowHost.h"
#include "math/display/MMathList.h"
#include "model/OvForm.h"
#include "view/DialogFormParts.h"
#include "view/MPrintableWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

namespace {

// One string is the dialog's object name, the form's context, the translation context and the name
// the hooks are set under, so changing it also cuts the texts off from their translations.
const char* const kChoiceGraphContext = "MAddGraphToChoiceDlg";
constexpr int kChoicePreviewWidth = 397;
constexpr int kChoicePreviewHeight = 291;

QString choiceGraphTr(const char* text)
{
    return QCoreApplication::translate(kChoiceGraphContext, text);
}

// The pointers own nothing: the widgets belong to the dialog through Qt's parent chain. The object
// names given in setupUi must match those in buildChoiceGraphRecords and in the constructor's
// formWidget calls.
struct ChoiceGraphUi
{
    QHBoxLayout* topRow = nullptr;
    QVBoxLayout* leftColumn = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* above = nullptr;
    QRadioButton* below = nullptr;
    UserGraphOptionsUi options;
    QLabel* label_7 = nullptr;
    MUserGraphElementListWidget* graphElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* preview = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kChoiceGraphContext));
        dialog->resize(MAddGraphToChoiceDlg::kFirstWidth, MAddGraphToChoiceDlg::kFirstHeight);
        dialog->setWindowTitle(choiceGraphTr("Insert Graph"));
        auto* page = new QVBoxLayout(dialog);
        topRow = new QHBoxLayout;
        leftColumn = new QVBoxLayout;

        groupBox = new QGroupBox(choiceGraphTr("Mode"), dialog);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        auto* modes = new QVBoxLayout(groupBox);
        above = new QRadioButton(choiceGraphTr("Place the graph above the text for the choice"), groupBox);
        above->setObjectName(QStringLiteral("above"));
        below = new QRadioButton(choiceGraphTr("Place the graph below the text for the choice"), groupBox);
        below->setObjectName(QStringLiteral("below"));
        // Below is the starting choice, as in the records. The two radio buttons exclude each
        // other because they share a parent and are in no button group.
        below->setChecked(true);
        modes->addWidget(above);
        modes->addWidget(below);
        leftColumn->addWidget(groupBox);
        leftColumn->addWidget(options.setupUi(dialog, kChoiceGraphContext));

        label_7 = new QLabel(choiceGraphTr("Add to the graph"), dialog);
        label_7->setObjectName(QStringLiteral("label_7"));
        leftColumn->addWidget(label_7);
        graphElements = new MUserGraphElementListWidget(dialog);
        graphElements->setObjectName(QStringLiteral("graphElements"));
        leftColumn->addWidget(graphElements, 1);
        leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        topRow->addLayout(leftColumn);

        scrollArea = new QScrollArea(dialog);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setWidgetResizable(true);
        preview = new MPrintableWidget;
        preview->setObjectName(QStringLiteral("preview"));
        preview->setGeometry(0, 0, kChoicePreviewWidth, kChoicePreviewHeight);
        preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        scrollArea->setWidget(preview);
        topRow->addWidget(scrollArea, 1);
        page->addLayout(topRow, 1);

        buttonBox = addDialogButtons(dialog, page,
                                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        // Must come last: it matches slots such as on_above_clicked only with children that
        // already exist and have their object names.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// Defined above the setter that receives it, because globals in one file are initialised in the
// order they are written.
MFormHooks choiceGraphDlgHooks;
const MFormHooksSetter kChoiceGraphHooksSetter(kChoiceGraphContext, choiceGraphDlgHooks,
                                               &createDialogQtForm<ChoiceGraphUi, QDialog, false>,
                                               &freeQtFormObject);

// Describes in records the form that setupUi builds in widgets. The preview has no record of its
// own; the constructor gets it through formWidget.
void buildChoiceGraphRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kChoiceGraphContext);
    form.m_title = choiceGraphTr("Insert Graph");
    form.m_context = QLatin1String(kChoiceGraphContext);
    OvWidget* row = form.addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* column = row->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));

    OvWidget* mode = column->addChild(new OvGroupBox(QStringLiteral("groupBox")));
    mode->m_text = choiceGraphTr("Mode");
    OvWidget* modes = mode->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const auto& [name, text, checked] :
         {std::tuple{"above", "Place the graph above the text for the choice", false},
          std::tuple{"below", "Place the graph below the text for the choice", true}}) {
        OvWidget* radio = modes->addChild(new OvRadioButton(QLatin1String(name)));
        radio->m_text = choiceGraphTr(text);
        radio->m_checked = checked;
        radio->m_groupName = QStringLiteral("auto:groupBox#0");
        form.addToGroup(radio);
    }
    addUserGraphOptionsRecords(column, kChoiceGraphContext);
    column->addChild(new OvLabel(QStringLiteral("label_7")))->m_text = choiceGraphTr("Add to the graph");
    column->addChild(new OvWidget(OvWidget::Container, QStringLiteral("graphElements")))->m_className =
        QStringLiteral("MUserGraphElementListWidget");
    column->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));
    row->addChild(new OvWidget(OvWidget::Container, QStringLiteral("scrollArea")))->m_className =
        QStringLiteral("QScrollArea");
}

} // namespace

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent)
    : MAddGraphDlg(parent)
{
    // Has to run here and not in the base constructor, where the object is not yet a
    // MAddGraphToChoiceDlg and Qt would not see its slots. The widgets below are looked up in the
    // form it makes.
    buildForm(choiceGraphDlgHooks, &buildChoiceGraphRecords);
    m_graphElements = formWidget<MUserGraphElementListWidget>("graphElements");
    m_preview = formWidget<MPrintableWidget>("preview");

    m_host = std::make_unique<UserGraphWindowHost>(m_formObject->form(), m_graph.m_settings);
    m_host->attachList(m_graphElements, UserGraphWindowHost::kDarkBlue);
    UserGraphWindowHost::preparePreview(m_preview);
    m_host->bindSettings(kStandardInches, kStandardInches);

    // This link lasts as long as the dialog, because setGraph assigns into m_graph and does not
    // replace the settings object.
    connect(&m_graph.m_settings, &MGraphSettings::changedByUser, this, &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_graphElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);

    updateControls();
    m_graphElements->setFocus(Qt::OtherFocusReason);
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // Needs the host, so it comes before the reset. m_host is a base class member and would
    // otherwise outlive m_graph, which is destroyed first.
    m_host->storeUnitsChoice();
    // The host goes before the graph whose settings it drives.
    m_host.reset();
    // The rows go with the widget tree, after this dialog's own members.
    disconnect(m_graphElements, nullptr, this, nullptr);
}

void MAddGraphToChoiceDlg::setGraph(const MUserChoiceGraph& graph)
{
    m_graph = graph;
    m_graphElements->loadElements(m_graph.m_elements);
    updateControls();
    m_host->keepShownRanges();
    redrawPreview();
}

MUserChoiceGraph MAddGraphToChoiceDlg::graph()
{
    // Rows edited since the last call are known only to the list widget, so they are collected
    // before the copy is made; the call therefore changes m_graph.
    m_graph.m_elements = m_graphElements->elementList();
    MUserChoiceGraph edited(m_graph);
    // The shapes belong to a preview's plane that is gone.
    for (int i = 0; i < edited.m_elements.count(); ++i)
        edited.m_elements.elementAt(i)->setDrawnShape(nullptr);
    return edited;
}

void MAddGraphToChoiceDlg::showPlacement()
{
    // Any value but 0 stacks the graph under the text, as the choice does.
    if (OvWidget* radio = record(m_graph.m_bBelow != 0 ? "below" : "above"))
        radio->setChecked(true);
}

void MAddGraphToChoiceDlg::updateControls()
{
    m_graph.m_settings.updateControls();
    // Qt emits clicked for a user's press but not for setChecked, so showing the placement does
    // not run the clicked slots and adds no redraw through them.
    showPlacement();
}

void MAddGraphToChoiceDlg::redrawPreview()
{
    ++m_redraws;
    const QList<MUserGraphElementListWidget*> lists{m_graphElements};
    MGeometryGraph* plane = m_host->drawnPlane(lists);
    // The last argument is true when the text comes first: m_bBelow of 1 puts the text over the
    // graph, 0 the graph over the text.
    m_preview->setMathList(
        UserGraphWindowHost::stackedPreview(choiceGraphTr("<Choice Text>"), plane, m_graph.m_bBelow != 0));
    UserGraphWindowHost::refreshRows(lists);
}

void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph.m_bBelow = 0;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (!checked)
        return;
    m_graph.m_bBelow = 1;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    openHelpPage(HelpTopicChoiceGraph, this);
}

void MAddGraphToChoiceDlg::formWidgetChanged(OvWidget* changed, int flag)
{
    // The host is asked first, and true from it ends the handling here. The flag is only passed on
    // to the host.
    if (!changed || m_host->controlChanged(changed, flag))
        return;
    // The button's state is passed on, so a report from the button that lost its mark does
    // nothing.
    if (changed->m_objectName == QLatin1String("above"))
        on_above_clicked(changed->isChecked());
    else if (changed->m_objectName == QLatin1String("below"))
        on_below_clicked(changed->isChecked());
}
