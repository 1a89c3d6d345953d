#pragma once

#include "model/MPreferences.h"

#include <QDialog>

#include <memory>

class MDocument;
class MFormObject;
class MPreferencePage;

// "Preferences": the page list on the left, the pages in a stack on the
// right, OK, Cancel and Restore Defaults below. The pages edit a copy of the
// live preferences; Cancel drops it, OK asks every page whether it may be
// accepted, then copies it into the live record, applies what concerns the
// open assignment and saves the record.
class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    // The list texts in row order.
    static QStringList pageTitles();

    explicit MPreferencesDlg(QWidget* parent = nullptr);
    ~MPreferencesDlg() override;

    MPreferences& editedPreferences() { return m_editedPreferences; }
    MFormObject& formObject() const { return *m_form; }
    int pageCount() const;
    // Null for a row without a page.
    MPreferencePage* page(int index) const;
    int currentPageIndex() const;

    // Applies the edited record to the document, as OK does to the open
    // assignment: the new default heading where the document still showed
    // the old one, the number of choices, the letters (renumbering), the
    // tight layout. `before` is the live record as it was. The document is
    // marked changed, once, when its questions or heading changed.
    static void applyToDocument(const MPreferences& before, const MPreferences& after, MDocument& document);

public Q_SLOTS:
    void accept() override;
    void onRestoreDefaults_clicked();
    void wasAccepted();

private:
    void createPages();

    MPreferences m_editedPreferences;
    std::unique_ptr<MFormObject> m_form;
};
