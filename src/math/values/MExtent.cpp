/*
 * Formats an extent as text, showing the derived ascent beside the descent.
 */
#include "math/values/MExtent.h"

CString MExtent::toString() const
{
    CString text;
    text.format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_descent, m_width);
    return text;
}
