/*
 * Edits the graph of a question in the dialog's own copy, m_graph, with one preview for the
 * question and one for the answer key. The mode buttons store their choice through choose(),
 * called from Qt's toggled slots or from formWidgetChanged, and both previews are then redrawn.
 * Elements live in two lists: the question's appear in both previews, the answer's only in the
 * answer preview, and both need the workShape mode to appear there. graph() collects the rows of
 * both lists before it copies. Drawing needs m_host, so the redraw methods do nothing while it is
 * null.
 */
#include "custom/MAddGraphToQuestionDlg.h"

#include "catalog/MFormHooks.h"
#include "core/SystemHelpers.h"
#include "custom/MUserGraphElementListWidget.h"
#include "custom/UserGraphOptionsGroup.h"
#include "custom/UserGraphWindowHost.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/OvForm.h"
#include "view/DialogFormParts.h"
#include "view/MPrintableWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

const char* const kQuestionGraphContext = "MAddGraphToQuestionDlg";
constexpr int kQuestionPreviewWidth = 397;
constexpr int kAnswerPreviewWidth = 396;
constexpr int kPreviewHeight = 408;
constexpr int kIndent = 20;

QString questionGraphTr(const char* text)
{
    return QCoreApplication::translate(kQuestionGraphContext, text);
}

// One radio button of the mode box, used for both the Qt widgets and the records. setupUi picks
// rows by index, so a change in the order of kModes must be carried over to the indices there.
struct ModeRow
{
    const char* name;
    const char* text;
    bool indented;
    // Only the records read this name. The Qt buttons are grouped by index in setupUi: rows 0 and
    // 3 in primaryMode, 1 and 2 in workShapeMode, 4 and 5 in no group.
    const char* group;
};

// From top to bottom; the indented choices belong to the one above them.
constexpr ModeRow kModes[6] = {
    {"workShape", "The answer to the question goes on the graph", false, "primaryMode"},
    {"freeResponseOnly", "Only show the graph in free response mode", true, "workShapeMode"},
    {"always", "Always show the graph", true, "workShapeMode"},
    {"partOfQuestion", "The graph is just part of the question", false, "primaryMode"},
    {"above", "Place it above the question text", true, "auto:groupBox#0"},
    {"below", "Place it below the question text", true, "auto:groupBox#0"},
};

