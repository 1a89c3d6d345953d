#pragma once

class QBoxLayout;
class QDialog;
class QDialogButtonBox;

// The OK and Cancel buttons a small dialog closes with: named "buttonBox",
// so that the dialog's form records bind to them, added to `layout` and
// wired to the dialog's accept and reject.
QDialogButtonBox* addOkCancelButtons(QDialog* dialog, QBoxLayout* layout);
