// The random model of the transformations-of-graphs type: the parent f,
// how many transformations a question combines, the parameters A, B, C, D
// of g(x) = A·f(B·(x + C)) + D, g itself, and the near misses that wrong
// answers are made of. The order of the draws is part of the behaviour:
// a seed gives the same questions on every run.

#include "questiontypes/functions/MTransformationsOfGraphsGenerator.h"

#include "core/NumericUtilities.h"
#include "core/RandomHelpers.h"

#include <algorithm>
#include <utility>

namespace transformsmodel {

using Generator = MTransformationsOfGraphsGenerator;
using Form = MTransformationsOfGraphsOptionValues::Form;

constexpr double kEqualityFactor = 4.0;

bool isOne(double value)
{
    return nearlyEqual(value, 1.0, kEqualityFactor);
}

bool isZero(double value)
{
    return nearlyEqual(value, 0.0, kEqualityFactor);
}

// int(x) drawn on a plane of whole steps: in the forms read from a graph a
// horizontal translation would look like a vertical one, and a horizontal
// compression or a vertical compression would leave steps too small to read.
bool expansionsOnly(int parent, int form)
{
    return parent == Generator::GreatestInteger &&
           (form == Form::TwoGraphsDescribe || form == Form::TwoGraphsWriteEquation ||
            form == Form::EquationSketchGraph || form == Form::GraphWriteEquation);
}

bool verticalTranslationsOnly(int parent, int form)
{
    return parent == Generator::GreatestInteger &&
           (form == Form::TwoGraphsDescribe || form == Form::TwoGraphsWriteEquation || form == Form::GraphWriteEquation);
}

// Both reflections change √x and int(x); the other parents are symmetric
// about the origin or about the y-axis, so only the reflection across the
// x-axis is drawn for them.
bool bothReflections(int parent)
{
    return parent == Generator::SquareRoot || parent == Generator::GreatestInteger;
}

void simplified(MExpression& e)
{
    e.simplify(MExpression::CommandSimplify);
}

} // namespace transformsmodel

namespace tmodel = transformsmodel;

MExpression MTransformationsOfGraphsGenerator::parentFunction(int parent)
{
    const MExpression x("x");
    switch (parent) {
    case Cubed:
        return x ^ MExpression(3);
    case Reciprocal:
        return MExpression(1) / x;
    case SquareRoot:
        return MExpression::sqrt(x);
    case AbsoluteValue:
        return MExpression::abs(x);
    case GreatestInteger:
        return MExpression::floor(x);
    default:
        return x ^ MExpression(2);
    }
}

