// Complex numbers in polar form: the numbers each kind draws, answers that
// are the rectangular computation with polar angles in one turn, wrong
// answers that are never the answer's number written another way, blank
// graphs, signatures, the texts, the variants and the records it refuses.

#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/polar/MPolarComplexNumbersGenerator.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace polarcomplextest {

using Set = MPolarComplexNumbersGenerator;
using Fields = MPolarComplexNumbersOptionFields;
using Complex = std::complex<double>;

// Opens the generator's protected state and runs single builds, so that a test can look at the
// numbers, candidates and signature of one problem without going through generateQuestion.
class PolarComplexProbe : public MPolarComplexNumbersGenerator
{
public:
    void setOptions(int kind, int given, int answer, int units, bool graph = false)
    {
        questionKind = kind;
        givenForm = given;
        answerForm = answer;
        unitsChoice = units;
        provideBlankGraph = graph;
        // A build takes its options from the panel, not from the fields above: further down, a
        // kind of 9 set on the panel alone is enough to make build fail. Without this push the
        // build would use the panel's earlier values.
        pushOptions();
    }
    // Runs buildQuestion once from clean output and returns false if the generator asked for a
    // restart. With keep true the build varies the problem already held, which is how wrong
    // answers arise; the stored numbers are therefore not reset here, just the lists, parameters,
    // candidates and the restart flag.
    bool build(bool keep = false)
    {
        m_prompt.removeAll();
        m_answer.removeAll();
        m_params.fill(0);
        m_restartRequested = false;
        clearCandidates();
        // Graphing attaches its work and answer shapes to the question, so each build gets a new
        // one. A reused question could still carry the shapes of the build before.
        m_question = std::make_unique<MExpQuestion>();
        buildQuestion(keep);
        return !m_restartRequested;
    }
    const MMathList& answerList() const { return m_answer; }
    const std::array<int, 6>& params() const { return m_params; }
    const MExpQuestion& question() const { return *m_question; }
    int choiceSource() const { return m_choiceSource; }
    using MPolarComplexNumbersGenerator::setDefaultDirections;
};

// Gives the number as a std::complex, the independent arithmetic the results are measured against.
// A number that does not evaluate is recorded as a failure, but the caller still goes on with the
// returned value.
Complex valueOf(const MComplexNumber& z)
{
    Complex value;
    EXPECT_TRUE(Set::valueOf(z, value));
    return value;
}

// The angle comes back in degrees even when the question is written in radians, so the range
// checks below can use 360 throughout.
double angleOf(const MComplexNumber& z)
{
    double degrees = 0.0;
    EXPECT_TRUE(z.parts().angle.evaluate(&degrees));
    return degrees;
}

// True for multiples of 30 or 45 degrees. std::remainder measures the signed distance to the
// nearest multiple, so a rounding error on either side of it is accepted. For 135 the distance to
// a multiple of 45 is 0, which passes; 75 is 15 away from a multiple of both and fails.
bool isSpecial(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return std::abs(std::remainder(d, 30.0)) < 1e-9 || std::abs(std::remainder(d, 45.0)) < 1e-9;
}

