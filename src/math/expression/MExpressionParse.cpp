// Reading typed mathematics: validation, normalisation, the operator split,
// function calls, the long form of limits and comma-separated lists.
//
// Every operand and argument is read by the same procedure again, so that
// normalisation and validation apply at each level. Chains of one operator
// ("a+b+c", "a/b/c", "a^b^c") are cut at all their operators at once and
// built in the grouping the syntax gives them, so a long chain costs no
// recursion; real nesting is bounded by kMaxTypedNestingDepth.

#include "math/expression/MExpressionParse.h"

#include "core/CStringArray.h"
#include "core/ScopedCount.h"
#include "core/TextUtilities.h"
#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"
#include "math/values/MTerm.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Command that tidies the parts of limits as they are read.
constexpr int kTidyPartsCommand = 605;

constexpr char kTypedPunctuation[] = " \"()[]*+,-./<=>^_";

// How a call is turned into a node beyond reading its arguments.
enum class CallForm { Plain, Determinant, Limit, NaturalLog, SquareRoot, Evaluation, Integral, Vector };

struct FunctionRow
{
    std::string_view name;
    int kind;
    int minArguments;
    int maxArguments;
    CallForm form = CallForm::Plain;
};

// The functions of typed mathematics; a name not listed is no function, so
// "f(x)" is f times x.
constexpr FunctionRow kFunctionTable[] = {
    {"abs", ExpressionAbs, 1, 1},
    {"root", ExpressionRoot, 2, 2},
    {"log", ExpressionLog, 2, 2},
    {"det", ExpressionMatrix, 1, 1, CallForm::Determinant},
    {"sin", ExpressionSin, 1, 1},
    {"cos", ExpressionCos, 1, 1},
    {"tan", ExpressionTan, 1, 1},
    {"sec", ExpressionSec, 1, 1},
    {"csc", ExpressionCsc, 1, 1},
    {"cot", ExpressionCot, 1, 1},
    {"asin", ExpressionArcSin, 1, 1},
    {"acos", ExpressionArcCos, 1, 1},
    {"atan", ExpressionArcTan, 1, 1},
    {"asec", ExpressionArcSec, 1, 1},
    {"acsc", ExpressionArcCsc, 1, 1},
    {"acot", ExpressionArcCot, 1, 1},
    {"arcsin", ExpressionArcSin, 1, 1},
    {"arccos", ExpressionArcCos, 1, 1},
    {"arctan", ExpressionArcTan, 1, 1},
    {"arcsec", ExpressionArcSec, 1, 1},
    {"arccsc", ExpressionArcCsc, 1, 1},
    {"arccot", ExpressionArcCot, 1, 1},
    {"lim", ExpressionLimit, 3, 4, CallForm::Limit},
    {"compose", ExpressionComposition, 2, 1000},
    {"ln", ExpressionLog, 1, 1, CallForm::NaturalLog},
    {"sqrt", ExpressionRoot, 1, 1, CallForm::SquareRoot},
    {"lagrange", ExpressionPrimeDerivative, 2, 3},
    {"leibniz", ExpressionLeibnizDerivative, 2, 3},
    {"eval", ExpressionEvaluation, 2, 3, CallForm::Evaluation},
    {"integral", ExpressionIntegral, 1, 4, CallForm::Integral},
    {"int", ExpressionGreatestInteger, 1, 1},
    {"floor", ExpressionGreatestInteger, 1, 1},
    {"factorial", ExpressionFactorial, 1, 1},
    {"perm", ExpressionPermutations, 2, 2},
    {"comb", ExpressionCombinations, 2, 2},
    {"vector", ExpressionVector3D, 2, 3, CallForm::Vector},
    {"norm", ExpressionNorm, 1, 1},
};

// ASCII only, as the typed alphabet is; inline, since the reader asks for
// every character several times.
constexpr bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isNumeral(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isLetterOrDigit(char c)
{
    return isLetter(c) || isNumeral(c);
}

constexpr std::array<bool, 256> kTypedCharacters = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[size_t(c)] = isLetterOrDigit(char(c));
    for (const char c : std::string_view(kTypedPunctuation))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool isTypedCharacter(char c)
{
    return kTypedCharacters[static_cast<unsigned char>(c)];
}

bool sameNameNoCase(std::string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (asciiLower(text[i]) != name[i])
            return false;
    }
    return true;
}

