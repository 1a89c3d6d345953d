#include "types/AddIntegersTestOptions.h"

#include "model/MDataExchange.h"
#include "model/OvForm.h"
#include "model/OvFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

IMPLEMENT_RUNTIME_CLASS(AddIntegersPanelTestGenerator, AddIntegersTestGenerator, 1)

AddIntegersTestOptions::AddIntegersTestOptions(QWidget* parent, unsigned exampleCount)
    : MStandardQueryOptions(parent)
{
    setExampleCount(exampleCount);
    buildForm();
    registerForm(this, m_form.get());
    buildQtForm(this);
    m_unbound = m_form->bindWidgets(this);
    m_rangeRecord = m_form->findWidget(QStringLiteral("operandRange"));
    m_negativesRecord = m_form->findWidget(QStringLiteral("negatives"));
    m_choicesRecord = m_form->findWidget(QStringLiteral("choices"));
    for (int maximum : kRangeMaximum)
        m_rangeRecord->addItem(QStringLiteral("1 to %1").arg(maximum));
    m_choicesRecord->setRange(kMinChoices, kMaxChoices);
    setWindowTitle(QStringLiteral("Adding Integers"));
    setupStandardWidgets();
}

AddIntegersTestOptions::~AddIntegersTestOptions()
{
    unregisterForm(this);
}

void AddIntegersTestOptions::buildForm()
{
    m_form = std::make_unique<OvForm>();
    m_form->m_objectName = QStringLiteral("AddIntegersTestOptions");
    m_form->m_title = QStringLiteral("Adding Integers");
    m_form->m_context = QStringLiteral("AddIntegersTestOptions");
    OvWidget* panes = m_form->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* left = panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* row = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    row->addChild(new OvLabel(QStringLiteral("numQuestionsLabel")));
    row->addChild(new OvLineEdit(QStringLiteral("quantity")));
    row->addChild(new OvPushButton(QStringLiteral("ok")));
    row->addChild(new OvPushButton(QStringLiteral("addContinue")));
    row->addChild(new OvPushButton(QStringLiteral("cancel")));
    OvWidget* presets = left->addChild(new OvGroupBox(QStringLiteral("presetsGroup")));
    presets->addChild(new OvPushButton(QStringLiteral("easy")));
    presets->addChild(new OvPushButton(QStringLiteral("medium")));
    presets->addChild(new OvPushButton(QStringLiteral("hard")));
    OvWidget* type = left->addChild(new OvGroupBox(QStringLiteral("typeGroup")));
    type->addChild(new OvRadioButton(QStringLiteral("freeResponse")));
    type->addChild(new OvRadioButton(QStringLiteral("multipleChoice")));
    OvWidget* own = left->addChild(new OvGroupBox(QStringLiteral("operandsGroup")));
    own->addChild(new OvLabel(QStringLiteral("rangeLabel")));
    own->addChild(new OvComboBox(QStringLiteral("operandRange")));
    own->addChild(new OvCheckBox(QStringLiteral("negatives")));
    own->addChild(new OvSlider(QStringLiteral("choices")));
    OvWidget* right = panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    right->addChild(new OvLabel(QStringLiteral("moreExamples")));
    right->addChild(new OvLineEdit(QStringLiteral("directions")));
    right->addChild(new OvWidget(OvWidget::Container, QStringLiteral("preview")));
}

