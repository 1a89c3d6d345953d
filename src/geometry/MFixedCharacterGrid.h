#pragma once

#include "core/IntGeometry.h"
#include "geometry/MShape.h"

// A shape that carries the metrics of a grid of fixed character boxes. It
// exists so that documents holding one still load; the metrics are fixed,
// never saved, and nothing reads them: drawing and everything else is the
// shape's.
class MFixedCharacterGrid : public MShape
{
    DECLARE_RUNTIME_CLASS(MFixedCharacterGrid)

public:
    static constexpr int32_t kSchema = 1;

    MFixedCharacterGrid();
    MFixedCharacterGrid(const MFixedCharacterGrid& other) = default;
    MFixedCharacterGrid& operator=(const MFixedCharacterGrid& other) = default;

    // Layout: the MShape record; int32 schema (1). The metrics are not
    // part of it.
    void serialize(CArchive& ar) override;

    int boxWidth() const { return m_boxWidth; }
    int boxHeight() const { return m_boxHeight; }
    const IntRect& boxMargins() const { return m_boxMargins; }
    int cellHeight() const { return m_cellHeight; }
    int cellWidth() const { return m_cellWidth; }
    int firstExtraMetric() const { return m_firstExtraMetric; }
    int secondExtraMetric() const { return m_secondExtraMetric; }
    const CString& fontFamily() const { return m_fontFamily; }

private:
    int32_t m_boxWidth = 121;
    int32_t m_boxHeight = 178;
    IntRect m_boxMargins{15, 40, 15, 40};
    // A cell is a box with its margins.
    int32_t m_cellHeight = 258;
    int32_t m_cellWidth = 151;
    // Two further metrics the grid's documents were made with.
    int32_t m_firstExtraMetric = 12;
    int32_t m_secondExtraMetric = 8;
    CString m_fontFamily = CString("Times New Roman");
};