TEST(PolarComplexNumbersTest, ConvertAndRootUsePolarNumbersAndRootsNeverHaveARealRadicand)
{
    for (int kind : {Fields::Convert, Fields::Root}) {
        for (int given : {0, 1, 2}) {
            PolarComplexProbe set;
            set.setOptions(kind, given, Fields::AnswerRectangular, Fields::EitherUnits);
            for (int seed = 1; seed <= 80; ++seed) {
                SCOPED_TRACE(testing::Message() << kind << " given " << given << " seed " << seed);
                // Seeding before each build makes the draw repeatable, and the trace above names
                // the combination and seed to run again when a check fails.
                threadSrand(uint32_t(seed));
                ASSERT_TRUE(set.build());
                ASSERT_TRUE(set.firstNumber.isPolar());
                EXPECT_TRUE(isSpecial(angleOf(set.firstNumber)));
                double r = 0.0;
                ASSERT_TRUE(set.firstNumber.modulus().evaluate(&r));
                // The modulus lies between √2 and 6. The square is compared because moduli may be
                // radicals: 1 + i has √2, whose square is 2 up to rounding, hence the tolerance on
                // both bounds.
                EXPECT_GE(r * r, 2.0 - 1e-9);
                EXPECT_LE(r * r, 36.0 + 1e-9);
                if (kind == Fields::Root) {
                    EXPECT_FALSE(set.firstNumber.isReal());
                    EXPECT_GE(set.powerIndex, 2);
                    EXPECT_LE(set.powerIndex, 5);
                    // Each root stands on its own line, and a nonzero number has exactly as many
                    // nth roots as the index says: a powerIndex of 4 needs four lines.
                    EXPECT_EQ(set.answerList().lineCount(), set.powerIndex);
                } else {
                    // The answer is in the other form, whatever "Answer in" says.
                    EXPECT_EQ(set.answerPolar, 1 - set.promptPolar);
                }
            }
        }
    }
}

TEST(PolarComplexNumbersTest, ArithmeticAgreesWithTheRectangularComputationAndPolarAnglesStayInOneTurn)
{
    for (int kind : {Fields::Multiply, Fields::Divide, Fields::Power}) {
        PolarComplexProbe set;
        set.setOptions(kind, Fields::GivenEither, Fields::AnswerSameAsGiven, Fields::EitherUnits);
        for (int seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << kind << " seed " << seed);
            threadSrand(uint32_t(seed));
            ASSERT_TRUE(set.build());
            const Complex z1 = valueOf(set.firstNumber);
            // Evaluated for powers too, although it takes no part in their result, so the second
            // number has to be one that evaluates for each of the three kinds.
            const Complex z2 = valueOf(set.secondNumber);
            // The first factor, dividend or base must not be a real number.
            EXPECT_GT(std::abs(z1.imag()), 1e-9);
            MComplexNumber result = kind == Fields::Multiply ? set.firstNumber.multiply(set.secondNumber)
                                  : kind == Fields::Divide   ? set.firstNumber.divide(set.secondNumber)
                                                             : set.firstNumber.power(set.powerIndex);
            // Multiplying adds angles and dividing subtracts them, so a raw result can leave the
            // turn: 240 + 210 is 450 degrees, which becomes 90, and 30 − 120 is −90, which becomes
            // 270. The comparison below also shows that the reduction leaves the value unchanged.
            result = Set::withAngleInOneTurn(result);
            const Complex expected = kind == Fields::Multiply ? z1 * z2
                                   : kind == Fields::Divide   ? z1 / z2
                                                              : std::pow(z1, set.powerIndex);
            // The tolerance grows with the size of the result, since rounding in a power does too.
            // An expected size of 7776 allows about 7.8e-6, while results below 1 are held to
            // 1e-9.
            EXPECT_LT(std::abs(valueOf(result) - expected), 1e-9 * std::max(1.0, std::abs(expected)));
            if (result.isPolar()) {
                EXPECT_GE(angleOf(result), 0.0);
                // The turn is half open: an angle of 0 is allowed, but 360 must have been written
                // as 0.
                EXPECT_LT(angleOf(result), 360.0);
            }
        }
    }
}

