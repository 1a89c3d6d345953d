// Vector operations in space: the resultant of every operation from the
// vectors drawn, vectors never zero, names from their pools, the answer's
// lines and notation, rebuilds for wrong answers, spacing, the signature,
// the texts, and the records it refuses or repairs.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVector3DOperationsGenerator.h"
#include "questiontypes/vectors/Vector3DProblems.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace vector3doperationstest {

using Set = MVector3DOperationsGenerator;
using Fields = MVector3DOperationsOptionFields;
using Values = std::array<double, 3>;

std::string typedOf(const MMathList& list)
{
    return list.typedText().c_str();
}

// Splits the typed text at its line breaks and keeps empty lines, which the prompt tests depend
// on: "A\r\n\r\nB" gives "A", "" and "B". The rest after the last break is added even when empty,
// so an empty text gives one empty line and not none.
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

// Evaluates the three components to numbers. component() counts from 1 and the array from 0, hence
// the c - 1. A component that cannot be evaluated is recorded as a test failure and the loop goes
// on.
Values valuesOf(const MExpVector3D& v)
{
    Values out{};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(v.component(c)->evaluate(&out[size_t(c - 1)]));
    }
    return out;
}

// Euclidean length, so (1, 2, 2) gives 3.
double norm(const Values& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Scalars a, b with r = a u + b v among those the operation may use.
bool isCombination(const Values& r, const Values& u, const Values& v, int low, int high)
{
    // Tries every pair of whole scalars in the range. With u = (1, 0, 0), v = (0, 1, 0) and r =
    // (2, -3, 0), the pair a = 2, b = -3 is found for the range -10 to 10, but none for -1 to 1.
    for (int a = low; a <= high; ++a) {
        for (int b = low; b <= high; ++b) {
            // A zero scalar would let a resultant pass that leaves one of the two vectors out.
            if (a == 0 || b == 0)
                continue;
            bool all = true;
            for (size_t i = 0; i < 3; ++i)
                all = all && std::abs(a * u[i] + b * v[i] - r[i]) < 1e-9;
            if (all)
                return true;
        }
    }
    return false;
}

// Opens the generator's inner state to the tests and runs buildQuestion() directly, without the
// steps of generateQuestion(). The accessors show what the latest build() left behind.
class Vector3DOperationsProbe : public MVector3DOperationsGenerator
{
public:
    // Clears what a previous question left, so that values read afterwards come from this build,
    // then builds once. It returns false when the generator asked for a restart instead of
    // finishing. With keep set, the generator is to retain the form, operation and names it chose
    // before, as for a wrong answer.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        // Put back before every build, so the spacing checked later is the one this build
        // assigned.
        m_answerSpace = kSetSpacing;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
        return !m_restartRequested;
    }
    const MMathList& prompt() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    int answerSpace() const { return m_answerSpace; }
    // The set keeps ownership. The next build() replaces the question, and a pointer taken earlier
    // is then no longer valid.
    MExpQuestion* question() const { return m_question.get(); }
    using MVector3DOperationsGenerator::setDefaultDirections;
};

// Writes the seven flags in the order of savedFlags(): components, points, add or subtract, linear
// combination, unit vector, resultant, magnitude. All flag lists in these tests use this order.
// The index is applied before the member pointer, so each entry picks a member of f.
void setFlags(Fields& f, std::array<bool, 7> flags, int format = 0)
{
    for (size_t i = 0; i < flags.size(); ++i)
        f.*Fields::savedFlags()[i] = flags[i];
    f.m_nVectorFormat = format;
}

// The reverse of setFlags(), in the same order, so whole sets of flags can be compared at once.
std::array<bool, 7> flagsOf(const Fields& f)
{
    std::array<bool, 7> flags{};
    for (size_t i = 0; i < flags.size(); ++i)
        flags[i] = f.*Fields::savedFlags()[i];
    return flags;
}