void AddIntegersTestOptions::buildQtForm(QWidget* panel)
{
    auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto* panes = new QHBoxLayout(panel);
    auto* left = new QVBoxLayout;
    panes->addLayout(left);
    auto* row = new QHBoxLayout;
    left->addLayout(row);
    row->addWidget(named(new QLabel(panel), "numQuestionsLabel"));
    row->addWidget(named(new QLineEdit(panel), "quantity"));
    row->addWidget(named(new QPushButton(panel), "ok"));
    row->addWidget(named(new QPushButton(panel), "addContinue"));
    row->addWidget(named(new QPushButton(panel), "cancel"));

    auto* presets = new QGroupBox(panel);
    named(presets, "presetsGroup");
    auto* presetsLayout = new QHBoxLayout(presets);
    presetsLayout->addWidget(named(new QPushButton(presets), "easy"));
    presetsLayout->addWidget(named(new QPushButton(presets), "medium"));
    presetsLayout->addWidget(named(new QPushButton(presets), "hard"));
    left->addWidget(presets);

    auto* type = new QGroupBox(panel);
    named(type, "typeGroup");
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(named(new QRadioButton(type), "freeResponse"));
    typeLayout->addWidget(named(new QRadioButton(type), "multipleChoice"));
    left->addWidget(type);

    auto* own = new QGroupBox(QStringLiteral("Operands"), panel);
    named(own, "operandsGroup");
    auto* ownLayout = new QVBoxLayout(own);
    ownLayout->addWidget(named(new QLabel(QStringLiteral("Range of each operand"), own), "rangeLabel"));
    ownLayout->addWidget(named(new QComboBox(own), "operandRange"));
    ownLayout->addWidget(named(new QCheckBox(QStringLiteral("Allow negative operands"), own), "negatives"));
    auto* choices = new QSlider(Qt::Horizontal, own);
    ownLayout->addWidget(named(choices, "choices"));
    left->addWidget(own);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    panes->addLayout(right, 1);
    right->addWidget(named(new QLabel(panel), "moreExamples"));
    right->addWidget(named(new QLineEdit(panel), "directions"));
    right->addWidget(named(new QScrollArea(panel), "preview"), 1);
}

void AddIntegersTestOptions::exchangeData(MDataExchange& dx)
{
    MStandardQueryOptions::exchangeData(dx);
    exchangeComboIndex(dx, m_rangeRecord, m_rangeIndex);
    exchangeCheckInt(dx, m_negativesRecord, m_allowNegatives);
    exchangeSliderValue(dx, m_choicesRecord, m_choiceCount);
}

void AddIntegersTestOptions::setEasyOptions()
{
    m_rangeIndex = 0;
}

void AddIntegersTestOptions::setMediumOptions()
{
    m_rangeIndex = 1;
}

void AddIntegersTestOptions::setHardOptions()
{
    m_rangeIndex = 2;
    m_allowNegatives = 1;
}

void AddIntegersTestOptions::optionsChanged()
{
    ++m_refreshes;
    MStandardQueryOptions::optionsChanged();
}

// --- The set ----------------------------------------------------------------------------------

AddIntegersPanelTestGenerator::AddIntegersPanelTestGenerator(unsigned exampleCount)
{
    auto* panel = new AddIntegersTestOptions(nullptr, exampleCount);
    panel->setGenerator(this);
    setOptionsPanel(panel);
    pushOptions();
}

std::unique_ptr<AddIntegersPanelTestGenerator> AddIntegersPanelTestGenerator::withPanel(QWidget* parent,
                                                                                        unsigned exampleCount)
{
    auto set = std::make_unique<AddIntegersPanelTestGenerator>(exampleCount);
    if (parent)
        set->options()->setParent(parent, set->options()->windowFlags());
    return set;
}

AddIntegersTestOptions* AddIntegersPanelTestGenerator::options() const
{
    return dynamic_cast<AddIntegersTestOptions*>(existingOptionsPanel());
}

std::unique_ptr<MExpQuestion> AddIntegersPanelTestGenerator::generateQuestion()
{
    // The panel's members are the live options.
    if (const AddIntegersTestOptions* panel = options()) {
        maxOperand = AddIntegersTestOptions::kRangeMaximum[size_t(std::clamp(panel->m_rangeIndex, 0, 2))];
        setChoiceCount(panel->m_choiceCount);
    }
    return AddIntegersTestGenerator::generateQuestion();
}

bool AddIntegersPanelTestGenerator::pushOptions()
{
    AddIntegersTestGenerator::pushOptions();
    AddIntegersTestOptions* panel = options();
    if (!panel)
        return false;
    panel->m_questionType = m_multipleChoice;
    panel->m_rangeIndex = rangeIndex;
    panel->m_allowNegatives = allowNegatives;
    panel->m_choiceCount = choiceCount;
    return true;
}

bool AddIntegersPanelTestGenerator::pullOptions()
{
    AddIntegersTestOptions* panel = options();
    if (!panel)
        return false;
    m_multipleChoice = panel->m_questionType;
    rangeIndex = panel->m_rangeIndex;
    allowNegatives = panel->m_allowNegatives;
    choiceCount = panel->m_choiceCount;
    return true;
}

int AddIntegersPanelTestGenerator::builtAnswerFormat() const
{
    return MRestartGenerator::builtAnswerFormat();
}
