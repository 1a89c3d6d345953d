// The cross-product type: its draws, prompts and answers of every kind and
// form, the zero answers it never shows, its wrong answers, its texts and
// signature, and the records it refuses.

#include "core/CArchive.h"
#include "core/MException.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/vectors/MVector3DCrossGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

// Named: the suite's sources share one unity build.
namespace vector3dcrosstest {

using Set = MVector3DCrossGenerator;
using Triple = MVector3DCrossGenerator::Triple;

// The builder's steps within reach.
class CrossProbe : public MVector3DCrossGenerator
{
public:
    using MVector3DCrossGenerator::botchedVector;
    using MVector3DCrossGenerator::makeAnswer;
    using MVector3DCrossGenerator::makeWrongChoice;
    using MVector3DCrossGenerator::scrambleComponents;

    void setOptions(int given, int format, int find)
    {
        m_nGiven = given;
        m_nVectorFormat = format;
        m_nFind = find;
        pushOptions();
    }
    // One build: false when it asked for a restart.
    bool build()
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        buildQuestion(false);
        return !m_restartRequested;
    }
    QString prompt() const { return m_prompt.typedText().toQString(); }
    QString answer() const { return m_answer.typedText().toQString(); }
    const std::array<int, 6>& params() const { return m_params; }
    bool restartRequested() const { return m_restartRequested; }
    void clearRestart() { m_restartRequested = false; }
    // The kind and given form of the question being built, as a build
    // copies them.
    void setCurrent(int given, int find)
    {
        m_nCurGiven = given;
        m_nCurFind = find;
    }
    void setVectors(const Triple& u, const Triple& v) { m_vectors = {u, v, Triple{1, 1, 1}}; }
    void setPoints(const std::array<Triple, 4>& points) { m_points = points; }
};

QString typed(const MMathList& list)
{
    return list.typedText().toQString();
}

// The exact value and the shown decimal of an area or volume: "[x]",
// "[x = d]" or "[x ~= d]" before the units; the exact form read back.
std::pair<double, double> measureOf(const QString& answer)
{
    const QRegularExpression form(QStringLiteral("^\\[(.*?)(?: (~?=) (\\d+\\.\\d+))?\\]  \\[unit .*\\]$"));
    const QRegularExpressionMatch match = form.match(answer);
    double exact = NAN;
    if (!match.hasMatch() || !MExpression(CString(match.captured(1))).evaluate(&exact))
        return {NAN, NAN};
    return {exact, match.captured(3).isEmpty() ? exact : match.captured(3).toDouble()};
}

double lengthOf(const Triple& t)
{
    return std::sqrt(double(Set::dot(t, t)));
}

TEST(Vector3DCrossTest, CrossAndDotOfKnownVectors)
{
    struct Row
    {
        Triple u, v, cross;
    };
    const Row rows[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{2, 3, 4}, {5, 6, 7}, {-3, 6, -3}},    {{1, -2, 3}, {-4, 5, -6}, {-3, -6, -3}},
        {{3, 1, -2}, {6, 2, -4}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        const Triple c = Set::cross(row.u, row.v);
        EXPECT_EQ(c, row.cross) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(Set::dot(c, row.u), 0);
        EXPECT_EQ(Set::dot(c, row.v), 0);
    }
    EXPECT_EQ(Set::dot({1, -2, 3}, {4, 5, 6}), 12);
}

