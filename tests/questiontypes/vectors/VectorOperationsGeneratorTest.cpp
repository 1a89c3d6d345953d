// The vector operations type: resultants equal to the operation on the
// given vectors, the draws of vectors, scalars and names, the unit vector
// that is never of the zero vector, the texts, the wrong answers that mean
// something else, the records it refuses or corrects, the bounded builds
// and its four variants.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MMathObject.h"
#include "math/values/MVector.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVectorOperationsGenerator.h"
#include "questiontypes/vectors/MVectorOperationsVariants.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace vectoroperationstest {

using Set = MVectorOperationsGenerator;
using Fields = MVectorOperationsOptionFields;

// Opens the protected builder and draws to the tests, so that one build can be run and inspected
// without the retries and choices of a whole question.
class VectorOperationsProbe : public MVectorOperationsGenerator
{
public:
    // Returns false if the build asked for a restart. With keep false the question's list of shown
    // resultants starts anew; with keep true a resultant already on it is refused. The restart
    // flag is cleared first, or one refusal would mark the builds after it as well.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        buildQuestion(keep);
        return !m_restartRequested;
    }
    bool drawVector(int form, MExpVector2D& out, bool integersOnly, bool nonZero)
    {
        return randomVector(form, out, integersOnly, nonZero);
    }
    MExpression scalar() const { return randomScalar(true, false); }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answer() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    int answerSpace() const { return m_answerSpace; }
    // Copies all option fields at once through the shared base, then pushes them so the options
    // object agrees with the generator.
    void take(const Fields& fields)
    {
        static_cast<Fields&>(*this) = fields;
        pushOptions();
    }
};

// The conversion reports failure through ok, which is checked here so that a bad vector fails at
// its source and not in later arithmetic.
MVector numeric(const MExpVector2D& v)
{
    bool ok = false;
    MVector value = v.toVector(ok);
    EXPECT_TRUE(ok);
    return value;
}

double valueOf(const MExpression& e)
{
    double value = 0;
    EXPECT_TRUE(e.evaluate(&value));
    return value;
}

std::string typed(const MMathList& list)
{
    return list.typedText().c_str();
}

// Options with the given forms and operations on and the rest as the set's
// defaults; the operations in the order opposite, scalar, add, combination,
// unit.
Fields optionsOf(bool comp, bool points, bool magDir, std::array<bool, 5> operations, bool write = true,
                 bool find = false, int format = 0)
{
    // With the defaults for the last three arguments, the answer is the resultant in component
    // form alone, with no magnitude or direction.
    Fields f;
    f.m_bGiveComp = comp;
    f.m_bGivePoints = points;
    f.m_bGiveMagDir = magDir;
    f.m_bOppVector = operations[0];
    f.m_bScalar = operations[1];
    f.m_bAddSubtract = operations[2];
    f.m_bLinearCombination = operations[3];
    f.m_bUnitVector = operations[4];
    f.m_bWriteVector = write;
    f.m_bFindMagDir = find;
    f.m_nVectorFormat = format;
    return f;
}

// The resultant worked out from the given vectors and the operation's draws.
MVector expectedResult(const Set& set)
{
    // Works in doubles from the vectors, scalars and signs the build left behind, as a second road
    // to the result that does not use the generator's exact arithmetic.
    const MVector u = numeric(set.m_vecU);
    const MVector v = numeric(set.m_vecV);
    switch (set.m_nOperation) {
    case Set::Opposite: return MVector(-u.x, -u.y);
    case Set::ScalarMultiple: {
        const double k = valueOf(set.m_scalar);
        return MVector(k * u.x, k * u.y);
    }
    case Set::AddSubtract: {
        // The first sign is plus up to 2 and the second is plus for even values. So 1 gives u - v,
        // 2 gives u + v, 3 gives -u - v and 4 gives -u + v.
        const double sign = set.m_nSignForm <= 2 ? 1.0 : -1.0;
        const double plus = set.m_nSignForm % 2 == 0 ? 1.0 : -1.0;
        return MVector(sign * u.x + plus * v.x, sign * u.y + plus * v.y);
    }
    case Set::LinearCombination: {
        const double k1 = valueOf(set.m_k1);
        const double k2 = valueOf(set.m_k2);
        return MVector(k1 * u.x + k2 * v.x, k1 * u.y + k2 * v.y);
    }
    // What remains is the unit vector: (3, 4) has length 5 and gives (3/5, 4/5), or (-3/5, -4/5)
    // when the opposite one is asked for. The division relies on u not being zero.
    default: {
        const double length = std::hypot(u.x, u.y);
        const double sign = set.m_bOppositeUnit ? -1.0 : 1.0;
        return MVector(sign * u.x / length, sign * u.y / length);
    }
    }
}

