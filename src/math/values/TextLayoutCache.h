#pragma once

#include "platform/FontSetup.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QPaintDevice;

// How the text primitive lays a text out: the face runs that show it and
// the advance of each. Laying out costs a split into faces and a shaping
// per run, and a row of summands lays out the same few letters, digits and
// signs again and again.
struct LaidOutRun
{
    FaceRun run;
    int advance = 0;
};

struct LaidOutText
{
    QList<LaidOutRun> runs;
};

// The layouts made last, by font, text, device (or, for the measuring
// images a thread shares one cache for, the resolution) and symbol mode,
// which are all a layout depends on. Short texts only: a long one is rarely
// met twice, and would hold its memory for nothing.
class TextLayoutCache
{
public:
    static constexpr qsizetype kMaxKeptTextLength = 64;
    static constexpr qsizetype kMaxKeptLayouts = 1024;

    // The layout of `text` (as shown) in `font` on `device`, or on any
    // device of that resolution when `device` is null: the kept one, or the
    // one `layOut` makes, kept when the text is short. Valid until the next
    // call.
    const LaidOutText& find(const QFont& font, const QString& text, const QPaintDevice* device, int dpiX, int dpiY,
                            bool unicodeSymbols, const std::function<LaidOutText()>& layOut);

private:
    struct Key
    {
        QFont font;
        QString text;
        const QPaintDevice* device = nullptr;
        int dpiX = 0;
        int dpiY = 0;
        bool unicodeSymbols = false;

        bool operator==(const Key& other) const
        {
            return device == other.device && dpiX == other.dpiX && dpiY == other.dpiY
                && unicodeSymbols == other.unicodeSymbols && text == other.text && font == other.font;
        }
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, quintptr(key.device), key.dpiX, key.dpiY,
                              key.unicodeSymbols);
        }
    };

    QHash<Key, LaidOutText> m_layouts;
    LaidOutText m_uncached;
};
