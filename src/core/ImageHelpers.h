#pragma once

#include <QColor>
#include <QtGlobal>
#include <QRect>
#include <QString>

#include <cstdint>

class MMathList;
class QImage;
class QWidget;

// Images made from a measured extent are capped before they are allocated:
// a long run of text or a deep tree measures as wide or as tall as it
// likes, but its rendering must stay within what memory and the image
// formats can take. The pixel cap holds an ordinary page many times over
// at high zoom; the side cap is the widest image PNG readers and writers
// accept by default.
inline constexpr qint64 kMaxImagePixels = qint64(64) * 1024 * 1024;
inline constexpr qint64 kMaxImageSide = 1000000;

// Whether an image of width x height pixels may be made: both sides
// positive and within kMaxImageSide, and no more than kMaxImagePixels.
bool imageSizeAllowed(qint64 width, qint64 height);

// Counts the rows and columns at each edge of a 32-bit image whose pixels all
// equal `key` (compared as whole 32-bit words). An image without any other
// pixel gives its full height for top and bottom and its full width for left
// and right. Images of other depths are compared after conversion to
// premultiplied ARGB.
void imageContentMargins(const QImage& image, int& top, int& bottom, int& left, int& right, uint32_t key);

// Recolours every figure item of the list, each element keeping its own
// alpha; other items are left alone.
void colorShapesInList(MMathList& list, QRgb colour);

// Keeps the widget's links (and, under the Windows 11 style, its tool
// buttons) in the colours of the current colour scheme as it changes.
void watchColorScheme(QWidget* widget);
// Gives the widget's tool buttons an accent derived from the push-button
// colour of the current scheme.
void refreshToolButtonPalette(QWidget* widget);

// "(top, left) and width x height", for reports.
QString rectToString(const QRect& rect);
