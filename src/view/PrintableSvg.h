#pragma once

#include "core/IntGeometry.h"

#include <QByteArray>
#include <QRect>

class MPrintable;

// SVG user units are pixels at 96 dots per inch: 15 logical units each.
inline constexpr int kSvgDpi = 96;
// Room left around the drawing in the first ink pass (pixels, every side).
inline constexpr int kSvgFirstInkMargin = 20;
// Each side of the ink raster must keep this many empty pixels; a side with
// fewer may have been cut off and is given more room.
inline constexpr int kSvgMinEmptyBorder = 18;
// Each further pass at least doubles the short sides; past this many passes
// an item whose drawing always reaches the edge keeps the last result.
inline constexpr int kSvgMaxInkPasses = 8;

// Where the item's ink falls, in SVG units relative to the left end of its
// baseline (top negative above it). `margins` (pixels) is the room given to
// the first pass; sides found too tight are widened in place. An item that
// leaves no ink gets its measured box. Safe on any thread, as long as no
// other thread draws the same item.
IntRect printableInkBounds(MPrintable& printable, IntRect& margins);

// The view rectangle of the finished document: the ink rectangle with 2
// units of padding on the left, top and bottom and 4 on the right.
QRect svgViewRect(const IntRect& ink);

// The document the SVG generator writes for the item drawn at the origin,
// before any simplification, with the font families under their logical
// names and without the control characters XML cannot carry. Resets the
// cached layout of a math list or math holder first.
QByteArray printableToRawSvg(MPrintable& printable);

// The item as a compact SVG document (UTF-8) sized to its ink plus padding.
// Safe on any thread (the online export calls it from several workers), as
// long as no other thread draws the same item.
QByteArray printableToSvg(MPrintable& printable);