const FunctionRow* findFunction(std::string_view name)
{
    for (const FunctionRow& row : kFunctionTable) {
        if (sameNameNoCase(name, row.name))
            return &row;
    }
    return nullptr;
}

constexpr size_t kLongestFunctionName = [] {
    size_t longest = 0;
    for (const FunctionRow& row : kFunctionTable)
        longest = std::max(longest, row.name.size());
    return longest;
}();

// The length of "name(" when a call of a listed function begins at `at`.
// The names are all letters, so the only candidate is the run of letters
// at `at` when a "(" follows it.
size_t functionCallLengthAt(std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && end - at <= kLongestFunctionName && isLetter(text[end]))
        ++end;
    if (end == at || end - at > kLongestFunctionName || end >= text.size() || text[end] != '(')
        return 0;
    return findFunction(text.substr(at, end - at)) ? end - at + 1 : 0;
}

// The index of the bracket closing the one at `open`, counting only that
// pair; -1 when it never closes.
qsizetype closingBracket(std::string_view text, qsizetype open)
{
    const char opener = text[size_t(open)];
    const char closer = opener == '(' ? ')' : opener == '[' ? ']' : '}';
    int depth = 0;
    for (auto i = size_t(open); i < text.size(); ++i) {
        if (text[i] == opener)
            ++depth;
        else if (text[i] == closer && --depth == 0)
            return qsizetype(i);
    }
    return -1;
}

bool balancedAndTyped(std::string_view text)
{
    int parentheses = 0;
    int brackets = 0;
    for (const char c : text) {
        if (!isTypedCharacter(c))
            return false;
        if (c == '(')
            ++parentheses;
        else if (c == ')' && --parentheses < 0)
            return false;
        else if (c == '[')
            ++brackets;
        else if (c == ']' && --brackets < 0)
            return false;
    }
    return parentheses == 0 && brackets == 0;
}

// The positions of `op` outside every bracket pair and outside quotes.
// Brackets count inside quotes too, as the syntax has it.
std::vector<size_t> topLevelPositions(std::string_view text, char op)
{
    std::vector<size_t> positions;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (c == op && depth == 0 && !quoted)
            positions.push_back(i);
    }
    return positions;
}

// Views into `text`, which outlives them.
std::vector<std::string_view> piecesBetween(std::string_view text, const std::vector<size_t>& cuts)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(cuts.size() + 1);
    size_t start = 0;
    for (const size_t cut : cuts) {
        pieces.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool endsWith(const std::string& text, char c)
{
    return !text.empty() && text.back() == c;
}

// --- Normalisation, one pass per step ------------------------------------------------------
//
// Each step reads the text once and writes the next text into a second
// buffer; the two buffers trade places after every step, so a level of
// reading allocates them once whatever the number of steps.

// Walks the text keeping track of double quotes: `rewrite` sees every
// character outside quotes together with the text written so far.
template <typename Rewrite>
void rewriteOutsideQuotes(const std::string& in, std::string& out, Rewrite rewrite)
{
    out.clear();
    out.reserve(in.size() + in.size() / 4 + 4);
    bool quoted = false;
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '"')
            quoted = !quoted;
        if (quoted || c == '"')
            out.push_back(c);
        else
            i = rewrite(in, i, out);
    }
}

void removeBlanks(const std::string& text, std::string& result)
{
    int brackets = 0;
    rewriteOutsideQuotes(text, result, [&](const std::string& in, size_t i, std::string& out) {
        const char c = in[i];
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        // Bracketed objects keep their words apart.
        if (c != ' ' || brackets > 0)
            out.push_back(c);
        return i;
    });
}

void foldDoubleMinus(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // a--b -> a+b
        if (in[i] == '-' && i + 1 < in.size() && in[i + 1] == '-') {
            out.push_back('+');
            return i + 1;
        }
        out.push_back(in[i]);
        return i;
    });
}

void foldPlusRuns(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // a++b -> a+b
        if (in[i] != '+' || !endsWith(out, '+'))
            out.push_back(in[i]);
        return i;
    });
}

void dropRedundantPlus(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // +x -> x, x*+y -> x*y
        const bool redundant =
            in[i] == '+' && (out.empty() || out.back() == '*' || out.back() == '/' || out.back() == '^');
        if (!redundant)
            out.push_back(in[i]);
        return i;
    });
}

