// Markup of typed mathematics: one expression at a time, and a corpus of
// random expressions for an outside renderer to check.

#include "ProbeCommands.h"

#include "../../tests/math/expression/MarkupGoldenRows.h"

#include "core/CString.h"
#include "geometry/MShape.h"
#include "math/display/MMathList.h"
#include "math/display/MMatrix.h"
#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"
#include "math/values/MPrintable.h"
#include "math/values/MarkupHelpers.h"
#include "model/MPreferences.h"

#include <cstdio>
#include <random>
#include <string>

namespace {

// The corpus refuses larger counts; each expression is small.
constexpr int kMaxCorpusSize = 100000;
// Nesting of the generated typed text.
constexpr int kMaxGeneratedDepth = 4;

// Text a user might type into a label or subscript, each trying to end its
// text group, start a command, comment out the rest or inject HTML.
constexpr const char* kHostileTexts[] = {
    "%", "50% & }\\x", "a_b^c~#$", "f(x)", "say \"a)\"", "\\(x\\) <b>", "two  blanks", "`tick`",
    "}{\\frac", "\\text{", "{", "\\", "x)+text(y",
};

const char* formatName(int format)
{
    return format == MarkupAsciiMath ? "asciimath" : "latex";
}

// Prints the markup of the typed text, with the display codes given after
// it stored on every node.
int printMarkup(const QStringList& args, int format, const char* command)
{
    if (args.isEmpty())
        return probeBadArgument(QStringLiteral("%1 takes TEXT and optional display codes").arg(QLatin1String(command)));
    const QByteArray text = args.first().toUtf8();
    MExpression expression(text.constData());
    if (!expression.isValid()) {
        std::printf("invalid\nInvalid expression '%s'\n", text.constData());
        return ProbeFailed;
    }
    for (qsizetype i = 1; i < args.size(); ++i) {
        bool ok = false;
        const int code = args.at(i).toInt(&ok);
        if (!ok)
            return probeBadArgument(QStringLiteral("'%1' is not a display code").arg(args.at(i)));
        expression.setDisplayCodeTree(code);
    }
    if (!expression.supportsMarkup(format)) {
        std::printf("unsupported\n");
        return ProbeFailed;
    }
    std::printf("%s\n", expression.markup(format).c_str());
    return ProbeOk;
}

// Typed mathematics from a small grammar, every construct the reader knows
// that has markup.
class TypedTextGenerator
{
public:
    explicit TypedTextGenerator(unsigned seed) : m_random(seed) {}

