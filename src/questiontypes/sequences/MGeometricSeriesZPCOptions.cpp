#include "questiontypes/sequences/MGeometricSeriesZPCOptions.h"

#include "catalog/MFormHooks.h"
#include "model/MDataExchange.h"
#include "model/OvForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace geometricseriespanel {

using Panel = MGeometricSeriesZPCOptions;

// The members a preset sets; the others, the answer format among them, keep
// their values.
struct SeriesPreset
{
    int kind;
    int Panel::*given;
    int givenValue;
    int integersOnly;
};
const SeriesPreset kSeriesEasy{Panel::FiniteSum, &Panel::m_nFiniteGiven, 0, 1};
const SeriesPreset kSeriesMedium{Panel::FiniteSum, &Panel::m_nFiniteGiven, 1, 0};
const SeriesPreset kSeriesHard{Panel::NumberOfTerms, &Panel::m_nLengthGiven, 2, 0};

void applySeriesPreset(Panel& panel, const SeriesPreset& preset)
{
    panel.m_nKind = preset.kind;
    panel.*preset.given = preset.givenValue;
    panel.m_bIntegersOnly = preset.integersOnly;
}

const char* const kContext = "MGeometricSeriesZPCOptions";

const std::array<const char*, Panel::kKindCount> kKindButtons = {"IDC_EVALUATE", "IDC_FINDLENGTH", "IDC_CONVERGE",
                                                                 "IDC_EVALINFINITE", "IDC_RATIO"};
const std::array<const char*, Panel::kKindCount> kKindTexts = {
    "Evaluate a finite series given:", "Find the number of terms in a series given:",
    "Determine if an infinite series converges given:", "Evaluate an infinite series given:",
    "Find the common ratio of an infinite series given first term and sum"};

