/*
 * Joins, escapes and classifies pieces of LaTeX and AsciiMath markup. Joining puts a blank where
 * two pieces would read as something else side by side; for AsciiMath this rests on one name
 * table, from which a pair table and a sorted list are made on first use and then kept. User text
 * goes through the LaTeX escape first and the HTML escape last. The classifiers work on string
 * views borrowed from the caller's text and decide, partly by recursion, whether a piece can stand
 * as an operand without parentheses or braces. The helpers at the end write braces, small
 * integers, relation signs and figure labels.
 */
#include "math/values/MarkupHelpers.h"

#include "core/TextUtilities.h"
#include "math/values/MPrintable.h"

#include <QList>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The names AsciiMath reads as one symbol. Two markup pieces whose seam
// would form one of them get a blank between them. (The list holds
// "triangle" and "prime" as two names, and "--", "||" and "!|", which
// current readers take for a rule, a norm bar and "does not divide": "x-"
// and "-3", "|x|" and "|__y__|", or "n!" and "|__y__|" must not run
// together.)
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
    "mathfrak", "overline", "underline", "underbrace", "overbrace", "overarc", "overparen", "--", "||", "!|",
};

// Computed from the table at compile time, so a longer name added there widens the join window by
// itself. The longest now is "twoheadrightarrowtail" with 21 characters.
constexpr int kLongestSymbolName = [] {
    std::size_t longest = 0;
    for (std::string_view name : kAsciiMathSymbolNames)
        longest = std::max(longest, name.size());
    return int(longest);
}();
// One code point takes up to four bytes in UTF-8, which turns a character count into a sufficient
// byte count.
constexpr int kMaxUtf8Bytes = 4;

// Character positions, not bytes, decide which names run across a seam.
using CodePoints = QList<uint>;

CodePoints codePoints(const CString& text)
{
    return text.toQString().toUcs4();
}

