/*
 * Checks the generator of parabola equation questions, from loading its saved options to the
 * choices it offers. Most tests build a generator from five option values, seed the thread's
 * random numbers so that the draws repeat, generate questions, and compare prompt, answer and
 * signature with the parabola the generator still holds. Expressions are compared as typed text
 * where the exact writing matters, and through sameCurve() where only the curve does. Other tests
 * feed hand-made archive records to serialize(), or put the generator into states that the normal
 * option checks would refuse.
 */
#include "core/CArchive.h"
#include "core/MException.h"
#include "math/display/MMathList.h"
#include "model/MExpQuestion.h"
#include "platform/ThreadRandom.h"
#include "questiontypes/conics/MEquationsParabolaZPCGenerator.h"
#include "questiontypes/conics/MEquationsParabolaZPCOptions.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace equationsparabolageneratortest {

using Generator = MEquationsParabolaZPCGenerator;
using Values = std::array<int, Generator::kOptionCount>;
using Kind = MEquationsParabolaZPCOptionValues;

// Saved order: multiple choice, given kind, orientation, notation, form.
constexpr Values kDefaults = {0, 8, 0, 0, 1};

// The option check uses EXPECT_TRUE because googletest's ASSERT macros return without a value and
// cannot be used in a function that returns one. Refused values are thus reported, and the test
// goes on.
std::unique_ptr<Generator> parabolaEqSet(const Values& options)
{
    auto set = std::make_unique<Generator>();
    EXPECT_TRUE(set->setOptionValues(options));
    set->pushOptions();
    return set;
}

// Builds a record with chosen contents: a default generator is serialized, its own settings are
// cut off the end, and a schema number and the option values are written in their place. This
// relies on the bytes of settingsFingerprint() being exactly the tail of the serialized record.
// The values are not checked here, so a bad one reaches the loader.
QByteArray parabolaEqRecord(const Values& options, int schema = 1)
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

QString parabolaEqTyped(const MMathList& list)
{
    return list.typedText().toQString();
}

double parabolaEqNumber(const MExpression& e)
{
    // NAN equals nothing, itself included, so an equality check fails if evaluate() leaves the
    // value unwritten.
    double v = NAN;
    e.evaluate(&v);
    return v;
}

TEST(EquationsParabolaGeneratorTest, LoadingRefusesEveryOptionOutOfItsRangeAndANewerSchema)
{
    // The highest value accepted in each slot, in saved order; the lowest is 0. For the given
    // kind, slot 1, the loop therefore tries -1 and 17, with the other four slots kept at their
    // defaults so that only one value can cause the refusal.
    constexpr Values maximum = {1, 16, 2, 1, 4};
    for (size_t i = 0; i < maximum.size(); ++i) {
        for (int bad : {-1, maximum[i] + 1}) {
            Values values = kDefaults;
            values[i] = bad;
            Generator set;
            // Taken before the load, to show that a refused record leaves the settings as they
            // were and not half replaced.
            const QByteArray before = set.settingsFingerprint();
            QByteArray bytes = parabolaEqRecord(values);
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(set.serialize(ar), MArchiveValueOutOfRange) << i << " " << bad;
            EXPECT_EQ(set.settingsFingerprint(), before) << i;
        }
    }
    Generator set;
    // The option values are good here, so only schema 2 can be the cause of the exception.
    QByteArray newer = parabolaEqRecord(kDefaults, 2);
    CArchive newerArchive(&newer, CArchive::Load);
    EXPECT_THROW(set.serialize(newerArchive), MException);
    EXPECT_EQ(set.optionValues(), kDefaults);
    // The maxima themselves must load, which shows that the upper limits are inclusive.
    QByteArray most = parabolaEqRecord(maximum);
    CArchive mostArchive(&most, CArchive::Load);
    set.serialize(mostArchive);
    EXPECT_EQ(set.optionValues(), maximum);
}

