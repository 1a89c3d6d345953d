#pragma once

#include "model/OvFormHost.h"
#include "prefs/MPreferencePage.h"

#include <functional>
#include <memory>

class MFormObject;
class MGeometryGraph;
class MPrintableWidget;
class OvWidget;

// "General": page numbers, the update check, notifications (a switch kept
// hidden), the colour scheme, how merged assignments join, and the thickness
// of lines in diagrams and graphs with a sample drawing. The colour scheme
// is the one choice applied at once; the dialog undoes it on Cancel.
class MPreferencePageGeneral : public MPreferencePage, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    // The factor of each item of "lineBoldness".
    static constexpr double kLineThicknessOfItem[] = {1.0, 1.4, 2.0};

    // What "Configure proxy" opens; the page is the parent. Tests install
    // a recorder; an empty function restores the built-in one.
    using ProxyDialogOpener = std::function<void(QWidget* parent)>;
    static void setProxyDialogOpener(ProxyDialogOpener opener);

    MPreferencePageGeneral(MPreferences* editedPreferences, QWidget* parent = nullptr);
    ~MPreferencePageGeneral() override;

    MFormObject& formObject() const { return *m_form; }
    MPrintableWidget* diagramPreview() const { return m_preview; }
    void formWidgetChanged(OvWidget* record, int value) override;

    // The sample drawing for a line thickness of factor times the live one
    // (every line width already carries the live factor), in the colours of
    // the scheme.
    static std::unique_ptr<MGeometryGraph> lineSample(double factor, bool dark);

public Q_SLOTS:
    void restoreDefaults() override;
    void on_colorSchemeCombo_currentIndexChanged(int index);
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_showNotifications_clicked(bool checked);
    void on_proxySettings_linkActivated(const QString& link);
    void updateColors();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadFromPreferences();
    void updateLineSample();
    void openProxySettings();

    MPrintableWidget* m_preview = nullptr; // a child of the page
};
