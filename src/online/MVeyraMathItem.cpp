/*
 * Holds a math list as markup or as an image, fixed at construction; digest, JSON and table entry
 * all follow that choice.
 */
#include "online/MVeyraMathItem.h"

#include "core/Sha256.h"
#include "math/display/MMathList.h"
#include "online/VeyraEncoding.h"

MVeyraMathItem::MVeyraMathItem(MMathList& list, int markupFormat)
{
    if (list.supportsMarkup(markupFormat))
        m_text = list.delimitedMarkup(markupFormat).toQString();
    else
        m_image = std::make_unique<MVeyraImage>(list);
}

MVeyraMathItem::MVeyraMathItem(std::unique_ptr<MVeyraImage> image) : m_image(std::move(image)) {}

QByteArray MVeyraMathItem::contentHash() const
{
    if (isImage())
        return m_image->hash();
    return sha256Digest(m_text.toUtf8());
}

QJsonObject MVeyraMathItem::toJson() const
{
    if (isImage())
        return {{QStringLiteral("Image"), toBase64UrlText(m_image->hash())}};
    // Empty markup with no image also lands here, giving an empty Html value.
    return {{QStringLiteral("Html"), m_text}};
}

void MVeyraMathItem::registerImage(MVeyraImageTable& table) const
{
    // The table gets a bare pointer, so this item must outlive its use there.
    if (isImage() && m_image->isComplete())
        table.insert(m_image->hash(), m_image.get());
}
