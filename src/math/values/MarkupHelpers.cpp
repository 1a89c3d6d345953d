#include "math/values/MarkupHelpers.h"

#include "math/values/MPrintable.h"

#include <QList>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The names AsciiMath reads as one symbol. Two markup pieces whose seam
// would form one of them get a blank between them. (The list holds
// "triangle" and "prime" as two names.)
constexpr std::string_view kAsciiMathSymbolNames[] = {
    "alpha", "beta", "chi", "delta", "Delta", "epsi", "varepsilon", "eta", "gamma", "Gamma", "iota", "kappa",
    "lambda", "Lambda", "lamda", "Lamda", "mu", "nu", "omega", "Omega", "phi", "varphi", "Phi", "pi", "Pi",
    "psi", "Psi", "rho", "sigma", "Sigma", "tau", "theta", "vartheta", "Theta", "upsilon", "xi", "Xi", "zeta",
    "epsilon", "**", "***", "//", "\\\\", "setminus", "xx", "|><", "><|", "|><|", "-:", "divide", "o+", "ox",
    "o.", "sum", "prod", "^^", "^^^", "vv", "vvv", "nn", "nnn", "uu", "uuu", "cdot", "ast", "star", "backslash",
    "times", "ltimes", "rtimes", "bowtie", "div", "circ", "oplus", "otimes", "odot", "wedge", "bigwedge", "vee",
    "bigvee", "cap", "bigcap", "cup", "bigcup", "!=", ":=", "lt", "<=", "lt=", "gt", ">=", "gt=", "-<", "-lt",
    ">-", "-<=", ">-=", "in", "!in", "sub", "sup", "sube", "supe", "-=", "~=", "~~", "prop", "ne", "le", "leq",
    "ge", "geq", "prec", "succ", "preceq", "succeq", "notin", "subset", "supset", "subseteq", "supseteq",
    "equiv", "cong", "approx", "sim", "propto", "and", "or", "not", "=>", "if", "<=>", "AA", "EE", "_|_", "TT",
    "|--", "|==", "neg", "implies", "iff", "forall", "exists", "bot", "top", "vdash", "models", "left(",
    "right)", "left[", "right]", ":|:", "|:", ":|", "(:", ":)", "<<", ">>", "{:", ":}", "langle", "rangle",
    "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "+-", "-+", "O/", "oo", "aleph", "...", ":.", ":'",
    "/_", "/_\\", "tilde", "\\ ", "frown", "quad", "qquad", "cdots", "vdots", "ddots", "diamond", "square",
    "|__", "__|", "|~", "~|", "CC", "NN", "QQ", "RR", "ZZ", "partial", "nabla", "pm", "mp", "emptyset", "infty",
    "ldots", "therefore", "because", "angle", "triangle", "prime", "lfloor", "rfloor", "lceiling", "rceiling",
    "lim", "Lim", "sin", "cos", "tan", "sinh", "cosh", "tanh", "cot", "sec", "csc", "arcsin", "arccos",
    "arctan", "coth", "sech", "csch", "exp", "abs", "norm", "floor", "ceil", "log", "ln", "det", "dim", "mod",
    "gcd", "lcm", "lub", "glb", "min", "max", "Sin", "Cos", "Tan", "Sinh", "Cosh", "Tanh", "Cot", "Sec", "Csc",
    "Arcsin", "Arccos", "Arctan", "Coth", "Sech", "Csch", "Abs", "Log", "Ln", "uarr", "darr", "rarr", "->",
    ">->", "->>", ">->>", "|->", "larr", "harr", "rArr", "lArr", "hArr", "uparrow", "downarrow", "rightarrow",
    "to", "rightarrowtail", "twoheadrightarrow", "twoheadrightarrowtail", "mapsto", "leftarrow",
    "leftrightarrow", "Rightarrow", "Leftarrow", "Leftrightarrow", "sqrt", "root", "frac", "stackrel",
    "overset", "underset", "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace", "obrace", "text", "mbox",
    "color", "cancel", "bb", "mathbf", "sf", "mathsf", "bbb", "mathbb", "cc", "mathcal", "tt", "mathtt", "fr",
    "mathfrak", "overline", "underline", "underbrace", "overbrace", "overarc", "overparen",
};

