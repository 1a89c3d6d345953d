#pragma once

#include "model/MHeading.h"
#include "model/OvFormHost.h"
#include "view/MFixedSizeDialog.h"

#include <memory>

class MDocument;
class MFormObject;
class MHeadingWidget;
class OvWidget;

// "Modify Heading": edits a copy of the document's heading (two title lines,
// the student-information lines with their labels and switches, the version
// number and its switch) with a live preview that follows every keystroke.
// The document is untouched; after Accepted the caller hands heading() to
// the document and marks it changed.
class MHeadingOptions : public MFixedSizeDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    static constexpr int kLowestVersion = 1;
    static constexpr int kHighestVersion = 99;

    MHeadingOptions(const MDocument& document, QWidget* parent = nullptr);
    ~MHeadingOptions() override;

    // The edited copy.
    const MHeading& heading() const { return m_heading; }
    MHeadingWidget* preview() const { return m_preview; }

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    void on_title1_textChanged(const QString& text);
    void on_title2_textChanged(const QString& text);
    void on_nameLabel_textChanged(const QString& text);
    void on_dateLabel_textChanged(const QString& text);
    void on_periodLabel_textChanged(const QString& text);
    void on_additionalLabel_textChanged(const QString& text);
    void on_version_valueChanged(int value);
    void on_showName_toggled(bool checked);
    void on_showDate_toggled(bool checked);
    void on_showPeriod_toggled(bool checked);
    void on_showAdditional_toggled(bool checked);
    void on_showVersion_toggled(bool checked);

private:
    OvWidget* record(const char* name) const;
    void storeText(CString MHeading::*field, const QString& text);
    void storeSwitch(bool MHeading::*field, bool checked);

    MHeading m_heading;
    std::unique_ptr<MFormObject> m_formObject;
    MHeadingWidget* m_preview = nullptr;
};
