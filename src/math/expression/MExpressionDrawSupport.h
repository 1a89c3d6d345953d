#pragma once

// The painters behind MExpression::drawNode and what they share. Only the
// two drawing files include this; everyone else draws through drawNode.
//
// A painter draws its node with the baseline's left end at `origin` (unless
// measuring) and returns the node's extent; it never moves a position of
// its caller. Coordinates are logical units with y pointing up.

#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MFonts.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>

namespace expressiondraw {

// Layout lengths are given for the default pixel size and scale with the
// node's font.
int unitsForFont(int units, const QFont& font);

// What a painter is asked to do with its node.
struct PaintFlags
{
    bool parenthesize = false;
    bool hideSign = false;
    bool hideOne = false;
    bool inFraction = false;
    bool measureOnly = false;
    // Nesting below the drawNode call that started the drawing.
    int depth = 0;

    // A child's flags: one level deeper, same mode, nothing else set.
    PaintFlags child() const
    {
        PaintFlags flags;
        flags.measureOnly = measureOnly;
        flags.depth = depth + 1;
        return flags;
    }
    PaintFlags measuring() const
    {
        PaintFlags flags = *this;
        flags.measureOnly = true;
        return flags;
    }
};

// Draws or measures a node at `origin` through the dispatcher (cache,
// parentheses, painter of its kind).
MExtent paintNode(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags);

// Pieces set side by side on one baseline from a start point: each piece
// goes where the previous one ended, and the row's extent grows by it.
class RowPainter
{
public:
    RowPainter(MDrawContext& context, IntPoint start, bool measureOnly)
        : m_context(context), m_start(start), m_at(start), m_measureOnly(measureOnly)
    {
    }

    MExtent node(MExpression& node, const QFont& font, const PaintFlags& flags);
    MExtent text(const QFont& font, const QString& text);
    // A symbolText code in the symbol face of `font`.
    MExtent symbol(const QFont& font, int code);
    // A stretched parenthesis around `content`.
    MExtent parenthesis(const QFont& font, const MExtent& content, bool left);
    // A superscript after everything the row holds so far.
    void exponent(MExpression& node, const QFont& baseFont, const PaintFlags& flags, bool parenthesize);
    // Empty room (negative to step back).
    void gap(int width);
    // Something the caller drew (or measured) itself at at().
    void add(const MExtent& piece);

    MDrawContext& context() { return m_context; }
    bool measureOnly() const { return m_measureOnly; }
    IntPoint start() const { return m_start; }
    IntPoint at() const { return m_at; }
    const MExtent& extent() const { return m_extent; }

private:
    MDrawContext& m_context;
    IntPoint m_start;
    IntPoint m_at;
    bool m_measureOnly;
    MExtent m_extent;
};

// --- Small painter helpers ---------------------------------------------------------

void drawLineF(MDrawContext& context, const QPointF& from, const QPointF& to);
// The pen of the composition circle: width pixelSize / 24, flat cap.
QPen compositionCirclePen(const QFont& font, const QColor& colour);
// The limit's arrow font.
QFont halfSizeSymbolFont(const QFont& font);
// The limit's variable and target font.
QFont threeFifthsFont(const QFont& font);

// A fraction bar from x1 to x2 at height y in the rule pen of the font.
void drawFractionBar(MDrawContext& context, const QFont& font, int x1, int x2, int y);
// The bar's height above the baseline.
int fractionBarRaise(const QFont& font);
// Text of the node's font, as for nodes that cannot be drawn.
MExtent paintMessage(MDrawContext& context, IntPoint origin, const QFont& font, const QString& text,
                     bool measureOnly);

// --- Painters of the function notations (MExpressionDrawFunctions.cpp) ---------------

MExtent paintLog(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                 const PaintFlags& flags);
// A direct or inverse trigonometric node; `exponent` (may be null) is the
// power a trigonometric power form raises the function to.
MExtent paintTrig(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                  const PaintFlags& flags, MExpression* exponent);
MExtent paintLimit(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                   const PaintFlags& flags);
MExtent paintComposition(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                         const PaintFlags& flags);
MExtent paintPrimeDerivative(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags);
MExtent paintLeibniz(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                     const PaintFlags& flags);
MExtent paintGreatestInteger(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                             const PaintFlags& flags);
MExtent paintFactorial(MExpression& node, MDrawContext& context, IntPoint origin, const QFont& font,
                       const PaintFlags& flags);
MExtent paintPermComb(MExpression& node, const char* name, MDrawContext& context, IntPoint origin,
                      const QFont& font, const PaintFlags& flags);

// --- Shared by both files (MExpressionDraw.cpp) ----------------------------------------

// Sets `exponent` as a superscript at `at`, the end of what precedes it on
// the line, whose extent `extent` is and grows to cover both.
void paintExponent(MExpression& exponent, MDrawContext& context, IntPoint at, const QFont& baseFont,
                   MExtent& extent, bool parenthesize, const PaintFlags& flags);

} // namespace expressiondraw
