#pragma once

#include "math/display/MMathList.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"
#include "questiontypes/calculus/CalculusRecordGenerator.h"
#include "questiontypes/calculus/MDiffAppMotionLineZPCOptions.h"

#include <cstdint>
#include <memory>
#include <optional>

// Motion along a line: the position s(t) of a particle, a polynomial of
// degree 2, 3 or 4 with integer roots; the question asks for the velocity
// function v(t) = s'(t) or for the velocity at a whole-number time,
// optionally with planes to sketch s and v on.
//
// The options live twice: as the set's saved fields and as its live
// options (MQueryOptionsRecord: the panel's fields once it has its panel),
// which the builders read, so that samples follow the controls.
class MDiffAppMotionLineZPCGenerator
    : public CalculusRecordGenerator<MDiffAppMotionLineZPCGenerator, MDiffAppMotionLineZPCOptions>
{
    DECLARE_RUNTIME_CLASS(MDiffAppMotionLineZPCGenerator)

public:
    using Values = MDiffAppMotionLineZPCOptionValues;

    static constexpr int kTypeCode = 525;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kFreeResponseMargin = 1000;
    // Bounds of the loops that draw until something suits: positions drawn
    // until their rest times are rational, and candidates for all four
    // wrong choices together.
    static constexpr int kMaxPositionDraws = 200;
    static constexpr int kMaxChoiceAttempts = 400;
    // Attempts that give a plain integer instead of another position's
    // velocity, so that a question whose rivals keep repeating still fills.
    static constexpr int kFirstIntegerAttempt = 81;
    static constexpr int kLastIntegerAttempt = 98;

    MDiffAppMotionLineZPCGenerator();
    ~MDiffAppMotionLineZPCGenerator() override;

    // The record (CalculusRecordGenerator): base record, int32 schema 1, then
    // the seven declared option ints (Values::kFields), each a flag or a choice
    // of two; a record with another value is refused, changing nothing.

    // One position function with what is drawn from it.
    struct Motion
    {
        MExpression position;     // s
        MExpression velocity;     // v = s'
        MExpression acceleration; // v'
        MSolutionSet restTimes;   // zeros of v where s is defined
        MSolutionSet turningTimes; // zeros of v' where it changes sign
    };
    // The degree for the options: 0 quadratic, 1 cubic, 2 quartic; 0 when
    // none is ticked.
    int drawDegree() const;
    // A position of the degree whose rest times are free of square roots;
    // false when the bounded draws found none.
    static bool drawMotion(int degree, Motion& motion);
    // The half height of the y range of a plane for f over 0 to 16.
    static int graphYLimit(const MExpression& f, const MSolutionSet& points);
    // The times strictly between 0 and 16.
    static MSolutionSet timesOnThePlane(const MSolutionSet& times);
    // v(t) = v, or v(d) = v at d.
    static MMathList velocityAnswer(const MExpression& velocity, int complexity, int d);

protected:
    std::unique_ptr<MExpQuestion> buildQuestion() override;

private:
    void buildGraphs(const Motion& motion, MExpQuestion& question) const;
    void setTexts(MExpQuestion& question);
    // Fills choices 1 to 4 from other positions of the degree (plain
    // integers for some attempts); false when the bounded attempts did not
    // fill them.
    bool addWrongChoices(int degree, int d, std::optional<double> answerValue, MExpQuestion& question) const;
};