    std::string expression(int depth = 0)
    {
        if (depth >= kMaxGeneratedDepth || pick(4) == 0)
            return atom();
        const std::string a = expression(depth + 1);
        switch (pick(30)) {
        case 0: return a + " + " + expression(depth + 1);
        case 1: return a + " - " + expression(depth + 1);
        case 2: return "(" + a + ")*(" + expression(depth + 1) + ")";
        case 3: return "(" + a + ")(" + expression(depth + 1) + ")";
        case 4: return "(" + a + ")/(" + expression(depth + 1) + ")";
        case 5: return "(" + a + ")^(" + expression(depth + 1) + ")";
        case 6: return "(" + a + ")^" + std::to_string(pick(4) + 2);
        case 7: return "sqrt(" + a + ")";
        case 8: return "root(" + std::to_string(pick(3) + 3) + ", " + a + ")";
        case 9: return "abs(" + a + ")";
        case 10: return "log(" + pickOf({"2", "10", "b", "PI"}) + ", " + a + ")";
        case 11: return "ln(" + a + ")";
        case 12: return pickOf({"sin", "cos", "tan", "sec", "csc", "cot"}) + "(" + a + ")";
        case 13: return pickOf({"asin", "acos", "atan", "asec", "acsc", "acot"}) + "(" + a + ")";
        case 14: return pickOf({"sin", "cos", "tan"}) + "(" + a + ")^" + std::to_string(pick(3) + 2);
        case 15: return "lim(x, " + pickOf({"0", "2", "INFINITY", "-1", "x^2", "PI"}) + ", " + a
                 + pickOf({"", ", 1", ", -1"}) + ")";
        case 16: return "compose(" + pickOf({"f", "g", "x^2", "x + 1"}) + ", " + a + ")";
        case 17: return "lagrange(" + pickOf({"1", "2", "3", "4", "n"}) + ", " + pickOf({"f", "y", "f + g"}) + ")";
        case 18: return "leibniz(" + pickOf({"1", "2", "3", "n"}) + ", " + pickOf({"y", "f", "sin(x)", "x^2 + 1"})
                 + ", " + pickOf({"x", "t", "x + 1"}) + ")";
        case 19: return "floor(" + a + ")";
        case 20: return "factorial(" + a + ")";
        case 21: return "perm(" + pickOf({"5", "n", "n + 1"}) + ", " + pickOf({"2", "r", "k - 1"}) + ")";
        case 22: return "comb(" + pickOf({"5", "n", "n + 1"}) + ", " + pickOf({"2", "r", "k - 1"}) + ")";
        case 23: return "-(" + a + ")";
        case 24: return "norm(" + a + ")";
        case 25: return a + " + " + atom() + "*" + atom();
        case 26: return atom() + "/" + atom() + " - " + a;
        case 27: return "(" + a + ")^-1";
        case 28: return "compose(" + a + ", " + expression(depth + 1) + ")";
        default: return atom() + "(" + a + ")";
        }
    }

    // Display codes, one of each group, and the two notation preferences.
    int quotientStyle() { return QuotientBuiltUp + pick(3); }
    int productStyle() { return ProductDot + pick(3); }
    int negativeStyle() { return pick(2) ? NegativePlain : NegativeParentheses; }
    int imaginaryStyle() { return pick(2) ? ImaginaryPlain : ImaginaryParentheses; }
    int greatIntStyle() { return MPreferences::kGreatIntSingleBracket + pick(3); }
    int combinatoricsStyle() { return pick(2); }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::string pickOf(std::initializer_list<const char*> choices)
    {
        return *(choices.begin() + pick(int(choices.size())));
    }

    std::string atom()
    {
        switch (pick(12)) {
        case 0: return std::to_string(pick(20));
        case 1: return "-" + std::to_string(pick(9) + 1);
        case 2: return std::to_string(pick(9) + 1) + "." + std::to_string(pick(99) + 1);
        case 3: return pickOf({"x", "y", "a", "b", "n", "t"});
        case 4: return std::to_string(pick(9) + 2) + pickOf({"x", "y", "x^2", "xy", "a^3b"});
        case 5: return pickOf({"PI", "e", "i", "2i", "-3i", "THETA", "ALPHA", "INFINITY", "2PI", "PI x"});
        case 6: return pickOf({"x_1", "a_n", "x_12", "y_k^2", "x_[n + 1]", "a_[2n]", "b_[n - 1]^2", "x_\"max\""});
        case 7: return "-" + pickOf({"x", "2x", "x^2", "PI"});
        case 8: return std::to_string(pick(9) + 1) + "/" + std::to_string(pick(9) + 2);
        case 9: return pickOf({"x^2", "x^-1", "x^10", "a^2b^3"});
        default: return pickOf({"x", "2", "3x", "y"});
        }
    }

