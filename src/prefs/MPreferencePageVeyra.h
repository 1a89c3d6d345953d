#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class OvWidget;

// "Orvanta Works": whether the online service's sign-in keeps the last
// e-mail address, and whether it ends when the program closes.
class MPreferencePageVeyra : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageVeyra(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageVeyra() override;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);

private:
    void showPreferences();
};
