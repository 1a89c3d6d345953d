#pragma once

// The frame every test page of the printable viewer shares: a title line and
// two routines that put one sample on its own line with its measured boxes
// and numbers beside it, so that a developer can hold the boxes against the
// ink on paper.

#include "core/IntGeometry.h"

#include <QFont>
#include <QString>

class MDrawContext;
class MExtent;
class MPrintable;

namespace PrintTests {

// Colour of the ascent and descent boxes drawn around every sample.
inline constexpr unsigned kSampleBoxColour = 0xff9696ffu;

// "W:  12  H: 34  D:  5" for an extent.
QString extentSummary(const MExtent& extent);

// The title pattern's %1 and %2 filled with the toolkit version the pages
// name and the platform's name.
QString pageTitle(const QString& titlePattern);

// Draws the page's title at the top and returns the writing position of the
// first sample below it.
IntPoint beginPage(MDrawContext& context, const QString& titlePattern);

// A text sample at x 3500 in `font`, its numbers at x 360; moves `position`
// one line (700) down.
void printTextSampleLine(MDrawContext& context, const QFont& font, const QString& text, IntPoint& position);

// A printable whose top stays on the current line, its numbers on its
// baseline; moves `position` down by its height and a gap of 360.
void printPrintableSampleLine(MDrawContext& context, MPrintable& printable, IntPoint& position);

} // namespace PrintTests
