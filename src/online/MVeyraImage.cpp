/*
 * Draws a printable as SVG, compresses and hashes it; the initialisers rely on m_svg being
 * declared before m_gzip.
 */
#include "online/MVeyraImage.h"

#include "core/Compression.h"
#include "online/VeyraEncoding.h"
#include "view/PrintableSvg.h"

MVeyraImage::MVeyraImage(MPrintable& printable, Compressor compress)
    : m_svg(printableToSvg(printable))
    , m_gzip((compress ? compress : gzipBytes)(m_svg, kGzipLevel))
{
    if (!m_gzip.isEmpty())
        m_hash = keyedDigest(m_gzip);
}