// Components and coordinates in -9..9 with 0 among them; three distinct
// non-zero vectors; points all different.
TEST(Vector3DCrossTest, DrawsStayInRangeAndApart)
{
    for (int given : {Set::GivenComponents, Set::GivenPoints}) {
        for (int find = 0; find < Set::kFindCount; ++find) {
            SCOPED_TRACE(testing::Message() << given << " " << find);
            CrossProbe probe;
            probe.setOptions(given, Set::ComponentForm, find);
            bool zeroSeen = false;
            for (uint32_t seed = 1; seed <= 200; ++seed) {
                threadSrand(seed);
                probe.build();
                const auto& v = probe.vectors();
                const auto& p = probe.points();
                const int count = given == Set::GivenComponents ? 3 : (find == Set::CrossProduct || find == Set::ParallelepipedVolume) ? 4 : 3;
                for (int i = 0; i < count; ++i) {
                    const Triple& t = given == Set::GivenComponents ? v[size_t(i)] : p[size_t(i)];
                    for (int c : {t.x, t.y, t.z}) {
                        EXPECT_LE(std::abs(c), 9);
                        zeroSeen = zeroSeen || c == 0;
                    }
                    if (given == Set::GivenComponents) {
                        EXPECT_NE(t, Triple{});
                    }
                    for (int j = i + 1; j < count; ++j)
                        EXPECT_NE(t, given == Set::GivenComponents ? v[size_t(j)] : p[size_t(j)]);
                }
            }
            EXPECT_TRUE(zeroSeen);
        }
    }
}

// The prompt of each given form and kind: the lines, the names and the
// letters of the points.
TEST(Vector3DCrossTest, PromptOfEachFormAndKind)
{
    struct Row
    {
        int given;
        int format;
        int find;
        const char* pattern;
    };
    // V a component vector, I a linear combination, P a point.
    const Row rows[] = {
        {0, 0, 0, "^\\[vector\\(([abcuvw])\\)\\] \u00D7 \\[vector\\(([abcuvw])\\)\\]\r\n\\[vector\\(\\1\\) = V\\]\r\n\\[vector\\(\\2\\) = V\\]$"},
        {0, 1, 1, "^\\[vector\\([abcuvw]\\) = I\\]\r\n\\[vector\\([abcuvw]\\) = I\\]$"},
        {0, 0, 2, "^\\[vector\\([abcuvw]\\) = V\\]\r\n\\[vector\\([abcuvw]\\) = V\\]$"},
        {0, 0, 4, "^\\[vector\\([abcuvw]\\) = V\\]\r\n\\[vector\\([abcuvw]\\) = V\\]\r\n\\[vector\\([abcuvw]\\) = V\\]$"},
        {1, 0, 0, "^\\[vector\\((.)(.)\\)\\] \u00D7 \\[vector\\((.)(.)\\)\\]\r\nGiven:  \\[\\1\\] = P   \\[\\2\\] = P\r\n"
                  "             \\[\\3\\] = P   \\[\\4\\] = P$"},
        {1, 0, 1, "^\\[vector\\((.)(.)\\)\\] and \\[vector\\(\\1(.)\\)\\]\r\nGiven:  \\[\\1\\] = P   \\[\\2\\] = P\r\n"
                  "             \\[\\3\\] = P$"},
        {1, 0, 2, "^\\[(.)\\] = P\r\n\\[(.)\\] = P\r\n\\[(.)\\] = P$"},
        {1, 1, 3, "^\\[vector\\((.)(.)\\)\\] and \\[vector\\(\\1(.)\\)\\]\r\nGiven:  \\[\\1\\] = P   \\[\\2\\] = P\r\n"
                  "             \\[\\3\\] = P$"},
        {1, 0, 4, "^\\[vector\\((.)(.)\\)\\], \\[vector\\(\\1(.)\\)\\], and \\[vector\\(\\1(.)\\)\\]\r\n"
                  "Given:  \\[\\1\\] = P   \\[\\2\\] = P\r\n             \\[\\3\\] = P   \\[\\4\\] = P$"},
    };
    const QString number = QStringLiteral("-?\\d");
    const QString vector = QStringLiteral("vector\\(N, N, N\\)").replace(QLatin1Char('N'), number);
    const QString point = QStringLiteral("\\[\\(N, N, N\\)\\]").replace(QLatin1Char('N'), number);
    const QString combination = QStringLiteral("[-0-9 +*ijk()vector]+");
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.given << " " << row.format << " " << row.find);
        const QRegularExpression pattern(QString::fromUtf8(row.pattern)
                                             .replace(QLatin1Char('V'), vector)
                                             .replace(QLatin1Char('I'), combination)
                                             .replace(QLatin1Char('P'), point));
        CrossProbe probe;
        probe.setOptions(row.given, row.format, row.find);
        std::set<QString> groups;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            threadSrand(seed);
            if (!probe.build())
                continue;
            const QString text = probe.prompt();
            const QRegularExpressionMatch match = pattern.match(text);
            ASSERT_TRUE(match.hasMatch()) << text.toStdString();
            if (row.given == Set::GivenPoints) {
                QString letters;
                for (int i = 1; i <= match.lastCapturedIndex(); ++i)
                    letters += match.captured(i);
                groups.insert(letters);
            }
        }
        if (row.given == Set::GivenPoints) {
            const bool four = row.find == Set::CrossProduct || row.find == Set::ParallelepipedVolume;
            const std::set<QString> pools = four ? std::set<QString>{"ABCD", "PQRS", "TXYZ"}
                                                 : std::set<QString>{"ABC", "DPQ", "RST", "XYZ"};
            EXPECT_EQ(groups, pools);
        }
    }
}

