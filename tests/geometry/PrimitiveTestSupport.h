#pragma once

#include "support/RecordingDeviceMetrics.h"

// Shared by the tests of the primitive elements: a paint device that records
// what is painted on it, so that drawing tests see the operations (ellipse,
// path, polygon, line) with the pen, brush and transform in force, and the
// record helpers.

#include "core/CArchive.h"
#include "geometry/MGeometryElement.h"
#include "math/values/MPoint.h"
#include "model/MPreferences.h"
#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"
#include "support/PreferencesTestSupport.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <gtest/gtest.h>

#include <vector>

namespace primitives {

struct PaintOperation
{
    enum Kind { Line, Ellipse, Path, Polygon, Polyline };

    Kind kind;
    // Every operation as a path, mapped to the device by the transform in force.
    QPainterPath devicePath;
    QRectF ellipseRect;  // Ellipse: untransformed
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPen pen;
    QBrush brush;
    QTransform transform;
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            record(PaintOperation::Line, path);
        }
    }

    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        record(PaintOperation::Ellipse, path).ellipseRect = rect;
    }

    void drawPath(const QPainterPath& path) override { record(PaintOperation::Path, path); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        const bool open = mode == PolylineMode;
        PaintOperation& op = record(open ? PaintOperation::Polyline : PaintOperation::Polygon, path);
        op.fillRule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    std::vector<PaintOperation> operations;

private:
    PaintOperation& record(PaintOperation::Kind kind, const QPainterPath& path)
    {
        operations.push_back({kind, m_transform.map(path), QRectF(), Qt::OddEvenFill, m_pen, m_brush, m_transform});
        return operations.back();
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    static constexpr int kSide = 100000;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<PaintOperation>& operations() const { return m_engine.operations; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (const std::optional<int> value = recordingDeviceMetric(metric, kSide, 96))
            return *value;
        return QPaintDevice::metric(metric);
    }

private:
    mutable RecordingPaintEngine m_engine;
};

// The extent at origin (0, 0) as {left, right, bottom, top}; an element with
// no extent fails the test.
struct Extent
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    bool operator==(const Extent&) const = default;
};

inline Extent extentOf(const MGeometryElement& element, bool includePenWidth = false,
                       IntPoint origin = IntPoint())
{
    Extent e;
    EXPECT_TRUE(element.getExtent(origin, e.left, e.right, e.bottom, e.top, includePenWidth));
    return e;
}

inline void PrintTo(const Extent& e, std::ostream* os)
{
    *os << "{" << e.left << ".." << e.right << " x " << e.bottom << ".." << e.top << "}";
}

// MPoint equality (nearly equal coordinates) that prints the coordinates.
inline ::testing::AssertionResult pointsEqual(const char* actualExpr, const char* expectedExpr,
                                              const MPoint& actual, const MPoint& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualExpr << " is (" << actual.x << ", " << actual.y << "), "
                                         << expectedExpr << " is (" << expected.x << ", " << expected.y << ")";
}

#define EXPECT_POINT_EQ(actual, expected) EXPECT_PRED_FORMAT2(::primitives::pointsEqual, actual, expected)

// The element's record, as its serialize writes it.
inline QByteArray recordOf(MGeometryElement& element)
{
    return storeToBytes([&](CArchive& ar) { element.serialize(ar); });
}

// Loads a record into `element`; returns the bytes left unread.
inline qint64 loadRecordInto(const QByteArray& bytes, MGeometryElement& element)
{
    QByteArray data(bytes);
    CArchive ar(&data, CArchive::Load);
    element.serialize(ar);
    return ar.bytesLeft();
}

// The offset of the element's own schema word: right after the element
// record (schema, name, style record) of an element with an empty name.
inline qsizetype ownSchemaOffset(MGeometryElement& element)
{
    const CString savedName = element.name();
    element.setName(CString());
    const qsizetype offset = storeToBytes([&](CArchive& ar) { element.MGeometryElement::serialize(ar); }).size();
    element.setName(savedName);
    return offset;
}

// A record with the 32-bit little-endian word at `offset` replaced.
inline QByteArray withWordAt(QByteArray bytes, qsizetype offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(uint8_t(uint32_t(value) >> (8 * i)));
    return bytes;
}

} // namespace primitives
