/*
 * Accepts the call and does nothing; both arguments are ignored.
 */
#include "platform/WindowTheme.h"

void showCaptionAndIcon(WId window, bool show)
{
    Q_UNUSED(window);
    Q_UNUSED(show);
}