TEST(EquationsParabolaGeneratorTest, TheDefaultsGiveVertexAndFocusOfAnUpDownParabolaAndAskTheVertexForm)
{
    auto set = parabolaEqSet(kDefaults);
    threadSrand(3);
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        // The parabola belongs to the question generated last, so it is fetched again after each
        // generateQuestion().
        const MParabola& p = set->parabola();
        EXPECT_TRUE(p.opensVertically());
        // The expected prompt is rebuilt from the parabola itself, so the test holds for whatever
        // curve the seed draws.
        MMathList wanted(MMathObject("Vertex: "));
        wanted.append(MMathObject(p.vertex()));
        wanted.append(MMathObject(", Focus: "));
        wanted.append(MMathObject(p.focus()));
        EXPECT_EQ(parabolaEqTyped(question->prompt()), parabolaEqTyped(wanted));
        EXPECT_EQ(parabolaEqTyped(*question->choice(question->correctIndex())),
                  parabolaEqTyped(MMathList(MMathObject(p.vertexFormEquation()))));
        EXPECT_EQ(question->questionText(), CString("Write the vertex form equation of the parabola described: "));
        EXPECT_EQ(set->effectiveDirections(),
                  CString("Use the information provided to write the vertex form equation of each parabola."));
        EXPECT_EQ(set->description(), CString("Parabolas: Finding Vertex Form Given Vertex / Focus"));
        EXPECT_EQ(question->spaceAfter(), 700);
        // Slots 1 to 3 of the signature carry the three coefficient hashes, so questions whose
        // curves hash differently get different signatures. Slot 4 carries the given kind, here
        // the default 8.
        int h1 = 0, h2 = 0, h3 = 0;
        p.hashCoefficients(h1, h2, h3);
        const MQuestion::Signature& s = question->signature();
        EXPECT_EQ(s[0], 531);
        EXPECT_EQ(s[1], h1);
        EXPECT_EQ(s[2], h2);
        EXPECT_EQ(s[3], h3);
        EXPECT_EQ(s[4], 8);
        EXPECT_EQ(s[5], 0);
        EXPECT_EQ(s[6], 0);
    }
}

// Every kind, form and orientation: the answer is the parabola's equation
// in the asked form, the parabola has an allowed axis and meets the kind's
// conditions, and every wrong choice is another curve.
TEST(EquationsParabolaGeneratorTest, EveryKindAndFormAnswersWithTheParabolaAndOffersOtherCurves)
{
    threadSrand(21);
    for (int kind = 0; kind < Kind::kGivenCount; ++kind) {
        for (int form = 0; form < Kind::kFormCount; ++form) {
            // The first five kinds are equations and are numbered like the five forms, so equal
            // numbers would give the very equation that is asked for.
            if (kind == form)
                continue;
            // Spreads the three orientations over the pairs without a third loop: kind 6 with form
            // 1 gives 7 % 3 = 1, which demands a horizontal axis. Orientation 2 allows either
            // axis, so it has no check of its own below.
            const int orientation = (kind + form) % 3;
            auto set = parabolaEqSet({1, kind, orientation, 0, form});
            for (int i = 0; i < 3; ++i) {
                std::unique_ptr<MExpQuestion> question = set->generateQuestion();
                const auto name = testing::Message() << "kind " << kind << " form " << form;
                ASSERT_NE(question, nullptr) << name;
                const MParabola& p = set->parabola();
                ASSERT_TRUE(p.isValid()) << name;
                if (orientation == 0) {
                    EXPECT_TRUE(p.opensVertically()) << name;
                }
                if (orientation == 1) {
                    EXPECT_TRUE(p.opensHorizontally()) << name;
                }
                const MOrderedPair v = p.vertex();
                if (kind == Kind::OriginFocus || kind == Kind::OriginDirectrix || kind == Kind::OriginDirectionDistance) {
                    EXPECT_EQ(parabolaEqNumber(v.x), 0.0) << name;
                    EXPECT_EQ(parabolaEqNumber(v.y), 0.0) << name;
                }
                // With a vertical axis and a vertex at x = 0, the vertex is itself the
                // y-intercept, and a single point does not fix the curve. For a horizontal axis
                // the same holds with y = 0, hence the switch of coordinate.
                if (kind == Kind::VertexIntercept) {
                    EXPECT_NE(parabolaEqNumber(p.opensVertically() ? v.x : v.y), 0.0) << name;
                }
                if (kind == Kind::Graph) {
                    EXPECT_TRUE(p.fitsInRange(8)) << name;
                    EXPECT_EQ(question->prompt().itemCount(), 1) << name;
                }
                // Two separate demands: the answer must be the right curve whatever its writing,
                // and the next check wants it written exactly in the requested form.
                EXPECT_TRUE(Generator::sameCurve(set->answerEquation(), p.generalEquation())) << name;
                EXPECT_EQ(parabolaEqTyped(*question->choice(question->correctIndex())),
                          parabolaEqTyped(MMathList(MMathObject(Generator::formEquation(p, form)))))
                    << name;
                // Collects the typed texts, so two choices that read alike leave the set smaller
                // than kChoiceCount. Texts that differ can still describe one curve, which is why
                // each wrong choice also goes through sameCurve().
                std::set<QString> shown;
                for (int c = 0; c < Generator::kChoiceCount; ++c) {
                    ASSERT_NE(question->choice(c), nullptr) << name;
                    shown.insert(parabolaEqTyped(*question->choice(c)));
                    if (c == question->correctIndex())
                        continue;
                    // The wrong choice is available only as a display list, so its typed text is
                    // parsed back into an equation before it is compared.
                    MEquation wrong(question->choice(c)->typedText());
                    EXPECT_FALSE(Generator::sameCurve(wrong, set->answerEquation()))
                        << name << " " << parabolaEqTyped(*question->choice(c)).toStdString();
                    // Every intercept-form choice is written factored, as
                    // the answer is, never as an expanded sum.
                    if (form == Kind::Intercept) {
                        EXPECT_NE(wrong.right.kind(), ExpressionSum)
                            << name << " " << parabolaEqTyped(*question->choice(c)).toStdString();
                    }
                }
                EXPECT_EQ(shown.size(), size_t(Generator::kChoiceCount)) << name;
                // Under AnyEquation the signature records the kind actually drawn, not the
                // option's own number.
                EXPECT_EQ(question->signature()[4], kind == Kind::AnyEquation ? set->givenDrawn() : kind) << name;
            }
        }
    }
}

