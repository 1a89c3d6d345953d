// The continuity type's answers, prompts and wrong choices. Every choice
// carries what it states (its discontinuities) beside its text, and a
// wrong choice that states what the answer or an earlier choice states is
// refused, however it is worded.

#include "questiontypes/functions/MContinuityPCGenerator.h"

#include "catalog/NumericTests.h"
#include "catalog/RationalForms.h"
#include "core/RandomHelpers.h"
#include "math/display/MEquation.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <array>
#include <vector>

namespace cpcanswers {

using Family = MContinuityPCLocations::Family;
using Values = MContinuityPCOptionValues;

MMathObject text(const char* value)
{
    return MMathObject(CString(value));
}

// x = v: the variable, " = " and the value.
void appendAt(MMathList& line, const MExpression& variable, const MExpression& value)
{
    line.append(MMathObject(variable));
    line.append(text(" = "));
    line.append(MMathObject(value));
}

// The wording of a family: one location, several; by which name is set.
struct Wording
{
    const char* one;
    const char* several;
};
// Rows 0 and 1 word the jump family, 2 and 3 the removable, 4 and 5 the infinite, and 6 the
// oscillating one. answerWording and makeCandidate use these positions as plain numbers, so
// reordering the rows means changing both.
constexpr std::array<Wording, 8> kWordings = {{
    {"Jump discontinuity at ", "Jump discontinuities at "},
    {"Step discontinuity at ", "Step discontinuities at "},
    {"Removable discontinuity at ", "Removable discontinuities at "},
    {"Point discontinuity at ", "Point discontinuities at "},
    {"Essential discontinuity at ", "Essential discontinuities at "},
    {"Infinite discontinuity at ", "Infinite discontinuities at "},
    {"Oscillating discontinuity at ", "Oscillating discontinuities at "},
    {"Continuous at ", "Continuous at "},
}};
// No family maps to this row; makeCandidate picks it for a choice that claims continuity at the
// given points.
constexpr int kContinuousWording = 7;

// The wording an answer gives a family, by the name the options set.
const Wording& answerWording(const Values& o, Family family)
{
    // One flag decides each name: the first wording if it is set, else the second, without a look
    // at the second name's own flag. With both names enabled the first is used.
    switch (family) {
    case Family::Jump:
        return kWordings[o.m_bJump ? 0 : 1];
    case Family::Removable:
        return kWordings[o.m_bRemovable ? 2 : 3];
    case Family::Infinite:
        return kWordings[o.m_bEssential ? 4 : 5];
    default:
        return kWordings[6];
    }
}

MExpression minusInfinity()
{
    return -infinityExpression();
}

} // namespace cpcanswers

// Writes one line for each family that has locations. When `asked` is given, it also receives
// every location, grouped by family and not by value, which is why buildAnswer sorts it
// afterwards; candidates pass null.
MMathList MContinuityPCGenerator::classificationLines(const MContinuityPCLocations& locations,
                                                      std::vector<MExpression>* asked) const
{
    using namespace cpcanswers;
    const Values& o = *m_options;
    const MExpression variable("x");
    MVerticalList lines;
    for (int f = 0; f < MContinuityPCLocations::kFamilyCount; ++f) {
        const Family family = Family(f);
        const std::vector<MExpression>& values = locations.of(family);
        if (values.empty())
            continue;
        const Wording& wording = answerWording(o, family);
        // Locations 1 and 3 in the jump family read "Jump discontinuities at x = 1, x = 3" when
        // that name is set; a single location takes the singular wording.
        MMathList line(text(values.size() == 1 ? wording.one : wording.several));
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                line.append(text(", "));
            appendAt(line, variable, values[i]);
            if (asked)
                asked->push_back(values[i]);
        }
        lines.appendLine(line);
    }
    // Reached when every family is empty, as for a candidate whose sets were cleared.
    if (lines.lineCount() == 0)
        lines.appendLine(MMathList(text("Continuous")));
    return MMathList(MMathObject(lines));
}