// The answer of every kind worked again from the drawn vectors.
TEST(Vector3DCrossTest, AnswersAreTheCrossProductAndItsMeasures)
{
    for (int given : {Set::GivenComponents, Set::GivenPoints}) {
        for (int find = 0; find < Set::kFindCount; ++find) {
            SCOPED_TRACE(testing::Message() << given << " " << find);
            CrossProbe probe;
            probe.setOptions(given, Set::ComponentForm, find);
            std::set<QString> vectorAnswers;
            int reversed = 0;
            int built = 0;
            for (uint32_t seed = 1; seed <= 150; ++seed) {
                threadSrand(seed);
                if (!probe.build())
                    continue;
                ++built;
                const auto& v = probe.vectors();
                const Triple c = Set::cross(v[0], v[1]);
                const QString answer = probe.answer();
                const auto written = [](const Triple& t) {
                    return QStringLiteral("[vector(%1, %2, %3)]").arg(t.x).arg(t.y).arg(t.z);
                };
                if (find == Set::CrossProduct) {
                    EXPECT_EQ(answer, written(c));
                } else if (find == Set::PerpendicularVector) {
                    const Triple minus{-c.x, -c.y, -c.z};
                    EXPECT_TRUE(answer == written(c) || answer == written(minus)) << answer.toStdString();
                    reversed += answer == written(minus) ? 1 : 0;
                } else {
                    const double expected = find == Set::ParallelepipedVolume ? std::abs(Set::dot(v[2], c))
                                          : find == Set::TriangleArea          ? lengthOf(c) / 2
                                                                               : lengthOf(c);
                    EXPECT_GT(expected, 0);
                    const auto [exact, shown] = measureOf(answer);
                    EXPECT_NEAR(exact, expected, 1e-9) << answer.toStdString();
                    EXPECT_NEAR(shown, expected, 0.0005 + 1e-9) << answer.toStdString();
                    EXPECT_TRUE(answer.endsWith(find == Set::ParallelepipedVolume ? "^ 3)]" : "^ 2)]"))
                        << answer.toStdString();
                }
                vectorAnswers.insert(answer);
            }
            EXPECT_GT(built, 100);
            if (find == Set::PerpendicularVector) {
                EXPECT_GT(reversed, built / 4);
                EXPECT_LT(reversed, 3 * built / 4);
            }
        }
    }
}

