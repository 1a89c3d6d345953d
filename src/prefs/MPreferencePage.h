#pragma once

#include <QWidget>

#include <memory>

struct MFormHooks;
class MFormObject;
class MPreferences;
class OvForm;
class OvWidget;

// A page of the Preferences dialog. Every page edits the dialog's copy of the
// preferences (never the live record) and writes each change into it at
// once; the dialog stores and applies the copy when it is accepted.
//
// What the dialog asks of a page: a constructor taking (edited copy, parent)
// that leaves the controls showing the copy; restoreDefaults, which resets
// only the page's own preferences; okToAccept, which refuses only after
// telling the user why; and storeOwnSettings for the few values a page keeps
// in the settings store beside the record.
class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    // The copy belongs to the dialog, which outlives its pages' use of it.
    MPreferencePage(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePage() override;

    // Called on OK only, after the record was saved: the settings a page
    // keeps for itself are written then and never on Cancel.
    virtual void storeOwnSettings() {}

public Q_SLOTS:
    virtual void restoreDefaults() {}
    virtual bool okToAccept() { return true; }

protected:
    // Builds the page's form under the page: the records first, then the
    // Qt form through the hooks. Called once, from the page's constructor.
    void createForm(const MFormHooks& hooks, void (*buildRecords)(OvForm& form));
    // The form's record of the control `name`; null when there is none.
    OvWidget* record(const char* name) const;
    // The page's record that bears the name of a changed record the form
    // reports; null for no change or a name the page does not know.
    OvWidget* ownRecord(const OvWidget* changed) const;

    MPreferences* editedPreferences = nullptr; // not owned
    // Null until createForm.
    std::unique_ptr<MFormObject> m_form;
};

using MPreferencePageFactory = MPreferencePage* (*)(MPreferences* editedPreferences, QWidget* parent);

// The rows of the dialog's page list.
enum class MPreferencePageRow : int {
    General = 0,
    Heading = 1,
    Choices = 2,
    Margins = 3,
    Layout = 4,
    Functions = 5,
    Problems = 6,
    Veyra = 7,
};
inline constexpr int kPreferencePageCount = 8;

// A page's source file enters its page into the dialog's list with one
// static object:
//     const MPreferencePageRegistration reg(MPreferencePageRow::General,
//                                           &makePreferencePage<MPreferencePageGeneral>);
// A row whose page was never entered shows a short notice instead.
class MPreferencePageRegistration
{
public:
    MPreferencePageRegistration(MPreferencePageRow row, MPreferencePageFactory factory);
};

template <class Page>
MPreferencePage* makePreferencePage(MPreferences* editedPreferences, QWidget* parent)
{
    return new Page(editedPreferences, parent);
}

// Null for a row that no page entered.
MPreferencePageFactory preferencePageFactory(MPreferencePageRow row);
