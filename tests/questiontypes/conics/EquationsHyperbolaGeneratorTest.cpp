/*
 * Tests the hyperbola question generator: loading and refusing options, drawing under each option,
 * the wording of prompts and the texts of finished questions. Most tests configure a set, fix the
 * random seed, then draw repeatedly and compare the question with the hyperbola the set still
 * holds. That hyperbola is replaced by the next draw, so it is read within the same round. Where a
 * result depends on chance, a test gathers what was seen over many draws and judges the collection
 * at the end.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/values/MMathObject.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsHyperbolaZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace equationshyperbolageneratortest {

using Generator = MEquationsHyperbolaZPCGenerator;
using Kinds = MEquationsHyperbolaZPCOptionValues;
using Values = std::array<int, Generator::kOptionCount>;

// Saved order: multiple choice, given kind, orientation, answer form, whole
// numbers, centre at origin.
constexpr Values kDefaults = {0, 4, 2, 0, 0, 0};

// Returns a set whose live options already hold the values. Without pushOptions the values would
// be stored but not handed on to the options that generateQuestion reads.
std::unique_ptr<Generator> hyperbolaEqSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a stored record around settings of the caller's choice. The default record is kept up to
// where its settings start, found by taking the length of settingsFingerprint off the end, and the
// schema number and six values follow. The values are written unchecked, which is what the refusal
// tests need.
QByteArray hyperbolaEqRecord(const Values& options, int schema = 1)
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

QString hyperbolaEqTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

// The words of a prompt with every math item written as @.
QString hyperbolaEqShape(const MMathList& list)
{
    // Matches one bracketed item with no brackets inside it. "Vertices: [(1, 2)], [(7, 2)]"
    // becomes "Vertices: @, @", so wording can be compared whatever numbers were drawn. The
    // pattern is static so that it is built only once.
    static const QRegularExpression item(QStringLiteral("\\[[^\\[\\]]*\\]"));
    return hyperbolaEqTyped(list).replace(item, QStringLiteral("@"));
}

double hyperbolaEqNumber(const MExpression& e)
{
    return MConicSection::valueOf(e);
}

bool hyperbolaEqWhole(double v)
{
    // The comparison is exact, with no tolerance. Later tests convert such values to int by
    // truncation, which is only right when nothing is left after the point.
    return std::isfinite(v) && v == std::round(v);
}

TEST(EquationsHyperbolaGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    constexpr Values maximum = {1, 19, 2, 1, 1, 1};
    for (size_t i = 0; i < maximum.size(); ++i) {
        // Only one option is wrong in each record. For the given kind, -1 and 20 are tried while
        // the other five values stay at their defaults.
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = hyperbolaEqRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            // The fingerprint taken before the load must still match, so a record that fails
            // partway changes no setting.
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
        // The largest value of each is taken.
        Values values = kDefaults;
        // Raising one option at a time shows that each upper limit is itself accepted and doesn't
        // depend on the others being raised too.
        values[i] = maximum[i];
        Generator set;
        QByteArray bytes = hyperbolaEqRecord(values);
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        EXPECT_EQ(set.optionValues(), values) << i;
    }
    Generator set;
    // Valid values under schema 2 leave the schema number as the only cause for refusal.
    QByteArray newer = hyperbolaEqRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
}

TEST(EquationsHyperbolaGeneratorTest, LiveOptionsOutOfRangeBuildNothingInsteadOfReadingPastATable)
{
    // Each row names an option by member pointer, a value just outside its range and the nearest
    // value inside it.
    const struct
    {
        int Kinds::*field;
        int value;
        int inRange;
    } cases[] = {
        {&Kinds::given, 20, 19}, {&Kinds::given, -1, 0},         {&Kinds::orientation, 3, 2},
        {&Kinds::orientation, -1, 0}, {&Kinds::equationForm, 2, 1}, {&Kinds::avoidFractions, 2, 1},
    };
    for (const auto& c : cases) {
        auto set = hyperbolaEqSet(kDefaults);
        // The live option is set directly, past the checks made when loading or calling
        // setOptionValues, so generation has to check the range itself.
        set->options()->*c.field = c.value;
        EXPECT_EQ(set->generateQuestion(), nullptr) << c.value;
        set->options()->*c.field = c.inRange;
        // The same set is used again after the failure, which shows that one bad value doesn't
        // spoil it for later questions.
        EXPECT_NE(set->generateQuestion(), nullptr) << c.inRange;
    }
}

TEST(EquationsHyperbolaGeneratorTest, EveryKindBuildsFiveDistinctChoicesInTheFormAsked)
{
    // All kinds are tried with both answer forms, so a kind added to the range is covered here
    // without a new row.
    for (int kind = 0; kind < Kinds::kGivenCount; ++kind) {
        for (int form : {0, 1}) {
            auto set = hyperbolaEqSet({1, kind, 2, form, 0, 0});
            // A given equation is asked for in the other form.
            const int asked = kind == Kinds::StandardEquation ? 1 : kind == Kinds::GeneralEquation ? 0 : form;
            threadSrand(uint32_t(41 + kind));
            for (int i = 0; i < 3; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                ASSERT_NE(question, nullptr) << "kind " << kind << " form " << form;
                EXPECT_EQ(question->spaceAfter(), Generator::kSpacing);
                std::set<QString> texts;
                for (int c = 0; c < Generator::kChoiceCount; ++c) {
                    const MMathList* choice = question->choice(c);
                    ASSERT_NE(choice, nullptr);
                    texts.insert(hyperbolaEqTyped(*choice));
                    // Standard form ends "= 1", general form "= 0".
                    EXPECT_TRUE(hyperbolaEqTyped(*choice).endsWith(asked == 0 ? QStringLiteral(" = 1]")
                                                                              : QStringLiteral(" = 0]")))
                        << hyperbolaEqTyped(*choice).toStdString();
                }
                // Equal texts collapse in the set, so a smaller size means that two choices look
                // the same to the student.
                EXPECT_EQ(texts.size(), size_t(Generator::kChoiceCount)) << kind;
                const MMathList* answer = question->choice(question->correctIndex());
                // The answer is built afresh from the hyperbola the set holds. A match shows that
                // correctIndex follows the right choice to wherever it was placed.
                EXPECT_EQ(hyperbolaEqTyped(*answer), hyperbolaEqTyped(set->buildAnswer(set->hyperbola())));
                int h1 = 0, h2 = 0, h3 = 0;
                set->hyperbola().hashCoefficients(h1, h2, h3);
                const auto& signature = question->signature();
                EXPECT_EQ(signature[0], Generator::kTypeCode);
                EXPECT_EQ(signature[1], h1);
                EXPECT_EQ(signature[2], h2);
                EXPECT_EQ(signature[3], h3);
                // Compared with the kind drawn and not with the loop's kind, because AnyEquation
                // may settle on another kind for a question.
                EXPECT_EQ(signature[4], set->givenDrawn());
                EXPECT_EQ(signature[5], 0);
                EXPECT_EQ(signature[6], 0);
            }
        }
    }
}

TEST(EquationsHyperbolaGeneratorTest, ThePromptsLinesFollowTheKind)
{
    // Maps a kind to the wordings it may produce. Kinds 13 and 14 have two, as their text names
    // the direction of the transverse axis. Kinds 0, 1, 2 and 15 have no entry.
    const std::map<int, std::set<QString>> shapes = {
        {3, {"Vertices: @, @\r\nConjugate Axis is @ units long"}},
        {4, {"Vertices: @, @\r\nEndpoints of Conjugate Axis: @\r\n@"}},
        {5, {"Vertices: @, @\r\nFoci: @, @"}},
        {6, {"Vertices: @, @\r\nPerimeter of Central Rectangle = @"}},
        {7, {"Vertices: @, @\r\nDistance from Center to Focus = @"}},
        {8, {"Vertices: @, @\r\nAsymptotes: @\r\n@"}},
        {9, {"Foci: @, @\r\nAsymptotes: @\r\n@"}},
        {10, {"Foci: @, @\r\nConjugate Axis is @ units long"}},
        {11, {"Foci: @, @\r\nEndpoints of Conjugate Axis: @\r\n@"}},
        {12, {"Foci: @, @\r\nPoints on the hyperbola are @ units closer\r\nto one focus than the other"}},
        {13,
         {"Center at @\r\nTransverse axis is horizontal and @ units long\r\nConjugate axis is @ units long",
          "Center at @\r\nTransverse axis is vertical and @ units long\r\nConjugate axis is @ units long"}},
        {14,
         {"Center at @\r\nTransverse axis is horizontal; central rectangle\r\nis @ units wide and @ units tall",
          "Center at @\r\nTransverse axis is vertical; central rectangle\r\nis @ units wide and @ units tall"}},
        {16, {"Vertices: @, @\r\nEccentricity = @"}},
        {17, {"Foci: @, @\r\nEccentricity = @"}},
        {18, {"Center at @\r\nVertex at @\r\nEccentricity = @"}},
        {19, {"Center at @\r\nFocus at @\r\nEccentricity = @"}},
    };
    for (const auto& [kind, allowed] : shapes) {
        // Orientation 2 lets both directions occur, so either wording of kinds 13 and 14 can come
        // up.
        auto set = hyperbolaEqSet({0, kind, 2, 0, 0, 0});
        threadSrand(uint32_t(kind));
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(set->drawHyperbola()) << kind;
            const MMathList prompt = set->buildGiven();
            ASSERT_EQ(prompt.itemCount(), 1) << kind;
            // The lines must form a single vertical list, not several loose items, even though the
            // typed text alone would not tell the two apart for certain.
            EXPECT_EQ(prompt.itemAt(0)->kind(), MathVerticalList) << kind;
            const QString shape = hyperbolaEqShape(prompt);
            EXPECT_TRUE(allowed.count(shape)) << kind << ": " << shape.toStdString();
            // The orientation word is the hyperbola's.
            if (kind == 13 || kind == 14) {
                const bool horizontal = set->hyperbola().isHorizontal();
                // Being an allowed wording is not enough: a vertical hyperbola described as
                // horizontal would pass the check above and fail here.
                EXPECT_EQ(shape.contains(QStringLiteral("horizontal")), horizontal) << shape.toStdString();
            }
        }
    }
}

TEST(EquationsHyperbolaGeneratorTest, AnyEquationIsMostlyScrambledElseTheTidyOtherForm)
{
    for (int form : {0, 1}) {
        auto set = hyperbolaEqSet({0, Kinds::AnyEquation, 2, form, 0, 0});
        // The kind that shows the form not being asked for, so that prompt and answer never share
        // a form.
        const int other = form == 0 ? Kinds::GeneralEquation : Kinds::StandardEquation;
        threadSrand(uint32_t(3 + form));
        std::map<int, int> drawn;
        constexpr int kQuestions = 200;
        for (int i = 0; i < kQuestions; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            // Indexing a missing key creates it with 0, so the first draw of a kind counts as 1.
            ++drawn[set->givenDrawn()];
            EXPECT_EQ(question->signature()[4], set->givenDrawn());
            // The tidy other form is what that form's kind would show.
            if (set->givenDrawn() == other) {
                // StandardEquation is kind 0, so this picks the equation that the other kind
                // stands for.
                const MEquation given = other == 0 ? set->hyperbola().standardEquation()
                                                   : set->hyperbola().generalEquation();
                EXPECT_EQ(hyperbolaEqTyped(question->prompt()), hyperbolaEqTyped(MMathList(MMathObject(given))));
            }
        }
        // Must come before the lookups below. Indexing the map adds a missing key, so a kind that
        // was never drawn would be inserted and the size could no longer reveal it.
        EXPECT_EQ(drawn.size(), size_t(2));
        // With 200 questions the scrambled kind must be drawn more than 120 and fewer than 180
        // times.
        EXPECT_GT(drawn[Kinds::AnyEquation], kQuestions * 60 / 100);
        EXPECT_LT(drawn[Kinds::AnyEquation], kQuestions * 90 / 100);
        EXPECT_GT(drawn[other], 0);
        // The longer one is cut at a whole word that leaves nothing hanging.
        EXPECT_EQ(set->description().toQString().toLower(),
                  form == 0 ? QStringLiteral("hyperbolas: finding standard form given any equation")
                            : QStringLiteral("hyperbolas: finding general conic form"));
    }
}

TEST(EquationsHyperbolaGeneratorTest, TheOrientationOptionFixesTheOpening)
{
    // Orientation 0 allows only vertical hyperbolas, 1 only horizontal ones, and 2 must yield
    // both.
    const struct
    {
        int orientation;
        bool horizontalSeen;
        bool verticalSeen;
    } cases[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    for (const auto& c : cases) {
        auto set = hyperbolaEqSet({0, Kinds::VerticesFoci, c.orientation, 0, 0, 0});
        threadSrand(uint32_t(60 + c.orientation));
        // The conditional in the loop yields one of these two variables itself, not a copy, so the
        // assignment marks the direction just drawn.
        bool horizontal = false;
        bool vertical = false;
        for (int i = 0; i < 40; ++i) {
            ASSERT_NE(set->generateQuestion(), nullptr);
            (set->hyperbola().isHorizontal() ? horizontal : vertical) = true;
        }
        EXPECT_EQ(horizontal, c.horizontalSeen) << c.orientation;
        EXPECT_EQ(vertical, c.verticalSeen) << c.orientation;
    }
}

TEST(EquationsHyperbolaGeneratorTest, WholeNumbersGiveAWholeFocalDistanceWhereThePromptShowsIt)
{
    // In a hyperbola the semi-axes are the legs, since c² = a² + b²: 3 and 4 give 9 + 16 = 25 and
    // c = 5, while 5 and 12 give c = 13. An ellipse has its major semi-axis as the hypotenuse
    // instead. The pairs are ordered, so 3 along x with 4 along y is expected and the reverse is
    // not.
    const struct
    {
        int kind;
        int form;
        std::set<std::pair<int, int>> legs; // semi-axes along x and y; empty: any whole pair
    } cases[] = {
        {Kinds::VerticesFoci, 0, {{3, 4}, {5, 12}}},
        {Kinds::FociDistanceDifference, 0, {{3, 4}, {5, 12}}},
        {Kinds::EccentricityCentreFocus, 0, {{3, 4}, {5, 12}}},
        // Every 5-12-13 hyperbola has a general coefficient above 400.
        {Kinds::EccentricityFoci, 1, {{3, 4}}},
        {Kinds::VerticesConjugateLength, 0, {}},
        {Kinds::CentreRectangle, 1, {}},
    };
    for (const auto& c : cases) {
        auto set = hyperbolaEqSet({0, c.kind, 2, c.form, 1, 0});
        threadSrand(uint32_t(80 + c.kind));
        // Collects the distinct semi-axis pairs, to be judged once all 60 questions are done.
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 60; ++i) {
            ASSERT_NE(set->generateQuestion(), nullptr) << c.kind;
            const MHyperbola& h = set->hyperbola();
            const double p = hyperbolaEqNumber(h.xSemiAxis());
            const double q = hyperbolaEqNumber(h.ySemiAxis());
            const MOrderedPair centre = h.centre();
            // Asserted because the conversions to int below would cut a fraction off and could
            // make a wrong pair look right.
            ASSERT_TRUE(hyperbolaEqWhole(p) && hyperbolaEqWhole(q)) << c.kind;
            EXPECT_TRUE(hyperbolaEqWhole(hyperbolaEqNumber(centre.x)) && hyperbolaEqWhole(hyperbolaEqNumber(centre.y)));
            seen.insert({int(p), int(q)});
            if (!c.legs.empty()) {
                EXPECT_TRUE(c.legs.count({int(p), int(q)})) << c.kind << ": " << p << ", " << q;
                // Checked only where the prompt gives away the focal distance; elsewhere a root is
                // acceptable.
                EXPECT_TRUE(hyperbolaEqWhole(hyperbolaEqNumber(h.focalDistance())));
            }
        }
        if (c.legs.empty()) {
            // Kinds without the restriction must show more than five different pairs, which the
            // two triples alone could not supply.
            EXPECT_GT(seen.size(), size_t(5)) << c.kind;
        } else {
            // Equality works both ways: no pair outside the list may occur, and each listed pair
            // must have been drawn at least once.
            EXPECT_EQ(seen, c.legs) << c.kind;
        }
    }
}

TEST(EquationsHyperbolaGeneratorTest, CentreAtOriginHoldsForEveryQuestionAndTheChoicesStayApart)
{
    for (int kind : {int(Kinds::StandardEquation), int(Kinds::VerticesAsymptotes), int(Kinds::CentreAxisLengths),
                     int(Kinds::Graph)}) {
        // Whole numbers and the centre at the origin are both on, which narrows what can vary
        // between hyperbolas, so the distinctness of the choices is checked again here.
        auto set = hyperbolaEqSet({1, kind, 2, 0, 1, 1});
        threadSrand(uint32_t(90 + kind));
        for (int i = 0; i < 15; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr) << kind;
            const MOrderedPair centre = set->hyperbola().centre();
            // The centre is evaluated for each question, because one draw at the origin would not
            // show that the option holds.
            EXPECT_EQ(hyperbolaEqNumber(centre.x), 0.0);
            EXPECT_EQ(hyperbolaEqNumber(centre.y), 0.0);
            std::set<QString> texts;
            for (int c = 0; c < Generator::kChoiceCount; ++c)
                texts.insert(hyperbolaEqTyped(*question->choice(c)));
            EXPECT_EQ(texts.size(), size_t(Generator::kChoiceCount));
        }
    }
}

TEST(EquationsHyperbolaGeneratorTest, TheGraphShowsAWholeHyperbolaWhoseRectangleLiesWithinFive)
{
    // Whole numbers are off: the graph kind asks for them itself.
    auto set = hyperbolaEqSet({0, Kinds::Graph, 2, 1, 0, 0});
    threadSrand(12);
    std::set<int> semiAxes;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        const MHyperbola& h = set->hyperbola();
        const double p = hyperbolaEqNumber(h.xSemiAxis());
        const double q = hyperbolaEqNumber(h.ySemiAxis());
        const MOrderedPair centre = h.centre();
        const double x = hyperbolaEqNumber(centre.x);
        const double y = hyperbolaEqNumber(centre.y);
        for (double v : {p, q, x, y})
            EXPECT_TRUE(hyperbolaEqWhole(v)) << v;
        EXPECT_TRUE(p >= 1 && p <= 5 && q >= 1 && q <= 5) << p << " " << q;
        // The bound is on the centre and semi-axis together. A centre at x = 2 with a semi-axis of
        // 3 reaches exactly 5, while a semi-axis of 4 would reach 6 and fail, although each number
        // alone is in range.
        EXPECT_LE(std::abs(x) + p, 5.0);
        EXPECT_LE(std::abs(y) + q, 5.0);
        // Both directions go into one set, since the closing check only asks for variety in the
        // lengths.
        semiAxes.insert(int(p));
        semiAxes.insert(int(q));

        const MMathList& prompt = question->prompt();
        ASSERT_EQ(prompt.itemCount(), 1);
        // The kind has to be established before the payload is cast, as static_cast makes no check
        // of its own. An ASSERT stops the test here if the item is not a shape.
        ASSERT_EQ(prompt.itemAt(0)->kind(), MathShape);
        const auto* graph = static_cast<const MShape*>(prompt.itemAt(0)->payload());
        // The alternative text lists what the graph contains, which lets the test inspect the
        // drawing without rendering it.
        const QString described = graph->altText(false).toQString();
        EXPECT_TRUE(described.contains(QStringLiteral("a hyperbola centered at"))) << described.toStdString();
        // The two asymptotes are drawn as lines.
        EXPECT_EQ(described.count(QStringLiteral("a line passing through")), 2) << described.toStdString();
    }
    // At least four of the lengths 1 to 5 have to appear.
    EXPECT_GT(semiAxes.size(), size_t(3));
}

TEST(EquationsHyperbolaGeneratorTest, TextsNameTheFormAndThePanelsKind)
{
    // The first row stores answer form 0 but gives the standard equation, so its texts must all
    // name the general form. The other rows keep the form they ask for.
    const struct
    {
        Values options;
        const char* lead;
        const char* directions;
        const char* description;
    } cases[] = {
        {{0, Kinds::StandardEquation, 2, 0, 1, 1}, "Write the general conic form equation of the hyperbola described: ",
         "Use the information provided to write the general conic form equation of each hyperbola.",
         "Hyperbolas: Finding General Conic Form Given Standard"},
        {{0, Kinds::Graph, 2, 0, 0, 0}, "Write the standard form equation of the hyperbola described: ",
         "Use the information provided to write the standard form equation of each hyperbola.",
         "Hyperbolas: Finding Standard Form Given the Graph"},
        {{0, Kinds::VerticesFoci, 1, 0, 0, 0}, "Write the standard form equation of the hyperbola described: ",
         "Use the information provided to write the standard form equation of each hyperbola.",
         "Hyperbolas: Finding Standard Form Given Vertices / Foci"},
    };
    for (const auto& c : cases) {
        auto set = hyperbolaEqSet(c.options);
        // Options alone don't produce a description; this placeholder stays until a question has
        // been generated.
        EXPECT_EQ(set->description(), CString("DESCRIPTION NOT SET"));
        threadSrand(2);
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->questionText(), CString(c.lead));
        // The directions and the description are read from the set after generating, while the
        // lead text belongs to the question.
        EXPECT_EQ(set->effectiveDirections(), CString(c.directions));
        // The program writes descriptions in title case; the words are the kind's.
        EXPECT_EQ(set->description().toQString().toLower(), QString::fromLatin1(c.description).toLower());
    }
}

TEST(EquationsHyperbolaGeneratorTest, AStoredSetAskingForTheGivenFormAnswersInTheOther)
{
    // The panel never makes these; a stored set may hold them.
    const struct
    {
        int kind;
        int storedForm;
        // The typed ending identifies the form: a standard equation ends in 1, a general one in 0.
        const char* ending;
    } cases[] = {{Kinds::StandardEquation, 0, " = 0]"}, {Kinds::GeneralEquation, 1, " = 1]"}};
    for (const auto& c : cases) {
        Generator set;
        // The record bypasses hyperbolaEqSet, so the conflicting pair arrives as a stored file
        // would bring it. No pushOptions call follows, so loading alone must make the set ready to
        // generate.
        QByteArray bytes = hyperbolaEqRecord({0, c.kind, 2, c.storedForm, 0, 0});
        CArchive ar(&bytes, CArchive::Load);
        set.serialize(ar);
        threadSrand(4);
        for (int i = 0; i < 5; ++i) {
            std::unique_ptr<MExpQuestion> question = set.generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answer = hyperbolaEqTyped(*question->choice(question->correctIndex()));
            EXPECT_TRUE(answer.endsWith(QLatin1String(c.ending))) << answer.toStdString();
            // If the stored form were followed, a tidy equation would be asked for in the form
            // already shown, and the prompt itself could be the answer.
            EXPECT_NE(answer, hyperbolaEqTyped(question->prompt()));
        }
    }
}

} // namespace equationshyperbolageneratortest