struct QuestionGraphUi
{
    QGroupBox* groupBox = nullptr;
    // In the order of kModes, so modes[5] is "below".
    QRadioButton* modes[6] = {};
    QButtonGroup* primaryMode = nullptr;
    QButtonGroup* workShapeMode = nullptr;
    UserGraphOptionsUi options;
    QLabel* label_7 = nullptr;
    MUserGraphElementListWidget* questionElements = nullptr;
    QScrollArea* scrollArea = nullptr;
    MPrintableWidget* questionPartPreview = nullptr;
    QLabel* answerElementsLabel = nullptr;
    MUserGraphElementListWidget* answerElements = nullptr;
    QScrollArea* scrollArea_2 = nullptr;
    MPrintableWidget* answerPartPreview = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Builds a label, an element list and a scrolled preview, and stores each in the member the
    // caller passes by reference. The returned column has no parent until the caller adds it to a
    // layout, which takes it over.
    static QVBoxLayout* addPreviewColumn(QDialog* dialog, QLabel*& label, const char* labelName,
                                         const char* labelText, MUserGraphElementListWidget*& list,
                                         const char* listName, QScrollArea*& area, const char* areaName,
                                         MPrintableWidget*& preview, const char* previewName, int previewWidth)
    {
        auto* column = new QVBoxLayout;
        label = new QLabel(questionGraphTr(labelText), dialog);
        label->setObjectName(QLatin1String(labelName));
        column->addWidget(label);
        list = new MUserGraphElementListWidget(dialog);
        list->setObjectName(QLatin1String(listName));
        column->addWidget(list);
        area = new QScrollArea(dialog);
        area->setObjectName(QLatin1String(areaName));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        preview = new MPrintableWidget;
        preview->setObjectName(QLatin1String(previewName));
        preview->setGeometry(0, 0, previewWidth, kPreviewHeight);
        preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        area->setWidget(preview);
        column->addWidget(area, 1);
        return column;
    }

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kQuestionGraphContext));
        dialog->resize(MAddGraphToQuestionDlg::kFirstWidth, MAddGraphToQuestionDlg::kFirstHeight);
        dialog->setWindowTitle(questionGraphTr("Insert Graph"));
        auto* page = new QVBoxLayout(dialog);
        auto* topRow = new QHBoxLayout;

        groupBox = new QGroupBox(questionGraphTr("Mode"), dialog);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        auto* modeColumn = new QVBoxLayout(groupBox);
        primaryMode = new QButtonGroup(dialog);
        primaryMode->setObjectName(QStringLiteral("primaryMode"));
        workShapeMode = new QButtonGroup(dialog);
        workShapeMode->setObjectName(QStringLiteral("workShapeMode"));
        for (int i = 0; i < 6; ++i) {
            const ModeRow& row = kModes[i];
            modes[i] = new QRadioButton(questionGraphTr(row.text), groupBox);
            modes[i]->setObjectName(QLatin1String(row.name));
            if (!row.indented) {
                modeColumn->addWidget(modes[i]);
            } else {
                auto* indented = new QHBoxLayout;
                indented->addItem(new QSpacerItem(kIndent, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
                indented->addWidget(modes[i]);
                modeColumn->addLayout(indented);
            }
        }
        // Two groups let one primary choice and one choice under workShape be marked at the same
        // time. Rows 4 and 5 stay ungrouped and exclude each other as radio buttons with the same
        // parent.
        primaryMode->addButton(modes[0]);
        primaryMode->addButton(modes[3]);
        workShapeMode->addButton(modes[1]);
        workShapeMode->addButton(modes[2]);
        // The starting marks are set before connectSlotsByName at the end, so they run none of the
        // dialog's toggled slots while it is still being built. With partOfQuestion marked, the
        // two choices under workShape start disabled, though one of them keeps its mark.
        modes[1]->setChecked(true);
        modes[1]->setEnabled(false);
        modes[2]->setEnabled(false);
        modes[3]->setChecked(true);
        modes[5]->setChecked(true);
        modeColumn->addStretch();
        topRow->addWidget(groupBox);
        topRow->addWidget(options.setupUi(dialog, kQuestionGraphContext));
        topRow->addStretch();
        page->addLayout(topRow);

        auto* bottomRow = new QHBoxLayout;
        bottomRow->addLayout(addPreviewColumn(dialog, label_7, "label_7", "Add to graph as part of the question:",
                                              questionElements, "questionElements", scrollArea, "scrollArea",
                                              questionPartPreview, "questionPartPreview", kQuestionPreviewWidth));
        bottomRow->addLayout(addPreviewColumn(dialog, answerElementsLabel, "answerElementsLabel",
                                              "Add to graph as the answer:", answerElements, "answerElements",
                                              scrollArea_2, "scrollArea_2", answerPartPreview, "answerPartPreview",
                                              kAnswerPreviewWidth));
        answerElementsLabel->setEnabled(false);
        answerElements->setEnabled(false);
        page->addLayout(bottomRow, 1);

        buttonBox = addDialogButtons(dialog, page,
                                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
        // Comes last because it binds the toggled slots only to children that exist by now and
        // have their object names.
        QMetaObject::connectSlotsByName(dialog);
    }
};

MFormHooks questionGraphDlgHooks;
const MFormHooksSetter kQuestionGraphHooksSetter(kQuestionGraphContext, questionGraphDlgHooks,
                                                 &createDialogQtForm<QuestionGraphUi, QDialog, false>,
                                                 &freeQtFormObject);

// Describes in records the form that setupUi builds in widgets. Names, starting marks and enabled
// states have to agree in both, since the dialog reads marks through the records and connects
// signals on the widgets.
void buildQuestionGraphRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kQuestionGraphContext);
    form.m_title = questionGraphTr("Insert Graph");
    form.m_context = QLatin1String(kQuestionGraphContext);
    OvWidget* page = form.addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* topRow = page->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));

    OvWidget* mode = topRow->addChild(new OvGroupBox(QStringLiteral("groupBox")));
    mode->m_text = questionGraphTr("Mode");
    OvWidget* modeColumn = mode->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    for (const ModeRow& row : kModes) {
        OvWidget* parent = modeColumn;
        if (row.indented) {
            parent = modeColumn->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
            OvWidget* spacer = parent->addChild(new OvWidget(OvWidget::FixedSpacer, QString()));
            spacer->m_spacerWidth = kIndent;
        }
        OvWidget* radio = parent->addChild(new OvRadioButton(QLatin1String(row.name)));
        radio->m_text = questionGraphTr(row.text);
        radio->m_groupName = QLatin1String(row.group);
        form.addToGroup(radio);
    }
    // Has to follow the loop, which creates these records. The names are taken to exist, so a row
    // renamed in kModes must be renamed here too.
    for (const char* name : {"freeResponseOnly", "partOfQuestion", "below"})
        form.findWidget(QLatin1String(name))->m_checked = true;
    for (const char* name : {"freeResponseOnly", "always"})
        form.findWidget(QLatin1String(name))->m_enabled = false;
    addUserGraphOptionsRecords(topRow, kQuestionGraphContext);
    topRow->addChild(new OvWidget(OvWidget::ExpandingSpacer, QString()));

    OvWidget* bottomRow = page->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    // The preview inside each scroll area gets no record; the constructor obtains it through
    // formWidget.
    const auto addColumn = [bottomRow](const char* labelName, const char* labelText, const char* listName,
                                       const char* areaName, bool enabled) {
        OvWidget* column = bottomRow->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
        OvWidget* label = column->addChild(new OvLabel(QLatin1String(labelName)));
        label->m_text = questionGraphTr(labelText);
        label->m_enabled = enabled;
        OvWidget* list = column->addChild(new OvWidget(OvWidget::Container, QLatin1String(listName)));
        list->m_enabled = enabled;
        list->m_className = QStringLiteral("MUserGraphElementListWidget");
        column->addChild(new OvWidget(OvWidget::Container, QLatin1String(areaName)))->m_className =
            QStringLiteral("QScrollArea");
    };
    addColumn("label_7", "Add to graph as part of the question:", "questionElements", "scrollArea", true);
    addColumn("answerElementsLabel", "Add to graph as the answer:", "answerElements", "scrollArea_2", false);
}

} // namespace

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent)
    : MAddGraphDlg(parent)
{
    // Runs in this constructor because in the base one Qt would not yet see the slots of this
    // class.
    buildForm(questionGraphDlgHooks, &buildQuestionGraphRecords);
    m_questionElements = formWidget<MUserGraphElementListWidget>("questionElements");
    m_answerElements = formWidget<MUserGraphElementListWidget>("answerElements");
    m_questionPreview = formWidget<MPrintableWidget>("questionPartPreview");
    m_answerPreview = formWidget<MPrintableWidget>("answerPartPreview");

    // Made after buildForm, which creates the form it takes, and before the first drawing. It
    // drives m_graph.m_settings, an object that stays the same because setGraph only assigns into
    // m_graph.
    m_host = std::make_unique<UserGraphWindowHost>(m_formObject->form(), m_graph.m_settings);
    UserGraphWindowHost::preparePreview(m_questionPreview);
    UserGraphWindowHost::preparePreview(m_answerPreview);

    // The choices that only mean something under another follow it.
    if (auto* workShape = findChild<QRadioButton*>(QStringLiteral("workShape"))) {
        // These links act on the widgets directly. Without a generated form there may be no radio
        // buttons to link, and then updateEnabling does the work through the records.
        for (const char* name : {"freeResponseOnly", "always"}) {
            if (auto* dependent = findChild<QRadioButton*>(QLatin1String(name)))
                connect(workShape, &QRadioButton::toggled, dependent, &QWidget::setEnabled);
        }
        connect(workShape, &QRadioButton::toggled, m_answerElements, &QWidget::setEnabled);
        if (auto* label = findChild<QLabel*>(QStringLiteral("answerElementsLabel")))
            connect(workShape, &QRadioButton::toggled, label, &QWidget::setEnabled);
    }
    if (auto* partOfQuestion = findChild<QRadioButton*>(QStringLiteral("partOfQuestion"))) {
        for (const char* name : {"above", "below"}) {
            if (auto* dependent = findChild<QRadioButton*>(QLatin1String(name)))
                connect(partOfQuestion, &QRadioButton::toggled, dependent, &QWidget::setEnabled);
        }
    }

    m_host->bindSettings(kStandardInches, kStandardInches);
    // Each list is attached with its own colour; the answer preview draws both on one plane.
    m_host->attachList(m_questionElements, UserGraphWindowHost::kDarkBlue);
    m_host->attachList(m_answerElements, UserGraphWindowHost::kRed);

    connect(&m_graph.m_settings, &MGraphSettings::changedByUser, this, &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_questionElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    // The answer's commands are drawn only over the answer preview.
    connect(m_answerElements, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);

    // The toggled links react only to a change, so marks and enabling are brought in line with
    // m_graph here, before the first drawing.
    updateControls();
    m_questionElements->setFocus(Qt::OtherFocusReason);
    redrawBothPreviews();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    // Needs the host, so it precedes the reset. m_host sits in the base class and would otherwise
    // be destroyed after m_graph.
    m_host->storeUnitsChoice();
    // The host goes before the graph whose settings it drives.
    m_host.reset();
    // The rows go with the widget tree, after this dialog's own members.
    disconnect(m_questionElements, nullptr, this, nullptr);
    // Both lists were connected to this dialog, so both are cut off. The null signal and slot
    // stand for all of them.
    disconnect(m_answerElements, nullptr, this, nullptr);
}

bool MAddGraphToQuestionDlg::isChecked(const char* name) const
{
    OvWidget* radio = record(name);
    return radio && radio->isChecked();
}

void MAddGraphToQuestionDlg::check(const char* name)
{
    if (OvWidget* radio = record(name))
        radio->setChecked(true);
}

void MAddGraphToQuestionDlg::setGraph(const MUserQuestionGraph& graph)
{
    m_graph = graph;
    // Loaded before updateControls, because checking a button there can already redraw both
    // previews, which take their elements from these lists.
    m_questionElements->loadElements(m_graph.m_questionElements);
    m_answerElements->loadElements(m_graph.m_answerElements);
    updateControls();
    m_host->keepShownRanges();
    redrawBothPreviews();
}

MUserQuestionGraph MAddGraphToQuestionDlg::graph()
{
    // m_graph learns of edited rows only here, so both lists are collected before the copy is
    // made.
    m_graph.m_questionElements = m_questionElements->elementList();
    m_graph.m_answerElements = m_answerElements->elementList();
    MUserQuestionGraph edited(m_graph);
    // The shapes belong to a preview's plane that is gone.
    for (MUserGraphElementList* list : {&edited.m_questionElements, &edited.m_answerElements}) {
        for (int i = 0; i < list->count(); ++i)
            list->elementAt(i)->setDrawnShape(nullptr);
    }
    return edited;
}

void MAddGraphToQuestionDlg::updateControls()
{
    m_graph.m_settings.updateControls();
    // Checking a bound button runs its toggled slot, which stores the same
    // value again.
    check(m_graph.m_nPlacement != MUserQuestionGraph::kWorkFigure ? "partOfQuestion" : "workShape");
    // Each check may run a slot, but that slot stores only the field of its own pair, so the
    // fields read on the following lines are still those of the loaded graph.
    check(m_graph.m_bBelow != 0 ? "below" : "above");
    check(m_graph.m_bAlwaysShow != 0 ? "always" : "freeResponseOnly");
    updateEnabling();
}

void MAddGraphToQuestionDlg::updateEnabling()
{
    const bool workFigure = isChecked("workShape");
    for (const char* name : {"freeResponseOnly", "always", "answerElementsLabel", "answerElements"}) {
        if (OvWidget* dependent = record(name))
            dependent->setEnabled(workFigure);
    }
    // Set directly as well, so that the list follows the mode even where formWidget made it
    // without a generated form.
    m_answerElements->setEnabled(workFigure);
    const bool partOfQuestion = isChecked("partOfQuestion");
    for (const char* name : {"above", "below"}) {
        if (OvWidget* dependent = record(name))
            dependent->setEnabled(partOfQuestion);
    }
}

// Whether the text comes first is read from the marks on the form and not from m_graph, so the
// marks must be up to date before a redraw.
void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    // The toggled slots are connected before the host is made and still connected after it is
    // reset, so a redraw can be asked for with no host to draw with.
    if (!m_host)
        return;
    ++m_questionRedraws;
    const QList<MUserGraphElementListWidget*> lists{m_questionElements};
    MGeometryGraph* plane = m_host->drawnPlane(lists);
    // A work figure always stands under the question's text.
    const bool textFirst = isChecked("workShape") || isChecked("below");
    m_questionPreview->setMathList(
        UserGraphWindowHost::stackedPreview(questionGraphTr("<Question Text>"), plane, textFirst));
    UserGraphWindowHost::refreshRows(lists);
}

