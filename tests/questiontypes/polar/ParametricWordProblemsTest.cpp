/*
 * Checks a generator of projectile-motion questions and its options panel, from saved record to
 * finished question. Settings reach a generator either as hand-built bytes spliced into a
 * serialized set or by writing to its live option fields. Questions are then drawn from a seeded
 * thread-wide generator, through makeQuestion or by a direct build in which the test does the
 * clearing itself. Prompts, answers and sketch labels are flattened to plain strings for searching
 * and comparing, while the motion is checked numerically against the projectile formulas. The
 * panel tests set boxes or click presets and then read back both widgets and option fields.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "model/OvForm.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MParametricWordProblemsGenerator.h"
#include "questiontypes/polar/MParametricWordProblemsOptions.h"
#include "support/ArchiveTestSupport.h"
#include "support/PanelTestFixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

// Named: the suite's sources share one unity build.
namespace parametricwordproblemstest {

using Set = MParametricWordProblemsGenerator;
using Fields = MParametricWordProblemsOptionFields;

// Gives the tests a single build at a time, along with the prompt, answer, answer space, restart
// flag and parameters it leaves behind. makeQuestion hands back a finished question and so shows
// none of that state. Call startQuestion before each buildQuestion.
class OpenSet : public MParametricWordProblemsGenerator
{
public:
    using MParametricWordProblemsGenerator::buildQuestion;
    using MParametricWordProblemsGenerator::makeWrongChoice;
    bool restartAsked() const { return m_restartRequested; }
    const MMathList& builtPrompt() const { return m_prompt; }
    const MMathList& builtAnswer() const { return m_answer; }
    int answerSpace() const { return m_answerSpace; }
    const std::array<int, 6>& params() const { return m_params; }
    // What the restart base clears before each build.
    void startQuestion()
    {
        // buildQuestion is called here without the base's own preparation, so state from the
        // previous build has to be cleared by hand. The projectile scenario and the options are
        // deliberately untouched: a rebuild test relies on the scenario surviving this call.
        m_question = std::make_unique<MExpQuestion>();
        m_restartRequested = false;
        m_answerSpace = kSetSpacing;
        m_prompt.removeAll();
        m_answer.removeAll();
    }
};

// The saved part after the base record.
QByteArray ownRecord(int multipleChoice, const std::array<int, 6>& asked, int angleMode, int heightMode,
                     const std::array<int, 3>& graphing, int schema = 1)
{
    // The order and widths must match what settingsFingerprint yields: two ints, six flag bytes,
    // two ints, three flag bytes. The flags are taken as int rather than bool so that a test can
    // write a byte such as 2 or 7, which a bool could not hold.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        for (int flag : asked)
            ar.writeByte(uint8_t(flag));
        ar.writeInt(angleMode);
        ar.writeInt(heightMode);
        for (int flag : graphing)
            ar.writeByte(uint8_t(flag));
    });
}

// Loads settings into an existing set by replacing the tail of its own serialized record. An
// exception from serialize passes to the caller, which the damaged-record test depends on.
void load(Set& set, const QByteArray& own)
{
    const QByteArray record = serializedBytes(set);
    // The settings are the last bytes of the record, so cutting off as many bytes as the
    // fingerprint holds leaves just the base part. This keeps the helper independent of how the
    // base record is laid out.
    QByteArray bytes = record.left(record.size() - set.settingsFingerprint().size()) + own;
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
}

void setAsked(Fields& f, const std::array<bool, 6>& asked)
{
    // subQuestionFlags holds pointers to members. Indexing binds tighter than .*, so the pointer
    // is picked first and then applied to f. Position i here is the same sub-question as flag i in
    // ownRecord's asked array.
    for (size_t i = 0; i < asked.size(); ++i)
        f.*Fields::subQuestionFlags()[i] = asked[i];
}

std::string text(const MMathList& list)
{
    // The typed text, its wrapped lines joined.
    return list.typedText().toQString().replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toStdString();
}

TEST(ParametricWordProblemsGeneratorTest, ANewSetSavesItsDefaults)
{
    Set set;
    // By default the first five sub-questions are asked and the sixth, the sketch, is not. The
    // byte-for-byte match also confirms that ownRecord follows the real layout, on which the other
    // loading tests rest.
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(0, {1, 1, 1, 1, 1, 0}, 0, 0, {0, 0, 0}));
    EXPECT_EQ(set.typeCode(), 515);
}

TEST(ParametricWordProblemsGeneratorTest, DamagedRecordsAreRefusedAndLeaveTheOptions)
{
    struct Case
    {
        const char* what;
        QByteArray record;
    };
    // Each record has a single value out of range and is otherwise acceptable, so a refusal can be
    // traced to that value. The modes are tried just past the accepted range, at 3 and, for the
    // angle, also at -1.
    const Case cases[] = {
        {"angle mode 3", ownRecord(0, {1, 0, 0, 0, 0, 0}, 3, 0, {0, 0, 0})},
        {"angle mode -1", ownRecord(0, {1, 0, 0, 0, 0, 0}, -1, 0, {0, 0, 0})},
        {"height mode 3", ownRecord(0, {1, 0, 0, 0, 0, 0}, 0, 3, {0, 0, 0})},
        {"flag byte 2", ownRecord(0, {1, 2, 0, 0, 0, 0}, 0, 0, {0, 0, 0})},
        {"graphing byte 7", ownRecord(0, {1, 0, 0, 0, 0, 0}, 0, 0, {0, 7, 0})},
        {"multiple choice 2", ownRecord(2, {1, 0, 0, 0, 0, 0}, 0, 0, {0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set set;
        // The fingerprint is taken before loading because a load that stored some values before
        // throwing would leave the set half changed; comparing it afterwards catches that.
        const QByteArray before = set.settingsFingerprint();
        EXPECT_THROW(load(set, c.record), MArchiveValueOutOfRange);
        EXPECT_EQ(set.settingsFingerprint(), before);
    }
    Set set;
    // An unknown schema number has its own exception type, distinct from a value out of range,
    // even though the rest of this record is valid.
    EXPECT_THROW(load(set, ownRecord(0, {1, 0, 0, 0, 0, 0}, 0, 0, {0, 0, 0}, 2)), MLoadingFutureVersionException);
}

TEST(ParametricWordProblemsGeneratorTest, ARecordAskingNothingAsksForTheEquationsAndBuildsWithWrongAnswers)
{
    Set set;
    load(set, ownRecord(1, {0, 0, 0, 0, 0, 0}, 2, 2, {0, 0, 0}));
    // The repaired flag shows up in the saved form too: six zeros go in and the first comes back
    // as 1, while multiple choice and both modes stay as loaded.
    EXPECT_EQ(set.settingsFingerprint(), ownRecord(1, {1, 0, 0, 0, 0, 0}, 2, 2, {0, 0, 0}));
    threadSrand(11);
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<MExpQuestion> q = set.makeQuestion();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->numChoicesAvailable(), 5);
        EXPECT_NE(text(q->prompt()).find("Write a set of parametric equations"), std::string::npos);
    }
}

TEST(ParametricWordProblemsGeneratorTest, SubQuestionLabels)
{
    const char* const labels[] = {"i) ", "ii) ", "iii) ", "iv) ", "v) ", "vi) "};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(Set::subQuestionLabel(i)), labels[i]);
    }
    // Positions just outside 0 to 5 give an empty list rather than a wrapped or made-up numeral.
    EXPECT_TRUE(Set::subQuestionLabel(-1).isEmpty());
    EXPECT_TRUE(Set::subQuestionLabel(6).isEmpty());
}

TEST(ParametricWordProblemsGeneratorTest, OneSubQuestionFollowsTheSentenceAndSeveralAreLabelled)
{
    OpenSet set;
    // A reference to the set's own fields, so later changes through it take effect at the next
    // build without reloading.
    Fields& live = *set.options();
    threadSrand(5);
    setAsked(live, {false, false, false, true, false, false});
    set.startQuestion();
    set.buildQuestion(false);
    const std::string one = text(set.builtPrompt());
    EXPECT_NE(one.find(".  Determine when the "), std::string::npos) << one;
    // Searching for "i) " also rules out "ii) ", "iii) " and "vi) ", since they all end in the
    // same three characters.
    EXPECT_EQ(one.find("i) "), std::string::npos) << one;
    EXPECT_EQ(text(set.builtAnswer()).find("i) "), std::string::npos);
    EXPECT_EQ(set.answerSpace(), 800);

    setAsked(live, {true, true, true, true, true, true});
    set.startQuestion();
    set.buildQuestion(false);
    const std::string all = text(set.builtPrompt());
    size_t at = 0;
    // The opening words are part of each search because the numerals overlap: "v) " also occurs
    // inside "iv) ", but "v) Determine the maximum" cannot match "iv) Determine when".
    for (const char* label : {"i) Write", "ii) Determine how long", "iii) Determine how far", "iv) Determine when",
                              "v) Determine the maximum", "vi) Sketch"}) {
        const size_t found = all.find(label, at);
        EXPECT_NE(found, std::string::npos) << label << " in " << all;
        // Each search starts at the previous match, so labels out of order fail. When one is
        // missing the position stays put, which lets the remaining labels still be checked.
        at = found == std::string::npos ? at : found;
    }
    // Without a blank graph, free response leaves room to sketch.
    EXPECT_EQ(set.answerSpace(), 3000);
    live.provideBlankGraph = true;
    set.startQuestion();
    set.buildQuestion(false);
    EXPECT_EQ(set.answerSpace(), 500);
}

TEST(ParametricWordProblemsGeneratorTest, NumbersSolveTheMotion)
{
    OpenSet set;
    Fields& live = *set.options();
    live.launchAngleMode = Fields::kModeEither;
    live.initialHeightMode = Fields::kModeEither;
    threadSrand(21);
    // These two flags make sure the 300 draws covered both launches from the ground and launches
    // from a height; otherwise one branch of the checks could pass without ever running.
    bool sawGround = false;
    bool sawRaised = false;
    for (int i = 0; i < 300; ++i) {
        set.startQuestion();
        set.buildQuestion(false);
        // The direct build does not loop, so a requested restart would leave an unfinished
        // question to be checked. The test stops there instead.
        ASSERT_FALSE(set.restartAsked());
        ASSERT_TRUE(Set::isScenario(set.projectileScenario));
        const int angle = set.launchAngle();
        // Outside the three easy angles, a harder angle lies from 31 to 84 and is not a multiple
        // of 5, so 35 would fail and 37 would pass.
        if (angle != 30 && angle != 45 && angle != 60) {
            EXPECT_NE(angle % 5, 0);
            EXPECT_GE(angle, 31);
            EXPECT_LE(angle, 84);
        }
        // Scenario numbers from the offset upwards launch from the ground. Their prompts must not
        // mention an initial height, and the prompts of the others must.
        const bool ground = set.projectileScenario >= Set::kGroundScenarioOffset;
        (ground ? sawGround : sawRaised) = true;
        const std::string prompt = text(set.builtPrompt());
        EXPECT_EQ(prompt.find("initial height") == std::string::npos, ground) << prompt;
        if (ground) {
            EXPECT_EQ(set.initialHeight(), 0.0);
        }
        // Starting from 1 instead of 0 means an evaluation that reports success without writing y
        // cannot pass the landing check.
        double y = 1.0;
        ASSERT_TRUE(set.yOfT().evaluateAtValue(set.timeInAir(), y, 't'));
        EXPECT_NEAR(y, 0.0, 1e-6);
        ASSERT_TRUE(set.yOfT().evaluateAtValue(0.0, y, 't'));
        EXPECT_NEAR(y, set.initialHeight(), 1e-9);
        double x = 0.0;
        ASSERT_TRUE(set.xOfT().evaluateAtValue(set.timeInAir(), x, 't'));
        EXPECT_NEAR(x, set.distance(), 1e-9);
        // The peak comes when the vertical speed v sin(a) has been used up by gravity. With speed
        // 64, angle 30 and gravity 32, the vertical speed is 32, so the peak is at t = 1 and lies
        // 32 * 32 / 64 = 16 above the start.
        const double rad = angle * M_PI / 180.0;
        EXPECT_NEAR(set.timeToMaxHeight(), set.speed() * std::sin(rad) / set.gravity(), 1e-9);
        EXPECT_NEAR(set.maxHeight(), set.initialHeight() + std::pow(set.speed() * std::sin(rad), 2) / (2 * set.gravity()),
                    1e-6);
        EXPECT_EQ(set.params()[0], set.projectileScenario);
        EXPECT_EQ(set.params()[3], angle);
    }
    EXPECT_TRUE(sawGround);
    EXPECT_TRUE(sawRaised);
}

// The typed text of `name` = value.
std::string equationText(const char* name, const MExpression& value)
{
    // Goes through the same display classes and typed-text conversion as an answer, so the result
    // can be compared with answer text character for character.
    return MMathObject(MEquation(MExpression(name), value)).typedText().toQString().toStdString();
}

// At 30°, 45° and 60° simplifying gives the cosine and sine their exact
// values, and the printed equations are the simplified pair that the numbers
// come from. At any other angle cos and sin stay, each angle with its degree
// sign: read as written, cos(78) is the cosine of 78 radians.
TEST(ParametricWordProblemsGeneratorTest, TheEquationsAreExactAtTheEasyAnglesAndCarryDegreeSignsElsewhere)
{
    constexpr int kEasyAngles = 0;
    constexpr int kHarderAngles = 1;
    for (const int mode : {kEasyAngles, kHarderAngles}) {
        OpenSet set;
        Fields& live = *set.options();
        live.launchAngleMode = mode;
        setAsked(live, {true, false, false, false, false, false});
        threadSrand(87919);
        std::set<int> easySeen;
        for (int i = 0; i < 20; ++i) {
            set.startQuestion();
            set.buildQuestion(false);
            ASSERT_FALSE(set.restartAsked());
            const std::string answer = text(set.builtAnswer());
            const std::string angle = std::to_string(set.launchAngle());
            if (mode == kEasyAngles) {
                easySeen.insert(set.launchAngle());
                // The two equations are joined by a comma and two spaces. Comparing the whole
                // string ties the printed answer to the very expressions that are evaluated below.
                EXPECT_EQ(answer, equationText("x", set.xOfT()) + ",  " + equationText("y", set.yOfT()));
                // The exact values are the cosine's and sine's.
                const double rad = set.launchAngle() * M_PI / 180.0;
                double x = 0.0;
                double y = 0.0;
                ASSERT_TRUE(set.xOfT().evaluateAtValue(1.0, x, 't'));
                ASSERT_TRUE(set.yOfT().evaluateAtValue(1.0, y, 't'));
                EXPECT_NEAR(x, set.speed() * std::cos(rad), 1e-9);
                // At t = 1 the gravity term g t² / 2 is simply g / 2. With height 0, speed 64,
                // angle 30 and gravity 32, y is 0 + 32 - 16 = 16.
                EXPECT_NEAR(y, set.initialHeight() + set.speed() * std::sin(rad) - set.gravity() / 2, 1e-9);
                EXPECT_EQ(answer.find("cos("), std::string::npos) << answer;
                EXPECT_EQ(answer.find("sin("), std::string::npos) << answer;
                EXPECT_EQ(answer.find("DEGREES"), std::string::npos) << answer;
            } else {
                EXPECT_NE(answer.find("cos(" + angle + "DEGREES)"), std::string::npos) << answer;
                EXPECT_NE(answer.find("sin(" + angle + "DEGREES)"), std::string::npos) << answer;
                // A bare angle in brackets, such as "(78)", would mean that one of the functions
                // lost its degree sign even though another occurrence kept it.
                EXPECT_EQ(answer.find("(" + angle + ")"), std::string::npos) << answer;
            }
        }
        if (mode == kEasyAngles) {
            // Twenty draws from this seed must reach all three angles and no other. The extra
            // parentheses keep the macro from splitting the braced list at its commas.
            EXPECT_EQ(easySeen, (std::set<int>{30, 45, 60}));
        }
    }
}

// The text of the labels a choice's graph carries, the plane's own axis
// labels left out.
void collectSketchLabels(const MShape& shape, std::string& out)
{
    // Walks nested shapes depth first and ends each label with '|', so neighbouring labels cannot
    // run together and a reader can find where one stops. The result depends on element order, so
    // equal strings mean the same labels in the same order.
    for (const auto& element : shape.elements()) {
        if (const auto* label = dynamic_cast<const MLabel*>(element.get())) {
            if (!label->name().endsWith(" Label"))
                out += label->content().typedText().toQString().toStdString() + "|";
        } else if (const auto* child = dynamic_cast<const MShape*>(element.get())) {
            collectSketchLabels(*child, out);
        }
    }
}

std::string sketchLabels(const MMathList& choice)
{
    // A choice that is not a single shape gives an empty string, so callers need to check for
    // expected text before treating two results as meaningful.
    std::string out;
    if (const MShape* shape = choice.singleShape())
        collectSketchLabels(*shape, out);
    return out;
}

// Each choice of a sketch is a graph: two graphs of different problems can
// carry the same numbers, and a wrong one must not show the answer's.
TEST(ParametricWordProblemsGeneratorTest, NoTwoSketchChoicesCarryTheSameNumbers)
{
    Set set;
    // Asks for the time to maximum height together with the sketch, in multiple choice, so the
    // graphs carry a numbered answer that can differ between choices.
    load(set, ownRecord(1, {0, 0, 0, 1, 0, 1}, 0, 2, {0, 0, 0}));
    threadSrand(2);
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> q = set.makeQuestion();
        ASSERT_NE(q, nullptr);
        for (int a = 0; a < q->numChoicesAvailable(); ++a) {
            ASSERT_NE(q->choice(a), nullptr);
            const std::string numbers = sketchLabels(*q->choice(a));
            // Guards the comparison below: without it, choices with no labels at all would be
            // reported as duplicates rather than as missing their numbers.
            ASSERT_NE(numbers.find("i) "), std::string::npos) << numbers;
            // Comparing with the earlier choices alone covers each pair once; five choices give
            // ten comparisons.
            for (int b = 0; b < a; ++b) {
                EXPECT_NE(numbers, sketchLabels(*q->choice(b))) << "question " << i;
            }
        }
    }
}

TEST(ParametricWordProblemsGeneratorTest, ASetThatDrewPathsBeforeDrawsWhatAFreshSetDraws)
{
    // The set keeps its planes and its measured "t = value" labels; for
    // every seed its question, sketches and choices included, must be the
    // one a set drawing them for the first time makes.
    const QByteArray record = ownRecord(1, {0, 1, 0, 0, 0, 1}, 0, 2, {1, 1, 1});
    // This set lives through all 25 seeds, while a new one is made for each, so anything left over
    // from earlier drawings shows up as a difference.
    Set kept;
    load(kept, record);
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        Set fresh;
        load(fresh, record);
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> expected = fresh.makeQuestion();
        // Both sets draw from the same thread-wide generator, and the first question has already
        // used some of it up. Seeding again gives the second the same sequence.
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = kept.makeQuestion();
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(serializedBytes(*question), serializedBytes(*expected));
        ASSERT_NE(question->choice(0), nullptr);
        ASSERT_NE(expected->choice(0), nullptr);
        const std::string labels = sketchLabels(*question->choice(0));
        EXPECT_EQ(labels, sketchLabels(*expected->choice(0)));
        // Each dot along the path names its own time.
        std::set<std::string> times;
        int dots = 0;
        // Cuts each time out up to its closing '|'. For "t = 0|t = 1|" this finds two entries and
        // two distinct texts; a repeated text would leave the set smaller than the count.
        for (size_t at = labels.find("t = "); at != std::string::npos; at = labels.find("t = ", at + 1)) {
            times.insert(labels.substr(at, labels.find('|', at) - at));
            ++dots;
        }
        EXPECT_GE(dots, 2) << labels;
        EXPECT_EQ(int(times.size()), dots) << labels;
    }
}

TEST(ParametricWordProblemsGeneratorTest, ARebuildKeepsTheScenario)
{
    OpenSet set;
    set.options()->initialHeightMode = Fields::kModeEither;
    threadSrand(3);
    for (int i = 0; i < 40; ++i) {
        set.startQuestion();
        set.buildQuestion(false);
        const int scenario = set.projectileScenario;
        set.startQuestion();
        // Passing true keeps the scenario of the previous build. The restart fields are cleared in
        // between, so what is kept must come from the generator's own scenario member.
        set.buildQuestion(true);
        EXPECT_EQ(set.projectileScenario, scenario);
    }
}

// --- The panel ----------------------------------------------------------------------------

class ParametricWordProblemsOptionsTest : public paneltest::PanelFixture<MParametricWordProblemsGenerator>
{
};

// The order must match subQuestionFlags, because the preset test uses one index for both the box
// and the option field.
const char* const kSubQuestionBoxes[] = {"checkBoxFindParametricEquations",     "checkBoxDetermineTimeInAir",
                                         "checkBoxDetermineDistanceTraveled",   "checkBoxDetermineTimeUntilMaxHeight",
                                         "checkBoxDetermineMaxHeight",          "checkBoxSketchCurve"};

TEST_F(ParametricWordProblemsOptionsTest, ClearingEverySubQuestionChecksTheEquations)
{
    for (const char* name : kSubQuestionBoxes)
        button(name)->setChecked(false);
    // Called directly, so the test sees the result of one complete pass over the cleared boxes.
    panel().optionsChanged();
    EXPECT_TRUE(button(kSubQuestionBoxes[0])->isChecked());
    EXPECT_TRUE(panel().askParametricEquations);
    EXPECT_EQ(panel().askedCount(), 1);
}

TEST_F(ParametricWordProblemsOptionsTest, TheGraphingBoxesFollowTheSketch)
{
    struct Case
    {
        bool sketch, values;
        bool blankEnabled, valuesEnabled, directionEnabled;
    };
    // Direction needs both the sketch and the parameter values. In the second row its box is
    // checked, yet the option must read false because the values are off.
    const Case cases[] = {
        {false, true, false, false, false},
        {true, false, true, true, false},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sketch << c.values);
        button("checkBoxSketchCurve")->setChecked(c.sketch);
        // The boxes are enabled by hand before each pass, so a disabled box afterwards is the work
        // of optionsChanged and not left over from the previous row.
        button("provideGraph")->setEnabled(true);
        button("checkBoxIndicateT")->setEnabled(true);
        button("checkBoxIndicateT")->setChecked(c.values);
        button("checkBoxIndicateD")->setEnabled(true);
        button("checkBoxIndicateD")->setChecked(true);
        panel().optionsChanged();
        EXPECT_EQ(button("provideGraph")->isEnabled(), c.blankEnabled);
        EXPECT_EQ(button("checkBoxIndicateT")->isEnabled(), c.valuesEnabled);
        EXPECT_EQ(button("checkBoxIndicateD")->isEnabled(), c.directionEnabled);
        // With the sketch off, the values box is still checked in this row, but the option must
        // read false: a disabled box does not count.
        if (!c.sketch) {
            EXPECT_FALSE(panel().provideBlankGraph);
            EXPECT_FALSE(panel().showParameterValues);
        }
        EXPECT_EQ(panel().indicateDirection, c.directionEnabled);
    }
}

TEST_F(ParametricWordProblemsOptionsTest, Presets)
{
    struct Case
    {
        const char* button;
        std::array<bool, 6> asked;
        int angle, height;
        bool blank, direction, values;
    };
    const Case cases[] = {
        {"easy", {true, false, false, false, false, false}, 0, 0, false, false, false},
        {"medium", {true, true, true, true, true, false}, 0, 0, false, false, false},
        {"hard", {true, true, true, true, true, true}, 0, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The presets run one after another on the same panel, so each must set whatever differs
        // from the one before. Going from medium to hard, for example, turns on the sketch, the
        // blank graph and the parameter values and moves the height mode from 0 to 1.
        button(c.button)->click();
        for (size_t i = 0; i < 6; ++i) {
            // Field and box are checked separately, since a preset could update one and leave the
            // other behind.
            EXPECT_EQ(panel().*Fields::subQuestionFlags()[i], c.asked[i]) << i;
            EXPECT_EQ(button(kSubQuestionBoxes[i])->isChecked(), c.asked[i]) << i;
        }
        EXPECT_EQ(panel().launchAngleMode, c.angle);
        EXPECT_EQ(panel().initialHeightMode, c.height);
        EXPECT_EQ(panel().provideBlankGraph, c.blank);
        EXPECT_EQ(panel().indicateDirection, c.direction);
        EXPECT_EQ(panel().showParameterValues, c.values);
    }
    EXPECT_EQ(panel().windowTitle(), QStringLiteral("Projectile Motion"));
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox_2#0")).size(), 3);
    EXPECT_EQ(panel().form().group(QStringLiteral("auto:groupBox#0")).size(), 3);
}

} // namespace parametricwordproblemstest