constexpr std::array<bool, 5> kAllOperations = {true, true, true, true, true};

// The rows give vectors by components, by points and by magnitude and direction, each alone and
// then all together, and use both notations for the result.
const Fields kOptionRows[] = {
    optionsOf(true, false, false, kAllOperations),
    optionsOf(false, true, false, kAllOperations, true, true),
    optionsOf(false, false, true, kAllOperations, true, true),
    optionsOf(true, true, true, kAllOperations, false, true, 1),
    optionsOf(true, false, false, kAllOperations, true, true, 1),
};

// Compares each accepted build with expectedResult, and checks its signature and answer space
// along the way.
TEST(VectorOperationsTest, TheResultantIsTheOperationOnTheGivenVectors)
{
    for (const Fields& row : kOptionRows) {
        VectorOperationsProbe set;
        set.take(row);
        std::set<int> operations;
        for (int seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            threadSrand(uint32_t(seed));
            // A build may ask for another draw, which is no failure here. The count of operations
            // after the loop makes sure that enough builds were accepted.
            if (!set.build())
                continue;
            operations.insert(set.m_nOperation);
            const MVector want = expectedResult(set);
            const MVector got = numeric(set.m_vecResult);
            EXPECT_NEAR(got.x, want.x, 1e-9) << typed(set.prompt());
            EXPECT_NEAR(got.y, want.y, 1e-9) << typed(set.prompt());
            if (set.m_nGivenForm == Set::ByPoints) {
                const MVector u = numeric(set.m_vecU);
                // These are compared without a tolerance, since the components must be exactly
                // head minus tail. A head equal to the tail would give the zero vector and is
                // ruled out below.
                EXPECT_EQ(u.x, set.m_vecU.head().x - set.m_vecU.tail().x);
                EXPECT_EQ(u.y, set.m_vecU.head().y - set.m_vecU.tail().y);
                EXPECT_FALSE(set.m_vecU.head() == set.m_vecU.tail());
                EXPECT_FALSE(set.m_vecV.head() == set.m_vecV.tail());
            }
            // Signature: the vectors' hashes and the operation.
            EXPECT_EQ(set.params()[0], int(set.m_vecU.hash()));
            EXPECT_EQ(set.params()[1], int(set.m_vecResult.hash()));
            // Just these two operations use a second vector. For the others the signature must
            // hold 0 in its place, whatever m_vecV contains.
            const bool showsV = set.m_nOperation == Set::AddSubtract || set.m_nOperation == Set::LinearCombination;
            EXPECT_EQ(set.params()[2], showsV ? int(set.m_vecV.hash()) : 0);
            EXPECT_EQ(set.params()[3], set.m_nOperation);
            EXPECT_GT(set.answerSpace(), 0);
        }
        // Within 120 seeds each row must reach all five operations, which also shows that none of
        // them is shut out by the way the vectors are given.
        EXPECT_EQ(operations.size(), 5u);
    }
}