// The names as code points, shortest first.
const std::vector<CodePoints>& asciiMathSymbols()
{
    // Built on the first call and shared by later ones, so callers get a reference that stays
    // valid.
    static const std::vector<CodePoints> symbols = [] {
        std::vector<CodePoints> list;
        list.reserve(std::size(kAsciiMathSymbolNames));
        for (std::string_view name : kAsciiMathSymbolNames) {
            CodePoints points;
            // The names are plain ASCII, so each byte is one code point.
            for (char c : name)
                points.append(uint(uint8_t(c)));
            list.push_back(points);
        }
        // The order matters: symbolNameCrossesSeam stops at the first name longer than its text,
        // which is right only while all later names are at least as long.
        std::stable_sort(list.begin(), list.end(),
                         [](const CodePoints& a, const CodePoints& b) { return a.size() < b.size(); });
        return list;
    }();
    return symbols;
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a symbol name occurs in `joined` starting inside the first
// `seam` characters and reaching past them.
bool symbolNameCrossesSeam(const CodePoints& joined, qsizetype seam)
{
    // A name across the seam holds the two characters beside it, one after
    // the other; most seams ("2+", "+x", "x^") are a pair no name holds.
    constexpr size_t kAscii = 128;
    // One flag for each ordered pair of ASCII characters, 128 * 128 in all. "sin" sets the flags
    // of "si" and "in", so a seam between "s" and "i" goes on to the full search.
    static const std::vector<bool> pairInSomeName = [] {
        std::vector<bool> pairs(kAscii * kAscii, false);
        for (std::string_view name : kAsciiMathSymbolNames) {
            for (size_t i = 1; i < name.size(); ++i) {
                const auto first = size_t(uint8_t(name[i - 1]));
                const auto second = size_t(uint8_t(name[i]));
                Q_ASSERT(first < kAscii && second < kAscii);
                pairs[first * kAscii + second] = true;
            }
        }
        return pairs;
    }();
    // A seam at either end has no character on one side, so nothing can cross it, and the two
    // reads below would leave the list.
    if (seam < 1 || seam >= joined.size())
        return false;
    const uint before = joined[seam - 1];
    const uint after = joined[seam];
    // The names are ASCII, so a wider character beside the seam rules out a crossing. The two
    // comparisons come first because they also keep the index inside the table.
    if (before >= kAscii || after >= kAscii || !pairInSomeName[before * kAscii + after])
        return false;
    for (const CodePoints& name : asciiMathSymbols()) {
        if (name.size() > joined.size())
            break;
        // A crossing occurrence starts at most one name's length before the
        // seam and ends at most one name's length after it.
        const qsizetype start = std::max<qsizetype>(0, seam - name.size() + 1);
        // Every match inside [start, end) crosses the seam, so no further check is needed. With
        // the seam at 2 and "sin" (3 characters), the range is 0 to 4 in a text long enough: a
        // match can start at 0 or 1, and both reach past position 2.
        const qsizetype end = std::min<qsizetype>(joined.size(), seam - 1 + name.size());
        // Close to an end of the text the range is clipped and may be too short for the name.
        if (end - start < name.size())
            continue;
        const auto last = joined.begin() + end;
        if (std::search(joined.begin() + start, last, name.begin(), name.end()) != last)
            return true;
    }
    return false;
}

CString joinAsciiMath(const CString& a, const CString& b)
{
    // Both pieces must be non-empty, which joinMarkup sees to. "2" and "3" would read as 23, and
    // "2" and ".5" as 2.5, so each pair gets a blank.
    if (isAsciiDigit(a.charAt(a.length() - 1)) && (isAsciiDigit(b.charAt(0)) || b.charAt(0) == '.'))
        return a + " " + b;
    // Only the characters next to the seam can form a name across it; taking
    // just those keeps joining a long sum linear in its length.
    const int window = kLongestSymbolName * kMaxUtf8Bytes;
    // The window is 21 * 4 = 84. Should the cut split a multi-byte character, the damaged part
    // lies at the far end, and at least 20 whole characters remain beside the seam, as many as a
    // crossing name can have on one side.
    const CodePoints tail = codePoints(a.right(window));
    // The seam is the number of code points in the tail, not its byte length, so the tail is
    // converted separately before the two are put together.
    const CodePoints near = tail + codePoints(b.left(window));
    if (symbolNameCrossesSeam(near, tail.size()))
        return a + " " + b;
    return a + b;
}

CString joinLatex(const CString& a, const CString& b)
{
    // Only a letter can lengthen a command word, so a digit, sign or backslash may follow
    // directly.
    if (!isAlpha(b.charAt(0)))
        return a + b;
    // Step back over the trailing letters of a to the character before them. In "2\pi" that is the
    // backslash; in "xy" the index ends at -1 and the backslash count stays 0.
    int i = a.length() - 1;
    while (i >= 0 && isAlpha(a.charAt(i)))
        --i;
    // Backslashes pair up from the left: in "\\ab" the two form a line break and "ab" are ordinary
    // letters, so the even count joins without a blank.
    int backslashes = 0;
    for (int j = i; j >= 0 && a.charAt(j) == '\\'; --j)
        ++backslashes;
    // An odd run ends in a command word: "\alpha" then a letter needs the blank.
    return backslashes % 2 == 1 ? a + " " + b : a + b;
}

// Text-mode LaTeX for user text: every character that groups, comments,
// aligns or starts a command is written as the character itself.
CString escapeLatexText(const CString& text)
{
    static constexpr struct
    {
        char character;
        const char* replacement;
    } kLatexTextEscapes[] = {
        {'\\', "\\textbackslash{}"}, {'{', "\\{"}, {'}', "\\}"}, {'$', "\\$"},
        {'&', "\\&"},                {'#', "\\#"}, {'%', "\\%"}, {'_', "\\_"},
        {'^', "\\textasciicircum{}"}, {'~', "\\textasciitilde{}"},
    };
    CString result;
    result.reserve(text.length());
    // One pass over the source, with the output never looked at again: the braces in
    // "\textbackslash{}" would otherwise be escaped in their turn.
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        const auto escape = std::find_if(std::begin(kLatexTextEscapes), std::end(kLatexTextEscapes),
                                         [c](const auto& row) { return row.character == c; });
        if (escape != std::end(kLatexTextEscapes))
            result += escape->replacement;
        else
            result += c;
    }
    return result;
}

} // namespace

