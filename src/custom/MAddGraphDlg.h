#pragma once

#include "catalog/MFormHooks.h"
#include "model/OvFormHost.h"

#include <QDialog>

#include <memory>

class UserGraphWindowHost;

// What the two "Insert Graph" dialogs of a custom question (for the question
// and for one answer choice) are alike in: a dialog without the context help
// button, built from its form records with the standard button records, whose
// graph options are driven by a window host, and whose records are found by
// object name.
class MAddGraphDlg : public QDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    ~MAddGraphDlg() override;

    MFormObject& formObject() const { return *m_formObject; }
    OvWidget* record(const char* name) const;

    // A menu entry chosen through the form: the graph options' menus.
    void formWidgetNotified(OvWidget* record, int index) override;

protected:
    explicit MAddGraphDlg(QWidget* parent);

    // Builds the form; called by the dialog's own constructor, so that the
    // form meets the whole dialog.
    void buildForm(const MFormHooks& hooks, const MFormObject::RecordBuilder& buildRecords);

    // The widget of the generated form with this name; without a generated
    // form, a new one, unplaced, so that the dialog can still be driven
    // through its records.
    template <class Widget>
    Widget* formWidget(const char* name)
    {
        auto* widget = findChild<Widget*>(QLatin1String(name));
        if (!widget) {
            widget = new Widget(this);
            widget->setObjectName(QLatin1String(name));
        }
        return widget;
    }

    std::unique_ptr<MFormObject> m_formObject;
    std::unique_ptr<UserGraphWindowHost> m_host;
};
