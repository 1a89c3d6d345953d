/*
 * The constructor sets window flags only; setMacFixedSize has to be called once the layout is
 * installed.
 */
#include "view/MFixedSizeDialog.h"

#include <QLayout>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
}

void MFixedSizeDialog::setMacFixedSize()
{
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}
