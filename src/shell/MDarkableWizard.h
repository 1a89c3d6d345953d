#pragma once

#include "shell/MSystemWatcher.h"

#include <QWizard>

// The base of the program's wizards: it restyles itself when the colour
// scheme switches between light and dark.
class MDarkableWizard : public QWizard
{
    Q_OBJECT

public:
    explicit MDarkableWizard(QWidget* parent = nullptr);

    bool darkApplied() const { return m_darkApplied; }

public Q_SLOTS:
    // Styling now, even if the scheme did not change; for constructors.
    void initDarkableWizardUI();
    // Applies the look of the current scheme; without force only when the
    // scheme differs from the one applied last.
    void setColors(bool force);
    void setColors();

private:
    bool m_darkApplied = false;
    MSystemWatcher m_watcher;
};