void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    if (!m_host)
        return;
    ++m_answerRedraws;
    // Unless the answer goes on the graph there is no key to show, so the preview is blanked. The
    // answer rows stay in their list and are drawn again once workShape is marked.
    if (!isChecked("workShape")) {
        m_answerPreview->setMathList(UserGraphWindowHost::blankPreview());
        return;
    }
    // The key shows the question's commands with the answer drawn over them.
    std::unique_ptr<MGeometryGraph> plane(m_host->drawnPlane({m_questionElements, m_answerElements}));
    MMathList key;
    // The unique_ptr gives up the plane here, and the list takes it over.
    key.appendShape(plane.release());
    m_answerPreview->setMathList(key);
    // The question's rows are left to redrawQuestionPreview.
    UserGraphWindowHost::refreshRows({m_answerElements});
}

void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

// Takes the field as a pointer to member, so one method serves three settings: with
// &MUserQuestionGraph::m_bBelow and 0 it sets m_graph.m_bBelow to 0. Both previews are redrawn
// whichever field it is, since a change of m_nPlacement affects both.
void MAddGraphToQuestionDlg::choose(int MUserQuestionGraph::*field, int value)
{
    m_graph.*field = value;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_workShape_toggled(bool checked)
{
    // Choosing workShape toggles two buttons, this one on and partOfQuestion off. Only the slot of
    // the button switched on stores a value, so the pair does not write twice; the other toggled
    // slots keep the same rule.
    if (checked)
        choose(&MUserQuestionGraph::m_nPlacement, MUserQuestionGraph::kWorkFigure);
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool checked)
{
    if (checked)
        choose(&MUserQuestionGraph::m_nPlacement, MUserQuestionGraph::kPartOfQuestion);
}

void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool checked)
{
    // Stores 0 here and 1 in on_always_toggled; updateControls turns them back into marks, taking
    // any value but 0 as "always".
    if (checked)
        choose(&MUserQuestionGraph::m_bAlwaysShow, 0);
}