CString joinMarkup(int format, const CString& a, const CString& b)
{
    // The empty cases go first because both joiners look at the last character of a and the first
    // of b. They also let a loop start from an empty string.
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    // Any format other than AsciiMath is treated as LaTeX.
    return format == MarkupAsciiMath ? joinAsciiMath(a, b) : joinLatex(a, b);
}

bool markupHasNoGrouping(int format, const CString& text)
{
    if (format == MarkupAsciiMath)
        return text.findChar('(') < 0 && text.findChar(')') < 0;
    // The search sees single characters, so an escaped brace such as "\{" counts as grouping too.
    return text.findChar('{') < 0 && text.findChar('}') < 0 && text.find("\\(") < 0 && text.find("\\)") < 0;
}

CString textMarkup(int format, const CString& text)
{
    if (format == MarkupAsciiMath) {
        // text(...) ends at its first ")"; a quoted text ends at its first
        // quote, and AsciiMath has no escape for either.
        if (text.findChar('(') < 0 && text.findChar(')') < 0)
            return "text(" + escapeMarkupHtml(text) + ")";
        // Double quotes become two single quotes, so the closing quote is the only one left: say
        // "a" (b) is written as "say ''a'' (b)".
        CString unquoted = text;
        unquoted.replace("\"", "''");
        return "\"" + escapeMarkupHtml(unquoted) + "\"";
    }
    // LaTeX escaping has to come first. The other way round, the "&" of an "&nbsp;" made from a
    // double blank would be given a backslash.
    const CString escaped = escapeMarkupHtml(escapeLatexText(text));
    // The length is that of the escaped text, so "%" has become "\%" and takes the braces. A
    // single letter needs the blank, since "\texta" would be a different command. Empty text gives
    // "\text{}".
    if (escaped.length() == 1)
        return (isAlpha(escaped.charAt(0)) ? "\\text " : "\\text") + escaped;
    return "\\text{" + escaped + "}";
}

CString escapeMarkupHtml(const CString& text)
{
    CString result = text;
    // The ampersand goes first; after the others it would turn the "&lt;" they had just written
    // into "&amp;lt;".
    result.replace("&", "&amp;");
    result.replace("<", "&lt;");
    result.replace(">", "&gt;");
    // A backtick is the usual AsciiMath delimiter on a page, so one inside the text would end the
    // formula.
    result.replaceChar('`', '\'');
    // The comment keeps an HTML page's math scanner from seeing a delimiter.
    result.replace("\\(", "\\<!---->(");
    result.replace("\\)", "\\<!---->)");
    // Each replacement leaves one plain blank fewer, so the loop ends. Three blanks become a
    // blank, "&nbsp;" and a blank, which HTML does not collapse.
    while (result.find("  ") >= 0)
        result.replace("  ", " &nbsp;");
    return result;
}

// --- Operands without grouping ---------------------------------------------------------------