TEST(Vector3DOperationsTest, EveryOperationsResultantIsItsCombinationOfTheVectorsDrawn)
{
    struct Row
    {
        int form, operation;
    };
    // Both given forms with each of the three operations. Just one form and one operation are
    // switched on at a time, so the generator has no other to draw, while both answers are asked
    // for throughout.
    const Row rows[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (const Row& row : rows) {
        Vector3DOperationsProbe set;
        setFlags(set, {row.form == 0, row.form == 1, row.operation == 0, row.operation == 1, row.operation == 2, 1, 1});
        set.pushOptions();
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << row.form << " " << row.operation << " seed " << seed << " "
                                            << typedOf(set.prompt()));
            threadSrand(seed);
            ASSERT_TRUE(set.build());
            EXPECT_EQ(set.givenForm(), row.form);
            EXPECT_EQ(set.operation(), row.operation);
            const Values u = valuesOf(set.u()), v = valuesOf(set.v()), r = valuesOf(set.result());
            // A zero vector has no direction, and the unit vector check below divides by the
            // length of u.
            EXPECT_GT(norm(u), 0.0);
            EXPECT_GT(norm(v), 0.0);
            for (size_t i = 0; i < 3; ++i) {
                // A vector given by points is head minus tail, so its bound is twice as large:
                // coordinates of 9 and -9 differ by 18.
                EXPECT_LE(std::abs(u[i]), row.form == 1 ? 18.0 : 9.0);
            }
            if (row.operation == 0) {
                // With scalars of 1 and -1 only, this accepts the sum and the difference with
                // either sign, and nothing else.
                EXPECT_TRUE(isCombination(r, u, v, -1, 1));
            }
            else if (row.operation == 1) {
                EXPECT_TRUE(isCombination(r, u, v, -10, 10));
            }
            else {
                // The unit vector is taken from u alone, so v plays no part in this branch. A
                // small tolerance is needed because the division and the root are rounded.
                EXPECT_NEAR(norm(r), 1.0, 1e-12);
                for (size_t i = 0; i < 3; ++i) {
                    EXPECT_NEAR(r[i], u[i] / norm(u), 1e-12);
                }
            }
            // A unit vector alone is not asked its magnitude (always 1).
            const std::vector<std::string> answer = linesOf(set.answerList());
            ASSERT_EQ(answer.size(), row.operation == 2 ? 1u : 2u);
            // The expected line is made by the same helper that writes component form. The check
            // is thus that the answer shows this resultant in this notation, not how the notation
            // itself looks.
            EXPECT_EQ(answer[0], typedOf(MMathList(MMathObject(vector3dproblems::componentForm(set.result(), true)))));
            if (row.operation != 2) {
                EXPECT_EQ(answer[1], typedOf(vector3dproblems::magnitudeLine(set.result())));
            }
            if (row.form == 1) {
                // Points: the vector runs from its tail to its head.
                for (int c = 1; c <= 3; ++c) {
                    // The components of a point count from 0 while those of the vector count from
                    // 1, so c - 1 is used for head and tail alike.
                    double head = 0, tail = 0;
                    ASSERT_TRUE(set.u().head().component(c - 1).evaluate(&head));
                    ASSERT_TRUE(set.u().tail().component(c - 1).evaluate(&tail));
                    EXPECT_EQ(head - tail, u[size_t(c - 1)]);
                }
            }
            EXPECT_EQ(set.answerSpace(), 1500);
            // The signature: the hashes of u, the resultant and v, then the operation. The
            // resultant sits between the two vectors, so the order matters to anything that reads
            // these slots.
            EXPECT_EQ(set.params()[0], set.u().hash());
            EXPECT_EQ(set.params()[1], set.result().hash());
            EXPECT_EQ(set.params()[2], set.v().hash());
            EXPECT_EQ(set.params()[3], row.operation);
        }
    }
}

