/*
 * Builds questions on the cross product, a perpendicular vector, the area of a triangle or
 * parallelogram and the volume of a parallelepiped, from vectors given directly or through points.
 * drawVectors keeps each drawn vector twice: as integers in m_vectors for the arithmetic and as
 * expressions for the prompt. makeAnswer turns integer triples into the answer, and
 * makeWrongChoice feeds it distorted triples, so right and wrong choices are written alike. The
 * drawing has to come first, since prompt, answer and wrong choices read the members it fills.
 * Results of zero are not used as answers; they set m_restartRequested.
 */
#include "questiontypes/vectors/MVector3DCrossGenerator.h"

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomExpressions.h"
#include "core/RandomHelpers.h"
#include "core/ValueMathLists.h"
#include "math/display/MEquation.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"

#include <array>

IMPLEMENT_RUNTIME_CLASS(MVector3DCrossGenerator, CObject, 1)

namespace vector3dcross {

using Set = MVector3DCrossGenerator;
using Triple = MVector3DCrossGenerator::Triple;

const char* const kVectorNamePool = "abcuvw";
const char* const kPointNamePool = "ABCDPQRSTXYZ";

// Components by index: 0 x, 1 y, 2 z.
int& at(Triple& t, int index)
{
    return index == 0 ? t.x : index == 1 ? t.y : t.z;
}
// Any index other than 0 or 1 gives z.
int at(const Triple& t, int index)
{
    return index == 0 ? t.x : index == 1 ? t.y : t.z;
}

// The texts of each kind, in the order of the "Find" group.
struct KindTexts
{
    const char* directions;
    const char* description;
    const char* label;
};
// setDefaultDirections indexes this table with m_nCurFind, so a row moved here would give one kind
// the texts of another.
const std::array<KindTexts, Set::kFindCount> kKindTexts = {{
    {"Find the cross product of the given vectors.", "3D Vectors: Cross Product", "Find cross product: "},
    {"Find a vector that is perpendicular to the given vectors.", "3D Vectors: Perpendicular Vector",
     "Find a perpendicular vector: "},
    {"Find the area of a triangle with the given vectors as two adjacent sides.", "3D Vectors: Area of Triangle",
     "Find the area of triangle with vectors as adjacent sides: "},
    {"Find the area of a parallelogram with the given vectors as two adjacent sides.",
     "3D Vectors: Area of Parallelogram", "Find the area of parallelogram with vectors as adjacent sides: "},
    {"Find the volume of a parallelepiped with the given vectors as adjacent edges.",
     "3D Vectors: Volume of Parallelepiped", "Find the volume of parallelepiped with vectors as adjacent edges: "},
}};
// A triangle given by its vertices says so.
const char* const kTriangleVerticesDirections = "Find the area of a triangle with the given vertices.";

// The scrambles of a vector's components: per pattern, the three sign draws
// in their order, each taking a source component to a place of the result.
struct Move
{
    int source;
    int target;
};
// In each pattern the three sources differ and the three targets differ, so every component is
// used once and every place of the result is filled. A new pattern has to keep this.
const std::array<std::array<Move, 3>, 6> kScrambles = {{
    {{{2, 2}, {1, 1}, {0, 0}}}, // (±x, ±y, ±z)
    {{{2, 2}, {0, 1}, {1, 0}}}, // (±y, ±x, ±z)
    {{{0, 2}, {1, 1}, {2, 0}}}, // (±z, ±y, ±x)
    {{{0, 2}, {2, 1}, {1, 0}}}, // (±y, ±z, ±x)
    {{{1, 2}, {0, 1}, {2, 0}}}, // (±z, ±x, ±y)
    {{{1, 2}, {2, 1}, {0, 0}}}, // (±x, ±z, ±y)
}};

// The botched differences: per pattern, whether x, y and z are subtracted
// the wrong way round.
const std::array<std::array<bool, 3>, 7> kReversed = {{
    {{false, false, false}},
    {{true, false, false}},
    {{false, true, false}},
    {{false, false, false}},
    {{true, true, false}},
    {{true, false, true}},
    {{false, true, true}},
}};

// z, then y, then x, each in -9..9.
Triple drawTriple()
{
    Triple t;
    // One statement per component fixes the order in which random numbers are taken, independently
    // of the order of the members.
    t.z = randomIntInRange(-Set::kCoordinateBound, Set::kCoordinateBound, false);
    t.y = randomIntInRange(-Set::kCoordinateBound, Set::kCoordinateBound, false);
    t.x = randomIntInRange(-Set::kCoordinateBound, Set::kCoordinateBound, false);
    return t;
}

Triple minus(const Triple& a, const Triple& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

bool isZero(const Triple& t)
{
    return t == Triple{};
}

// Looks at the first N entries only. With three points the fourth entry may still hold a point of
// an earlier build and must not count.
template <size_t N>
bool anyTwoEqual(const std::array<Triple, 4>& items)
{
    for (size_t i = 0; i < N; ++i) {
        for (size_t j = i + 1; j < N; ++j) {
            if (items[i] == items[j])
                return true;
        }
    }
    return false;
}

MExpVector3D vectorOf(const Triple& t)
{
    return MExpVector3D(MExpression(t.x), MExpression(t.y), MExpression(t.z));
}

MOrderedNTuple tupleOf(const Triple& t)
{
    return MOrderedNTuple(MExpression(t.x), MExpression(t.y), MExpression(t.z));
}

// Terminal minus initial, each component left as the difference.
MExpVector3D differenceOf(const Triple& initial, const Triple& terminal)
{
    // The subtraction is done on expressions, for display; minus gives the plain integers for the
    // arithmetic.
    return MExpVector3D(MExpression(terminal.x) - MExpression(initial.x),
                        MExpression(terminal.y) - MExpression(initial.y),
                        MExpression(terminal.z) - MExpression(initial.z));
}

CString letterOf(const MExpression& letter)
{
    CString text;
    letter.toText(text);
    return text;
}

} // namespace vector3dcross

namespace vcross = vector3dcross;

MVector3DCrossGenerator::MVector3DCrossGenerator()
{
    m_typeCode = kTypeCode;
    m_choiceSource = kFromWrongChoice;
    pushOptions();
}

MVector3DCrossGenerator::~MVector3DCrossGenerator() = default;

// --- Plain arithmetic ------------------------------------------------------------------------

MVector3DCrossGenerator::Triple MVector3DCrossGenerator::cross(const Triple& u, const Triple& v)
{
    // For u = (1, 2, 3) and v = (4, 5, 6) this gives 12 - 15 = -3, -(6 - 12) = 6 and 5 - 8 = -3,
    // so (-3, 6, -3). Swapping u and v flips all three signs.
    return {u.y * v.z - u.z * v.y, -(u.x * v.z - u.z * v.x), u.x * v.y - u.y * v.x};
}

// Exact integer arithmetic, so the callers may compare the result with 0 to test for a right angle
// or a flat solid.
int MVector3DCrossGenerator::dot(const Triple& u, const Triple& v)
{
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

// --- Points --------------------------------------------------------------------------------

MExpression& MVector3DCrossGenerator::ptName(int index)
{
    // Maps the indexes 0 to 3 to the members numbered 1 to 4; other indexes are not allowed.
    std::array<MExpression*, 4> names = {&m_ptName1, &m_ptName2, &m_ptName3, &m_ptName4};
    return *names[size_t(index)];
}

const MExpression& MVector3DCrossGenerator::ptName(int index) const
{
    // Reuses the lookup above. It changes nothing itself, and the result goes out as a const
    // reference, so the object stays constant for the caller.
    return const_cast<MVector3DCrossGenerator*>(this)->ptName(index);
}

MOrderedNTuple& MVector3DCrossGenerator::pt(int index)
{
    // Same mapping as in ptName, so an index always pairs a point with its own name.
    std::array<MOrderedNTuple*, 4> tuples = {&m_pt1, &m_pt2, &m_pt3, &m_pt4};
    return *tuples[size_t(index)];
}

const MOrderedNTuple& MVector3DCrossGenerator::pt(int index) const
{
    return const_cast<MVector3DCrossGenerator*>(this)->pt(index);
}

// With the points 0 and 2 named P and R the result is the vector PR. The point names have to be
// drawn before this is called.
MExpression MVector3DCrossGenerator::pointVectorName(int from, int to) const
{
    return MExpression::vectorVariable(vcross::letterOf(ptName(from)) + vcross::letterOf(ptName(to)));
}

// --- Drawing -------------------------------------------------------------------------------

bool MVector3DCrossGenerator::drawVectors()
{
    m_zeroVec = MExpVector3D();
    // Three vectors are drawn and named whatever is asked, although only a volume shows and uses
    // the third.
    if (m_nCurGiven == GivenComponents) {
        randomVariableTriple(m_vecName1, m_vecName2, m_vecName3, vcross::kVectorNamePool);
        m_vecName1 = MExpression::vectorVariable(vcross::letterOf(m_vecName1));
        m_vecName2 = MExpression::vectorVariable(vcross::letterOf(m_vecName2));
        m_vecName3 = MExpression::vectorVariable(vcross::letterOf(m_vecName3));
        // Parallel vectors are let through here: the zero answer they give
        // sends the question back.
        for (int round = 0;; ++round) {
            // The limit keeps an unlucky run of draws from going on without end; buildQuestion
            // answers the false with a restart.
            if (round == kMaxDrawRounds)
                return false;
            for (Triple& v : m_vectors)
                v = vcross::drawTriple();
            const bool anyZero = vcross::isZero(m_vectors[0]) || vcross::isZero(m_vectors[1])
                              || vcross::isZero(m_vectors[2]);
            // The fourth entry only fills up the array, since anyTwoEqual with N = 3 does not look
            // at it.
            std::array<Triple, 4> items = {m_vectors[0], m_vectors[1], m_vectors[2], Triple{}};
            if (!anyZero && !vcross::anyTwoEqual<3>(items))
                break;
        }
        m_vec1 = vcross::vectorOf(m_vectors[0]);
        m_vec2 = vcross::vectorOf(m_vectors[1]);
        m_vec3 = vcross::vectorOf(m_vectors[2]);
        return true;
    }

    // Four points for a cross product of two of their vectors or for a
    // volume, three for the others.
    const bool fourPoints = m_nCurFind == CrossProduct || m_nCurFind == ParallelepipedVolume;
    const int count = fourPoints ? 4 : 3;
    if (fourPoints)
        randomVariableQuad(m_ptName1, m_ptName2, m_ptName3, m_ptName4, vcross::kPointNamePool);
    else
        randomVariableTriple(m_ptName1, m_ptName2, m_ptName3, vcross::kPointNamePool);
    // Two equal points could make one of the vectors zero. Different points on one line still pass
    // here; the zero cross product they lead to is caught in makeAnswer.
    for (int round = 0;; ++round) {
        if (round == kMaxDrawRounds)
            return false;
        for (int i = 0; i < count; ++i)
            m_points[size_t(i)] = vcross::drawTriple();
        if (!(fourPoints ? vcross::anyTwoEqual<4>(m_points) : vcross::anyTwoEqual<3>(m_points)))
            break;
    }
    for (int i = 0; i < count; ++i)
        pt(i) = vcross::tupleOf(m_points[size_t(i)]);

    const auto& p = m_points;
    // The three edges start at the common corner p[0].
    if (m_nCurFind == ParallelepipedVolume) {
        m_vecName1 = pointVectorName(0, 1);
        m_vecName2 = pointVectorName(0, 2);
        m_vecName3 = pointVectorName(0, 3);
        // Mind the argument order: differenceOf takes the initial point first, minus the terminal
        // point. For p[0] = (1, 2, 3) and p[1] = (4, 0, 3), differenceOf(p[0], p[1]) and
        // minus(p[1], p[0]) both stand for (3, -2, 0). Prompt and answer agree only as long as
        // both use the same pair.
        m_vec1 = vcross::differenceOf(p[0], p[1]);
        m_vec2 = vcross::differenceOf(p[0], p[2]);
        m_vec3 = vcross::differenceOf(p[0], p[3]);
        m_vectors = {vcross::minus(p[1], p[0]), vcross::minus(p[2], p[0]), vcross::minus(p[3], p[0])};
    } else if (m_nCurFind == CrossProduct) {
        // The two vectors come from separate pairs of points, so they need not share a corner.
        m_vecName1 = pointVectorName(0, 1);
        m_vecName2 = pointVectorName(2, 3);
        m_vec1 = vcross::differenceOf(p[0], p[1]);
        m_vec2 = vcross::differenceOf(p[2], p[3]);
        m_vectors[0] = vcross::minus(p[1], p[0]);
        m_vectors[1] = vcross::minus(p[3], p[2]);
    } else {
        // Both vectors start at p[0], as adjacent sides do. The third vector is not set here and
        // may be left from an earlier build; makeAnswer does not use it for these kinds.
        m_vecName1 = pointVectorName(0, 1);
        m_vecName2 = pointVectorName(0, 2);
        m_vec1 = vcross::differenceOf(p[0], p[1]);
        m_vec2 = vcross::differenceOf(p[0], p[2]);
        m_vectors[0] = vcross::minus(p[1], p[0]);
        m_vectors[1] = vcross::minus(p[2], p[0]);
    }
    return true;
}

// --- Texts ---------------------------------------------------------------------------------

MExpression MVector3DCrossGenerator::vectorText(const MExpVector3D& vector) const
{
    // The format is read from the options at each call, while the kind and the given form are
    // copied at the start of a build.
    if (m_options->m_nVectorFormat == LinearCombinationForm)
        return vector.unitVectorForm();
    return MExpression(vector);
}

MMathList MVector3DCrossGenerator::pointItems(int index) const
{
    MMathList items;
    items.append(MMathObject(ptName(index)));
    items.append(MMathObject(" = "));
    items.append(MMathObject(pt(index)));
    return items;
}

MMathList MVector3DCrossGenerator::makePrompt() const
{
    MMathList prompt;
    const auto vectorLine = [this](const MExpression& name, const MExpVector3D& vector) {
        return MMathObject(MEquation(name, vectorText(vector)));
    };
    if (m_nCurGiven == GivenComponents) {
        int line = 0;
        if (m_nCurFind == CrossProduct) {
            prompt.appendItemToLine(0, MMathObject(m_vecName1));
            prompt.appendItemToLine(0, MMathObject(" \u00D7 "));
            prompt.appendItemToLine(0, MMathObject(m_vecName2));
            line = 1;
        }
        prompt.appendItemToLine(line, vectorLine(m_vecName1, m_vec1));
        prompt.appendItemToLine(line + 1, vectorLine(m_vecName2, m_vec2));
        if (m_nCurFind == ParallelepipedVolume)
            prompt.appendItemToLine(line + 2, vectorLine(m_vecName3, m_vec3));
        return prompt;
    }
    // A triangle given by points shows only its three vertices, one to a line, and no vector
    // names; setDefaultDirections picks the wording that goes with this.
    if (m_nCurFind == TriangleArea) {
        for (int i = 0; i < 3; ++i)
            prompt.appendToLine(i, pointItems(i));
        return prompt;
    }
    prompt.appendItemToLine(0, MMathObject(m_vecName1));
    // With points A, B, C and D the first line reads "AB × CD" for a cross product, "AB, AC, and
    // AD" for a volume and "AB and AC" otherwise.
    const char* joint = m_nCurFind == CrossProduct ? " \u00D7 " : m_nCurFind == ParallelepipedVolume ? ", " : " and ";
    prompt.appendItemToLine(0, MMathObject(joint));
    prompt.appendItemToLine(0, MMathObject(m_vecName2));
    if (m_nCurFind == ParallelepipedVolume) {
        prompt.appendItemToLine(0, MMathObject(", and "));
        prompt.appendItemToLine(0, MMathObject(m_vecName3));
    }
    prompt.appendItemToLine(1, MMathObject("Given:  "));
    prompt.appendToLine(1, pointItems(0));
    prompt.appendItemToLine(1, MMathObject("   "));
    prompt.appendToLine(1, pointItems(1));
    // The blanks indent the second row of points, which has no "Given:" in front of it.
    prompt.appendItemToLine(2, MMathObject("             "));
    prompt.appendToLine(2, pointItems(2));
    // The other kinds draw three points only; their fourth name and point may be left from an
    // earlier build and must not be shown.
    if (m_nCurFind == CrossProduct || m_nCurFind == ParallelepipedVolume) {
        prompt.appendItemToLine(2, MMathObject("   "));
        prompt.appendToLine(2, pointItems(3));
    }
    return prompt;
}

// --- Answers -------------------------------------------------------------------------------

MMathList MVector3DCrossGenerator::makeAnswer(const Triple& u, const Triple& v, const Triple& w)
{
    // Works on the triples passed in and not on m_vectors, so that it serves wrong choices too. w
    // counts only for a volume. When the result is zero the returned list is empty and the restart
    // flag is set, so callers have to check the flag.
    MMathList answer;
    const int kind = m_nCurFind;
    if (kind == CrossProduct || kind == PerpendicularVector) {
        // Either order is perpendicular to both; the draw is made for the
        // perpendicular vector alone.
        const bool forward = kind == CrossProduct || percentChance(50);
        // For (1, 2, 3) and (4, 5, 6) the two orders give (-3, 6, -3) and (3, -6, 3). A cross
        // product has one right sign and therefore always takes the first.
        const Triple c = forward ? cross(u, v) : cross(v, u);
        // The test is on the vector's value in either written form: a
        // linear combination of a zero vector would read 0.
        if (vcross::isZero(c)) {
            ++m_degenerateRebuilds;
            m_restartRequested = true;
            return answer;
        }
        const MExpression written = vectorText(vcross::vectorOf(c));
        if (kind == CrossProduct)
            answer.appendLine(MMathList(MMathObject(written)));
        else
            answer.append(MMathObject(written));
        return answer;
    }

    const Triple c = cross(u, v);
    MExpression value;
    if (kind == ParallelepipedVolume) {
        // For u = (1, 0, 0), v = (0, 2, 0) and w = (0, 0, -3) the cross product is (0, 0, 2) and
        // the volume value -6. Zero means that the three edges lie in one plane, which includes
        // parallel u and v.
        const int volume = dot(w, c);
        if (volume == 0) {
            ++m_degenerateRebuilds;
            m_restartRequested = true;
            return answer;
        }
        // The sign depends only on the order and direction of the edges, so it is dropped: -6
        // becomes 6.
        value = MExpression::abs(MExpression(volume));
    } else {
        // Parallel sides enclose no area.
        if (vcross::isZero(c)) {
            ++m_degenerateRebuilds;
            m_restartRequested = true;
            return answer;
        }
        // The length of the cross product is the area of the parallelogram, and half of it that of
        // the triangle. For (-3, 6, -3) this is the square root of 54, about 7.348, and half of it
        // about 3.674.
        value = vcross::vectorOf(c).magnitude();
        if (kind == TriangleArea)
            value = value / MExpression(2);
    }
    // Simplifies value in place, so it has to come before the rounded form is made from it.
    value.simplify(MExpression::CommandSimplify);
    answer.appendCopies(roundedValueMathList(value, 1000, false));
    answer.append(MMathObject("  "));
    answer.append(MMathObject(MExpression(kind == ParallelepipedVolume ? "units^3" : "units^2")));
    return answer;
}

MVector3DCrossGenerator::Triple MVector3DCrossGenerator::scrambleComponents(const Triple& v)
{
    // Patterns count from 1, the table from 0.
    const int pattern = randomIntInRange(1, 6, false);
    Triple result;
    for (const vcross::Move& move : vcross::kScrambles[size_t(pattern - 1)]) {
        // For v = (4, -2, 7), pattern 4 with all signs kept puts 4 in z, 7 in y and -2 in x,
        // giving (-2, 7, 4). Reading from v and writing to result keeps a move from overwriting a
        // component that a later one still needs.
        const int component = vcross::at(v, move.source);
        vcross::at(result, move.target) = percentChance(50) ? component : -component;
    }
    return result;
}

// Makes each component either a sum of the two coordinates or a difference, which the pattern may
// turn round. For (1, 2, 3) to (4, 0, 5) the true vector is (3, -2, 2); pattern 2 with a
// difference in x, a sum in y and a difference in z gives (-3, 2, 2).
MVector3DCrossGenerator::Triple MVector3DCrossGenerator::botchedVector(const Triple& initial, const Triple& terminal)
{
    const std::array<bool, 3>& reversed = vcross::kReversed[size_t(randomIntInRange(1, 7, false) - 1)];
    const auto difference = [&](int c) {
        const int d = vcross::at(terminal, c) - vcross::at(initial, c);
        return reversed[size_t(c)] ? -d : d;
    };
    // A sum has no direction, so the pattern does not touch it.
    const auto sum = [&](int c) { return vcross::at(terminal, c) + vcross::at(initial, c); };
    Triple result;
    result.z = percentChance(50) ? difference(2) : sum(2);
    // Here the chance selects the sum, in x and z the difference; at 50 percent the odds are the
    // same.
    result.y = percentChance(50) ? sum(1) : difference(1);
    result.x = percentChance(50) ? difference(0) : sum(0);
    return result;
}

// Runs the real calculation on distorted vectors. For all kinds but the perpendicular vector the
// first attempt is final; that kind tries again while the candidate is itself perpendicular to
// both given vectors.
void MVector3DCrossGenerator::makeWrongChoice(MMathList& out)
{
    for (int attempt = 1; attempt <= kMaxPerpendicularAttempts; ++attempt) {
        Triple w1;
        Triple w2;
        // Stays unset when points are given and no volume is asked, which does no harm because
        // makeAnswer then ignores it.
        Triple w3;
        if (m_nCurGiven != GivenComponents) {
            // The consecutive pairs of points, whichever pairs make the
            // true vectors.
            w1 = botchedVector(m_points[0], m_points[1]);
            w2 = botchedVector(m_points[1], m_points[2]);
            // A volume always has its fourth point drawn, so m_points[3] is current here.
            if (m_nCurFind == ParallelepipedVolume)
                w3 = botchedVector(m_points[2], m_points[3]);
        } else {
            w1 = scrambleComponents(m_vectors[0]);
            w2 = scrambleComponents(m_vectors[1]);
            w3 = scrambleComponents(m_vectors[2]);
        }
        out = makeAnswer(w1, w2, w3);
        // A distorted pair can be parallel or a solid flat; makeAnswer has then already asked for
        // a restart, and out is empty.
        if (m_restartRequested || m_nCurFind != PerpendicularVector)
            return;
        // Perpendicular to both given vectors, the candidate would be a
        // right answer.
        const Triple c = cross(w1, w2);
        // One product other than zero is enough to make the candidate wrong: (1, 0, 0) is
        // perpendicular to (0, 1, 0) but not to (1, 1, 0).
        if (dot(c, m_vectors[0]) != 0 || dot(c, m_vectors[1]) != 0)
            return;
    }
    // All attempts gave right answers, and out still holds the last of them, so the question has
    // to be built again.
    m_restartRequested = true;
}

// --- Questions -----------------------------------------------------------------------------

void MVector3DCrossGenerator::buildQuestion(bool)
{
    // The unnamed parameter has no effect: each build draws new names and numbers.
    const Fields& o = *m_options;
    // A kind or a form outside the groups has no texts and no build.
    if (!o.inRange()) {
        m_restartRequested = true;
        return;
    }
    // Copied into members, so that drawing, prompt, answer and later wrong choices all follow the
    // same kind, even if the options change in between.
    m_nCurGiven = o.m_nGiven;
    m_nCurFind = o.m_nFind;
    if (!drawVectors()) {
        m_restartRequested = true;
        return;
    }
    m_prompt = makePrompt();
    // Uses the integers that drawVectors stored beside the shown vectors, so the answer belongs to
    // the prompt just made.
    m_answer = makeAnswer(m_vectors[0], m_vectors[1], m_vectors[2]);
    if (m_restartRequested)
        return;
    // The third vector counts only for a volume. Elsewhere it is not part of the question and may
    // even be left from an earlier build, so 0 takes its place.
    m_params = {m_vec1.hash(), m_vec2.hash(), m_nCurFind, m_nCurFind == ParallelepipedVolume ? m_vec3.hash() : 0,
                0, 0};
}

void MVector3DCrossGenerator::setDefaultDirections()
{
    // Works from the kind of the last build, not from the options, and leaves the texts alone when
    // that kind has no row in the table.
    if (m_nCurFind < 0 || m_nCurFind >= kFindCount)
        return;
    const vcross::KindTexts& texts = vcross::kKindTexts[size_t(m_nCurFind)];
    // Only this prompt lists bare points; the usual directions speak of given vectors and would
    // not fit it.
    const bool vertices = m_nCurFind == TriangleArea && m_nCurGiven == GivenPoints;
    setStandardDirections(CString(vertices ? vcross::kTriangleVerticesDirections : texts.directions));
    setDescription(CString(texts.description));
    // Directions and description do not depend on a question, but the label does.
    if (m_question)
        m_question->setQuestionText(CString(texts.label));
}