// Where the variable owning the subscript whose "_" is at `underscore`
// begins: at its letter, or at a named symbol the letters before spell out
// (theta_1); npos when no letter comes before.
size_t subscriptOwnerStart(const std::string& out, size_t underscore)
{
    if (underscore == 0 || !isLetter(out[underscore - 1]))
        return std::string::npos;
    size_t start = underscore - 1;
    while (start > 0 && isLetter(out[start - 1]))
        --start;
    const bool inSubscript = start > 0 && out[start - 1] == '_';
    if (inSubscript || !MTerm::readsLeadingSymbol(out.data() + start, int(underscore - start)))
        start = underscore - 1;
    return start;
}

// Where the bracket, parenthesis or quote closing the text opens; npos when
// it is unmatched.
size_t groupOpening(const std::string& out)
{
    const char close = out.back();
    if (close == '"')
        return out.size() >= 2 ? out.rfind('"', out.size() - 2) : std::string::npos;
    const char open = close == ')' ? '(' : '[';
    int depth = 0;
    for (size_t i = out.size(); i-- > 0;) {
        if (out[i] == close)
            ++depth;
        else if (out[i] == open && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// ‹12^x› becomes ‹(12)^x› and ‹ab^2› becomes ‹a(b)^2›, so that an exponent
// binds to one number or one letter; a subscripted variable is the base
// with its subscript, whatever the subscript is written as: ‹2x_1^3›
// becomes ‹2(x_1)^3›, not the cube of 2x_1.
void wrapPowerBases(const std::string& text, std::string& result)
{
    constexpr size_t kFirstWrappedIndex = 2;
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        if (in[i] == '^' && out.size() >= kFirstWrappedIndex) {
            const char before = out.back();
            size_t start = std::string::npos;
            if (isNumeral(before)) {
                // The insertion moves only the digits of the base.
                start = out.size() - 1;
                while (start > 0 && (isNumeral(out[start - 1]) || out[start - 1] == '.'))
                    --start;
            } else if (isLetter(before)) {
                // A named symbol is the base as a whole: pi^2 is PI squared,
                // not p times i squared; other letters are factors of their own.
                start = out.size() - 1;
                while (start > 0 && isLetter(out[start - 1]))
                    --start;
                const bool inSubscript = start > 0 && out[start - 1] == '_';
                const int runLength = int(out.size() - start);
                if (inSubscript || !MTerm::readsLeadingSymbol(out.data() + start, runLength))
                    start = out.size() - 1;
            } else if (before == ')' || before == ']' || before == '"') {
                // A group is its own base, unless it is a subscript.
                const size_t open = groupOpening(out);
                if (open != std::string::npos && open > 1 && out[open - 1] == '_')
                    start = subscriptOwnerStart(out, open - 1);
            }
            if (start != std::string::npos && start > 0 && out[start - 1] == '_')
                start = std::min(start, subscriptOwnerStart(out, start - 1));
            if (start != std::string::npos) {
                out.insert(start, 1, '(');
                out.push_back(')');
            }
        }
        out.push_back(in[i]);
        return i;
    });
}

void starBeforeCallAfterDigit(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // 2sin(x) -> 2*sin(x)
        out.push_back(in[i]);
        if (isNumeral(in[i]) && functionCallLengthAt(in, i + 1) > 0)
            out.push_back('*');
        return i;
    });
}

void starBetweenGroups(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // (a)(b) -> (a)*(b)
        out.push_back(in[i]);
        if (in[i] == ')' && i + 1 < in.size() && in[i + 1] == '(')
            out.push_back('*');
        return i;
    });
}

// ‹x(y+1)› becomes ‹x*(y+1)›; a call of a listed function is passed over.
void starBeforeGroup(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        if (const size_t call = functionCallLengthAt(in, i)) {
            out.append(in, i, call);
            return i + call - 1;
        }
        out.push_back(in[i]);
        if (isLetterOrDigit(in[i]) && i + 1 < in.size() && in[i + 1] == '(')
            out.push_back('*');
        return i;
    });
}

void starAfterGroup(const std::string& text, std::string& result)
{
    rewriteOutsideQuotes(text, result, [](const std::string& in, size_t i, std::string& out) {
        // (x+1)y -> (x+1)*y
        out.push_back(in[i]);
        if (in[i] == ')' && i + 1 < in.size() && isLetterOrDigit(in[i + 1]))
            out.push_back('*');
        return i;
    });
}

