/*
 * Builds the length question and turns the button pressed into the result of exec(). The
 * constructor creates the widgets through Form and connects the button box; the caller then fills
 * in the two lengths with setShortestLength before showing the dialog.
 */
#include "shell/MQueryLengthDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves as translation context for the free function below and as the dialog's object name;
// changing it would lose the translations filed under it.
const char* const kQueryLengthContext = "MQueryLengthDlg";

// With the default n of -1 Qt leaves "%n" alone; a count of 0 or more replaces it and selects the
// plural form.
QString queryLengthTr(const char* text, int n = -1)
{
    return QCoreApplication::translate(kQueryLengthContext, text, nullptr, n);
}

QString pagesWithTwoDecimals(double pages)
{
    return QString::number(pages, 'f', 2);
}

} // namespace

struct MQueryLengthDlg::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QLatin1String(kQueryLengthContext));
        dialog->resize(359, 114);
        dialog->setWindowTitle(queryLengthTr("Assignment Length"));
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Placeholder until setShortestLength runs.
        label->setText(QStringLiteral("TextLabel"));
        verticalLayout->addWidget(label);
        buttonBox = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        verticalLayout->addWidget(buttonBox);
        QMetaObject::connectSlotsByName(dialog);
    }
};

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg() = default;

QLabel* MQueryLengthDlg::label() const
{
    return m_form->label;
}

QDialogButtonBox* MQueryLengthDlg::buttonBox() const
{
    return m_form->buttonBox;
}

// The Yes and No buttons are relabelled but keep their standard roles, which onButtonClicked
// relies on. For 2.25 and 3 the untranslated buttons read "3 page(s)" on Yes and "2.25 pages" on
// No.
void MQueryLengthDlg::setShortestLength(double shortestPages, int roundedUpPages)
{
    const QString shortest = pagesWithTwoDecimals(shortestPages);
    m_form->label->setText(
        queryLengthTr("The shortest the assignment can be is %1 pages.").arg(shortest) + QLatin1Char('\n')
        + queryLengthTr("Would you like to make it that length or round up to %n page(s)?", roundedUpPages));
    m_form->buttonBox->button(QDialogButtonBox::Yes)->setText(queryLengthTr("%n page(s)", roundedUpPages));
    m_form->buttonBox->button(QDialogButtonBox::No)->setText(queryLengthTr("%1 pages").arg(shortest));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    switch (m_form->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Yes:
        done(kRoundUp);
        break;
    case QDialogButtonBox::No:
        done(kKeepShortest);
        break;
    // Takes in the Cancel button. QDialog's own reject also ends with 0, so Escape gives the
    // caller the same result.
    default:
        done(kCancelled);
        break;
    }
}
