#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class OvWidget;

// "Units and Variables": the system of units generated questions use and
// whether they prefer the variable x. The choices reach questions built
// after the dialog is accepted.
class MPreferencePageProblems : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageProblems(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageProblems() override;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_radioButtonUnitsEither_clicked();
    void on_radioButtonUnitsMetric_clicked();
    void on_radioButtonUnitsImperial_clicked();
    void on_radioButtonDefaultVar_clicked();
    void on_radioButtonPreferX_clicked();

private:
    // Selects the buttons of the edited values; no click slot runs.
    void showPreferences();
};
