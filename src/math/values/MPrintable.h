#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/values/MExtent.h"

#include <QByteArray>
#include <QList>

class MDrawContext;
class QImage;

// Markup formats of `MPrintable::markup` and the modes of
// `MPrintable::delimitedMarkup` (which also takes MarkupShorter).
enum MarkupFormat : int {
    MarkupLatex = 0,
    MarkupAsciiMath = 1,
    MarkupShorter = 2,
};

// Everything that can measure and draw itself through a drawing context and
// write itself as markup. A printable class derives from CObject first and
// from this interface second.
//
// Coordinates are logical units (1440 per inch at zoom 1, y up). A position
// names the left end of the baseline the printable sits on.
class MPrintable
{
public:
    // Inline: an expression node destroys three printables (itself, its
    // term and the term's variable list).
    virtual ~MPrintable() = default;

    // With measureOnly set: fills the extent, draws nothing and leaves the
    // position alone. Otherwise draws at the position and advances
    // position.x by the width drawn. Both modes give the same extent.
    virtual MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) = 0;
    virtual bool supportsMarkup(int format) const;
    // The markup wrapped in its delimiters: \( \) for LaTeX, back-ticks for
    // AsciiMath, and for MarkupShorter whichever wrapped form is shorter.
    virtual CString delimitedMarkup(int mode) const;
    virtual CString markup(int format) const;
    // The printables this one is made of; the list does not own them.
    virtual QList<MPrintable*> children() const;
    virtual int maxDigitCount() const;
    virtual int maxDecimalPlaces() const;

    // The extent at zoom 1 in a throw-away measuring context.
    MExtent& measure(MExtent& extent);

    // Renders at zoomPercent into a transparent image trimmed of all empty
    // margin and then padded by `pad` pixels on every side. `margins` (device
    // pixels: left, top, right, bottom) is the room left around the drawing;
    // a side whose empty margin comes out below minMargin is widened in
    // place and the rendering repeated. Returns false (with the last
    // rendering, trimmed and padded as far as it goes) when the drawing
    // still touches an edge after the last retry, or when the image could
    // not be made. An image over the cap of `imageSizeAllowed` is never
    // allocated: the result is then a null image, and `tooLarge`, when
    // given, is set.
    bool renderToImage(QImage& image, double zoomPercent, IntRect& margins, int minMargin, int pad,
                       bool* tooLarge = nullptr);

    // Puts the printable, at zoomPercent and with marginInches of empty
    // room around it, on the clipboard as an image; false when the image
    // could not be made or would be over the image cap.
    bool copyToClipboard(int zoomPercent, double marginInches);

    // The printable as an SVG document at 96 dots per inch.
    QByteArray toSvg();

protected:
    MPrintable() = default;
    MPrintable(const MPrintable&) = default;
    MPrintable& operator=(const MPrintable&) = default;
};

// Puts an image rendered at `zoom` on the clipboard with the matching
// resolution (zoom x 96 dots per inch).
bool copyImageToClipboardAtZoom(const QImage& image, double zoom);