TEST(PolarComplexNumbersTest, AnglesInDegreesCarryTheSignAndRootsThatAreNoWholeDegreeAreDecimals)
{
    PolarComplexProbe set;
    set.setOptions(Fields::Root, Fields::GivenPolar, Fields::AnswerPolar, Fields::Degrees);
    // Collected over all seeds, since many draws divide evenly. With angles that are multiples of
    // 30 or 45, the indices 3 and 5 give whole degrees, while 2 and 4 can give decimals: 45/2 is
    // 22.5 and 45/4 is 11.25.
    bool sawDecimal = false;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const std::string typed = set.answerList().typedText().c_str();
        // One sign per angle: cos and sin of each root.
        size_t signs = 0;
        // The search resumes one character after the start of the last match, which moves it past
        // that match and ends the loop once none is left.
        for (size_t at = typed.find("DEGREES"); at != std::string::npos; at = typed.find("DEGREES", at + 1))
            ++signs;
        // Fifth roots, for example, need ten signs: five lines with one cosine and one sine each.
        EXPECT_EQ(signs, size_t(2 * set.powerIndex)) << typed;
        // No fraction bar may follow the degree sign or stand before a space, so half of 45
        // degrees has to read 22.5 and not as a quotient.
        EXPECT_EQ(typed.find("DEGREES /"), std::string::npos) << typed;
        EXPECT_EQ(typed.find("/ "), std::string::npos) << typed;
        sawDecimal = sawDecimal || typed.find(".5DEGREES") != std::string::npos
                  || typed.find(".25DEGREES") != std::string::npos || typed.find(".75DEGREES") != std::string::npos;
    }
    EXPECT_TRUE(sawDecimal);
    // Radians carry no degree sign.
    set.setOptions(Fields::Root, Fields::GivenPolar, Fields::AnswerPolar, Fields::Radians);
    threadSrand(3);
    ASSERT_TRUE(set.build());
    EXPECT_EQ(std::string(set.answerList().typedText().c_str()).find("DEGREES"), std::string::npos);
}

TEST(PolarComplexNumbersTest, NoWrongChoiceIsTheAnswersNumber)
{
    for (int kind = 0; kind < Fields::kKindCount; ++kind) {
        for (int answer : {Fields::AnswerRectangular, Fields::AnswerPolar}) {
            PolarComplexProbe set;
            set.setOptions(kind, Fields::GivenEither, answer, Fields::EitherUnits);
            set.setMultipleChoice(1);
            // setOptions has already pushed, but before the multiple choice setting was made. The
            // second push brings the panel up to date before the question is generated.
            set.pushOptions();
            for (int seed = 1; seed <= 25; ++seed) {
                SCOPED_TRACE(testing::Message() << kind << " answer " << answer << " seed " << seed);
                threadSrand(uint32_t(seed));
                std::unique_ptr<MExpQuestion> q = set.generateQuestion();
                ASSERT_TRUE(q);
                // The loop below compares each pair of choices, not just each wrong one with the
                // answer, so two wrong choices that are equal to each other fail as well.
                const int count = q->numChoicesAvailable();
                ASSERT_GE(count, 4);
                for (int i = 0; i < count; ++i)
                    for (int j = i + 1; j < count; ++j)
                        EXPECT_FALSE(q->choice(i)->equals(*q->choice(j))) << i << " " << j;
            }
        }
    }
    // A rebuild whose answer has the answer's value is refused, in any form.
    PolarComplexProbe set;
    set.setOptions(Fields::AbsoluteValue, Fields::GivenPolar, Fields::AnswerPolar, Fields::Degrees);
    threadSrand(5);
    ASSERT_TRUE(set.build());
    // A copy is needed because each rebuild below may replace firstNumber. The 400 rebuilds are
    // measured against this one answer, not against the rebuild before them.
    const MComplexNumber answerNumber = set.firstNumber;
    int refused = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        threadSrand(uint32_t(seed));
        if (!set.build(true)) {
            ++refused;
            continue;
        }
        // The moduli are compared as numbers, so two ways of writing one value count as the same.
        double a = 0.0, b = 0.0;
        ASSERT_TRUE(set.firstNumber.modulus().evaluate(&a));
        ASSERT_TRUE(answerNumber.modulus().evaluate(&b));
        EXPECT_GT(std::abs(a - b), 1e-9);
    }
    // Without at least one refusal the loop would not show that a rebuild with the answer's value
    // is turned down.
    EXPECT_GT(refused, 0);
}

