#pragma once

#include "catalog/MFormHooks.h"
#include "model/OvForm.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>

class OvForm;
class OvWidget;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

// The frame every options panel of the question types shares: the
// quantity row with OK / Add & Continue / Cancel, the presets group, the
// free-response / multiple-choice group, and the right pane with the
// samples link, the directions and the preview. Each panel fills the left
// pane between the frame's groups and its closing spacer with its own
// options. Object names and texts are the ones the panels have always had,
// translated in the panel's own context, so saved forms and translations
// keep matching.
namespace panelframe {

template <class T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QString translate(const char* context, const char* text);

// The hook slots of one panel class.
template <class Panel>
MFormHooks& formHooks()
{
    static MFormHooks hooks;
    return hooks;
}

// What every panel whose form records are built in code has: the form
// object, made in the panel's constructor from its record builder and its
// class's hooks (which build the Qt form), and the look-ups of its records.
// The form object goes before the panel's widgets do, since the panel
// derives from this after its widget base.
template <class Panel>
class FormPanel
{
public:
    OvForm& form() { return m_formObject->form(); }
    MQtForm* qtForm() const { return m_formObject->qtForm(); }
    OvWidget* record(const char* name) { return form().findWidget(QLatin1String(name)); }

protected:
    void makeForm(QWidget* owner, void (*buildRecords)(OvForm& form))
    {
        m_formObject = std::make_unique<MFormObject>(owner, formHooks<Panel>(), buildRecords);
    }

private:
    std::unique_ptr<MFormObject> m_formObject;
};

// The create hook of a panel class: its Qt widgets, bound to its records.
template <class Panel>
MQtForm* createQtForm(QWidget* host, MFormObject* form)
{
    auto* qtForm = new MQtForm;
    Panel::setupUi(host);
    form->form().bindWidgets(host);
    return qtForm;
}

// Bit g set for each given form g.
constexpr int givenMask(std::initializer_list<int> forms)
{
    int mask = 0;
    for (int form : forms)
        mask |= 1 << form;
    return mask;
}

// A part box that the given form already shows, or cannot ask, is off and
// disabled.
template <class Panel>
struct PartRule
{
    const char* controlName;
    int Panel::*member;
    int disabledForms; // bit g set: disabled when m_nGiven is g
};

// Runs the rules in their order, then, when no part is left asked, checks
// the first enabled of the fallbacks, so that a question always asks
// something.
template <class Panel, class Record, std::size_t R, std::size_t F>
void applyPartRules(Panel& panel, Record record, const std::array<PartRule<Panel>, R>& rules,
                    const std::array<PartRule<Panel>, F>& fallbacks)
{
    const int givenBit =
        (panel.m_nGiven >= 0 && panel.m_nGiven < Panel::kGivenCount) ? 1 << panel.m_nGiven : 0;
    for (const PartRule<Panel>& rule : rules) {
        OvWidget* box = record(rule.controlName);
        if (rule.disabledForms & givenBit) {
            panel.*rule.member = 0;
            box->setChecked(false);
            box->setEnabled(false);
        } else {
            box->setEnabled(true);
        }
    }
    for (int* part : panel.partMembers()) {
        if (*part)
            return;
    }
    for (const PartRule<Panel>& fallback : fallbacks) {
        OvWidget* box = record(fallback.controlName);
        if (box->isEnabled()) {
            box->setChecked(true);
            panel.*fallback.member = 1;
            return;
        }
    }
}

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

// A control of a panel's own as the panel's tables list it: its object
// name, its text (translated in the panel's context) and, for a button of
// a grid, its cell.
struct Control
{
    const char* name;
    const char* text;
    int row = 0;
    int column = 0;
};

// The text the table gives the control of that name; "" when it has none.
const char* textOf(std::span<const Control> controls, const char* name);

// The radio buttons of one group as form records under `parent`, in the
// group's order (which gives the option values), the first checked; with
// `inGrid` each takes its cell.
void addOvRadios(OvForm& form, OvWidget* parent, std::span<const Control> buttons, const char* group,
                 const char* context, bool inGrid = false);

// Radio buttons named `names`, children of `box` placed in its `layout`,
// in a new button group `group` of the panel, the first checked.
void addRadioButtons(QWidget* panel, QWidget* box, QBoxLayout* layout, const char* group,
                     std::span<const char* const> names);

// The same buttons as Qt radio buttons: a group box `boxName` of `owner`
// holding them in a column `layoutName` (spacing 6), in a new button group
// `group` of the panel, the first checked.
QGroupBox* addRadioColumn(QWidget* panel, QWidget* owner, const char* boxName, const char* layoutName,
                          std::span<const Control> buttons, const char* group);

// Radio buttons in a grid whose reading order is not the group's order
// (which gives the option values): the form records, and the Qt buttons in
// a new button group of the panel, join their groups in `valueOrder`, each
// at its cell of `cells`; the first of `valueOrder` is checked.
void addOvRadioGrid(OvForm& form, OvWidget* grid, std::span<const char* const> valueOrder,
                    std::span<const Control> cells, const char* group, const char* context);
void addRadioGrid(QWidget* panel, QWidget* owner, QGridLayout* grid, std::span<const char* const> valueOrder,
                  std::span<const Control> cells, const char* group);

// Each control's text, translated in the panel's context.
void setTexts(QWidget* panel, const char* context, std::span<const Control> controls);

// The form record of setupFrame's widgets, with the texts the form shows.
OvPanes buildOvFrame(OvForm& form, const char* context, const char* title);

// The form record of setupRightPane's editable widget.
void buildOvRightPane(const OvPanes& panes);

} // namespace panelframe
