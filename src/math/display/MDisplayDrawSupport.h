#pragma once

#include "core/IntGeometry.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"

class QFont;

// Drawing pieces the display objects share.
namespace displayDrawSupport {

// Saves the context's painter state (pen, brush, font, transform) for a
// scope and restores it when the scope ends.
class ContextStateGuard
{
public:
    explicit ContextStateGuard(MDrawContext& context) : m_context(context) { m_context.save(); }
    ~ContextStateGuard() { m_context.restore(); }
    ContextStateGuard(const ContextStateGuard&) = delete;
    ContextStateGuard& operator=(const ContextStateGuard&) = delete;

private:
    MDrawContext& m_context;
};

// The text in red in `font`, standing for an object that cannot be drawn.
MExtent& drawErrorText(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                       const char* text, int measureOnly);

} // namespace displayDrawSupport