TEST(PolarComplexNumbersTest, TheAbsoluteValueDecoyIsNeverTheAnswer)
{
    // 3i: √|0 − 9| is 3, the absolute value itself.
    PolarComplexProbe set;
    set.setOptions(Fields::AbsoluteValue, Fields::GivenRectangular, Fields::AnswerRectangular, Fields::Degrees);
    int decoys = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        threadSrand(uint32_t(seed));
        ASSERT_TRUE(set.build());
        const Complex z = valueOf(set.firstNumber);
        const bool onAxis = std::abs(z.real()) < 1e-12;
        // With equal parts the decoy is zero, as for 2 + 2i, where √|4 − 4| is 0, so none is
        // offered there either. Elsewhere it is a usable wrong answer: 1 + 2i gives √|1 − 4| = √3
        // beside the true √5.
        if (onAxis || std::abs(std::abs(z.real()) - std::abs(z.imag())) < 1e-12)
            EXPECT_EQ(set.candidateCount(), 0) << z;
        else
            decoys += set.candidateCount();
    }
    // Keeps the test from passing with a generator that offers no decoys at all, since the zero
    // counts above would then hold for nothing.
    EXPECT_GT(decoys, 100);
}

// The decoy √|a² − b²| can be the absolute value of a rebuilt problem too:
// 2√2 cis 240° offers √|2 − 6| = 2 beside the modulus 2 of another number.
// The question shows every value once, as the builder makes it.
TEST(PolarComplexNumbersTest, AbsoluteValueChoicesShowEveryValueOnce)
{
    for (int given : {Fields::GivenRectangular, Fields::GivenPolar}) {
        PolarComplexProbe set;
        set.setOptions(Fields::AbsoluteValue, given, Fields::AnswerRectangular, Fields::Degrees);
        set.setMultipleChoice(1);
        set.pushOptions();
        for (int seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "given " << given << " seed " << seed);
            threadSrand(uint32_t(seed));
            std::unique_ptr<MExpQuestion> q = set.generateQuestion();
            ASSERT_TRUE(q);
            // Holds the values of the choices already seen in this question. Comparing numbers
            // finds a repeated value even when the two texts differ.
            std::vector<double> values;
            for (int i = 0; i < q->numChoicesAvailable(); ++i) {
                const MMathList* choice = q->choice(i);
                // The answer and rebuilt answers stand on the one line of a
                // stack; the decoy may stand alone.
                const MMathObject* item = choice->itemCount() == 1 ? choice->itemAt(0) : nullptr;
                const auto* lines = item ? item->payloadAs<MVerticalList>() : nullptr;
                // Unwraps a stack with a single line to reach its expression. A choice with
                // several items, another payload or more lines is read as it stands, so the null
                // check on item and lines has to come first.
                const MMathList& run = lines && lines->lineCount() == 1 ? lines->line(0) : *choice;
                const MExpression* expression = run.singleExpression();
                // Stops the test when a choice is not one plain expression, because the evaluation
                // below would go through a null pointer.
                ASSERT_NE(expression, nullptr) << choice->typedText().c_str();
                double value = 0.0;
                ASSERT_TRUE(expression->evaluate(&value));
                for (double earlier : values)
                    EXPECT_GT(std::abs(value - earlier), 1e-9) << choice->typedText().c_str();
                values.push_back(value);
            }
        }
    }
}

