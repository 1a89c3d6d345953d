#pragma once

#include "core/CString.h"
#include "model/OvFormHost.h"

#include <QDialog>

#include <memory>

class MFormObject;
class MMathListWidget;
class MSystemWatcher;
class OvWidget;

// The modal dialog in which the directions text of a question set is edited,
// with a preview of the directions as they will print (parsed, wrapped to
// the assignment's width and bold) that follows every keystroke. It edits a
// string only: the caller gives it the set's directions, runs it and, when
// it is accepted, applies `directions` to the assignment itself.
class MChangeDirectionsDlg : public QDialog, public OvFormHost
{
    Q_OBJECT
    Q_INTERFACES(OvFormHost)

public:
    explicit MChangeDirectionsDlg(QWidget* parent = nullptr);
    ~MChangeDirectionsDlg() override;

    // The directions: those given to setDirections, replaced by the editor's
    // text when the dialog is accepted.
    const CString& directions() const { return m_directions; }
    MMathListWidget* preview() const { return m_preview; }

    void formWidgetChanged(OvWidget* record, int value) override;

public Q_SLOTS:
    // Nothing happens when the text equals the directions held.
    void setDirections(const CString& text);
    void on_plainTextEdit_textChanged();
    void dialogAccepted();
    void updateForDarkLightMode();

private:
    void renderPreview(const QString& text);
    QString editorText() const;

    CString m_directions;
    std::unique_ptr<MFormObject> m_formObject;
    MMathListWidget* m_preview = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    int m_previewTextColor = 0; // 0x00BBGGRR
};