namespace {

// Names AsciiMath reads as one symbol that stands alone as an operand.
constexpr std::string_view kAsciiMathAtomNames[] = {
    "int", "dx", "dy", "dz", "dt", "oint", "del", "grad", "alpha", "beta", "chi", "delta", "Delta", "epsi",
    "varepsilon", "eta", "gamma", "Gamma", "iota", "kappa", "lambda", "Lambda", "lamda", "Lamda", "mu", "nu",
    "omega", "Omega", "phi", "varphi", "Phi", "pi", "Pi", "psi", "Psi", "rho", "sigma", "Sigma", "tau", "theta",
    "vartheta", "Theta", "upsilon", "xi", "Xi", "zeta", "epsilon",
};

// AsciiMath functions of one argument; the first that prefixes a text is
// taken, so "sinh" comes before "sin".
constexpr std::string_view kAsciiMathUnaryNames[] = {
    "sqrt", "sinh", "sin", "cosh", "cos", "tanh", "tan", "coth", "cot", "sech", "sec", "csch", "csc",
    "arcsin", "arccos", "arctan", "exp", "abs", "norm", "floor", "ceil", "log", "ln", "det", "gcd", "lcm",
    "hat", "bar", "vec", "dot", "ddot", "ul", "ubrace", "obrace", "mathfrak", "cancel", "overline",
    "underline", "underbrace", "overbrace", "overarc", "overparen",
};

// Names that take two arguments, accepted only with both in parentheses.
constexpr std::string_view kAsciiMathBinaryNames[] = {"root", "frac", "color", "stackrel", "overset", "underset"};

// Listed without the backslash, the form in which commandWord returns a word.
constexpr std::string_view kLatexGreekNames[] = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda",
    "mu", "nu", "xi", "omicron", "pi", "rho", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega",
    "varepsilon", "vartheta", "varpi", "varrho", "varsigma", "varphi", "Gamma", "Delta", "Theta", "Lambda",
    "Xi", "Pi", "Sigma", "Upsilon", "Phi", "Psi", "Omega",
};

constexpr std::string_view kLatexSymbolNames[] = {
    "div", "infty", "cdots", "times", "neq", "triangle", "angle", "llbracket", "rrbracket", "llbracketstr",
    "rrbracketstr", "circledot",
};

// These are accepted when latexArgumentCount finds exactly one argument after the word.
constexpr std::string_view kLatexUnaryCommands[] = {
    "text", "sqrt", "hat", "acute", "bar", "dot", "breve", "check", "grave", "vec", "ddot", "tilde",
    "widetilde", "widehat", "overleftarrow", "overrightarrow", "overleftrightarrow", "overline", "underline",
    "overbrace", "underbrace", "overparen", "overarc", "textit",
};

constexpr std::string_view kLatexBinaryCommands[] = {"frac", "dfrac", "tfrac"};

// Also in the unary list, but isLatexAtom takes it first because of its optional index in
// brackets.
constexpr std::string_view kSquareRootCommand = "sqrt";

template <std::size_t N>
bool isListed(const std::string_view (&names)[N], std::string_view word)
{
    return std::find(std::begin(names), std::end(names), word) != std::end(names);
}

bool isGreekOrSymbolCommand(std::string_view word)
{
    return isListed(kLatexGreekNames, word) || isListed(kLatexSymbolNames, word);
}

// The view borrows the characters, so the CString has to outlive it and stay unchanged meanwhile.
std::string_view view(const CString& text)
{
    return std::string_view(text.c_str(), std::size_t(text.length()));
}

bool isAsciiLetterOrDigit(char c)
{
    return isAlpha(c) || isAsciiDigit(c);
}

// The index of the ")" matching the "(" at `open`; -1 when it never closes.
qsizetype matchingClose(std::string_view text, qsizetype open, char opening = '(', char closing = ')')
{
    // The character at `open` must be the opening one; only then does the depth return to 0 at its
    // partner.
    int depth = 0;
    for (qsizetype i = open; i < qsizetype(text.size()); ++i) {
        if (text[i] == opening)
            ++depth;
        else if (text[i] == closing && --depth == 0)
            return i;
    }
    return -1;
}

// Comparing with the last index tells one group from several: in "(a)(b)" the first "(" closes at
// 2, not at 5, so the text is refused.
bool isGroupOf(std::string_view text, char opening, char closing)
{
    return text.size() >= 2 && text.front() == opening
        && matchingClose(text, 0, opening, closing) == qsizetype(text.size()) - 1;
}

std::string_view trimLeadingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool isDigitsWithPoint(std::string_view text)
{
    // ".5" passes, while "2." and a lone "." are refused here and "1.2.3" by the count of points
    // below.
    if (text.empty() || text.back() == '.')
        return false;
    int points = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (!isAsciiDigit(c))
            return false;
    }
    return points <= 1;
}

