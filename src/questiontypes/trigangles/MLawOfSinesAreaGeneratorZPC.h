#pragma once

#include "core/CString.h"
#include "math/display/MMathList.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/trigangles/MLawOfSinesAreaOptionsZPC.h"

#include <array>
#include <memory>

class MExpQuestion;
class MTriangle;

// The area of a triangle: a question shows one triangle by three of its
// measures (three sides, two sides and the angle between them, two angles
// and a side opposite or between them, or two sides and an angle opposite
// one of them that fit exactly one triangle), as a labelled figure drawn to
// scale or as a line of text, and asks for its area to the nearest tenth.
//
// The options live twice: as the set's saved ints and as its live options
// (MQueryOptionsRecord: the panel's fields once it has its panel), which the
// builders read, so that samples follow the controls.
class MLawOfSinesAreaGeneratorZPC
    : public MDeclaredOptionsGenerator<MLawOfSinesAreaGeneratorZPC, MLawOfSinesAreaOptionsZPC>
{
    DECLARE_RUNTIME_CLASS(MLawOfSinesAreaGeneratorZPC)

public:
    static constexpr int kTypeCode = 558;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;

    // Bounds of the loops that draw until something suits. A kind allowed
    // by the options turns up within a few draws; the strictest triangles
    // (two angles and a side of up to 200, whose three area estimates from
    // rounded sides must agree) need some hundreds of draws of plain
    // numbers; a figure whose labels overlap is rare; a wrong value is
    // found within a few offers. Ordinary sets never come near these.
    static constexpr int kMaxBuildAttempts = 10;
    static constexpr int kMaxKindDraws = 500;
    static constexpr int kMaxTriangleDraws = 200000;
    static constexpr int kMaxFigureDraws = 60;
    static constexpr int kMaxChoiceOffers = 500;

    MLawOfSinesAreaGeneratorZPC();
    ~MLawOfSinesAreaGeneratorZPC() override;

    // The record is the declared one (kFields): the ten option ints in
    // their order (multiple choice, size of numbers, format, units, simple
    // name, then the five kinds SSS, SAS, AAS, ASA, SSA).
    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;

    // The live options (the panel's while it has one).
    const OptionValues& liveOptions() const { return *m_options; }
    OptionValues& liveOptionsForTesting() { return *m_options; }

    // The panel never lets the last kind go; a record written otherwise,
    // loaded or pulled, is taken with Side-Angle-Side allowed, as the panel
    // would make of it.
    void fieldsTaken(OptionValues& fields) { fields.keepSomeKind(); }

    // The longest side a drawn triangle may have at each position of the
    // size slider; 13 for any other position.
    static int areaSideLength(int sizeOfNumbers);
    // The nearest tenth, a half tenth rounded up (and a value that floating
    // point leaves a hair below a half tenth with it).
    static double areaToTenths(double area);

    // A new problem into the working members, the prompt and the answer
    // lists filled; three measure values and the kind into `signature`.
    // False when the live options allow no kind or a bounded draw gave up.
    bool buildProblem(MMathList& prompt, MMathList& answer, std::array<int, 4>& signature);
    // One triangle of the kind into the working members, its area and, in
    // the diagram format, its figure; false when no draw suited.
    bool drawKind(int kind, std::array<int, 3>& signature);
    // The largest minus the smallest of the three area estimates
    // ½·c·b·sin A, ½·a·c·sin B and ½·a·b·sin C from the working measures,
    // each to the nearest tenth.
    double areaSpread() const;
    MMathList answerList(double value) const;
    // One wrong value for the working problem, to tenths (it may be 0 or
    // less, or equal the answer: the caller discards those).
    double randomWrongArea() const;

    // The working problem, for tests. Angle k lies at vertex k; side i joins
    // vertex i and vertex i + 1 and lies opposite angle (i + 2) mod 3.
    int kind() const { return m_nKind; }
    double area() const { return m_area; }
    double angle(int k) const { return m_angle[size_t(k)]; }
    double side(int i) const { return m_side[size_t(i)]; }
    bool angleGiven(int k) const { return m_bAngleGiven[size_t(k)] != 0; }
    bool sideGiven(int i) const { return m_bSideGiven[size_t(i)] != 0; }
    const CString& unit() const { return m_strUnit; }

    // Smaller bounds, for tests: with 0 the loop they bound gives up at once.
    void setMaxTriangleDrawsForTesting(int draws) { m_maxTriangleDraws = draws; }
    void setMaxFigureDrawsForTesting(int draws) { m_maxFigureDraws = draws; }
    void setMaxChoiceOffersForTesting(int offers) { m_maxChoiceOffers = offers; }
    void setMaxKindDrawsForTesting(int draws) { m_maxKindDraws = draws; }
    // How many triangles the last drawKind drew.
    int lastTriangleDraws() const { return m_lastTriangleDraws; }

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    void setQuestionTexts(MExpQuestion& question);
    bool fillWrongAnswers(MExpQuestion& question);
    void clearProblem();
    double randomSide() const;
    bool drawSSS(std::array<int, 3>& signature);
    bool drawSAS(std::array<int, 3>& signature);
    bool drawAAS(std::array<int, 3>& signature);
    bool drawASA(std::array<int, 3>& signature);
    bool drawSSA(std::array<int, 3>& signature);
    // The three sides and three angles in the working members.
    void setMeasures(double a, double b, double c, double angleA, double angleB, double angleC);
    void setGiven(std::array<int, 3> angles, std::array<int, 3> sides);
    void makeFigure(MTriangle* figure);
    MMathList promptList();
    MMathList textPrompt(const char* vertices, const char* sides) const;
    MMathList diagramPrompt(const char* vertices, const char* sides);
    CString sideText(double length) const;

    // Working members, rebuilt by every question and never saved.
    std::array<double, 3> m_angle{};
    std::array<double, 3> m_side{};
    std::array<int, 3> m_bAngleGiven{};
    std::array<int, 3> m_bSideGiven{};
    double m_area = 0.0;
    int m_nKind = OptionValues::SideAngleSide;
    CString m_strUnit;
    std::unique_ptr<MTriangle> m_pFigure;

    int m_maxKindDraws = kMaxKindDraws;
    int m_maxTriangleDraws = kMaxTriangleDraws;
    int m_maxFigureDraws = kMaxFigureDraws;
    int m_maxChoiceOffers = kMaxChoiceOffers;
    int m_lastTriangleDraws = 0;
};
