#include "online/MVeyraImage.h"

#include "core/Compression.h"
#include "online/VeyraEncoding.h"
#include "view/PrintableSvg.h"

MVeyraImage::MVeyraImage(MPrintable& printable)
    : m_svg(printableToSvg(printable))
    , m_gzip(gzipBytes(m_svg, kGzipLevel))
    , m_hash(keyedDigest(m_gzip))
{
}
