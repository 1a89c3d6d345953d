#pragma once

#include "math/display/MExpVector2D.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MPoint.h"
#include "math/values/MVector.h"
#include "questiontypes/MDeclaredOptionsGenerator.h"
#include "questiontypes/vectors/MVectorBasicsOptions.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class MExpQuestion;
class MShape;

namespace vectorbasics {

// The label text, directions and description a set of flags gives.
struct Texts
{
    QString label;
    QString directions;
    QString description;
};
Texts questionTexts(const std::array<int, MVectorBasicsOptionValues::kFlagCount>& flags);

} // namespace vectorbasics

// One vector in the plane, given by an initial and a terminal point, by its
// magnitude and direction angle, in component form or as a combination of
// i and j; a question asks for any of its graph, component form, linear
// combination, magnitude and direction angle that it does not give.
class MVectorBasicsGenerator
    : public MDeclaredOptionsGenerator<MVectorBasicsGenerator, MVectorBasicsOptions>
{
    DECLARE_RUNTIME_CLASS(MVectorBasicsGenerator)

public:
    using Flag = OptionValues::Flag;

    static constexpr int kTypeCode = 501;
    static constexpr int32_t kOptionsSchema = 1;
    static constexpr int kChoiceCount = 5;
    // Problem kinds.
    enum Kind { FromPoints = 1, FromMagAngle = 2, FromComponents = 3, FromIJ = 4 };

    // Bounds: whole problems drawn for one question (a problem of a mixed
    // option set may ask nothing, everything asked being given; another is
    // drawn), point pairs and component vectors drawn until they suit, and
    // offers of one wrong answer until the question takes one.
    static constexpr int kMaxBuildAttempts = 60;
    static constexpr int kMaxDraws = 1000;
    static constexpr int kMaxChoiceOffers = 200;
    // Two arrows from the origin closer in direction than this look alike.
    static constexpr double kMinArrowDegrees = 3.0;

    MVectorBasicsGenerator();
    ~MVectorBasicsGenerator() override;

    // Null when every bounded build gave up.
    std::unique_ptr<MExpQuestion> generateQuestion() override;
    // The flags of every taken record, loaded or pulled, go through the
    // panel's rules.
    void fieldsTaken(OptionValues& fields)
    {
        fields.m_flags = vectorbasics::applyOptionRules(fields.m_flags).flags;
    }

    const OptionValues& liveOptions() const { return *m_options; }


    // The working problem, for tests.
    int kind() const { return m_nKind; }
    const MExpVector2D& vector() const { return m_v; }
    const MPoint& initialPoint() const { return m_P; }
    const MPoint& terminalPoint() const { return m_Q; }
    bool approximateComponents() const { return m_bApproximate != 0; }

    // The steps of a question, public for tests: a new problem into the
    // working members with its prompt and answer; one wrong answer of it.
    bool buildProblem(MMathList& prompt, MMathList& answer);
    // None when its graph would look like that of a choice placed before
    // with the same text lines (see kMinArrowDegrees).
    std::optional<MMathList> buildWrongAnswer();
    // The lines about a vector that the live options ask for.
    MMathList answerLines(const MExpVector2D& v) const;
    // A kind-1 wrong answer's vector and the points its arrow joins, for
    // the rearrangement `c` (1 to 4) of the working points.
    void rearrangedPoints(int c, MExpVector2D& w, MPoint& a, MPoint& b) const;

private:
    std::unique_ptr<MExpQuestion> buildQuestion();
    bool flag(Flag f) const { return m_options->flag(f); }
    int findBits() const;
    bool studentGraphCondition() const;
    void drawVector();
    bool drawPointPair(MPoint& p, MPoint& q);
    void drawComponentVector(MExpVector2D& out) const;
    MMathList buildPrompt();
    MMathList buildAnswer() const;
    MShape* magDirGraph() const;
    MMathList componentLine(const MExpVector2D& v) const;
    MMathList ijLine(const MExpVector2D& v) const;

    // The signature parameters of the working question.
    std::array<int, 6> m_params{};
    std::unique_ptr<MShape> m_pWorkShape;
    std::unique_ptr<MShape> m_pAnswerShape;
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    MPoint m_Q;
    MPoint m_P;
    MExpression m_terminalName;
    MExpression m_initialName;
    MExpVector2D m_v;
    MExpVector2D m_angleDirection;
    MExpression m_vectorName;
    int m_nKind = FromPoints;
    int m_bApproximate = 0;
    int m_nSpacing = 0;
    // The text lines and arrow directions of the choices placed so far,
    // when the graph is drawn from the origin, and of the last candidate.
    std::vector<std::pair<MMathList, MVector>> m_shownArrows;
    std::optional<std::pair<MMathList, MVector>> m_candidateArrow;

    // The saved options.
};