TEST(PolarComplexNumbersTest, GraphsGiveABlankGridAndARedPointOnlyWhenAsked)
{
    for (bool blank : {false, true}) {
        for (int answer : {Fields::AnswerRectangular, Fields::AnswerPolar}) {
            PolarComplexProbe set;
            set.setOptions(Fields::Graph, Fields::GivenEither, answer, Fields::Radians, blank);
            for (int seed = 1; seed <= 10; ++seed) {
                SCOPED_TRACE(testing::Message() << blank << " " << answer << " seed " << seed);
                threadSrand(uint32_t(seed));
                ASSERT_TRUE(set.build());
                EXPECT_TRUE(set.answerList().containsFigure());
                // Four wrong graphs, each more than 2 from the others.
                EXPECT_EQ(set.candidateCount(), 4);
                // Without the option the question carries neither shape, and the figure then
                // stands in the answer list alone. Continuing here also keeps the checks below
                // from using null shapes.
                if (!blank) {
                    EXPECT_EQ(set.question().workShape(), nullptr);
                    EXPECT_EQ(set.question().answerShape(), nullptr);
                    continue;
                }
                ASSERT_NE(set.question().workShape(), nullptr);
                ASSERT_NE(set.question().answerShape(), nullptr);
                // The student's grid must not hold the plotted point, as that would give the
                // answer away.
                EXPECT_EQ(set.question().workShape()->findElement(CString("Complex Point")), nullptr);
                const MShape* key = set.question().answerShape();
                // The key holds the point and nothing else, so elementAt(0) below is that point.
                // Its style must be the key colour at full opacity.
                ASSERT_EQ(key->elementCount(), 1);
                const auto* point = dynamic_cast<const MPointElement*>(key->elementAt(0));
                ASSERT_NE(point, nullptr);
                EXPECT_EQ(point->style().colorRef(), Set::kKeyColour);
                EXPECT_EQ(point->style().alpha(), 255);
            }
        }
    }
}

TEST(PolarComplexNumbersTest, SignaturesFollowTheKindTheGivenFormAndTheFirstNumberOnly)
{
    PolarComplexProbe set;
    set.setOptions(Fields::Multiply, Fields::GivenPolar, Fields::AnswerPolar, Fields::Degrees);
    threadSrand(11);
    ASSERT_TRUE(set.build());
    const std::array<int, 6> first = set.params();
    EXPECT_EQ(first[0], 310);
    EXPECT_EQ(first[1], set.firstNumber.hash());
    // Kept so that the draw of another second number can be seen to leave the first one, and with
    // it the hash in the signature, unchanged.
    const MComplexNumber kept = set.firstNumber;
    // Another second factor leaves the signature as it was.
    set.secondNumber.randomPolar(6);
    EXPECT_EQ(kept.hash(), set.firstNumber.hash());
    // build fills the parameters with zeros first, so a value other than 0 in these slots would
    // have been written by the generator. The second factor must leave no trace there.
    for (int k = 2; k < 6; ++k)
        EXPECT_EQ(first[size_t(k)], 0);
}

TEST(PolarComplexNumbersTest, DirectionsAndDescriptionsFollowTheKindAndForms)
{
    struct Row
    {
        int kind, given, answer;
        const char* description;
        const char* directions;
    };
    // The numbers are kind, given form and answer form. Given 0 is rectangular, 1 polar and 2
    // either; answer 0 is rectangular, 1 polar and 2 the same as given. Converting takes its
    // wording from the given form alone: given 0 asks for polar form although the answer option
    // says rectangular.
    const Row rows[] = {
        {0, 2, 2, "Complex Numbers: Absolute Value", "Find the absolute value."},
        {1, 0, 2, "Complex Numbers: Graphing", "Plot each point in the complex plane using rectangular coordinates."},
        {1, 2, 1, "Complex Numbers: Graphing", "Plot each point in the complex plane using polar coordinates."},
        {2, 0, 0, "Complex Numbers: Rectangular \xE2\x86\x92 Polar", "Write each in polar form."},
        {2, 1, 1, "Complex Numbers: Polar \xE2\x86\x92 Rectangular", "Write each in rectangular form."},
        {2, 2, 0, "Complex Numbers: Converting Forms",
         "Convert numbers in rectangular form to polar form and numbers in polar form to rectangular form."},
        {3, 1, 2, "Complex Numbers: Multiplying", "Simplify.  Write your answer in polar form."},
        {4, 2, 0, "Complex Numbers: Dividing", "Simplify.  Write your answer in rectangular form."},
        {5, 2, 2, "Complex Numbers: Powers",
         "Simplify.  Write your answer in rectangular form when rectangular form is given and in polar form when "
         "polar form is given."},
    };
    for (const Row& row : rows) {
        PolarComplexProbe set;
        set.setOptions(row.kind, row.given, row.answer, Fields::EitherUnits);
        set.setDefaultDirections();
        EXPECT_EQ(set.description(), CString(row.description)) << row.kind;
        EXPECT_EQ(set.directions(), CString(row.directions)) << row.kind;
    }
    PolarComplexProbe roots;
    roots.setOptions(Fields::Root, Fields::GivenPolar, Fields::AnswerSameAsGiven, Fields::Degrees);
    roots.setDefaultDirections();
    EXPECT_EQ(roots.description(), CString("Complex Numbers: Roots"));
    // Just the end of the sentence is compared, so the words before "th roots" are left open here.
    EXPECT_NE(std::string(roots.directions().c_str()).find("th roots.  Write your answers in polar form."),
              std::string::npos);
}