void MAddGraphToQuestionDlg::on_always_toggled(bool checked)
{
    if (checked)
        choose(&MUserQuestionGraph::m_bAlwaysShow, 1);
}

void MAddGraphToQuestionDlg::on_above_toggled(bool checked)
{
    // In the workShape mode this value is kept in m_graph but has no effect on the question
    // preview, which then puts the text first in any case.
    if (checked)
        choose(&MUserQuestionGraph::m_bBelow, 0);
}

void MAddGraphToQuestionDlg::on_below_toggled(bool checked)
{
    if (checked)
        choose(&MUserQuestionGraph::m_bBelow, 1);
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    openHelpPage(HelpTopicQuestionGraph, this);
}

void MAddGraphToQuestionDlg::formWidgetChanged(OvWidget* changed, int flag)
{
    // The host gets the first look at a change, and true from it ends the handling here. What
    // follows concerns only the mode buttons.
    if (!changed || m_host->controlChanged(changed, flag))
        return;
    const QString& name = changed->m_objectName;
    // Either button of a pair may be the one reported. The value is taken from the marks and not
    // from the reported name, so a button going off gives the same result as its partner going on;
    // if neither is marked, nothing is stored.
    if (name == QLatin1String("workShape") || name == QLatin1String("partOfQuestion")) {
        updateEnabling();
        if (isChecked("workShape"))
            choose(&MUserQuestionGraph::m_nPlacement, MUserQuestionGraph::kWorkFigure);
        else if (isChecked("partOfQuestion"))
            choose(&MUserQuestionGraph::m_nPlacement, MUserQuestionGraph::kPartOfQuestion);
    } else if (name == QLatin1String("freeResponseOnly") || name == QLatin1String("always")) {
        if (isChecked("freeResponseOnly"))
            choose(&MUserQuestionGraph::m_bAlwaysShow, 0);
        else if (isChecked("always"))
            choose(&MUserQuestionGraph::m_bAlwaysShow, 1);
    } else if (name == QLatin1String("above") || name == QLatin1String("below")) {
        if (isChecked("above"))
            choose(&MUserQuestionGraph::m_bBelow, 0);
        else if (isChecked("below"))
            choose(&MUserQuestionGraph::m_bBelow, 1);
    }
}
