// Vector basics in space: the draws (order, range, never two equal
// points), the answer lines each kind and find set gives, the magnitude
// line, rebuilds for wrong answers, the signature, the texts, and the
// records it refuses or repairs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "core/RandomHelpers.h"
#include "math/display/MMathList.h"
#include "math/display/MVectorVar.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVector3DBasicsGenerator.h"
#include "questiontypes/vectors/Vector3DProblems.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace vector3dbasicstest {

using Set = MVector3DBasicsGenerator;
using Fields = MVector3DBasicsOptionFields;
namespace v3 = vector3dproblems;

// The conversion to std::string copies the characters before the temporary text is destroyed, so
// the result may be kept.
std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// Splits at each "\r\n", the break between answer lines: "a\r\nb" gives two lines. Text without a
// break gives one line, and empty text gives one empty line, so the result is never empty.
std::vector<std::string> linesOf(const MMathList& list)
{
    std::vector<std::string> lines;
    std::string text = typedOf(list);
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The index runs from 1 to 3. Rounding matters because a value such as 2.9999999 would be cut to 2
// by a plain cast.
int componentOf(const MExpVector3D& v, int index)
{
    double value = NAN;
    EXPECT_TRUE(v.component(index)->evaluate(&value));
    return int(std::lround(value));
}

// Coordinate 1, 2 or 3 (x, y, z) of a point.
int coordinateOf(const MOrderedNTuple& t, int index)
{
    double value = NAN;
    // A tuple counts its components from 0, unlike the vector above, hence the subtraction.
    // Callers can use 1 to 3 for both.
    EXPECT_TRUE(t.component(index - 1).evaluate(&value));
    return int(std::lround(value));
}

// Exposes one fresh or kept build and what it leaves.
class Vector3DBasicsProbe : public MVector3DBasicsGenerator
{
public:
    // Runs one build without the retry or the wrong choices of a full generation. With keep set,
    // the build holds on to the kind and names of the last one and draws new numbers. The result
    // is false when the build asked to be started again.
    bool build(bool keep = false)
    {
        // The lists and parameters are emptied first, so that what a test reads afterwards comes
        // from this build alone.
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    MExpQuestion* question() const { return m_question.get(); }
    using MVector3DBasicsGenerator::setDefaultDirections;
};

// Takes the flags in saved order: three given forms, then component form, graph, linear
// combination and magnitude asked, and the blank graph last. It changes only the object passed in;
// a set still needs pushOptions to bring its panel in line.
void setFlags(Fields& f, std::array<bool, 8> flags)
{
    for (size_t i = 0; i < flags.size(); ++i)
        f.*Fields::savedFlags()[i] = flags[i];
}

std::array<bool, 8> flagsOf(const Fields& f)
{
    std::array<bool, 8> flags{};
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = f.*Fields::savedFlags()[i];
    return flags;
}

// The drawing order is part of the behaviour: swapping two draws would give other vectors for the
// same seed.
TEST(Vector3DBasicsTest, TriplesAreDrawnZThenYThenXWithinNineAndPointPairsDiffer)
{
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        const v3::IntTriple t = v3::drawTriple();
        // Seeding again restarts the same stream, so the three single draws below must repeat the
        // numbers inside drawTriple.
        threadSrand(seed);
        const int z = randomIntInRange(-9, 9, false);
        const int y = randomIntInRange(-9, 9, false);
        const int x = randomIntInRange(-9, 9, false);
        EXPECT_EQ(t, (v3::IntTriple{x, y, z})) << seed;
        v3::IntTriple p, q;
        ASSERT_TRUE(v3::drawPointPair(p, q));
        EXPECT_FALSE(p == q);
        // The difference runs from p to q: p is the tail, q the head, and the components are q
        // minus p. Swapped arguments would turn every sign.
        const MExpVector3D d = v3::differenceVector(p, q);
        EXPECT_EQ(componentOf(d, 1), q.x - p.x);
        EXPECT_EQ(componentOf(d, 2), q.y - p.y);
        EXPECT_EQ(componentOf(d, 3), q.z - p.z);
        EXPECT_EQ(coordinateOf(d.head(), 1), q.x);
        EXPECT_EQ(coordinateOf(d.tail(), 3), p.z);
    }
}

TEST(Vector3DBasicsTest, TheMagnitudeLineIsAnIntegerAloneOrTheSimplifiedRootAndItsValue)
{
    struct Row
    {
        v3::IntTriple v;
        const char* line;
    };
    // Worked through: 4 + 9 + 36 = 49 gives 7 alone. For (-3, 3, 6) the sum is 54 = 9 * 6, so 3
    // comes out of the root and the value is 7.348. For (9, -9, 9) it is 243 = 81 * 3, giving 9
    // times the root of 3. The zero vector gives 0, with no root.
    const Row rows[] = {
        {{2, 3, 6}, "[7]"},
        {{1, 2, 3}, "[root(2, 14) ~= 3.742]"},
        {{-3, 3, 6}, "[3 * root(2, 6) ~= 7.348]"},
        {{0, 0, -5}, "[5]"},
        {{0, 0, 0}, "[0]"},
        {{9, -9, 9}, "[9 * root(2, 3) ~= 15.588]"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(typedOf(v3::magnitudeLine(v3::vectorOf(row.v))), row.line);
    }
}

TEST(Vector3DBasicsTest, EachKindAsksTheLinesItsFlagsAskThatItDoesNotGive)
{
    // gp gc gi fc fg fi fm pg; the kinds drawn; the lines of each kind.
    struct Row
    {
        std::array<bool, 8> flags;
        int kind;
        std::vector<char> lines; // c component form, i i j k, m magnitude
    };
    // Each row leaves one kind possible, so the kind is known whatever the seed. The lines come in
    // the fixed order component form, linear combination, magnitude, and the form already given is
    // left out: components given with both forms asked leaves only 'i'.
    const Row rows[] = {
        {{1, 0, 0, 1, 0, 0, 0, 0}, Set::GivenPoints, {'c'}},
        {{1, 0, 0, 1, 0, 1, 1, 0}, Set::GivenPoints, {'c', 'i', 'm'}},
        {{0, 1, 0, 1, 0, 1, 0, 0}, Set::GivenComponents, {'i'}},
        {{0, 1, 0, 0, 0, 1, 1, 0}, Set::GivenComponents, {'i', 'm'}},
        {{0, 0, 1, 1, 0, 1, 0, 0}, Set::GivenIJ, {'c'}},
        {{0, 0, 1, 0, 0, 0, 1, 0}, Set::GivenIJ, {'m'}},
        // The graph boxes change nothing.
        {{0, 0, 1, 0, 1, 0, 1, 1}, Set::GivenIJ, {'m'}},
        // No given form: points.
        {{0, 0, 0, 0, 0, 0, 1, 0}, Set::GivenPoints, {'m'}},
    };
    for (const Row& row : rows) {
        Vector3DBasicsProbe set;
        setFlags(set, row.flags);
        set.pushOptions();
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << typedOf(set.prompt()) << " seed " << seed);
            threadSrand(seed);
            ASSERT_TRUE(set.build());
            EXPECT_EQ(set.givenKind, row.kind);
            const std::vector<std::string> lines = linesOf(set.answerList());
            ASSERT_EQ(lines.size(), row.lines.size());
            const MExpVector3D& v = set.vector();
            for (size_t i = 0; i < lines.size(); ++i) {
                if (row.lines[i] == 'c') {
                    EXPECT_EQ(lines[i], "[" + std::string(v.typedText().c_str()) + "]");
                }
                else if (row.lines[i] == 'i') {
                    EXPECT_EQ(lines[i], typedOf(MMathList(MMathObject(v.unitVectorForm()))));
                }
                else
                    EXPECT_EQ(lines[i], typedOf(v3::magnitudeLine(v)));
            }
            for (int c = 1; c <= 3; ++c) {
                // Drawn components stay within 9, but the difference of two points can reach 9 -
                // (-9) = 18.
                EXPECT_LE(std::abs(componentOf(v, c)), row.kind == Set::GivenPoints ? 18 : 9);
                if (row.kind == Set::GivenPoints) {
                    EXPECT_EQ(componentOf(v, c), coordinateOf(set.terminal(), c) - coordinateOf(set.initial(), c));
                }
            }
            // The kind, the vector and the answer list identify the question. The hash of the
            // answer list sets apart two questions on one vector that ask for different lines, and
            // the fourth place keeps the 0 that build() filled in.
            EXPECT_EQ(set.params()[0], row.kind);
            EXPECT_EQ(set.params()[1], v.hash());
            EXPECT_EQ(set.params()[2], int(set.answerList().hash()));
            EXPECT_EQ(set.params()[3], 0);
        }
    }
}

