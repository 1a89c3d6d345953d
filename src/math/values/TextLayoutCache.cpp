#include "math/values/TextLayoutCache.h"

const LaidOutText& TextLayoutCache::find(const QFont& font, const QString& text, const QPaintDevice* device,
                                         int dpiX, int dpiY, bool unicodeSymbols, const std::function<LaidOutText()>& layOut)
{
    if (text.size() > kMaxKeptTextLength) {
        m_uncached = layOut();
        return m_uncached;
    }
    Key key{font, text, device, dpiX, dpiY, unicodeSymbols};
    if (const auto kept = m_layouts.constFind(key); kept != m_layouts.constEnd())
        return *kept;
    // A drawing meets few distinct texts; one that meets many starts over
    // rather than keeping them all.
    if (m_layouts.size() >= kMaxKeptLayouts)
        m_layouts.clear();
    return *m_layouts.insert(std::move(key), layOut());
}
