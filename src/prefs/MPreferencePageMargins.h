#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"
#include "view/MarginConversions.h"

class OvWidget;

// "Default Page Settings": the paper, orientation and margins a new
// assignment takes, the margins shown in inches or centimetres. The margins
// are kept in twips in the edited copy; the boxes only show them, so neither
// a change of unit nor a turn of the paper changes a margin by rounding.
// The unit is no preference of the record: the page keeps it in the settings
// store, written only when the dialog is accepted.
class MPreferencePageMargins : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageMargins(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageMargins() override;

    void formWidgetChanged(OvWidget* record, int value) override;
    void storeOwnSettings() override;

    // The largest margin a box takes in the unit: left and right 8 in or
    // 20 cm, top and bottom 10 in or 25 cm.
    static double maxMarginShown(bool leftOrRight, MarginConversions::Unit unit);

public Q_SLOTS:
    void on_leftMargin_valueChanged(double value);
    void on_topMargin_valueChanged(double value);
    void on_rightMargin_valueChanged(double value);
    void on_bottomMargin_valueChanged(double value);
    void on_unitsCombo_currentIndexChanged(int index);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);
    void restoreDefaults() override;

private:
    MarginConversions::Unit shownUnit() const;
    // Shows the edited copy in the controls without writing anything back.
    void loadFromPreferences();
};
