#pragma once

#include "graphs/conics/MConicSection.h"
#include "math/display/MMathList.h"
#include "questiontypes/conics/MConicQuestionGenerator.h"
#include "questiontypes/conics/MRotatedConicsOptions.h"

#include <array>
#include <memory>

class MExpQuestion;

// Rotation of axes: every question draws a parabola, an ellipse or a
// hyperbola in standard position at the origin and an angle of 30°, 45° or
// 60°, and asks to classify the rotated conic, to transform an equation
// from the xy-plane to the rotated uv-plane or back, or to find the angle
// that eliminates the cross-product term and the equation it gives. Wrong
// answers are the same task done on a near or another conic.
class MRotatedConicsGenerator
    : public MConicQuestionGenerator<MRotatedConicsGenerator, MRotatedConicsOptions>
{
    DECLARE_RUNTIME_CLASS(MRotatedConicsGenerator)

public:
    static constexpr int kTypeCode = 538;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // The four names a conic can be classified as.
    static constexpr int kClassifyChoiceCount = 4;
    static constexpr int kSpacing = 780;
    // Wrong choices that keep being refused, and whole builds: each bounded,
    // a build that gives up failing the question.
    static constexpr int kMaxChoiceTries = 300;
    static constexpr int kMaxBuilds = 20;

    MRotatedConicsGenerator();
    ~MRotatedConicsGenerator() override;

    // The saved record: the base record, then int32 schema 1 and the six option ints in their
    // order: multiple choice, equation form, task, parabola, ellipse,
    // hyperbola. A task outside the four is read as the nearest one; the
    // other values out of range are refused.

    // The task brought into 0..3; the range check refuses any other value
    // out of range.
    static OptionArray repairedOptions(const OptionArray& values);

    // --- The steps of a question, public for the tests ---

    // A new conic of a kind the options allow (a parabola when they allow
    // none); null when its random draw gave up.
    std::unique_ptr<MConicSection> drawRandomConic() const;
    // Draws the angle, then the prompt of the task for the conic.
    MMathList buildPrompt(const MConicSection& conic);
    // The answer of the task for the conic at the current angle; an empty
    // list when the conic cannot be written.
    MMathList buildAnswer(const MConicSection& conic) const;
    // A wrong answer built from a near or another conic; false when none
    // could be built.
    bool buildWrongChoice(const MConicSection& conic, MMathList& choice) const;
    double rotationAngle() const { return m_rotationAngle; }
    void setRotationAngleForTesting(double degrees) { m_rotationAngle = degrees; }

    // The conic's equation in x and y (or u and v): its standard form when
    // the options ask for it, else its general form.
    MEquation writtenEquation(const MConicSection& conic, bool useUV) const;
    // A copy of the conic, of its own class.
    static std::unique_ptr<MConicSection> copyOf(const MConicSection& conic);
    // A copy turned by the angle (rotateAxes).
    static std::unique_ptr<MConicSection> rotatedBy(const MConicSection& conic, double degrees);

private:
    std::unique_ptr<MExpQuestion> buildQuestion() override;
    void updateTexts(MExpQuestion& question);
    bool fillClassifyChoices(MExpQuestion& question) const;
    bool fillWrongChoices(MExpQuestion& question, const MConicSection& conic) const;

    // The angle of the question being built (and of the last one built).
    double m_rotationAngle = 45.0;
};
