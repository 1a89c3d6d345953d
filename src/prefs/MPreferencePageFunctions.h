#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class OvWidget;

// "Notation": how generated questions write the greatest integer, the
// permutations and combinations and vectors. Each choice is a radio button
// showing the notation; the pictures follow the application's colour scheme
// for as long as the page lives.
class MPreferencePageFunctions : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageFunctions(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageFunctions() override;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();
    // Dark pictures for scheme 2, light ones otherwise.
    void updateWidgets(int colorScheme);

private:
    // Selects the buttons of the edited values; no click slot runs.
    void showPreferences();
    void choose(const char* buttonName);
};
