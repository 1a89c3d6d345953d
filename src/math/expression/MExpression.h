#pragma once

#include "core/CString.h"
#include "math/expression/MExpressionArray.h"
#include "math/values/MExtent.h"
#include "math/values/MNumber.h"
#include "math/values/MPoint.h"
#include "math/values/MPrintable.h"
#include "math/values/MTerm.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CArchive;
class MDrawContext;
class MSolutionSet;
class MVariableList;
class QDebug;
struct SampledValues;

// Node kinds. The numbers are stored in saved documents.
enum MExpressionKind : int {
    ExpressionInvalid = -99,        // parse error: no children
    ExpressionBracketError = 8,     // a bracket object that failed to parse
    ExpressionSum = 10,             // summands (count stored)
    ExpressionProduct = 11,         // factors (count stored)
    ExpressionQuotient = 12,        // numerator, denominator
    ExpressionPower = 13,           // base, exponent
    ExpressionTerm = 14,            // the node's term
    ExpressionAbs = 15,             // argument
    ExpressionRoot = 16,            // index, radicand
    ExpressionLog = 17,             // base, argument
    ExpressionMatrix = 18,          // matrix payload
    ExpressionSummation = 19,       // summation payload
    ExpressionSin = 20,
    ExpressionCos = 21,
    ExpressionTan = 22,
    ExpressionSec = 23,
    ExpressionCsc = 24,
    ExpressionCot = 25,
    ExpressionArcSin = 26,
    ExpressionArcCos = 27,
    ExpressionArcTan = 28,
    ExpressionLimit = 29,           // variable, target, function [, direction -1 / 1] (count stored)
    ExpressionComposition = 30,     // the functions in order, two or more (count stored)
    ExpressionEvaluation = 31,      // evaluation payload
    ExpressionPrimeDerivative = 32, // order, function [, point] (count stored)
    ExpressionLeibnizDerivative = 33, // order, function, variable
    ExpressionArcSec = 34,
    ExpressionArcCsc = 35,
    ExpressionArcCot = 36,
    ExpressionIntegral = 37,        // integral payload
    ExpressionGreatestInteger = 38,
    ExpressionFactorial = 39,
    ExpressionPermutations = 40,    // n, r
    ExpressionCombinations = 41,    // n, r
    ExpressionVectorVar = 42,       // vector-variable payload
    ExpressionVector2D = 43,        // 2-D vector payload
    ExpressionVector3D = 44,        // 3-D vector payload
    ExpressionNorm = 45,            // argument
};

// Display codes: one of each group on every node.
enum MDisplayCode : int {
    QuotientBuiltUp = 101,          // numerator over denominator (default)
    QuotientOnOneLine = 102,        // numerator ÷ denominator
    QuotientBuiltUpForTerms = 103,  // built up only for two plain terms
    ProductDot = 201,               // default
    ProductTimes = 202,
    ProductParentheses = 203,       // no signs, every factor in parentheses
    NegativeParentheses = 301,
    NegativePlain = 302,            // default
    ImaginaryParentheses = 401,
    ImaginaryPlain = 402,           // default
    AngleDegrees = 90,              // default
    AngleRadians = 91,
};

// Which pass last finished a node. Writing a state clears the node's
// layout-cached flag.
enum MSimplifyState : int {
    StateNotSimplified = 850,       // changed since the last pass
    StateSimplified = 851,          // simplifyNode, or simple by construction
    StateNormalized = 852,          // the thorough pass
};

// The options record travelling with a simplification command. A missing
// record behaves like the default one.
struct MSimplifyOptions
{
    int32_t rootsForRationalExponents = 1; // x^(p/q) becomes root(q, x^p)
    int32_t powerOfProductRule = 0;        // (a·b)^n to a^n·b^n
    int32_t powerOfTermRule = 0;
    int32_t expandPowers = 1;              // multiply out positive integer powers
    int32_t subCommand = 0;                // command for the pieces of the factor-collecting rewrite
    int32_t depthBudget = -1;              // nesting budget of the drivers; negative is unlimited
    int32_t thoroughQuotients = 0;
    int32_t rationalizeDenominators = 1;
    int32_t absForEvenRoots = 1;
    int32_t integerFactoringMode = 1;
};

// One node of an expression tree; `kind` says how the rest is read. A node
// owns its term, its payload and its children and copies them deeply; no
// two nodes share a child.
//
// Every write of the simplification state also clears the layout cache, so
// any structural change invalidates the measured layout; only copying and
// moving carry the cache over.
//
// Kinds 18, 19, 31, 37, 42, 43 and 44 keep their content in a payload object
// (matrix, summation, evaluation, integral, vector variable, 2-D and 3-D
// vector). Payload handling is gathered in MExpressionPayloads.cpp.
//
// Not a CObject: saved by its own archive operators, never by class tag.
// Flags of the variable queries: e and pi are constants, not variables.
inline constexpr int kSkipE = 1;
inline constexpr int kSkipPi = 1;

namespace treeimage {
class TreeReader;
}

// Final: nothing derives from a node, so deleting a child calls its
// destructor directly instead of through the table.
class MExpression final : public MPrintable
{
public:
    static constexpr int32_t kArchiveMarker = 50;
    static constexpr int32_t kSchema = 3;

    // --- Construction ------------------------------------------------------------

    // The zero term; state 851.
    MExpression();
    // The integer term; state 851.
    explicit MExpression(int value);
    // The term of MNumber(value); state 851; kind -99 when not finite.
    explicit MExpression(double value);
    // A term node with that coefficient; state 850.
    explicit MExpression(const MNumber& coefficient);
    // A term node holding a copy; state 850.
    explicit MExpression(const MTerm& term);
    // Coefficient 1 times symbol^exponent with a copy of `attached` as the
    // symbol's subscript; state 850.
    MExpression(int symbol, const MExpression& attached, int exponent);
    // Parses typed mathematics; state 850, or 851 for an empty text.
    explicit MExpression(const char* text);
    explicit MExpression(const CString& text);
    // A binary node adopting both children; state 850.
    MExpression(int kind, MExpression* first, MExpression* second);
    // A unary node adopting the child; state 850.
    MExpression(int kind, MExpression* child);

    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;
    ~MExpression() override;

    // Nodes are made and freed by the million in one command; each thread
    // keeps the blocks of freed nodes for the next ones it makes.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Construction in place (containers) stays as it is.
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
    // How many nodes this thread has made with new so far.
    static uint64_t nodesMadeOnThread();

    // --- Fields ------------------------------------------------------------------

    int kind() const { return m_kind; }
    // Changes the kind only; callers that restructure also write the state.
    void setKind(int kind) { m_kind = kind; }
    const MTerm& term() const { return m_term; }
    MTerm& term() { return m_term; }
    // The children in order. (`children()` is the printable slot, which
    // lists no child printables.)
    const MExpressionArray& childArray() const { return m_children; }
    MExpressionArray& childArray() { return m_children; }
    int childCount() const { return m_children.count(); }
    MExpression* child(int i) const { return m_children.at(i); }
    // Adopts the node.
    void appendChild(MExpression* node) { m_children.push(node); }

    int quotientStyle() const { return m_quotientStyle; }
    int productStyle() const { return m_productStyle; }
    int negativeStyle() const { return m_negativeStyle; }
    int imaginaryStyle() const { return m_imaginaryStyle; }
    int angleUnit() const { return m_angleUnit; }
    int simplifyState() const { return m_simplifyState; }
    // Also clears the layout cache.
    void setSimplifyState(int state);
    bool layoutCached() const { return m_layoutCached != 0; }
    const MExtent& extent() const { return m_extent; }
    // Kept by drawing and measuring.
    void setCachedExtent(const MExtent& extent);

    // Stores a display code in its group on this node and, unless told to
    // stop here, on every descendant; codes outside the groups change
    // nothing.
    void setDisplayCode(int code, bool stopAtNode = false);
    void setDisplayCodeTree(int code) { setDisplayCode(code, false); }
    // Clears the layout cache of the node, its descendants and their terms.
    void clearLayoutCache();

    // Whether the kind keeps its content in a payload object.
    static bool isPayloadKind(int kind)
    {
        switch (kind) {
        case ExpressionMatrix:
        case ExpressionSummation:
        case ExpressionEvaluation:
        case ExpressionIntegral:
        case ExpressionVectorVar:
        case ExpressionVector2D:
        case ExpressionVector3D:
            return true;
        default:
            return false;
        }
    }
    // The child count a stored record of the kind implies; -1 where the
    // record carries it (10, 11, 29, 30, 32).
    static int fixedChildCount(int kind);
    // Whether the kind is one the system knows.
    static bool isKnownKind(int kind);

    // --- Node helpers (change this node) -------------------------------------------

    // Deletes every child and sets kind -99 and state 850; the term and any
    // payload stay for reuse.
    bool clear();
    bool clearToIllegal() { return clear(); }
    // Deep-copies this node into the target, appending to its children.
    void copyTo(MExpression& target) const;
    // Takes over the source's content; the source stays alive, empty of
    // children and payload, and is deleted by the caller.
    void absorb(MExpression& source);
    // This node becomes its child i; the emptied child node is deleted.
    void replaceByChild(int index);
    // A sum or product of one child becomes that child.
    void unwrapSingleChild();
    bool removeUnitFactor();
    bool removeFactorOne() { return removeUnitFactor(); }
    bool removeZero();
    bool removeZeros() { return removeZero(); }
    // Negates the coefficient of the first term reached through first
    // children.
    bool negateLeadingTerm();
    // Deletes the payload objects; children and term stay.
    void deletePayloads();

    // --- Structural queries (no change) --------------------------------------------

    // A node kind, or a variable code looked for in subscripts and payloads.
    bool containsKind(int code) const;
    bool containsRoot() const { return containsKind(ExpressionRoot); }
    // A summation, limit or integral node in the tree, in the expression
    // subscripts of its terms or in its payloads' expressions.
    bool containsLimitSumOrIntegral() const;
    bool containsTrig() const;
    bool containsTanSecCscCot() const;
    bool containsExpression(const MExpression& pattern) const;
    int countTermsWithSymbol(char symbol) const;
    // Distinct variables; with both flags 0, e and pi count (kSkipE and
    // kSkipPi leave them out).
    int variableCount(int skipE, int skipPi) const;
    // The code of the only variable (e and pi not counted); 0 when there is
    // not exactly one.
    char soleVariable() const;
    bool exceeds(double bound) const;
    bool startsNegative() const;
    bool startsWithBareVariable() const;
    bool onlySquareRoots() const;
    // Draws within one text line.
    bool isFlat() const;
    // Same number of children, pairwise equal (operator==) in order.
    bool childrenEqual(const MExpression& other) const;
    // Equal once the coefficients of the terms reached through products
    // and quotients are set to 1.
    static bool equalIgnoringCoefficients(MExpression a, MExpression b);
    // The term's or payload's printables; an empty list for other kinds.
    QList<MPrintable*>& payloadChildren(QList<MPrintable*>& list) const;

    // A node of the kind in the tree (through children); with the variable
    // flag only one that holds a variable.
    bool hasKind(int kind, int variableFlag) const;
    bool hasNodeOfKind(int kind) const { return hasKind(kind, 0); }
    // A term with no variables whose coefficient equals n.
    bool equalsInteger(int n) const;
    // A quotient drawn built up.
    bool isStackedQuotient() const;
    // Appends the variables of every non-zero term of the tree.
    void collectVariables(MVariableList& list) const;
    // The largest absolute coefficient or exponent; false when none.
    bool largestNumber(double& value) const;
    // No node of kind -99 (nor a bracket error) and no invalid payload.
    bool isValid() const;
    // The number of factors once integer powers are written out as
    // repeated factors: (x+1)^2·(x-1) counts 3; anything but a product
    // counts 1.
    int expandedFactorCount() const;

    // Markup support with the two notation preferences given.
    bool supportsMarkupWithStyles(int format, int greatIntStyle, int combinatoricsStyle) const;

    // --- Simplification ------------------------------------------------------------

    // The public name of applyCommand.
    void simplify(int command, MSimplifyOptions* options = nullptr);
    // simplify with the default options, taking the result the running
    // command remembered for the same tree and command when there is one.
    void simplifyRemembered(int command);

    // --- MPrintable ------------------------------------------------------------------

    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    bool supportsMarkup(int format) const override;

    // --- Helpers -----------------------------------------------------------------------

    // Writes the plain text to a debug stream.
    void toDebugStream(QDebug& stream) const;

    // Marker, schema, five display codes, kind, state, [child count], then
    // the term, the payload or each child in this same form.
    friend CArchive& operator<<(CArchive& ar, const MExpression& expression);
    // Untrusted input: kinds, counts and nesting are checked; a newer
    // schema or a payload kind throws through throwFutureVersion.
    friend CArchive& operator>>(CArchive& ar, MExpression& expression);

