#pragma once

#include "math/values/MPoint.h"

#include <memory>
#include <optional>
#include <vector>

class MGeometryElement;
class MPointElement;
class MShape;
class MSimpleCircle;

// The open circle that marks a point a graph leaves out: a disc in the
// open fill colour, which hides whatever runs beneath, and right after it,
// in the same shape, a ring about the same centre in the mark's colour. The
// mark is made as a shape of its own; a curve's holes stand as two parts
// among its other discontinuity marks.
//
// The fill colour is the mark's tag. It is set where the mark is made, and
// copies, files and answer colouring (which keeps this colour) keep it, so
// that a plane saved long ago, or copied as a plain figure, is read the same
// way as one just drawn.
class MOpenCircleMark
{
public:
    static constexpr int kFillColor = 0xFFFEFE;
    static constexpr int kDiscDiameter = 80;
    static constexpr double kRingRadius = 40.0;
    static constexpr int kRingWidth = 20;
    // Marks this close, in drawing units, stand on one point: a disc and its
    // ring through any transform, and the marks of two commands that reach
    // one point along different routes of arithmetic.
    static constexpr double kSamePointReach = 0.5;

    // A new mark about the centre (drawing units), in a shape with an empty
    // name: the disc, then the ring in the colour (0x00BBGGRR).
    static std::unique_ptr<MShape> make(const MPoint& centre, int ringColor);

    // The mark whose disc is child `index` of `holder`; none when that child
    // is no such disc.
    static std::optional<MOpenCircleMark> at(const MShape& holder, int index);
    // The mark that the element is the own shape of: a shape without a name
    // that holds the two parts and nothing else.
    static std::optional<MOpenCircleMark> ownedBy(const MGeometryElement& element);
    // Every mark of the tree in drawing order, among the tree's children
    // from `first` on and at any depth inside them.
    static std::vector<MOpenCircleMark> findIn(const MShape& tree, int first = 0);

    // The figure's leaves in the order it draws them: its own order, except
    // that each mark that a stroke drawn after it reaches comes after all
    // the rest, so that no line drawn later (a dashed boundary, an
    // asymptote) fills it. Where nothing later reaches a mark the order is
    // the figure's, and so is the order of the marks moved.
    static std::vector<MGeometryElement*> drawingOrder(const MShape& figure);

    const MShape& holder() const { return *m_holder; }
    const MPointElement& disc() const { return *m_disc; }
    const MSimpleCircle& ring() const { return *m_ring; }
    // In the holder's coordinates: drawing units on a plane.
    MPoint centre() const;
    // Whether the holder is the mark's own shape, as it was found.
    bool isOwnShape() const { return m_ownShape; }
    // Whether the mark stands on the point, within kSamePointReach.
    bool standsAt(const MPoint& point) const;

    // Deletes the two parts from the tree, which holds them, and the own
    // shape with them. Other marks found in the tree stay valid.
    void deleteFrom(MShape& tree) const;
    // Disc and ring drawn the same way as the other mark's.
    bool drawnAlike(const MOpenCircleMark& other) const;
    // Whether the leaf, drawn after the mark, may put ink on it: a stroke
    // (neither a dot, which closes the point, nor a fill, nor a label) that
    // comes within the ring's outer edge.
    bool isReachedBy(const MGeometryElement& leaf) const;

private:
    MOpenCircleMark(const MShape& holder, const MPointElement& disc, const MSimpleCircle& ring);

    const MShape* m_holder;
    const MPointElement* m_disc;
    const MSimpleCircle* m_ring;
    bool m_ownShape;
};