QString trSeries(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

MFormHooks& seriesFormHooks()
{
    static MFormHooks hooks;
    return hooks;
}

MQtForm* createSeriesQtForm(QWidget* panel, MFormObject* form)
{
    auto* qtForm = new MQtForm;
    Panel::setupUi(panel);
    form->form().bindWidgets(panel);
    return qtForm;
}

const MFormHooksSetter kSeriesHooksSetter(kContext, seriesFormHooks(), &createSeriesQtForm, &freeQtFormObject);

template <class W>
W* namedSeriesWidget(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace geometricseriespanel

namespace gsp = geometricseriespanel;

MGeometricSeriesZPCOptions::MGeometricSeriesZPCOptions(QWidget* parent)
    : MQueryOptions(parent)
{
    m_formObject = std::make_unique<MFormObject>(this, gsp::seriesFormHooks(), [](OvForm& form) { buildOvForm(form); });
    const std::array<QStringList, 4> items = {finiteItems(), lengthItems(), infiniteItems(), infiniteItems()};
    for (size_t i = 0; i < items.size(); ++i) {
        OvWidget* list = record(listControlNames()[i]);
        for (const QString& item : items[i])
            list->addItem(item);
    }
    setupStandardWidgets();
}

MGeometricSeriesZPCOptions::~MGeometricSeriesZPCOptions() = default;

OvForm& MGeometricSeriesZPCOptions::form()
{
    return m_formObject->form();
}

MQtForm* MGeometricSeriesZPCOptions::qtForm() const
{
    return m_formObject->qtForm();
}

OvWidget* MGeometricSeriesZPCOptions::record(const char* name)
{
    return form().findWidget(QLatin1String(name));
}

std::array<int*, MGeometricSeriesZPCOptions::kOptionCount> MGeometricSeriesZPCOptions::optionMembers()
{
    return {&m_bMultipleChoice, &m_nKind,          &m_nFiniteGiven, &m_nLengthGiven,
            &m_nConvergeGiven,  &m_nInfiniteGiven, &m_bIntegersOnly};
}

const std::array<const char*, 4>& MGeometricSeriesZPCOptions::listControlNames()
{
    static const std::array<const char*, 4> names = {"IDC_EVALCOMBO", "IDC_LENCOMBO", "IDC_CONVERGECOMBO",
                                                     "IDC_INFCOMBO"};
    return names;
}

QStringList MGeometricSeriesZPCOptions::finiteItems()
{
    return {gsp::trSeries("The related sequence"), gsp::trSeries("Sigma notation"),
            gsp::trSeries("First term, last term, common ratio"),
            gsp::trSeries("First term, last term, common ratio, number of terms"),
            gsp::trSeries("First term, common ratio, number of terms"),
            gsp::trSeries("Beginning of series, number of terms")};
}

QStringList MGeometricSeriesZPCOptions::lengthItems()
{
    return {gsp::trSeries("First term, common ratio, value of series [exponential]"),
            gsp::trSeries("Beginning of series, value of series [exponential]"),
            gsp::trSeries("Sigma notation, value of series [exponential]")};
}

QStringList MGeometricSeriesZPCOptions::infiniteItems()
{
    return {gsp::trSeries("First term, common ratio"), gsp::trSeries("Beginning of series"),
            gsp::trSeries("Sigma notation")};
}

void MGeometricSeriesZPCOptions::buildOvForm(OvForm& form)
{
    form.m_objectName = QStringLiteral("dialog");
    form.m_title = gsp::trSeries("Geometric Series");
    form.m_context = QLatin1String(gsp::kContext);
    auto add = [](OvWidget* parent, OvWidget* child, const QString& text = QString()) {
        child->m_text = text;
        return parent->addChild(child);
    };
    auto radio = [&form, &add](OvWidget* parent, const char* name, const char* group, const QString& text) {
        OvWidget* button = add(parent, new OvRadioButton(QLatin1String(name)), text);
        button->m_groupName = QLatin1String(group);
        form.addToGroup(button);
        return button;
    };
    OvWidget* panes = form.addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    OvWidget* left = panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    OvWidget* row = left->addChild(new OvWidget(OvWidget::HorizontalLayout, QString()));
    add(row, new OvLabel(QStringLiteral("numQuestionsLabel")), gsp::trSeries("Number of questions:"));
    add(row, new OvLineEdit(QStringLiteral("quantity")));
    add(row, new OvPushButton(QStringLiteral("ok")), gsp::trSeries("OK"));
    add(row, new OvPushButton(QStringLiteral("addContinue")), gsp::trSeries("Add & Continue"));
    add(row, new OvPushButton(QStringLiteral("cancel")), gsp::trSeries("Cancel"));
    OvWidget* presets = add(left, new OvGroupBox(QStringLiteral("presetsGroup")), gsp::trSeries("Preset choices"));
    add(presets, new OvPushButton(QStringLiteral("easy")), gsp::trSeries("Easy"));
    add(presets, new OvPushButton(QStringLiteral("medium")), gsp::trSeries("Medium"));
    add(presets, new OvPushButton(QStringLiteral("hard")), gsp::trSeries("Hard"));
    OvWidget* type = add(left, new OvGroupBox(QStringLiteral("typeGroup")), gsp::trSeries("Question type"));
    radio(type, "freeResponse", "questionTypeGroup", gsp::trSeries("Free response"))->m_checked = true;
    radio(type, "multipleChoice", "questionTypeGroup", gsp::trSeries("Multiple choice"));
    OvWidget* options = add(left, new OvGroupBox(QStringLiteral("groupBox_Options")), gsp::trSeries("Options"));
    add(options, new OvCheckBox(QStringLiteral("IDC_INTEGER")), gsp::trSeries("Series of integers only"));
    OvWidget* complexity =
        add(left, new OvGroupBox(QStringLiteral("groupBox_Complexity")), gsp::trSeries("Complexity"));
    for (int kind = 0; kind < kKindCount; ++kind) {
        OvWidget* button = radio(complexity, gsp::kKindButtons[size_t(kind)], "buttonGroup67",
                                 gsp::trSeries(gsp::kKindTexts[size_t(kind)]));
        if (kind == FiniteSum)
            button->m_checked = true;
        if (kind < 4)
            add(complexity, new OvComboBox(QLatin1String(listControlNames()[size_t(kind)])));
    }
    OvWidget* right = panes->addChild(new OvWidget(OvWidget::VerticalLayout, QString()));
    add(right, new OvLineEdit(QStringLiteral("directions")));
}

void MGeometricSeriesZPCOptions::setupUi(QWidget* panel)
{
    using gsp::namedSeriesWidget;
    panel->setObjectName(QLatin1String(gsp::kContext));
    panel->resize(1016, 554);
    auto* panes = namedSeriesWidget(new QHBoxLayout(panel), "horizontalLayout_MainPanes");
    auto* left = namedSeriesWidget(new QVBoxLayout, "verticalLayout_LeftPane");
    panes->addLayout(left);

    auto* row = namedSeriesWidget(new QHBoxLayout, "horizontalLayout_NumQ_OK_Add_Cancel");
    left->addLayout(row);
    row->addWidget(namedSeriesWidget(new QLabel(panel), "numQuestionsLabel"));
    auto* quantity = namedSeriesWidget(new QLineEdit(panel), "quantity");
    quantity->setFixedSize(40, 23);
    row->addWidget(quantity);
    row->addWidget(namedSeriesWidget(new QPushButton(panel), "ok"));
    row->addWidget(namedSeriesWidget(new QPushButton(panel), "addContinue"));
    row->addWidget(namedSeriesWidget(new QPushButton(panel), "cancel"));

    auto* presets = namedSeriesWidget(new QGroupBox(panel), "presetsGroup");
    auto* presetsLayout = namedSeriesWidget(new QHBoxLayout(presets), "horizontalLayout_EasyMediumHard");
    for (const char* name : {"easy", "medium", "hard"})
        presetsLayout->addWidget(namedSeriesWidget(new QPushButton(presets), name));
    left->addWidget(presets);

    auto* type = namedSeriesWidget(new QGroupBox(panel), "typeGroup");
    auto* typeLayout = namedSeriesWidget(new QHBoxLayout(type), "horizontalLayout_FreeMultChoice");
    auto* typeButtons = namedSeriesWidget(new QButtonGroup(panel), "questionTypeGroup");
    for (const char* name : {"freeResponse", "multipleChoice"}) {
        auto* button = namedSeriesWidget(new QRadioButton(type), name);
        typeButtons->addButton(button);
        typeLayout->addWidget(button);
    }
    typeButtons->buttons().first()->setChecked(true);
    left->addWidget(type);

    auto* options = namedSeriesWidget(new QGroupBox(panel), "groupBox_Options");
    auto* optionsLayout = namedSeriesWidget(new QVBoxLayout(options), "verticalLayout_2");
    optionsLayout->addWidget(namedSeriesWidget(new QCheckBox(options), "IDC_INTEGER"));
    left->addWidget(options);

    auto* complexity = namedSeriesWidget(new QGroupBox(panel), "groupBox_Complexity");
    auto* complexityLayout = namedSeriesWidget(new QVBoxLayout(complexity), "verticalLayout_6");
    auto* kinds = namedSeriesWidget(new QButtonGroup(panel), "buttonGroup67");
    const std::array<const char*, 4> blocks = {"verticalLayout", "verticalLayout_3", "verticalLayout_4",
                                               "verticalLayout_5"};
    const std::array<const char*, 4> rows = {"horizontalLayout", "horizontalLayout_2", "horizontalLayout_3",
                                             "horizontalLayout_4"};
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* button = namedSeriesWidget(new QRadioButton(complexity), gsp::kKindButtons[size_t(kind)]);
        kinds->addButton(button);
        if (kind == RatioFromSum) {
            complexityLayout->addWidget(button);
            break;
        }
        auto* block = namedSeriesWidget(new QVBoxLayout, blocks[size_t(kind)]);
        block->addWidget(button);
        auto* listRow = namedSeriesWidget(new QHBoxLayout, rows[size_t(kind)]);
        listRow->addItem(new QSpacerItem(17, 5, QSizePolicy::Fixed, QSizePolicy::Minimum));
        listRow->addWidget(namedSeriesWidget(new QComboBox(complexity), listControlNames()[size_t(kind)]));
        listRow->addItem(new QSpacerItem(40, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
        block->addLayout(listRow);
        complexityLayout->addLayout(block);
    }
    kinds->buttons().first()->setChecked(true);
    left->addWidget(complexity);
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* right = namedSeriesWidget(new QVBoxLayout, "verticalLayout_RightPane");
    panes->addLayout(right, 1);
    auto* moreRow = namedSeriesWidget(new QHBoxLayout, "horizontalLayout_MoreSamples");
    moreRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    moreRow->addWidget(namedSeriesWidget(new QLabel(panel), "moreExamples"));
    right->addLayout(moreRow);
    right->addWidget(namedSeriesWidget(new QLineEdit(panel), "directions"));
    auto* preview = namedSeriesWidget(new QScrollArea(panel), "preview");
    preview->setMinimumSize(450, 0);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right->addWidget(preview, 1);

    retranslateUi(panel);
    QMetaObject::connectSlotsByName(panel);
}

void MGeometricSeriesZPCOptions::retranslateUi(QWidget* panel)
{
    panel->setWindowTitle(gsp::trSeries("Geometric Series"));
    auto text = [panel](const char* name, const QString& value) {
        if (auto* button = panel->findChild<QAbstractButton*>(QLatin1String(name)))
            button->setText(value);
        else if (auto* label = panel->findChild<QLabel*>(QLatin1String(name)))
            label->setText(value);
        else if (auto* box = panel->findChild<QGroupBox*>(QLatin1String(name)))
            box->setTitle(value);
    };
    text("numQuestionsLabel", gsp::trSeries("Number of questions:"));
    text("ok", gsp::trSeries("OK"));
    text("addContinue", gsp::trSeries("Add && Continue"));
    text("cancel", gsp::trSeries("Cancel"));
    text("presetsGroup", gsp::trSeries("Preset Choices"));
    text("easy", gsp::trSeries("&Easy"));
    text("medium", gsp::trSeries("&Medium"));
    text("hard", gsp::trSeries("&Hard"));
    text("typeGroup", gsp::trSeries("Question Type"));
    text("freeResponse", gsp::trSeries("&Free response"));
    text("multipleChoice", gsp::trSeries("Multiple &choice"));
    text("groupBox_Options", gsp::trSeries("Options"));
    text("IDC_INTEGER", gsp::trSeries("Series of integers only"));
    text("groupBox_Complexity", gsp::trSeries("Complexity"));
    for (int kind = 0; kind < kKindCount; ++kind)
        text(gsp::kKindButtons[size_t(kind)], gsp::trSeries(gsp::kKindTexts[size_t(kind)]));
    text("moreExamples", QStringLiteral("<a href=\"More\">%1</a>").arg(gsp::trSeries("More samples")));
}

void MGeometricSeriesZPCOptions::exchangeData(MDataExchange& dx)
{
    MQueryOptions::exchangeData(dx);
    exchangeTextInt(dx, record("quantity"), m_quantity);
    exchangeRadioIndex(dx, record("freeResponse"), m_bMultipleChoice);
    exchangeRadioIndex(dx, record("IDC_EVALUATE"), m_nKind);
    exchangeComboIndex(dx, record("IDC_EVALCOMBO"), m_nFiniteGiven);
    exchangeComboIndex(dx, record("IDC_LENCOMBO"), m_nLengthGiven);
    exchangeComboIndex(dx, record("IDC_CONVERGECOMBO"), m_nConvergeGiven);
    exchangeComboIndex(dx, record("IDC_INFCOMBO"), m_nInfiniteGiven);
    exchangeCheckInt(dx, record("IDC_INTEGER"), m_bIntegersOnly);
}

void MGeometricSeriesZPCOptions::updateControlStates()
{
    updateData(true);
    for (int kind = 0; kind < int(listControlNames().size()); ++kind)
        record(listControlNames()[size_t(kind)])->setEnabled(kind == m_nKind);
    // Integers only shapes the finite series; the infinite ones need ratios
    // below 1, which are never integers.
    OvWidget* integers = record("IDC_INTEGER");
    const bool finite = m_nKind == FiniteSum || m_nKind == NumberOfTerms;
    if (!finite) {
        m_bIntegersOnly = 0;
        integers->setChecked(false);
    }
    integers->setEnabled(finite);
}

void MGeometricSeriesZPCOptions::optionsChanged()
{
    updateControlStates();
    updateData(true);
    updateExamples();
}

void MGeometricSeriesZPCOptions::setEasyOptions()
{
    gsp::applySeriesPreset(*this, gsp::kSeriesEasy);
}

void MGeometricSeriesZPCOptions::setMediumOptions()
{
    gsp::applySeriesPreset(*this, gsp::kSeriesMedium);
}

void MGeometricSeriesZPCOptions::setHardOptions()
{
    gsp::applySeriesPreset(*this, gsp::kSeriesHard);
}