    // =====================================================================================
    // Text: typed text, debug text, plain text and reading typed mathematics
    // (MExpressionText.cpp, MExpressionParse.cpp).
    // =====================================================================================

    // Typed text that the parser reads back; at depth 0 with `bracketed`
    // wrapped as "[ " text " ]". Writing at depth 0 splits fraction
    // coefficients first, so it changes the tree.
    CString& typedText(CString& out, int bracketed = 0, int depth = 0);
    CString& debugText(CString& out) const;
    // The debug text tidied for people.
    CString& toText(CString& out) const;
    bool isLongDecimal() const;
    // The inverse partner of a trigonometric kind (0: this node's kind); 0
    // outside the table.
    int inverseTrigKind(int kind = 0) const;
    // Fills this node from normalised typed text; false for a failed bracket
    // object or function call.
    bool splitTypedText(QByteArray& text);

    // =====================================================================================
    // Numeric evaluation (MExpressionEvaluate.cpp).
    // =====================================================================================

    // The value with every occurrence of `variable` (0: none) set to
    // `value`; false, with *result untouched, when there is none.
    bool evaluate(double* result, int variable = 0, double value = 0.0) const;
    // The whole-tree evaluations this thread has made so far: what tests and
    // benchmarks read to see how much a numeric search costs.
    static uint64_t evaluationCount();
    static bool numericallyEquivalent(MExpression a, MExpression b);
    bool countBandCrossings(int& entries, int& exits, double start, double end, double low, double high,
                            double step) const;
    // The same, named for the window a graph shows: x from xMin to xMax,
    // the band yMin to yMax.
    bool countWindowPasses(int& entries, int& exits, double xMin, double xMax, double yMin, double yMax,
                           double step) const
    {
        return countBandCrossings(entries, exits, xMin, xMax, yMin, yMax, step);
    }
    // Ends of a jump as classifyFloorJump and jumpEndpoints report them.
    static constexpr int kEndOpen = 0;
    static constexpr int kEndClosed = 1;
    static constexpr int kEndNone = 2;
    bool classifyFloorJump(double a, double b, int variable, int& left, int& right) const;
    bool toMixedNumber(MExpression& out) const;

    // =====================================================================================
    // Arithmetic and comparison (MExpressionArithmetic.cpp). The builders
    // copy their operands and simplify nothing.
    // =====================================================================================

    MExpression& operator*=(const MExpression& other);
    MExpression& operator+=(const MExpression& other);
    MExpression& operator-=(const MExpression& other);
    MExpression& operator/=(const MExpression& other);
    MExpression& operator^=(const MExpression& other);
    bool operator==(const MExpression& other) const;
    bool operator!=(const MExpression& other) const { return !(*this == other); }
    // operator== for operands whose simplified copies are made once and
    // asked for again: `copyOfA` and `copyOfB` give what the standard
    // simplification makes of `a` and `b` (simplifiedForComparison), and are
    // called only where operator== would simplify.
    using ComparisonCopy = std::function<const MExpression&()>;
    static bool equalWithCopies(const MExpression& a, const MExpression& b, const ComparisonCopy& copyOfA,
                                const ComparisonCopy& copyOfB);
    static MExpression simplifiedForComparison(const MExpression& expression);
    // The same, shared with the pass memo instead of copied out of it.
    static std::shared_ptr<const MExpression> sharedComparisonCopy(const MExpression& expression);
    // The same for an operand that is not wanted afterwards: it becomes the
    // copy instead of being copied.
    static std::shared_ptr<const MExpression> sharedComparisonCopy(MExpression&& expression);
    static bool isSameTree(const MExpression& a, const MExpression& b);
    static MExpression& greatestCommonFactor(MExpression& result, const MExpression& a, const MExpression& b);
    static MExpression& leastCommonMultiple(MExpression& result, const MExpression& a, const MExpression& b);
    static int quotientComplexity(const MExpression& numerator, const MExpression& denominator);
    int complexity() const;

    // =====================================================================================
    // Evaluation with several variables set at once (MExpressionEvaluate.cpp).
    // =====================================================================================

    struct VariableValue
    {
        int variable;
        double value;
    };
    // As evaluate, with each listed variable set to its value.
    bool evaluateWith(double* result, std::span<const VariableValue> values) const;

    // An expression of one variable evaluated at many values as evaluate()
    // evaluates it, with the tree read once: a curve asks for hundreds of
    // values of one expression, and most of evaluate()'s time goes into
    // reading the terms again. The values agree with evaluate()'s to the
    // bit. An expression holding what cannot be read ahead (a call of a
    // defined function) is left to evaluate(). Borrows the expression, which
    // must outlive it and stay unchanged.
    class PointEvaluator
    {
    public:
        PointEvaluator(const MExpression& expression, int variable);
        ~PointEvaluator();
        PointEvaluator(const PointEvaluator&) = delete;
        PointEvaluator& operator=(const PointEvaluator&) = delete;

        // The value at `value`; false, with `result` untouched, when there
        // is none.
        bool operator()(double value, double& result) const;
        // The same, but a value that runs past the doubles is kept as the
        // infinity it overflows to wherever arithmetic carries one (1/e^x
        // still tends to 0): beside a pole of e^(1/x) the function grows
        // past every double. Only a tree that is read ahead keeps them.
        bool extendedValue(double value, double& result) const;
        // The value where every operand that lies beyond the edge of a
        // domain its function takes values on up to that edge (a root's
        // radicand below 0, an inverse sine's argument above 1) is taken on
        // that edge: read a rounding past where the values end, it tells
        // whether the function takes a value at that end. A logarithm's
        // argument at 0 has no such edge, nor has 0^0 or a quotient by 0.
        // False where the tree is not read ahead.
        bool valueOntoDomainEdges(double value, double& result) const;
        // Whether the tree was read ahead, or each value is left to evaluate().
        bool readsAhead() const { return m_readAhead; }

    private:
        struct Step;
        enum class Reading { Plain, KeepingInfinities, OntoDomainEdges };
        bool compile(const MExpression& node, int depth);
        // One loop a way of reading: the plain one, which the curves run
        // most, keeps its code to itself.
        template <Reading reading>
        bool run(double value, double& result) const;

        const MExpression& m_expression;
        int m_variable;
        std::vector<Step> m_steps; // in post-order: operands before their node
        bool m_readAhead = false;
    };

    // =====================================================================================
    // Builder of the node the typed call "perm(" gives (MExpressionParse.cpp).
    // =====================================================================================

    // `result` becomes perm(n, r) of copies of n and r; state 850.
    static MExpression& perm(MExpression& result, const MExpression& n, const MExpression& r);

    // =====================================================================================
    // Predicates and small read-only queries (MExpressionPredicates.cpp).
    // Unless a query says otherwise, plain e and plain pi are not counted as
    // variables, and the imaginary unit is never a variable.
    // =====================================================================================

    // Sides asked of isJumpAt.
    enum JumpSide : int {
        JumpFromLeft = 0,
        JumpFromRight = 1,
        JumpFromBothSides = 2,
    };
    // What valueAt returns when nothing was evaluated.
    static constexpr double kNoValue = -99.0;

    // The first node of the kind, this node first and then depth first, is
    // deep-copied into `out`; with needVariable only a node holding a
    // variable matches. Without a match `out` is left cleared (kind -99).
    bool findKind(int kind, MExpression& out, bool needVariable) const;
    // As findKind, but a power whose base has the kind matches as a whole.
    bool findKindOrPowerOf(int kind, MExpression& out) const;
    bool hasChildOfKind(int kind) const;
    // Abs, root, log, the trigonometric functions and their inverses,
    // floor, factorial, perm, comb, the vectors and the norm.
    bool hasFunctionNode() const;
    // A power answers by its exponent alone; terms answer false.
    bool hasVariableExponent() const;
    // Every quotient's denominator and every exponent is free of variables
    // (here e and pi count as variables).
    bool hasConstantDenominators() const;
    // sin 1, cos 2, tan 4, csc 8, sec 16, cot 32.
    int trigFunctionsUsed() const;

    // The product of the variable parts of all terms, each variable once
    // with its exponents summed.
    MTerm& variableProduct(MTerm& out, bool withoutE, bool withoutPi) const;
    // The fallback when there is no variable, the code when there is one,
    // 0 when there are several.
    char soleVariableOr(char fallback) const;
    // The distinct variable codes in the order they are first met; pi is
    // never listed.
    CString& variableString(CString& out, bool withoutE) const;
    // The codes of variableProduct, zero-terminated: at most
    // buffer.size() - 1 of them are written, `count` receives them all.
    void variables(int& count, std::span<char> buffer, bool withoutE, bool withoutPi) const;
    bool containsVariable(char code) const;

    bool hasImaginary() const;
    bool isConstant() const;
    // A real integer term without any variable (e and pi count here).
    bool toInt(int& out) const;
    bool isInteger() const;
    bool isNegativeConstant() const;
    bool isPositiveConstant() const;
    bool isDecimalConstant() const;
    bool isQuotientOfConstants() const;
    // Exactly one variable to the first power with coefficient 1, not pi;
    // plain e and the bare i only when accepted.
    bool isSimpleVariable(bool acceptI, bool acceptE) const;
    bool isNegativeValue() const;
    bool hasNegativeExponent() const;
    // Leaves `out` alone unless the node leads with an integer coefficient
    // (a power of a term leads with 1).
    bool leadingInteger(int& out) const;

    // Only the node's own kind is looked at; see isValid for the tree.
    bool isWellFormed() const { return m_kind != ExpressionInvalid; }
    static MExpression makeParseError();

    bool isRightHandLimit() const;
    bool isTwoSidedLimit() const;

    bool isSameTree(const MExpression& other) const { return isSameTree(*this, other); }
    // Equal to the pattern, a child containing it, or a term divisible by a
    // term pattern other than 1 and -1.
    bool containsSubexpression(const MExpression& pattern) const;
    // Numerator divides numerator and denominator divides denominator, by
    // greatest common factor.
    bool isFactorOf(const MExpression& other) const;

    // A deep copy of the child; a parse error for an index outside the
    // children.
    MExpression childCopy(int index) const;

    // Code 0 uses the only variable, if any; two or more variables give
    // false without evaluating.
    bool evaluateAtValue(double x, double& out, char code) const;
    // kNoValue when nothing was evaluated.
    double valueAt(double x, char code, int* ok = nullptr) const;
    // Undefined at x with a finite step between the two sides that is not
    // a steep branch of the curve.
    bool isJumpAt(double x, char code, int side) const;
    // Whether some point can leave the expression undefined while it has
    // values close by, or make it step there. False for sums, products and
    // whole positive powers of pieces that cannot, for quotients by
    // constants, odd roots and the functions defined and continuous
    // everywhere (abs, sin, cos, arctan, arccot): a polynomial, however
    // written, never breaks. Kinds it cannot judge answer true.
    bool canBreak() const;
    // The end markers of a plotted piece between a and b: 0 open, 1 closed,
    // 2 none.
    bool jumpEndpoints(double a, double b, char code, int& first, int& second) const;
    // Where the expression runs off to infinity within [lo, hi], in
    // increasing order, found numerically (MExpressionPoles.cpp): a divisor,
    // the base of a power other than a whole positive one, or a tan, sec,
    // csc or cot changes sign or touches 0 between readings `spacing`
    // apart, and the expression grows toward the place from one side at
    // least (a zero that the numerator shares is a hole, not a pole). It
    // finds poles that no solver writes; two closer than the spacing may be
    // taken for one.
    std::vector<double> numericPoles(double lo, double hi, char code, double spacing) const;
    // Where a function of one variable breaks within [lo, hi], found by one
    // numeric scan: its poles, as numericPoles finds them (a logarithm
    // whose argument tends to 0 among them), and its holes, each with the
    // value the function tends to there. A hole is a zero of a divisor
    // (a sign change, a touch, or a reading that is 0) beside which the
    // function tends to one finite value from both sides, whether or not
    // the solver can write the place.
    struct NumericBreaks
    {
        std::vector<double> poles;
        std::vector<MPoint> holes; // (place, limit), in increasing order
    };
    NumericBreaks numericBreaks(double lo, double hi, char code, double spacing) const;
    // The value the function of `variable` tends to at `at` from both
    // sides, extrapolated from its values the same small distances either
    // side, so that it holds to many more digits than any one of them
    // (where the expression is read as written, the values beside a hole
    // cancel). False where one of those values is missing, or the sides or
    // distances disagree on the value.
    bool twoSidedLimit(double at, int variable, double& limit) const;

    // =====================================================================================
    // Simplification driver, normalisation and command dispatcher (MExpressionSimplify.cpp, MExpressionNormalize.cpp, MExpressionCommand.cpp).
    // =====================================================================================

