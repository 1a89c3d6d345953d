/*
 * Hands the OK and Cancel flags to addDialogButtons() and returns its box.
 */
#include "view/OkCancelButtons.h"

#include "view/DialogFormParts.h"

QDialogButtonBox* addOkCancelButtons(QDialog* dialog, QBoxLayout* layout)
{
    return addDialogButtons(dialog, layout, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}
