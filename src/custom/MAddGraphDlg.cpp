/*
 * Builds a graph dialog's form from hooks and records, finds its records by name, and passes menu
 * choices to the window host.
 */
#include "custom/MAddGraphDlg.h"

#include "custom/UserGraphWindowHost.h"
#include "model/OvForm.h"

MAddGraphDlg::MAddGraphDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

MAddGraphDlg::~MAddGraphDlg() = default;

void MAddGraphDlg::buildForm(const MFormHooks& hooks, const MFormObject::RecordBuilder& buildRecords)
{
    m_formObject = std::make_unique<MFormObject>(this, hooks, buildRecords, MFormObject::WithButtonRecords);
}

OvWidget* MAddGraphDlg::record(const char* name) const
{
    return m_formObject->form().findWidget(QLatin1String(name));
}

void MAddGraphDlg::formWidgetNotified(OvWidget* changed, int index)
{
    // Needs m_host, which the derived constructor makes after buildForm.
    m_host->menuItemChosen(changed, index);
}
