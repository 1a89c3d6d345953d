#pragma once

#include <QWidget>

// Whether a window draws its caption text and icon in its title bar. Only
// the Windows desktop lets a program choose; elsewhere the window manager
// draws the frame and this does nothing.
void showCaptionAndIcon(WId window, bool show);
