#pragma once

#include "graphs/MEmptyPlaneCache.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "model/MPreferenceKeptValues.h"
#include "questiontypes/MDeclaredModernGenerator.h"
#include "questiontypes/polar/MParametricWordProblemsOptions.h"
#include "questiontypes/polar/PolarFigureSizes.h"

#include <cstdint>
#include <memory>
#include <vector>

class MGeometryGraph;
class MMathList;
struct MSolveRange;

// Projectile motion: a ball, a cannon ball or a jumping animal leaves the
// ground (or a given height) at a launch angle with an initial speed; the
// student writes the parametric equations of its motion, finds how long it
// is in the air, how far it travels, when it reaches its highest point and
// how high that is, and sketches its path.
//
// Wrong answers of multiple choice are the answers of rebuilt problems of
// the same scenario (same units and kind of object) with a new angle, speed
// and height.
class MParametricWordProblemsGenerator
    : public MDeclaredModernGenerator<MParametricWordProblemsGenerator, MParametricWordProblemsOptions,
                                      MParametricWordProblemsOptionFields>,
      public MParametricWordProblemsOptionFields,
      public polarfigures::PlaneSizes
{
    DECLARE_RUNTIME_CLASS(MParametricWordProblemsGenerator)

public:
    using Options = MParametricWordProblemsOptions;
    using Fields = MParametricWordProblemsOptionFields;

    static constexpr int kTypeCode = 515;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kPromptWidth = 8640;
    // Draws of a harder angle before the build starts over: four in five
    // draws are not multiples of 5.
    static constexpr int kMaxAngleDraws = 100;

    // The scenario codes: metric ones even, imperial odd; 10 and above
    // launched from the ground.
    static constexpr int kGroundScenarioOffset = 10;

    MParametricWordProblemsGenerator();
    ~MParametricWordProblemsGenerator() override;

    // Base record; int32 schema 1; int32 multiple-choice flag; six
    // sub-question bytes; int32 launch-angle mode, initial-height mode;
    // bytes blank graph, direction, parameter values. Loading refuses a
    // newer schema, and a flag, byte or mode outside its range, changing
    // nothing; a record asking nothing asks for the parametric equations.
    // A record asking nothing asks what the panel would check.
    void fieldsTaken(Fields& fields) { fields.keepSomeSubQuestion(); }
    bool pullOptions() override;
    bool setAnswerFormat(int format) override;

    // "i) " to "vi) " for 0 to 5; empty for any other index.
    static MMathList subQuestionLabel(int index);

    // Whether the scenario code is one of the table's.
    static bool isScenario(int code);

    // The scenario of the last fresh build, and the working values of the
    // last build.
    int projectileScenario = 0;
    int launchAngle() const { return m_angle; }
    double speed() const { return m_speed; }
    double initialHeight() const { return m_height; }
    double gravity() const { return m_gravity; }
    const MExpression& xOfT() const { return m_xOfT; }
    const MExpression& yOfT() const { return m_yOfT; }
    double timeInAir() const { return m_timeInAir; }
    double distance() const { return m_distance; }
    double timeToMaxHeight() const { return m_timeToMax; }
    double maxHeight() const { return m_maxHeight; }

    // Draws the path y(x) over the domain, without end arrows, and as the
    // live options ask dots labelled with t and arrowheads along it, placed
    // by x(t), y(t) for t from tStart to tEnd.
    void drawProjectilePath(MGeometryGraph& graph, const MExpression& path, const MSolveRange& domain,
                            const MExpression& x, const MExpression& y, double tStart, double tEnd) const;

protected:
    // Free response taken gives the set the spacing of its options.
    void takeSpacing();
    void buildQuestion(bool keepParameters) override;
    void setDefaultDirections() override;
    void makeWrongChoice(MMathList& out) override;

    // The launch angle the live options ask for; 0 when no harder angle
    // turned up within kMaxAngleDraws.
    int drawLaunchAngle() const;
    int drawScenario() const;
    // The numbers, object and sentence of projectileScenario; false for a
    // code off the table.
    bool drawScenarioValues(CString& object, CString& sentence);
    // The sketch's answer graph (and, for the question's own problem, the
    // blank plane and its key).
    void addSketch(const MMathList& answerLines, double range, bool keepParameters);
    // A copy of the plane of that name, range and size, built once per set.
    std::unique_ptr<MGeometryGraph> planeWithAxes(const char* name, int range, double size);

    int m_angle = 45;
    double m_speed = 0.0;
    double m_height = 0.0;
    double m_gravity = 9.8;
    MExpression m_xOfT;
    MExpression m_yOfT;
    MExpression m_path;
    double m_timeInAir = 0.0;
    double m_distance = 0.0;
    double m_timeToMax = 0.0;
    double m_maxHeight = 0.0;
    // The answer lines of the question under construction and of the wrong
    // answers taken for it so far.
    std::vector<CString> m_shownAnswers;
    // The windows follow the distances thrown: a set of 30 asks for about
    // 120 planes, a few times each, far apart.
    static constexpr size_t kMaxKeptPlanes = 256;
    MEmptyPlaneCache m_emptyPlanes{kMaxKeptPlanes};
    // The "t = value" labels along the paths, measured, by their value and
    // under the preferences they were measured with: the values are steps
    // of a few sizes, met on every path, and measuring a label makes a
    // measuring context of its own.
    static constexpr size_t kMaxKeptTimeLabels = 512;
    mutable MPreferenceKeptValues<double, MMathList> m_timeLabels{kMaxKeptTimeLabels};
    const MMathList& timeLabel(double t) const;
};
