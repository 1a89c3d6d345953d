#pragma once

#include <QByteArray>

class QImage;

// Resolution of a clipboard image in dots per metre: dpi x 39.3700787,
// rounded to the nearest integer, in integer arithmetic.
int clipboardDotsPerMeter(int dpi);

// A 32-bit bitmap with a version-5 header as other programs read it from a
// clipboard: the 124-byte header (width, negative height for rows top-down,
// one plane, 32 bits, bit-field masks for BGRA, sRGB, image intent, the
// resolution in dots per metre) followed by the pixel rows top row first,
// four bytes blue, green, red, 255 each. Transparent parts of the image are
// white: the bitmap is opaque. Empty when the image is null or too large.
QByteArray makeDibV5(const QImage& image, int dpi);

// Puts an image on the system clipboard as image data and as PNG bytes
// ("image/png"), both carrying the resolution `dpi`. Must be called on the
// GUI thread. True only when the clipboard holds the image afterwards;
// false, with the clipboard untouched, when there is no clipboard, the image
// is null or empty (nothing was painted) or the PNG could not be made, and
// false when the clipboard did not take the data (another program kept it).
bool copyImageToClipboard(const QImage& image, int dpi);