// The type's own part of a record.
QByteArray polarComplexRecord(int schema, int multipleChoice, int byte, int given, int answer, int units, int kind)
{
    // The order and widths must match what serialize reads: integers throughout, except for the
    // single byte of the blank graph after the multiple choice setting. Nothing is checked on
    // writing, which lets the tests make records with values out of range.
    return storeToBytes([&](CArchive& ar) {
        ar.writeInt(schema);
        ar.writeInt(multipleChoice);
        ar.writeByte(uint8_t(byte));
        ar.writeInt(given);
        ar.writeInt(answer);
        ar.writeInt(units);
        ar.writeInt(kind);
    });
}

// Takes the record of a default set and overwrites its tail with the given part. This relies on
// the type's own part coming last and having the same length as the replacement; the base class's
// part in front stays valid.
QByteArray polarComplexBytesWith(const QByteArray& own)
{
    Set saved;
    QByteArray bytes = serializedBytes(saved);
    bytes.replace(bytes.size() - own.size(), own.size(), own);
    return bytes;
}

TEST(PolarComplexNumbersTest, RecordsOutOfRangeAreRefusedAndChangeNothing)
{
    struct Row
    {
        int multipleChoice, given, answer, units, kind;
    };
    // The pairs of rows step just outside each range: 0 to 1 for multiple choice, 0 to 2 for the
    // forms and units, 0 to 6 for the kind. In the last row the values before the kind are in
    // range, and the kind is read last, so a load that stored values as it read them could already
    // have changed the target.
    const Row rows[] = {{2, 0, 0, 0, 0},  {-1, 0, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, -1, 0, 0, 0},
                        {0, 0, 3, 0, 0},  {0, 0, -1, 0, 0}, {0, 0, 0, 3, 0}, {0, 0, 0, -1, 0},
                        {0, 0, 0, 0, 7},  {0, 0, 0, 0, -1}, {0, 1, 2, 1, 99}};
    for (const Row& row : rows) {
        QByteArray bytes =
            polarComplexBytesWith(polarComplexRecord(1, row.multipleChoice, 1, row.given, row.answer, row.units, row.kind));
        Set target;
        // Divide is the kind of none of the records, so a refused load that still wrote the kind
        // would be noticed, on the set and on its panel alike.
        target.questionKind = Fields::Divide;
        target.unitsChoice = Fields::Radians;
        target.pushOptions();
        CArchive ar(&bytes, CArchive::Load);
        EXPECT_THROW(target.serialize(ar), MArchiveValueOutOfRange) << row.kind;
        EXPECT_EQ(target.questionKind, Fields::Divide);
        EXPECT_EQ(target.unitsChoice, Fields::Radians);
        EXPECT_EQ(target.options()->questionKind, Fields::Divide);
    }
    QByteArray future = polarComplexBytesWith(polarComplexRecord(2, 0, 0, 0, 0, 0, 0));
    Set target;
    CArchive ar(&future, CArchive::Load);
    // A newer schema has an exception of its own, apart from the one for a value out of range; the
    // other values in this record are valid.
    EXPECT_THROW(target.serialize(ar), MLoadingFutureVersionException);
    // A panel member set out of range directly builds nothing and pulls nothing.
    PolarComplexProbe set;
    set.options()->questionKind = 9;
    EXPECT_FALSE(set.build());
    EXPECT_FALSE(set.pullOptions());
    // Convert is the kind a new set starts with, so the refused pull has copied nothing from the
    // panel.
    EXPECT_EQ(set.questionKind, Fields::Convert);
}

