#pragma once

#include <QByteArray>

class MPrintable;

// The printable as an SVG document drawn at 96 dots per inch, sized to its
// extent.
QByteArray printableToSvg(MPrintable& printable);