// There is no subtraction: ‹a-b› becomes ‹a+-b›.
void subtractionToSum(const std::string& text, std::string& result)
{
    constexpr std::string_view kKeepMinusAfter = "^(*+/";
    rewriteOutsideQuotes(text, result, [&](const std::string& in, size_t i, std::string& out) {
        if (in[i] == '-' && !out.empty() && kKeepMinusAfter.find(out.back()) == std::string_view::npos)
            out.push_back('+');
        out.push_back(in[i]);
        return i;
    });
}

void normalizeText(std::string& text, std::string& scratch)
{
    for (const auto step : {removeBlanks, foldDoubleMinus, foldPlusRuns, dropRedundantPlus, wrapPowerBases,
                            starBeforeCallAfterDigit, starBetweenGroups, starBeforeGroup, starAfterGroup,
                            subtractionToSum}) {
        step(text, scratch);
        text.swap(scratch);
    }
}

// The number of parenthesis pairs that enclose the whole text, one inside
// the other, each closing at the mirror position of its opening. One walk
// matches every parenthesis, so the count costs the length of the text
// however deep the pairs go.
size_t enclosingPairCount(std::string_view text)
{
    size_t leading = 0;
    while (leading < text.size() && text[leading] == '(')
        ++leading;
    if (leading == 0)
        return 0;
    // closeOf[k]: where the k-th leading "(" closes, or npos.
    std::vector<size_t> closeOf(leading, std::string_view::npos);
    std::vector<size_t> open;
    open.reserve(leading);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            if (open.back() < leading)
                closeOf[open.back()] = i;
            open.pop_back();
        }
    }
    size_t pairs = 0;
    // Stripping k pairs leaves text[k .. size-1-k]; its "(" must close at
    // its last character and that text must keep two characters.
    while (pairs < leading && text.size() - 2 * pairs >= 2 && closeOf[pairs] == text.size() - 1 - pairs)
        ++pairs;
    return pairs;
}

void prepareText(std::string& text, std::string& scratch)
{
    const size_t pairs = enclosingPairCount(text);
    if (pairs > 0)
        text = text.substr(pairs, text.size() - 2 * pairs);

    // ‹-(x+1)› is ‹-1*(x+1)› and ‹-sin(x)› is ‹-1*sin(x)›.
    rewriteOutsideQuotes(text, scratch, [](const std::string& in, size_t i, std::string& out) {
        out.push_back(in[i]);
        const bool negatesGroup = in[i] == '-' && i + 1 < in.size() && !(i > 0 && in[i - 1] == '^')
            && (in[i + 1] == '(' || in[i + 1] == '[' || functionCallLengthAt(in, i + 1) > 0);
        if (negatesGroup)
            out.append("1*");
        return i;
    });
    text.swap(scratch);
}

// --- Reading ------------------------------------------------------------------------------------

void readTypedText(MExpression& node, std::string_view text, int depth);
bool splitNormalized(MExpression& node, std::string& text, int depth);

MExpression* readPiece(std::string_view piece, int depth)
{
    auto* node = new MExpression();
    readTypedText(*node, piece, depth);
    return node;
}

// The node becomes an operator node over the pieces, in order.
void buildFlatNode(MExpression& node, int kind, const std::vector<std::string_view>& pieces, int depth)
{
    node.childArray().reserve(int(pieces.size()));
    for (const std::string_view piece : pieces)
        node.appendChild(readPiece(piece, depth + 1));
    node.setKind(kind);
    node.setSimplifyState(StateNotSimplified);
}

// Quotients lean left (a/b/c is (a/b)/c), powers right (a^b^c is a^(b^c)).
void buildChain(MExpression& node, int kind, const std::vector<std::string_view>& pieces, int depth,
                bool leansLeft)
{
    const int pieceDepth = depth + int(pieces.size());
    const size_t last = pieces.size() - 1;
    if (leansLeft) {
        MExpression* chain = readPiece(pieces.front(), pieceDepth);
        for (size_t k = 1; k < last; ++k)
            chain = new MExpression(kind, chain, readPiece(pieces[k], pieceDepth));
        node.appendChild(chain);
        node.appendChild(readPiece(pieces[last], pieceDepth));
    } else {
        MExpression* chain = readPiece(pieces[last], pieceDepth);
        for (size_t k = last - 1; k > 0; --k)
            chain = new MExpression(kind, readPiece(pieces[k], pieceDepth), chain);
        node.appendChild(readPiece(pieces.front(), pieceDepth));
        node.appendChild(chain);
    }
    node.setKind(kind);
    node.setSimplifyState(StateNotSimplified);
}

