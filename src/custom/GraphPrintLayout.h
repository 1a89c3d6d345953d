#pragma once

#include "core/IntGeometry.h"

#include <QList>
#include <QRectF>

#include <memory>

class QPagedPaintDevice;

// Where the graphing window puts its graph on a printed page: the page's
// orientation, the paintable area it trusts, and the places of one centred
// copy or of a grid of copies. Lengths are twips (1440 per inch); a place is
// the left end of the graph's baseline with y pointing up from the top edge
// of the paintable area, as the drawing context sees it.
namespace graphprintlayout {

// Neighbouring copies of the graph are at least this far apart.
inline constexpr int kCopyGap = 200;
// A graph wider than this (8 inches) and less tall goes on a landscape page.
inline constexpr int kLandscapeWidth = 11520;
// A paint rectangle narrower or lower than this (inches) is taken for a
// driver's mistake.
inline constexpr double kMinUsableInches = 3.0;
// What stands in when the printer gives no usable rectangle at all.
inline constexpr double kGenericWidthInches = 8.0;
inline constexpr double kGenericHeightInches = 10.0;
// However small the graph and however large the sheet, a page never holds
// more copies than this along either side: the grid stays a page's worth of
// drawing, not an endless one.
inline constexpr int kMaxCopiesPerSide = 100;
// Paint areas beyond this (1000 inches) are cut to it, so that the places
// of the copies always fit in the context's integer coordinates.
inline constexpr int kMaxAreaTwips = 1440000;

bool wantsLandscape(int graphWidth, int graphHeight);

// Which rectangle the area came from.
enum class AreaSource { Printed, Original, Generic };

struct PaintArea
{
    int width = 0;
    int height = 0;
    AreaSource source = AreaSource::Printed;
};

// Both sides at least kMinUsableInches (and finite).
bool isUsable(const QRectF& inches);
// The rectangle read once the page is being painted (`printed`) when it is
// usable, else the one read before the print dialog (`original`), else the
// generic 8 x 10 inches; only the width and height count, in whole twips
// (rounded half away from zero).
PaintArea choosePaintArea(const QRectF& original, const QRectF& printed);
// The warning a choice writes to the log; empty for a usable printed area.
const char* warningFor(AreaSource source);

struct GraphExtent
{
    int width = 0;
    int height = 0;
    int descent = 0;
    int ascent() const { return height - descent; }
};

struct CopyGrid
{
    int columns = 1;
    int rows = 1;
    int cellWidth = 0;
    int cellHeight = 0;
    // Column by column from the left, each from the top.
    QList<IntPoint> places;
};

// One copy centred on the area, or as many as fit with kCopyGap between
// them (at least one: a graph larger than the area prints once, overhanging
// it from the middle of its cell).
CopyGrid layoutCopies(const PaintArea& area, const GraphExtent& graph, bool asManyAsPossible);

} // namespace graphprintlayout

// Where the graphing window prints: the device, set up with the page the
// graph asks for, and the user's confirmation (the print dialog). Tests put
// a PDF writer here in place of the printer and its dialog.
class GraphPrintTarget
{
public:
    virtual ~GraphPrintTarget() = default;
    // The device the page goes to; it lives as long as the target.
    virtual QPagedPaintDevice* device() = 0;
    // False when the user cancelled: nothing is printed.
    virtual bool confirm() = 0;
    // Once the page is painted and the painter has ended: puts a file the
    // device wrote in place. False when it could not be written, which the
    // target has told the user; the old file then stays. A device that
    // writes no file of its own has nothing to put in place.
    virtual bool finish() { return true; }
};

// A high-resolution printer confirmed in the print dialog, without page
// ranges: the graph is always one page. Printed to a file, the page is
// written aside and replaces the old file only when complete; a failure
// says so in a message box.
std::unique_ptr<GraphPrintTarget> makePrinterTarget();