// Writes the real line cut at every location, each one ending an interval and starting the next. A
// jump at 1 with the separator "], (" and an infinite discontinuity at 3 give (-∞, 1], (1, 3), (3,
// ∞), and no locations give (-∞, ∞). The cuts have to come in ascending order for this to read
// correctly.
MMathList MContinuityPCGenerator::intervals(const MContinuityPCLocations& locations,
                                            const std::function<const char*(const MExpression&)>& bracketOf)
{
    using namespace cpcanswers;
    MMathList line(text("("));
    line.append(MMathObject(minusInfinity()));
    for (const MExpression& u : locations.sortedUnion()) {
        line.append(text(", "));
        line.append(MMathObject(u));
        // Only a jump can leave the point in one of its neighbouring intervals, so `bracketOf` is
        // asked for jumps alone; everywhere else both sides stay open.
        line.append(text(locations.contains(Family::Jump, u) ? bracketOf(u) : "), ("));
        line.append(MMathObject(u));
    }
    line.append(text(", "));
    line.append(MMathObject(infinityExpression()));
    line.append(text(")"));
    return line;
}

// The side whose limit equals the function's value at u gets the closed bracket. With f(2) = 5, a
// left limit of 5 and a right limit of 1 the result is "], (", so 2 belongs to the left interval;
// a value matching neither limit leaves both sides open.
const char* MContinuityPCGenerator::jumpSeparator(const Problem& problem, const MExpression& u)
{
    using namespace cpcanswers;
    const MExpression value = problem.piecewise.valueAt(u, problem.variable);
    if (problem.piecewise.limitAt(u, problem.variable, MPiecewiseFunction::FromLeft) == value)
        return "], (";
    if (problem.piecewise.limitAt(u, problem.variable, MPiecewiseFunction::FromRight) == value)
        return "), [";
    return "), (";
}

bool MContinuityPCGenerator::buildAnswer(const Problem& problem, Answer& answer) const
{
    using namespace cpcanswers;
    const Values& o = *m_options;
    answer = Answer();
    // Set before the branches, so that every kind of answer carries the locations addWrongChoices
    // compares candidates with.
    answer.stated = problem.locations;
    if (o.m_nComplexity == Values::Intervals) {
        answer.list = intervals(problem.locations, [&](const MExpression& u) { return jumpSeparator(problem, u); });
        return true;
    }
    if (!problem.locations.empty()) {
        answer.list = classificationLines(problem.locations, &answer.asked);
        // buildPrompt lists these points as they stand, and family order would give away which of
        // them belong together.
        MContinuityPCLocations::sortByValue(answer.asked);
        return true;
    }
    MMathList line(text("Continuous"));
    if (o.m_nComplexity == Values::AtGivenPoints) {
        // A continuous function is asked about at one point where it has a
        // value that fits on the plane.
        MExpression q = problem.h;
        const int k = problem.kind;
        // These four kinds are asked about at problem.h itself. For the others a whole number is
        // drawn until acceptableSample takes it, and the build fails if none suits within the
        // bound.
        if (k != KindJump && k != KindRemovable && k != KindStep && k != KindPoint) {
            bool found = false;
            for (int draw = 0; draw < kMaxFunctionDraws && !found; ++draw) {
                q = MExpression(randomIntInRange(-5, 5, false));
                found = acceptableSample(problem.display, q, SampleWindowGraph);
            }
            if (!found)
                return false;
        }
        line.append(text(" at "));
        appendAt(line, problem.variable, q);
        // The prompt takes its points from `asked`, so without this entry a continuous function
        // would be asked about at no point.
        answer.asked.push_back(q);
    }
    MVerticalList lines;
    lines.appendLine(line);
    answer.list = MMathList(MMathObject(lines));
    return true;
}