// An integer area alone with its units; a root with its value to three
// decimals (= when exact, ~= when rounded).
TEST(Vector3DCrossTest, AreaFormsFollowTheirValues)
{
    struct Row
    {
        int find;
        Triple u, v;
        const char* answer;
    };
    const Row rows[] = {
        {Set::ParallelogramArea, {1, 0, 0}, {0, 3, 0}, "[3]  [unit ((s) ^ 2)]"},
        {Set::TriangleArea, {1, 0, 0}, {0, 3, 0}, "[3 / 2 = 1.5]  [unit ((s) ^ 2)]"},
        {Set::ParallelogramArea, {1, 1, 0}, {0, 0, 1}, "[root(2, 2) ~= 1.414]  [unit ((s) ^ 2)]"},
        {Set::TriangleArea, {2, 0, 0}, {0, 2, 2}, "[2 * root(2, 2) ~= 2.828]  [unit ((s) ^ 2)]"},
    };
    for (const Row& row : rows) {
        CrossProbe probe;
        probe.setCurrent(Set::GivenComponents, row.find);
        const MMathList answer = probe.makeAnswer(row.u, row.v, Triple{});
        EXPECT_FALSE(probe.restartRequested());
        EXPECT_EQ(typed(answer), QString::fromLatin1(row.answer));
    }
    CrossProbe probe;
    probe.setCurrent(Set::GivenComponents, Set::ParallelepipedVolume);
    EXPECT_EQ(typed(probe.makeAnswer({1, 0, 0}, {0, 1, 0}, {0, 0, -4})), QStringLiteral("[4]  [unit ((s) ^ 3)]"));
}

// Parallel vectors, collinear points and coplanar edges give no question,
// in either written form: the zero vector of a linear combination would
// read 0.
TEST(Vector3DCrossTest, ZeroAnswersAskForARestartInBothForms)
{
    struct Row
    {
        int find;
        Triple u, v, w;
    };
    const Row rows[] = {
        {Set::CrossProduct, {1, 2, 3}, {2, 4, 6}, {}},          {Set::CrossProduct, {1, -2, 0}, {-3, 6, 0}, {}},
        {Set::PerpendicularVector, {1, 2, 3}, {-1, -2, -3}, {}}, {Set::TriangleArea, {0, 0, 5}, {0, 0, -2}, {}},
        {Set::ParallelogramArea, {4, 2, 2}, {2, 1, 1}, {}},     {Set::ParallelepipedVolume, {1, 0, 0}, {0, 1, 0}, {3, -2, 0}},
    };
    for (int format : {Set::ComponentForm, Set::LinearCombinationForm}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << format << " " << row.find);
            CrossProbe probe;
            probe.setOptions(Set::GivenComponents, format, row.find);
            probe.setCurrent(Set::GivenComponents, row.find);
            const MMathList answer = probe.makeAnswer(row.u, row.v, row.w);
            EXPECT_TRUE(probe.restartRequested());
            EXPECT_TRUE(answer.isEmpty());
            EXPECT_EQ(probe.degenerateRebuilds(), 1);
        }
    }
}

// Over many multiple-choice questions in linear combination form, no
// question or choice reads 0 and every choice differs.
TEST(Vector3DCrossTest, LinearCombinationQuestionsNeverReadZero)
{
    for (int given : {Set::GivenComponents, Set::GivenPoints}) {
        for (int find : {Set::CrossProduct, Set::PerpendicularVector}) {
            SCOPED_TRACE(testing::Message() << given << " " << find);
            Set set;
            set.m_nGiven = given;
            set.m_nVectorFormat = Set::LinearCombinationForm;
            set.m_nFind = find;
            set.setAnswerFormat(MQuestion::kMultipleChoice);
            threadSrand(20261219 + uint32_t(given * 10 + find));
            for (int n = 0; n < 120; ++n) {
                std::unique_ptr<MExpQuestion> question = set.generateQuestion();
                ASSERT_NE(question, nullptr);
                ASSERT_EQ(question->numChoicesAvailable(), 5);
                std::set<QString> seen;
                for (int i = 0; i < 5; ++i) {
                    const QString text = question->choice(i)->typedText().toQString();
                    EXPECT_NE(text, QStringLiteral("[0]"));
                    EXPECT_TRUE(text.contains(QLatin1String("vector("))) << text.toStdString();
                    EXPECT_TRUE(seen.insert(text).second) << text.toStdString();
                }
            }
        }
    }
}