    std::mt19937 m_random;
};

void printCorpusLine(int format, const CString& markup)
{
    std::printf("%s\t%s\n", formatName(format), markup.c_str());
}

void printMarkupOf(const MPrintable& printable)
{
    for (int format : {MarkupLatex, MarkupAsciiMath}) {
        if (printable.supportsMarkup(format))
            printCorpusLine(format, printable.markup(format));
    }
}

// Matrices in the four ways they are shown: plain, as a determinant, as an
// augmented matrix, and both.
void printMatrixRows(const std::string& text)
{
    std::printf("# matrix %s\n", text.c_str());
    for (int determinant : {0, 1}) {
        for (int augmented : {0, 1}) {
            MMatrix matrix(CString(text.c_str()));
            matrix.setDeterminant(determinant);
            matrix.setPrintAsAugmentedMatrix(augmented);
            printMarkupOf(matrix);
        }
    }
}

void printExpressionRow(const std::string& text)
{
    std::printf("# %s\n", text.c_str());
    MExpression expression(text.c_str());
    if (expression.isValid())
        printMarkupOf(expression);
}

// The cases of the display objects' markup tables: matrices, summations,
// integrals, evaluations, and runs of question text holding relations,
// compound inequalities, pairs, tuples and geometry notation.
constexpr const char* kMatrixTexts[] = {
    "[[1,2],[3,4]]", "[[1,2,3],[4,5,6]]", "[[1],[2]]", "[[x^2,1/2]]", "[[x+1, -3], [2x^2, 1/2]]",
    "[[sqrt(2)], [abs(x-1)], [-y]]", "[[1.5, 2, -7, x*y]]", "[[root(3, x+1), log(2, x)], [0.00001, e^x]]",
};
constexpr const char* kPayloadTexts[] = {
    "det([[1, 2], [3, 4]])",
    "2*[[1,2],[3,4]]",
    "integral(x^2, x, 0, 1)",
    "integral(x^2)",
    "integral(x+1, x, -1, 10)",
    "integral(t^2, t, 0, 1/2)",
    "eval(x^2, 1, 3)",
    "eval(x^2, 3)",
    "eval(x+1, 1/2)",
    "[sum from [k = 1] to [5] of [k^2]]",
    "[sum from [ n = 0 ] to [ infinity ] of [ x^n ]]",
    "[sum from [j = 2] to [2n + 1] of [(j - 1)/(j + 1)]]",
    "[sum from [k = 1] to [12] of [sqrt(k) + 3.5]]",
    "vector(3, -4)",
    "vector(1, x/2, 5)",
    "2*vector(1, sqrt(2))",
};
// Vector variables, written in both vector styles.
constexpr const char* kVectorVariableTexts[] = {
    "vector(u)", "vector(AB)", "vector(v_1)", "vector(THETA)", "vector(i) + 2*vector(j)",
};
constexpr const char* kQuestionTexts[] = {
    "Solve [x^2 = 9] for x.",
    "Cost: \\[in dollars] & 50% {more}",
    "[x < -2 or x > 3]",
    "[-3 < x <= 5]",
    "[x >= 1 and x < 4]",
    "[(1, 2)]",
    "[(1, x, -3)]",
    "[y ~= 2.71]",
    "Use [[sum from [ n = 0 ] to [ infinity ] of [ x^n ]] = 1/(1-x)] to find a series.",
    // Geometry notation figures write their notation. Arcs and circles are
    // left out: \overarc and \circledot are not KaTeX commands (the readers
    // of the exported markup define them).
    "In [triangle ABC], [segment AB] and [ray PQ] meet [line MN].",
    "[angle ABC], [measure of angle XYZ] and [measure of segment AB].",
};

} // namespace

int runLatex(const QStringList& args)
{
    return printMarkup(args, MarkupLatex, "latex");
}

int runAsciiMath(const QStringList& args)
{
    return printMarkup(args, MarkupAsciiMath, "asciimath");
}