TEST(VectorOperationsTest, ScalarsAreNeverZeroOrOneAndRootsComeOneTimeInEightEach)
{
    VectorOperationsProbe set;
    int roots2 = 0;
    int roots3 = 0;
    const int draws = 4000;
    for (int seed = 1; seed <= draws; ++seed) {
        threadSrand(uint32_t(seed));
        const MExpression k = set.scalar();
        const double value = valueOf(k);
        // The bound rules out 0, 1 and -1 with room for rounding, and still lets through the
        // square root of 2, about 1.414.
        ASSERT_TRUE(std::fabs(value) > 1.001) << value;
        ASSERT_LE(std::fabs(value), 10.0);
        // The signed value is compared, so only positive roots count. A negative root would fall
        // to the last branch and fail there as not whole.
        if (std::fabs(value - std::sqrt(2.0)) < 1e-12)
            ++roots2;
        else if (std::fabs(value - std::sqrt(3.0)) < 1e-12)
            ++roots3;
        else
            ASSERT_EQ(value, std::round(value));
    }
    // One in eight of 4000 draws is 500. The standard deviation of the share is about 0.005, so
    // the margin of 0.025 is nearly five of them.
    EXPECT_NEAR(double(roots2) / draws, 0.125, 0.025);
    EXPECT_NEAR(double(roots3) / draws, 0.125, 0.025);
    // The scalars of a linear combination may be 1 or -1.
    VectorOperationsProbe combination;
    // Leaves the linear combination as the one operation, so every build here draws both k1 and
    // k2.
    combination.take(optionsOf(true, false, false, {false, false, false, true, false}));
    bool unitScalar = false;
    // Stops at the first scalar of size 1. It shows that such a value is possible, not how often
    // it comes.
    for (int seed = 1; seed <= 200 && !unitScalar; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(combination.build());
        unitScalar = std::fabs(valueOf(combination.m_k1)) == 1.0 || std::fabs(valueOf(combination.m_k2)) == 1.0;
    }
    EXPECT_TRUE(unitScalar);
}

// First tries the draw with and without its guard, then checks whole unit-vector questions, where
// a zero vector would mean dividing by zero.
TEST(VectorOperationsTest, TheUnitVectorIsNeverOfTheZeroVector)
{
    // Without the guard the integer road gives the zero vector now and
    // then; with it, never.
    VectorOperationsProbe set;
    int zeros = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        MExpVector2D v;
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.drawVector(Set::ByComponents, v, true, false));
        const MVector a = numeric(v);
        zeros += a.x == 0 && a.y == 0 ? 1 : 0;
        // Going back to the same seed leaves the guard as the sole difference between the two
        // draws.
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.drawVector(Set::ByComponents, v, true, true));
        const MVector b = numeric(v);
        EXPECT_FALSE(b.x == 0 && b.y == 0) << seed;
    }
    // Without at least one zero from the unguarded draw, the check on the guarded one would prove
    // nothing.
    EXPECT_GT(zeros, 0);

    set.take(optionsOf(true, false, false, {false, false, false, false, true}, true, true));
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const MVector r = numeric(set.m_vecResult);
        EXPECT_NEAR(std::hypot(r.x, r.y), 1.0, 1e-9);
        // The answer: the unit vector, then only its direction angle.
        const std::string answer = typed(set.answer());
        // A semicolon parts the magnitude from the direction angle in an answer. The magnitude of
        // a unit vector is 1 by definition, so it is left out and no semicolon may appear.
        EXPECT_EQ(answer.find(';'), std::string::npos) << answer;
    }
}

// A zero vector has no direction angle, so a build that must state one has to be refused, while
// the same draw is fine when components alone are asked for.
TEST(VectorOperationsTest, AZeroResultantIsNeverGivenADirection)
{
    // u - v with u = v: the sum and difference draw integers from -12 to
    // 12, so a few hundred seeds reach a zero resultant.
    VectorOperationsProbe plain;
    plain.take(optionsOf(true, false, false, {false, false, true, false, false}));
    VectorOperationsProbe withDirection;
    // Differs from the plain set just in asking for the magnitude and direction, so the two draw
    // the same vectors from the same seed.
    withDirection.take(optionsOf(true, false, false, {false, false, true, false, false}, true, true));
    int zeros = 0;
    for (int seed = 1; seed <= 20000 && zeros == 0; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(plain.build());
        const MVector r = numeric(plain.m_vecResult);
        // Seeds with another resultant are passed over. The loop ends at the first zero one, and
        // the high limit is there in case it comes late.
        if (r.x != 0 || r.y != 0)
            continue;
        ++zeros;
        threadSrand(uint32_t(seed));
        EXPECT_FALSE(withDirection.build());
    }
    EXPECT_GT(zeros, 0);
}

