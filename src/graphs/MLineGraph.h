#pragma once

#include "core/CObject.h"
#include "core/IntGeometry.h"
#include "math/values/MPrintable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class MDrawContext;
class MInterval;

// The number line of a question: a horizontal axis over an integer range
// with tick labels, and interval marks drawn as thick bars with open or
// filled end circles, or with arrowheads where an interval runs off the
// line.
//
// A line whose minimum is not below its maximum, or whose width is not a
// positive number of inches up to kMaxWidthInches, is drawn as nothing.
class MLineGraph : public CObject, public MPrintable
{
    DECLARE_RUNTIME_CLASS(MLineGraph)

public:
    static constexpr int32_t kSchema = 1;
    static constexpr int kDefaultMinimum = -10;
    static constexpr int kDefaultMaximum = 10;
    static constexpr double kDefaultWidthInches = 2.0;
    static constexpr double kMaxWidthInches = 100.0;
    // Room beside the ruled part on either side.
    static constexpr int kMargin = 250;

    // Values of `colorMode`.
    static constexpr int kNormalColors = 0;
    static constexpr int kAnswerColors = 1;
    // Red marks on a black axis: an answer's marks over a question's line.
    static constexpr int kAnswerMarksOnly = 2;

    // -10..10, 2 inches wide, normal colours, no marks.
    MLineGraph();
    MLineGraph(int minimum, int maximum, double widthInches);
    // The range, the width, the colour mode and a copy of every mark.
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph&) = delete;
    ~MLineGraph() override;

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    double widthInches() const { return m_widthInches; }
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }
    const std::vector<std::unique_ptr<MInterval>>& marks() const { return m_marks; }

    void addIntervalCopy(const MInterval& interval);
    // Appends copies of the other line's marks; range, width and colour mode
    // stay.
    void copyMarksFrom(const MLineGraph& other);

    // The same marks, whatever their order; range, width and colours are not
    // compared.
    bool operator==(const MLineGraph& other) const;
    bool operator!=(const MLineGraph& other) const { return !(*this == other); }

    bool isDrawable() const;
    // Units between ticks: 1, 2, 5, 10, 20 ... so that ticks lie at least
    // 0.12 inch apart.
    int64_t tickSpacing() const;

    // The line with the top of its arrowheads at position.y and its left end
    // at position.x. Unless measuring, draws it and moves position.x past
    // its width.
    MExtent drawNumberLine(MDrawContext& context, IntPoint& position, int measureOnly);
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // int32 schema 1, int32 minimum, int32 maximum, double width, int32
    // colour mode, then the marks as a count and their objects.
    void serialize(CArchive& ar) override;

private:
    struct Ruler;

    Ruler rulerAt(const IntPoint& position) const;
    void drawMarks(MDrawContext& context, const Ruler& ruler) const;

    int m_minimum = kDefaultMinimum;
    int m_maximum = kDefaultMaximum;
    double m_widthInches = kDefaultWidthInches;
    int m_colorMode = kNormalColors;
    std::vector<std::unique_ptr<MInterval>> m_marks;
};