    // Command codes of applyCommand. Any other value runs only the steps
    // every command shares (fraction coefficients split, angle unit kept).
    enum MCommandCode : int {
        CommandSimplify = 600,               // the standard simplification
        CommandNormalForm = 601,             // normal form, sums factored
        CommandDivideOut = 603,              // simplified, polynomial quotients divided out
        CommandSimplest = 604,               // the least complex of 600, 603 and 601
        CommandNormalizeTerms = 605,         // flattening and term normal forms only
        CommandOrderFactors = 606,
        CommandPowerRules = 607,             // 600 with the power and quotient rules switched on
        CommandTidy = 610,
        CommandArrangeProducts = 630,
        CommandArrangeProductsAlternative = 631,
        CommandArrangeNumerator = 632,
        CommandPositiveExponents = 641,      // sum numerators split when the node was a sum
        CommandNegativeExponents = 642,
        CommandPositiveExponentsJoined = 643, // sum numerators never split
        CommandPositiveExponentsSplit = 644, // sum numerators always split
        CommandNegativeExponentsJoined = 646,
        CommandNegativeExponentsSplit = 647,
        CommandFoldLeadingMinusOne = 660,
        CommandSingleQuotient = 670,
        CommandNormalFormPlain = 671,        // 601 without rationalising or abs for even roots
        CommandCombinedQuotient = 672,
        CommandTermNormalForms = 700,
        CommandDropNeutralElements = 710,
    };
    // Which pass a shared rewriting step re-runs on the node it changed.
    enum MPassCode : int {
        PassNormalize = 800,
        PassSimplify = 801,
    };

    // Runs the command on the tree in place. With a record, codes 607, 671,
    // 672 and 641-647 write some of its fields, which the caller then sees.
    void applyCommand(int command, MSimplifyOptions* options = nullptr);
    // Command 610 without a record.
    void tidy();

    // Keeps the pass memo, the results of the passes on whole subtrees, for
    // as long as it lives, when no pass has one open: an entry point that
    // runs many passes one after the other (a command, a derivative
    // comparing its operands) shares one memo.
    class PassMemoScope
    {
    public:
        PassMemoScope();
        // A memo that keeps at most `byteBound` bytes, so that a short
        // command fills it and its results make room for others.
        explicit PassMemoScope(size_t byteBound);
        ~PassMemoScope();
        PassMemoScope(const PassMemoScope&) = delete;
        PassMemoScope& operator=(const PassMemoScope&) = delete;
        // How many results have made room for others in the memo this
        // scope keeps; 0 when a scope further out keeps it.
        size_t droppedResults() const;

    private:
        bool m_ownsTable = false;
    };

    // The two recursive passes. Each skips a node carrying its own mark
    // (851, 852); callers read the node again afterwards, it may have
    // changed kind or become invalid (-99).
    void simplifyNode(MSimplifyOptions* options = nullptr);
    // The same pass on a tree made a moment ago that no pass can have met
    // (a partial product of an expansion): its result is not looked up
    // in the memo nor kept there.
    void simplifyNodeUnremembered(MSimplifyOptions* options = nullptr);
    // simplifyNode on a copy of the node, looked up in the memo before any
    // copy is made; a remembered result is shared, not copied. The node
    // itself stays as it is.
    static std::shared_ptr<const MExpression> sharedSimplifiedCopy(const MExpression& node,
                                                                   MSimplifyOptions* options = nullptr);
    void simplifyChildren(MSimplifyOptions* options = nullptr);
    void normalizeNode(MSimplifyOptions* options = nullptr);
    void normalizeChildren(MSimplifyOptions* options = nullptr);
    // What a rewriting step does after changing a node: the pass of the
    // pass code (800 normalizeNode, 801 simplifyNode); other codes nothing.
    void runPass(int passCode, MSimplifyOptions* options = nullptr);
    // Cap of the nesting of the two passes on one thread, whatever record
    // (or none) each call carries: the record's budget restarts with every
    // nested command that passes no record, so only a count per thread
    // bounds the stack. A pass that would go deeper makes its node invalid.
    static constexpr int kMaxPassNesting = 2000;
    // A pass whose result is larger than this (as boundedSize measures)
    // turns the node into kind -99: only results that grow exponentially
    // with the input (a power of a sum nested deep, the product rule over
    // very many factors) get there, and they would take minutes and
    // gigabytes to finish.
    static constexpr int kMaxResultSize = 8192;
    // The product rule over a product whose factors times its size exceed
    // this makes the node invalid: its result would be about that large (a
    // product of 1000 linear factors: four million).
    static constexpr int kMaxDerivativeSize = 16 * kMaxResultSize;
    // The work one command may do, its comparison copies' passes included
    // (a derivative counts its own the same way): one for each pass begun
    // and one for each kNodesPerWork nodes made, so that a few passes over
    // long sums count as well as many passes over small trees. Past it
    // every further pass makes its node invalid, and a command's whole
    // result is kind -99. The size bound stops results that grow; this one
    // stops inputs whose results stay within it but take seconds to reach,
    // such as a thousand characters of products of powers of sums that
    // share a few factors. Counting work, not time, gives the same answer
    // on every machine. Precalculus-sized expressions need under a third
    // of it (the comparison benchmark's corpus, differentiated and then
    // simplified, at most). A unit costs a few microseconds, and under a
    // hundred in the sanitizer build, so that a command ends within about
    // a second even there.
    static constexpr uint64_t kMaxCommandWork = 12000;
    static constexpr uint64_t kNodesPerWork = 16;
    // Whether the command (or derivative) running on this thread has done
    // more than kMaxCommandWork.
    static bool workBoundReached();
    // The tree's size, counted up to `limit` + 1 (more than `limit` stands
    // for any larger tree): one for each node and one more for each
    // variable entry of a term. Every step that copies, compares, images or
    // samples a term pays for each entry, so a thousand summands of twenty
    // letters each cost what twenty thousand one-letter summands do.
    int boundedSize(int limit) const;
    // Whether the tree is larger than `limit`; stops counting there.
    bool exceedsSize(int limit) const { return boundedSize(limit) > limit; }
    // Whether `levels` passes could open one inside the other from here,
    // for a step that does their work without opening them; false for a
    // record with a nesting budget, whose passes count every level.
    static bool passLevelsLeft(const MSimplifyOptions* options, int levels);
    // Whether a normalising pass is open further out on this thread.
    static bool normalizingPassOpen();
    // The simplification steps of the node's kind (simplifyNode without
    // its state, level and memo).
    void simplifySteps(MSimplifyOptions* options);

    // Writes the state into the node and every descendant; with
    // `markTerms` a term also records whether it is now in normal form,
    // and the descent stops there.
    void setSimplifyStateTree(int state, int markTerms = 0);
    // Any term with variables, or with `askImaginary` an imaginary
    // coefficient.
    bool hasVariablesOrImaginary(int askImaginary) const;
    bool isIntegerValued() const;
    bool isKnownNonNegative() const;

    // Small kinds of the simplification pass; each true when the node was
    // replaced by its value.
    bool evaluateFactorial();
    bool evaluatePerm();
    bool evaluateComb();
    void simplifyAbs(MSimplifyOptions* options = nullptr);
    // Normalises the term of a term node, simplifying its subscripts; a
    // subscript without a value leaves the node without one.
    void normalizeTermNode(int command);
    void simplifyLimit(MSimplifyOptions* options = nullptr);
    void simplifyLeibniz(MSimplifyOptions* options = nullptr);
    // d^m/dx^m (d^n/dx^n f) becomes d^(m+n)/dx^(m+n) f.
    bool mergeNestedLeibniz();
    // Replaces each absolute value under `node` by ±its argument, by the
    // argument's sign at the point; nested ones inside a resolved one are
    // not visited. True when anything changed.
    static bool resolveAbsAtPoint(MExpression& node, int variable, double point);
    // Whether the argument of an absolute value under `node` has different
    // signs just left and just right of the point.
    static bool absChangesSignAt(const MExpression& node, int variable, double point);

    // Sign placement of the normalising pass.
    static bool tidyProductSigns(MExpression& expression, MSimplifyOptions* options = nullptr);
    void moveDenominatorSign(MSimplifyOptions* options = nullptr);
    bool hasProductOverSum() const;

    // Light bottom-up passes of the commands 605, 606, 700 and 710.
    void normalizeTermsTree();
    void orderProductFactors();
    void dropNeutralElements();

    // The memo's fingerprint of this subtree, kept on a settled node
    // (simplified or normalised) until its state is written again: a pass
    // over a parent then reads its settled children's prints instead of
    // walking them. Nodes 0: none kept; -1: a subtree the memo cannot key.
    // Only whether a tree is imaged rests on it, never a result.
    struct SightPrint
    {
        uint64_t value = 0;
        int32_t nodes = 0;
    };
    const SightPrint& keptSightPrint() const { return m_sightPrint; }
    void keepSightPrint(const SightPrint& print) const { m_sightPrint = print; }

private:
    // What simplifyNode and normalizeNode share around the steps of their
    // pass (800 normalizeSteps, 801 simplifySteps): the pass's mark, one
    // nesting level, the memo, and the bound on the result's nodes.
    void passWithMemo(int passCode, MSimplifyOptions* options);
    // The normalising steps of the node's kind (normalizeNode without its
    // state, level and memo).
    void normalizeSteps(MSimplifyOptions* options);
    // One level of either pass: takes one from the per-thread nesting and
    // from the record's budget on the way in and gives both back on the way
    // out, also when a step throws. Not open (nothing taken) when either is
    // exhausted, or when the command has done its bound of work.
    class PassLevel
    {
    public:
        explicit PassLevel(MSimplifyOptions* options);
        ~PassLevel();
        PassLevel(const PassLevel&) = delete;
        PassLevel& operator=(const PassLevel&) = delete;
        bool isOpen() const { return m_open; }

    private:
        MSimplifyOptions* m_options;
        bool m_budgeted = false;
        bool m_open = false;
    };

    // Counts the passes the nesting cap or a budget refused on this thread.
    static void noteNestingCut();

    // The result of one pass (or of the standard simplification of a
    // comparison copy) on one tree, kept while the outermost pass runs: a
    // subtree met again unchanged (the comparison copy of the normalising
    // pass, the same operand reached along two routes, an operand compared
    // with many others) is rewritten once, not once per route. The key is the whole tree with
    // its states and display codes and the options, so a recalled result is
    // the one the pass would give; records with a nesting budget are not
    // remembered, since their results depend on where the pass runs.
    class PassMemo
    {
    public:
        // A small tree's result is usually kept from the tree's second
        // meeting on, since most small trees are met once; a caller that
        // asks again and again for the same tree has it kept at once.
        enum class FirstMeeting
        {
            NoteOnly,
            Keep,
        };
        PassMemo(int passCode, const MSimplifyOptions* options, const MExpression& node,
                 FirstMeeting firstMeeting = FirstMeeting::NoteOnly);
        ~PassMemo();
        PassMemo(const PassMemo&) = delete;
        PassMemo& operator=(const PassMemo&) = delete;
        // Replaces `node` by the remembered result; false when there is none.
        bool recall(MExpression& node) const;
        // The remembered result itself, or null.
        std::shared_ptr<const MExpression> recallShared() const;
        // Keeps the result (a large one as its image, a small one as a
        // copy); a pass remembers once, at its end.
        void remember(const MExpression& result);
        // Keeps the result itself, which nobody changes afterwards.
        void rememberShared(std::shared_ptr<const MExpression> result, int nodes = 0);
        // The same pass on the same tree with the same options is already
        // running further out on this thread: what runs here would run again
        // inside itself until the nesting cap cut it.
        bool repeatsOpenPass() const { return m_repeatsOpenPass; }

    private:
        // Keeps the result, as a tree or as its image, when it has room.
        void keep(std::shared_ptr<const MExpression> result, std::string image, int nodes = 0);
        void close();
        // The image of the pass and its tree, while the pass is open.
        std::string_view key() const;
        bool mayRemember() const;

        // Of the key, taken once for the look-up and the keeping.
        size_t m_keyHash = 0;
        // Nesting cuts on the thread when the pass began.
        uint64_t m_cutsBefore = 0;
        // Passes begun on the thread when this one began.
        uint64_t m_workBefore = 0;
        bool m_usable = false;
        bool m_ownsTable = false;
        bool m_open = false;
        bool m_repeatsOpenPass = false;
    };
    // What the memo keeps besides the passes' results, each kind of value
    // under a code of its own: the codes begin the keys.
    enum MemoWork { MemoRestProfile = 1, MemoSampledValues = 2, MemoCommonFactor = 3 };
    // Keeps the values of the trees it samples in the memo.
    friend SampledValues sampledValues(const MExpression& node);
    // Rebuilds a tree from its exact image, field for field.
    friend class treeimage::TreeReader;
    // A plain value worked out from a whole tree alone, kept by the tree's
    // exact image while the pass memo lives: the summands of a sum meet
    // again in every pass over it and over its copies, and their values
    // need not be worked out each time. Without a memo the work is done.
    class TreeValueMemo
    {
    public:
        // Looks the tree up.
        TreeValueMemo(MemoWork work, const MExpression& tree);
        TreeValueMemo(const TreeValueMemo&) = delete;
        TreeValueMemo& operator=(const TreeValueMemo&) = delete;
        // Copies the remembered bytes into `value`; false when there are none.
        bool recall(void* value, size_t bytes) const;
        void remember(const void* value, size_t bytes);