// A scramble is a signed order of the components; every order is reached.
TEST(Vector3DCrossTest, ScrambledComponentsAreSignedOrders)
{
    CrossProbe probe;
    const Triple v{2, 5, 7};
    std::set<std::array<int, 3>> orders;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        const Triple s = probe.scrambleComponents(v);
        std::array<int, 3> order = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
        std::array<int, 3> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 3>{2, 5, 7}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
}

// Each botched component is the difference either way round or the sum.
TEST(Vector3DCrossTest, BotchedVectorsSubtractWronglyOrAdd)
{
    CrossProbe probe;
    const Triple from{1, -4, 6};
    const Triple to{3, 2, -1};
    std::set<int> xs;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        threadSrand(seed);
        const Triple b = probe.botchedVector(from, to);
        for (auto [value, d, sum] : {std::array<int, 3>{b.x, 2, 4}, std::array<int, 3>{b.y, 6, -2},
                                     std::array<int, 3>{b.z, -7, 5}})
            EXPECT_TRUE(value == d || value == -d || value == sum) << value;
        xs.insert(b.x);
    }
    EXPECT_EQ(xs, (std::set<int>{2, -2, 4}));
}

// A wrong perpendicular vector is never perpendicular to both given ones;
// when every candidate is, the question is built afresh after the bound.
TEST(Vector3DCrossTest, WrongPerpendicularVectorsAreNotPerpendicular)
{
    for (int given : {Set::GivenComponents, Set::GivenPoints}) {
        CrossProbe probe;
        probe.setOptions(given, Set::ComponentForm, Set::PerpendicularVector);
        int checked = 0;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            threadSrand(seed);
            if (!probe.build())
                continue;
            const auto v = probe.vectors();
            MMathList choice;
            probe.makeWrongChoice(choice);
            if (probe.restartRequested())
                continue;
            const QRegularExpression vector(QStringLiteral("^\\[vector\\((-?\\d+), (-?\\d+), (-?\\d+)\\)\\]$"));
            const QRegularExpressionMatch m = vector.match(typed(choice));
            ASSERT_TRUE(m.hasMatch()) << typed(choice).toStdString();
            const Triple c{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
            EXPECT_FALSE(Set::dot(c, v[0]) == 0 && Set::dot(c, v[1]) == 0);
            ++checked;
        }
        EXPECT_GT(checked, 50);
    }
    // Given vectors that every candidate is perpendicular to (zero vectors
    // beside points that are not): the attempts end and ask for a restart.
    CrossProbe probe;
    probe.setOptions(Set::GivenPoints, Set::ComponentForm, Set::PerpendicularVector);
    probe.setCurrent(Set::GivenPoints, Set::PerpendicularVector);
    probe.setPoints({Triple{1, 2, 3}, Triple{-4, 5, 1}, Triple{2, -7, 8}, Triple{}});
    probe.setVectors(Triple{}, Triple{});
    threadSrand(5);
    MMathList choice;
    probe.makeWrongChoice(choice);
    EXPECT_TRUE(probe.restartRequested());
}

