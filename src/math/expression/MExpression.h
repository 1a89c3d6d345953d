#pragma once

#include "core/CString.h"
#include "math/expression/MExpressionArray.h"
#include "math/values/MExtent.h"
#include "math/values/MNumber.h"
#include "math/values/MPrintable.h"
#include "math/values/MTerm.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <span>

class CArchive;
class MDrawContext;
class MVariableList;
class QDebug;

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
// vector). Those classes are not part of the system yet: no node holds a
// payload, and a record of such a node is refused on loading rather than
// misread. Payload handling is gathered in a few private functions.
//
// Not a CObject: saved by its own archive operators, never by class tag.
class MExpression : public MPrintable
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
    static bool isPayloadKind(int kind);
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
    bool containsTrig() const;
    bool containsTanSecCscCot() const;
    bool containsExpression(const MExpression& pattern) const;
    int countTermsWithSymbol(char symbol) const;
    // Distinct variables; with both flags 0, e and pi count.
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

    // Markup support with the two notation preferences given.
    bool supportsMarkupWithStyles(int format, int greatIntStyle, int combinatoricsStyle) const;

    // --- Simplification ------------------------------------------------------------

    // Runs the command on the tree in place.
    void simplify(int command, MSimplifyOptions* options = nullptr, int flag = 0);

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
    static bool numericallyEquivalent(MExpression a, MExpression b);
    bool countBandCrossings(int& entries, int& exits, double start, double end, double low, double high,
                            double step) const;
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
    // The end markers of a plotted piece between a and b: 0 open, 1 closed,
    // 2 none.
    bool jumpEndpoints(double a, double b, char code, int& first, int& second) const;

private:
    // Deep copy of content, codes, state and cache into this empty node.
    void copyContentFrom(const MExpression& other);
    // Payload handling (no payload classes yet).
    void copyPayloadFrom(const MExpression& other);
    void takePayloadFrom(MExpression& other);
    bool payloadContainsCode(int code) const;
    bool payloadIsFlat() const;
    bool payloadIsValid() const;
    bool payloadSupportsMarkup(int format) const;
    void readPayload(CArchive& ar);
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
};

// Arithmetic builders: new nodes of copies of the operands, state 850.
MExpression operator+(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a, const MExpression& b);
MExpression operator-(const MExpression& a);
MExpression operator*(const MExpression& a, const MExpression& b);
MExpression operator/(const MExpression& a, const MExpression& b);
MExpression operator^(const MExpression& a, const MExpression& b);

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
