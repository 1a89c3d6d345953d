#pragma once

#include "online/MVeyraImage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <memory>

class MMathList;

// One piece of exported mathematics: markup text where the list has markup
// in the asked format, else an image of the list.
class MVeyraMathItem
{
public:
    MVeyraMathItem(MMathList& list, int markupFormat);
    explicit MVeyraMathItem(std::unique_ptr<MVeyraImage> image);
    MVeyraMathItem(const MVeyraMathItem&) = delete;
    MVeyraMathItem& operator=(const MVeyraMathItem&) = delete;

    const QString& text() const { return m_text; }
    const MVeyraImage* image() const { return m_image.get(); }
    bool isImage() const { return m_text.isEmpty() && m_image; }

    // The image's hash, or the SHA-256 digest of the UTF-8 text (an empty
    // text included).
    QByteArray contentHash() const;
    // {"Image": hash text} or {"Html": text}.
    QJsonObject toJson() const;

    // Files the image of an image item under its hash; a drawing equal to
    // one already filed replaces it, so the table keeps one per hash. An
    // image whose compression failed is not filed.
    void registerImage(MVeyraImageTable& table) const;
    // False for an image item whose compression failed.
    bool isComplete() const { return !isImage() || m_image->isComplete(); }

private:
    QString m_text;
    std::unique_ptr<MVeyraImage> m_image;
};