bool isAsciiMathApplication(std::string_view text)
{
    const auto name = std::find_if(std::begin(kAsciiMathUnaryNames), std::end(kAsciiMathUnaryNames),
                                   [text](std::string_view candidate) { return text.starts_with(candidate); });
    if (name == std::end(kAsciiMathUnaryNames))
        return false;
    // "sin cos 2" leaves "cos 2", which is no group and no number, so the function calls itself;
    // there "2" is a single character and is accepted. Each call drops a name, so the recursion
    // ends, and a bare "sin" fails on its empty argument.
    const std::string_view argument = trimLeadingBlanks(text.substr(name->size()));
    if (argument.size() == 1)
        return argument[0] != '(' && argument[0] != ')';
    return isGroupOf(argument, '(', ')') || isDigitsWithPoint(argument) || isAsciiMathApplication(argument);
}

// "root(3)(x)": a two-argument name followed by two parenthesised groups.
bool isAsciiMathBinaryApplication(std::string_view text)
{
    // Signed, so that length - 4 goes below 0 for a short text instead of wrapping round.
    const qsizetype length = qsizetype(text.size());
    for (std::string_view name : kAsciiMathBinaryNames) {
        const qsizetype n = qsizetype(name.size());
        if (!text.starts_with(name) || n >= length - 4 || text[n] != '(')
            continue;
        // For "root(3)(x)", n is 4 and the first group closes at 6. The second opens at 7 and
        // closes at 9, the last index, so nothing may follow it.
        const qsizetype close = matchingClose(text, n);
        if (close < 0 || close + 1 >= length - 2 || text[close + 1] != '(')
            return false;
        return matchingClose(text, close + 1) == length - 1;
    }
    return false;
}

// Declared ahead because a script atom checks its two sides as atoms, and an atom may be a script.
bool asciiMathAtom(std::string_view text, bool allowSubscript, bool allowPower);

// The two sides of a top-level "^" or "_".
bool asciiMathScriptAtom(std::string_view text, qsizetype at, bool baseSubscript, bool exponentSubscript,
                         bool exponentPower)
{
    return asciiMathAtom(text.substr(0, at), baseSubscript, true)
        && asciiMathAtom(text.substr(at + 1), exponentSubscript, exponentPower);
}

// The order of the tests decides the result: short texts and numbers first, then a split at a
// top-level script sign, and only then the whole-text forms. Without the split coming first,
// "sin(x)^2" would never be judged by its permission.
bool asciiMathAtom(std::string_view text, bool allowSubscript, bool allowPower)
{
    if (text.empty())
        return false;
    if (text.size() == 1)
        return isAsciiLetterOrDigit(text[0]);
    if (text.size() == 2 && text[0] == '-' && isAsciiLetterOrDigit(text[1]))
        return true;
    const CString whole(text.data(), int(text.size()));
    // A lone "-", which isDecimalNumber allows here, has already been refused as a single
    // character.
    if (isDecimalNumber(whole, true))
        return true;
    // The power is split off before the subscript, so "x_1^2" has the base "x_1" and the exponent
    // "2". The base keeps the caller's subscript permission; the exponent may have neither script,
    // so "x^2^3" is refused.
    if (const int power = indexAtTopLevel(whole, '^'); power >= 0)
        return allowPower && asciiMathScriptAtom(text, power, allowSubscript, false, false);
    // "x_1_2" splits at the first "_" and is refused, as the right side "1_2" may not hold another
    // subscript.
    if (const int subscript = indexAtTopLevel(whole, '_'); subscript >= 0)
        return allowSubscript && asciiMathScriptAtom(text, subscript, true, false, true);
    if (text.starts_with("text(")) {
        // AsciiMath ends text(...) at the first ")", so that one must be the last character;
        // counting nested parentheses would be wrong here.
        const auto close = text.find(')');
        return close == text.size() - 1;
    }
    return isGroupOf(text, '(', ')') || isListed(kAsciiMathAtomNames, text) || isAsciiMathApplication(text)
        || isAsciiMathBinaryApplication(text);
}

