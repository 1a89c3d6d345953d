// The polar equations type: every family's four equations are one curve
// (checked by putting points of the polar graphing form into the
// rectangular equation), the draws stay in their ranges, the signature,
// wrong answers that are other curves of the same family and unit, the
// graphs each option asks for, the texts and spacing, and the records it
// refuses or repairs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarEquationsFamilies.h"
#include "questiontypes/polar/MPolarEquationsGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarequationstest {

using Set = MPolarEquationsGenerator;
using Fields = MPolarEquationsOptionFields;

std::string typedOf(const MEquation& e)
{
    return MMathList(MMathObject(e)).typedText().c_str();
}

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

double evaluated(const MExpression& e, int variable = 0, double value = 0.0)
{
    double v = NAN;
    if (!e.evaluate(&v, variable, value))
        return NAN;
    return v;
}

// The rectangular equation's left side less its right at (x, y).
double residual(const MEquation& rectangular, double x, double y)
{
    const MExpression difference = rectangular.left - rectangular.right;
    const MExpression::VariableValue values[] = {{int(MExpression("x").soleVariable()), x},
                                                {int(MExpression("y").soleVariable()), y}};
    double v = NAN;
    if (!difference.evaluateWith(&v, values))
        return NAN;
    return v;
}

const double kDegree = std::numbers::pi / 180.0;

// Points of the graphing form (θ in degrees) lie on the rectangular curve;
// the number of points checked.
int checkSameCurve(const PolarEquationForms& f)
{
    const MExpression theta(MTerm(2, 1, 1));
    const MExpression& left = f.graphing.left;
    const MExpression& right = f.graphing.right;
    int checked = 0;
    if (left.variableCount(kSkipE, kSkipPi) == 1 && !(left == MExpression("r"))
        && !(left == (MExpression("r") ^ MExpression(2)))) {
        // A line through the pole: θ = d, tan θ = S or cot θ = S.
        const double value = evaluated(right);
        double degrees = value;
        if (left.containsKind(ExpressionTan))
            degrees = std::atan(value) / kDegree;
        else if (left.containsKind(ExpressionCot))
            degrees = std::atan(1.0 / value) / kDegree;
        for (double r : {-3.0, 0.5, 2.0, 6.0}) {
            EXPECT_NEAR(residual(f.rectangular, r * std::cos(degrees * kDegree), r * std::sin(degrees * kDegree)), 0.0,
                        1e-9)
                << typedOf(f.rectangular) << " | " << typedOf(f.graphing);
            ++checked;
        }
        return checked;
    }
    const bool squared = left == (MExpression("r") ^ MExpression(2));
    const int variable = int(theta.soleVariable());
    for (double degrees : {7.0, 23.0, 41.0, 67.0, 101.0, 143.0, 199.0, 251.0, 313.0, 347.0}) {
        double r = evaluated(right, variable, degrees);
        if (!std::isfinite(r) || std::abs(r) > 1e4)
            continue;
        if (squared) {
            if (r < 0)
                continue;
            r = std::sqrt(r);
        }
        const double x = r * std::cos(degrees * kDegree), y = r * std::sin(degrees * kDegree);
        EXPECT_NEAR(residual(f.rectangular, x, y), 0.0, 1e-7 * (1.0 + x * x + y * y))
            << typedOf(f.rectangular) << " | " << typedOf(f.graphing) << " at " << degrees;
        ++checked;
    }
    return checked;
}

TEST(PolarEquationsTest, EveryFamilysPolarGraphingFormIsItsRectangularCurve)
{
    for (int family = 0; family < kPolarEquationFamilyCount; ++family) {
        std::set<std::array<int64_t, 4>> curves;
        for (int seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "family " << family << " seed " << seed);
            threadSrand(uint32_t(seed));
            const PolarEquationForms f = polarequations::buildPolarEquationForms(family);
            EXPECT_GE(checkSameCurve(f), 3);
            EXPECT_EQ(f.curveKey[0], family);
            curves.insert(f.curveKey);
            // The forms without an angle constant are one equation.
            if (f.angle == 0.0) {
                EXPECT_EQ(typedOf(f.radians), typedOf(f.degrees));
                EXPECT_EQ(typedOf(f.degrees), typedOf(f.graphing));
            } else {
                EXPECT_NE(typedOf(f.degrees).find("\xC2\xB0"), std::string::npos) << typedOf(f.degrees);
                EXPECT_NE(typedOf(f.radians).find("pi"), std::string::npos) << typedOf(f.radians);
                EXPECT_EQ(typedOf(f.graphing).find("\xC2\xB0"), std::string::npos) << typedOf(f.graphing);
            }
        }
        // Enough different curves for a question's five choices.
        EXPECT_GE(curves.size(), 10u) << family;
    }
}