    private:
        // Kept in the memo from the image only when the value is not there
        // yet.
        std::string_view m_key;
        size_t m_keyHash = 0;
        const std::string_view* m_found = nullptr;
        bool m_usable = false;
    };
    // An expression worked out from two whole trees alone, kept by their
    // exact images while the pass memo lives: the common factor of a sum is
    // sought again for the same pairs in every pass over the sum and over
    // its copies. A result made while a pass was refused is not kept: it
    // was cut short, not the pair's own. Without a memo the work is done.
    class PairResultMemo
    {
    public:
        // Looks the pair up.
        PairResultMemo(MemoWork work, const MExpression& first, const MExpression& second);
        PairResultMemo(const PairResultMemo&) = delete;
        PairResultMemo& operator=(const PairResultMemo&) = delete;
        // Copies the remembered result into `result`; false when there is none.
        bool recall(MExpression& result) const;
        void remember(const MExpression& result);

    private:
        // Kept in the memo from the image only when the result is not there
        // yet.
        std::string_view m_key;
        size_t m_keyHash = 0;
        const MExpression* m_found = nullptr;
        uint64_t m_cutsBefore = 0;
        bool m_usable = false;
    };
    template <typename Value, typename Work>
    static Value rememberedTreeValue(MemoWork code, const MExpression& tree, Work work)
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        TreeValueMemo memo(code, tree);
        Value value;
        if (memo.recall(&value, sizeof(Value)))
            return value;
        value = work(tree);
        memo.remember(&value, sizeof(Value));
        return value;
    }

    // The step rows the two passes share; the pass code says which pass
    // the steps re-run and which rows differ.
    void runChildren(int passCode, MSimplifyOptions* options);
    void simplifyProductSteps(MSimplifyOptions* options);
    void normalizeProductSteps(MSimplifyOptions* options);
    void normalizeQuotientSteps(MSimplifyOptions* options);
    void normalizeSum(MSimplifyOptions* options);
    void powerSteps(int passCode, MSimplifyOptions* options);
    void logSteps(int passCode, MSimplifyOptions* options);
    void trigSteps(int passCode, MSimplifyOptions* options);
    void floorSteps(int passCode, MSimplifyOptions* options);
    void combinatoricSteps(int passCode, MSimplifyOptions* options);
    // The node becomes the integer term; display codes stay.
    void becomeInteger(int value);
    // The command's rewrite, inside its memo scope.
    void applyCommandSteps(int command, MSimplifyOptions* options);
    // The codes 641-647 and 670, 672.
    void applyExponentForm(int command, MSimplifyOptions* options);
    void applySingleQuotientForm();
    void applyCombinedQuotientForm(MSimplifyOptions* options);
    void applySimplestForm(MSimplifyOptions* options);

