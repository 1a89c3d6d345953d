/*
 * Checks the hyperbola question generator, from loading and repairing stored options to the
 * questions and wrong choices made from them. Tests either put option values straight into a
 * generator or pass them through a forged archive record, which is the way that repairs them. They
 * then seed the random numbers, generate questions and compare each with the hyperbola the
 * generator still holds. Drawings are flattened into leaves, so that colours, dots and labels can
 * be counted without regard to nesting.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MLabel.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "graphs/MGeometryGraph.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCGenerator.h"
#include "questiontypes/conics/MPropertiesHyperbolasZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace propertieshyperbolasgeneratortest {

using Generator = MPropertiesHyperbolasZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given form, orientation, centre at origin,
// blank graph, sketch, central rectangle, vertices, foci, asymptotes,
// direction, conjugate axis, transverse axis, latus rectum, eccentricity,
// marks.
constexpr Values kDefaults = {0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr Values kEasy = {0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Asks for the asymptotes and the four lengths and ratios, with no sketch. The form is drawn anew
// for each question.
constexpr Values kHard = {1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0};
constexpr Values kDirectionOnly = {1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
constexpr Values kTransverseOnly = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
constexpr Values kConjugateOnly = {1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
// The centre is kept at the origin, which leaves little room for finding different wrong answers;
// the redraw test depends on that.
constexpr Values kEccentricityOnly = {1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
// A sketch with every point and the asymptotes marked, no central rectangle.
constexpr Values kMarkedNoRectangle = {1, 0, 2, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1};

// Puts the options in as they are, without the repairs made on loading, and hands them on with
// pushOptions() before the generator is used.
std::unique_ptr<Generator> hyperbolaPropsSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Keeps the front part of a default generator's record and replaces the settings at its end with a
// schema number and the given values. The cut is found from the length of the settings
// fingerprint, so it holds only while the settings are written last and in the same form as the
// fingerprint.
QByteArray hyperbolaPropsRecord(const Values& options, int schema = 1)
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

// Returns the options as they stand after a trip through an archive. A refused record throws out
// of here and fails the calling test, so this suits only records that should load.
Values loadHyperbolaProps(const Values& stored)
{
    Generator set;
    QByteArray bytes = hyperbolaPropsRecord(stored);
    CArchive ar(&bytes, CArchive::Load);
    set.serialize(ar);
    return set.optionValues();
}

QString hyperbolaPropsTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// Walks the drawing depth first and keeps what has no elements below it, so an empty shape counts
// as one leaf. The collected pointers are borrowed and stay valid only as long as the drawing
// lives.
void collectHyperbolaPropsLeaves(const MShape& shape, std::vector<const MGeometryElement*>& out)
{
    for (const auto& element : shape.elements()) {
        if (const auto* child = dynamic_cast<const MShape*>(element.get()); child && !child->elements().empty())
            collectHyperbolaPropsLeaves(*child, out);
        else
            out.push_back(element.get());
    }
}

// Gives the graph when the list is a single shape, and null for text, an empty list or a mixed
// one. The kind is tested first because the cast of the payload is unchecked.
const MShape* hyperbolaPropsGraphOf(const MMathList& list)
{
    if (list.itemCount() != 1 || list.itemAt(0)->kind() != MathShape)
        return nullptr;
    return static_cast<const MShape*>(list.itemAt(0)->payload());
}

TEST(PropertiesHyperbolasGeneratorTest, LoadingRefusesBadFlagsAndANewerSchemaAndRepairsWhatThePanelWould)
{
    // Every 0/1 flag refuses -1 and 2, leaving the set's options as they were.
    for (size_t i = 0; i < kDefaults.size(); ++i) {
        // The given form and the orientation are left out: a value out of range is repaired for
        // these two instead of being refused, as the cases further down show.
        if (i == 1 || i == 2)
            continue;
        for (int bad : {-1, 2}) {
            // Starts from kHard, which differs from the defaults of a fresh set. Options taken
            // over before the bad value was reached would therefore change the fingerprint.
            Values values = kHard;
            values[i] = bad;
            Generator set;
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = hyperbolaPropsRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    QByteArray newer = hyperbolaPropsRecord(kHard, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    // The exact exception type matters here: a newer schema has to be told apart from a damaged
    // value.
    EXPECT_THROW(set.serialize(newerArchive), MLoadingFutureVersionException);
    EXPECT_EQ(set.optionValues(), kDefaults);

    // The stored values and what the panel's rules make of them. Form and orientation are clamped
    // to 0..2, so 7 becomes 2, -4 becomes 0, -1 becomes 0 and 3 becomes 2. In the last case only
    // the sketch changes from 0 to 1; the plane and the rectangle keep their stored values.
    struct RepairCase
    {
        Values stored;
        Values loaded;
    };
    const RepairCase cases[] = {
        {kHard, kHard},
        // The given form and the orientation are brought to the nearest
        // choice of the panel.
        {{0, 7, -4, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {{0, -1, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        // Nothing asked: the sketch, as the panel turns it on.
        {{1, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const RepairCase& c : cases) {
        EXPECT_EQ(loadHyperbolaProps(c.stored), c.loaded);
    }
}

TEST(PropertiesHyperbolasGeneratorTest, TheSketchIsStoredBeforeTheCentralRectangle)
{
    // Sketch on, rectangle off: the record's seventh int is 1, its eighth 0.
    auto set = hyperbolaPropsSet({0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // Checks the named fields first, so that a mix-up in the option array is not mistaken for one
    // in the record.
    EXPECT_EQ(set->options()->sketchGraph, 1);
    EXPECT_EQ(set->options()->drawCentralRectangle, 0);
    // Serves only to measure the settings block; its length marks off the same block at the end of
    // the other record.
    Generator plain;
    const QByteArray own = plain.settingsFingerprint();
    const QByteArray bytes = serializedBytes(*set);
    QByteArray tail = bytes.right(own.size());
    CArchive ar(&tail, CArchive::Load);
    std::vector<int> ints;
    // Seventeen integers are the schema number and the sixteen options after it. An option at
    // index 5 of the array, the sketch, is thus found at index 6 here.
    for (int i = 0; i < 17; ++i)
        ints.push_back(ar.readInt());
    EXPECT_EQ(ints, (std::vector<int>{1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PropertiesHyperbolasGeneratorTest, DefaultQuestionsCarryABlankPlaneAnAllRedKeyAndALabelledSketch)
{
    auto set = hyperbolaPropsSet(kDefaults);
    threadSrand(4);
    for (int i = 0; i < 15; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString("Graph then find the vertices and foci: "));
        EXPECT_EQ(set->effectiveDirections(),
                  CString("Identify the vertices and foci of each.  Then sketch the graph."));
        EXPECT_EQ(set->description(), CString("Hyperbolas: Graphing + Finding Properties"));
        EXPECT_EQ(question->spaceAfter(), 480);
        // The default form is 0, so the prompt has to read as the standard equation of the
        // hyperbola still held by the generator.
        EXPECT_EQ(hyperbolaPropsTyped(question->prompt()),
                  hyperbolaPropsTyped(MMathList(MMathObject(set->hyperbola().standardEquation()))));
        // The central rectangle within -5..5.
        double h = 0.0;
        double k = 0.0;
        double p = 0.0;
        double q = 0.0;
        set->hyperbola().centre().x.evaluate(&h);
        set->hyperbola().centre().y.evaluate(&k);
        set->hyperbola().xSemiAxis().evaluate(&p);
        set->hyperbola().ySemiAxis().evaluate(&q);
        // The rectangle reaches one semi-axis to each side of the centre. With the centre at x =
        // -2 and a semi-axis of 3, |-2| + 3 = 5 lies just on the limit; the small tolerance covers
        // rounding in the evaluation.
        EXPECT_LE(std::fabs(h) + p, 5.0 + 1e-9);
        EXPECT_LE(std::fabs(k) + q, 5.0 + 1e-9);
        ASSERT_NE(question->workShape(), nullptr);
        ASSERT_NE(question->answerShape(), nullptr);
        const auto* blank = dynamic_cast<const MGeometryGraph*>(question->workShape());
        ASSERT_NE(blank, nullptr);
        EXPECT_TRUE(blank->altText(true).toQString().startsWith(QStringLiteral("An empty coordinate plane")));
        std::vector<const MGeometryElement*> overlay;
        collectHyperbolaPropsLeaves(*question->answerShape(), overlay);
        int labels = 0;
        for (const MGeometryElement* element : overlay) {
            // Red in 0xBBGGRR order. The test covers each leaf, so the rectangle and the
            // asymptotes are red as well here, unlike in the answer choice below.
            EXPECT_EQ(element->style().colorRef(), 0x0000FF);
            labels += dynamic_cast<const MLabel*>(element) != nullptr;
        }
        EXPECT_EQ(labels, 1);
        // Two branches, a rectangle of four sides or one shape, two
        // asymptotes and the label: more than the label alone, far fewer
        // than a plane's grid.
        EXPECT_GE(overlay.size(), size_t(5));
        // The upper bound shows that the key is an overlay and does not bring the plane's grid
        // along again.
        EXPECT_LT(overlay.size(), size_t(30));

        // The correct choice is a drawing of its own, with its own colours, and is therefore
        // examined apart from the red key.
        const MShape* key = hyperbolaPropsGraphOf(*question->choice(question->correctIndex()));
        ASSERT_NE(key, nullptr);
        std::vector<const MGeometryElement*> leaves;
        collectHyperbolaPropsLeaves(*key, leaves);
        int grey = 0;
        const MLabel* label = nullptr;
        for (const MGeometryElement* element : leaves) {
            grey += element->style().colorRef() == 0x969696;
            if (const auto* l = dynamic_cast<const MLabel*>(element))
                label = l;
        }
        // At least three grey leaves: two asymptotes and a rectangle, should that be a single
        // shape. A rectangle of four sides would give more.
        EXPECT_GE(grey, 3);
        ASSERT_NE(label, nullptr);
        // Beside the centre of the 1872-twip plot.
        EXPECT_NEAR(label->anchor().x, 1872 / 2 + 204, 1e-9);
        EXPECT_NEAR(label->anchor().y, 1872 / 2, 1e-9);
        const QString text = hyperbolaPropsTyped(set->propertiesText(set->hyperbola()));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // Each caption is followed by two stacked points.
        ASSERT_EQ(lines.size(), 4) << text.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Vertices: ")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Foci: ")));
        for (int c = 0; c < Generator::kChoiceCount; ++c) {
            ASSERT_NE(question->choice(c), nullptr);
            // The wrong choices have to be graphs too, or the one with a drawing would give the
            // answer away.
            EXPECT_NE(hyperbolaPropsGraphOf(*question->choice(c)), nullptr);
        }
    }
}

TEST(PropertiesHyperbolasGeneratorTest, MarksDotTheAskedPointsInBlueAndDrawTheAsymptotesWithoutTheRectangle)
{
    struct MarkCase
    {
        Values options;
        int dots;
        bool grey;
    };
    // Differs from the marked set in its last value alone, so a change in dots or grey lines can
    // only come from the marks.
    Values unmarked = kMarkedNoRectangle;
    unmarked[15] = 0;
    const MarkCase cases[] = {
        // Two vertices and two foci; the asymptotes in grey, though no
        // central rectangle is drawn.
        {kMarkedNoRectangle, 4, true},
        // Nothing marked and no rectangle: nothing grey.
        {unmarked, 0, false},
    };
    for (const MarkCase& c : cases) {
        auto set = hyperbolaPropsSet(c.options);
        threadSrand(8);
        for (int i = 0; i < 10; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // The dots are counted in the correct choice, where points and helper lines have
            // colours that tell them apart.
            const MShape* key = hyperbolaPropsGraphOf(*question->choice(question->correctIndex()));
            ASSERT_NE(key, nullptr);
            std::vector<const MGeometryElement*> leaves;
            collectHyperbolaPropsLeaves(*key, leaves);
            int dots = 0;
            int grey = 0;
            for (const MGeometryElement* element : leaves) {
                if (dynamic_cast<const MPointElement*>(element)) {
                    ++dots;
                    // In 0xBBGGRR order this is pure blue.
                    EXPECT_EQ(element->style().colorRef(), 0xFF0000);
                }
                grey += element->style().colorRef() == 0x969696;
            }
            EXPECT_EQ(dots, c.dots);
            // Only the presence of grey is compared, since the number of grey leaves depends on
            // how the lines are built up.
            EXPECT_EQ(grey > 0, c.grey);
        }
    }
}

TEST(PropertiesHyperbolasGeneratorTest, HardAnswersAreFiveCaptionedLinesOfTheHyperbola)
{
    auto set = hyperbolaPropsSet(kHard);
    threadSrand(14);
    int shuffled = 0;
    for (int i = 0; i < 30; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The option allows any form, so the form really drawn has to be asked for after each
        // question.
        shuffled += set->formDrawn() == 2;
        EXPECT_EQ(question->spaceAfter(), 3500);
        EXPECT_EQ(question->workShape(), nullptr);
        EXPECT_EQ(question->answerShape(), nullptr);
        // Only the rearranged equations have their coefficients limited to 800; the standard form
        // is exempt.
        if (set->formDrawn() != 0) {
            EXPECT_LE(set->hyperbola().maxCoefficient(), 800.0);
        }
        const QString answer = hyperbolaPropsTyped(*question->choice(question->correctIndex()));
        const QStringList lines = answer.split(QStringLiteral("\r\n"));
        // The asymptotes take two lines.
        ASSERT_EQ(lines.size(), 6) << answer.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Asym.: [y = ")));
        EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Transverse Axis: ")));
        EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Conjugate Axis: ")));
        EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Latus Rectum: ")));
        EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Eccentricity: ")));
        double transverse = 0.0;
        set->hyperbola().transverseAxisLength().evaluate(&transverse);
        // The bracket belongs to the typed form of the length. Only a length of exactly 1 takes
        // the singular.
        EXPECT_TRUE(lines[2].endsWith(transverse == 1 ? QStringLiteral("] unit") : QStringLiteral("] units")))
            << lines[2].toStdString();
    }
    // Shuffled terms in about 70 % of "Any Form" questions.
    EXPECT_GT(shuffled, 12);
    // About 21 of 30 are to be expected at 70 %. The upper bound requires at least one question
    // that was not shuffled, so a generator that shuffled everything would fail.
    EXPECT_LT(shuffled, 30);
}

TEST(PropertiesHyperbolasGeneratorTest, TheDirectionAloneHasTheOtherDirectionAsItsOnlyWrongChoice)
{
    auto set = hyperbolaPropsSet(kDirectionOnly);
    threadSrand(6);
    // Both directions have to occur within the 20 questions; otherwise the comparison with
    // isHorizontal() would have covered one branch only.
    std::set<QString> answers;
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->numChoicesAvailable(), 2);
        // The number shown has to shrink along with the number available, as there is no third
        // direction to fill another place with.
        EXPECT_EQ(question->numChoicesShown(), 2);
        EXPECT_EQ(question->spaceAfter(), 700);
        EXPECT_EQ(set->description(), CString("Hyperbolas: Find the direction of opening"));
        const QString answer = hyperbolaPropsTyped(*question->choice(question->correctIndex()));
        const QString upDown = QStringLiteral("up/down");
        const QString leftRight = QStringLiteral("left/right");
        const QString wanted = set->hyperbola().isHorizontal() ? leftRight : upDown;
        EXPECT_EQ(answer, wanted);
        answers.insert(answer);
        // With exactly two choices the indices are 0 and 1, so subtracting from 1 gives the other
        // one.
        const QString other = hyperbolaPropsTyped(*question->choice(1 - question->correctIndex()));
        EXPECT_EQ(other, wanted == upDown ? leftRight : upDown);
    }
    EXPECT_EQ(answers.size(), size_t(2));
}

TEST(PropertiesHyperbolasGeneratorTest, OneAxisLengthAloneIsBareWithRandomLengthsAsWrongChoices)
{
    for (const Values& options : {kTransverseOnly, kConjugateOnly}) {
        auto set = hyperbolaPropsSet(options);
        threadSrand(9);
        // Started afresh for each of the two axes, so that one cannot make up for a lack of
        // variety in the other.
        std::set<QString> wrong;
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answer = hyperbolaPropsTyped(*question->choice(question->correctIndex()));
            EXPECT_FALSE(answer.contains(QStringLiteral(": "))) << answer.toStdString();
            for (int k = 0; k < Generator::kChoiceCount; ++k) {
                const QString text = hyperbolaPropsTyped(*question->choice(k));
                // Both endings are tried because "1 unit" does not end in " units". Wrong choices
                // must carry the unit as well, or its absence would give them away.
                EXPECT_TRUE(text.endsWith(QStringLiteral(" units")) || text.endsWith(QStringLiteral(" unit")))
                    << text.toStdString();
                if (k != question->correctIndex()) {
                    EXPECT_NE(text, answer);
                    // Duplicates vanish in the set, so its size tells how varied the wrong lengths
                    // are over the whole run and not within one question.
                    wrong.insert(text);
                }
            }
        }
        // Far more distinct lengths than nearby hyperbolas would give.
        EXPECT_GT(wrong.size(), size_t(25));
    }
}

TEST(PropertiesHyperbolasGeneratorTest, TextsAndSpacingFollowWhatIsAsked)
{
    struct TextCase
    {
        Values options;
        const char* label;
        const char* directions;
        // Names the properties as long as there are few: three are listed, while the rows with
        // five or eight fall back to the general wording. The label and the directions go on
        // listing them all.
        const char* description;
        // Without a sketch each property adds 700: one gives 700, three 2100 and five 3500. With a
        // sketch and no blank plane it is 2400 for one property and 3200 for eight. The easy set
        // has its plane provided and needs only 480.
        int spacing;
    };
    const TextCase cases[] = {
        {kEasy, "Graph: ", "Graph each equation.", "Graphing Hyperbolas Given Standard Form", 480},
        {{0, 1, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "Find the foci: ", "Identify the foci of each.",
         "Hyperbolas: Find the foci", 700},
        {{0, 1, 2, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}, "Find the vertices, foci, and asymptotes: ",
         "Identify the vertices, foci, and asymptotes of each.", "Hyperbolas: Find the vertices, foci, and asymptotes",
         2100},
        {{0, 2, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, "Graph then find the eccentricity: ",
         "Identify the eccentricity of each.  Then sketch the graph.",
         "Hyperbolas: Graphing + Finding the eccentricity",
         2400},
        {{0, 0, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
         "Graph then find the vertices, foci, asymptotes, direction of opening, length of the transverse axis, length "
         "of the conjugate axis, length of the latus rectum, and eccentricity: ",
         "Identify the vertices, foci, asymptotes, direction of opening, length of the transverse axis, length of the "
         "conjugate axis, length of the latus rectum, and eccentricity of each.  Then sketch the graph.",
         "Hyperbolas: Graphing + Finding Properties", 3200},
        {kHard,
         "Find the asymptotes, length of the transverse axis, length of the conjugate axis, length of the latus "
         "rectum, and eccentricity: ",
         "Identify the asymptotes, length of the transverse axis, length of the conjugate axis, length of the latus "
         "rectum, and eccentricity of each.",
         "Finding Properties of Hyperbolas", 3500},
    };
    for (const TextCase& c : cases) {
        auto set = hyperbolaPropsSet(c.options);
        // The seed is set for each row, which keeps a row's question independent of the order of
        // the table.
        threadSrand(3);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr) << c.label;
        EXPECT_EQ(question->questionText(), CString(c.label));
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        EXPECT_EQ(set->description(), CString(c.description));
        EXPECT_EQ(question->spaceAfter(), c.spacing) << c.label;
    }
}

TEST(PropertiesHyperbolasGeneratorTest, AStoredBlankPlaneWithoutASketchMakesNoGraphs)
{
    // Blank plane and rectangle stored on, the sketch off, properties asked.
    auto set = hyperbolaPropsSet({0, 0, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    threadSrand(12);
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The stored plane flag has no effect on its own: without a sketch there is neither a
        // plane to work on nor a key to lay over it, and the answer is text.
        EXPECT_EQ(question->workShape(), nullptr);
        EXPECT_EQ(question->answerShape(), nullptr);
        EXPECT_EQ(hyperbolaPropsGraphOf(*question->choice(0)), nullptr);
        // One property asked and no sketch, hence 700; the unused plane and rectangle flags do not
        // alter the spacing.
        EXPECT_EQ(question->spaceAfter(), 700);
    }
    // A stored set asking nothing sketches on the blank plane.
    const Values nothing = loadHyperbolaProps({0, 2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The options have already been repaired by the trip through the record, which switched the
    // sketch on; this set then takes them over unchanged.
    auto repaired = hyperbolaPropsSet(nothing);
    threadSrand(12);
    std::unique_ptr<MExpQuestion> question = repaired->generateQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->questionText(), CString("Graph: "));
    EXPECT_NE(question->workShape(), nullptr);
    EXPECT_NE(question->answerShape(), nullptr);
}

TEST(PropertiesHyperbolasGeneratorTest, WrongChoicesStartFromAFreshHyperbolaEveryTwentiethAttempt)
{
    // The eccentricity alone of hyperbolas at the origin: moving the centre
    // changes nothing, so many nearby hyperbolas are refused and the
    // search has to redraw.
    auto set = hyperbolaPropsSet(kEccentricityOnly);
    threadSrand(21);
    // Counts the questions after which the generator holds another hyperbola than the one asked
    // about, the visible trace of a redraw.
    int redrawn = 0;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        std::set<QString> shown;
        for (int k = 0; k < Generator::kChoiceCount; ++k) {
            shown.insert(hyperbolaPropsTyped(*question->choice(k)));
        }
        // However long the search took, all choices must read differently, the correct one
        // included.
        EXPECT_EQ(shown.size(), size_t(Generator::kChoiceCount));
        int h1 = 0;
        int h2 = 0;
        int h3 = 0;
        set->hyperbola().hashCoefficients(h1, h2, h3);
        // The question keeps the coefficient hashes of its own hyperbola at places 1 to 3.
        // Comparing them with those of the generator's present hyperbola tells whether it was
        // replaced while wrong choices were sought.
        const MQuestion::Signature& signature = question->signature();
        const bool same = signature[1] == h1 && signature[2] == h2 && signature[3] == h3;
        if (set->wrongChoiceAttempts() < Generator::kRedrawEvery) {
            // The question's own hyperbola is still the generator's.
            EXPECT_TRUE(same);
        } else {
            // Reaching the limit does not have to change the hashes, so these cases are counted
            // and not asserted one by one.
            redrawn += same ? 0 : 1;
        }
    }
    // At least one of the 40 questions must have gone through a redraw; without it the branch
    // above would have tested nothing.
    EXPECT_GT(redrawn, 0);
}

} // namespace propertieshyperbolasgeneratortest
