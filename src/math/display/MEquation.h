#pragma once

#include "core/CString.h"
#include "math/display/MBinaryRelation.h"

#include <cstdint>

class CArchive;
class MSolutionSet;
class QFont;
struct MSolveRange;

// left = right. Question types use equations as prompts, answers and
// answer choices; the equation is also where solving starts.
class MEquation : public MBinaryRelation
{
public:
    static constexpr int32_t kRecordVersion = 1;

    // 0 = 0.
    MEquation();
    MEquation(const MEquation& other);
    MEquation(const MExpression& leftSide, const MExpression& rightSide);
    // Splits at the one "=" outside quotes, parentheses and square brackets
    // and simplifies both sides (command 605). Text without exactly one
    // such "=" gives 0 = 0.
    explicit MEquation(const CString& text);
    explicit MEquation(const char* text);
    ~MEquation() override;

    // Copies both sides; assigning to itself changes nothing.
    MEquation& assign(const MEquation& other);
    MEquation& operator=(const MEquation& other) { return assign(other); }

    // --- Text, markup and drawing ------------------------------------------------

    // "[" left " = " right "]" in typed text. Writing typed text splits
    // fraction coefficients into quotients, so the sides change.
    virtual CString typedText();
    // left " = " right.
    virtual CString plainText() const;
    CString markup(int format) const override;
    // Draws (or measures) left, the relation sign between blanks, right.
    virtual MExtent& drawWithFont(MExtent& extent, MDrawContext& context, IntPoint& position,
                                  const QFont& font, int measureOnly);
    // In the calling thread's default math font.
    MExtent& draw(MExtent& extent, MDrawContext& context, IntPoint& position, int measureOnly) override;

    // --- Hash and equality -------------------------------------------------------

    // The same for an equation and the one with its sides exchanged.
    virtual int hash() const;
    // Left equals left and right equals right; exchanged sides are not
    // equal unless the sides equal each other.
    bool equals(const MEquation& other) const;

    // --- Archive record (no class tag) ----------------------------------------------

    // int32 version 1, left, right.
    void store(CArchive& ar) const;
    // Versions 0 and 1 read alike; a newer one is refused before anything
    // else is read.
    void load(CArchive& ar);

    // --- Solving (MEquationSolver.cpp) ---------------------------------------------

    // The exact solutions of an equation in one variable, within the range
    // when one is given; true when every factor was solved.
    int solve(MSolutionSet& set, const MSolveRange* range, bool removeUndefined) const;
    // The candidates that do not satisfy the equation go into `rejected`.
    int checkSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const;
    // `out` becomes variable^n = value; false when the variable does not
    // occur in that form.
    int isolateVariable(char variable, MEquation& out, int command) const;
    // Both sides over their denominators, gathered on one side and
    // simplified: what isolateVariable reads the variable from. A caller
    // isolating several variables of one equation gathers it once.
    MExpression gatheredSides() const;
    // As isolateVariable, from sides gathered already.
    static int isolateInGathered(const MExpression& gathered, char variable, MEquation& out, int command);

protected:
    // Both sides hashed, the smaller (signed) first: first * factor + second.
    int hashWithFactor(int32_t factor) const;
    // Draws (or measures) left, the symbol between blanks, right.
    MExtent& drawSides(MExtent& extent, MDrawContext& context, IntPoint& position, const QFont& font,
                       int symbolCode, int measureOnly);
};