// Needs a finished buildAnswer, since the points asked about are read from the answer. Two of them
// are appended as ";  at x = 1 and x = 3".
MMathList MContinuityPCGenerator::buildPrompt(const Problem& problem, const Answer& answer) const
{
    using namespace cpcanswers;
    const Values& o = *m_options;
    const MExpression evaluation = MExpression::makeEvaluation(MExpression("f"), problem.variable);
    MMathList line;
    if (problem.drawnPiecewise()) {
        line.append(MMathObject(evaluation));
        line.append(text(" = "));
        line.appendList(problem.piecewise.toMathList());
    } else {
        line.append(MMathObject(MEquation(evaluation, problem.display)));
    }
    if (o.m_nComplexity == Values::AtGivenPoints) {
        line.append(text(";  at "));
        for (size_t i = 0; i < answer.asked.size(); ++i) {
            if (i > 0)
                line.append(text(" and "));
            appendAt(line, problem.variable, answer.asked[i]);
        }
    }
    MVerticalList lines;
    lines.appendLine(line);
    return MMathList(MMathObject(lines));
}

// `attempt` is the running number of the candidate within one question, starting at 1. Attempts 2
// and 3 may replace the random locations with special ones; at given points the number plays no
// part.
MContinuityPCGenerator::Candidate MContinuityPCGenerator::makeCandidate(const Problem& problem, const Answer& answer,
                                                                        int attempt) const
{
    using namespace cpcanswers;
    const Values& o = *m_options;
    Candidate candidate;
    if (o.m_nComplexity == Values::AtGivenPoints) {
        // One wording for the first two asked points, from a chance ladder.
        int wording = 6;
        Family family = Family::Oscillating;
        bool continuous = false;
        // Each step applies only to what the earlier ones left, which makes the outcomes nearly
        // equal: 20% jump, 25% of 80 = 20% removable, 33% of 60 = 19.8% infinite, and the
        // remaining 40.2% split evenly between continuous and the oscillating default.
        if (percentChance(20)) {
            wording = o.m_bStep ? 1 : 0;
            family = Family::Jump;
        } else if (percentChance(25)) {
            wording = o.m_bPoint ? 3 : 2;
            family = Family::Removable;
        } else if (percentChance(33)) {
            wording = o.m_bEssential ? 4 : 5;
            family = Family::Infinite;
        } else if (percentChance(50)) {
            wording = kContinuousWording;
            continuous = true;
        }
        const bool several = answer.asked.size() > 1;
        const MExpression variable("x");
        MMathList line(text(several ? kWordings[size_t(wording)].several : kWordings[size_t(wording)].one));
        for (size_t i = 0; i < answer.asked.size() && i < 2; ++i) {
            if (i > 0)
                line.append(text(", "));
            appendAt(line, variable, answer.asked[i]);
            // A claim of continuity states no discontinuity, so its set stays empty and matches
            // the answer's exactly when the function is continuous.
            if (!continuous)
                candidate.stated.add(family, answer.asked[i]);
        }
        MVerticalList lines;
        lines.appendLine(line);
        candidate.list = MMathList(MMathObject(lines));
        return candidate;
    }

    // Two option names share one family, and either of them is enough to enable it.
    const bool jumps = o.m_bJump || o.m_bStep;
    const bool removables = o.m_bRemovable || o.m_bPoint;
    const bool infinites = o.m_bEssential || o.m_bInfinite;
    int r = randomEnabledOf4(jumps, removables, infinites, 0);
    // With both families enabled, a third of the candidates combine them: 4 has no case of its own
    // and reaches the default branch, which sets one hole and one pole.
    if (removables && infinites && percentChance(33))
        r = 4;
    MContinuityPCLocations& sets = candidate.stated;
    MExpression u(randomLocation());
    const MExpression t(randomLocation());
    // Only u can become a half value; t, the hole and the pole stay as randomLocation gave them.
    if (o.m_bHalfValues && percentChance(80))
        u = halved(u);
    switch (r) {
    case 0:
        sets.add(Family::Jump, u);
        break;
    case 1:
        sets.add(Family::Removable, u);
        break;
    case 2:
        if (percentChance(50)) {
            sets.add(Family::Infinite, u);
        } else {
            // The smaller location is added first: u = 3 and t = -1 are added as -1, then 3.
            const bool uFirst = MContinuityPCLocations::sameValue(u, t) || numericLess(u, t);
            sets.add(Family::Infinite, uFirst ? u : t);
            sets.add(Family::Infinite, uFirst ? t : u);
        }
        break;
    default: {
        const MExpression hole(randomLocation());
        MExpression pole(randomLocation());
        // A hole and an asymptote at one place would be no hole.
        for (int draw = 0; draw < kMaxFunctionDraws && MContinuityPCLocations::sameValue(hole, pole); ++draw)
            pole = MExpression(randomLocation());
        sets.add(Family::Removable, hole);
        sets.add(Family::Infinite, pole);
        break;
    }
    }
    // Offers "continuous" as a wrong choice once per question, and only where the options allow
    // continuous functions. If the answer is continuous too, addWrongChoices refuses it.
    if (attempt == 2 && (o.m_bClearlyContinuous || o.m_bTrickyContinuous))
        sets.clear();
    // For the kinds named here the third attempt puts a single discontinuity at problem.h instead
    // of the random locations; other kinds keep what was drawn.
    if (attempt == 3 && problem.tricky) {
        if (problem.kind == KindJump || problem.kind == KindStep) {
            sets.clear();
            sets.add(Family::Jump, problem.h);
        } else if (problem.kind == KindEssential || problem.kind == KindPoint) {
            sets.clear();
            sets.add(Family::Removable, problem.h);
        }
    }
    // The brackets are chosen at random for each jump and are not recorded in `stated`, so two
    // candidates can differ in brackets alone. addWrongChoices therefore compares interval choices
    // by their points.
    if (o.m_nComplexity == Values::Intervals)
        candidate.list = intervals(sets, [](const MExpression&) { return percentChance(50) ? "], (" : "), ["; });
    else
        // Worded as the answer is: a wording of the wrong choices' own would
        // tell the answer from them at a glance.
        candidate.list = classificationLines(sets, nullptr);
    return candidate;
}