TEST(Vector3DBasicsTest, PromptsNameTheVectorAndPointsNeverGiveTheZeroVector)
{
    Vector3DBasicsProbe set;
    // All three given forms are allowed, and with linear combination and magnitude asked each of
    // them still has something to answer, so the draw can reach all kinds.
    setFlags(set, {1, 1, 1, 0, 0, 1, 1, 0});
    set.pushOptions();
    std::set<std::string> pointNames, letters;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.build());
        const std::string prompt = typedOf(set.prompt());
        const std::string name = std::string(set.name().vectorVar()->plainText().c_str());
        if (set.givenKind == Set::GivenPoints) {
            pointNames.insert(name);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // a prefix. For the name AB it is "[vector(AB)] where [A] = [(".
            EXPECT_EQ(prompt.rfind("[vector(" + name + ")] where [" + name.substr(0, 1) + "] = [(", 0), 0u) << prompt;
            EXPECT_FALSE(set.initial() == set.terminal());
        } else {
            letters.insert(name);
            EXPECT_EQ(prompt.rfind("[vector(" + name + ") = ", 0), 0u) << prompt;
        }
    }
    // Comparing whole sets works both ways: each of the four names must turn up within the 400
    // seeds, and no other name may.
    EXPECT_EQ(pointNames, (std::set<std::string>{"AB", "CD", "PQ", "RS"}));
    EXPECT_EQ(letters, (std::set<std::string>{"u", "v", "w", "r"}));
}