TEST(Vector3DCrossTest, DirectionsDescriptionAndLabelOfEachKind)
{
    struct Row
    {
        int given;
        int find;
        const char* directions;
        const char* description;
        const char* label;
    };
    const Row rows[] = {
        {0, 0, "Find the cross product of the given vectors.", "3D Vectors: Cross Product", "Find cross product: "},
        {1, 1, "Find a vector that is perpendicular to the given vectors.", "3D Vectors: Perpendicular Vector",
         "Find a perpendicular vector: "},
        {0, 2, "Find the area of a triangle with the given vectors as two adjacent sides.",
         "3D Vectors: Area of Triangle", "Find the area of triangle with vectors as adjacent sides: "},
        {1, 2, "Find the area of a triangle with the given vertices.", "3D Vectors: Area of Triangle",
         "Find the area of triangle with vectors as adjacent sides: "},
        {1, 3, "Find the area of a parallelogram with the given vectors as two adjacent sides.",
         "3D Vectors: Area of Parallelogram", "Find the area of parallelogram with vectors as adjacent sides: "},
        {0, 4, "Find the volume of a parallelepiped with the given vectors as adjacent edges.",
         "3D Vectors: Volume of Parallelepiped", "Find the volume of parallelepiped with vectors as adjacent edges: "},
    };
    for (const Row& row : rows) {
        Set set;
        set.m_nGiven = row.given;
        set.m_nFind = row.find;
        set.pushOptions();
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.directions(), CString(row.directions));
        EXPECT_EQ(set.description(), CString(row.description));
        EXPECT_EQ(question->questionText(), CString(row.label));
    }
}

// The signature: the two vectors' hashes, the kind, the third hash for a
// volume; the same problem built again gives the same one.
TEST(Vector3DCrossTest, SignatureFollowsTheVectorsAndTheKind)
{
    for (int find = 0; find < Set::kFindCount; ++find) {
        CrossProbe probe;
        probe.setOptions(Set::GivenComponents, Set::ComponentForm, find);
        threadSrand(42);
        while (!probe.build()) {
        }
        const std::array<int, 6> first = probe.params();
        EXPECT_EQ(first[2], find);
        EXPECT_EQ(first[3] != 0, find == Set::ParallelepipedVolume);
        EXPECT_EQ(first[4], 0);
        EXPECT_EQ(first[5], 0);
        threadSrand(42);
        while (!probe.build()) {
        }
        EXPECT_EQ(probe.params(), first);
        threadSrand(43);
        while (!probe.build()) {
        }
        EXPECT_NE(probe.params(), first);
    }
}

TEST(Vector3DCrossTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice, given, format, find;
    };
    const Row rows[] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, -1, 0, 0}, {0, 0, 2, 0},
                        {0, 0, -1, 0}, {0, 0, 0, 5}, {0, 0, 0, -1}};
    for (const Row& row : rows) {
        Set saved;
        QByteArray bytes = serializedBytes(saved);
        // The type's own ints close the record.
        const QByteArray own = storeToBytes([&](CArchive& ar) {
            for (int value : {1, row.multipleChoice, row.given, row.format, row.find})
                ar.writeInt(value);
        });
        bytes.replace(bytes.size() - own.size(), own.size(), own);
        Set target;
        target.m_nGiven = Set::GivenPoints;
        target.m_nVectorFormat = Set::LinearCombinationForm;
        target.m_nFind = Set::TriangleArea;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.given << row.format << row.find;
        EXPECT_EQ(target.m_nGiven, Set::GivenPoints);
        EXPECT_EQ(target.m_nVectorFormat, Set::LinearCombinationForm);
        EXPECT_EQ(target.m_nFind, Set::TriangleArea);
    }
}

// A kind set on the live options outside the table builds nothing and is
// not taken; the bounded base reports the failure.
TEST(Vector3DCrossTest, LiveValuesOutOfRangeBuildNothing)
{
    Set set;
    if (!set.options())
        GTEST_SKIP() << "no panel here";
    for (int find : {-1, 5, 99}) {
        set.m_nFind = Set::CrossProduct;
        set.pushOptions();
        set.options()->m_nFind = find;
        EXPECT_FALSE(set.pullOptions());
        EXPECT_EQ(set.m_nFind, Set::CrossProduct);
        EXPECT_EQ(set.generateQuestion(), nullptr);
    }
}

} // namespace vector3dcrosstest
