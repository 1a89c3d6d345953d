#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MLawOfSinesOptionsZPC.h"

#include <array>
#include <cstdint>
#include <memory>

class MExpQuestion;
class MShape;
class MLabel;
class MTriangle;

// The law of sines on triangles given by some of their angles and sides:
// state how many triangles the data form, find a missing side, a missing
// angle, or every missing part. The data are a labelled triangle drawn to
// scale or a line of text; with special cases some data form no triangle
// ("Not a triangle") or two (the ambiguous case, answered with both).
// Derived measures are rounded to tenths.
//
// Naming: vertex i carries m_szVertexLetters[i]; side i runs from vertex i
// to vertex i + 1 and carries the letter of the vertex opposite it, so side
// (i + 1) mod 3 lies opposite vertex i ("ABC" with "cab").
class MLawOfSinesGeneratorZPC
    : public MDeclaredOptionsGenerator<MLawOfSinesGeneratorZPC, MLawOfSinesOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MLawOfSinesGeneratorZPC)

public:
    using Measures = std::array<std::array<double, 2>, 3>;

    static constexpr int kTypeCode = 556;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kTextSpacing = 1300;
    static constexpr int kChoiceCount = 5;

    // Bounds of the loops that draw until something suits: the rounds of
    // one problem (data, givens, figure without overlapping labels), the
    // draws of one triangle, the offers of the wrong choices of a question,
    // the perturbations of one wrong choice, and whole questions. Ordinary
    // sets stay far inside them.
    static constexpr int kMaxProblemRounds = 5000;
    static constexpr int kMaxTriangleDraws = 50000;
    static constexpr int kMaxChoiceOffers = 10000;
    static constexpr int kWideChoiceOffers = 100;
    static constexpr int kMaxPerturbations = 1000;
    static constexpr int kMaxBuildAttempts = 3;

    MLawOfSinesGeneratorZPC();
    ~MLawOfSinesGeneratorZPC() override;

    // The record is the declared one (kFields): the nine option ints in
    // their order. A loaded record that breaks the panel's rules is made to
    // follow them (repairedOnLoad tells).
    void fieldsLoaded(OptionValues& fields);
    // Null when a bounded draw gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    int takenSpacing() const;

    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptions() { return *m_options; }

    bool repairedOnLoad() const { return m_repairedOnLoad; }

    // --- One problem (for the question and the tests) -----------------------

    // Draws and checks one problem of the live options: its prompt, its
    // answer and the six signature ints. False when the live options are
    // out of range or a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 6>& signature);
    // The angle-side-side rule for an angle X, a side g beside it and the
    // side h opposite it: 0, 1 or 2 triangles.
    static int trianglesFromAngleSideSide(double angle, double adjacent, double opposite);

    // Drawing and solving (MLawOfSinesTriangles.cpp). Each draw returns
    // false when its bound ran out.
    bool drawNoTriangle();
    bool drawOneTriangle();
    bool drawTwoTriangles();
    void chooseGivens(std::array<int, 4>& signature);
    int pickSingleSolutionVertex();
    bool isAcceptable() const;

    // Prompt and figure.
    MMathList promptList();
    MMathList textPrompt() const;
    // False when the figure could not be drawn.
    bool buildFigure();
    CString sideText(double x) const;

    // Answers and wrong choices.
    MMathList answerList() const;
    MMathList solutionList(int k) const;
    // False when the perturbations ran out.
    bool wrongChoiceList(bool wide, MMathList& choice);

    // The problem state of the last build.
    int numTriangles() const { return m_nNumTriangles; }
    void setNumTriangles(int n) { m_nNumTriangles = n; }
    Measures& angles() { return m_angle; }
    Measures& sides() { return m_side; }
    const Measures& angles() const { return m_angle; }
    const Measures& sides() const { return m_side; }
    const std::array<int, 3>& anglesGiven() const { return m_bAngleGiven; }
    const std::array<int, 3>& sidesGiven() const { return m_bSideGiven; }
    int unknown() const { return m_nUnknown; }
    const char* vertexLetters() const { return m_szVertexLetters; }
    const char* sideLetters() const { return m_szSideLetters; }
    const MTriangle* workShape() const { return m_pWorkShape.get(); }
    const MShape* answerShape() const { return m_pAnswerShape.get(); }
    bool redraw() const { return m_bRedraw != 0; }
    // Rounds thrown away by the last problem, and those of them whose
    // figure had labels overlapping.
    int lastRejectedRounds() const { return m_lastRejectedRounds; }
    int lastOverlapRounds() const { return m_lastOverlapRounds; }

    // Smaller budgets, for tests.
    void setProblemRoundsForTesting(int rounds) { m_problemRounds = rounds; }
    void setTriangleDrawsForTesting(int draws) { m_triangleDraws = draws; }
    void setChoiceOffersForTesting(int offers) { m_choiceOffers = offers; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setTexts(MExpQuestion& question);
    // The decoy solution of a problem without a triangle, from which its
    // wrong values are made; false when a draw gave up.
    bool drawDecoy();
    // The angle sums of a perturbed solution of type 3.
    void repairAngles();
    void restoreSolution();
    MMathList angleForm(int vertex, double value) const;
    void appendSideEquation(MMathList& list, int side, double value) const;
    MLabel angleLabel(int vertex) const;
    MLabel sideLabel(int side) const;

    // Problem state, rebuilt for every question and never saved.
    int m_nNumTriangles = 0;
    Measures m_angle{};
    Measures m_side{};
    std::array<int, 3> m_bAngleGiven{};
    std::array<int, 3> m_bSideGiven{};
    int m_nUnknown = -1;
    char m_szVertexLetters[4] = "ABC";
    char m_szSideLetters[4] = "cab";
    CString m_strUnit;
    int m_bAnyValues = 0;
    std::unique_ptr<MTriangle> m_pWorkShape;
    std::unique_ptr<MShape> m_pAnswerShape;
    int m_bRedraw = 0;
    Measures m_savedSide{};
    Measures m_savedAngle{};

    int m_lastRejectedRounds = 0;
    int m_lastOverlapRounds = 0;
    int m_problemRounds = kMaxProblemRounds;
    int m_triangleDraws = kMaxTriangleDraws;
    int m_choiceOffers = kMaxChoiceOffers;
    bool m_repairedOnLoad = false;
};
