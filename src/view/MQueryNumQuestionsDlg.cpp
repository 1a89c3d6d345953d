#include "view/MQueryNumQuestionsDlg.h"

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"
#include "platform/QtCompat.h"
#include "shell/MGlobalObject.h"
#include "view/DialogFormParts.h"
#include "view/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kQueryNumQuestionsContext = "MQueryNumQuestionsDlg";

QString queryNumQuestionsTr(const char* text)
{
    return QCoreApplication::translate(kQueryNumQuestionsContext, text);
}

// Until the caller gives the assignment's range.
constexpr int kNumQuestionsInitialBottom = 1;
constexpr int kNumQuestionsInitialTop = 100;
constexpr int kNumQuestionsDarkScheme = 2;

struct QueryNumQuestionsUi
{
    QLabel* label = nullptr;
    QLineEdit* numQuestions = nullptr;
    QLabel* errorMsg = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        auto* verticalLayout = beginDialogForm(dialog, kQueryNumQuestionsContext, QSize(305, 132),
                                               queryNumQuestionsTr("Change Assignment Length"));
        label = new QLabel(
            queryNumQuestionsTr("Enter the total number of questions you would like the\nassignment to have:"), dialog);
        label->setObjectName(QStringLiteral("label"));
        verticalLayout->addWidget(label);
        // The field takes about a third of the width, in the middle.
        auto* horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        numQuestions = new QLineEdit(dialog);
        numQuestions->setObjectName(QStringLiteral("numQuestions"));
        numQuestions->setAccessibleName(queryNumQuestionsTr("Number of questions:"));
        horizontalLayout->addWidget(numQuestions);
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->setStretch(0, 10);
        horizontalLayout->setStretch(1, 9);
        horizontalLayout->setStretch(2, 10);
        verticalLayout->addLayout(horizontalLayout);
        errorMsg = new QLabel(QStringLiteral("TextLabel"), dialog);
        errorMsg->setObjectName(QStringLiteral("errorMsg"));
        verticalLayout->addWidget(errorMsg);
        buttonBox = addOkCancelButtons(dialog, verticalLayout);
        QMetaObject::connectSlotsByName(dialog);
    }
};

const MFormHooksSetter kQueryNumQuestionsHooksSetter(kQueryNumQuestionsContext, queryNumQuestionsDlgHooks,
                                                     &createDialogQtForm<QueryNumQuestionsUi, QDialog, false>,
                                                     &freeQtFormObject);

void buildQueryNumQuestionsRecords(OvForm& form)
{
    form.m_objectName = QLatin1String(kQueryNumQuestionsContext);
    form.m_title = queryNumQuestionsTr("Change Assignment Length");
    form.m_context = QLatin1String(kQueryNumQuestionsContext);
    form.addChild(new OvLabel(QStringLiteral("label")))->m_text =
        queryNumQuestionsTr("Enter the total number of questions you would like the\nassignment to have:");
    form.addChild(new OvLineEdit(QStringLiteral("numQuestions")))->m_accessibleName =
        queryNumQuestionsTr("Number of questions:");
    form.addChild(new OvLabel(QStringLiteral("errorMsg")))->m_text = QStringLiteral("TextLabel");
}

} // namespace

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    m_formObject = std::make_unique<MFormObject>(this, queryNumQuestionsDlgHooks, &buildQueryNumQuestionsRecords,
                                                 MFormObject::WithButtonRecords);
    m_validator = new QIntValidator(kNumQuestionsInitialBottom, kNumQuestionsInitialTop, this);
    if (OvWidget* field = record("numQuestions")) {
        field->setValidator(m_validator);
        field->m_intBottom = kNumQuestionsInitialBottom;
        field->m_intTop = kNumQuestionsInitialTop;
        field->m_hasIntRange = true;
    }
    if (OvWidget* note = record("errorMsg"))
        note->setText(QString());
    updateColors(MGlobalObject::systemColorScheme());
    QtCompat::onColorSchemeChanged(this, [this] { updateColors(MGlobalObject::systemColorScheme()); });
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg() = default;

OvWidget* MQueryNumQuestionsDlg::record(const char* name) const
{
    return m_formObject->form().findWidget(QLatin1String(name));
}

QPushButton* MQueryNumQuestionsDlg::okButton() const
{
    OvWidget* ok = m_formObject->buttonRecord(MFormObject::OkButton);
    return ok ? qobject_cast<QPushButton*>(ok->m_widget.data()) : nullptr;
}

void MQueryNumQuestionsDlg::setRange(int smallest, int current, int largest)
{
    m_validator->setRange(smallest, largest);
    OvWidget* field = record("numQuestions");
    if (!field)
        return;
    field->m_intBottom = smallest;
    field->m_intTop = largest;
    field->m_hasIntRange = true;
    field->setText(QString::number(current));
    field->selectAll();
}

int MQueryNumQuestionsDlg::numQuestions() const
{
    OvWidget* field = record("numQuestions");
    bool ok = false;
    const int value = field ? field->text().toInt(&ok, 10) : 0;
    return ok ? value : 0;
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(const QString& text)
{
    QString probe = text;
    int position = 0;
    const bool acceptable = m_validator->validate(probe, position) == QValidator::Acceptable;
    if (QPushButton* ok = okButton())
        ok->setEnabled(acceptable);
    bool isNumber = false;
    const int value = text.toInt(&isNumber, 10);
    if (!acceptable && isNumber && value < m_validator->bottom())
        m_minimumNoteShown = true;
    if (m_minimumNoteShown) {
        if (OvWidget* note = record("errorMsg"))
            note->setText(queryNumQuestionsTr("Minimum is %1").arg(m_validator->bottom()));
    }
}

void MQueryNumQuestionsDlg::updateColors(int colorScheme)
{
    if (OvWidget* note = record("errorMsg"))
        note->setStyleSheet(colorScheme == kNumQuestionsDarkScheme ? QStringLiteral("QLabel { color:lightblue; }")
                                                       : QStringLiteral("QLabel { color:blue; }"));
}

void MQueryNumQuestionsDlg::formWidgetChanged(OvWidget* record, int)
{
    if (record && record->m_objectName == QLatin1String("numQuestions"))
        on_numQuestions_textChanged(record->text());
}