public:
    // ---- end of block: Simplification driver, normalisation and command dispatcher ----

    // =====================================================================================
    // Sums and products (MExpressionSums.cpp, MExpressionProducts.cpp).
    // =====================================================================================

    // Structure without algebra: splicing, unwrapping and the tidy of
    // command 610.
    void flattenSameKind();
    void flattenNested() { flattenSameKind(); }
    void flattenTree();
    void tidyNode();

    // Sums. The sum worker of the simplification pass and the sweeps it
    // shares with the tidy.
    void simplifySum(MSimplifyOptions* options = nullptr);
    void combineSumTerms();
    // Matrix and vector summands of one shape added together.
    bool addLikeMatricesAndVectors();
    // Summands that differ only by a numeric factor, such as 3 sin x and
    // 5 sin x, added.
    bool combineLikeFunctionTerms();
    // The first two quotient summands added into one quotient; true when
    // there were two. With `simplifyNumerator`, the new numerator is
    // simplified at once.
    bool addQuotientSummands(MSimplifyOptions* options = nullptr, bool simplifyNumerator = false);
    // The whole sum over one denominator; false for a sum without
    // quotient summands.
    bool addFractionsInSum(int passCode, MSimplifyOptions* options = nullptr);
    // A term or a sum of terms divided by t into `out`; false (and `out`
    // untouched) unless every summand holds all variables of t.
    bool divideByTerm(const MTerm& t, MExpression& out) const;
    // c·log(b, u) -> log(b, u^c); log(b, u) + log(b, v) -> log(b, u·v).
    bool combineLogarithms();

    // Products: the steps of the passes' product rows.
    void mergeTermFactors();
    // True also when there was no quotient factor; false only when the
    // node is not a product.
    bool absorbQuotientFactor(int passCode, MSimplifyOptions* options = nullptr);
    void distributeOverSum(int passCode, MSimplifyOptions* options = nullptr, bool simplifyRest = true);
    // distributeOverSum's products formed as the product pass would leave
    // them, without running it; false (nothing done) where they are not
    // products of simplified terms (MExpressionProducts.cpp).
    bool distributeSettledTerms(const MExpression& rest, MExpression& sum, MSimplifyOptions* options);
    bool mergeEqualAbsFactors(int passCode, MSimplifyOptions* options = nullptr);
    bool combineEqualAbsFactors(int passCode, MSimplifyOptions* options = nullptr)
    {
        return mergeEqualAbsFactors(passCode, options);
    }
    // The number of powers merged.
    int mergePowersSameBase(MSimplifyOptions* options = nullptr);
    int combineEqualBases(MSimplifyOptions* options = nullptr) { return mergePowersSameBase(options); }
    bool mergeRootFactors(int passCode, MSimplifyOptions* options = nullptr);
    bool combineRootFactors(int passCode, MSimplifyOptions* options = nullptr)
    {
        return mergeRootFactors(passCode, options);
    }
    bool mergeTwoQuotients();
    bool mergeTwoQuotientFactors() { return mergeTwoQuotients(); }
    // Bottom-up: every product holding quotients becomes one quotient.
    void productToSingleQuotient();
    void productsOverCommonDenominator() { productToSingleQuotient(); }
    // Bottom-up: factors sharing a power's base go into its exponent,
    // which is rewritten with the command.
    void absorbFactorsIntoPowers(int command, MSimplifyOptions* options = nullptr);
    void combinePowersInProducts(int command, MSimplifyOptions* options = nullptr)
    {
        absorbFactorsIntoPowers(command, options);
    }
    // Bottom-up: factors sharing a base gathered into one power.
    void collectRepeatedFactors(MSimplifyOptions* options = nullptr);
    // The last step of the commands that end by gathering repeated factors:
    // collectRepeatedFactors, and where gathering made summands of a sum
    // alike (12·4^f beside 4^(f+1)), the sum collected and run through the
    // pass again. Whether the tree changed.
    bool gatherFactorsThenLikeSummands(int passCode, MSimplifyOptions* options);

    // Arrangement of products: numeric parts combined, factors ordered.
    // `alternative` merges every term factor (command 631).
    void arrangeProducts(bool alternative = false);
    bool mergeConstantFactors();
    bool mergeNumericFractions();
    bool constantIntoFraction();
    bool crossCancelFractions();
    bool isNumericFraction() const;
    bool quotientFactorsFirst();
    bool termFactorFirst();
    bool rootsSumsLogsLast();
    bool vectorFactorsLast();
    // Bottom-up: in every product the factors of the kind move to the front.
    void kindFactorsFirst(int kind);
    // Bottom-up: in every sum the summands holding the variable move last.
    void variableTermsLast(int symbol);

    // ---- end of block: Sums and products ----

    // =====================================================================================
    // Quotients, negative exponents and rationalising (MExpressionQuotients.cpp, MExpressionExponentForms.cpp, MExpressionRationalize.cpp).
    // =====================================================================================

    // The quotient worker of the simplification pass.
    void simplifyQuotient(MSimplifyOptions* options = nullptr);

    // Cancelling between numerator and denominator. Each works on this
    // quotient in place and marks what it changes 850.
    // Equal, opposite and same-base factors; roots of equal index divided.
    void reduceQuotient(MSimplifyOptions* options = nullptr);
    // The numeric and variable factor shared by the leading terms.
    bool cancelTermFactors();
    // The way of thoroughQuotients: common powers of bases taken out of the
    // denominator and subtracted from the numerator's exponents.
    bool cancelCommonPowers(MExpression& numerator, MExpression& denominator);
    // The whole power of `base` that this expression holds, taken out of it
    // (a power so taken leaves 1); false when there is none or when a
    // fractional exponent in [0, 1) would meet a whole one.
    bool takeCommonPower(const MExpression& base, const MExpression& exponent, MExpression& taken);
    // Both this and the other are divided by their greatest common factor.
    void divideByCommonFactor(MExpression& other);
    void cancelCommonFactorWith(MExpression& other) { divideByCommonFactor(other); }
    // A quotient of constant terms with a decimal becomes one term (1.5/3
    // -> 0.5); one without a single-term value (2.5/pi) stays, a zero
    // divisor makes the node illegal.
    void combineDecimalQuotient();
    void foldDecimalQuotient() { combineDecimalQuotient(); }

    // Splitting and untangling quotients.
    bool splitSumOverTerm(MSimplifyOptions* options = nullptr);
    bool splitQuotient(MSimplifyOptions* options = nullptr);
    // A sum over anything becomes a sum of quotients, each given the command.
    bool distributeQuotient(int command);
    bool splitSumNumerator(int command) { return distributeQuotient(command); }
    // a/(b/c) becomes a·(c/b).
    void invertNestedDenominator(int passCode, MSimplifyOptions* options = nullptr);
    // (a/b)/c becomes a/(b·c).
    void mergeNestedNumerator(int passCode, MSimplifyOptions* options = nullptr);
    // Fraction and mixed-number coefficients become quotients of terms, so
    // the quotient passes see them.
    bool splitFractionCoefficients();

    // Exponent forms. Mode 1: negative exponents move to a denominator;
    // mode 2: denominator factors move up as negative exponents.
    void moveNegativeExponents(int command, int mode, MSimplifyOptions* options = nullptr);
    bool firstTermNegative() const;
    void expandAndOrderProduct(int command, MSimplifyOptions* options = nullptr);
    // Cancels, in every quotient of the tree, the factors the two sides
    // share (up to sign); changed exponents get the command. Returns 1 when
    // a factor was rewritten.
    int cancelQuotientFactors(int command, int mode = 1, MSimplifyOptions* options = nullptr);
    // Moves this quotient's factors into the lists and leaves it childless.
    void splitQuotientFactors(MExpressionArray& numerator, MExpressionArray& denominator);

    // Rationalising. The pass code picks the pass that finishes the node:
    // 800 the normalising one, anything else the simplifying one. A
    // denominator the multiplier cannot clear is left as it was.
    void rationalizeDenominator(int passCode, MSimplifyOptions* options = nullptr);
    // The multiplier that clears roots and i from this denominator.
    bool rationalizingFactor(MExpression& factor, MSimplifyOptions* options = nullptr) const;
    // No root and no imaginary unit; with allowPiAndE 0 neither pi nor e.
    bool isRationalForm(int allowPiAndE) const;
    void removeAbsoluteValues();

    // ---- end of block: Quotients, negative exponents and rationalising ----

    // =====================================================================================
    // Powers, roots, logarithms and absolute values (MExpressionPowers.cpp, MExpressionRoots.cpp).
    // =====================================================================================

    // Steps of a power node (base, exponent), in the order the passes run
    // them. Each answers whether it changed the node; a step given a pass
    // code re-runs that pass (801 simplify, 800 normalise) on what it built.
    // Undefined forms (0^0, 0 to a negative power) become kind -99.
    //
    // Largest exponent the multinomial expansion handles (its factorial
    // table ends at 12!).
    static constexpr int kMultinomialMaxExponent = 12;
    // Largest number of factors or summands an expansion of an integer
    // power may produce; larger powers stay unexpanded.
    static constexpr int kMaxExpansionSize = 256;

    // (x^a)^b -> x^(a·b), the new exponent simplified; an even inner power
    // under an exponent that is no integer keeps the sign away:
    // (x^2)^(1/2) -> |x|^1.
    bool powerOfPower(MSimplifyOptions* options = nullptr);
    bool mergeNestedPowers(MSimplifyOptions* options = nullptr) { return powerOfPower(options); }
    // A power or logarithm of constants with a decimal folds to its value
    // (none: kind -99); a rational to a whole power folds exactly while the
    // value fits 32 bits.
    bool foldConstantPower();
    bool evaluateNumericPowerOrLog() { return foldConstantPower(); }
    // |x|^(2k) -> x^(2k).
    bool absEvenPower();
    bool evenPowerOfAbs() { return absEvenPower(); }
    // b^(log(b, x)) -> x.
    bool powerOfLogSameBase();
    bool powerOfLogToSameBase() { return powerOfLogSameBase(); }
    // x^(p/q) -> root(q, x^p) for integers p, q; true also when the options
    // forbid it.
    bool fractionalPowerToRoot(int passCode, MSimplifyOptions* options = nullptr);
    bool rationalExponentToRoot(int passCode, MSimplifyOptions* options = nullptr)
    {
        return fractionalPowerToRoot(passCode, options);
    }
    // root(n, x)^e with g = gcd(e, n): root(n/g, x)^(e/g).
    bool reduceRootPower(int passCode, MSimplifyOptions* options = nullptr);
    // (a/c)^e -> a^e / c^e, a negative e first negated and the quotient
    // turned over.
    bool distributePowerOverQuotient(int passCode, MSimplifyOptions* options = nullptr);
    // (t1 + ... + tn)^N for 2 <= N <= 12: the multinomial expansion.
    bool expandPowerOfSum(MSimplifyOptions* options = nullptr);
    // x^n -> x·x·...·x for a positive integer constant n; a sum's power in
    // the simplifying pass is multiplied out at once, its coefficients from
    // Pascal's triangle.
    bool expandIntegerPower(int passCode, MSimplifyOptions* options = nullptr);
    // Bottom-up expandIntegerPower (normalising what it builds), then tidied.
    void expandIntegerPowersDeep(MSimplifyOptions* options = nullptr);
    // (a·b)^n -> a^n·b^n, only with powerOfProductRule.
    bool distributePowerOverProduct(int passCode, MSimplifyOptions* options = nullptr);
    // (3x^2)^n -> 3^n·x^(2n), only with powerOfTermRule; an exponent that
    // is no integer leaves a term with an even power whole.
    bool distributePowerOverTerm(int passCode, MSimplifyOptions* options = nullptr);
    // x^0 -> 1; 1^x -> 1; x^1 -> x; 0^e -> 0 for a positive value e,
    // kind -99 for any other e (0^0, 0^(-1), 0^x).
    bool foldTrivialPower();
    bool simplifyTrivialPower() { return foldTrivialPower(); }
    // x^(-k) -> 1/x^k; (a/c)^(-k) -> (c/a)^k.
    bool invertNegativeExponent(int passCode, MSimplifyOptions* options = nullptr);

    // Roots (index, radicand), logarithms (base, argument), absolute values
    // and floors.
    //
    // The simplification pass's and the normalising pass's root workers.
    void simplifyRoot(MSimplifyOptions* options = nullptr);
    void normalizeRoot(MSimplifyOptions* options = nullptr);
    // Splits a factor under an n-th root into the part that leaves the root
    // and the part that stays; outside^n · inside equals the factor.
    static void extractRootFactor(const MExpression& factor, int n, MExpression& outside, MExpression& inside,
                                  MSimplifyOptions* options = nullptr);
    // index 0 invalid; index 1 -> radicand; radicand 0 or 1 -> itself.
    bool foldTrivialRoot(MSimplifyOptions* options = nullptr);
    // root(a, root(b, x)) -> root(a·b, x).
    bool mergeNestedRoots(MSimplifyOptions* options = nullptr);
    // root(n, x) leaves radical notation; the command is applied to the
    // new exponent.
    bool rootToPower(int command, MSimplifyOptions* options = nullptr);
    // rootToPower on every root of the tree, top-down; with
    // onlyWithVariables only roots holding a variable or an imaginary unit.
    void rootsToPowersDeep(int command, MSimplifyOptions* options = nullptr, bool onlyWithVariables = false);
    void rootsToPowersTree(int command, MSimplifyOptions* options = nullptr, bool onlyWithVariables = false)
    {
        rootsToPowersDeep(command, options, onlyWithVariables);
    }
    // root(n, x) -> x^(1/n) everywhere, top-down, nothing simplified.
    void rootsToPowers();
    void rootsToReciprocalPowers() { rootsToPowers(); }
    // x^(p/q) -> root(q, x^p) everywhere, bottom-up.
    void fractionalPowersToRoots();

    // Invalid outside the domain; log(b, 1) -> 0 (the answer: true).
    bool foldLog();
    bool checkLogDomain() { return foldLog(); }
    // log(b, b) -> 1, integer values, and the rules of logarithms; true
    // when the node was replaced.
    bool simplifyLog();
    // log of x to the base by the rules of logarithms into `out`; false,
    // with `out` unspecified, when no rule gives it.
    static bool logarithmOf(const MExpression& x, const MExpression& base, MExpression& out);

    // ||x|| -> |x|.
    bool collapseNestedAbs();
    // The absolute-value step of the normalising pass.
    void normalizeAbs(MSimplifyOptions* options = nullptr);
    // floor of a constant -> its integer value.
    bool foldFloor();
    bool evaluateFloor() { return foldFloor(); }

    // Root node builders: root(index, radicand) of copies; state 850.
    static MExpression root(const MExpression& index, const MExpression& radicand);
    static MExpression sqrt(const MExpression& radicand);

    // ---- end of block: Powers, roots, logarithms and absolute values ----

    // =====================================================================================
    // Trigonometric folds and display forms of coefficients (MExpressionTrigFolds.cpp, MExpressionDisplayForms.cpp).
    // =====================================================================================

    // A trigonometric function of a special angle becomes its exact value
    // (sin 30 -> 1/2 in degrees, sin(pi/6) -> 1/2 in radians).
    void foldExactTrig();
    // An inverse function of a special value becomes its angle, in the
    // node's own unit (arcsin(1/2) -> 30 or pi/6).
    void foldExactInverseTrig();
    // The names the simplification drivers use.
    void evaluateTrigOfConstant() { foldExactTrig(); }
    void evaluateInverseTrigOfConstant() { foldExactInverseTrig(); }

    // Display forms: (3/4)·x rather than 3x/4, and no doubled sign in
    // -1·(-2x). With `withProducts`, (2·sin x)/3 also becomes (2/3)·sin x.
    int splitCoefficientFractions(bool withProducts);
    bool foldLeadingMinusOne();
    // A quotient becomes its leading fraction times the rest:
    // (x+1)/5 -> (1/5)·(x+1).
    void splitLeadingFraction();

    // ---- end of block: Trigonometric folds and display forms of coefficients ----

    // =====================================================================================
    // Node builders, unit vectors, substitution and replacement (MExpressionBuilders.cpp, MExpressionReplace.cpp).
    // =====================================================================================

    // Builders: new nodes (state 850, default display codes) around copies
    // of their arguments; nothing is simplified. (root and sqrt are declared
    // beside the root passes.)
    static MExpression makeFunction(int kind, const MExpression& argument);
    static MExpression makeBinaryFunction(int kind, const MExpression& first, const MExpression& second);
    static MExpression abs(const MExpression& argument);
    static MExpression sin(const MExpression& argument);
    static MExpression cos(const MExpression& argument);
    static MExpression tan(const MExpression& argument);
    static MExpression sec(const MExpression& argument);
    static MExpression csc(const MExpression& argument);
    static MExpression cot(const MExpression& argument);
    static MExpression asin(const MExpression& argument);
    static MExpression acos(const MExpression& argument);
    static MExpression atan(const MExpression& argument);
    static MExpression asec(const MExpression& argument);
    static MExpression acsc(const MExpression& argument);
    static MExpression acot(const MExpression& argument);
    // The greatest-integer function.
    static MExpression floor(const MExpression& argument);
    static MExpression norm(const MExpression& argument);
    static MExpression comb(const MExpression& n, const MExpression& r);
    // P(n, r) of copies of n and r, as the builder perm(result, n, r) makes it
    // in place; the form the counting question types call.
    static MExpression perm(const MExpression& n, const MExpression& r);
    // first ∘ second, in that order.
    static MExpression compose(const MExpression& first, const MExpression& second);
    // f^(order)(point) in prime notation; a point equal to 0 is left out.
    static MExpression makeLagrange(const MExpression& function, const MExpression& point, int order);
    static MExpression makeLagrange(const MExpression& function, const MExpression& point, const MExpression& order);
    // d^order f / d variable^order.
    static MExpression makeLeibniz(const MExpression& function, const MExpression& variable, int order);
    static MExpression makeLeibniz(const MExpression& function, const MExpression& variable, const MExpression& order);

    // Whole-tree transforms.
    // Every real constant term becomes degrees; true when anything changed.
    bool addDegreeSigns();
    // Multiplies by -1, then runs the command.
    void negate(int command, MSimplifyOptions* options = nullptr);

    // Substitution and replacement: changed nodes are left unsimplified.
    // Every occurrence of the variable (subscripts included) becomes a copy
    // of the replacement; with unitFlag a unit coefficient is left out.
    void substitute(char variable, const MExpression& replacement, bool unitFlag);
    // Every subtree equal to the pattern becomes a copy of the replacement;
    // a term pattern is also divided out of the terms it divides. True when
    // anything was replaced.
    bool replaceAll(const MExpression& pattern, const MExpression& replacement);
    // `out` becomes this expression with replaceAll applied (unsimplified);
    // the answer is whether its simplified form is valid.
    bool replaceAndValidate(const MExpression& pattern, const MExpression& replacement, MExpression& out) const;

    // ---- end of block: Node builders, unit vectors, substitution and replacement ----

    // =====================================================================================
    // Markup: LaTeX and AsciiMath (MExpressionMarkup.cpp).
    // =====================================================================================

    // Layout rules that markup and drawing share, so that both put
    // parentheses, signs and fraction bars in the same places.
    // A power's base or a factorial's operand that is not a non-negative
    // real constant, i, a single variable, abs, floor, norm or matrix.
    static bool needsParenthesesAsOperand(const MExpression& node);
    static bool needsParenthesesAsBase(const MExpression& node) { return needsParenthesesAsOperand(node); }
    // `style` is the product's group-2 code; `dropSign`: the product's
    // caller writes its leading minus.
    static bool needsParenthesesAsFactor(const MExpression& factor, bool isFirst, bool dropSign, int style);
    // Whether a sign stands between factor `leftIndex` and the next one
    // (styles 201 and 202); `leftIsUnit`: the left factor is a 1 or -1
    // written as a bare sign or not at all.
    static bool needsMultiplicationSign(const MExpression& product, const MExpression& left,
                                        const MExpression& right, int leftIndex, bool leftIsUnit);
    static bool needsTimesSign(const MExpression& product, const MExpression& left, const MExpression& right,
                               int leftIndex, bool leftIsUnit)
    {
        return needsMultiplicationSign(product, left, right, leftIndex, leftIsUnit);
    }
    // A product's first factor 1 or -1 that is written as a bare sign (or
    // not at all in style 203).
    bool isUnitFirstFactor(bool dropSign) const;
    // Whether factor `index` of this product is enclosed, with the rule for
    // the second of two factors after a unit first factor in style 203.
    bool productFactorNeedsParentheses(int index, bool dropSign) const;
    // sin^2 x: a power of sin..cot to a positive integer constant.
    bool isTrigPowerForm() const;
    // A quotient of two constant terms, alone or after a factor 1 or -1.
    bool isSignedConstantFraction() const;
    // The markup's name for containsLimitSumOrIntegral.
    bool containsBigOperator() const { return containsLimitSumOrIntegral(); }
    bool isStackedFraction() const { return isStackedQuotient(); }
    // The last factor, followed down through products, is a real constant
    // term (plain e and pi allowed).
    bool endsWithConstant() const;
    // The only variable of the whole tree, exponent 1; false, with `out`
    // untouched, when there is not exactly one.
    bool soleVariablePower(MVariablePower& out) const;

    // Flags of toMarkup.
    struct MarkupFlags
    {
        bool wrap = false;              // enclose the node in parentheses
        bool dropSign = false;          // the caller writes the leading minus
        bool omitUnit = false;          // terms: 1 left out, -1 a bare minus
        bool inStackedFraction = false; // terms: no style-301 parentheses
        bool fracForm = false;          // AsciiMath quotients: frac(N)(D)
    };
    // `format` is a MarkupFormat (0 LaTeX, 1 AsciiMath). Never fails: an
    // illegal node writes an "Illegal Expression" text.
    CString toMarkup(int format, const MarkupFlags& flags) const;
    CString toMarkup(int format) const { return toMarkup(format, MarkupFlags()); }
    CString markup(int format) const override;

    // Writers of one kind each; empty markup for a node of another kind.
    CString sumMarkup(int format) const;
    CString productMarkup(int format, bool dropSign) const;
    CString quotientMarkup(int format, bool dropSign, bool fracForm) const;
    CString powerMarkup(int format) const;
    CString absMarkup(int format) const;
    CString rootMarkup(int format) const;
    CString logMarkup(int format) const;
    // `exponent` (may be null) is written after the name; `kind` 0 is the
    // node's own.
    CString trigMarkup(int format, const MExpression* exponent = nullptr, int kind = 0) const;
    CString limitMarkup(int format) const;
    CString composeMarkup(int format) const;
    CString lagrangeMarkup(int format) const;
    CString leibnizMarkup(int format) const;
    CString floorMarkup(int format) const;
    // `letter` is 'P' or 'C'.
    CString combinatoricsMarkup(int format, char letter) const;

    // ---- end of block: Markup: LaTeX and AsciiMath ----

    // =====================================================================================
    // Layout and drawing in textbook form (MExpressionDraw.cpp, MExpressionDrawFunctions.cpp).
    // =====================================================================================

    // Measures the node in `font` and, unless measureOnly, draws it with its
    // baseline's left end at `position` and advances position.x by its
    // width. `parenthesize` encloses it in stretched parentheses;
    // `hideSign`: the caller has drawn the leading minus; `hideOne`: a term
    // 1 or -1 shows no digit; `inFraction`: the node is a numerator or a
    // denominator, so negative constants get no parentheses of their own.
    // A measurement is kept until the node changes or its cache is cleared;
    // clear it before measuring in another font.
    MExtent& drawNode(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                      bool parenthesize, bool hideSign, bool hideOne, int measureOnly, bool inFraction);
    // Sets `exponent` as a superscript after what precedes it on the line
    // drawn in `baseFont` (whose extent `extent` is, and grows to cover
    // both); `position` stands at the end of what precedes.
    static void drawExponent(MExpression& exponent, MDrawContext& context, IntPoint& position,
                             const QFont& baseFont, MExtent& extent, bool parenthesize, int measureOnly);
    // A permutation or combination node, `name` "P" or "C", in the
    // notation the preferences choose (subscripts or a function call).
    MExtent& drawPermComb(MExtent& extent, const char* name, MDrawContext& context, IntPoint& position,
                          const QFont& font, int measureOnly);

    // ---- end of block: Layout and drawing in textbook form ----

    // =====================================================================================
    // Integer polynomials in expressions (MExpressionIntPolynomial.cpp).
    // =====================================================================================

    // The polynomial written in the variable `symbol`: the zero term, one
    // term c·symbol^p, or a sum of such terms in ascending powers (flag
    // set) or descending ones; state 851 throughout.
    MExpression(const class MIntPolynomial& polynomial, int symbol, int ascending);
    // Negates the factors whose constant coefficient (byConstant set) or
    // leading coefficient is negative when there is an even number of them,
    // so the product keeps its value. `factors` holds MIntPolynomial
    // pointers.
    static void normalizeFactorSigns(class CPtrList& factors, int byConstant);

    // ---- end of block: Integer polynomials in expressions ----

    // =====================================================================================
    // Factoring of sums, common factors and like terms (MExpressionFactor.cpp, MExpressionCommonFactors.cpp).
    // =====================================================================================

    // Factoring of sums. Every strategy leaves a node it cannot factor as it
    // was, and normalises (or gives command 601 to) what it builds, so the
    // factors are factored further by the normalising pass.
    //
    // Coefficient bound of the integer factoriser; the special forms and
    // grouping run only while every number of the sum stays below it.
    static constexpr int kFactorCoefficientLimit = 10000;
    // Tidies the sum, brings it over one denominator and runs the
    // strategies in turn. Always true.
    bool factorSum(MSimplifyOptions* options = nullptr);
    // factorSum; a sum the simplifying pass has left (its like summands
    // collected) skips collecting them again.
    void factorSumSteps(MSimplifyOptions* options, bool collectLike);
    // True when the node is an integer polynomial in one variable, whether
    // or not a factor was found.
    bool factorIntegerPolynomial(int coefficientLimit, MSimplifyOptions* options = nullptr);
    // 6x^2y + 4xy^2 -> 2xy·(3x + 2y)
    void factorOutCommonFactor(MSimplifyOptions* options = nullptr);
    // Whether the summands left after taking out the common factor share
    // its reciprocal, so that taking that out would give the sum back.
    static bool undoneByReducedSum(const MExpression& common, const MExpression& reduced);
    // The common factor of two trees that are not both terms, from their
    // factor lists; greatestCommonFactor keeps it in the memo.
    static void commonFactorOfLists(MExpression& result, const MExpression& a, const MExpression& b);
    // aX^2 + cY^2 -> (pX + qY)(rX + sY)
    bool factorTwoSquares(MSimplifyOptions* options = nullptr);
    // aX^2 + bXY + cY^2 -> (pX + qY)(rX + sY), in any order of the summands
    bool factorQuadraticForm(MSimplifyOptions* options = nullptr);
    // aX^3 + bX^2Y + cXY^2 + dY^3 -> (pX + qY)(rX^2 + sXY + uY^2)
    bool factorCubes(MSimplifyOptions* options = nullptr);
    // Linear factors x - r of a polynomial of degree 4 or more, r a
    // rational root; false only when a division left a remainder or the
    // node does not qualify.
    bool factorOutRationalRoots(int degree, MSimplifyOptions* options = nullptr);
    // Four or six summands split into two groups with a common factor.
    bool factorByGrouping();
    // (pX + qY)(rX + sY) = aX^2 + bXY + cY^2.
    static bool factorQuadraticCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, MNumber& p,
                                            MNumber& q, MNumber& r, MNumber& s);
    // (pX + qY)(rX^2 + sXY + uY^2) = aX^3 + bX^2Y + cXY^2 + dY^3.
    static bool factorCubicCoefficients(const MNumber& a, const MNumber& b, const MNumber& c, const MNumber& d,
                                        MNumber& p, MNumber& q, MNumber& r, MNumber& s, MNumber& u);

    // Common factors and like terms.
    //
    // The factors of the normalised node (a power to a positive integer n
    // counts as n factors, a quotient gives its numerator's); `out` is
    // emptied first, then owns new nodes the caller deletes.
    MExpressionArray& factorList(MExpressionArray& out) const;
    // The power of `base` this node holds, taken out of it (what is taken
    // leaves 1, or the divided term); none when there is no such power or
    // when `bound` forbids taking it.
    std::optional<MExpression> extractPowerOf(const MExpression& base, const MExpression& bound);
    // Whether a power with exponent `candidate` may be taken against one
    // with exponent `bound`: a whole power never against a fractional one
    // in [0, 1).
    static bool powerExtractionAllowed(const MExpression& bound, const MExpression& candidate);
    // The like terms of a and b, each pair giving its smaller one, summed
    // into `out`: 3x + 5 and 2x + 7 give 2x + 5. False when none are like.
    static bool commonLikeTerms(MExpression a, MExpression b, MExpression& out);
    // Through products and quotients: coefficients set to 1 (i when
    // imaginary).
    void stripCoefficients();
    // Through products and quotients: terms keep their real coefficients,
    // other nodes holding a variable or i become 1.
    void keepNumericPart();
    // The function nodes of the tree, not looking inside them; the list
    // does not own them.
    void collectFunctionNodes(QList<const MExpression*>& list) const;
    // Whether the two trees hold different function nodes.
    bool functionNodesDiffer(const MExpression& other) const;
    // In a sum, summands that are neither terms nor quotients and differ
    // only by a numeric factor are added: 2(x+1)^2 + 3(x+1)^2 -> 5(x+1)^2,
    // 2i·7^x + 3i·7^x -> 5i·7^x; a pair that cancels is removed. True when
    // anything changed.
    bool collectLikeSummands();
    // Power factors common to numerator and denominator cancelled, the
    // exponents subtracted; true when something changed.
    static bool cancelPowerFactors(MExpression& numerator, MExpression& denominator);

    // ---- end of block: Factoring of sums, common factors and like terms ----

    // =====================================================================================
    // Polynomial views, ordering, hashes and long division (MExpressionPolynomial.cpp, MExpressionHash.cpp, MExpressionDivision.cpp).
    // =====================================================================================

    // Orders of the sorting operations.
    enum MSortOrder : int {
        SortAscending = 500,
        SortDescending = 501,
    };

    // Polynomial views. They work on copies and never change this node;
    // plain e and pi count as variables unless a flag makes them constants.
    // The polynomial degree; -1 when the expression is not a polynomial.
    int degree(bool piConstant = false, bool eConstant = false) const;
    bool isPolynomial() const;
    // The number of terms; -1 when the expression is not a polynomial.
    int termCount() const;
    bool isBinomial() const;
    // A sum of integer-coefficient terms in at most one variable, degrees
    // not increasing from left to right.
    bool isDescendingIntegerPolynomial() const;
    // The (unsimplified) coefficient of the terms of degree `power`; the
    // constant 0 for a negative power.
    MExpression& coefficientOf(MExpression& out, int power, bool piConstant = false, bool eConstant = false) const;
    // Every term keeps only its coefficient (and, when asked, its powers of
    // plain e and pi); every node visited is marked unsimplified.
    void keepConstantFactors(bool keepE, bool keepPi);
    // largestNumber succeeds and exceeds the bound.
    bool hasNumberAbove(double bound) const;
    int maxDigitCount() const override;
    int maxDecimalPlaces() const override;

    // Hashes: 32-bit, wrapping. The plain hash ignores the order of the
    // summands and factors of sums and products; the ordered one respects
    // it at the top node. A parse error hashes to kInvalidHash.
    static constexpr uint32_t kInvalidHash = 0xF0F0F0F0u;
    uint32_t hashValue() const;
    uint32_t orderedHashValue() const;

    // A generalised degree by which sums are ordered; trigMode 1 gives the
    // trigonometric codes, focus '0' keeps every variable. Kinds without a
    // key (sums, functions) leave `key` as it was and answer true.
    bool orderKey(double& key, int trigMode, char focus) const;
    // Ordering of the summands of a sum, in place; the simplification state
    // stays. Each answers false, and changes nothing, when the node is not a
    // sum or the summands cannot be ordered that way.
    bool sortTermsByOrderKey();
    bool sortTermsByDegree();
    bool sortByDegree(int order);
    bool sortByPowers(char code, int order);
    bool sortByLeadingVariable(int order);
    bool sortPositiveFirst();

    // Long division of polynomials. The outs (existing nodes) receive
    // copies of the quotient and the remainder; on false they are left
    // untouched. The divisor is a sum. A division that needs more than
    // kMaxDivisionSteps steps answers false.
    static constexpr int kMaxDivisionSteps = 64;
    static bool polynomialLongDivision(const MExpression& dividend, const MExpression& divisor,
                                       MExpression& quotient, MExpression& remainder);

    // ---- end of block: Polynomial views, ordering, hashes and long division ----

    // =====================================================================================
    // Substitution, perturbation and display codes (MExpressionReplace.cpp, MExpressionSubstitute.cpp).
    // =====================================================================================

    // Question builders change templates with these. Every node they change
    // is left unsimplified (state 850) and loses its cached layout; only
    // roundToDecimal leaves a simplified node. (substitute and replaceAll
    // are declared beside the node builders.)

    // State 850 and the layout cache cleared, in one step.
    void markUnsimplified() { setSimplifyState(StateNotSimplified); }

    // `out` becomes a copy with its one variable (plain e and pi not
    // counted) replaced; a plain copy without a variable, the constant 0
    // with two or more.
    MExpression& substituteSoleVariable(MExpression& out, const MExpression& replacement) const;
    // `out` becomes f(x - h) + k of the one variable x, not simplified as a
    // whole; without exactly one variable h changes nothing.
    MExpression& translated(MExpression& out, int h, int k) const;
    // The node becomes its value rounded to a multiple of 1/parts (state
    // 851); false, with nothing changed, when it does not evaluate.
    bool roundToDecimal(int parts);

    // Random changes for wrong answer choices, drawn from the calling
    // thread's generator in depth-first order: one chance draw per term
    // reached, then one value draw when the chance holds. Exponents, root
    // indices and (with keepLogBases) logarithm bases never change; a
    // radicand stays non-negative.
    void perturbNumbers(int spread, int chance, bool nonNegative, bool keepLogBases);
    // perturbNumbers with the spread `percent` per cent of the value, but at
    // least `minimum` (also when the value is not a constant).
    void perturbByPercent(int percent, int minimum, int chance, bool nonNegative);
    // Each term reached changes sign with `chance` per cent; a power's
    // exponent and everything under a root are left alone.
    void randomlyNegate(int chance);

    // Removes the degree sign from every term, subscripts included; true
    // when any was removed.
    bool removeDegreeSymbols();

    // Base and exponent of a power; anything else is itself to the power 1.
    void splitPower(MExpression& base, MExpression& exponent) const;
    // Numerator and denominator of a quotient; anything else is itself
    // over 1.
    void splitFraction(MExpression& numerator, MExpression& denominator) const;
    // A term's coefficient and its variable part (e and pi kept); false,
    // with the outputs untouched, for any other node.
    bool splitCoefficient(MExpression& coefficient, MExpression& rest) const;

    // Builders that leave out constant zeros (sums) or constant ones
    // (products); a constant zero factor makes the product 0.
    static MExpression addNonZero(const MExpression& a, const MExpression& b);
    static MExpression addThreeNonZero(const MExpression& a, const MExpression& b, const MExpression& c);
    static MExpression multiplyNonOne(const MExpression& a, const MExpression& b);
    // The same, taking the operands over instead of copying them: a rule
    // that builds on a large derivative does not copy it at every level.
    static MExpression addNonZero(MExpression&& a, MExpression&& b);
    static MExpression multiplyNonOne(MExpression&& a, MExpression&& b);

    // Exchanges the two constants; when their signs differ both are then
    // negated (and given the command), so each place keeps its sign.
    // False, with nothing changed, unless both evaluate.
    bool swapKeepingSigns(MExpression& other, int command);

    // ---- end of block: Substitution, perturbation and display codes ----

    // =====================================================================================
    // Function-node builders, logarithm expansion and rewriting helpers (MExpressionBuilders.cpp, MExpressionLogExpansion.cpp, MExpressionRewriting.cpp).
    // =====================================================================================

    // Function-node builders: new nodes (state 850) around copies of their
    // operands.
    // Function numbers: 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot, or a
    // direct kind 20..25 itself; any other number gives the constant 0.
    static MExpression trigFunction(int function, const MExpression& argument);
    // The same numbers for the inverses (0 asin .. 5 acot), or an inverse
    // kind 26..28, 34..36 itself; any other number gives the constant 0.
    static MExpression inverseTrigFunction(int function, const MExpression& argument);
    // log(base, argument), children in this order.
    static MExpression log(const MExpression& base, const MExpression& argument);
    // log with the base e.
    static MExpression ln(const MExpression& argument);
    // Limit sides of makeLimit; any other value is two-sided.
    static constexpr int kLimitFromLeft = -1;
    static constexpr int kLimitFromRight = 1;
    // lim (variable -> target) function; a one-sided limit carries its
    // side as a fourth child.
    static MExpression makeLimit(const MExpression& variable, const MExpression& target,
                                 const MExpression& function, int side);
    // A copy on which addDegreeSigns has run.
    static MExpression withDegreeSigns(const MExpression& expression);

    // Every logarithm of a product, quotient, power, root or monomial is
    // written out by the laws of logarithms, in place; rewritten nodes are
    // left unsimplified. Always true.
    bool expandLogarithms();

    // Rewriting helpers of question builders.
    // A quotient becomes its numerator; other nodes stay.
    void keepNumerator();
    // `out` becomes denominator over numerator of a quotient, 1 over a copy
    // otherwise; returns `out`.
    MExpression& reciprocal(MExpression& out) const;
    MExpression reciprocal() const
    {
        MExpression out;
        reciprocal(out);
        return out;
    }
    // A sum gives randomly chosen summands, negated, to `other` (negative
    // ones more often) and keeps the rest in the order drawn.
    void moveTermsAcross(MExpression& other);
    // A sum's summands in a random order; false (and no change) otherwise.
    bool shuffleSumTerms();
    // The name the question builders use for it.
    bool shuffleTerms() { return shuffleSumTerms(); }
    // tan, cot, sec and csc through sin and cos, bottom-up; true when a
    // node changed.
    bool trigToSinCos();
    // `out` becomes an antiderivative, power by power, in the variable
    // `variable`; always true.
    bool integratePowers(char variable, MExpression& out) const;
    // The same on this node as it stands, the variable given as typed
    // text; a power-free c/x gives c·ln|x|.
    bool integratePowersNode(const CString& variableText, MExpression& out) const;
    // The exponent of the last power or variable term met, depth first;
    // `out` is left unchanged when there is none.
    void lastExponentOf(MExpression& out) const;
    // Whether the expression has one value at random points of its only
    // variable.
    bool isNumericallyConstant() const;

    // ---- end of block: Function-node builders, logarithm expansion and rewriting helpers ----

    // ==== Integral and evaluation builders (MExpressionIntegralBuilders.cpp)

    // An evaluation node (kind 31, state 850) of copies of the function and
    // the value: f(a) at a point (mode 1), or between bounds (mode 2) with
    // the value as the lower bound.
    static MExpression makeEvaluation(const MExpression& function, const MExpression& value, int mode = 1);

    // ---- end of block: Integral and evaluation builders ----

    // =====================================================================================
    // Differentiation and numerical zeros (MExpressionDerivative.cpp, MExpressionTrigDerivatives.cpp, MExpressionNewton.cpp).
    // =====================================================================================

    // Mistake codes of differentiate. 0 is the true derivative; each family
    // makes some rules build a typical wrong answer, and the rest of a
    // family's hundred gives a random integer as a filler choice. A rule
    // that does not act on a code builds the true derivative.
    enum MDerivativeMistake : int {
        DerivativeCorrect = 0,
        QuotientMistakeFirst = 101,     // 101-104 act, 105-199 filler
        QuotientMistakeLast = 199,
        ProductMistakeFirst = 201,      // 201-206 act, 207-299 filler
        ProductMistakeLast = 299,
        GeneralMistakeFirst = 301,      // 301-306 act, filler from 305, 306 or 307 by rule
        GeneralMistakeLast = 399,
        PassThroughMistakeFirst = 601,  // handed on to operands; 606-699 quotient filler
        PassThroughMistakeLast = 699,
    };

    // The node becomes its derivative with respect to the variable code (0:
    // the only variable, e and pi not counted), built from copies and left
    // unsimplified (rewritten nodes 850). 1 when differentiated, also when a
    // sub-node became an error node; 0, node unchanged, for no or several
    // variables or the variable e or i, and 0 with an error node for a kind
    // without a rule. Trigonometric functions in degrees carry the factor
    // pi/180 (inverse ones 180/pi), so the derivative evaluates in the unit
    // of the function.
    int differentiate(char variable, int mistake);
    int differentiateNode(char variable, int mistake);
    // The rules, each doing nothing on a node of another kind.
    void differentiateProduct(char variable, int mistake);
    void differentiateQuotient(char variable, int mistake);
    void differentiatePower(char variable, int mistake);
    void differentiateRoot(char variable, int mistake);
    void differentiateLog(char variable, int mistake);
    void differentiateTrig(char variable, int mistake);

    // Builders that drop a neutral constant operand (tested only on
    // operands without variables): x - 0 -> x, 0 - y -> -y, x / 1 -> x,
    // x ^ 1 -> x.
    static MExpression subtractNonZero(const MExpression& a, const MExpression& b);
    static MExpression divideNonOne(const MExpression& a, const MExpression& b);
    static MExpression powerNonOne(const MExpression& a, const MExpression& b);

    // A term holding the symbol without subscript, or any child depending on
    // it; payload nodes do not depend.
    bool dependsOnVariable(char variable) const;
    // c / x^k -> c·x^(-k) and c / B^E -> c·B^(-E) for a numerator free of
    // the variable; true when the quotient was rewritten.
    bool liftDenominatorPower(char variable);

    // Bounds of the numerical zero finder.
    static constexpr double kNewtonTolerance = 1e-8;
    static constexpr double kNewtonMaxStep = 5.0;     // a longer step fails
    static constexpr int kNewtonMaxIterations = 100;  // steps before giving up
    static constexpr int kZeroScanMaxSamples = 1000000; // samples of one scan

    // Scans [start, end] with the scan step and refines every sample whose
    // value lies within [-bound, bound] by Newton's method; the distinct
    // converged values (rounded to the rounding step when it is above 0) fill
    // the set. 0, the set untouched, when the expression cannot be
    // differentiated; 1 otherwise. The expression is not changed.
    int findZerosNumerically(MSolutionSet& set, double start, double end, double roundingStep, double scanStep,
                             double bound) const;
    // Newton's method from *value (out: the last iterate). With stepCount 0
    // it runs until a step is within the tolerance; with stepCount n it
    // stops successfully after n steps. 1 on success.
    int newtonRefine(const MExpression& derivative, double* value, double tolerance, int stepCount) const;

    // ---- end of block: Differentiation and numerical zeros ----

    // =====================================================================================
    // Discontinuities, asymptotes and sample hashes (MExpressionDiscontinuities.cpp).
    // Plain e and pi are constants here, never the function's variable.
    // =====================================================================================

    // The holes (removable discontinuities) and vertical asymptotes of the
    // function of its one variable, every solve restricted to `range` (null:
    // none). Its undefined points are those of its quotients and powers and
    // the poles of tan, sec, csc and cot (listed only within a range); a
    // point where what is left of the denominator after cancelling vanishes
    // while the numerator does not is an asymptote, and so is any other
    // undefined point beside which the function runs off to infinity; the
    // rest are holes. Where the argument of a logarithm vanishes and the
    // function runs off to infinity beside it, the edge of the logarithm's
    // domain is an asymptote too. True with both sets untouched when there
    // is nothing to find (a constant, or no point where the function is
    // undefined); false when a solve leaves a set that is not a finite
    // list, the sets then as far as they got.
    bool discontinuities(class MSolutionSet& holes, class MSolutionSet& asymptotes,
                         const struct MSolveRange* range) const;
    // Whether the function of its one variable tends to one finite value
    // from both sides of `at`, its probes settling as they near it (a
    // pole's, however weak, do not); `limit` receives the value.
    bool hasLimitAt(double at, double& limit) const;
    // Whether the function of its one variable settles on a value on each
    // side of `at` (the probes of hasLimitAt), and which: the two differ
    // at a step.
    bool settlesBeside(double at, double& left, double& right) const;
    // The same under the name of the sign analysis that the graphing
    // builders know it by.
    bool signChart(class MSolutionSet& holes, class MSolutionSet& asymptotes,
                   const struct MSolveRange* range = nullptr) const
    {
        return discontinuities(holes, asymptotes, range);
    }

    // What horizontalAsymptote found.
    enum MAsymptoteResult : int {
        AsymptoteNotRational = 0,  // numerator or denominator is not a polynomial
        AsymptoteFound = 1,
        AsymptoteNone = -1,        // numerator of higher degree, or a constant
    };
    // The horizontal asymptote y = out of a rational function, from the
    // degrees and leading coefficients, or of a sum of constants and
    // exponentials c·b^(px + q) that all die out towards the same end (the
    // constants' sum); `out` changes only when one is found.
    int horizontalAsymptote(MExpression& out) const;

    // A fingerprint of the values at eight fixed points of the one variable,
    // equal for expressions written differently that take the same values
    // there; 0 for an expression in two or more variables.
    int sampleHash() const;

    // ---- end of block: Discontinuities, asymptotes and sample hashes ----

    // =====================================================================================
    // Equation solving entry points (MEquationSolver.cpp).
    // =====================================================================================

    // Nested solves (a method rewriting its factor into a simpler equation)
    // go at most this deep; deeper ones fail.
    static constexpr int kMaxSolveDepth = 12;

    // The factor methods of the solver: each writes the zeros of this
    // factor into `out` (the polynomial ones complex zeros too) and answers
    // whether its method applied. `depth` is the nesting of the solve that
    // called it.
    bool solveLinearFactor(class MSolutionSet& out) const;
    bool solveQuadraticFactor(class MSolutionSet& out) const;
    // a·x^n + c with n >= 3: all n roots, the real ones first.
    bool solveBinomialFactor(class MSolutionSet& out) const;
    bool solveLogFactor(class MSolutionSet& out, int depth = 0) const;
    bool solvePowerFactor(class MSolutionSet& out, int depth = 0) const;
    bool solveRootFactor(class MSolutionSet& out, int depth = 0) const;
    bool solveAbsFactor(class MSolutionSet& out, int depth = 0) const;
    // General solutions with an integer parameter, in degrees or radians.
    bool solveTrigFactor(class MSolutionSet& out, bool inDegrees) const;

    // Solves this expression = 0, leaving out the points where it is
    // undefined; false (and `out` untouched) when that fails.
    bool solveForZero(class MSolutionSet& out, const struct MSolveRange* range, int depth = 0) const;
    // The values where this expression is undefined: zero denominators and
    // 0^0. `complete`, when given, is set to false when a denominator (or a
    // base and exponent that both hold the variable) could not be solved, so
    // that the set may miss values.
    class MSolutionSet& undefinedPoints(class MSolutionSet& out, const struct MSolveRange* range,
                                        int depth = 0, bool* complete = nullptr) const;
    // Copies of a quotient's numerator or denominator into `out` (cleared
    // first); false for any other node.
    bool numerator(MExpression& out) const;
    bool denominator(MExpression& out) const;
    // Reads this expression as equal to `value` and rewrites `value` so
    // that `pattern` equals it; false when the pattern cannot be isolated.
    bool isolateSubexpression(const MExpression& pattern, MExpression& value) const;
    // Writes integer powers out as repeated factors, in place, and copies
    // the factors into `out` (the children of a product, else this node).
    void expandedFactors(QList<MExpression>& out);
    // The first real variable as a term with exponent 1; `fallback` (with
    // exponent 1) when there is none.
    MExpression& mainVariableTerm(MExpression& out, const class MVariablePower& fallback) const;
    // Terms in which the variable has a positive exponent go into `with`,
    // the rest, negated, into `rest` (so this = with - rest); false unless
    // this is a term or a sum of terms.
    bool splitByVariable(char variable, MExpression& with, MExpression& rest) const;
    // A quotient whose numerator is a sum becomes polynomial quotient plus
    // remainder over the denominator; other nodes are unchanged.
    void divideOutQuotient();

    // ---- end of block: Equation solving entry points ----

    // ==== Payload objects (MExpressionPayloads.cpp, MExpressionPowerSums.cpp)

    // Nodes of kinds 18, 19, 31, 37, 42, 43 and 44 own one payload object
    // (matrix, summation, evaluation, integral, vector variable, 2-D and 3-D
    // vector value) instead of children.

    // A payload node (state 850, default display codes) holding a copy.
    explicit MExpression(const class MMatrix& matrix);
    explicit MExpression(const class MSummation& summation);
    explicit MExpression(const class MEvaluation& evaluation);
    explicit MExpression(const class MIntegral& integral);
    explicit MExpression(const class MVectorVar& vector);
    explicit MExpression(const class MExpVector2D& vector);
    explicit MExpression(const class MExpVector3D& vector);
    // Kind 43 or 44 by the value's dimension (head and tail copied too).
    explicit MExpression(const class MExpVectorBase& vector);

    // Kind 42: a vector variable read from a name (a refused name leaves
    // the default variable), or of a symbol without a subscript.
    static MExpression vectorVariable(const CString& name);
    static MExpression vectorVariable(int symbolCode);
    // Kind 43 from copies of two components.
    static MExpression vector2D(const MExpression& x, const MExpression& y);

    // The payload of a node of its kind; null for any other node.
    const MMatrix* matrix() const;
    // A matrix node copies its matrix into `out` and answers true; any
    // other node answers false and leaves `out` alone.
    bool getMatrix(MMatrix& out) const;
    MMatrix* matrix();
    const MSummation* summation() const;
    MSummation* summation();
    const MEvaluation* evaluation() const;
    MEvaluation* evaluation();
    const MIntegral* integral() const;
    MIntegral* integral();
    const MVectorVar* vectorVar() const;
    MVectorVar* vectorVar();
    const MExpVector2D* vector2D() const;
    MExpVector2D* vector2D();
    const MExpVector3D* vector3D() const;
    MExpVector3D* vector3D();
    // The 2-D or 3-D vector value of kinds 43 and 44; null otherwise.
    const MExpVectorBase* vectorValue() const;
    MExpVectorBase* vectorValue();

    // The node becomes a payload node of the object's kind: children, term
    // and earlier payloads go, state 850. The adopt forms take ownership (a
    // null object makes the node invalid); the set forms copy.
    void adoptMatrix(MMatrix* matrix);
    void adoptSummation(MSummation* summation);
    void adoptEvaluation(MEvaluation* evaluation);
    void adoptIntegral(MIntegral* integral);
    void adoptVectorVar(MVectorVar* vector);
    void adoptVector2D(MExpVector2D* vector);
    void adoptVector3D(MExpVector3D* vector);
    void setMatrix(const MMatrix& matrix);
    void setSummation(const MSummation& summation);
    void setEvaluation(const MEvaluation& evaluation);
    void setIntegral(const MIntegral& integral);
    void setVectorVar(const MVectorVar& vector);
    void setVector2D(const MExpVector2D& vector);
    void setVector3D(const MExpVector3D& vector);

    // Whether a payload node holds the object its kind needs.
    bool hasPayload() const;

    // The engine's per-kind dispatch to the payload; each answers as for a
    // node without content (false, 0, empty) when the node is not a payload
    // node or its object is missing.
    // Both nodes of the same payload kind with equal objects; `sameTree`
    // asks integrals for structural sameness rather than equality.
    bool payloadEquals(const MExpression& other, bool sameTree = false) const;
    uint32_t payloadHash() const;
    CString payloadMarkup(int format) const;
    // The payload's typed text; writing it may rewrite fraction
    // coefficients of the payload's expressions.
    CString payloadTypedText();
    // The payload's plain text (a matrix writes its typed text), for debug
    // text; this node is not changed.
    CString payloadPlainText() const;
    MExtent& drawPayload(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                         int measureOnly);
    // The numeric value of an evaluation node with at most one variable set.
    bool payloadValue(double& result, std::span<const VariableValue> values) const;
    // The payload's largest number; false when it has none.
    bool payloadLargestNumber(double& value) const;
    // perturbNumbers and randomlyNegate on every entry of a matrix payload;
    // the other payloads do not change.
    void perturbPayloadNumbers(int spread, int chance, bool nonNegative);
    void randomlyNegatePayload(int chance);
    // Offers bracketed typed text to the bracket objects in turn (matrix,
    // summation, evaluation, integral); the first that accepts it becomes
    // this node's payload. False, the node unchanged, when none does.
    bool readBracketObject(const CString& text);
    // The reader's "vector(...)": three children already read become a 3-D
    // value, two a 2-D value; otherwise the argument text names a vector
    // variable. False, the node unchanged, when nothing fits.
    bool readVectorCall(const CString& argumentText);
    // The reader's function forms. The node becomes the determinant of the
    // matrix the text (the call's argument) holds; false when it holds none.
    bool readDeterminant(const CString& text);
    // The children already read, each tidied with command 605, become the
    // parts of an evaluation (f, a or f, a, b) or an integral (f, v, a, b;
    // f, a, b; f, v; or f); false, the node unchanged, for another count.
    bool childrenToEvaluation();
    bool childrenToIntegral();

    // Neighbouring matrix factors multiplied, then a term times a matrix
    // scaled; entries get 600 after pass 801, 601 after 800.
    // (MExpressionProducts.cpp)
    void multiplyMatrixFactors(int passCode);
    // 2·v and v·2 -> the scaled vector value, for a product of exactly a
    // term and a 2-D or 3-D vector value; components as for matrices.
    // (MExpressionProducts.cpp)
    void scaleVectorFactor(int passCode);
    // ||v|| -> the magnitude of a 2-D or 3-D vector value argument; true
    // when the node was replaced.
    bool normOfVector();
    // Every component of a vector value node simplified with the command.
    void simplifyVectorComponents(int command);
    // foldLeadingMinusOne on the expressions of a matrix, an integral or a
    // vector value; true when any changed.
    bool payloadFoldLeadingMinusOne();

    // Unit vectors are vector-variable nodes of the symbols i, j and k.
    // Bottom-up, every vector value becomes its form a i + b j (+ c k);
    // with `flatten` the tree is flattened after a change. True when
    // anything changed.
    bool toUnitVectorForm(bool flatten);
    // Every i and j (and k) becomes the vector value along its axis.
    void unitVectorsToComponents2D();
    void unitVectorsToComponents3D();
    // A sum of unit-vector terms that simplifies to one vector value becomes
    // that value's unit-vector form (3i - 2j + i -> 4i - 2j); three
    // dimensions as soon as k occurs. False, nothing changed, otherwise.
    bool collectUnitVectors();
    // A between-bounds evaluation node whose difference can be formed
    // becomes that difference, and the pass runs again on it; true when it
    // did.
    bool replaceEvaluationByDifference(int passCode, MSimplifyOptions* options = nullptr);

    // Power-sum forms of a Riemann-sum summand built of parts c·k^p, each
    // possibly over n^q: `sigmaForm` becomes the sum with one sigma sum of
    // k^p (k = 1 to n) per part, the constant factors in front, and
    // `closedForm` the same with each sigma sum replaced by its closed form.
    // False at the first part whose degree is not 0 to 3; the outputs then
    // hold the parts before it.
    static bool powerSumForms(const MExpression& summand, MExpression& sigmaForm, MExpression& closedForm);