// Wrong choices need a vector that differs from the answer while the wording stays the same, which
// is what a rebuild with keep set provides.
TEST(Vector3DBasicsTest, ARebuildKeepsTheKindAndNamesAndDrawsNewNumbers)
{
    Vector3DBasicsProbe set;
    setFlags(set, {1, 1, 1, 0, 0, 1, 1, 0});
    set.pushOptions();
    int changed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.build());
        const int kind = set.givenKind;
        const std::string name = set.name().vectorVar()->plainText().c_str();
        const int hash = set.vector().hash();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(set.build(true));
            EXPECT_EQ(set.givenKind, kind);
            EXPECT_EQ(std::string(set.name().vectorVar()->plainText().c_str()), name);
            changed += set.vector().hash() != hash ? 1 : 0;
        }
    }
    // There are 60 * 4 = 240 rebuilds, each compared with the first vector of its seed. Up to 10
    // may repeat it, because a fresh draw can land on the same numbers by chance.
    EXPECT_GE(changed, 230);
}

TEST(Vector3DBasicsTest, MultipleChoiceOffersOtherVectorsWithTheAnswersLines)
{
    Set set;
    setFlags(set, {1, 1, 1, 1, 0, 1, 1, 0});
    set.setMultipleChoice(1);
    set.pushOptions();
    threadSrand(11);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MExpQuestion> q = set.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        std::set<std::string> choices;
        // A choice with more or fewer lines than the answer would give itself away, so the
        // answer's line count is the measure for all of them.
        const size_t lines = linesOf(*q->choice(q->correctIndex())).size();
        for (int c = 0; c < q->numChoicesAvailable(); ++c) {
            choices.insert(typedOf(*q->choice(c)));
            EXPECT_EQ(linesOf(*q->choice(c)).size(), lines);
        }
        // The texts were collected in a set, where equal choices fall together; five entries mean
        // five choices that read differently.
        EXPECT_EQ(choices.size(), 5u);
    }
}