// What lies between the first "(" and the last character.
std::string_view callInner(std::string_view text)
{
    const size_t open = text.find('(');
    return text.substr(open + 1, text.size() - open - 2);
}

// The part QByteArray::mid gives: clamped to the text, a negative length
// running to its end.
std::string_view midView(std::string_view text, int position, int length)
{
    if (position < 0 || size_t(position) > text.size())
        return {};
    const std::string_view rest = text.substr(size_t(position));
    return length < 0 ? rest : rest.substr(0, size_t(length));
}

CString toCString(std::string_view text)
{
    return CString(text.data(), int(text.size()));
}

// The node's children become the call's arguments; an empty argument or one
// that does not parse leaves none.
void parseArguments(MExpression& node, std::string_view text, int depth)
{
    node.childArray().deleteAll();
    const CString inner = toCString(callInner(text));
    int start = -1;
    while (true) {
        const int comma = findTopLevelComma(inner, start);
        const int end = comma < 0 ? inner.length() : comma;
        if (end == start + 1) {
            node.childArray().deleteAll();
            return;
        }
        const std::string_view piece(inner.data() + start + 1, size_t(end - start - 1));
        MExpression* argument = readPiece(piece, depth + 1);
        node.appendChild(argument);
        if (argument->kind() == ExpressionInvalid) {
            node.childArray().deleteAll();
            return;
        }
        if (comma < 0)
            return;
        start = comma;
    }
}

bool parseFunctionCall(MExpression& node, int kind, std::string_view text, int minimum, int maximum, int depth)
{
    parseArguments(node, text, depth);
    const int count = node.childCount();
    if (count < minimum || count > maximum || count == 0) {
        node.clear();
        return false;
    }
    node.setKind(kind);
    node.setSimplifyState(StateNotSimplified);
    return true;
}

// Whether `keyword` stands outside square brackets in the lower-cased text.
bool containsTopLevelWord(std::string_view text, std::string_view keyword)
{
    std::string outside;
    int depth = 0;
    for (const char c : text) {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (depth == 0 && c != ' ')
            outside.push_back(asciiLower(c));
    }
    return outside.find(keyword) != std::string::npos;
}

