/*
 * Tests the generator of polar conic questions from its static helpers up to finished questions:
 * vertices, equations and directrices first, then saved records, then prompts, answers, choices
 * and graphs. Tests of a single problem use OpenSet, which runs one build and exposes its lists
 * and restart flag, while those of choices and spacing go through generateQuestion. Options set by
 * hand are pushed to the panel before a build; a loaded record has to bring generator and panel
 * into step by itself. Random draws are seeded, so a failing seed can be repeated.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "geometry/MShape.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarConicsGenerator.h"
#include "questiontypes/polar/KeptFiguresCheck.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarconicstest {

using Set = MPolarConicsGenerator;
using Fields = MPolarConicsOptionFields;

// Makes protected members of the generator public so that one build can be run and examined on its
// own.
class OpenSet : public MPolarConicsGenerator
{
public:
    using MPolarConicsGenerator::buildQuestion;
    using MPolarConicsGenerator::setDefaultDirections;
    int multipleChoice() const { return m_multipleChoice; }
    const MMathList& promptList() const { return m_prompt; }
    const MMathList& answerList() const { return m_answer; }
    bool restartRequested() const { return m_restartRequested; }
    // One build as the engine runs it, on a fresh question.
    void build(bool keep)
    {
        // Just the output and the restart flag are cleared. The stored conic stays, because
        // build(true) starts from the problem the build before it left.
        m_prompt.removeAll();
        m_answer.removeAll();
        m_restartRequested = false;
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
    }
};

std::string typed(const MMathList& list)
{
    return list.typedText().c_str();
}

// This overload and the next wrap their argument until it is a list, so an item, an expression and
// a whole prompt are turned to text in the same way and can be compared as strings.
std::string typed(const MMathObject& item)
{
    return typed(MMathList(item));
}

std::string typed(const MExpression& e)
{
    return typed(MMathList(MMathObject(e)));
}

// A failed evaluation is recorded but does not stop the test, so the caller goes on with the
// returned value.
double valueOf(const MExpression& e)
{
    double v = 0.0;
    EXPECT_TRUE(e.evaluate(&v));
    return v;
}

// What a choice shows: its text, or the description of its graph.
std::string conicsFace(const MMathList& list)
{
    // The count is tested first, so an empty list falls through to the text and itemAt(0) is not
    // reached. The kind test is what makes the cast to MShape valid.
    if (list.itemCount() == 1 && list.itemAt(0)->kind() == MathShape)
        return static_cast<const MShape*>(list.itemAt(0)->payload())->description().c_str();
    return typed(list);
}

// The order here is eccentricity, directrix, classify. The saved record has classify before
// eccentricity, so flags from the one order must not be passed in the other.
void setTasks(Fields& f, bool ecc, bool dir, bool classify, bool equation, bool graph)
{
    f.findEccentricity = ecc;
    f.findDirectrix = dir;
    f.identifyType = classify;
    f.findEquation = equation;
    f.graphEquation = graph;
}

// --- Vertices, equations, directrices ---------------------------------------------------------

TEST(PolarConicsParts, VerticesAreTheQuotientsOfEAndD)
{
    struct Row
    {
        double e;
        int d;
        double near;
        double far; // NaN: none
    };
    // The near vertex is ed/(1 + e) and the far one ed/(e − 1), as signed positions on the axis
    // with the directrix on the positive side. For e = 0.5 and d = 4 these are 2/1.5 = 4/3 and
    // 2/(−0.5) = −4. For e = 2 and d = 3 both are positive, 2 and 6. With e = 1 the second divisor
    // is zero, so a parabola has no far vertex.
    const Row rows[] = {
        {0.5, 4, 4.0 / 3.0, -4.0},
        {2.0, 3, 2.0, 6.0},
        {0.3, 6, 1.8 / 1.3, -1.8 / 0.7},
        {1.0, 2, 1.0, std::nan("")},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(valueOf(Set::nearVertex(row.e, row.d)), row.near, 1e-12) << row.e << " " << row.d;
        const MExpression far = Set::farVertex(row.e, row.d);
        if (std::isnan(row.far)) {
            // The missing vertex is an invalid expression, not an infinite or zero value, so
            // callers can ask isValid before they use it.
            EXPECT_FALSE(far.isValid());
        } else {
            EXPECT_NEAR(valueOf(far), row.far, 1e-12) << row.e << " " << row.d;
        }
    }
    // The vertex has to be written as the exact fraction 4/3; the numeric checks above would
    // accept a decimal as well.
    EXPECT_EQ(typed(Set::nearVertex(0.5, 4)), typed(MExpression("4/3")));
}

TEST(PolarConicsParts, EquationsAndDirectricesFollowTheForm)
{
    // r = ed/(1 + e cos θ) at θ = 0 and 90 degrees (the evaluator reads
    // degrees), times the multiplier on top and below.
    struct Row
    {
        double e;
        int d, form, k;
        double at0, at90;
        const char* directrix;
    };
    // The multiplier k cancels in the value: the second row is 6/(3 − 1.5) = 4, the same as the
    // 2/0.5 expected. The parabola with 1 − sin θ has a zero denominator at 90 degrees, so its NaN
    // skips that angle.
    const Row rows[] = {
        {0.5, 4, Set::PlusCos, 1, 2.0 / 1.5, 2.0, "[x = 4]"},
        {0.5, 4, Set::MinusCos, 3, 2.0 / 0.5, 2.0, "[x = -4]"},
        {1.0, 2, Set::MinusSin, 1, 2.0, std::nan(""), "[y = -2]"},
        {2.0, 3, Set::PlusSin, 5, 6.0, 2.0, "[y = 3]"},
    };
    for (const Row& row : rows) {
        const MExpression r = Set::polarEquation(row.e, row.d, row.form, row.k);
        // The evaluator needs the symbol that receives a value. It is taken from an expression
        // that consists of theta alone, so no symbol number has to be written here.
        const int theta = int(MExpression("theta").soleVariable());
        double v = 0.0;
        ASSERT_TRUE(r.evaluate(&v, theta, 0.0));
        EXPECT_NEAR(v, row.at0, 1e-9);
        if (!std::isnan(row.at90)) {
            ASSERT_TRUE(r.evaluate(&v, theta, 90.0));
            EXPECT_NEAR(v, row.at90, 1e-9);
        }
        // Cosine forms have the vertical directrix x = d or x = −d, sine forms the horizontal y =
        // d or y = −d, and the sign is that of the form.
        EXPECT_EQ(typed(Set::directrix(row.form, row.d)), row.directrix);
    }
    // The standard form's numerator is ed and its coefficient e.
    const std::string standard = typed(Set::polarEquation(0.5, 4, Set::PlusCos, 1));
    EXPECT_NE(standard.find("2"), std::string::npos) << standard;
    EXPECT_NE(standard.find("0.5"), std::string::npos) << standard;
    // Multiplied by 3: 6 over 3 + 1.5 cos θ.
    const std::string hard = typed(Set::polarEquation(0.5, 4, Set::PlusCos, 3));
    EXPECT_NE(hard.find("6"), std::string::npos) << hard;
    EXPECT_NE(hard.find("1.5"), std::string::npos) << hard;
}

TEST(PolarConicsParts, EccentricitiesSuitTheirTypes)
{
    // An ellipse needs e below 1, a parabola exactly 1 and a hyperbola more than 1. The value 1.0
    // is tried on the ellipse because that bound is excluded.
    EXPECT_TRUE(Set::suitsType(Set::Ellipse, 0.9));
    EXPECT_FALSE(Set::suitsType(Set::Ellipse, 1.0));
    EXPECT_TRUE(Set::suitsType(Set::Parabola, 1.0));
    EXPECT_FALSE(Set::suitsType(Set::Parabola, 1.1));
    EXPECT_TRUE(Set::suitsType(Set::Hyperbola, 3.0));
    EXPECT_FALSE(Set::suitsType(Set::Hyperbola, 0.5));
}

// --- The record -----------------------------------------------------------------------------

QByteArray ownRecord(int multipleChoice, const std::array<int, 9>& flags, int units, int complexity, int schema = 1)
{
    // The schema is written first although it is the last parameter, where it can default to 1.
    // The flags go out as single bytes without being reduced to 0 or 1, so a record can hold a
    // byte such as 7.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int f : flags)
            ar.writeByte(uint8_t(f));
        ar.writeInt(units);
        ar.writeInt(complexity);
    });
}

void load(Set& set, const QByteArray& own)
{
    // Keeps the base class's part of the set's own record and puts the given bytes in place of the
    // type's part. The settings fingerprint supplies the length to cut off, so it must be as long
    // as that part. An exception from serialize passes through to the caller.
    const QByteArray record = serializedBytes(set);
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

// ellipse, parabola, hyperbola, blank graph, classify, eccentricity,
// directrix, equation, graph
const std::array<int, 9> kDefaultFlags = {1, 1, 1, 1, 1, 1, 1, 0, 1};

TEST(PolarConicsGenerator, TheRecordRoundTripsAndDamagedOnesAreRefused)
{
    {
        Set saved;
        // The changes are made on the generator and not pushed, so the record has to be written
        // from the generator's fields; the panel still holds the defaults.
        saved.typeParabola = false;
        saved.findEquation = true;
        saved.complexity = Fields::GivenEandV;
        saved.unitsChoice = Fields::EitherUnits;
        saved.findEccentricity = false;
        QByteArray bytes = serializedBytes(saved);
        Set loaded;
        CArchive ar(&bytes, CArchive::Load);
        loaded.serialize(ar);
        EXPECT_FALSE(loaded.typeParabola);
        EXPECT_TRUE(loaded.findEquation);
        EXPECT_EQ(loaded.complexity, Fields::GivenEandV);
        EXPECT_EQ(loaded.unitsChoice, Fields::EitherUnits);
        // Loading must update the panel too, or it would go on showing the options from before the
        // load.
        EXPECT_EQ(loaded.options()->complexity, Fields::GivenEandV);
    }
    struct Row
    {
        QByteArray own;
        bool future;
    };
    // The first row differs from a valid record in its schema alone. Each of the others has one
    // value outside its range: units run from 0 to 2, complexity from 0 to 3, and multiple choice
    // is 0 or 1.
    const Row rows[] = {
        {ownRecord(0, kDefaultFlags, 1, 0, 2), true},
        {ownRecord(0, kDefaultFlags, 3, 0), false},
        {ownRecord(0, kDefaultFlags, -1, 0), false},
        {ownRecord(0, kDefaultFlags, 1, 4), false},
        {ownRecord(0, kDefaultFlags, 1, -1), false},
        {ownRecord(2, kDefaultFlags, 1, 0), false},
    };
    for (const Row& row : rows) {
        Set set;
        set.unitsChoice = Fields::EitherUnits;
        if (row.future) {
            EXPECT_THROW(load(set, row.own), MLoadingFutureVersionException);
        } else {
            EXPECT_THROW(load(set, row.own), MArchiveValueOutOfRange);
        }
        // Still the value set before the load: a refused record must not leave its units behind,
        // whichever value caused the refusal.
        EXPECT_EQ(set.unitsChoice, Fields::EitherUnits);
    }
}

TEST(PolarConicsGenerator, LoadedRecordsAreRepairedByThePanelsRules)
{
    struct Row
    {
        std::array<int, 9> flags;
        int complexity;
        std::array<int, 9> loaded;
    };
    const Row rows[] = {
        // No conic and no task of an equation: the ellipse, and graphing
        // with the saved blank graph.
        {{0, 0, 0, 1, 0, 0, 0, 0, 0}, 0, {1, 0, 0, 1, 0, 0, 0, 0, 1}},
        // Given e and d, only e and d asked (a byte of 7 is true): the
        // equation instead.
        {{0, 1, 0, 0, 0, 7, 1, 0, 0}, 2, {0, 1, 0, 0, 0, 0, 0, 1, 0}},
        // Given e and vertices, the directrix may be asked.
        {{1, 0, 0, 0, 0, 1, 1, 0, 0}, 3, {1, 0, 0, 0, 0, 0, 1, 0, 0}},
        // Given an equation, writing it is no task.
        {{1, 1, 1, 1, 1, 0, 0, 1, 1}, 1, {1, 1, 1, 1, 1, 0, 0, 0, 1}},
    };
    for (const Row& row : rows) {
        OpenSet set;
        load(set, ownRecord(1, row.flags, 0, row.complexity));
        EXPECT_EQ(set.multipleChoice(), 1);
        std::array<int, 9> flags{};
        // savedFlags lists the members in the order of the record, so index i here is the same
        // option as byte i there. Members are read through the pointers and reduced to 0 or 1 for
        // the comparison.
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = set.*Fields::savedFlags()[i] ? 1 : 0;
        EXPECT_EQ(flags, row.loaded) << row.complexity;
        EXPECT_EQ(set.options()->findEquation, set.findEquation);
        threadSrand(3);
        // The repaired options must be enough to make a question, even for the first row, which
        // was saved with no conic and no task at all.
        EXPECT_NE(set.generateQuestion(), nullptr);
    }
}

// --- Questions --------------------------------------------------------------------------------

TEST(PolarConicsGenerator, DirectionsJoinTheTasksAsked)
{
    struct Row
    {
        std::array<bool, 5> tasks; // eccentricity, directrix, classify, equation, graph
        int complexity;
        const char* directions;
    };
    // The opening follows what is given: an equation (complexity 0 or 1) reads "Each polar
    // equation", e and d (2) reads "Each problem". The texts are compared exactly, including the
    // two spaces before the last "and" of a list of three.
    const Row rows[] = {
        {{true, true, true, false, false},
         0,
         "Each polar equation describes a conic section with a focus at the origin.  Find the eccentricity, find "
         "the equation of the directrix associated with the focus at the origin,  and classify the conic section."},
        {{false, false, true, true, true},
         2,
         "Each problem describes a conic section with a focus at the origin.  Classify the conic section, write "
         "the polar equation in standard form,  and graph the polar equation."},
        {{false, false, false, false, true}, 1,
         "Each polar equation describes a conic section with a focus at the origin.  Graph the polar equation."},
        // Set without the panel: the equation given, writing it is dropped.
        {{false, true, false, true, false},
         1,
         "Each polar equation describes a conic section with a focus at the origin.  Find the equation of the "
         "directrix associated with the focus at the origin."},
    };
    for (const Row& row : rows) {
        OpenSet set;
        setTasks(set, row.tasks[0], row.tasks[1], row.tasks[2], row.tasks[3], row.tasks[4]);
        set.complexity = row.complexity;
        set.pushOptions();
        set.setDefaultDirections();
        EXPECT_EQ(std::string(set.directions().c_str()), row.directions);
        EXPECT_EQ(std::string(set.description().c_str()), "Analyzing Polar Conic Sections");
    }
}

TEST(PolarConicsGenerator, PromptsAndAnswersAgreeWithTheProblem)
{
    OpenSet set;
    setTasks(set, false, true, true, true, false);
    set.complexity = Fields::GivenEandV;
    set.pushOptions();
    // Collects the types drawn, so the check after the loop can tell that 60 seeds reached the
    // ellipse, the parabola and the hyperbola.
    std::set<int> types;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        set.build(false);
        ASSERT_FALSE(set.restartRequested());
        types.insert(set.conicType);
        EXPECT_TRUE(Set::suitsType(set.conicType, set.eccentricity));
        const std::string prompt = typed(set.promptList());
        const std::string answer = typed(set.answerList());
        // Indexed by conicType, so the names must stand in the numeric order of the type
        // constants.
        const char* names[] = {"Ellipse", "Parabola", "Hyperbola"};
        EXPECT_NE(answer.find(names[set.conicType]), std::string::npos) << answer;
        EXPECT_NE(answer.find(typed(Set::directrix(set.equationForm, set.directrixDistance))), std::string::npos)
            << answer;
        // A parabola has one vertex, d/2 from the pole.
        if (set.conicType == Set::Parabola) {
            // The singular label matters because farVertex gives no valid expression when e is 1.
            // The near vertex is then d/(1 + 1), so d = 2 puts it at 1.
            EXPECT_NE(prompt.find("Vertex: "), std::string::npos) << prompt;
            EXPECT_NEAR(valueOf(Set::nearVertex(1.0, set.directrixDistance)), set.directrixDistance / 2.0, 1e-12);
        } else {
            EXPECT_NE(prompt.find("Vertices: "), std::string::npos) << prompt;
            // The far vertex of an ellipse is negative, so its sign is turned to compare a
            // distance: e = 0.5 and d = 4 give 4, inside the range 2 to 7. For a hyperbola v comes
            // out negative, which is why its bound uses the absolute value.
            const double v = -valueOf(Set::farVertex(set.eccentricity, set.directrixDistance));
            if (set.conicType == Set::Ellipse) {
                EXPECT_TRUE(v >= 2.0 && v <= 7.0) << v;
            } else {
                EXPECT_LE(std::abs(v), 6.0);
            }
        }
        // The equation is asked for in standard form here, so no common factor may have been
        // drawn.
        EXPECT_EQ(set.multiplier, 1);
    }
    EXPECT_EQ(types.size(), 3u);
}

TEST(PolarConicsGenerator, ARebuildThatChangesTheTypeDrawsItsOwnEccentricity)
{
    // Classification alone: a rebuild takes any type and keeps the stored
    // eccentricity nine times in ten; one of a parabola must not be kept
    // for an ellipse, whose far vertex would divide by zero.
    OpenSet set;
    setTasks(set, false, false, true, false, false);
    // With the parabola as the one type left, the first build is certain to store an eccentricity
    // of 1. That is the value the rebuild has to replace when it moves to another type.
    set.typeEllipse = set.typeHyperbola = false;
    set.pushOptions();
    int rebuiltOtherType = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        threadSrand(seed);
        set.build(false);
        ASSERT_EQ(set.conicType, Set::Parabola);
        ASSERT_EQ(set.eccentricity, 1.0);
        // The generator is not seeded again, so the rebuild goes on with the random sequence of
        // the first build. It starts from the parabola stored there.
        set.build(true);
        ASSERT_FALSE(set.restartRequested()) << seed;
        EXPECT_TRUE(Set::suitsType(set.conicType, set.eccentricity)) << set.conicType << " " << set.eccentricity;
        if (set.conicType != Set::Parabola)
            ++rebuiltOtherType;
    }
    // Makes sure the case was really met: more than 50 of the 200 rebuilds have to leave the
    // parabola, otherwise the checks above would say little.
    EXPECT_GT(rebuiltOtherType, 50);
}

TEST(PolarConicsGenerator, ChoicesAndSpacingFollowTheTasks)
{
    struct Row
    {
        std::array<bool, 5> tasks;
        bool blank;
        bool multipleChoice;
        int choices;
        bool work;
        bool graphAnswer;
        int spacing;
    };
    // Classification alone has three choices, as there are just three names; the other rows have
    // five. The shapes for working and for the key appear when graphing is asked with a blank
    // graph, and the answer is a single graph whenever graphing is among the tasks.
    const Row rows[] = {
        {{false, false, true, false, false}, false, true, 3, false, false, 480},
        {{true, true, true, false, false}, false, true, 5, false, false, 480},
        {{true, true, true, false, false}, false, false, 5, false, false, 1400},
        {{false, false, false, false, true}, true, true, 5, true, true, 480},
        {{true, false, false, false, true}, true, false, 5, true, true, 480},
        {{false, false, true, false, true}, false, false, 5, false, true, 3000},
    };
    for (const Row& row : rows) {
        OpenSet set;
        setTasks(set, row.tasks[0], row.tasks[1], row.tasks[2], row.tasks[3], row.tasks[4]);
        set.provideGraph = row.blank;
        set.complexity = Fields::GivenEquation;
        set.pushOptions();
        set.setAnswerFormat(row.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            threadSrand(seed);
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(set.choiceCount(), row.choices);
            EXPECT_EQ(q->workShape() != nullptr, row.work);
            // The two shapes come and go together, so the same column serves for both.
            EXPECT_EQ(q->answerShape() != nullptr, row.work);
            if (row.work) {
                EXPECT_EQ(q->workShape()->name(), CString("Polar Graph Working"));
                EXPECT_EQ(q->answerShape()->name(), CString("Polar Graph Answer"));
            }
            // The answer is looked up through correctIndex because its place among the choices is
            // not assumed.
            const MMathList* correct = q->choice(q->correctIndex());
            ASSERT_NE(correct, nullptr);
            EXPECT_EQ(correct->itemCount() == 1 && correct->itemAt(0)->kind() == MathShape, row.graphAnswer);
            if (row.multipleChoice) {
                // With multiple choice the column is an upper limit on the space; in free
                // response, below, it is the exact amount.
                EXPECT_LE(q->spaceAfter(), row.spacing);
                // Every wrong choice differs from the answer.
                for (int i = 0; i < row.choices; ++i) {
                    const MMathList* other = q->choice(i);
                    ASSERT_NE(other, nullptr);
                    if (i != q->correctIndex()) {
                        // Graphs are compared by their description and other choices by their
                        // text. The check sets each wrong choice against the answer, not against
                        // the other wrong ones.
                        EXPECT_NE(conicsFace(*other), conicsFace(*correct));
                    }
                }
            } else {
                EXPECT_EQ(q->spaceAfter(), row.spacing);
            }
        }
    }
}

TEST(PolarConicsGenerator, ClassificationAloneOffersTheThreeNames)
{
    OpenSet set;
    setTasks(set, false, false, true, false, false);
    set.pushOptions();
    set.setAnswerFormat(MQuestion::kMultipleChoice);
    threadSrand(11);
    std::unique_ptr<MExpQuestion> q = set.generateQuestion();
    ASSERT_NE(q, nullptr);
    // A set ignores the order of the choices and drops repeats, so it equals the expected three
    // names just when each of them appears once.
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i)
        names.insert(typed(*q->choice(i)));
    EXPECT_EQ(names, (std::set<std::string>{"Ellipse", "Parabola", "Hyperbola"}));
}

TEST(PolarConicsGenerator, TheHardEquationIsMultipliedAndTheStandardOneIsNot)
{
    OpenSet set;
    setTasks(set, true, false, false, false, false);
    set.complexity = Fields::GivenEquationHard;
    set.pushOptions();
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        threadSrand(seed);
        set.build(false);
        ASSERT_FALSE(set.restartRequested());
        // A factor of 1 would leave the equation in standard form with nothing to simplify.
        EXPECT_GE(set.multiplier, 2);
        EXPECT_LE(set.multiplier, 5);
        // The expected prompt is made from the problem the set stored, factor included. With e =
        // 0.5, d = 4 and a factor of 3 in the plus cosine form it reads 6 over 3 + 1.5 cos θ. The
        // texts must match in full, so the prompt can hold nothing beside the equation.
        const MEquation shown(MExpression("r"), Set::polarEquation(set.eccentricity, set.directrixDistance,
                                                                    set.equationForm, set.multiplier));
        EXPECT_EQ(typed(set.promptList()), typed(MMathObject(shown)));
    }
}

TEST(PolarConicsGenerator, QuestionsFromKeptGraphsAreThoseOfANewSet)
{
    // Rows whose labels differ for the same conic: a kept graph served for
    // other units or tasks would show the other lines. Asked only for the
    // graph, the wrong choices are rebuilt in other forms than the
    // question's.
    struct Row
    {
        int units;
        bool eccentricity;
        bool graphOnly;
        bool multipleChoice;
    };
    // Neighbouring rows change little at a time: the first two differ in the units alone, the
    // second and third in whether the eccentricity is asked. A graph kept under too few options
    // would therefore turn up in the next row.
    const std::vector<Row> rows = {
        {Fields::Radians, true, false, true},
        {Fields::Degrees, true, false, true},
        {Fields::Degrees, false, false, true},
        {Fields::Radians, false, true, true},
        {Fields::EitherUnits, true, false, false},
    };
    expectKeptSetMakesNewSetsQuestions<OpenSet>(
        rows,
        [](OpenSet& set, const Row& row) {
            // Each option that differs between the rows is assigned here, so a set that has
            // already served another row keeps none of its settings.
            set.unitsChoice = row.units;
            set.findEccentricity = row.eccentricity;
            set.findDirectrix = set.identifyType = !row.graphOnly;
            set.findEquation = false;
            set.graphEquation = true;
            set.provideGraph = true;
            set.pushOptions();
            set.setAnswerFormat(row.multipleChoice ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        },
        12);
}

} // namespace polarconicstest