bool MContinuityPCGenerator::addWrongChoices(const Problem& problem, const Answer& answer,
                                             MExpQuestion& question) const
{
    using namespace cpcanswers;
    const Values& o = *m_options;
    // What the answer and every accepted choice state: a candidate stating
    // the same is a correct answer or a repeat, whatever its wording.
    // (At given points the answer names at most two points, both asked,
    // and a candidate speaks of the first two asked.)
    std::vector<MContinuityPCLocations> taken{answer.stated};
    auto statesTaken = [&](const MContinuityPCLocations& stated) {
        for (const MContinuityPCLocations& earlier : taken) {
            // Intervals name points only: the same points with other
            // brackets would state the same discontinuities.
            if (o.m_nComplexity == Values::Intervals ? earlier.samePoints(stated) : earlier.sameAs(stated))
                return true;
        }
        return false;
    };
    // Declared outside both loops and advanced for refused candidates too, so the special attempts
    // 2 and 3 come up once per question and are not repeated for each slot.
    int attempt = 1;
    for (int index = 1; index < 5; ++index) {
        bool placed = false;
        for (int tries = 0; tries < kMaxCandidates && !placed; ++tries) {
            Candidate candidate = makeCandidate(problem, answer, attempt++);
            // What a candidate states is compared before its text is offered, because setChoice is
            // handed only the list and not the stated locations.
            if (statesTaken(candidate.stated))
                continue;
            if (question.setChoice(index, candidate.list, false)) {
                // Recorded only once the choice is placed; a candidate that setChoice turned down
                // does not block later ones.
                taken.push_back(candidate.stated);
                placed = true;
            }
        }
        // One slot without a candidate fails the whole question, and the choices already placed
        // stay in `question`, so the caller must not use it after false.
        if (!placed)
            return false;
    }
    return true;
}