// Checks the names of points for vectors given by points, and the letters of u and v for the other
// forms.
TEST(VectorOperationsTest, NamesComeFromTheirPools)
{
    VectorOperationsProbe set;
    set.take(optionsOf(true, true, true, kAllOperations));
    // Four letters name both vectors at once: with "ABCD" the first runs from A to B and the
    // second from C to D.
    const std::set<std::string> quads = {"ABCD", "PQRS", "TXYZ"};
    std::set<std::string> letters;
    for (int seed = 1; seed <= 200; ++seed) {
        threadSrand(uint32_t(seed));
        if (!set.build())
            continue;
        CString a, b, c, d;
        if (set.m_nGivenForm == Set::ByPoints) {
            set.m_expInitialU.toText(a);
            set.m_expTerminalU.toText(b);
            set.m_expInitialV.toText(c);
            set.m_expTerminalV.toText(d);
            // The order is tail and head of u, then tail and head of v, which must spell one of
            // the whole groups, not a mix of two.
            const std::string quad = std::string(a.c_str()) + b.c_str() + c.c_str() + d.c_str();
            EXPECT_TRUE(quads.count(quad)) << quad;
            EXPECT_NE(typed(set.prompt()).find("Given:  "), std::string::npos);
        } else {
            set.m_expNameU.toText(a);
            set.m_expNameV.toText(b);
            letters.insert(std::string(a.c_str()) + "/" + b.c_str());
        }
    }
    for (const std::string& pair : letters) {
        // Each entry ends in the letter of u, a slash and the letter of v, so the letters are the
        // third from last and the last characters. Counting from the end passes over anything
        // written before the letter of u. Each letter is checked against its own pool; the pairing
        // is not.
        EXPECT_NE(std::string("ufa").find(pair.substr(pair.size() - 3, 1)), std::string::npos) << pair;
        EXPECT_NE(std::string("vgb").find(pair.substr(pair.size() - 1, 1)), std::string::npos) << pair;
    }
}

// Gets magnitude and angle back from the drawn components, then checks their ranges and the share
// of special angles.
TEST(VectorOperationsTest, VectorsGivenByMagnitudeAndDirectionKeepTheirRanges)
{
    VectorOperationsProbe set;
    int special = 0;
    const int draws = 2000;
    // These are the multiples of 30 and 45 degrees that do not lie on an axis, twelve in all.
    const std::set<int> specialAngles = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330};
    for (int seed = 1; seed <= draws; ++seed) {
        threadSrand(uint32_t(seed));
        MExpVector2D v;
        ASSERT_TRUE(set.drawVector(Set::ByMagDir, v, false, true));
        const MVector a = numeric(v);
        const double m = std::hypot(a.x, a.y);
        // The magnitude passes through a sine and cosine and back, so it is whole only up to
        // rounding. It is rounded before the bounds 2 and 25 are checked.
        EXPECT_NEAR(m, std::round(m), 1e-9);
        EXPECT_GE(std::round(m), 2);
        EXPECT_LE(std::round(m), 25);
        double angle = std::atan2(a.y, a.x) * 180.0 / M_PI;
        // std::atan2 returns angles from -180 to 180. Those below zero are moved up a full turn,
        // so -60 becomes 300, to match the range from 10 to 350.
        if (angle < 0)
            angle += 360.0;
        EXPECT_NEAR(angle, std::round(angle), 1e-6);
        EXPECT_GE(std::round(angle), 10);
        EXPECT_LE(std::round(angle), 350);
        // Three draws in ten take a special angle; the whole degrees from
        // 10 to 350 hit one now and then (12 of 341).
        special += specialAngles.count(int(std::round(angle))) ? 1 : 0;
    }
    // The expected share is 0.30 + 0.70 * 12 / 341, about 0.325. With 2000 draws its standard
    // deviation is about 0.01, so the margin is close to four of them.
    EXPECT_NEAR(double(special) / draws, 0.30 + 0.70 * 12.0 / 341.0, 0.04);
}

