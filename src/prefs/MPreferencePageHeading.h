#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class CString;
class MFormObject;
class OvWidget;

// "Default Heading": the heading new assignments receive. Each student
// line's switch follows its label (typing a label turns the line on,
// clearing it turns it off) until the user clicks that switch; from then on
// the switch keeps the user's choice for as long as the dialog is open.
class MPreferencePageHeading : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    MPreferencePageHeading(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageHeading() override;

    MFormObject& formObject() const { return *m_form; }
    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_subtitleLineEdit_textEdited(const QString& subtitle);
    void on_titleLineEdit_textEdited(const QString& title);
    void on_nameLineEdit_textEdited(const QString& name);
    void on_dateLineEdit_textEdited(const QString& date);
    void on_periodLineEdit_textEdited(const QString& period);
    void on_additionalLineEdit_textEdited(const QString& additional);

private:
    // One student line: its label field, its switch field, the switch's
    // object name and whether the user clicked the switch.
    struct StudentLine
    {
        CString MPreferences::*label;
        int MPreferences::*shown;
        const char* switchName;
        bool MPreferencePageHeading::*setByHand;
    };
    static const StudentLine kNameLine;
    static const StudentLine kDateLine;
    static const StudentLine kPeriodLine;
    static const StudentLine kAdditionalLine;

    void loadFromPreferences();
    void labelEdited(const StudentLine& line, const QString& text);
    void switchClicked(const StudentLine& line, bool checked);

    bool m_bNameSwitchSetByHand = false;
    bool m_bDateSwitchSetByHand = false;
    bool m_bPeriodSwitchSetByHand = false;
    bool m_bAdditionalSwitchSetByHand = false;
};
