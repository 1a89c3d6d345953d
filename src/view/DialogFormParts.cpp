/*
 * Builds shared pieces of a dialog form on the heap, parented to the dialog or widget passed in.
 * Qt deletes them with that parent, so callers keep the returned pointers without owning them.
 */
#include "view/DialogFormParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QVBoxLayout>

QVBoxLayout* beginDialogForm(QDialog* dialog, const char* context, QSize size, const QString& title,
                             const char* columnName)
{
    dialog->setObjectName(QLatin1String(context));
    dialog->resize(size);
    dialog->setWindowTitle(title);
    // The parent argument installs the column as the dialog's own layout; a dialog that already
    // has one would keep the old, so this runs once per dialog.
    auto* column = new QVBoxLayout(dialog);
    column->setObjectName(QLatin1String(columnName));
    return column;
}

QFrame* sunkenLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QDialogButtonBox* addDialogButtons(QDialog* dialog, QBoxLayout* layout, QDialogButtonBox::StandardButtons buttons)
{
    auto* buttonBox = new QDialogButtonBox(buttons, Qt::Horizontal, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttonBox;
}