private:
    // The holes and asymptotes of the quotients, powers and trigonometric
    // poles, as discontinuities gives them without the logarithms' edges.
    bool breaksOfTheAlgebra(class MSolutionSet& holes, class MSolutionSet& asymptotes,
                            const struct MSolveRange* range) const;
    void copyPayloadFrom(const MExpression& other);
    // Whether the node owns a payload object (hasPayload asks for the one
    // the kind needs).
    bool holdsPayloadObject() const { return m_payload != nullptr; }
    // The payload as the class of `kind` when the node is of that kind and
    // holds one made for it; null otherwise.
    template <class T>
    T* payloadAs(int kind) const
    {
        return m_payload && m_kind == kind && m_payloadKind == kind ? static_cast<T*>(m_payload) : nullptr;
    }
    // becomePayloadNode of the kind (invalid for a null object), then owns
    // the object.
    void adoptPayload(MPrintable* object, int kind);
    void takePayloadFrom(MExpression& other);
    bool payloadContainsCode(int code) const;
    bool payloadIsFlat() const;
    bool payloadIsValid() const;
    bool payloadSupportsMarkup(int format) const;
    // The object of the node's payload kind as a printable; null otherwise.
    MPrintable* payloadPrintable() const;
    void clearPayloadLayout();
    // The payload's record inside the node's; kinds without a payload class
    // are refused on loading.
    void storePayload(CArchive& ar) const;
    void readPayload(CArchive& ar, int kind);
    // addDegreeSigns on the subscripts of a term or the parts of a payload
    // (MExpressionBuilders.cpp).
    bool addDegreeSignsToParts();
    // Empties the node for a payload of the kind: children, term and
    // payloads go, state 850.
    void becomePayloadNode(int kind);

    // The one payload object a node owns, of the class of the kind in
    // m_payloadKind (the node's kind when it was adopted, read or copied).
    // One pointer rather than one per class: every node carries it, and
    // nodes are copied by the million.
    MPrintable* m_payload = nullptr;
    int8_t m_payloadKind = ExpressionInvalid;