// Checks the directions and description for each mix of options; the number label is the same for
// all of them.
TEST(VectorOperationsTest, TextsFollowTheOptions)
{
    struct Row
    {
        Fields fields;
        const char* directions;
        const char* description;
    };
    // The first row uses the defaults, which ask for scaling and the linear combination. The
    // description lists the operations, while the directions follow what the answer must show and
    // in which notation. In the last row the text is 53 characters long, and the next word would
    // carry it past 55.
    const Row rows[] = {
        {Fields{}, "Find the component form of the resultant vector.",
         "Vector Operations: Scaling, Linear Combination"},
        {optionsOf(true, false, false, {true, false, false, false, false}, true, true),
         "Find the component form, magnitude, and direction angle of the resultant vector.",
         "Vector Operations: Opposite Vector"},
        {optionsOf(true, false, false, {false, false, true, false, true}, false, true),
         "Find the magnitude and direction angle of the resultant vector.",
         "Vector Operations: Addition, Unit Vector"},
        {optionsOf(true, false, false, {false, true, false, false, false}, true, false, 1),
         "Express the resultant vector as a linear combination of unit vectors i and j.",
         "Vector Operations: Scaling"},
        {optionsOf(true, false, false, {false, false, false, true, false}, true, true, 1),
         "Express the resultant vector as a linear combination of unit vectors i and j, and find the magnitude "
         "and direction angle.",
         "Vector Operations: Linear Combination"},
        // All five run past a set's 55 bytes and are cut at a word.
        {optionsOf(true, false, false, kAllOperations), "Find the component form of the resultant vector.",
         "Vector Operations: Opposite Vector, Scaling, Addition"},
    };
    for (const Row& row : rows) {
        VectorOperationsProbe set;
        set.take(row.fields);
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_TRUE(question);
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        EXPECT_LE(set.description().length(), 55);
        EXPECT_EQ(question->numberSuffix(), CString("Complete the indicated operation:"));
    }
}

// Looks for a telling piece of notation in prompts and answers, since the numbers round it change
// with the seed.
TEST(VectorOperationsTest, PromptsAndAnswersAreWrittenInTheSetsNotation)
{
    struct Row
    {
        Fields fields;
        const char* inPrompt;
        const char* inAnswer;
    };
    // The second row writes vectors through the unit vector i. The third gives a magnitude, so the
    // prompt has a norm, and asks for magnitude and angle, so the answer has their separator.
    const Row rows[] = {
        {optionsOf(true, false, false, {false, false, true, false, false}), ") = vector(", "vector("},
        {optionsOf(true, false, false, {false, false, true, false, false}, true, false, 1), "vector(i)",
         "vector(i)"},
        {optionsOf(false, false, true, {false, true, false, false, false}, true, true), "norm(vector(", "; "},
        {optionsOf(false, true, false, {true, false, false, false, false}), "Find the vector opposite ", "vector("},
    };
    for (const Row& row : rows) {
        VectorOperationsProbe set;
        set.take(row.fields);
        for (int seed = 1; seed <= 20; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            EXPECT_NE(typed(set.prompt()).find(row.inPrompt), std::string::npos) << typed(set.prompt());
            EXPECT_NE(typed(set.answer()).find(row.inAnswer), std::string::npos) << typed(set.answer());
        }
    }
}

// Makes whole multiple-choice questions for each row of options and compares their choices with
// one another as typed text.
TEST(VectorOperationsTest, WrongChoicesShowOtherResultants)
{
    for (const Fields& row : kOptionRows) {
        VectorOperationsProbe set;
        set.take(row);
        set.setAnswerFormat(MQuestion::kMultipleChoice);
        for (int seed = 1; seed <= 30; ++seed) {
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_TRUE(question) << seed;
            std::set<std::string> shown;
            for (int i = 0; i < question->numChoicesAvailable(); ++i) {
                const MMathList* choice = question->choice(i);
                ASSERT_NE(choice, nullptr);
                // The second part of the insert result is false when the text was already there,
                // so two choices that read alike fail here.
                EXPECT_TRUE(shown.insert(typed(*choice)).second) << typed(*choice);
                // The same lines in every choice.
                EXPECT_EQ(choice->lineCount(), question->choice(question->correctIndex())->lineCount());
            }
        }
    }
}

