#pragma once

#include "math/display/MEquation.h"

// left ≈ right: an equation written and drawn with the approximately-equal
// sign. Its text, markup and drawing work from copies of the sides, so
// they leave the sides and their layout caches as they were.
class MApproximation : public MEquation
{
public:
    static constexpr int32_t kRecordVersion = 1;

    // 0 = 0.
    MApproximation();
    MApproximation(const MApproximation& other);
    MApproximation(const MExpression& leftSide, const MExpression& rightSide);
    // Reads "left ~= right" or "left =~ right"; without either after the
    // first character the approximation stays 0 = 0.
    explicit MApproximation(const CString& text);
    explicit MApproximation(const char* text);
    ~MApproximation() override;

    MApproximation& assign(const MApproximation& other);
    MApproximation& operator=(const MApproximation& other) { return assign(other); }

    // "[" left " ~= " right "]".
    CString typedText() override;
    // left " ~= " right.
    CString plainText() const override;
    // "\approx" between the sides in LaTeX, "~~" otherwise.
    CString markup(int format) const override;
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                          int measureOnly) override;
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    int hash() const override;
    bool equals(const MApproximation& other) const;

    // int32 version 1, then the whole equation record.
    void store(CArchive& ar) const;
    void load(CArchive& ar);
};