// ‹lim(as [v] approaches [a] of [f])›, optionally "from the left" or "from
// the right" before "of".
bool parseLimitPhrase(MExpression& node, std::string_view phrase, int depth)
{
    node.childArray().deleteAll();
    // Trimmed of ASCII white space, as QByteArray::trimmed does.
    const QByteArray trimmed = QByteArray(phrase.data(), qsizetype(phrase.size())).trimmed();
    std::string_view text(trimmed.constData(), size_t(trimmed.size()));
    if (!text.empty() && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    const CString searched = toCString(text);

    constexpr const char* kKeywords[] = {"as", "approaches", "of"};
    for (const char* keyword : kKeywords) {
        int open = 0;
        int close = 0;
        if (!findMarkupTag(searched, CString(keyword), &open, &close, 0)) {
            node.clear();
            return false;
        }
        MExpression* part = readPiece(midView(text, open + 1, close - open - 1), depth + 1);
        part->simplify(kTidyPartsCommand);
        node.appendChild(part);
    }
    // Searched outside the parts, so that no part's content reads as a
    // direction.
    if (containsTopLevelWord(text, "fromtheleft"))
        node.appendChild(new MExpression(kFromTheLeft));
    else if (containsTopLevelWord(text, "fromtheright"))
        node.appendChild(new MExpression(kFromTheRight));
    node.setKind(ExpressionLimit);
    node.setSimplifyState(StateNotSimplified);
    return true;
}

enum class CallOutcome { Built, Failed, NotACall };

CallOutcome parseCall(MExpression& node, std::string_view text, int depth)
{
    const size_t open = text.find('(');
    const FunctionRow* row = findFunction(text.substr(0, open));
    if (!row)
        return CallOutcome::NotACall;

    switch (row->form) {
    case CallForm::Plain:
        return parseFunctionCall(node, row->kind, text, row->minArguments, row->maxArguments, depth)
            ? CallOutcome::Built
            : CallOutcome::Failed;
    case CallForm::NaturalLog:
    case CallForm::SquareRoot: {
        if (!parseFunctionCall(node, row->kind, text, 1, 1, depth))
            return CallOutcome::Failed;
        // ln(x) is log(e, x); sqrt(x) is root(2, x).
        node.appendChild(row->form == CallForm::NaturalLog ? new MExpression(expressionE)
                                                           : new MExpression(kSquareRootIndex));
        node.childArray().moveToFront(1);
        return CallOutcome::Built;
    }
    case CallForm::Limit:
        if (parseFunctionCall(node, row->kind, text, row->minArguments, row->maxArguments, depth))
            return CallOutcome::Built;
        if (parseLimitPhrase(node, callInner(text), depth))
            return CallOutcome::Built;
        return CallOutcome::NotACall;
    case CallForm::Determinant:
        if (node.readDeterminant(toCString(callInner(text))))
            return CallOutcome::Built;
        node.clear();
        return CallOutcome::Failed;
    case CallForm::Evaluation:
        if (parseFunctionCall(node, row->kind, text, row->minArguments, row->maxArguments, depth)
            && node.childrenToEvaluation())
            return CallOutcome::Built;
        node.clear();
        return CallOutcome::Failed;
    case CallForm::Integral:
        if (parseFunctionCall(node, row->kind, text, row->minArguments, row->maxArguments, depth)
            && node.childrenToIntegral())
            return CallOutcome::Built;
        node.clear();
        return CallOutcome::NotACall;
    case CallForm::Vector: {
        // Two or three components give a vector value; anything else is the
        // name of a vector variable.
        const CString argument = toCString(callInner(text));
        if (!parseFunctionCall(node, row->kind, text, row->minArguments, row->maxArguments, depth))
            node.clear();
        if (node.readVectorCall(argument))
            return CallOutcome::Built;
        node.clear();
        return CallOutcome::Failed;
    }
    }
    return CallOutcome::NotACall;
}

// An operator with nothing on one side (x/, 2*, a^^b) misses an operand:
// read as the zero of an empty text it would give x/0, 0 or 0^b as if they
// had been typed. Only a sum may begin with nothing, a leading plus sign
// (+3 inside brackets), which adds 0.
bool missesOperand(char op, const std::vector<std::string_view>& pieces)
{
    const auto first = op == '+' ? pieces.begin() + 1 : pieces.begin();
    return std::any_of(first, pieces.end(), [](std::string_view piece) { return piece.empty(); });
}

bool splitNormalized(MExpression& node, std::string& text, int depth)
{
    node.childArray().deleteAll();
    {
        std::string scratch;
        prepareText(text, scratch);
    }

    for (const char op : {'+', '*', '/', '^'}) {
        const std::vector<size_t> cuts = topLevelPositions(text, op);
        if (cuts.empty())
            continue;
        const std::vector<std::string_view> pieces = piecesBetween(text, cuts);
        if (missesOperand(op, pieces)) {
            node.clear();
            return false;
        }
        if (op == '+' || op == '*')
            buildFlatNode(node, op == '+' ? ExpressionSum : ExpressionProduct, pieces, depth);
        else
            buildChain(node, op == '/' ? ExpressionQuotient : ExpressionPower, pieces, depth, op == '/');
        return true;
    }

    const size_t open = text.find('(');
    if (endsWith(text, ')') && open != std::string::npos && open >= 1) {
        switch (parseCall(node, text, depth)) {
        case CallOutcome::Built: return true;
        case CallOutcome::Failed: return false;
        case CallOutcome::NotACall: break;
        }
    }

    if (!text.empty() && text.front() == '[') {
        // Matrices, summations, evaluations and integrals read themselves.
        if (node.readBracketObject(toCString(text)))
            return true;
        node.clear();
        node.setKind(ExpressionBracketError);
        return false;
    }

    MTerm term;
    if (!term.parse(text.c_str())) {
        node.clear();
        return true;
    }
    node.term() = std::move(term);
    node.setKind(ExpressionTerm);
    node.setSimplifyState(StateNotSimplified);
    return true;
}

// Levels of reading in progress on this thread. A term's subscript is read
// by a fresh reader, so the bound must hold across readers, not only within
// one: otherwise subscripts inside subscripts multiply the depth that one
// text can reach.
thread_local int t_readingDepth = 0;

void readTypedText(MExpression& node, std::string_view text, int depth)
{
    const ScopedCount level(t_readingDepth);
    if (depth > kMaxTypedNestingDepth || t_readingDepth > kMaxTypedNestingDepth || !balancedAndTyped(text)) {
        node.clear();
        return;
    }
    if (text.empty()) {
        node = MExpression();
        return;
    }
    std::string work(text);
    {
        std::string scratch;
        normalizeText(work, scratch);
    }
    splitNormalized(node, work, depth);
    if (node.kind() != ExpressionInvalid)
        node.setSimplifyState(StateNotSimplified);
}

// Nested sums and products are spliced into their parents and a sum or
// product of one child is replaced by it, bottom-up.
void flattenTree(MExpression& node)
{
    if (node.kind() == ExpressionInvalid)
        return;
    for (MExpression* child : node.childArray())
        flattenTree(*child);
    if (node.kind() != ExpressionSum && node.kind() != ExpressionProduct)
        return;
    MExpressionArray& children = node.childArray();
    for (int i = 0; i < children.count();) {
        MExpression* child = children.at(i);
        if (child->kind() != node.kind()) {
            ++i;
            continue;
        }
        const int spliced = child->childCount();
        children.spliceChildrenAt(i);
        child->childArray().clear();
        delete child;
        i += spliced;
    }
    node.unwrapSingleChild();
}

} // namespace