TEST(PolarEquationsTest, TheDrawsStayInTheirRanges)
{
    std::set<std::pair<int, int>> centres;
    bool negativeLine = false;
    std::set<int> angles;
    for (int seed = 1; seed <= 2000; ++seed) {
        threadSrand(uint32_t(seed));
        const PolarEquationForms circle = polarequations::buildPolarEquationForms(PolarCircleLattice);
        EXPECT_LE(circle.P * circle.P + circle.Q * circle.Q, 12);
        EXPECT_FALSE(circle.P == 0 && circle.Q == 0);
        centres.insert({circle.P, circle.Q});
        const PolarEquationForms line = polarequations::buildPolarEquationForms(PolarLineOffOrigin);
        EXPECT_NE(line.P, 0);
        EXPECT_LE(std::abs(line.P), 4);
        negativeLine = negativeLine || line.P < 0;
        for (int family : {PolarLineThroughOrigin, PolarCircleSpecialAngle}) {
            const PolarEquationForms f = polarequations::buildPolarEquationForms(family);
            if (f.angle != 0.0)
                angles.insert(int(f.angle * 100.0));
        }
    }
    EXPECT_TRUE(centres.count({3, 1}) && centres.count({-2, -2}) && centres.count({0, -3}));
    EXPECT_FALSE(centres.count({3, 2}) || centres.count({2, 3}) || centres.count({3, 3}));
    EXPECT_TRUE(negativeLine);
    EXPECT_EQ(angles, (std::set<int>{52, 78, 104, 209, 235, 261}));
}

// Records every build and exposes what a build leaves.
class PolarEquationsProbe : public MPolarEquationsGenerator
{
public:
    struct Build
    {
        bool keep;
        bool restarted;
        int kind;
        int useRadians;
        std::array<int64_t, 4> curve;
    };
    std::vector<Build> builds;

    bool build()
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        m_answerSpace = kSetSpacing;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(false);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    int answerSpace() const { return m_answerSpace; }
    MExpQuestion* question() const { return m_question.get(); }
    using MPolarEquationsGenerator::setDefaultDirections;

protected:
    void buildQuestion(bool keep) override
    {
        MPolarEquationsGenerator::buildQuestion(keep);
        builds.push_back({keep, m_restartRequested, curveKind, useRadians, forms().curveKey});
    }
};

void setFamilies(Fields& f, std::array<bool, 6> families)
{
    for (size_t i = 0; i < 6; ++i)
        f.*Fields::familyFlags()[i] = families[i];
}

TEST(PolarEquationsTest, TheDefaultsConvertCirclesAndParabolasToPolarInRadians)
{
    PolarEquationsProbe set;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        EXPECT_TRUE(set.curveKind == PolarCircleLattice || set.curveKind == PolarParabola) << set.curveKind;
        EXPECT_EQ(set.useRadians, 1);
        EXPECT_EQ(typedOf(set.prompt()), typedOf(set.forms().rectangular));
        EXPECT_EQ(typedOf(set.answerList()), typedOf(set.forms().radians));
        EXPECT_EQ(set.answerSpace(), 1400);
        EXPECT_EQ(set.params()[0], set.curveKind);
        EXPECT_EQ(set.params()[1], set.forms().P);
        EXPECT_EQ(set.params()[2], set.forms().Q);
        EXPECT_EQ(set.params()[4], set.forms().variant);
        EXPECT_EQ(set.question()->workShape(), nullptr);
    }
    set.setDefaultDirections();
    EXPECT_EQ(std::string(set.directions().c_str()), "Convert each equation from rectangular to polar form.");
    EXPECT_EQ(std::string(set.description().c_str()), "Converting Equations from Rectangular to Polar Form");
}
