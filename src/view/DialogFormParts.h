#pragma once

#include <QDialogButtonBox>
#include <QSize>

class QBoxLayout;
class QDialog;
class QFrame;
class QString;
class QVBoxLayout;
class QWidget;

// The pieces every hand-built dialog form starts with, made one way so that
// the forms' object names (which their records bind to) cannot drift apart.

// Names the dialog after its translation context, gives it its first size and
// its title, and returns the column that holds the form, named `columnName`.
QVBoxLayout* beginDialogForm(QDialog* dialog, const char* context, QSize size, const QString& title,
                             const char* columnName = "verticalLayout");

// A horizontal sunken rule between the groups of a form.
QFrame* sunkenLine(QWidget* parent, const char* name);

// The dialog's standard buttons, named "buttonBox" so that the dialog's form
// records bind to them, added to `layout` and wired to accept and reject.
QDialogButtonBox* addDialogButtons(QDialog* dialog, QBoxLayout* layout, QDialogButtonBox::StandardButtons buttons);
