#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MRightTriTrigAnglesSidesOptionsZPC.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;
class MLabel;
class MShape;
class MTriangle;

// Right-triangle trigonometry with measured parts: from two given parts of
// a right triangle ABC with the right angle at C, find an acute angle, a
// side, or every missing part. The givens are a labelled triangle or a line
// of text; every length and angle is in tenths.
//
// Parts are held by position: the angle at vertex 1 (m_dAngleA) lies
// opposite the leg m_dSideA, the angle at the apex (vertex 2) opposite the
// leg m_dSideB, and the right angle at vertex 3 opposite the hypotenuse
// m_dSideC. The letters only name them: with "BAC" vertex 1 is B and the
// side opposite it b.
class MRightTriTrigAnglesSidesGeneratorZPC
    : public MDeclaredOptionsGenerator<MRightTriTrigAnglesSidesGeneratorZPC, MRightTriTrigAnglesSidesOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MRightTriTrigAnglesSidesGeneratorZPC)

public:
    static constexpr int kTypeCode = 553;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;

    // Bounds of the loops that draw until something suits: the draws of
    // one triangle (until its rounded values agree and both acute angles
    // are at least 15 degrees), the figures of one problem (until no two
    // labels overlap), the offers of the wrong choices of a question, and
    // whole questions. Ordinary sets stay far inside them.
    static constexpr int kMaxTriangleDraws = 20000;
    static constexpr int kMaxFigureRounds = 2000;
    static constexpr int kMaxChoiceOffers = 2000;
    static constexpr int kMaxBuildAttempts = 3;

    MRightTriTrigAnglesSidesGeneratorZPC();
    ~MRightTriTrigAnglesSidesGeneratorZPC() override;

    // The record is the declared one (kFields): the five option ints in
    // their order.

    // Null when a bounded draw gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptions() { return *m_options; }

    // The largest side of the live size of numbers.
    int maxSideLength() const;

    // --- One problem (for the question and the tests) -----------------------

    // Draws one problem of the live options: its prompt, its answer and the
    // six signature ints; in the diagram format also the triangle and, when
    // the triangle is solved, the key's overlay. False when the live options
    // are out of range or a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    // A triangle of the live options; false when its draws ran out.
    bool pickTriangle();
    MMathList buildPrompt();
    // False when a label could not be placed.
    bool buildDiagram();
    MMathList buildAnswer() const;
    // A wrong answer from changed values; false when no value near the
    // asked one could be found.
    bool makeWrongAnswer(MMathList& wrong);
    CString formatLength(double x) const;
    double nearbySideLength(int side, int count) const;
    // The figure in words: the triangle's name, its right angle and what
    // each labelled part is marked with, for a reader that cannot see it.
    CString diagramDescription() const;

    // The problem state of the last build.
    double side(int i) const { return m_side[size_t(i)]; }
    double angle(int i) const { return m_angle[size_t(i)]; }
    void setSide(int i, double value) { m_side[size_t(i)] = value; }
    void setAngle(int i, double value) { m_angle[size_t(i)] = value; }
    bool sideKnown(int i) const { return m_bKnownSide[size_t(i)] != 0; }
    bool angleKnown(int i) const { return m_bKnownAngle[size_t(i)] != 0; }
    void setKnown(std::array<int, 3> sides, std::array<int, 2> angles);
    int unknown() const { return m_nUnknown; }
    void setUnknown(int unknown) { m_nUnknown = unknown; }
    const char* vertexLetters() const { return m_vertexLetters; }
    const char* sideLetters() const { return m_sideLetters; }
    const MTriangle* triangle() const { return m_pTriangle.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }

    // Smaller budgets, for tests.
    void setTriangleDrawsForTesting(int draws) { m_triangleDraws = draws; }
    void setFigureRoundsForTesting(int rounds) { m_figureRounds = rounds; }
    void setChoiceOffersForTesting(int offers) { m_choiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    double randomSideLength() const;
    bool pickSideProblem();
    bool pickAngleProblem();
    MLabel angleLabel(int vertex) const;
    MLabel sideLabel(int side) const;
    MMathList angleEquals(int vertex, double value) const;
    MMathList sideEquals(int side, double value) const;

    // Problem state, rebuilt for every question and never saved: legs a
    // and b, hypotenuse c; the acute angles A (vertex 1) and B (vertex 2).
    std::array<double, 3> m_side{};
    std::array<double, 2> m_angle{};
    std::array<int, 3> m_bKnownSide{};
    std::array<int, 2> m_bKnownAngle{};
    int m_nUnknown = 0;
    char m_vertexLetters[4] = "ABC";
    char m_sideLetters[4] = "abc";
    CString m_strUnit;
    std::unique_ptr<MTriangle> m_pTriangle;
    std::unique_ptr<MShape> m_pAnswerShape;

    int m_triangleDraws = kMaxTriangleDraws;
    int m_figureRounds = kMaxFigureRounds;
    int m_choiceOffers = kMaxChoiceOffers;
};