TEST(Vector3DBasicsTest, DirectionsDescriptionAndLabelFollowWhatIsAsked)
{
    struct Row
    {
        bool fc, fi, fm;
        const char* directions;
        const char* description;
        const char* label;
    };
    // The uncut description of the row asking for all three would take 57 bytes, two over the
    // limit. What remains is 46 bytes long and ends after a whole entry, not in the middle of a
    // word.
    const Row rows[] = {
        {1, 0, 0, "Write each vector in component form.", "3D Vectors: Component Form", "Find Component Form: "},
        {1, 1, 0, "Write each vector in component form and as a linear combination, if not provided.",
         "3D Vectors: Component Form, Linear Combination", "Find Component Form and Linear Combination: "},
        {0, 1, 0, "Write each vector as a linear combination.", "3D Vectors: Linear Combination",
         "Write Linear Combination: "},
        {0, 0, 1, "Find the magnitude of each vector.", "3D Vectors: Magnitude", "Find the Magnitude: "},
        {1, 0, 1, "Write each vector in component form.  Then find the magnitude.", "3D Vectors: Component Form, Magnitude",
         "Find the Component Form and Magnitude: "},
        // The description of all three is cut to the set's 55 bytes.
        {1, 1, 1,
         "Write each vector in component form and as a linear combination, if not provided.  Then find the magnitude.",
         "3D Vectors: Component Form, Linear Combination", "Find the Component Form, Linear Combination, and Magnitude: "},
        {0, 1, 1, "Write each vector as a linear combination.  Then find the magnitude.",
         "3D Vectors: Linear Combination, Magnitude", "Find the Linear Combination and Magnitude: "},
    };
    for (const Row& row : rows) {
        Vector3DBasicsProbe set;
        // Only points are given. They already show none of the three things asked, so no line is
        // dropped and the texts depend on the find flags alone.
        setFlags(set, {1, 0, 0, row.fc, 0, row.fi, row.fm, 0});
        set.pushOptions();
        threadSrand(3);
        ASSERT_TRUE(set.build());
        // The directions come from this call, whereas the label read below was put on the question
        // by the build.
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        EXPECT_EQ(std::string(set.description().c_str()), row.description);
        EXPECT_EQ(std::string(set.question()->numberSuffix().c_str()), row.label);
    }
}

// Tries all 256 combinations of the eight flags, with bit i as flag i. The value 10 = 2 + 8, for
// example, sets flags 1 and 3: components given and component form asked, a pair that cannot stand
// as it is.
TEST(Vector3DBasicsTest, TheRulesLeaveEveryKindTheyAllowAnAnswerAndAreStable)
{
    for (int bits = 0; bits < 256; ++bits) {
        Fields f;
        std::array<bool, 8> flags{};
        for (size_t i = 0; i < 8; ++i)
            flags[i] = (bits >> i) & 1;
        setFlags(f, flags);
        const Fields r = f.withRules();
        SCOPED_TRACE(bits);
        EXPECT_TRUE(r.givenPoints || r.givenComponents || r.givenIJ);
        EXPECT_TRUE(r.findComponents || r.findIJ || r.findMag);
        if (r.givenComponents) {
            EXPECT_TRUE(r.findIJ || r.findMag);
        }
        if (r.givenIJ) {
            EXPECT_TRUE(r.findComponents || r.findMag);
        }
        EXPECT_EQ(r.findGraph, f.findGraph);
        EXPECT_EQ(r.provideGraph, f.provideGraph);
        // Applying the rules to their own result must change nothing; otherwise a set would shift
        // a little more with each load or click.
        EXPECT_EQ(r.withRules(), r);
    }
}