TEST(VectorOperationsTest, ARebuiltProblemShowingAnEarlierResultantIsDrawnAgain)
{
    // Opposites of vectors between points: some 1700 resultants, so a few
    // hundred rebuilds meet earlier ones. A rebuild is taken exactly when
    // its resultant is new to the question.
    VectorOperationsProbe set;
    set.take(optionsOf(false, true, false, {true, false, false, false, false}));
    threadSrand(1);
    // This first build opens the question's list, so its resultant must also open the list kept
    // here for comparison.
    ASSERT_TRUE(set.build(false));
    std::vector<MVector> shown = {numeric(set.m_vecResult)};
    int refused = 0;
    for (int seed = 2; seed <= 400; ++seed) {
        threadSrand(uint32_t(seed));
        const bool taken = set.build(true);
        // The resultant is read after refused builds too: a refusal still leaves the vector that
        // caused it, and the check below needs it.
        const MVector r = numeric(set.m_vecResult);
        bool seen = false;
        for (const MVector& earlier : shown)
            seen = seen || (earlier.x == r.x && earlier.y == r.y);
        // Checks both directions: a repeated resultant must be refused, and a new one must not be.
        // The list grows with accepted builds alone.
        EXPECT_EQ(taken, !seen) << seed;
        if (taken)
            shown.push_back(r);
        else
            ++refused;
    }
    EXPECT_GT(refused, 0);
    // A fresh build starts the question's list anew.
    threadSrand(1);
    ASSERT_TRUE(set.build(false));
    threadSrand(2);
    // Seed 2 was the first rebuild above, so its resultant is already in the old list. It is
    // accepted here only if the fresh build cleared that list.
    EXPECT_TRUE(set.build(true));
}

// These options leave every attempt without an answer, so generateQuestion must stop trying and
// return an empty pointer.
TEST(VectorOperationsTest, OptionsAskingNothingEndInTheFailurePathNotALoop)
{
    // Set on the fields directly, past the panel's rule and the loading
    // step: the answer would have no line.
    for (const Fields& fields : {optionsOf(true, false, false, kAllOperations, false, false),
                                 optionsOf(false, false, true, {false, false, false, false, true}, false, true)}) {
        VectorOperationsProbe set;
        set.take(fields);
        threadSrand(9);
        EXPECT_FALSE(set.generateQuestion());
    }
}

// Saves and loads a set with options unlike the defaults, then loads altered records that must be
// refused without changing their target.
TEST(VectorOperationsTest, RecordsRoundTripAndOutOfRangeOnesAreRefused)
{
    VectorOperationsProbe saved;
    saved.take(optionsOf(false, true, true, {true, false, true, false, true}, true, true, 1));
    saved.setAnswerFormat(MQuestion::kMultipleChoice);
    const QByteArray bytes = serializedBytes(saved);
    Set loaded;
    {
        // The archive takes a pointer to a byte array it may change, so it gets a copy and the
        // saved bytes stay fit for comparison.
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::Load);
        loaded.serialize(ar);
    }
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_nVectorFormat, 1);
    EXPECT_TRUE(loaded.m_bGiveMagDir);
    EXPECT_FALSE(loaded.m_bGiveComp);
    EXPECT_TRUE(loaded.m_bUnitVector);
    EXPECT_FALSE(loaded.m_bScalar);
    // Loading must also bring the options object up to date, here with the multiple-choice format.
    EXPECT_EQ(loaded.options()->m_questionType, 1);

    struct Row
    {
        int schema;
        int multipleChoice;
        int format;
        bool future;
    };
    const Row rows[] = {{2, 0, 0, true}, {1, 2, 0, false}, {1, -1, 0, false}, {1, 0, 2, false}, {1, 0, -1, false}};
    for (const Row& row : rows) {
        QByteArray record = serializedBytes(saved);
        // The type's own part is the schema, the multiple-choice flag, the vector format and ten
        // booleans. It stands at the end of the record, so replacing the tail by the same number
        // of bytes leaves the parents' part valid.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            ar.writeInt(row.schema);
            ar.writeInt(row.multipleChoice);
            ar.writeInt(row.format);
            for (int i = 0; i < 10; ++i)
                ar.writeBool(true);
        });
        record.replace(record.size() - own.size(), own.size(), own);
        Set target;
        CArchive ar(&record, CArchive::Load);
        if (row.future)
            EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
        else
            EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.multipleChoice << row.format;
        // The target must still hold its defaults. All ten booleans in the record are true, so a
        // load that stored them before throwing would have turned m_bGivePoints on.
        EXPECT_EQ(target.m_nVectorFormat, 0);
        EXPECT_TRUE(target.m_bScalar);
        EXPECT_FALSE(target.m_bGivePoints);
    }
}