// Character positions, not bytes, decide which names run across a seam.
using CodePoints = QList<uint>;

CodePoints codePoints(const CString& text)
{
    return text.toQString().toUcs4();
}

// The names as code points, shortest first.
const std::vector<CodePoints>& asciiMathSymbols()
{
    static const std::vector<CodePoints> symbols = [] {
        std::vector<CodePoints> list;
        list.reserve(std::size(kAsciiMathSymbolNames));
        for (std::string_view name : kAsciiMathSymbolNames) {
            CodePoints points;
            for (char c : name)
                points.append(uint(uint8_t(c)));
            list.push_back(points);
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const CodePoints& a, const CodePoints& b) { return a.size() < b.size(); });
        return list;
    }();
    return symbols;
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a symbol name occurs in `joined` starting inside the first
// `seam` characters and reaching past them.
bool symbolNameCrossesSeam(const CodePoints& joined, qsizetype seam)
{
    for (const CodePoints& name : asciiMathSymbols()) {
        if (name.size() > joined.size())
            break;
        const qsizetype start = std::max<qsizetype>(0, seam - name.size() + 1);
        const auto found = std::search(joined.begin() + start, joined.end(), name.begin(), name.end());
        if (found != joined.end() && found - joined.begin() <= seam - 1)
            return true;
    }
    return false;
}

CString joinAsciiMath(const CString& a, const CString& b)
{
    if (isAsciiDigit(a.charAt(a.length() - 1)) && (isAsciiDigit(b.charAt(0)) || b.charAt(0) == '.'))
        return a + " " + b;
    const CString joined = a + b;
    if (symbolNameCrossesSeam(codePoints(joined), codePoints(a).size()))
        return a + " " + b;
    return joined;
}

CString joinLatex(const CString& a, const CString& b)
{
    if (!isAsciiLetter(b.charAt(0)))
        return a + b;
    int i = a.length() - 1;
    while (i >= 0 && isAsciiLetter(a.charAt(i)))
        --i;
    int backslashes = 0;
    for (int j = i; j >= 0 && a.charAt(j) == '\\'; --j)
        ++backslashes;
    // An odd run ends in a command word: "\alpha" then a letter needs the blank.
    return backslashes % 2 == 1 ? a + " " + b : a + b;
}

} // namespace

CString joinMarkup(int format, const CString& a, const CString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return format == MarkupAsciiMath ? joinAsciiMath(a, b) : joinLatex(a, b);
}

bool markupHasNoGrouping(int format, const CString& text)
{
    if (format == MarkupAsciiMath)
        return text.findChar('(') < 0 && text.findChar(')') < 0;
    return text.findChar('{') < 0 && text.findChar('}') < 0 && text.find("\\(") < 0 && text.find("\\)") < 0;
}

CString textMarkup(int format, const CString& text)
{
    const CString escaped = escapeMarkupHtml(text);
    if (format == MarkupAsciiMath)
        return "text(" + escaped + ")";
    if (escaped.length() == 1)
        return (isAsciiLetter(escaped.charAt(0)) ? "\\text " : "\\text") + escaped;
    return "\\text{" + escaped + "}";
}

CString escapeMarkupHtml(const CString& text)
{
    CString result = text;
    result.replace("&", "&amp;");
    result.replace("<", "&lt;");
    result.replace(">", "&gt;");
    result.replaceChar('`', '\'');
    // The comment keeps an HTML page's math scanner from seeing a delimiter.
    result.replace("\\(", "\\<!---->(");
    result.replace("\\)", "\\<!---->)");
    while (result.find("  ") >= 0)
        result.replace("  ", " &nbsp;");
    return result;
}
