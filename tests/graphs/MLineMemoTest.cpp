#include "graphs/MLineMemo.h"

#include "graphs/MGeometryGraph.h"
#include "math/display/MEquation.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

struct Window
{
    int xMin, xMax, yMin, yMax;
};

// Windows a line meets differently: the last holds x + y = 30, which the
// others miss.
constexpr std::array<Window, 3> kWindows = {{{-10, 10, -10, 10}, {-3, 3, -3, 3}, {0, 40, -10, 40}}};

// Equations alike but for one side, a letter's case or a number's form,
// among lines of every kind and equations that draw none.
constexpr std::array<const char*, 10> kEquations = {
    "y = 0.5(x - 1) + 2", "y = 0.5(x - 1) + 3", "2y = x", "y = x",  "Y = 1.5X",
    "x = 2.5",            "y = -2",             "x + y = 30", "x^2 = 4", "w + z = 1"};

std::unique_ptr<MGeometryGraph> planeOver(const Window& w)
{
    return std::make_unique<MGeometryGraph>(w.xMin, w.xMax, w.yMin, w.yMax, 2880.0, 2880.0, CString("Plane"));
}

} // namespace

TEST(MLineMemoTest, ALineRecalledIsTheLineSolvedAfresh)
{
    // One memo across every window and equation, in two rounds: a key that
    // left out a side or the window would hand one of them another's line.
    MLineMemo memo;
    for (int round = 0; round < 2; ++round) {
        for (const Window& window : kWindows) {
            for (const char* text : kEquations) {
                auto kept = planeOver(window);
                auto fresh = planeOver(window);
                const MShape* keptLine = kept->addLineFromEquation(MEquation(text), &memo);
                const MShape* freshLine = fresh->addLineFromEquation(MEquation(text));
                SCOPED_TRACE(std::string(text) + " over " + std::to_string(window.xMin) + ".." +
                             std::to_string(window.xMax) + " round " + std::to_string(round));
                EXPECT_EQ(keptLine != nullptr, freshLine != nullptr);
                EXPECT_TRUE(kept->hasContent());
                EXPECT_EQ(serializedBytes(*kept), serializedBytes(*fresh));
                EXPECT_EQ(kept->showingText(), fresh->showingText());
                EXPECT_EQ(kept->description(), fresh->description());
            }
        }
    }
    EXPECT_EQ(memo.size(), kWindows.size() * kEquations.size());
}

TEST(MLineMemoTest, EachKeyIsSolvedOnceWithinTheBoundAndACopyStartsEmpty)
{
    const auto plane = planeOver(kWindows[0]);
    MLineMemo memo;
    int solves = 0;
    const auto solve = [&] {
        ++solves;
        return std::optional<MLineAcross>(MLineAcross{MPoint(0, 0), MPoint(1, 1), CString("a line")});
    };
    for (int round = 0; round < 3; ++round) {
        for (const char* text : kEquations)
            memo.lineFor(MEquation(text), *plane, solve);
    }
    EXPECT_EQ(solves, int(kEquations.size()));

    MLineMemo copy(memo);
    EXPECT_EQ(copy.size(), 0u);
    copy.lineFor(MEquation(kEquations[0]), *plane, solve);
    EXPECT_EQ(solves, int(kEquations.size()) + 1);
    copy = memo;
    EXPECT_EQ(copy.size(), 0u);

    // Past the bound the memo starts again rather than growing.
    for (size_t i = 0; i <= MLineMemo::kMaxLines; ++i)
        memo.lineFor(MEquation(("y = x + " + std::to_string(i)).c_str()), *plane, solve);
    EXPECT_LE(memo.size(), MLineMemo::kMaxLines);
    EXPECT_GT(memo.size(), 0u);
}