TEST(EquationsParabolaGeneratorTest, AnyEquationNeverGivesTheAskedFormAndSignsTheKindDrawn)
{
    auto set = parabolaEqSet({0, Kind::AnyEquation, 2, 0, Kind::Vertex});
    threadSrand(8);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        std::unique_ptr<MExpQuestion> question = set->generateQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_NE(set->givenDrawn(), Kind::Vertex);
        EXPECT_GE(set->givenDrawn(), 0);
        EXPECT_LE(set->givenDrawn(), Kind::AnyEquation);
        EXPECT_EQ(question->signature()[4], set->givenDrawn());
        drawn.insert(set->givenDrawn());
    }
    // Number 1 is absent because it is the vertex form that is asked for. The other five must each
    // turn up within the 60 questions, so this equality also depends on the seed and on how the
    // generator weights its draw.
    EXPECT_EQ(drawn, (std::set<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(set->description(), CString("Parabolas: Finding Vertex Form Given Any Equation"));
}

TEST(EquationsParabolaGeneratorTest, FunctionNotationNamesTheFunctionOfTheSquaredVariable)
{
    // The argument of f follows the axis: orientation 0 opens up or down and gives f of x,
    // orientation 1 opens sideways and gives f of y. The asked form does not change this, so each
    // of the three forms appears with both orientations.
    struct NotationCase
    {
        int orientation;
        int form;
        const char* left;
    };
    const NotationCase cases[] = {
        {0, Kind::Standard, "eval(f, x)"}, {1, Kind::Standard, "eval(f, y)"}, {0, Kind::Vertex, "eval(f, x)"},
        {1, Kind::Vertex, "eval(f, y)"}, {0, Kind::Intercept, "eval(f, x)"}, {1, Kind::Intercept, "eval(f, y)"},
    };
    threadSrand(4);
    for (const NotationCase& c : cases) {
        auto set = parabolaEqSet({1, Kind::VertexDirectrix, c.orientation, 1, c.form});
        for (int i = 0; i < 5; ++i) {
            std::unique_ptr<MExpQuestion> question = set->generateQuestion();
            ASSERT_NE(question, nullptr);
            const QString answer = parabolaEqTyped(*question->choice(question->correctIndex()));
            EXPECT_TRUE(answer.startsWith(QStringLiteral("[") + QLatin1String(c.left) + QStringLiteral(" = ")))
                << answer.toStdString();
            // A distorted wrong choice may have turned its axis, but every
            // choice is in function notation.
            for (int k = 0; k < Generator::kChoiceCount; ++k) {
                const QString typed = parabolaEqTyped(*question->choice(k));
                EXPECT_TRUE(typed.startsWith(QStringLiteral("[eval(f, "))) << typed.toStdString();
            }
        }
    }
}

TEST(EquationsParabolaGeneratorTest, SameCurveComparesCoefficientsUpToAFactor)
{
    // In the first row, 2(x - 1)^2 + 3 expands to 2x^2 - 4x + 5, and moving y across gives 2x^2 -
    // 4x - y + 5 = 0. The second row is that equation times -1, still the same curve. Among the
    // unequal pairs, one moves the vertex from x = 1 to x = -1, one swaps the axes, and the last
    // sets a parabola against a cubic.
    struct CurveCase
    {
        const char* one;
        const char* other;
        bool same;
    };
    const CurveCase cases[] = {
        {"y = 2(x - 1)^2 + 3", "2x^2 - 4x - y + 5 = 0", true},
        {"y = 2(x - 1)^2 + 3", "-2x^2 + 4x + y - 5 = 0", true},
        {"y = 2(x - 1)^2 + 3", "y = 2(x + 1)^2 + 3", false},
        {"x = (y - 2)^2", "y^2 - 4y - x + 4 = 0", true},
        {"x = (y - 2)^2", "y = (x - 2)^2", false},
        {"y = x^2", "y = x^3", false},
    };
    for (const CurveCase& c : cases) {
        EXPECT_EQ(Generator::sameCurve(MEquation(c.one), MEquation(c.other)), c.same) << c.one << " | " << c.other;
    }
}

TEST(EquationsParabolaGeneratorTest, AnOutOfRangeOptionInThePanelFailsTheQuestionInsteadOfIndexingTheTables)
{
    // The bad value is written straight into the options after parabolaEqSet() has finished, which
    // bypasses the check in setOptionValues(). The generator has to notice it on its own and
    // return a null question.
    struct BadCase
    {
        int Kind::*member;
        int bad;
    };
    const BadCase cases[] = {
        {&Kind::given, 17}, {&Kind::given, -1},       {&Kind::equationForm, 5},
        {&Kind::equationForm, -1}, {&Kind::orientation, 3}, {&Kind::notation, 2},
    };
    for (const BadCase& c : cases) {
        auto set = parabolaEqSet(kDefaults);
        (*set->options()).*c.member = c.bad;
        EXPECT_EQ(set->generateQuestion(), nullptr) << c.bad;
    }
    auto set = parabolaEqSet(kDefaults);
    // The highest valid kind must still work, so the limit lies between 16 and the refused 17.
    set->options()->given = 16;
    EXPECT_NE(set->generateQuestion(), nullptr);
}

TEST(EquationsParabolaGeneratorTest, AWrongChoiceThatCannotBeMadeEndsInsteadOfLoopingForEver)
{
    // An empty parabola distorts only into empty parabolas, and its
    // equation 0 = 0 holds no variable to perturb: every attempt fails, and
    // the search ends with no choice for the build to fail on.
    for (int form = 0; form < Kind::kFormCount; ++form) {
        auto set = parabolaEqSet({1, Kind::VertexFocus, 2, 0, form});
        // The empty parabola is put in place and its answer built before any wrong choice is
        // requested, which skips the normal drawing of a curve.
        set->setParabolaForTesting(MParabola(), Kind::VertexFocus);
        set->buildAnswer(MParabola(), true);
        threadSrand(uint32_t(30 + form));
        for (int i = 0; i < 8; ++i) {
            // A new list on each pass, so the item count shows whether the failed attempt itself
            // left anything behind.
            MMathList choice;
            EXPECT_FALSE(set->makeWrongChoice(choice)) << form;
            EXPECT_EQ(choice.itemCount(), 0) << form;
        }
    }
}

} // namespace equationsparabolageneratortest