void MTransformationsOfGraphsGenerator::chooseParent()
{
    const std::array<bool, 6> flags = m_options->parentFlags();
    m_nParent = randomEnabledOf6(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
    m_expParent = parentFunction(m_nParent);
}

int MTransformationsOfGraphsGenerator::maximumTransformations() const
{
    const int t = m_bWorkTranslations ? 1 : 0;
    const int dl = m_bWorkDilations ? 1 : 0;
    const int r = m_bWorkReflections ? 1 : 0;
    switch (m_nParent) {
    case SquareRoot:
        return 2 * t + dl + 2 * r;
    case GreatestInteger:
        return t + dl + 2 * r;
    default:
        return 2 * t + dl + r;
    }
}

void MTransformationsOfGraphsGenerator::chooseTransformationCount()
{
    const int m = maximumTransformations();
    switch (m_options->m_nNumTransformations) {
    case 0:
        m_nTransformCount = 1;
        break;
    case 1:
        m_nTransformCount = m <= 2 ? 1 : m <= 4 ? 2 : randomIntInRange(2, 3, false);
        break;
    case 2:
        m_nTransformCount = m <= 1 ? 1 : m <= 3 ? 2 : m == 4 ? 3 : randomIntInRange(3, 4, false);
        break;
    default:
        m_nTransformCount = m;
        break;
    }
    // Never more than the pool holds: with every kind on that is the
    // maximum itself, and the count of a level is never above it but for a
    // maximum of 0, which the repaired options never give.
    m_nTransformCount = std::clamp(m_nTransformCount, 1, std::max(1, m));
}

void MTransformationsOfGraphsGenerator::chooseTransformations()
{
    std::array<int, 6> pool = {};
    if (m_bWorkReflections) {
        pool[4] = 1;
        if (tmodel::bothReflections(m_nParent))
            pool[5] = 1;
    }
    if (m_bWorkDilations) {
        if (percentChance(50))
            pool[2] = 1;
        else
            pool[3] = 1;
    }
    if (m_bWorkTranslations) {
        pool[1] = 1;
        if (!tmodel::verticalTranslationsOnly(m_nParent, form()))
            pool[0] = 1;
    }

    m_expVertical = MExpression(1);
    m_expHorizontal = MExpression(1);
    m_expShiftX = MExpression(0);
    m_expShiftY = MExpression(0);
    const bool expansions = tmodel::expansionsOnly(m_nParent, form());
    bool negateVertical = false;
    bool negateHorizontal = false;
    for (int drawn = 0; drawn < m_nTransformCount; ++drawn) {
        const int index = randomEnabledOf6(pool[0], pool[1], pool[2], pool[3], pool[4], pool[5]);
        pool[size_t(index)] = 0;
        switch (index) {
        case 0:
            m_expShiftX = MExpression(randomIntInRange(-3, 3, true));
            break;
        case 1:
            m_expShiftY = MExpression(randomIntInRange(-3, 3, true));
            break;
        case 2: {
            m_expHorizontal = MExpression(randomIntInRange(2, 3, false));
            const bool expand = percentChance(50);
            if (expand || expansions) {
                // 1/(x/b) is b/x: a horizontal expansion of 1/x is written
                // as the vertical stretch it equals.
                if (m_nParent == Reciprocal) {
                    m_expVertical = m_expHorizontal;
                    m_expHorizontal = MExpression(1);
                } else {
                    m_expHorizontal = MExpression(1) / m_expHorizontal;
                }
            }
            break;
        }
        case 3: {
            m_expVertical = MExpression(randomIntInRange(2, 3, false));
            const bool compress = percentChance(50);
            if (compress && !expansions) {
                if (m_nParent == Reciprocal) {
                    m_expHorizontal = m_expVertical;
                    m_expVertical = MExpression(1);
                } else {
                    m_expVertical = MExpression(1) / m_expVertical;
                }
            }
            break;
        }
        case 4:
            negateVertical = true;
            break;
        default:
            negateHorizontal = true;
            break;
        }
    }
    if (negateVertical)
        m_expVertical.negate(MExpression::CommandSimplify);
    if (negateHorizontal)
        m_expHorizontal.negate(MExpression::CommandSimplify);
    tmodel::simplified(m_expVertical);
    tmodel::simplified(m_expHorizontal);
    tmodel::simplified(m_expShiftX);
    tmodel::simplified(m_expShiftY);
    storeValues();
}

void MTransformationsOfGraphsGenerator::storeValues()
{
    // The parameters are numbers: each has a value.
    m_expVertical.evaluate(&m_dVertical);
    m_expHorizontal.evaluate(&m_dHorizontal);
    m_expShiftX.evaluate(&m_dShiftX);
    m_expShiftY.evaluate(&m_dShiftY);
}

void MTransformationsOfGraphsGenerator::computeTransformed()
{
    const MExpression inner = MExpression::multiplyNonOne(m_expHorizontal, MExpression::addNonZero(MExpression("x"), m_expShiftX));
    if (m_nParent == Reciprocal) {
        m_expTransformed = MExpression::addNonZero(m_expVertical / inner, m_expShiftY);
    } else {
        MExpression g = m_expParent;
        g.substitute('x', inner, true);
        m_expTransformed = MExpression::addNonZero(MExpression::multiplyNonOne(m_expVertical, g), m_expShiftY);
    }
    m_expTransformed.simplify(MExpression::CommandNormalizeTerms);
}

void MTransformationsOfGraphsGenerator::alterTransformations()
{
    for (int pass = 0; pass < kMaxAlterPasses; ++pass) {
        bool changed = false;
        if (m_dVertical < 0 || m_dHorizontal < 0) {
            if (percentChance(50)) {
                m_expVertical.negate(MExpression::CommandSimplify);
                m_expHorizontal.negate(MExpression::CommandSimplify);
                storeValues();
                changed = true;
            }
        }
        if (!tmodel::isOne(m_dVertical) && percentChance(50)) {
            m_expVertical = m_expVertical.reciprocal();
            tmodel::simplified(m_expVertical);
            storeValues();
            changed = true;
        }
        if (!tmodel::isOne(m_dHorizontal) && percentChance(50)) {
            m_expHorizontal = m_expHorizontal.reciprocal();
            tmodel::simplified(m_expHorizontal);
            storeValues();
            changed = true;
        }
        // Exchanging the factors alone is no near miss when a reciprocal
        // above already made one; it stays made either way.
        if ((!tmodel::isOne(m_dVertical) || !tmodel::isOne(m_dHorizontal)) && percentChance(50)) {
            std::swap(m_expVertical, m_expHorizontal);
            storeValues();
        }
        if (!tmodel::isZero(m_dShiftX) && percentChance(50)) {
            m_expShiftX.negate(MExpression::CommandSimplify);
            storeValues();
            changed = true;
        }
        if (!tmodel::isZero(m_dShiftY) && percentChance(50)) {
            m_expShiftY.negate(MExpression::CommandSimplify);
            storeValues();
            changed = true;
        }
        if ((!tmodel::isZero(m_dShiftX) || !tmodel::isZero(m_dShiftY)) && percentChance(50)) {
            std::swap(m_expShiftX, m_expShiftY);
            storeValues();
            changed = true;
        }
        if (changed)
            return;
    }
    chooseTransformations();
}
