/*
 * Wraps the text in a temporary MFancyText, colours it red and returns what that object's draw
 * gives for the caller's extent and position.
 */
#include "math/display/MDisplayDrawSupport.h"

#include "math/display/MFancyText.h"

namespace displayDrawSupport {

MExtent& drawErrorText(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                       const char* text, int measureOnly)
{
    MFancyText message{CString(text), font};
    message.setColor(MFancyText::kRed);
    return message.draw(extent, context, position, measureOnly);
}

} // namespace displayDrawSupport
