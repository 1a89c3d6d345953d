#pragma once

#include <QByteArray>

class MPrintable;

// A piece of mathematics or a whole question as the online service shows it
// when no markup can carry it: the SVG drawing, its gzip form and the hash
// that names it (the keyed digest of the gzip bytes, so that identical
// drawings share one name and the service can tell the upload is ours). All
// three are made once, by the constructor.
class MVeyraImage
{
public:
    static constexpr int kGzipLevel = 9;

    explicit MVeyraImage(MPrintable& printable);
    MVeyraImage(const MVeyraImage&) = delete;
    MVeyraImage& operator=(const MVeyraImage&) = delete;

    const QByteArray& svg() const { return m_svg; }
    // Empty when compression failed; the image is still hashed.
    const QByteArray& gzip() const { return m_gzip; }
    const QByteArray& hash() const { return m_hash; }

private:
    QByteArray m_svg;
    QByteArray m_gzip;
    QByteArray m_hash;
};