int runMarkupCorpus(const QStringList& args)
{
    if (args.size() != 2)
        return probeBadArgument(QStringLiteral("markup-corpus takes two arguments: N SEED"));
    bool countOk = false;
    bool seedOk = false;
    const int count = args.at(0).toInt(&countOk);
    const uint seed = args.at(1).toUInt(&seedOk);
    if (!countOk || count < 0 || count > kMaxCorpusSize)
        return probeBadArgument(QStringLiteral("'%1' is not a count from 0 to %2").arg(args.at(0)).arg(kMaxCorpusSize));
    if (!seedOk)
        return probeBadArgument(QStringLiteral("'%1' is not a seed").arg(args.at(1)));

    // The probe is a process of its own: the preferences it sets are its own.
    MPreferences& preferences = livePreferencesForTesting();
    const MPreferences saved = preferences;

    std::printf("# golden rows\n");
    for (const MarkupGoldenRow& row : kMarkupGoldenRows) {
        printCorpusLine(MarkupLatex, row.latex);
        if (row.asciiMath)
            printCorpusLine(MarkupAsciiMath, row.asciiMath);
    }

    // Nodes without markup of their own, and user text that tries to break
    // out of its text group.
    std::printf("# fixed rows\n");
    const MExpression illegal = MExpression::makeParseError();
    const MExpression incompleteLimit(ExpressionLimit, new MExpression("x"), new MExpression(0));
    for (int format : {MarkupLatex, MarkupAsciiMath}) {
        printCorpusLine(format, illegal.markup(format));
        printCorpusLine(format, incompleteLimit.markup(format));
        for (const char* text : kHostileTexts)
            printCorpusLine(format, textMarkup(format, text));
    }

    for (const char* text : kMatrixTexts)
        printMatrixRows(text);
    for (const char* text : kPayloadTexts)
        printExpressionRow(text);
    for (int style : {MPreferences::kVectorBold, MPreferences::kVectorArrow}) {
        preferences.vectorStyle = style;
        for (const char* text : kVectorVariableTexts)
            printExpressionRow(text);
    }
    preferences.vectorStyle = saved.vectorStyle;
    for (const char* text : kQuestionTexts) {
        std::printf("# %s\n", text);
        MMathList run;
        run.appendMarkup(CString(text));
        // A run of several items writes each item's markup between the
        // delimiters of its own format, and its text as HTML; the
        // mathematical items are what a renderer reads.
        for (int i = 0; i < run.itemCount(); ++i) {
            MMathObject& item = *run.itemAt(i);
            // A holder writes a figure only in its delimited form; the
            // notation itself is the figure's markup.
            if (const MShape* shape = item.payloadAs<MShape>())
                printMarkupOf(*shape);
            else if (item.kind() != MathText)
                printMarkupOf(item);
        }
    }

    TypedTextGenerator generator(seed);
    // Random content inside the display objects that hold expressions.
    for (int i = 0; i < count / 10; ++i) {
        printMatrixRows("[[" + generator.expression() + ", " + generator.expression() + "], [" +
                        generator.expression() + ", " + generator.expression() + "]]");
        printExpressionRow("[sum from [k = 1] to [n] of [" + generator.expression() + "]]");
        printExpressionRow("integral(" + generator.expression() + ", x, 0, 1)");
        printExpressionRow("eval(" + generator.expression() + ", 1, 3)");
    }
    for (int i = 0; i < count; ++i) {
        const std::string text = generator.expression();
        MExpression expression(text.c_str());
        expression.setDisplayCodeTree(generator.quotientStyle());
        expression.setDisplayCodeTree(generator.productStyle());
        expression.setDisplayCodeTree(generator.negativeStyle());
        expression.setDisplayCodeTree(generator.imaginaryStyle());
        preferences.greatIntStyle = generator.greatIntStyle();
        preferences.combinatoricsStyle = generator.combinatoricsStyle();
        std::printf("# %s [%d %d %d %d, floor %d, comb %d]\n", text.c_str(), expression.quotientStyle(),
                    expression.productStyle(), expression.negativeStyle(), expression.imaginaryStyle(),
                    preferences.greatIntStyle, preferences.combinatoricsStyle);
        if (!expression.isValid())
            continue;
        for (int format : {MarkupLatex, MarkupAsciiMath}) {
            if (expression.supportsMarkup(format))
                printCorpusLine(format, expression.markup(format));
        }
    }
    preferences = saved;
    return ProbeOk;
}