TEST(Vector3DOperationsTest, PromptsShowTheirLinesNamesAndNotation)
{
    struct Row
    {
        std::array<bool, 7> flags;
        int format;
        const char* line0;
        const char* line2;
        bool line1Empty;
    };
    // The flags select one form and one operation for each row. A unit vector needs no second
    // vector, so its middle line is expected to be empty.
    const Row rows[] = {
        {{1, 0, 0, 1, 0, 1, 0}, 0, "[vector(", "Find: [(", false},
        {{1, 0, 0, 0, 1, 1, 0}, 1, "[vector(", "Find: Unit vector in the direction of [vector(", true},
        {{0, 1, 0, 0, 1, 1, 0}, 0, "Given:  [", "Find: Unit vector in the direction of [vector(", true},
        {{0, 1, 1, 0, 0, 1, 0}, 0, "Given:  [", "Find: [", false},
    };
    for (const Row& row : rows) {
        Vector3DOperationsProbe set;
        setFlags(set, row.flags, row.format);
        set.pushOptions();
        std::set<std::string> firstNames;
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            threadSrand(seed);
            ASSERT_TRUE(set.build());
            const std::vector<std::string> lines = linesOf(set.prompt());
            SCOPED_TRACE(typedOf(set.prompt()));
            // An unused middle line still counts, which keeps the "Find:" line at index 2 for
            // every operation.
            ASSERT_EQ(lines.size(), 3u);
            // rfind() with position 0 can only match at the very start, so a result of 0 means
            // that the line begins with the text.
            EXPECT_EQ(lines[0].rfind(row.line0, 0), 0u);
            EXPECT_EQ(lines[2].rfind(row.line2, 0), 0u);
            EXPECT_EQ(lines[1].empty(), row.line1Empty);
            if (row.flags[0]) {
                // By components: "[vector(u) = " then the vector as the notation writes it.
                const std::string name = lines[0].substr(8, 1);
                // The opening "[vector(" is 8 characters long, so the name is the single letter at
                // index 8. The names are gathered over all seeds and compared after the loop.
                firstNames.insert(name);
                // Finding any one of the three unit vectors is enough to recognise the notation,
                // and component form must contain none of them.
                const bool ijk = lines[0].find("vector(i)") != std::string::npos
                                 || lines[0].find("vector(j)") != std::string::npos
                                 || lines[0].find("vector(k)") != std::string::npos;
                EXPECT_EQ(ijk, row.format == 1);
                if (!row.line1Empty) {
                    EXPECT_NE(std::string("vgb").find(lines[1].substr(8, 1)), std::string::npos);
                }
            } else {
                // "Given:  [" is 9 characters long with its two spaces, so the first point's name
                // is at index 9.
                firstNames.insert(lines[0].substr(9, 1));
                if (!row.line1Empty) {
                    EXPECT_EQ(lines[1].rfind("             [", 0), 0u);
                }
            }
        }
        if (row.flags[0]) {
            // Equality of the sets asks for two things: every name in the pool turns up within the
            // 80 seeds, and no other name does.
            EXPECT_EQ(firstNames, (std::set<std::string>{"u", "f", "a"}));
        }
        else
            EXPECT_EQ(firstNames, (std::set<std::string>{"A", "P", "T"}));
    }
}

TEST(Vector3DOperationsTest, TheNotationWritesTheResultantAndTheUnitVectorIsTidied)
{
    Vector3DOperationsProbe set;
    // Only the unit vector is on, in the ijk notation and without the magnitude, so the answer has
    // to be a single line.
    setFlags(set, {1, 0, 0, 0, 1, 1, 0}, 1);
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.build());
        const std::vector<std::string> answer = linesOf(set.answerList());
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0], typedOf(MMathList(MMathObject(
                                 vector3dproblems::ijkForm(set.result(), MExpression::CommandTidy)))));
    }
}

TEST(Vector3DOperationsTest, ARebuildKeepsFormOperationAndNamesAndMultipleChoiceDiffers)
{
    Vector3DOperationsProbe set;
    // Everything is switched on, so a rebuild would be free to pick another form or operation if
    // keep were ignored.
    setFlags(set, {1, 1, 1, 1, 1, 1, 1});
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        threadSrand(seed);
        ASSERT_TRUE(set.build());
        const int form = set.givenForm(), operation = set.operation();
        const std::string line0 = linesOf(set.prompt())[0];
        // Cuts the line at its first " = ". What stands before it holds the name, while the
        // numbers after it may change on a rebuild and are left out of the comparison.
        const std::string head = line0.substr(0, line0.find(" = "));
        // Each rebuild starts from the one before, so the choices have to survive repeated use and
        // not just the first wrong answer.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(set.build(true));
            EXPECT_EQ(set.givenForm(), form);
            EXPECT_EQ(set.operation(), operation);
            EXPECT_EQ(linesOf(set.prompt())[0].rfind(head, 0), 0u);
        }
    }
    Set mc;
    // The unit vector is left out because its answer can be a single line. With both answers
    // asked, the remaining operations give two lines in every choice, as checked below.
    setFlags(mc, {1, 1, 1, 1, 0, 1, 1});
    mc.setMultipleChoice(1);
    mc.pushOptions();
    threadSrand(5);
    for (int n = 0; n < 20; ++n) {
        std::unique_ptr<MExpQuestion> q = mc.generateQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->spaceAfter(), 1500);
        // A set drops repeated texts, so reaching five means that five choices differ as they are
        // written.
        std::set<std::string> choices;
        for (int c = 0; c < q->numChoicesAvailable(); ++c) {
            choices.insert(typedOf(*q->choice(c)));
            EXPECT_EQ(linesOf(*q->choice(c)).size(), 2u);
        }
        EXPECT_EQ(choices.size(), 5u);
    }
}