// The command word after a leading backslash; empty when there is none.
std::string_view commandWord(std::string_view text)
{
    if (text.size() < 2 || text[0] != '\\')
        return {};
    // "\sqrt2" gives "sqrt", and "\%" gives an empty word because no letter follows the backslash.
    qsizetype end = 1;
    while (end < qsizetype(text.size()) && isAlpha(text[end]))
        ++end;
    return text.substr(1, end - 1);
}

// The caller has already found "\sqrt" at the start, so the first five characters are skipped
// unchecked.
bool isSquareRootAtom(std::string_view text)
{
    const qsizetype wordLength = qsizetype(kSquareRootCommand.size());
    const qsizetype length = qsizetype(text.size());
    if (length < wordLength + 2)
        return false;
    std::string_view rest = text.substr(1 + wordLength);
    // An index is looked at only in a text long enough to hold one.
    if (length >= wordLength + 5 && rest.starts_with('[')) {
        const auto close = rest.find(']');
        if (close == std::string_view::npos)
            return false;
        // "\sqrt[3]{x}" is left with "{x}", which is then judged like the argument of a plain
        // root.
        rest = rest.substr(close + 1);
    }
    if (rest.size() == 1 && isAsciiDigit(rest[0]))
        return true;
    // A letter needs a blank after the command word, as in "\sqrt x", or it would have become part
    // of the word.
    const std::string_view trimmed = trimLeadingBlanks(rest);
    if (trimmed.size() == 1 && isAsciiLetterOrDigit(trimmed[0]))
        return true;
    return isGroupOf(rest, '{', '}');
}

// The arguments after a command word, each brace group, Greek or symbol
// command or other character counted once; -1 for an unmatched "}".
int latexArgumentCount(std::string_view rest)
{
    int count = 0;
    qsizetype i = 0;
    while (i < qsizetype(rest.size())) {
        const char c = rest[i];
        if (c == ' ') {
            ++i;
        } else if (c == '{') {
            const qsizetype close = matchingClose(rest, i, '{', '}');
            // An unclosed "{" gives -1 as well, a count that isLatexAtom never accepts.
            if (close < 0)
                return -1;
            ++count;
            i = close + 1;
        } else if (c == '}') {
            // Matched groups are jumped over whole, so a "}" met here has no partner.
            return -1;
        } else if (const std::string_view word = commandWord(rest.substr(i)); isGreekOrSymbolCommand(word)) {
            ++count;
            i += 1 + qsizetype(word.size());
        } else {
            // A command outside the two lists is counted character by character: "\sin" makes 4,
            // too many for a unary or binary command.
            ++count;
            ++i;
        }
    }
    return count;
}

} // namespace

bool isDecimalNumber(const CString& text, bool allowMinus)
{
    const std::string_view digits = view(text);
    if (digits.empty())
        return false;
    if (allowMinus && digits == "-")
        return true;
    // Only one minus is taken off, so "--2" still starts with a sign and fails the digit test.
    const std::string_view unsignedPart = allowMinus && digits.front() == '-' ? digits.substr(1) : digits;
    return isDigitsWithPoint(unsignedPart);
}

int indexAtTopLevel(const CString& text, char character)
{
    int depth = 0;
    for (int i = 0; i < text.length(); ++i) {
        const char c = text.charAt(i);
        // Tested before the depth changes, so a search for "(" itself finds the first one. In
        // "(a^b)^c" the "^" at 2 lies at depth 1 and the result is 5.
        if (c == character && depth == 0)
            return i;
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0)
                return -1;
            --depth;
        }
    }
    return -1;
}

bool isParenthesizedGroup(const CString& text)
{
    return isGroupOf(view(text), '(', ')');
}

bool isAsciiMathFunctionApplication(const CString& text)
{
    return isAsciiMathApplication(view(text));
}