// Records that are in range but ask for nothing are corrected on loading instead of refused, and
// must then make a question.
TEST(VectorOperationsTest, LoadingCorrectsARecordWhoseAnswerWouldHaveNoLine)
{
    struct Row
    {
        Fields stored;
        bool writeVector;
        bool findMagDir;
    };
    // The first row asks for neither output, so writing the vector is switched on. In the next two
    // a unit vector is asked of vectors given by their direction, and finding magnitude and
    // direction is switched off. The last keeps its request for magnitude and direction, and gains
    // a given form and an operation.
    const Row rows[] = {
        {optionsOf(true, false, false, kAllOperations, false, false), true, false},
        {optionsOf(false, false, true, {false, false, false, false, true}, false, true), true, false},
        {optionsOf(false, false, true, {false, false, false, false, true}, true, true), true, false},
        // Nothing given and nothing asked: components and addition.
        {optionsOf(false, false, false, {false, false, false, false, false}, false, true), false, true},
    };
    for (const Row& row : rows) {
        Set saved;
        // The fields are assigned directly, with no push, and saved as they stand, so the
        // correction under test is the one made on loading.
        static_cast<Fields&>(saved) = row.stored;
        QByteArray record = serializedBytes(saved);
        Set target;
        CArchive ar(&record, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(target.m_bWriteVector, row.writeVector);
        EXPECT_EQ(target.m_bFindMagDir, row.findMagDir);
        EXPECT_TRUE(target.m_bOppVector || target.m_bScalar || target.m_bAddSubtract || target.m_bLinearCombination
                    || target.m_bUnitVector);
        EXPECT_TRUE(target.m_bGiveComp || target.m_bGivePoints || target.m_bGiveMagDir);
        threadSrand(4);
        // The corrected options must also be usable: this call returns an empty pointer for a set
        // whose answer has no line.
        EXPECT_TRUE(target.generateQuestion());
    }
}

// Creates each variant through its runtime class record and checks its operation and its saved
// form.
TEST(VectorOperationsTest, EachVariantAsksItsOneOperation)
{
    struct Row
    {
        const CRuntimeClass* record;
        int operation;
    };
    const Row rows[] = {
        {&MVectorOperationsAddGenerator::classRecord, Set::AddSubtract},
        {&MVectorOperationsOppositeGenerator::classRecord, Set::Opposite},
        {&MVectorOperationsScalarGenerator::classRecord, Set::ScalarMultiple},
        {&MVectorOperationsUnitGenerator::classRecord, Set::UnitVector},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record->className().c_str());
        std::unique_ptr<CObject> made(row.record->createObject());
        auto* variant = dynamic_cast<Set*>(made.get());
        ASSERT_NE(variant, nullptr);
        EXPECT_FALSE(variant->m_bLinearCombination);
        // The record saved is the parent's with the same options.
        Set base;
        // A plain parent given the same options must save the same bytes, so a variant's record
        // holds nothing of its own and the parent can load it.
        static_cast<Fields&>(base) = static_cast<const Fields&>(*variant);
        base.pushOptions();
        EXPECT_EQ(serializedBytes(*variant), serializedBytes(base));
        for (int seed = 1; seed <= 10; ++seed) {
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(variant->generateQuestion());
            // One operation is switched on in each variant, so the draw must settle on it for
            // every seed.
            EXPECT_EQ(variant->m_nOperation, row.operation);
        }
    }
}

} // namespace vectoroperationstest
