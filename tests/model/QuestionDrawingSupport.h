#pragma once

#include "support/RecordingDeviceMetrics.h"

// A paint device that records what a question draws: every text run with
// its baseline point in logical twips (y up), its pen colour and its font, and every
// other stroke with its pen colour and device bounds. At zoom 1 its 1440 dots per inch make one
// device pixel one twip.

#include "math/values/MDrawContext.h"
#include "model/MAssignmentPageFormat.h"

#include <QColor>
#include <QFont>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QTextItem>

#include <climits>
#include <vector>

namespace questiontest {

struct DrawnText
{
    QString text;
    QPointF at;  // logical twips, y up
    QColor colour;
    QFont font;
};

struct DrawnStroke
{
    QColor colour;
    QRectF bounds;  // device pixels
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF device = m_transform.map(p);
        texts.push_back({item.text(), QPointF(device.x(), -device.y()), m_pen.color(), item.font()});
    }
    void drawPath(const QPainterPath& path) override { record(path); }
    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        record(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        record(path);
    }
    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        record(path);
    }
    void drawRects(const QRectF*, int) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    std::vector<DrawnText> texts;
    std::vector<DrawnStroke> strokes;

private:
    void record(const QPainterPath& path) { strokes.push_back({m_pen.color(), m_transform.map(path).boundingRect()}); }

    QPen m_pen;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice
{
public:
    static constexpr int kSide = 200000;
    static constexpr int kDpi = 1440;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<DrawnText>& texts() const { return m_engine.texts; }
    const std::vector<DrawnStroke>& strokes() const { return m_engine.strokes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        if (const std::optional<int> value = recordingDeviceMetric(metric, kSide, kDpi))
            return *value;
        return QPaintDevice::metric(metric);
    }

private:
    mutable RecordingEngine m_engine;
};

// Publishes a page format for one test and takes it back after.
class PageFormatScope
{
public:
    PageFormatScope(int columns, int printableHeight)
    {
        publishAssignmentPageFormat(MAssignmentPageFormat{columns, printableHeight});
    }
    ~PageFormatScope() { clearAssignmentPageFormat(); }
    PageFormatScope(const PageFormatScope&) = delete;
    PageFormatScope& operator=(const PageFormatScope&) = delete;
};

} // namespace questiontest