bool isAsciiMathAtom(const CString& text, bool allowSubscript, bool allowPower)
{
    return asciiMathAtom(view(text), allowSubscript, allowPower);
}

bool isLatexAtom(const CString& text)
{
    const std::string_view markup = view(text);
    if (markup.size() == 1)
        return isAsciiLetterOrDigit(markup[0]) || markup[0] == '-' || markup[0] == '+';
    if (isGroupOf(markup, '{', '}'))
        return true;
    const std::string_view word = commandWord(markup);
    if (word.empty())
        return false;
    // The root is settled before arguments are counted, since each character of an index like
    // "[3]" would count as one.
    if (word == kSquareRootCommand)
        return isSquareRootAtom(markup);
    if (markup.size() > word.size() + 1) {
        // "\frac12" counts 2 and "\hat x" counts 1, as blanks are skipped. "\alpha x" also counts
        // 1 but is refused, because "alpha" is not a unary command.
        const int arguments = latexArgumentCount(markup.substr(word.size() + 1));
        if (arguments == 1)
            return isListed(kLatexUnaryCommands, word);
        if (arguments == 2)
            return isListed(kLatexBinaryCommands, word);
        return false;
    }
    return isGreekOrSymbolCommand(word);
}

bool isLatexSingleToken(const CString& text)
{
    const std::string_view markup = view(text);
    if (markup.size() < 2)
        return !markup.empty();
    if (isGroupOf(markup, '{', '}'))
        return true;
    const std::string_view word = commandWord(markup);
    // The word and its backslash must be the whole text, so nothing may trail the command.
    return !word.empty() && markup.size() == word.size() + 1 && isGreekOrSymbolCommand(word);
}

// --- Small pieces ------------------------------------------------------------------------------

CString latexBraced(const CString& text)
{
    // "12" becomes "{12}" while "\pi" stays as it is. Empty text is no token and gives "{}", which
    // still fills the argument.
    return isLatexSingleToken(text) ? text : "{" + text + "}";
}

CString latexIntegerArgument(int64_t value)
{
    // A minus sign makes two tokens, so negative values are braced too.
    constexpr int64_t kFirstBracedValue = 10;
    CString text;
    // The cast makes the argument match "%lld" on platforms where int64_t is not long long.
    text.format(value >= 0 && value < kFirstBracedValue ? "%lld" : "{%lld}", static_cast<long long>(value));
    return text;
}

CString relationMarkup(int format, int relationCode)
{
    // No entry holds a raw "<", which an HTML page could take for the start of a tag.
    static constexpr struct
    {
        int code;
        const char* asciiMath;
        const char* latex;
    } kRelations[] = {
        {40, "lt", "\\lt"}, {50, ">", ">"}, {60, "lt=", "\\le"}, {70, ">=", "\\ge"}, {100, "!=", "\\ne"},
    };
    for (const auto& relation : kRelations) {
        if (relation.code == relationCode)
            return format == MarkupAsciiMath ? relation.asciiMath : relation.latex;
    }
    return CString();
}

CString shapeLabelMarkup(int format, const CString& text)
{
    const std::string_view label = view(text);
    if (label.empty())
        return CString();
    if (std::all_of(label.begin(), label.end(), isAlpha)) {
        // Letters alone need no escaping, and LaTeX forms no command from them without a
        // backslash.
        if (format != MarkupAsciiMath)
            return text;
        CString joined;
        // Joining letter by letter tests every seam: "pi" starts as "p" and becomes "p i", while
        // "AB" stays together.
        for (char letter : label)
            joined = joinMarkup(format, joined, CString(letter));
        return joined;
    }
    // For LaTeX a label with a digit, such as "A1", goes on to "\textit{A1}"; one holding a brace
    // gives an empty result.
    if (format == MarkupAsciiMath || !markupHasNoGrouping(format, text))
        return CString();
    return "\\textit{" + escapeMarkupHtml(escapeLatexText(text)) + "}";
}
