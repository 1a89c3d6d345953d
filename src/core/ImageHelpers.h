#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class MMathList;
class QImage;
class QWidget;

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
