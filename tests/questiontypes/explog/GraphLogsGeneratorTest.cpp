/*
 * Exercises the logarithm graph generator, whose function is log to the base b of (a·x - h), plus
 * k, and whose domain therefore begins at h/a. Records, drawn parameters, function text and domain
 * statements are checked separately before whole questions are built. After generateQuestion the
 * tests read the shift, the coefficient and the vertical shift back from the generator, which
 * relies on it still holding the answer's function then. Random tests set the seed first, and one
 * uses the same seed twice to compare two limits on the same random numbers.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/explog/MGraphLogsZPCGenerator.h"
#include "questiontypes/explog/MGraphLogsZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace graphlogsgeneratortest {

using Generator = MGraphLogsZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using Options = MGraphLogsZPCOptionValues;

// Saved order: multiple choice, base, notation, blank graph, coefficients,
// fractional bases, complexity.
constexpr Values kDefaults = {0, 3, 0, 1, 0, 1, 2};
// Common logarithm, coefficient 1 and whole bases, with only the graph asked for.
constexpr Values kEasy = {0, 0, 0, 1, 0, 0, 0};
// Differs from the hard values only in the last option, 1 for the domain and range alone against 2
// for both tasks.
constexpr Values kStatements = {1, 3, 0, 1, 1, 1, 1};
constexpr Values kHard = {1, 3, 0, 1, 1, 1, 2};

// The values are pushed to the live options after they are stored, so that the draws and the panel
// see the same ones.
std::unique_ptr<Generator> graphLogsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Keeps the front of a genuine record and replaces its settings, which must be the last part and
// as long as the fingerprint. This allows values that setOptionValues would not take.
QByteArray graphLogsRecord(const Values& options, int schema = 1)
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

double graphLogsNumber(const MExpression& e)
{
    double v = NAN;
    e.evaluate(&v);
    return v;
}

QString graphLogsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

QString graphLogsTyped(MExpression e)
{
    CString out;
    return e.typedText(out).toQString();
}

// Every element of a figure that is not itself a figure, depth first.
void collectGraphLogsLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    // A figure without elements counts as a leaf itself, so it is reported and not silently
    // dropped.
    for (const auto& element : shape.elements()) {
        if (const auto* child = dynamic_cast<const MShape*>(element.get()); child && !child->elements().empty())
            collectGraphLogsLeaves(*child, out);
        else
            out.push_back(element.get());
    }
}

// --- Records ---------------------------------------------------------------------------------

TEST(GraphLogsGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    constexpr Values maximum = {1, 3, 1, 1, 1, 1, 2};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Taken before loading, so that an option accepted ahead of the bad one would show up
            // as a change.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = graphLogsRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    QByteArray newer = graphLogsRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    // The refused schema also leaves a new generator at its defaults.
    EXPECT_EQ(set.optionValues(), kDefaults);
}

TEST(GraphLogsGeneratorTest, ASavedSetReopensWithItsOptionsInThePanel)
{
    const Values values = {1, 1, 1, 0, 1, 0, 1};
    // Each of these seven values is valid, and most differ from the defaults, so a load that did
    // nothing would fail.
    auto source = graphLogsSet(values);
    QByteArray bytes = serializedBytes(*source);
    Generator loaded;
    CArchive ar(&bytes, CArchive::Load);
    loaded.serialize(ar);
    EXPECT_EQ(loaded.optionValues(), values);
    // The loaded generator isn't pushed by hand: loading itself has to bring the values to the
    // panel.
    ASSERT_NE(loaded.options(), nullptr);
    EXPECT_EQ(loaded.options()->base, Options::Natural);
    EXPECT_EQ(loaded.options()->complexity, Options::DomainAndRange);
}

// --- The function ----------------------------------------------------------------------------

struct GraphLogsDrawCase
{
    const char* name;
    Values options;
    // The bases that must all turn up, and no others, in the course of the draws.
    std::set<double> bases;
    // True when the coefficient has to be 2, 3 or 4; otherwise it stays 1.
    bool coefficients;
};

TEST(GraphLogsGeneratorTest, DrawsStayWithinTheOptions)
{
    const double e = std::exp(1.0);
    const GraphLogsDrawCase cases[] = {
        {"common", {0, 0, 0, 1, 0, 0, 0}, {10}, false},
        {"natural", {0, 1, 0, 1, 0, 0, 0}, {e}, false},
        {"10 or e", {0, 2, 0, 1, 1, 0, 0}, {10, e}, true},
        {"any whole", {0, 3, 0, 1, 0, 0, 0}, {10, e, 2, 3, 4, 5, 6}, false},
        {"any with fractions", {0, 3, 0, 1, 1, 1, 0}, {10, e, 2, 3, 4, 5, 6, 0.5, 1.0 / 3, 0.25, 0.2}, true},
    };
    for (const GraphLogsDrawCase& c : cases) {
        auto set = graphLogsSet(c.options);
        std::set<double> seenBases;
        int keptOne = 0;
        threadSrand(11);
        for (int draw = 0; draw < 600; ++draw) {
            // Puts the shift back to 1 before each draw, because a draw may leave the shift as it
            // is. Without this a value from the round before would remain, and the count of kept
            // shifts would mean nothing.
            set->setParametersForTesting(MExpression(1), MExpression(1), MExpression(1), MExpression(1));
            set->drawParameters();
            const double b = graphLogsNumber(set->base());
            const double a = graphLogsNumber(set->coefficient());
            const double h = graphLogsNumber(set->shift());
            const double k = graphLogsNumber(set->verticalShift());
            // Bases such as e and 1/3 are matched with a tolerance. The table's own number is then
            // what goes into the set, so the final comparison can be exact.
            const auto known = std::find_if(c.bases.begin(), c.bases.end(),
                                            [b](double allowed) { return std::fabs(allowed - b) < 1e-12; });
            ASSERT_NE(known, c.bases.end()) << c.name << " base " << b;
            seenBases.insert(*known);
            if (c.coefficients)
                EXPECT_TRUE(a == 2 || a == 3 || a == 4) << c.name;
            else
                EXPECT_EQ(a, 1) << c.name;
            EXPECT_NE(h, 0) << c.name;
            // The limits scale with the coefficient so that the asymptote x = h/a stays between -6
            // and 3. With a = 4 the shift may run from -24 to 12.
            EXPECT_TRUE(h >= -6 * a && h <= 3 * a) << c.name << " h " << h;
            keptOne += h == 1;
            EXPECT_TRUE(k >= -5 && k <= 5 && k == std::round(k)) << c.name;
        }
        EXPECT_EQ(seenBases, c.bases) << c.name;
        // The undrawn shift 1 stays four times in ten (one in ten with
        // coefficients), plus the drawn shifts that come out 1.
        EXPECT_GT(keptOne, c.coefficients ? 30 : 180) << c.name;
    }
}

TEST(GraphLogsGeneratorTest, TheArgumentIsSimplifiedAndAZeroShiftLeavesNoConstant)
{
    const MExpression x10(10);
    // The shift is subtracted, so -3 is written as x + 3, and neither a coefficient of 1 nor a
    // vertical shift of 0 leaves a trace in the text.
    EXPECT_EQ(graphLogsTyped(Generator::makeFunction(x10, MExpression(1), MExpression(-3), MExpression(0))),
              QStringLiteral("log(10, (x + 3))"));
    EXPECT_EQ(graphLogsTyped(Generator::makeFunction(MExpression(2), MExpression(3), MExpression(1), MExpression(-4))),
              QStringLiteral("log(2, (3x - 1)) - 4"));
}

TEST(GraphLogsGeneratorTest, TheStatementGivesTheDomainFromTheShiftOverTheCoefficient)
{
    // The argument 2x + 3 has to be positive, which gives x > -3/2. The last parameter exchanges
    // domain and range, as the second case shows with 4/2 = 2.
    EXPECT_EQ(graphLogsTyped(Generator::domainRangeStatement(MExpression(2), MExpression(-3), false)),
              QStringLiteral("Domain: [x > -3 / 2]\r\nRange: All reals"));
    EXPECT_EQ(graphLogsTyped(Generator::domainRangeStatement(MExpression(2), MExpression(4), true)),
              QStringLiteral("Domain: All reals\r\nRange: [x > 2]"));
    // A negated coefficient turns the relation round.
    EXPECT_EQ(graphLogsTyped(Generator::domainRangeStatement(MExpression(-1), MExpression(5), false)),
              QStringLiteral("Domain: [x < -5]\r\nRange: All reals"));
}

// --- Questions -------------------------------------------------------------------------------

TEST(GraphLogsGeneratorTest, StatementQuestionsDrawNoGraphAndOfferFiveDifferentStatements)
{
    auto set = graphLogsSet(kStatements);
    threadSrand(5);
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The blank graph option is on in these values, yet a question about the domain and range
        // alone has no plane to draw on.
        EXPECT_EQ(question->workShape(), nullptr);
        EXPECT_EQ(question->answerShape(), nullptr);
        EXPECT_EQ(question->spaceAfter(), Generator::kStatementSpacing);
        std::set<QString> texts;
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
            texts.insert(graphLogsTyped(*question->choice(c)));
        }
        // Equal statements would fall together in the set, so a size of five proves that the
        // choices differ.
        EXPECT_EQ(texts.size(), size_t(Generator::kChoiceCount));
        // Works out the boundary h/a from the generator's current function and reduces it as the
        // choice's text does. The coefficients drawn are positive, so the relation is expected to
        // be a greater-than sign.
        const MExpression expected = [&] {
            MExpression q = set->shift() / set->coefficient();
            q.simplify(600);
            return q;
        }();
        EXPECT_EQ(graphLogsTyped(*question->choice(question->correctIndex())),
                  QStringLiteral("Domain: [x > %1]\r\nRange: All reals").arg(graphLogsTyped(expected)));
    }
}

TEST(GraphLogsGeneratorTest, TheKeyOverlayHoldsOnlyTheRedCurveAndItsMarks)
{
    // The two sets differ in what they ask, which decides whether the overlay carries a statement
    // next to the curve.
    for (const Values& options : {kEasy, kHard}) {
        auto set = graphLogsSet(options);
        threadSrand(9);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        EXPECT_EQ(question->spaceAfter(), Generator::kPlaneSpacing);
        std::vector<const MGeometryElement*> overlay;
        collectGraphLogsLeaves(*question->answerShape(), overlay);
        ASSERT_FALSE(overlay.empty());
        int labels = 0;
        for (const MGeometryElement* element : overlay) {
            // The colour is in the order blue, green, red, so 0x0000FF is pure red.
            EXPECT_EQ(element->style().colorRef(), 0x0000FF);
            EXPECT_FALSE(element->name().endsWith(CString(" Label"))) << "a plane's own text stayed on the overlay";
            labels += dynamic_cast<const MLabel*>(element) != nullptr;
        }
        // Both asked: the statement stands beside the curve.
        EXPECT_EQ(labels, options[6] == Options::Both ? 1 : 0);
        // The work plane is the whole plane, with more elements than the overlay.
        std::vector<const MGeometryElement*> work;
        collectGraphLogsLeaves(*question->workShape(), work);
        // Compares counts to show that the overlay is not simply another copy of the full plane.
        EXPECT_GT(work.size(), overlay.size());
    }
}

TEST(GraphLogsGeneratorTest, WithoutABlankGraphTheQuestionStandsFurtherApart)
{
    Values options = kEasy;
    // Position 3 is the blank graph, and the rest stays as in the easy values, so the change in
    // spacing comes from this option alone.
    options[3] = 0;
    auto set = graphLogsSet(options);
    threadSrand(2);
    std::unique_ptr<MExpQuestion> question = set->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->workShape(), nullptr);
    EXPECT_EQ(question->spaceAfter(), Generator::kNoPlaneSpacing);
}

TEST(GraphLogsGeneratorTest, AZeroVerticalShiftNeedsTheRandomCandidatesWhichAreBounded)
{
    // With k = 0 the candidates that negate k repeat others, so the fixed
    // list gives only four graphs and the random candidates fill the fifth.
    auto set = graphLogsSet(kEasy);
    int zeroShifts = 0;
    // Tries seeds until three questions with a vertical shift of 0 have been met. The upper limit
    // keeps the search finite, and the count after the loop fails if too few were found.
    for (uint32_t seed = 1; seed < 200 && zeroShifts < 3; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        if (graphLogsNumber(set->verticalShift()) != 0)
            continue;
        ++zeroShifts;
        for (int c = 0; c < Generator::kChoiceCount; ++c)
            EXPECT_NE(question->choice(c), nullptr);
        // With no random candidates allowed, the same seed has to end without a question, which
        // shows that the fifth graph came from them. The limit is restored afterwards because the
        // next seed uses the same generator.
        set->setMaxFallbackOffersForTesting(0);
        threadSrand(seed);
        EXPECT_EQ(set->generateQuestion(), nullptr) << "seed " << seed;
        set->setMaxFallbackOffersForTesting(Generator::kMaxFallbackOffers);
    }
    EXPECT_EQ(zeroShifts, 3);
}

TEST(GraphLogsGeneratorTest, TextsFollowWhatIsAsked)
{
    struct TextCase
    {
        Values options;
        const char* label;
        const char* directions;
        const char* description;
    };
    // The base option names the logarithm in the description: 0 is common, 1 natural, 2 both and 3
    // none in particular. The last option picks the label and the directions, which are the same
    // for the two rows that ask for both tasks.
    const TextCase cases[] = {
        {{0, 0, 0, 1, 0, 0, 0}, "Graph: ", "Sketch the graph of each function.", "Graphing Common Log Functions"},
        {{0, 1, 0, 1, 0, 0, 1}, "State the domain and range: ", "Identify the domain and range of each.",
         "Domain and Range of Natural Log Functions"},
        {{0, 3, 0, 1, 0, 0, 2}, "Graph & state the domain and range: ",
         "Identify the domain and range of each.  Then sketch the graph.", "Graphing, Domain, Range of Log Functions"},
        // 59 bytes in full: cut at a word.
        {{0, 2, 0, 1, 0, 0, 2}, "Graph & state the domain and range: ",
         "Identify the domain and range of each.  Then sketch the graph.",
         "Graphing, Domain, Range of Common and Natural Log"},
    };
    for (const TextCase& c : cases) {
        auto set = graphLogsSet(c.options);
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString(c.label));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        // For the last row the full description would end in "Functions"; without that word 49 of
        // the 59 bytes remain.
        EXPECT_EQ(set->description(), CString(c.description));
    }
}

} // namespace graphlogsgeneratortest
