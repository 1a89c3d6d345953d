#include "shell/MDarkableWizard.h"

#include "core/SystemHelpers.h"
#include "platform/WindowTheme.h"
#include "shell/MGlobalObject.h"

MDarkableWizard::MDarkableWizard(QWidget* parent)
    : QWizard(parent), m_watcher(this, this)
{
    connect(&m_watcher, &MSystemWatcher::paletteChanged, this, [this] { setColors(false); });
}

void MDarkableWizard::initDarkableWizardUI()
{
    setColors(true);
}

void MDarkableWizard::setColors()
{
    setColors(false);
}

void MDarkableWizard::setColors(bool force)
{
    const bool dark = MGlobalObject::isDarkMode();
    if (!force && dark == m_darkApplied)
        return;
    m_darkApplied = dark;
    if (dark) {
        setWizardStyle(QWizard::ModernStyle);
        // The pages are painted in the dark window colour, not the style's
        // light page colour.
        setStyleSheet(QStringLiteral("QWizard > * {\n"
                                     "    background: palette(Window);\n"
                                     "}"));
        // The native window need not exist while a constructor forces.
        if (!force)
            showCaptionAndIcon(winId(), true);
    } else {
        setWizardStyle(QWizard::AeroStyle);
        setStyleSheet(QString());
    }
    // Links take the new palette's link colour only when set again.
    refreshLinkLabels(this);
}
