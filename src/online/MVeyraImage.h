#pragma once

#include <QByteArray>
#include <QHash>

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

    // How the SVG bytes are compressed; empty bytes mean failure.
    using Compressor = QByteArray (*)(const QByteArray& bytes, int level);

    explicit MVeyraImage(MPrintable& printable, Compressor compress = nullptr);
    MVeyraImage(const MVeyraImage&) = delete;
    MVeyraImage& operator=(const MVeyraImage&) = delete;

    const QByteArray& svg() const { return m_svg; }
    // Empty when compression failed.
    const QByteArray& gzip() const { return m_gzip; }
    // Empty when compression failed: empty bytes are never hashed, or every
    // failed drawing would share one name and one upload.
    const QByteArray& hash() const { return m_hash; }
    bool isComplete() const { return !m_hash.isEmpty(); }

private:
    QByteArray m_svg;
    QByteArray m_gzip;
    QByteArray m_hash;
};

// The images of one post by hash; the items own them. One entry per
// distinct drawing.
using MVeyraImageTable = QHash<QByteArray, const MVeyraImage*>;
