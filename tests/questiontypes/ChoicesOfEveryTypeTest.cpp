// Every registered question type, built as multiple choice: a question never
// shows two choices a student could not tell apart, and no wrong choice is
// the answer in another form. The duplicate-choice test of the question set
// is meant to see to that; this suite holds every type to it from outside,
// with its own comparison, so that a type that slips past the set's test (a
// figure with a repeated property list, a value the set's test cannot read)
// is found too.
//
// What counts as equal (a choice and another, or the answer):
// - Two single expressions without variables: values within a billionth of
//   their size (6/4 and 3/2; 2√2 and √8).
// - Two single expressions in the same real variables: equal values at
//   eight fixed points of both signs, two of them integers, with the same
//   points undefined and at least two defined (−6x + 3x and −3x; not |x|
//   and x, nor ⌊x⌋ and ⌈x⌉ − 1).
//   An expression with neither kind of value (dy/dx) by its typed text.
// - Two equations: both sides equal as above, in the same order
//   (dy/dx = −6x + 3x and dy/dx = −3x).
// - Everything else: the same printed content, that is the same typed text
//   with the same brackets around its intervals (which typed text leaves
//   out) and, for a choice with figures, the same description of every
//   figure and the same texts written on it
//   (the properties beside a curve). A figure without such texts is not
//   compared by its description alone: "a curve" fits every curve.
// A choice that is one line of a stack counts as that line. An expression
// and a choice of another kind are never equal: they print
// differently. Types whose questions may repeat values by their design
// (skipsChoiceCheck) and the custom question are left out.

