#pragma once

#include "core/CString.h"
#include "math/expression/MExpression.h"
#include "math/values/MExtent.h"
#include "math/values/MPrintable.h"

#include <cstdint>

class CArchive;
class MDrawContext;
class QFont;

// The printable answer of an equation-like question: a finite list of
// values, all real numbers, or all real numbers except listed values.
// Solutions of trigonometric equations may be one-parameter families such as
// pi/6 + 2 pi n; the redundancy filter and the interval restriction read
// them as such.
//
// Not a CObject: the set is saved only through its owner (the math holder),
// which calls store and load.
class MSolutionSet : public MPrintable
{
public:
    // What the list means.
    enum Kind : int {
        AllReals = -1,       // the list is empty and ignored
        AllRealsExcept = -2, // the list holds the exclusions
        FiniteList = -3,     // exactly the listed values, possibly none
    };

    // Results of addSolution.
    enum AddResult : int {
        AddNothing = 0,   // already listed, or an unknown kind
        AddAllReals = 1,  // all real numbers: nothing to add
        AddExclusion = 2, // an exclusion list was edited
        AddAppended = 3,  // a new value was appended
    };

    // The multiplicity every node carries while multiplicities are not counted.
    static constexpr int UncountedMultiplicity = -1;

    struct SolutionNode
    {
        MExpression value;
        int multiplicity = UncountedMultiplicity;
        SolutionNode* next = nullptr;
    };

    MSolutionSet();
    MSolutionSet(const MSolutionSet& other);
    MSolutionSet& operator=(const MSolutionSet& other) { return assign(other); }
    ~MSolutionSet() override;

    // Takes the solutions, kind, flag and message; the cached layout only
    // when the source lists solutions.
    MSolutionSet& assign(const MSolutionSet& other);

    // --- MPrintable -------------------------------------------------------------------
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;
    MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly,
                          const QFont& font);
    bool supportsMarkup(int format) const override;
    CString delimitedMarkup(int mode) const override;
    CString markup(int format) const override;
    QList<MPrintable*> children() const override;
    int maxDecimalPlaces() const override;

    // --- Queries ----------------------------------------------------------------------
    int count() const;
    int kind() const { return m_kind; }
    bool countsMultiplicity() const { return m_countMultiplicity != 0; }
    const CString& message() const { return m_message; }
    void setMessage(const CString& message) { m_message = message; }
    bool solutionAt(int index, MExpression& out) const;
    bool solutionAndMultiplicityAt(int index, MExpression& out, int& multiplicity) const;
    // The same with the multiplicity as the result (UncountedMultiplicity
    // in a set that does not count them); 0, `out` untouched, when there is
    // no solution at the index.
    int solutionAndMultiplicityAt(int index, MExpression& out) const
    {
        int multiplicity = 0;
        return solutionAndMultiplicityAt(index, out, multiplicity) ? multiplicity : 0;
    }
    // Leaves the cursor on the match.
    bool containsListed(const MExpression& value) const;
    bool contains(const MExpression& value) const;
    bool containsCode(int kindCode) const;
    bool hasError() const;
    bool allIntegers() const;
    bool maxNumericValue(double& out) const;
    bool equals(const MSolutionSet& other) const;
    int hash() const;

    // --- Editing ----------------------------------------------------------------------
    int addSolution(const MExpression& value, int multiplicity = 1);
    // Appends without looking for duplicates; 2 when the list was empty, else 1.
    int appendSolution(const MExpression& value, int multiplicity = 1);
    bool removeValue(const MExpression& value);
    bool removeCurrent();
    void removeAll();
    void clear();
    bool setKind(int kind);
    bool setCountMultiplicity(bool count);

    // --- Set algebra ------------------------------------------------------------------
    MSolutionSet unionWith(const MSolutionSet& other) const;
    MSolutionSet difference(const MSolutionSet& other) const;
    void unite(const MSolutionSet& other);
    void subtract(const MSolutionSet& other);
    // a minus (a minus b).
    static MSolutionSet intersection(const MSolutionSet& a, const MSolutionSet& b);

    // --- Random choices ---------------------------------------------------------------
    MSolutionSet randomSubset(int percent) const;
    MSolutionSet randomSelection(int n) const;
    void randomlyRemove(int percent);

    // --- Rewriting every solution -----------------------------------------------------
    void applyOperation(int command, MSimplifyOptions* options = nullptr);
    // Well-formed solutions become their numeric values rounded to 1/n.
    void applyToValid(int n);
    // Perturbs the numbers of each well-formed solution (spread, chance,
    // non-negative flag) and simplifies; a result that is not well-formed
    // is undone.
    void transformEach(int command, int spread, int chance, int nonNegative);
    // x -> (x - q) / p, unsimplified.
    void shiftScale(const MExpression& p, const MExpression& q);
    void toMixedNumbers();
    void variableTermsLast(int letterCode);
    bool orderTermsByDegree(int orderCode);
    void invalidateLayout();

    // --- Filters and order ------------------------------------------------------------
    void removeNonReal();
    void removeIrrational();
    void sort();

    // --- One-parameter families -------------------------------------------------------
    // Removes every solution that another one covers; of two equal
    // families the later one stays.
    void removeRedundant();
    static bool isCoveredBy(const MExpression& u, const MExpression& v);
    bool restrictToInterval(double lo, bool loInclusive, double hi, bool hiInclusive);
    bool restrictToIntervalExpr(const MExpression& lower, bool loInclusive, const MExpression& upper,
                                bool hiInclusive);
    // False, with `result` untouched, for an exclusion list, lo not below
    // hi, or a family with more than kMaxFamilyMembers members inside.
    bool restrictInto(double lo, bool loInclusive, double hi, bool hiInclusive, MSolutionSet& result) const;
    // What familyValuesInRange did with one solution.
    enum FamilyRange : int {
        FamilyGathered = 0,       // `working` holds the values inside (maybe none)
        FamilySkipped = 1,        // more than one variable: `working` untouched
        FamilyTooManyMembers = 2, // more members than kMaxFamilyMembers, or a parameter beyond int
    };
    // The most members of one family that a restriction lists.
    static constexpr int kMaxFamilyMembers = 10000;
    // Gathers the values of `solution` inside the interval into `working`.
    static FamilyRange familyValuesInRange(const MExpression& solution, double lo, bool loInclusive,
                                           double hi, bool hiInclusive, MSolutionSet& working);

    // --- Output -----------------------------------------------------------------------
    CString typedText() const;
    CString plainText() const;

    // --- Archive ----------------------------------------------------------------------
    void store(CArchive& archive) const;
    void load(CArchive& archive);

private:
    // The message of an empty set until another is set or loaded.
    static constexpr const char* kDefaultMessage = "No solution.";

    SolutionNode* nodeAt(int index) const;
    SolutionNode* lastNode() const;
    void deleteNodes();
    void copyNodesFrom(const MSolutionSet& other);
    void dropLayout() { m_layoutCached = 0; }
    CString listMarkup(int format, bool delimited) const;
    bool isValidKind() const;

    SolutionNode* m_solutions = nullptr;
    // Where the last lookup stopped; removeCurrent removes it.
    mutable SolutionNode* m_cursor = nullptr;
    int m_layoutCached = 0;
    MExtent m_cachedExtent;
    int m_kind = FiniteList;
    int m_countMultiplicity = 0;
    CString m_message;
};

// Whether the value lies inside the interval; a bound counts when it is
// inclusive and the value nearly equals it.
bool isValueInRange(double value, double lo, bool loInclusive, double hi, bool hiInclusive);
