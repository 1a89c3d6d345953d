#pragma once

#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"

#include <QRectF>
#include <QTransform>

// One of the built-in pictures placed in a figure. The picture's own box is
// centred on an anchor at a scale (the placement); every transform of the
// element since then is gathered in one further matrix, so pictures follow
// their figures through any affine or projective map.
class MSvgElement : public MGeometryElement
{
    DECLARE_RUNTIME_CLASS(MSvgElement)

public:
    static constexpr int32_t kSchema = 1;

    static constexpr int NoPicture = 0;
    static constexpr int FirstPicture = 1;
    static constexpr int LastPicture = 48;
    // The picture a new element shows.
    static constexpr int DefaultPicture = 3;

    MSvgElement();
    MSvgElement(const MSvgElement& other);
    MSvgElement& operator=(const MSvgElement& other);
    ~MSvgElement() override;

    // Layout: the element record, int32 schema (1), int32 picture id,
    // double scale, the anchor's MPoint record, the transform (byte 1, nine
    // doubles).
    void serialize(CArchive& ar) override;

    // Describes the picture by name unless a description is set.
    CString altText(bool includeAnswers) const override;

    // Each appends its map after the transform gathered so far.
    void scale(double factor) override;
    void rotate(const MPoint& centre, double degrees) override;
    void moveBy(double dx, double dy) override;
    // Reflects in the line through the origin parallel to the mirror.
    void reflect(const MSimpleLineSegment& mirror) override;
    void projectFrom3D(double depth, double angle1, double angle2) override;
    void applyLinearMap(const MVector& u, const MVector& v) override;

    IntPoint drawElement(MDrawContext& context, const IntPoint& position, bool measureOnly) override;
    bool getExtent(const IntPoint& origin, int& left, int& right, int& bottom, int& top,
                   bool includePenWidth) const override;
    int positionHash() const override;

    // Shows picture `id` at scale 1 centred on its own box, with no
    // transform. An unknown id leaves no picture (id 0) and returns false.
    bool setPicture(int id);
    // The clip-art name of picture `id`, or empty.
    static CString pictureName(int id);

    int pictureId() const { return m_pictureId; }
    double pictureScale() const { return m_scale; }
    const MPoint& anchor() const { return m_anchor; }
    const QTransform& transform() const { return m_transform; }
    const QTransform& placement() const { return m_placement; }
    const QRectF& pictureRect() const { return m_pictureRect; }

private:
    void computePlacement();
    // Placement, gathered transform, then the translation by `offset`.
    QTransform drawingTransform(const IntPoint& offset) const;
    void appendTransform(const QTransform& next);

    int32_t m_pictureId = NoPicture;
    QTransform m_placement;
    QTransform m_transform;
    QRectF m_pictureRect;
    double m_scale = 1.0;
    MPoint m_anchor;
};
