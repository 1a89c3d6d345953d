/*
 * Tests the ellipse question generator from stored options to finished questions. Options go in
 * through a configured set or a hand-made archive record, and a fixed random seed makes the draws
 * repeatable. The set holds the ellipse last drawn, so a test reads it back before the next draw
 * and compares it with the prompt, the choices and the signature. Equations and prompts are
 * compared as typed text, dimensions by evaluating their expressions.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MEquationsEllipseZPCGenerator.h"
#include "questiontypes/conics/MEquationsEllipseZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace equationsellipsegeneratortest {

using Generator = MEquationsEllipseZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given kind, answer form, whole numbers,
// centre at origin.
constexpr Values kDefaults = {0, 4, 0, 0, 0};

// Builds a set ready to draw from. The values go through setOptionValues, which must accept them,
// and pushOptions then hands them to the live options that generation reads. The check is an
// EXPECT because a googletest ASSERT can't be used in a function that returns a value.
std::unique_ptr<Generator> ellipseEqSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Makes an archive record with chosen settings, including ones setOptionValues might refuse. A
// default set is serialized, its own settings block is cut off the end, and a new schema number
// and the values are written in its place. This relies on the settings being the last part of the
// record and exactly as long as settingsFingerprint.
QByteArray ellipseEqRecord(const Values& options, int schema = 1)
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

QString ellipseEqTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double ellipseEqNumber(const MExpression& e)
{
    // Starting from NaN means that a value evaluate never wrote fails every comparison instead of
    // passing as 0.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

bool ellipseEqWhole(double v)
{
    // The tolerance absorbs rounding from evaluating roots and fractions in doubles: 4.9999999999
    // counts as whole, 4.5 does not. NaN and infinity are turned away first.
    return std::isfinite(v) && std::fabs(v - std::round(v)) < 1e-9;
}

TEST(EquationsEllipseGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    constexpr Values maximum = {1, 24, 1, 1, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        // One option at a time goes just outside its range while the others keep their defaults,
        // so the refusal can only come from that option. For the given kind the values tried are
        // -1 and 25.
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = ellipseEqRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            // A refused load must leave the settings as they were, with no values from the bad
            // record taken over.
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    // The option values here are valid, so only the schema number 2 can be the reason for the
    // exception.
    QByteArray newer = ellipseEqRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
    // The largest values load.
    QByteArray most = ellipseEqRecord(maximum);
    CArchive mostArchive(&most, CArchive::Load);
    set.serialize(mostArchive);
    EXPECT_EQ(set.optionValues(), maximum);
}

TEST(EquationsEllipseGeneratorTest, EasyQuestionsGiveAStandardFormAtTheOriginAndAskTheBoundedGeneralForm)
{
    // A standard equation is given and the general form asked, with multiple choice, whole numbers
    // and the centre at the origin all on.
    auto set = ellipseEqSet({1, 0, 1, 1, 1});
    threadSrand(5);
    for (int i = 0; i < 25; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MEllipse& e = set->ellipse();
        EXPECT_EQ(ellipseEqNumber(e.centre().x), 0.0);
        EXPECT_EQ(ellipseEqNumber(e.centre().y), 0.0);
        EXPECT_TRUE(ellipseEqWhole(ellipseEqNumber(e.xSemiAxis())));
        EXPECT_TRUE(ellipseEqWhole(ellipseEqNumber(e.ySemiAxis())));
        // The bound is inclusive. Semi-axes 5 and 4 at the origin give 16x² + 25y² - 400 = 0,
        // which just meets it.
        EXPECT_LE(e.maxCoefficient(), 400.0);
        EXPECT_EQ(ellipseEqTyped(question->prompt()), ellipseEqTyped(MMathList(MMathObject(e.standardEquation()))));
        // Together with the prompt check this proves that the question shows one form and that
        // correctIndex points at the other form of the same ellipse.
        EXPECT_EQ(ellipseEqTyped(*question->choice(question->correctIndex())),
                  ellipseEqTyped(MMathList(MMathObject(e.generalEquation()))));
        EXPECT_EQ(question->questionText(), CString("Write the general conic form equation of the ellipse described: "));
        EXPECT_EQ(set->effectiveDirections(),
                  CString("Use the information provided to write the general conic form equation of each ellipse."));
        EXPECT_EQ(set->description(), CString("Ellipse: Finding General Conic Form Given Standard Form"));
        EXPECT_EQ(question->spaceAfter(), 1300);
        EXPECT_EQ(question->signature()[4], 0);
    }
}

TEST(EquationsEllipseGeneratorTest, WholeNumbersWithAFocalDistanceComeFromTheTwoSmallTriples)
{
    // Kinds that show foci, c squared, a focus or the eccentricity, and
    // two that show none (whose semi-axes are whole but need no triple).
    struct FocalCase
    {
        int kind;
        bool triple;
    };
    // In an ellipse the major semi-axis is the hypotenuse, since c² = a² - b². With a = 5 and b =
    // 3 that gives c² = 16 and c = 4, so the triples 3-4-5 and 5-12-13 allow only 5 or 13 for a.
    const FocalCase cases[] = {{4, true}, {10, true}, {15, true}, {21, true}, {24, true}, {3, false}, {13, false}};
    for (const FocalCase& c : cases) {
        auto set = ellipseEqSet({0, c.kind, 0, 1, 0});
        threadSrand(40 + c.kind);
        int notTriple = 0;
        for (int i = 0; i < 30; ++i) {
            // Drawing alone is enough here, as the checks read the ellipse and not a question. The
            // loop stops on a failed draw because the ellipse would then not belong to this round.
            ASSERT_TRUE(set->drawEllipse()) << c.kind;
            const MEllipse& e = set->ellipse();
            const double a = ellipseEqNumber(e.majorSemiAxis());
            const double b = ellipseEqNumber(e.minorSemiAxis());
            const double f = ellipseEqNumber(e.focalDistance());
            EXPECT_TRUE(ellipseEqWhole(a) && ellipseEqWhole(b)) << c.kind;
            EXPECT_TRUE(ellipseEqWhole(ellipseEqNumber(e.centre().x)) && ellipseEqWhole(ellipseEqNumber(e.centre().y)));
            if (c.triple) {
                EXPECT_TRUE(a == 5 || a == 13) << c.kind << " a " << a;
                EXPECT_TRUE(ellipseEqWhole(f)) << c.kind << " c " << f;
            } else if (!ellipseEqWhole(f)) {
                // Semi-axes 3 and 2, for example, give the focal distance √5.
                ++notTriple;
            }
        }
        if (!c.triple) {
            // More than 5 of the 30 draws must miss a triple, which shows that the restriction is
            // not applied to kinds that don't need it.
            EXPECT_GT(notTriple, 5) << c.kind;
        }
    }
}

TEST(EquationsEllipseGeneratorTest, EveryKindWritesItsLinesInOrder)
{
    struct LinesCase
    {
        int kind;
        std::vector<const char*> starts;
    };
    // Kinds 0, 1, 2 and 18 have no row, because they show an equation or a graph instead of
    // captioned lines.
    const LinesCase cases[] = {
        {3, {"Vertices: ", "Co-vertices: "}},
        {4, {"Vertices: ", "Foci: "}},
        {5, {"Foci: ", "Co-vertices: "}},
        {6, {"Foci: ", "Endpoints of major axis: "}},
        {7, {"Foci: ", "Endpoints of minor axis: "}},
        {8, {"Center: ", "Vertex: ", "Focus: "}},
        {9, {"Center: ", "Vertex: ", "Co-vertex: "}},
        {10, {"Center: ", "Vertex: ", "[cc = "}},
        {11, {"Center: ", "Focus: ", "Co-vertex: "}},
        {12, {"Center: ", "Focus: ", ""}},
        {13, {"Center: ", "Height: ", "Width: "}},
        {14, {"Center: ", "[a = ", "[b = ", ""}},
        {15, {"Center at origin", "Focus: ", ""}},
        {16, {"Endpoints of major axis: ", "Endpoints of minor axis: "}},
        {17, {"", "Center: ", "Major axis is ", "Minor axis is "}},
        {19, {"Eccentricity = ", "Vertices: "}},
        {20, {"Eccentricity = ", "Foci: "}},
        {21, {"Eccentricity = ", "Co-vertices: "}},
        {22, {"Eccentricity = ", "Center: ", "Vertex: "}},
        {23, {"Eccentricity = ", "Center: ", "Focus: "}},
        {24, {"Eccentricity = ", "Center: ", "Co-vertex: "}},
    };
    for (const LinesCase& c : cases) {
        auto set = ellipseEqSet({0, c.kind, 0, 0, 0});
        threadSrand(9);
        ASSERT_TRUE(set->drawEllipse());
        const QString prompt = ellipseEqTyped(set->buildGiven());
        const QStringList lines = prompt.split(QStringLiteral("\r\n"));
        // The count is asserted before the loop, which indexes lines by the positions in starts
        // and would run past the end of a shorter prompt.
        ASSERT_EQ(lines.size(), qsizetype(c.starts.size())) << c.kind << " " << prompt.toStdString();
        for (size_t i = 0; i < c.starts.size(); ++i) {
            EXPECT_TRUE(lines[qsizetype(i)].startsWith(QString::fromUtf8(c.starts[i])))
                << c.kind << ": " << lines[qsizetype(i)].toStdString();
        }
    }
}

TEST(EquationsEllipseGeneratorTest, TheInterceptKindIsAlwaysAtTheOriginAndItsInterceptLiesOnItsAxis)
{
    // The centre option is off, so the origin must come from the kind itself.
    auto set = ellipseEqSet({0, 15, 0, 0, 0});
    threadSrand(17);
    std::set<QString> captions;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(set->drawEllipse());
        const MEllipse& e = set->ellipse();
        EXPECT_EQ(ellipseEqNumber(e.centre().x), 0.0);
        EXPECT_EQ(ellipseEqNumber(e.centre().y), 0.0);
        const QString prompt = ellipseEqTyped(set->buildGiven());
        // The intercept is the third line. QStringList::value gives an empty string if there is no
        // such line, so a short prompt fails the checks below instead of reading out of bounds.
        const QString line = prompt.split(QStringLiteral("\r\n")).value(2);
        const bool onX = line.startsWith(QStringLiteral("x-intercept: "));
        // The caption with its colon and space is 13 characters long, so the set gathers captions
        // without their numbers.
        captions.insert(line.left(13));
        // An x-intercept is (±p, 0), a y-intercept (0, ±q).
        EXPECT_TRUE(onX ? line.endsWith(QStringLiteral(", 0)]")) || line.endsWith(QStringLiteral(", 0)"))
                        : line.contains(QStringLiteral("(0, ")))
            << line.toStdString();
    }
    // Both the x and the y caption must turn up in the 40 draws.
    EXPECT_EQ(captions.size(), size_t(2));
}

TEST(EquationsEllipseGeneratorTest, AnyEquationShowsMostlyScrambledEquationsAndOtherwiseTheOtherForm)
{
    for (int form : {0, 1}) {
        auto set = ellipseEqSet({0, 2, form, 0, 0});
        threadSrand(23);
        int scrambled = 0;
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(set->drawEllipse());
            const int kind = set->givenDrawn();
            // With the standard form asked, the alternative to a scrambled equation is kind 1, the
            // general form; with the general form asked it is kind 0.
            EXPECT_TRUE(kind == 2 || kind == (form == 0 ? 1 : 0)) << kind;
            scrambled += kind == 2;
            EXPECT_LE(set->ellipse().maxCoefficient(), 400.0);
        }
        // The accepted band runs from 126 to 174 scrambled equations out of 200.
        EXPECT_GT(scrambled, 125);
        EXPECT_LT(scrambled, 175);
        // The description names the panel's kind whatever was drawn.
        threadSrand(3);
        ASSERT_NE(set->generateQuestion(), nullptr);
        EXPECT_TRUE(set->description().toQString().endsWith(QStringLiteral("Any Equation")))
            << set->description().c_str();
    }
}

TEST(EquationsEllipseGeneratorTest, AGraphedEllipseHasWholeSemiAxesUpToSevenWithinTheWindow)
{
    // Whole numbers are off, so whole semi-axes must come from the graph kind.
    auto set = ellipseEqSet({1, 18, 1, 0, 0});
    threadSrand(31);
    std::set<int> semiAxes;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MEllipse& e = set->ellipse();
        for (const MExpression& s : {e.xSemiAxis(), e.ySemiAxis()}) {
            const double v = ellipseEqNumber(s);
            EXPECT_TRUE(ellipseEqWhole(v) && v >= 1 && v <= 7) << v;
            // Rounding comes before the conversion to int, which would otherwise turn 2.9999999999
            // into 2.
            semiAxes.insert(int(std::lround(v)));
        }
        EXPECT_TRUE(e.fitsInRange(8));
        EXPECT_EQ(question->prompt().itemCount(), 1);
        EXPECT_EQ(question->signature()[4], 18);
        EXPECT_LE(e.maxCoefficient(), 400.0);
    }
    // At least five of the seven possible lengths must appear, so a draw stuck on a few sizes
    // fails.
    EXPECT_GE(semiAxes.size(), size_t(5));
}

TEST(EquationsEllipseGeneratorTest, WrongChoicesAreOtherEllipsesAndTheSignatureFollowsTheKindDrawn)
{
    auto set = ellipseEqSet({1, 19, 0, 0, 0});
    threadSrand(12);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::set<QString> shown;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
            shown.insert(ellipseEqTyped(*question->choice(c)));
        }
        // The set drops duplicates, so its size falls short if two choices read alike.
        EXPECT_EQ(shown.size(), size_t(Generator::kChoiceCount));
        int h1 = 0, h2 = 0, h3 = 0;
        set->ellipse().hashCoefficients(h1, h2, h3);
        // The signature holds the type code, three hashes of the ellipse drawn, the kind drawn and
        // two zeros.
        const MQuestion::Signature& s = question->signature();
        EXPECT_EQ(s[0], 535);
        EXPECT_EQ(s[1], h1);
        EXPECT_EQ(s[2], h2);
        EXPECT_EQ(s[3], h3);
        EXPECT_EQ(s[4], 19);
        EXPECT_EQ(s[5], 0);
        EXPECT_EQ(s[6], 0);
    }
}

TEST(EquationsEllipseGeneratorTest, AnOutOfRangeKindInThePanelFailsTheQuestionInsteadOfIndexingTheTables)
{
    auto set = ellipseEqSet(kDefaults);
    // Writing to the live options bypasses the checks in setOptionValues. The kinds run from 0 to
    // 24, so 25 is the first value past the end.
    set->options()->given = 25;
    EXPECT_EQ(set->generateQuestion(), nullptr);
    set->options()->given = -1;
    EXPECT_EQ(set->generateQuestion(), nullptr);
    // The same set must work again once the kind is valid, so a refused question leaves nothing
    // behind that blocks the next.
    set->options()->given = 24;
    EXPECT_NE(set->generateQuestion(), nullptr);
}

} // namespace equationsellipsegeneratortest