TEST(PolarComplexNumbersTest, RecordsRoundTripAndVariantsKeepTheStoredKind)
{
    Set saved;
    saved.questionKind = Fields::Graph;
    saved.provideBlankGraph = true;
    saved.givenForm = Fields::GivenPolar;
    saved.answerForm = Fields::AnswerRectangular;
    saved.unitsChoice = Fields::Radians;
    saved.setMultipleChoice(1);
    saved.pushOptions();
    QByteArray bytes = serializedBytes(saved);
    Set loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    // Saving the loaded set again and comparing the bytes covers the stored options that are not
    // checked one by one below.
    EXPECT_EQ(serializedBytes(loaded), bytes);
    EXPECT_TRUE(loaded.provideBlankGraph);
    EXPECT_EQ(loaded.options()->givenForm, Fields::GivenPolar);
    EXPECT_EQ(loaded.multipleChoice(), 1);

    // A blank graph saved with another kind loads as the panel shows it.
    QByteArray convert = polarComplexBytesWith(polarComplexRecord(1, 0, 5, 0, 0, 0, Fields::Convert));
    CArchive convertArchive(&convert, CArchive::Load);
    // The same set is loaded a second time on purpose. It still has the blank graph on from the
    // first record, so the load has to clear it and cannot pass by leaving a default alone.
    loaded.serialize(convertArchive);
    EXPECT_FALSE(loaded.provideBlankGraph);

    struct Variant
    {
        CObject* (*factory)();
        int kind;
        bool blank;
    };
    const Variant variants[] = {
        {&MPolarComplexNumbersAbsoluteValueGenerator::createObject, 0, false},
        {&MPolarComplexNumbersGraphGenerator::createObject, 1, true},
        {&MPolarComplexNumbersConvertGenerator::createObject, 2, false},
        {&MPolarComplexNumbersMultiplyGenerator::createObject, 3, false},
        {&MPolarComplexNumbersDivideGenerator::createObject, 4, false},
        {&MPolarComplexNumbersPowerGenerator::createObject, 5, false},
        {&MPolarComplexNumbersRootGenerator::createObject, 6, false},
    };
    for (const Variant& v : variants) {
        // The factory returns a raw pointer that the caller owns; the unique_ptr releases it at
        // the end of each pass, and set below merely points into it.
        std::unique_ptr<CObject> object(v.factory());
        auto* set = dynamic_cast<Set*>(object.get());
        ASSERT_NE(set, nullptr);
        SCOPED_TRACE(set->runtimeClass()->name().c_str());
        EXPECT_EQ(set->questionKind, v.kind);
        EXPECT_EQ(set->provideBlankGraph, v.blank);
        // The variant's kind must have reached the panel as well, because a build reads its
        // options there.
        EXPECT_EQ(set->options()->questionKind, v.kind);
        // The base's record: a loaded set keeps the stored kind.
        QByteArray stored = polarComplexBytesWith(polarComplexRecord(1, 0, 0, 0, 0, 0, Fields::Root));
        CArchive in(&stored, CArchive::Load);
        set->serialize(in);
        EXPECT_EQ(set->questionKind, Fields::Root);
    }
}

} // namespace polarcomplextest
