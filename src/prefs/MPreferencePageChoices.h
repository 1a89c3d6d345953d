#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

class MFormObject;
class OvWidget;

// "Multiple Choice": how many choices are shown, whether "None of these" is
// one of them, the letters that label them (a preset or the user's own, one
// set of five or two for odd- and even-numbered questions) and whether
// scrambling always moves the answer. Beside the record the page keeps
// "Defaults/CustomLetters": whether the user's own letters were chosen.
class MPreferencePageChoices : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    static constexpr const char* kCustomLettersKey = "Defaults/CustomLetters";

    MPreferencePageChoices(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageChoices() override;

    MFormObject& formObject() const { return *m_form; }
    void formWidgetChanged(OvWidget* record, int value) override;
    void storeOwnSettings() override;

    // The letters a custom entry stands for: an entry of at most eight
    // characters loses its blanks and dashes ("ABCDE - " is "ABCDE"), a
    // longer one is kept as typed ("ABCDE - PQSRT").
    static QString normalizedCustomLetters(const QString& text);

public Q_SLOTS:
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_presetLettersRadio_clicked(bool checked);
    void on_customLettersRadio_clicked(bool checked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_customLetters_textEdited(const QString& text);
    void restoreDefaults() override;
    bool okToAccept() override;

private:
    void loadFromPreferences();
};