public:
    // ---- end of block: Payload objects ----

private:
    // collectRepeatedFactors at one node (MExpressionProducts.cpp).
    // Whether a factor was gathered.
    [[gnu::noinline]] bool gatherRepeatedFactorsHere(MSimplifyOptions* options);
    bool gatherFactorsThenLikeSummands(int passCode, MSimplifyOptions* options, int roundsLeft);
    // The stored form, one node.
    void storeNode(CArchive& ar) const;
    void loadNode(CArchive& ar);

    int m_kind = ExpressionTerm;
    MTerm m_term;
    MExpressionArray m_children;
    int m_quotientStyle = QuotientBuiltUp;
    int m_productStyle = ProductDot;
    int m_negativeStyle = NegativePlain;
    int m_imaginaryStyle = ImaginaryPlain;
    int m_angleUnit = AngleDegrees;
    int m_simplifyState = StateSimplified;
    int m_layoutCached = 0;
    MExtent m_extent;
    mutable SightPrint m_sightPrint;
};

// Arithmetic builders: new nodes of the operands, state 850. An operand
// given as a temporary is moved in, any other copied, so a formula of
// builders copies each named operand once.
MExpression operator+(MExpression a, MExpression b);
MExpression operator-(MExpression a, MExpression b);
MExpression operator-(MExpression a);
MExpression operator*(MExpression a, MExpression b);
MExpression operator/(MExpression a, MExpression b);
MExpression operator^(MExpression a, MExpression b);

// The code trigFunctionName turns into a name (sin 0, cos 1, tan 2, csc 3,
// sec 4, cot 5) of a direct or inverse trigonometric kind; -1 otherwise.
int trigFunctionCode(int kind);

// Exchanges two nodes; the second form only when a fair coin says so.
void swapExpressions(MExpression& a, MExpression& b);
void maybeSwapExpressions(MExpression& a, MExpression& b);

QDebug operator<<(QDebug stream, const MExpression& expression);

// Whether typed text begins with one of the function names and its "(",
// ignoring the case of ASCII letters.
bool startsWithFunctionName(const char* text);

// Shared read-only constants.
extern const MExpression expressionZero;
extern const MExpression expressionTen;
extern const MExpression expressionOne;
extern const MExpression expressionTwo;
extern const MExpression expressionFour;
extern const MExpression expressionMinusOne;
extern const MExpression expressionE;
extern const MExpression expressionI;

// A copy of the expression after the command, by default the standard
// simplification.
inline MExpression simplified(MExpression expression, int command = MExpression::CommandSimplify)
{
    expression.simplify(command);
    return expression;
}