TEST(Vector3DOperationsTest, DirectionsAndDescriptionFollowTheOptions)
{
    struct Row
    {
        std::array<bool, 7> flags;
        int format;
        const char* directions;
        const char* description;
    };
    // The directions follow the answers asked and the notation, and the description lists the
    // operations. When only the magnitude is asked, the notation has no influence on the
    // directions.
    const Row rows[] = {
        {{1, 0, 0, 1, 0, 1, 0}, 0, "Find the component form of the resultant vector.",
         "3D Vector Operations: Linear Combination"},
        {{1, 0, 1, 0, 0, 1, 1}, 0, "Find the component form and magnitude of the resultant vector.",
         "3D Vector Operations: Addition"},
        {{1, 0, 1, 0, 1, 1, 0}, 1,
         "Express the resultant vector as a linear combination of unit vectors i, j, and k.",
         "3D Vector Operations: Addition, Unit Vector"},
        {{1, 0, 0, 1, 1, 1, 1}, 1,
         "Express the resultant vector as a linear combination of unit vectors i, j, and k.  Then find the magnitude.",
         "3D Vector Operations: Linear Combination, Unit Vector"},
        {{1, 0, 1, 1, 0, 0, 1}, 1, "Find the magnitude of the resultant vector.",
         "3D Vector Operations: Addition, Linear Combination"},
        // All three run past the set's 55 bytes and are cut at a word.
        {{1, 0, 1, 1, 1, 1, 0}, 0, "Find the component form of the resultant vector.",
         "3D Vector Operations: Addition, Linear Combination"},
    };
    for (const Row& row : rows) {
        Vector3DOperationsProbe set;
        setFlags(set, row.flags, row.format);
        set.pushOptions();
        threadSrand(1);
        ASSERT_TRUE(set.build());
        // Called here explicitly because the probe's build() only runs buildQuestion().
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        // The longest pair, "Linear Combination, Unit Vector", makes 53 bytes with its heading and
        // fits within 55. All three operations would make 63, and the limit would fall inside
        // "Unit", so that whole entry is dropped along with its comma, leaving 50.
        EXPECT_EQ(std::string(set.description().c_str()), row.description);
        EXPECT_EQ(std::string(set.question()->numberSuffix().c_str()), "Complete the indicated operation:");
    }
}

TEST(Vector3DOperationsTest, TheRulesAlwaysLeaveAFormAnOperationAndAnAnswerAndAreStable)
{
    // Seven flags give 128 patterns, where bit i is flag i: 20 is 4 + 16, so flags 2 and 4 are on,
    // addition and the unit vector. With two notations that makes 256 cases, the complete input of
    // the rules.
    for (int bits = 0; bits < 128; ++bits) {
        for (int format = 0; format < 2; ++format) {
            Fields f;
            std::array<bool, 7> flags{};
            for (size_t i = 0; i < 7; ++i)
                flags[i] = (bits >> i) & 1;
            setFlags(f, flags, format);
            // The rules return a corrected copy, and the checks below look at that copy.
            const Fields r = f.withRules();
            SCOPED_TRACE(bits);
            EXPECT_TRUE(r.m_bGivenComponents || r.m_bGivenPoints);
            EXPECT_TRUE(r.m_bAddSubtract || r.m_bLinearCombo || r.m_bUnitVector);
            EXPECT_TRUE(r.m_bWriteVector || r.m_bFindMagnitude);
            // A unit vector is never asked for its magnitude alone.
            if (r.m_bUnitVector) {
                // Asking only for the magnitude and offering the unit vector exclude each other,
                // even when other operations are on.
                EXPECT_TRUE(r.m_bWriteVector);
            }
            if (r.m_bUnitVector && !r.m_bAddSubtract && !r.m_bLinearCombo) {
                EXPECT_FALSE(r.m_bFindMagnitude);
            }
            EXPECT_EQ(r.m_nVectorFormat, format);
            // A second pass must change nothing, so it makes no difference whether options that
            // were already repaired go through the rules again.
            EXPECT_EQ(r.withRules(), r);
        }
    }
}

