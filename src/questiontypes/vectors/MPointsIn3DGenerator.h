#pragma once

#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/vectors/MPointsIn3DOptions.h"

#include <array>
#include <memory>

class M3DGraph;
class MExpQuestion;
class MShape;

namespace pointsin3d {

// The walk from the origin to (x, y, z) in words, x forward or back, y
// right or left, z up or down, a zero step left out: "3 forward, 2 left".
CString locationText(int x, int y, int z);
// Whether a question may show the point: off every axis, and drawn on the
// axes of a question (`axes`) at least a unit's width from the z axis,
// where it would be hard to read.
bool isDrawable(const M3DGraph& axes, int x, int y, int z);
// The point a wrong answer shows: each coordinate's sign flipped where its
// flag is set, then the triple reordered by `order` (1 keeps it; 2 to 6 are
// the other orders).
std::array<int, 3> rearranged(const std::array<int, 3>& point, const std::array<bool, 3>& flipped, int order);

} // namespace pointsin3d

// Points in three dimensions: a point with small whole coordinates on
// oblique three-dimensional axes, whose location a question asks to
// describe as a walk from the origin, to name from a plotted point, or to
// plot from its triple. Wrong answers are the point with signs flipped and
// coordinates swapped.
class MPointsIn3DGenerator
    : public MDeclaredOptionsGenerator<MPointsIn3DGenerator, MPointsIn3DOptions>
{
    DECLARE_RUNTIME_CLASS(MPointsIn3DGenerator)

public:
    static constexpr int kTypeCode = 505;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    static constexpr int kLargestCoordinate = 4;
    static constexpr double kGraphSize = 2880.0;
    static constexpr double kChoiceGraphSize = 1872.0;
    // A plot question without printed axes leaves room to sketch them.
    static constexpr int kSketchSpacing = 1300;
    static constexpr int kBlack = 0;
    static constexpr int kRed = 255;
    // Bounds of the draws: points until one may be shown (three in four
    // may), wrong candidates until the question takes one, whole builds.
    static constexpr int kMaxPointDraws = 1000;
    static constexpr int kMaxChoiceOffers = 200;
    static constexpr int kMaxBuildAttempts = 20;

    MPointsIn3DGenerator();
    ~MPointsIn3DGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The declared fields, then the room to sketch axes when plots come
    // without a graph.
    bool pullOptions() override;

    const OptionValues& liveOptions() const { return *m_options; }

    // --- The steps of a question, public for the tests ---

    // Draws a point that may be shown into x, y, z and builds the prompt and
    // the answer of the live kind; false when the bounded draw gave up or
    // the live options are out of their ranges.
    bool drawPoint(MMathList& prompt, MMathList& answer);
    // The prompt of the drawn point; for a plot question with printed axes
    // it also prepares the empty axes and the key's red point on them.
    MMathList makePrompt();
    // The answer of the live kind for any point: a walk, a triple, or the
    // small axes with the point plotted.
    MMathList makeAnswer(int x, int y, int z) const;
    int x() const { return m_nX; }
    int y() const { return m_nY; }
    int z() const { return m_nZ; }
    // The prepared figures, until a question takes them.
    const MShape* workShape() const { return m_pWorkShape.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool liveOptionsAreValid() const;
    MMathList makeWrongCandidate() const;
    void setTexts(MExpQuestion& question);

    int m_nX = 0;
    int m_nY = 0;
    int m_nZ = 0;
    std::unique_ptr<MShape> m_pWorkShape;
    std::unique_ptr<MShape> m_pAnswerShape;
};
