/*
 * Checks the generator of rotated conic questions from loading its saved options to the finished
 * question. Helpers build a set from six option values or forge a saved record, and turn
 * expressions and math lists into numbers and plain text that can be compared. Most tests then
 * draw a conic, build its prompt, answer or wrong choices, and look for letters, angle and cross
 * term in the text. Random draws follow a fixed seed, set after the options and before the first
 * draw, so a failure can be repeated. The angle belongs to the set and not to the conic, so it is
 * read only after the texts are built.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "graphs/conics/MConicCircle.h"
#include "graphs/conics/MEllipse.h"
#include "graphs/conics/MHyperbola.h"
#include "graphs/conics/MParabola.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "model/MPreferences.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MRotatedConicsGenerator.h"
#include "questiontypes/conics/MRotatedConicsOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace rotatedconicsgeneratortest {

using Generator = MRotatedConicsGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using Task = MRotatedConicsOptionValues::Task;

// Saved order: multiple choice, equation form, task, parabola, ellipse,
// hyperbola.
constexpr Values kRotatedDefaults = {0, 1, 0, 1, 1, 1};

// The values go in first and are then pushed, so a returned set already works with them. A refused
// row is reported with EXPECT_TRUE because the fatal ASSERT macros need a function that returns
// void.
std::unique_ptr<Generator> rotatedSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Forges a saved record by cutting the settings off the end of a real one and writing a schema
// number and six integers in their place. This relies on the settings being the last bytes of the
// record and as long as the fingerprint: with 100 bytes and a fingerprint of 28, the first 72
// would stay.
QByteArray rotatedRecord(const Values& options, int schema = 1)
{
    Generator source;
    const QByteArray own = source.settingsFingerprint();
    const QByteArray record = serializedBytes(source);
    return record.left(record.size() - own.size()) + storeToBytes([&](CArchive& ar) {
               ar.writeInt(schema);
               for (int value : options)
                   ar.writeInt(value);
           });
}

QString rotatedTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double rotatedValue(const MExpression& e)
{
    // NaN stays in place if the evaluation writes nothing, and a NaN fails the later EXPECT_NEAR
    // checks instead of passing as a zero.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

// The order is that of the general equation: the three quadratic coefficients with the cross term
// B in the middle, then the two linear ones, then the constant.
std::array<double, 6> rotatedNumbers(const MConicSection& conic)
{
    return {rotatedValue(conic.A()), rotatedValue(conic.B()), rotatedValue(conic.C()),
            rotatedValue(conic.D()), rotatedValue(conic.E()), rotatedValue(conic.F())};
}

TEST(RotatedConicsGeneratorTest, LoadingReadsATaskOutOfRangeAsTheNearestAndRefusesOtherValues)
{
    // A stored task is clamped to 0 through 3, so -7 loads as 0 and 1000 as 3, while 2 and 3 stay
    // as they are.
    const struct
    {
        int stored;
        int task;
    } tasks[] = {{-7, 0}, {-1, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {1000, 3}};
    for (const auto& c : tasks) {
        Values values = kRotatedDefaults;
        values[2] = c.stored;
        Generator set;
        QByteArray bytes = rotatedRecord(values);
        // The archive is given the address of the buffer, so the bytes are kept in a named
        // variable that outlives the reading.
        CArchive ar(&bytes, CArchive::Load);
        ASSERT_NO_THROW(set.serialize(ar)) << c.stored;
        EXPECT_EQ(set.optionValues()[2], c.task) << c.stored;
        // The loaded set builds questions with answers and wrong choices.
        threadSrand(11);
        std::unique_ptr<MExpQuestion> question = set.generateQuestion();
        ASSERT_NE(question, nullptr) << c.stored;
        EXPECT_FALSE(rotatedTyped(*question->choice(0)).isEmpty()) << c.stored;
        EXPECT_FALSE(question->hasDuplicateChoices(false)) << c.stored;
    }
    // Index 2 is left out because the task is clamped. The other five are flags of 0 or 1, and -1
    // and 2 are the nearest values outside that range.
    for (size_t i : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(5)}) {
        for (int bad : {-1, 2}) {
            Values values = kRotatedDefaults;
            values[i] = bad;
            Generator set;
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = rotatedRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            // A refused load must leave the settings as they were before it, even when the bad
            // value comes last and five good ones precede it.
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    // The option values are valid here, so only the schema number 2 can cause the refusal.
    QByteArray newer = rotatedRecord(kRotatedDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MLoadingFutureVersionException);
}

TEST(RotatedConicsGeneratorTest, AllConicsOffDrawsParabolasAndEachFlagDrawsOnlyItsClass)
{
    // The first row has all three flags off and still expects parabolas, so an empty selection
    // gives questions instead of nothing to draw from.
    const struct
    {
        Values options;
        std::set<std::string> names;
    } cases[] = {
        {{0, 1, 0, 0, 0, 0}, {"Parabola"}},
        {{0, 1, 0, 1, 0, 0}, {"Parabola"}},
        {{0, 1, 0, 0, 1, 0}, {"Ellipse"}},
        {{0, 1, 0, 0, 0, 1}, {"Hyperbola"}},
        {{0, 1, 0, 1, 1, 1}, {"Parabola", "Ellipse", "Hyperbola"}},
    };
    for (const auto& c : cases) {
        auto set = rotatedSet(c.options);
        threadSrand(3);
        std::set<std::string> seen;
        // The names seen must equal the expected set, not merely lie within it, so the loop has to
        // be long enough for all three classes to turn up in the last row.
        for (int i = 0; i < 60; ++i) {
            const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
            ASSERT_NE(conic, nullptr);
            ASSERT_TRUE(conic->isValid());
            seen.insert(conic->typeName().c_str());
            // Standard position at the origin: no cross term, no shift.
            EXPECT_TRUE(MConicSection::isZero(conic->B()));
            // A parabola with its vertex at the origin keeps a linear term, as in y = 2x^2, but
            // has no constant. A centred ellipse or hyperbola is the reverse: no linear terms, but
            // a constant.
            if (conic->typeName() != CString("Parabola")) {
                EXPECT_TRUE(MConicSection::isZero(conic->D()));
                EXPECT_TRUE(MConicSection::isZero(conic->E()));
            } else {
                EXPECT_TRUE(MConicSection::isZero(conic->F()));
            }
        }
        EXPECT_EQ(seen, c.names);
    }
}

// The prompt's and answer's texts of every task and form: which plane
// each is written in, whether it carries the angle, and the cross term.
TEST(RotatedConicsGeneratorTest, EachTaskWritesItsPromptAndAnswerInItsPlanes)
{
    // Each row says what the texts must contain. For task 2 the prompt is in x and y with a cross
    // term and no angle, and the answer is in u and v, names the angle and has lost the cross
    // term.
    const struct
    {
        int task;
        int form;
        bool promptUV;
        bool promptAngle;
        bool promptCross;
        // For task 0 the three answer columns play no part, since the loop moves on after
        // comparing the class name.
        bool answerUV;
        bool answerAngle;
        bool answerCross;
    } cases[] = {
        {0, 1, true, false, true, false, false, false},
        {1, 1, false, true, false, true, false, true},
        {1, 0, false, true, false, true, false, true},
        {2, 1, false, false, true, true, true, false},
        {2, 0, false, false, true, true, true, false},
        {3, 1, true, true, true, false, false, false},
        {3, 0, true, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        auto set = rotatedSet({0, c.form, c.task, 1, 1, 1});
        threadSrand(5 + c.task);
        for (int i = 0; i < 25; ++i) {
            const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
            ASSERT_NE(conic, nullptr);
            const QString prompt = rotatedTyped(set->buildPrompt(*conic));
            const QString answer = rotatedTyped(set->buildAnswer(*conic));
            const auto name = testing::Message() << "task " << c.task << " form " << c.form << ": "
                                                 << prompt.toStdString() << " -> " << answer.toStdString();
            // Read after both texts are built, because building may choose a new angle. The value
            // must be the one that this prompt and answer share.
            const double angle = set->rotationAngle();
            EXPECT_TRUE(angle == 30.0 || angle == 45.0 || angle == 60.0) << name;
            EXPECT_EQ(prompt.contains(QLatin1Char('u')), c.promptUV) << name;
            // Looking for x as well as u catches a text that mixes the two planes, which a test
            // for one letter would miss.
            EXPECT_EQ(prompt.contains(QLatin1Char('x')), !c.promptUV) << name;
            EXPECT_EQ(prompt.contains(QStringLiteral("THETA")), c.promptAngle) << name;
            EXPECT_EQ(prompt.contains(QStringLiteral("xy")) || prompt.contains(QStringLiteral("uv")), c.promptCross)
                << name;
            // The answer to a classifying question is just the name of the class, with no
            // variables or angle to look for.
            if (c.task == 0) {
                EXPECT_EQ(answer, conic->typeName().toQString()) << name;
                continue;
            }
            EXPECT_EQ(answer.contains(QLatin1Char('u')), c.answerUV) << name;
            EXPECT_EQ(answer.contains(QLatin1Char('x')), !c.answerUV) << name;
            EXPECT_EQ(answer.contains(QStringLiteral("THETA")), c.answerAngle) << name;
            EXPECT_EQ(answer.contains(QStringLiteral("xy")) || answer.contains(QStringLiteral("uv")), c.answerCross)
                << name;
            // The angle stands in the prompt for tasks 1 and 3 and in the answer for task 2, so
            // the search goes to whichever text carries it. 30.0 is looked for as "30".
            if (c.promptAngle || c.answerAngle) {
                const QString shown = QString::number(int(angle));
                EXPECT_TRUE((c.promptAngle ? prompt : answer).contains(shown)) << name;
            }
        }
    }
}

// The equations the type prints are those of one curve: turning the
// conic by the angle and back gives its own coefficients exactly, and the
// equation given to eliminate the cross term loses it at the angle.
TEST(RotatedConicsGeneratorTest, TurningByTheAngleAndBackGivesTheConicExactly)
{
    auto set = rotatedSet(kRotatedDefaults);
    threadSrand(17);
    for (int i = 0; i < 30; ++i) {
        const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
        ASSERT_NE(conic, nullptr);
        for (double angle : {30.0, 45.0, 60.0}) {
            const std::unique_ptr<MConicSection> given = Generator::rotatedBy(*conic, -angle);
            // Turning creates a cross term of size |A - C| times the sine of twice the angle. With
            // A = 4 and C = 9 at 45 degrees that is 5. It would vanish only for equal A and C, as
            // in a circle, which is not among the drawn classes.
            EXPECT_FALSE(MConicSection::isZero(given->B())) << angle;
            const std::unique_ptr<MConicSection> back = Generator::rotatedBy(*given, angle);
            EXPECT_TRUE(MConicSection::isZero(back->B())) << angle;
            // Equal up to the common factor normalisation divides out.
            const auto before = rotatedNumbers(*conic);
            const auto after = rotatedNumbers(*back);
            // NaN means that no ratio is known yet. The first coefficient that is not zero sets it
            // and the others must follow: 4, 9, -36 coming back as 8, 18, -72 sets 2 from the
            // first pair, and 18 and -72 then agree.
            double ratio = NAN;
            for (size_t k = 0; k < before.size(); ++k) {
                // A zero coefficient cannot give a ratio, since that would divide by zero, so it
                // only has to come back as zero within the tolerance.
                if (std::fabs(before[k]) < 1e-12) {
                    EXPECT_NEAR(after[k], 0.0, 1e-9) << angle;
                    continue;
                }
                if (std::isnan(ratio))
                    ratio = after[k] / before[k];
                EXPECT_NEAR(after[k], ratio * before[k], 1e-9) << angle;
            }
        }
    }
}

TEST(RotatedConicsGeneratorTest, ConicClassesAnswerTheNamesTheTypeCallsThem)
{
    const MParabola parabola(8, 50, true, false, true, false);
    const MEllipse ellipse(MOrderedPair(MExpression(0), MExpression(0)), MExpression(3), MExpression(2));
    const MHyperbola hyperbola(MOrderedPair(MExpression(0), MExpression(0)), MExpression(2), MExpression(1), 1);
    // No option draws a circle, but one can arise as a wrong answer to a hyperbola, so it needs
    // its name and its copy as well.
    const MConicCircle circle(MOrderedPair(MExpression(0), MExpression(0)), MExpression(4));
    const struct
    {
        const MConicSection* conic;
        const char* name;
    } cases[] = {{&parabola, "Parabola"}, {&ellipse, "Ellipse"}, {&hyperbola, "Hyperbola"}, {&circle, "Circle"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.conic->typeName(), CString(c.name));
        for (bool uv : {false, true}) {
            EXPECT_EQ(c.conic->generalFormEquation(uv).left, c.conic->generalForm(uv).left) << c.name;
        }
        // The copy is made through a reference to the base class and must still be of the
        // original's own class, which the name reveals.
        const std::unique_ptr<MConicSection> copy = Generator::copyOf(*c.conic);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->typeName(), CString(c.name));
    }
}

TEST(RotatedConicsGeneratorTest, ClassifyingOffersTheOtherThreeNamesAndShowsAtMostFour)
{
    // The preferences outlive this test, so the number of choices is kept here and put back after
    // the last question.
    const int kept = currentPreferences().numChoices;
    for (int preference : {3, 4, 5}) {
        livePreferencesForTesting().numChoices = preference;
        auto set = rotatedSet({1, 1, 0, 1, 1, 1});
        threadSrand(23);
        for (int i = 0; i < 12; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->numChoicesAvailable(), 4);
            // Only four names exist, so preferences of 3, 4 and 5 show 3, 4 and 4 choices.
            EXPECT_EQ(question->numChoicesShown(), std::min(preference, 4));
            std::set<QString> names;
            for (int k = 0; k < 4; ++k)
                names.insert(rotatedTyped(*question->choice(k)));
            // Four choices that fill a set of four names also prove that no name is offered twice.
            EXPECT_EQ(names, (std::set<QString>{QStringLiteral("Parabola"), QStringLiteral("Circle"),
                                                 QStringLiteral("Ellipse"), QStringLiteral("Hyperbola")}));
            // The circle serves only as a wrong choice, because the flags cover just the other
            // three classes.
            EXPECT_NE(rotatedTyped(*question->choice(question->correctIndex())), QStringLiteral("Circle"));
            EXPECT_EQ(question->spaceAfter(), Generator::kSpacing);
        }
    }
    livePreferencesForTesting().numChoices = kept;
}

TEST(RotatedConicsGeneratorTest, DirectionsFollowTheTaskAndAskForStandardFormOnlyWhereItIsWritten)
{
    const struct
    {
        int task;
        int form;
        const char* start;
        // Form 0 is standard form, but it earns the extra sentence only in tasks 2 and 3.
        // Classifying writes no equation as its answer, and task 1 keeps the same directions
        // although its form is 0 here.
        bool standardSentence;
    } cases[] = {
        {0, 0, "Classify each conic section.", false},
        {1, 0, "Transform each equation from the [xy]-plane to the rotated [uv]-plane.", false},
        {2, 1, "Eliminate the cross-product term", false},
        {2, 0, "Eliminate the cross-product term", true},
        {3, 1, "Transform each equation from the rotated [uv]-plane to the [xy]-plane.", false},
        {3, 0, "Transform each equation from the rotated [uv]-plane to the [xy]-plane.", true},
    };
    for (const auto& c : cases) {
        auto set = rotatedSet({0, c.form, c.task, 1, 1, 1});
        threadSrand(29);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const QString directions = set->effectiveDirections().toQString();
        // Only the start is compared, because the directions for task 2 run on after these words
        // and the sentence on standard form may follow.
        EXPECT_TRUE(directions.startsWith(QString::fromUtf8(c.start))) << directions.toStdString();
        EXPECT_EQ(directions.endsWith(QStringLiteral("  Write the equation in standard form.")), c.standardSentence)
            << directions.toStdString();
        EXPECT_EQ(question->numberSuffix().toQString(), directions);
        EXPECT_EQ(set->description(), CString("Rotations of Conic Sections"));
    }
}

TEST(RotatedConicsGeneratorTest, WrongChoicesAreOtherConicsAndEliminatingKeepsTheAngle)
{
    for (int task : {1, 2, 3}) {
        // Each set draws a single class, so the wrong choices must come from enough different
        // conics even when the flags leave no variety. The hyperbolas are also written in standard
        // form, the other two in form 1.
        const Values hyperbolas{1, 0, task, 0, 0, 1};
        const Values ellipses{1, 1, task, 0, 1, 0};
        const Values parabolas{1, 1, task, 1, 0, 0};
        for (const Values& options : {hyperbolas, ellipses, parabolas}) {
            auto set = rotatedSet(options);
            threadSrand(31 + task);
            for (int i = 0; i < 8; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << task;
                EXPECT_EQ(question->numChoicesAvailable(), 5);
                EXPECT_FALSE(question->hasDuplicateChoices(false));
                const QString angle = QStringLiteral("THETA = ") + QString::number(int(set->rotationAngle()))
                                    + QStringLiteral("DEGREES");
                // All five choices are checked, the right one included. In task 2 they share one
                // angle, so the angle cannot give the answer away; in tasks 1 and 3 it belongs to
                // the prompt and must be absent here.
                for (int k = 0; k < 5; ++k) {
                    const QString text = rotatedTyped(*question->choice(k));
                    EXPECT_EQ(text.contains(angle), task == 2) << text.toStdString();
                }
            }
        }
    }
}

TEST(RotatedConicsGeneratorTest, SameConicAtAnotherAngleHasTheSameSignature)
{
    auto set = rotatedSet({0, 1, 1, 0, 1, 0});
    threadSrand(37);
    const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
    ASSERT_NE(conic, nullptr);
    std::set<QString> prompts;
    std::set<std::array<int, 3>> hashes;
    // The same conic is built again and again, so the differing texts come from the angle. The
    // hashes come from the conic's coefficients, which building a prompt or an answer must leave
    // unchanged.
    for (int i = 0; i < 20; ++i) {
        prompts.insert(rotatedTyped(set->buildPrompt(*conic)) + rotatedTyped(set->buildAnswer(*conic)));
        int h1 = 0, h2 = 0, h3 = 0;
        conic->hashCoefficients(h1, h2, h3);
        hashes.insert({h1, h2, h3});
    }
    EXPECT_GT(prompts.size(), size_t(1));
    EXPECT_EQ(hashes.size(), size_t(1));
}

TEST(RotatedConicsGeneratorTest, ATaskOutOfRangeInTheLiveOptionsFailsTheQuestionInsteadOfSearchingForever)
{
    auto set = rotatedSet({1, 1, 1, 1, 1, 1});
    // Writes the task straight into the live options, past the clamping that a load applies. The
    // set was first built with the valid task 1.
    set->options()->studentTask = 7;
    threadSrand(41);
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // Drawing a conic does not depend on the task, so it still works and provides the input for
    // the two checks below: an empty answer, and a wrong choice that is refused.
    const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
    ASSERT_NE(conic, nullptr);
    EXPECT_EQ(set->buildAnswer(*conic).itemCount(), 0);
    MMathList choice;
    EXPECT_FALSE(set->buildWrongChoice(*conic, choice));
}

// A quarter of the wrong answers of a hyperbola come from the ellipse (or
// circle) of its semi-axes, and of an ellipse from the hyperbola of its
// semi-axes: in standard form only a hyperbola writes a difference.
TEST(RotatedConicsGeneratorTest, AQuarterOfTheWrongAnswersTakeTheOtherClassOfTheSameSemiAxes)
{
    const struct
    {
        Values options;
        bool hyperbolas;
    } cases[] = {{{1, 0, 3, 0, 0, 1}, true}, {{1, 0, 3, 0, 1, 0}, false}};
    for (const auto& c : cases) {
        auto set = rotatedSet(c.options);
        threadSrand(43);
        int otherClass = 0;
        constexpr int kDraws = 800;
        for (int i = 0; i < kDraws; ++i) {
            const std::unique_ptr<MConicSection> conic = set->drawRandomConic();
            ASSERT_NE(conic, nullptr);
            MMathList choice;
            ASSERT_TRUE(set->buildWrongChoice(*conic, choice));
            // A subtracted term is typed as a sum with a factor of -1, so this piece of text marks
            // a hyperbola in standard form.
            const bool difference = rotatedTyped(choice).contains(QStringLiteral("(-1 ("));
            // Counts the choices whose class differs from the drawn one: for hyperbolas a text
            // without a difference, for ellipses a text with one.
            otherClass += difference != c.hyperbolas ? 1 : 0;
        }
        // A quarter of 800 is 200, and the limits are 136 and 264, wide enough for chance. The
        // product is formed before the division, because 17 / 100 alone would be 0 in integers.
        EXPECT_GT(otherClass, kDraws * 17 / 100) << c.hyperbolas;
        EXPECT_LT(otherClass, kDraws * 33 / 100) << c.hyperbolas;
    }
}

} // namespace rotatedconicsgeneratortest