// Writes the part of a record that belongs to this type: schema, multiple choice, seven flag bytes
// in the order of savedFlags(), then the notation. The order and widths must match what the set
// itself writes, since recordWith() lays these bytes over a real record.
QByteArray ownRecord(int schema, int multipleChoice, std::array<int, 7> bytes, int format)
{
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int b : bytes)
            ar.writeByte(uint8_t(b));
        ar.writeInt(format);
    });
}

// Serializes a default set and overwrites its end with the given bytes. This works because the
// type's own part comes last and has a fixed length, so everything in front of it stays valid. A
// part of another length would land in the wrong place.
QByteArray recordWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(Vector3DOperationsTest, RecordsNewerOrOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int schema, multipleChoice, format;
        bool future;
    };
    // A newer schema is refused as a future version, and a multiple choice value or notation
    // outside 0 and 1 as out of range. The last row has schema 0, showing that an older record is
    // checked for range as well.
    const Row rows[] = {{2, 0, 0, true}, {1, 2, 0, false}, {1, -1, 1, false},
                        {1, 0, 2, false}, {1, 1, -1, false}, {0, 0, 99, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.schema << " " << row.multipleChoice << " " << row.format);
        QByteArray bytes = recordWith(ownRecord(row.schema, row.multipleChoice, {1, 1, 1, 1, 1, 1, 1}, row.format));
        Set target;
        // Differs from the record, whose flags are all 1, and from the defaults. Either a partly
        // applied load or a reset would therefore be seen afterwards.
        setFlags(target, {0, 1, 0, 1, 0, 1, 0}, 1);
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        if (row.future) {
            EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
        }
        else
            EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange);
        // The notation is the last field, so in the rows where it is bad the flags have already
        // been read when the record is refused. None of them may remain in the set.
        EXPECT_EQ(flagsOf(target), (std::array<bool, 7>{0, 1, 0, 1, 0, 1, 0}));
        EXPECT_EQ(target.m_nVectorFormat, 1);
        // The panel was filled by pushOptions() before the load and must keep its values too.
        EXPECT_EQ(target.options()->m_nVectorFormat, 1);
    }
}

TEST(Vector3DOperationsTest, LoadingRepairsARecordAsThePanelsRulesWould)
{
    struct Row
    {
        std::array<int, 7> bytes;
        std::array<bool, 7> loaded;
    };
    // Bytes as stored, then flags as loaded. The empty record falls back to addition, although a
    // new set starts with the linear combination. The 9 in the third row is neither 0 nor 1, yet
    // it does not make the load fail.
    const Row rows[] = {
        // Nothing set: components, addition or subtraction, the resultant.
        {{0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 1, 0}},
        // Unit vector alone with its magnitude alone: the magnitude goes,
        // the resultant comes.
        {{0, 1, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 1, 1, 0}},
        // Magnitude alone with every operation: no unit vector.
        {{1, 0, 1, 1, 9, 0, 1}, {1, 0, 1, 1, 0, 0, 1}},
        // Inside the rules: as it is.
        {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        QByteArray bytes = recordWith(ownRecord(1, 1, row.bytes, 1));
        Set target;
        CArchive ar(&bytes, CArchive::Load);
        target.serialize(ar);
        EXPECT_EQ(flagsOf(target), row.loaded);
        // The panel has to show the repaired flags and not the bytes that were stored.
        EXPECT_EQ(flagsOf(*target.options()), row.loaded);
        EXPECT_EQ(target.options()->m_nVectorFormat, 1);
        EXPECT_EQ(target.options()->m_questionType, 1);
    }
}

TEST(Vector3DOperationsTest, PullingRefusesANotationOffItsButtons)
{
    Set set;
    // The buttons stand for 0 and 1, so 3 belongs to none of them. The pull reports failure and
    // the set keeps its notation of 0.
    set.options()->m_nVectorFormat = 3;
    EXPECT_FALSE(set.pullOptions());
    EXPECT_EQ(set.m_nVectorFormat, 0);
    set.options()->m_nVectorFormat = 1;
    set.options()->m_bUnitVector = true;
    // Confirms that the refused pull has not set the spacing, so the 1500 seen below can only come
    // from the pull that succeeds.
    EXPECT_NE(set.spaceTrailing(), 1500);
    EXPECT_TRUE(set.pullOptions());
    // Taking the options gives the set the questions' spacing.
    EXPECT_EQ(set.spaceTrailing(), 1500);
    EXPECT_EQ(set.m_nVectorFormat, 1);
    EXPECT_TRUE(set.m_bUnitVector);
}

} // namespace vector3doperationstest