// --- The text constructor and the split -------------------------------------------------------

MExpression::MExpression(const char* text)
{
    if (!text)
        return;
    // strnlen: a text beyond the bound is refused without being walked.
    const size_t length = strnlen(text, size_t(kMaxTypedTextLength) + 1);
    if (length > size_t(kMaxTypedTextLength)) {
        clear();
        return;
    }
    readTypedText(*this, std::string_view(text, length), 0);
    ::flattenTree(*this);
    if (m_kind != ExpressionInvalid && length > 0)
        setSimplifyState(StateNotSimplified);
}

MExpression::MExpression(const CString& text)
    : MExpression(text.c_str())
{
}

bool MExpression::splitTypedText(QByteArray& text)
{
    std::string work(text.constData(), size_t(text.size()));
    const bool split = splitNormalized(*this, work, 0);
    text = QByteArray(work.data(), qsizetype(work.size()));
    return split;
}

// --- Text helpers ---------------------------------------------------------------------------------

bool bracketsBalanced(const char* text)
{
    return !text || balancedAndTyped(text);
}

int matchingBracketIndex(const char* text, int position)
{
    if (!text || position < 0)
        return 0;
    const std::string_view view(text);
    if (size_t(position) >= view.size())
        return 0;
    const char c = view[size_t(position)];
    if (c != '(' && c != '[' && c != '{')
        return 0;
    const qsizetype close = closingBracket(view, position);
    return close < 0 ? 0 : int(close);
}

bool isWrappedInParens(const char* text)
{
    if (!text || text[0] != '(')
        return false;
    const std::string_view view(text);
    const qsizetype close = closingBracket(view, 0);
    return close < 0 || close == qsizetype(view.size()) - 1;
}

bool startsWithFunctionName(const char* text)
{
    if (!text)
        return false;
    return functionCallLengthAt(std::string_view(text), 0) > 0;
}

int longestFunctionNameLength()
{
    return int(kLongestFunctionName);
}

bool isFunctionName(const CString& text)
{
    return findFunction(std::string_view(text.data(), size_t(text.length()))) != nullptr;
}

CString checkFunctionCall(const CString& text, CString& message)
{
    CString call = text;
    call.trimChar(' ');
    const int open = call.findChar('(');
    const int last = call.length() - 1;
    if (open < 0) {
        message = "No open paren";
        return CString();
    }
    if (open == 0) {
        message = "No function name";
        return CString();
    }
    if (call.charAt(last) != ')') {
        message = "Function call must end with ')'";
        return CString();
    }
    if (matchingBracketIndex(call.c_str(), open) != last) {
        message = "Last character does not close function call";
        return CString();
    }
    const CString name = call.left(open);
    if (!isAlpha(name.charAt(0))) {
        message = "First character in function name must be a letter";
        return CString();
    }
    for (int i = 1; i < name.length(); ++i) {
        const char c = name.charAt(i);
        if (!isLetterOrDigit(c) && c != '_') {
            message.format("Function name '%s' cannot contain the character '%c'", name.c_str(), c);
            return CString();
        }
    }
    return name;
}