// The type's own record after the base's.
QByteArray ownRecord(int schema, int multipleChoice, std::array<int, 8> bytes)
{
    // Two integers, then one byte per flag in saved order. The flags are passed as int so that a
    // row can hold byte values other than 0 and 1.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int b : bytes)
            ar.writeByte(uint8_t(b));
    });
}

QByteArray recordWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    // Overwrites the end of a default record. This fits because the own part has a fixed length,
    // so the base part in front stays untouched and the total size does not change.
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(Vector3DBasicsTest, RecordsNewerOrOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int schema, multipleChoice;
        bool future;
    };
    // Schema 2 and up is refused as newer, with multiple-choice values that are in range. The
    // other rows have a known schema and fail on the multiple-choice value, which is checked for
    // schema 0 as well.
    const Row rows[] = {{2, 0, true}, {7, 1, true}, {1, 2, false}, {1, -1, false}, {0, 5, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.schema << " " << row.multipleChoice);
        // These flags are the exact opposite of the target's, one by one, so even a single flag
        // taken over from the refused record would show.
        QByteArray bytes = recordWith(ownRecord(row.schema, row.multipleChoice, {0, 1, 1, 0, 1, 0, 1, 1}));
        Set target;
        setFlags(target, {1, 0, 0, 1, 0, 1, 0, 0});
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        if (row.future) {
            EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
        }
        else
            EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange);
        EXPECT_EQ(flagsOf(target), (std::array<bool, 8>{1, 0, 0, 1, 0, 1, 0, 0}));
        // The panel is checked apart from the set, since a load that stopped halfway could have
        // changed either of them.
        EXPECT_EQ(flagsOf(*target.options()), (std::array<bool, 8>{1, 0, 0, 1, 0, 1, 0, 0}));
    }
}

TEST(Vector3DBasicsTest, LoadingRepairsARecordAsThePanelsRulesWould)
{
    struct Row
    {
        int schema;
        std::array<int, 8> bytes;
        std::array<bool, 8> loaded;
    };
    // In the first row the only form asked is the one given, so it is dropped, and magnitude steps
    // in because nothing would be left to ask. In the fourth row components cannot be given while
    // their form alone is asked, but linear combination can, so only the components box goes.
    // Schemas 0 and 1 go through the same repair.
    const Row rows[] = {
        // Components given, components asked: nothing left to ask but the magnitude.
        {1, {0, 1, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 1, 0}},
        // i j k given, i j k asked.
        {1, {0, 0, 1, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 1, 0}},
        // Nothing given, nothing asked; the graph bytes kept (any non-zero byte is set).
        {1, {0, 0, 0, 0, 7, 0, 0, 255}, {1, 0, 0, 0, 1, 0, 1, 1}},
        // Components and i j k given, only components asked: i j k alone is given.
        {0, {0, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0}},
        // A record inside the rules loads as it is.
        {0, {1, 1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(row.schema, 1, row.bytes));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(flagsOf(target), row.loaded);
        // The repaired flags must arrive on the panel too, not only in the set; no push is made
        // here after the load.
        EXPECT_EQ(flagsOf(*target.options()), row.loaded);
        EXPECT_EQ(target.options()->m_questionType, 1);
    }
}

TEST(Vector3DBasicsTest, ARecordRoundTripsItsOptionsGraphBoxesIncluded)
{
    Set saved;
    // The combination already obeys the rules: components are given, but linear combination and
    // magnitude are asked. Loading has nothing to repair, so a difference could come only from
    // saving or reading.
    setFlags(saved, {1, 1, 0, 0, 1, 1, 1, 1});
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(flagsOf(loaded), flagsOf(saved));
    EXPECT_EQ(flagsOf(*loaded.options()), flagsOf(saved));
    EXPECT_EQ(loaded.options()->m_questionType, 1);
}

} // namespace vector3dbasicstest
