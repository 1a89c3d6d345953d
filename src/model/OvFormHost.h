#pragma once

#include <QObject>

class OvWidget;

// Implemented by the dialogs and pages that host a form, so that code holding
// only a record can reach the host's reaction to a change of that record:
// qobject_cast<OvFormHost*> answers it once the host's class lists it with
// Q_INTERFACES.
class OvFormHost
{
public:
    virtual ~OvFormHost() = default;
    // The host's reaction to a change of the record, chosen by its object
    // name: the same as the host's Qt slot for that control.
    virtual void formWidgetChanged(OvWidget* record, int value) = 0;
    // A notification passed on to whatever the host manages for the record.
    virtual void formWidgetNotified(OvWidget* record, int value)
    {
        Q_UNUSED(record);
        Q_UNUSED(value);
    }
};

#define OvFormHost_iid "com.orvanta.zpc.OvFormHost/1.0"
Q_DECLARE_INTERFACE(OvFormHost, OvFormHost_iid)
