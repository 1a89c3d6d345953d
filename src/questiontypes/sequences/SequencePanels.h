#pragma once

#include <QSize>
#include <QString>

class OvForm;
class OvWidget;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// The frame the four sequence and series options panels share: the
// quantity row with OK / Add & Continue / Cancel, the presets group, the
// free-response / multiple-choice group, and the right pane with the
// samples link, the directions and the preview. Each panel fills the left
// pane between the frame's groups and its closing spacer with its own
// options. Object names and texts are the ones the panels have always had,
// translated in the panel's own context, so saved forms and translations
// keep matching.
namespace sequencepanels {

template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QString translate(const char* context, const char* text);

struct Panes
{
    QHBoxLayout* panes;
    QVBoxLayout* left;
};

// Names and sizes the panel and builds its left pane down to the question
// type group.
Panes setupFrame(QWidget* panel, const char* context, QSize size);

// Closes the left pane and builds the right one; the preview is never
// smaller than previewMinimum.
void setupRightPane(QWidget* panel, const Panes& panes, QSize previewMinimum);

// Sets a button's text, else a label's, else a group box's title.
void setText(QWidget* panel, const char* name, const QString& value);

// The window title and the frame's texts.
void retranslateFrame(QWidget* panel, const char* context, const char* title);

struct OvPanes
{
    OvWidget* panes;
    OvWidget* left;
};

OvWidget* addOvChild(OvWidget* parent, OvWidget* child, const QString& text = QString());
OvWidget* addOvRadio(OvForm& form, OvWidget* parent, const char* name, const char* group, const QString& text);

// The form record of setupFrame's widgets, with the texts the form shows.
OvPanes buildOvFrame(OvForm& form, const char* context, const char* title);

// The form record of setupRightPane's editable widget.
void buildOvRightPane(const OvPanes& panes);

} // namespace sequencepanels