bool splitTopLevelCommas(const CString& callText, CStringArray& pieces, CString& message)
{
    pieces = CStringArray();
    message = CString();
    CString call = callText;
    call.trimChar(' ');
    const int open = call.findChar('(');
    const CString inner = open < 0 ? CString() : call.mid(open + 1, call.length() - open - 2);
    int start = -1;
    while (true) {
        const int comma = findTopLevelComma(inner, start);
        const int end = comma < 0 ? inner.length() : comma;
        if (end == start + 1) {
            pieces = CStringArray();
            message = "Two commas with nothing between them";
            return false;
        }
        pieces.add(inner.mid(start + 1, end - start - 1));
        if (comma < 0)
            return true;
        start = comma;
    }
}

void normalizeTypedText(QByteArray& text)
{
    std::string work(text.constData(), size_t(text.size()));
    std::string scratch;
    normalizeText(work, scratch);
    text = QByteArray(work.data(), qsizetype(work.size()));
}

void prepareTextForSplit(QByteArray& text)
{
    std::string work(text.constData(), size_t(text.size()));
    std::string scratch;
    prepareText(work, scratch);
    text = QByteArray(work.data(), qsizetype(work.size()));
}

// --- Lists ------------------------------------------------------------------------------------------

std::unique_ptr<MExpression[]> parseExpressionList(const CString& callText, int& count, CString& message,
                                                   int displayCode)
{
    count = 0;
    CStringArray pieces;
    splitTopLevelCommas(callText, pieces, message);
    if (pieces.isEmpty()) {
        message = "Function parameter required";
        return nullptr;
    }
    auto expressions = std::make_unique<MExpression[]>(size_t(pieces.count()));
    for (int i = 0; i < pieces.count(); ++i) {
        MExpression parsed(pieces.at(i));
        if (!parsed.isValid()) {
            message.format("Invalid expression '%s'", pieces.at(i).c_str());
            return nullptr;
        }
        parsed.setDisplayCode(displayCode);
        expressions[size_t(i)] = std::move(parsed);
    }
    count = pieces.count();
    return expressions;
}

std::unique_ptr<double[]> parseNumberList(const CString& callText, int& count, CString& message, int angleUnit)
{
    const std::unique_ptr<MExpression[]> expressions = parseExpressionList(callText, count, message, angleUnit);
    if (!expressions)
        return nullptr;
    auto values = std::make_unique<double[]>(size_t(count));
    for (int i = 0; i < count; ++i) {
        if (!expressions[size_t(i)].evaluate(&values[size_t(i)])) {
            CString text;
            message.format("Could not approximate %s", expressions[size_t(i)].toText(text).c_str());
            return nullptr;
        }
    }
    return values;
}

std::unique_ptr<double[]> parseNumericFunctionCall(const CString& callText, CString& name, int& count,
                                                   CString& message, int angleUnit)
{
    message = CString();
    name = checkFunctionCall(callText, message);
    if (name.isEmpty())
        return nullptr;
    return parseNumberList(callText, count, message, angleUnit);
}

bool approximateValue(const CString& text, double& value, CString& message, int angleUnit)
{
    MExpression expression(text);
    if (expression.kind() == ExpressionInvalid) {
        message.format("Invalid expression '%s'", text.c_str());
        return false;
    }
    expression.setDisplayCodeTree(angleUnit);
    if (!expression.evaluate(&value)) {
        CString plain;
        message.format("Could not approximate '%s'", expression.toText(plain).c_str());
        return false;
    }
    return true;
}

// --- Builder ------------------------------------------------------------------------------------------

MExpression& MExpression::perm(MExpression& result, const MExpression& n, const MExpression& r)
{
    // Copies first: n or r may live inside result.
    auto* first = new MExpression(n);
    auto* second = new MExpression(r);
    result = MExpression(ExpressionPermutations, first, second);
    return result;
}
