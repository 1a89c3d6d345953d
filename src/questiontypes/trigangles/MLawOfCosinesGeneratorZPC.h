#pragma once

#include "core/CString.h"
#include "core/IntGeometry.h"
#include "math/display/MMathList.h"
#include "model/MPreferenceKeptValues.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MLawOfCosinesOptionsZPC.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;
class MShape;
class MTriangle;

// The law of cosines: every question shows one triangle given by two sides
// and the angle between them (Side-Angle-Side) or by its three sides
// (Side-Side-Side), as a figure drawn to scale or as a line of text, and
// asks for the missing side, one missing angle or every missing measure,
// rounded to tenths. A text question of three sides may list lengths that
// form no triangle; its answer is "No triangle formed".
//
// Vertices 0, 1, 2 carry the vertex letters; side i joins vertex i and
// vertex i + 1 and lies opposite angle i + 2 (mod 3): with the letters A, B,
// C, side 0 is c, side 1 is a and side 2 is b.
//
// The builders read the live options (the panel's fields once the set has
// its panel), so that samples follow the controls.
class MLawOfCosinesGeneratorZPC
    : public MDeclaredOptionsGenerator<MLawOfCosinesGeneratorZPC, MLawOfCosinesOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MLawOfCosinesGeneratorZPC)

public:
    using Fields = MLawOfCosinesOptionFields;
    // The options' values, as the builders name them.
    using enum Fields::Format;
    using enum Fields::Complexity;
    using enum Fields::Given;

    static constexpr int kTypeCode = 557;
    static constexpr int32_t kOptionsSchema = 2;
    static constexpr int kChoiceCount = 5;
    // Sides are drawn from this length up to the size option's longest;
    // given and drawn angles are at least kSmallestAngle, and no given
    // angle exceeds kLargestGivenAngle.
    static constexpr int kShortestSide = 6;
    static constexpr int kSmallestAngle = 15;
    static constexpr int kLargestGivenAngle = 150;
    // The signature's kind code of three lengths that form no triangle.
    static constexpr int kNoTriangleKind = -100;

    // Bounds of the loops that draw until something suits. The rarest
    // triangles ordinary options ask for (whole sides and angles) come about
    // once in 400 draws; a figure whose labels overlap, or whose angles lie
    // close together, is redrawn a few times at most; a wrong choice is
    // found within a few offers. Only damaged options come near them.
    static constexpr int kMaxTriangleDraws = 200000;
    static constexpr int kMaxProblemRounds = 200;
    static constexpr int kMaxChoiceOffers = 500;
    static constexpr int kMaxBuildAttempts = 3;

    MLawOfCosinesGeneratorZPC();
    ~MLawOfCosinesGeneratorZPC() override;

    // The record is the declared one (kFields): int32 multiple choice,
    // size of numbers, format, complexity, given, units, simple name,
    // integers only; one byte for the special cases. Every taken record,
    // loaded or pulled, follows the options' rules: one that asks for the
    // missing side of three given sides is given Side-Angle-Side, as the
    // panel would have.
    void fieldsTaken(OptionValues& fields) { fields.applyRules(); }
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    const OptionValues& liveOptions() const { return *m_options; }

    // The longest side of the live size option.
    int maxSideLength() const;

    // --- Solving: the key's measures ---

    // The measures a key states, each the true value rounded to tenths.
    struct Solution
    {
        double side = 0.0;
        std::array<double, 2> angles{};
    };
    // Given b, A and c: a and then B and C, the angles at the ends of a.
    // False when the key would not be sound: a stated measure lies within
    // rounding noise of a half tenth, or the stated angles and A do not
    // add up to 180 (a student who finds one angle by the angle sum would
    // get another tenth).
    static bool solveSideAngleSide(double b, double angleA, double c, Solution& solution);
    // Given the three sides (side k opposite angle k here): the three angles,
    // under the same rule.
    static bool solveSideSideSide(const std::array<double, 3>& sides, std::array<double, 3>& angles);

    // --- The steps of a question, public for the tests ---

    // A new problem under the live options into the working members: the
    // prompt (and in diagram format the figures) and the answer. False when
    // a bounded draw gave up or the live options are out of range.
    bool buildProblem(MMathList& prompt, MMathList& answer);
    // One wrong answer from the saved measures; false when it is not one
    // to offer (an angle not above 0).
    bool wrongChoiceList(MMathList& out);
    // A nearby value that keeps its rank among the three angles (sides).
    double nearbyAngle(int k) const;
    double nearbySide(int k) const;
    // "%g" of the length, and the unit when units are asked.
    CString sideText(double length) const;

    // The working problem of the last build.
    const std::array<double, 3>& sides() const { return m_side; }
    const std::array<double, 3>& angles() const { return m_angle; }
    int kind() const { return m_nKind; }
    int unknown() const { return m_nUnknown; }
    int kindCode() const { return m_kindCode; }
    const std::array<int, 3>& signatureValues() const { return m_signatureValues; }
    const char* vertexLetters() const { return m_szVertexLetters; }
    const char* sideLetters() const { return m_szSideLetters; }
    const CString& unit() const { return m_strUnit; }
    bool anyValues() const { return m_bAnyValues != 0; }
    const MTriangle* workShape() const { return m_pWorkShape.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }
    // The lengths of the last "No triangle formed" question as shown.
    const std::array<double, 3>& shownSides() const { return m_shownSide; }

    // Smaller bounds, for tests.
    void setMaxTriangleDrawsForTesting(int draws) { m_maxTriangleDraws = draws; }
    void setMaxProblemRoundsForTesting(int rounds) { m_maxProblemRounds = rounds; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool drawSASTriangle();
    bool drawSSSTriangle();
    MMathList promptList();
    void buildFigure();
    MMathList answerList() const;
    void setQuestionTexts(MExpQuestion& question);
    // Draws from min to max in steps of 1/scale.
    static double drawLength(int min, int max, int scale);
    int drawScale() const;
    // The given form the live options ask for: Side-Angle-Side whenever the
    // missing side is asked.
    int givenForm() const;
    double nearbyValue(const std::array<double, 3>& values, int k, double defaultLower) const;

    // Working members, rebuilt by every question and never saved.
    std::array<double, 3> m_side{};
    std::array<double, 3> m_angle{};
    std::array<double, 3> m_savedSide{};
    std::array<double, 3> m_savedAngle{};
    std::array<double, 3> m_shownSide{};
    char m_szVertexLetters[4] = "ABC";
    char m_szSideLetters[4] = "cab";
    int m_nKind = -1;
    int m_nUnknown = -1;
    int m_kindCode = 0;
    std::array<int, 3> m_signatureValues{};
    CString m_strUnit;
    int m_bAnyValues = 1;
    bool m_bNoTriangle = false;
    std::unique_ptr<MTriangle> m_pWorkShape;
    std::unique_ptr<MShape> m_pAnswerShape;
    // The ink boxes of the angle labels, by their text, under the
    // preferences they were measured with. Finding a label's ink renders
    // it, which costs more than the rest of a figure, and a set writes a
    // few dozen angles again and again.
    static constexpr size_t kMaxKeptInks = 4096;
    MPreferenceKeptValues<CString, IntRect> m_angleInks{kMaxKeptInks};
    IntRect angleInk(const CString& text, MMathList& content);

    int m_maxTriangleDraws = kMaxTriangleDraws;
    int m_maxProblemRounds = kMaxProblemRounds;
    int m_maxChoiceOffers = kMaxChoiceOffers;
};