#include "catalog/EditionRegistrations.h"
#include "core/CObject.h"
#include "geometry/MLabel.h"
#include "geometry/MShape.h"
#include "math/display/MEquation.h"
#include "math/display/MMathList.h"
#include "math/display/MVerticalList.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MVariableList.h"
#include "model/MExpQuestion.h"
#include "model/MGenerator.h"
#include "model/MPreferences.h"
#include "model/MQueryOptions.h"
#include "platform/ThreadRandom.h"
#include "support/GeneratorTestSupport.h"
#include "support/PreferencesTestSupport.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Named: the suite's sources share one unity build.
namespace choicesofeverytypetest {

// One question for each run: a top-level type's with the options a new set
// starts with or with a preset, a preset variant's always with its own
// options. Few, for the types whose every question is a costly search
// (identities): the suite stays within a few seconds. These seeds once gave
// a power function's property list twice beside two curves and the graph
// transformation |−2(x − 3)| − 3 beside 2|−(x − 3)| − 3.
enum RunOptions { NewSet, Easy, Medium, Hard };
struct TypeRun
{
    RunOptions options;
    uint32_t seed;
};
constexpr std::array<TypeRun, 3> kRuns = {{{NewSet, 9}, {Medium, 77003}, {Hard, 32}}};
constexpr double kRelativeTolerance = 1e-9;
constexpr int kMinDefinedPoints = 2;
// Irregular points of both signs, and two integers, where the steps of
// ⌊x⌋ and ⌈x⌉ − 1 differ.
constexpr std::array<double, 8> kPoints = {1.2345, -0.8765, 2.71828, -2.2223, 0.31415, -3.5791, 3.0, -2.0};

bool agree(double a, double b)
{
    return std::fabs(a - b) <= kRelativeTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The values of an expression where it has some: its value, or its values
// at the fixed points with its variables; nothing when it has neither.
struct ExpressionValues
{
    std::optional<double> constant;
    QByteArray variables;
    std::vector<std::optional<double>> points;
    int defined = 0;
};

ExpressionValues valuesOf(const MExpression& expression)
{
    ExpressionValues values;
    double value = 0.0;
    if (expression.evaluate(&value) && std::isfinite(value)) {
        values.constant = value;
        return values;
    }
    MVariableList variables;
    expression.collectVariables(variables);
    if (variables.hasSubscripts())
        return values;
    QByteArray codes = variables.symbolCodes(1, 1);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    if (codes.isEmpty())
        return values;
    values.variables = codes;
    for (size_t i = 0; i < kPoints.size(); ++i) {
        std::vector<MExpression::VariableValue> at;
        for (int j = 0; j < codes.size(); ++j)
            at.push_back({uint8_t(codes.at(j)), kPoints[(i + 3 * size_t(j)) % kPoints.size()] + 0.5 * j});
        double y = 0.0;
        if (expression.evaluateWith(&y, at) && std::isfinite(y)) {
            values.points.emplace_back(y);
            ++values.defined;
        } else {
            values.points.emplace_back();
        }
    }
    return values;
}

// Whether two expressions (choices, or sides of equations) have the same
// value; `why` says how they were compared.
bool sameValue(const MExpression& a, const MExpression& b, std::string& why)
{
    const ExpressionValues u = valuesOf(a);
    const ExpressionValues v = valuesOf(b);
    if (u.constant && v.constant) {
        why = "equal values";
        return agree(*u.constant, *v.constant);
    }
    if (u.defined >= kMinDefinedPoints && v.defined >= kMinDefinedPoints) {
        why = "equal values at every point";
        if (u.variables != v.variables)
            return false;
        for (size_t i = 0; i < kPoints.size(); ++i) {
            if (u.points[i].has_value() != v.points[i].has_value()
                || (u.points[i] && !agree(*u.points[i], *v.points[i])))
                return false;
        }
        return true;
    }
    if (u.constant || v.constant || u.defined >= kMinDefinedPoints || v.defined >= kMinDefinedPoints)
        return false;
    // Neither has a value to compare (dy/dx, a call of f): their text.
    MExpression x = a;
    MExpression y = b;
    CString textA;
    CString textB;
    x.typedText(textA);
    y.typedText(textB);
    why = "the same text";
    return !textA.isEmpty() && textA == textB;
}

// What the choice prints that can be compared; empty when nothing can.
QString printedContent(const MMathList& list)
{
    // Typed text leaves out an interval's brackets: they follow it, one
    // style for each bracketed item.
    QString printed = list.typedText().toQString();
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (const auto* vertical = item && item->kind() == MathVerticalList ? item->payloadAs<MVerticalList>() : nullptr)
            printed += QStringLiteral("~%1").arg(vertical->bracketStyle());
    }
    QString written;
    QString described;
    for (int i = 0; i < list.itemCount(); ++i) {
        const MMathObject* item = list.itemAt(i);
        if (!item || item->kind() != MathShape)
            continue;
        const auto* figure = static_cast<const MShape*>(item->payload());
        described += QLatin1Char('~') + figure->altText(false).toQString();
        // Axis numbers and names are named; what a builder writes beside
        // the figure is not.
        for (const MLabel* label : figure->labelList()) {
            if (label->name().isEmpty())
                written += QLatin1Char('~') + label->content().typedText().toQString();
        }
    }
    if (!described.isEmpty() && written.isEmpty() && printed.isEmpty())
        return QString();
    return printed + described + written;
}

// A stack of one line without brackets shows that line.
const MMathList& shownRun(const MMathList& list)
{
    const MMathObject* item = list.itemCount() == 1 ? list.itemAt(0) : nullptr;
    const auto* lines = item && item->kind() == MathVerticalList ? item->payloadAs<MVerticalList>() : nullptr;
    if (!lines || lines->lineCount() != 1 || lines->bracketStyle() != MVerticalList::NoBrackets)
        return list;
    return shownRun(lines->line(0));
}

// Whether the two are the same to a student (see the top of the file);
// `why` says how they were compared.
bool sameChoice(const MMathList& wholeA, const MMathList& wholeB, std::string& why)
{
    const MMathList& a = shownRun(wholeA);
    const MMathList& b = shownRun(wholeB);
    const bool figures = a.containsFigure() || b.containsFigure();
    const MExpression* x = figures ? nullptr : a.singleExpression();
    const MExpression* y = figures ? nullptr : b.singleExpression();
    if (x && y)
        return sameValue(*x, *y, why);
    const MEquation* e = figures ? nullptr : a.singleEquation();
    const MEquation* f = figures ? nullptr : b.singleEquation();
    if (e && f) {
        std::string left;
        std::string right;
        const bool same = sameValue(e->left, f->left, left) && sameValue(e->right, f->right, right);
        why = "sides with " + left + " and " + right;
        return same;
    }
    if (x || y || e || f)
        return false;
    why = "the same printed content";
    const QString printedA = printedContent(a);
    return !printedA.isEmpty() && printedA == printedContent(b);
}

class ChoicesOfEveryTypeTest : public ::testing::TestWithParam<MRegistrationRow>
{
protected:
    static std::unique_ptr<MGenerator> create(const char* className) { return createRegisteredSet(className); }
};

TEST_P(ChoicesOfEveryTypeTest, NoTwoChoicesAreTheSameAndNoWrongChoiceIsTheAnswer)
{
    const MRegistrationRow& row = GetParam();
    std::unique_ptr<MGenerator> probe = create(row.className);
    if (!probe)
        GTEST_SKIP() << row.className << " is not built";
    if (probe->skipsChoiceCheck())
        GTEST_SKIP() << row.className << " may repeat values by its design";
    PreferencesGuard preferences;
    // Every choice a question holds is shown, and none is replaced.
    livePreferencesForTesting().numChoices = MQuestion::kMaxChoices;
    livePreferencesForTesting().noneOfThese = MPreferences::kNoneOfTheseNever;

    using Preset = void (MQueryOptions::*)();
    const std::array<Preset, 4> presets = {nullptr, &MQueryOptions::setEasyOptions, &MQueryOptions::setMediumOptions,
                                           &MQueryOptions::setHardOptions};
    int built = 0;
    for (const TypeRun& run : kRuns) {
        const Preset preset = row.kind == MRegistrationKind::TopLevel ? presets[size_t(run.options)] : nullptr;
        SCOPED_TRACE(testing::Message() << row.className << " options " << run.options << " seed " << run.seed);
        std::unique_ptr<MGenerator> set = create(row.className);
        ASSERT_NE(set, nullptr);
        if (preset && set->optionsPanel()) {
            set->pushOptions();
            (set->optionsPanel()->*preset)();
            set->pullOptions();
        }
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        threadSrand(run.seed);
        std::unique_ptr<MExpQuestion> question = set->makeQuestion();
        if (!question || question->answerFormat() != MQuestion::kMultipleChoice || question->lacksChoices())
            continue;
        ++built;
        const int answer = question->correctIndex();
        const int shown = question->numChoicesShown();
        const auto counts = [&](int i) {
            return i != question->choiceIsNoneOfThese() && question->choice(i) != nullptr;
        };
        for (int i = 0; i < question->numChoicesAvailable(); ++i) {
            for (int j = 0; j < i; ++j) {
                // Shown choices among each other, and the answer with every
                // other choice it holds.
                const bool bothShown = i < shown && j < shown;
                if (!(bothShown || i == answer || j == answer) || !counts(i) || !counts(j))
                    continue;
                std::string why;
                EXPECT_FALSE(sameChoice(*question->choice(i), *question->choice(j), why))
                    << "choices " << j << " and " << i << " (answer " << answer << ") have " << why << ": "
                    << question->choice(j)->typedText().c_str() << " | " << question->choice(i)->typedText().c_str()
                    << " | prompt " << question->prompt().typedText().c_str();
            }
        }
    }
    // A type that builds no multiple-choice question at all is checked by
    // nothing here: its questions are free response (proofs) or it failed.
    RecordProperty("questions", built);
}

std::vector<MRegistrationRow> registeredTypes()
{
    std::vector<MRegistrationRow> rows;
    for (const MRegistrationRow& row : editionRegistrations()) {
        if (row.kind != MRegistrationKind::Custom)
            rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(RegisteredTypes, ChoicesOfEveryTypeTest, ::testing::ValuesIn(registeredTypes()),
                         [](const testing::TestParamInfo<MRegistrationRow>& info) {
                             return std::string(info.param.className);
                         });

} // namespace choicesofeverytypetest
