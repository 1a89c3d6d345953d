#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class OvWidget;

// "Question Layout": spacious or tight placing of question sets, each a
// radio button showing a sample page. The pictures follow the application's
// colour scheme for as long as the page lives.
class MPreferencePageLayout : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageLayout(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageLayout() override;

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_spacious_clicked();
    void on_tight_clicked();
    // Dark pictures for scheme 2, light ones otherwise.
    void updateIcons(int colorScheme);

private:
    void showPreferences();
};
