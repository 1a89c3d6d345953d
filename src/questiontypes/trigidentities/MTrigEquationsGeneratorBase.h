#pragma once

#include "math/display/MEquation.h"
#include "math/display/MSolutionSet.h"
#include "math/expression/MExpression.h"

#include <map>
#include <vector>

class MDeferredChoicesGenerator;

// What the trigonometric-equation question types share: the tables their
// equations are drawn from, the equation of the question under
// construction with its solution set, and the steps that solve it, dress it
// up as the equation the student sees, keep the solutions of one turn,
// reject extraneous ones and make wrong answers from the solution set.
//
// A question is built from two expressions in θ. `zeroForm` is f with
// f(θ) = 0 exactly at the answer; `displayForm` has the same zeros (or,
// for an equation the student must square, zeros among them) and is what
// the shown equation is made from, by moving terms across and adding equal
// terms to both sides.
//
// The class has no virtual operations and no base: a question type derives
// from it first and from its MModernGenerator base second, and points
// `signatureTarget` at its first signature int and `owner` at itself. One
// build uses it in this order: set `rebuilding` and `angleUnit`; fill
// `zeroForm` and `displayForm`; solveAndRearrange; applyAngleUnit;
// finishSolutionSet; the answer is `solutions`, the prompt `equation`;
// unless rebuilding, wrong answers through addAlteredSolutionChoice.
//
// Function codes select the trigonometric functions of the tables: 0 sine,
// 1 cosine, 2 tangent, 3 cosecant, 4 secant, 5 cotangent (the numbering of
// MExpression::trigFunction), -1 all six, -2 sine, cosine and tangent, -3
// secant, cosecant and cotangent; any other code selects none. A table
// lists its entries function by function in the order sine, cosine,
// tangent, secant, cosecant, cotangent.
class MTrigEquationsGeneratorBase
{
public:
    // Display codes of the angle unit.
    static constexpr int kDegrees = 90;
    static constexpr int kRadians = 91;
    static constexpr int kAllFunctions = -1;
    static constexpr int kBasicFunctions = -2;
    static constexpr int kReciprocalFunctions = -3;
    // One turn in radians, the open upper end of the one-turn range.
    static constexpr double kTurnInRadians = 6.283185307179586;
    // Draws of one altered solution set before none is offered: a draw
    // that suits comes within a few.
    static constexpr int kMaxAlteredDraws = 1000;

    MTrigEquationsGeneratorBase();
    MTrigEquationsGeneratorBase(const MTrigEquationsGeneratorBase&) = delete;
    MTrigEquationsGeneratorBase& operator=(const MTrigEquationsGeneratorBase&) = delete;
    ~MTrigEquationsGeneratorBase();

    // The selected functions applied to θ.
    static std::vector<MExpression> basicTrigFunctions(int functionCode);
    // a·f(θ) ± b with solutions at special angles (68 for all six).
    static std::vector<MExpression> linearZeroForms(int functionCode);
    // a·f(θ)² − b with solutions at special angles (22 for all six).
    static std::vector<MExpression> squareZeroForms(int functionCode);
    // The same tables read once per set: a question draws from them on
    // every build and rebuild, and reading the texts costs more than the
    // draw.
    const std::vector<MExpression>& keptLinearZeroForms(int functionCode) const;
    const std::vector<MExpression>& keptSquareZeroForms(int functionCode) const;
    // The functions a code selects, in table order.
    static std::vector<int> selectedFunctions(int functionCode);

    // A term to add to both sides of an equation made from `source`: a
    // non-zero integer from -5 to 5 when the source has a constant or
    // monomial summand, or k times the first trigonometric function node
    // (or power of one) of the source, k a non-zero integer from -3 to 3;
    // one of these candidates with equal chance. A source with neither
    // gives the integer 1.
    static MExpression randomTermLike(const MExpression& source);

    // In every product of the tree, the factors of the node kind move to
    // the front, keeping their order and the order of the others.
    static void moveFactorsOfKindToFront(MExpression& expression, int kind);

    // Solves zeroForm = 0 into `solutions`, writes the zero form's hash to
    // the signature int and builds `equation` from `displayForm`: terms
    // moved across, sides exchanged at 40 per cent, and at 80 per cent up
    // to maxAddedTerms equal terms added to both sides.
    void solveAndRearrange(int maxAddedTerms);
    // Writes the shown equation in the question's unit.
    void applyAngleUnit();
    // One turn: the solutions in [0, one turn), rewritten by command 603;
    // those that fail the shown equation go to `rejectedSolutions` and out
    // of the answer, which is sorted. A fresh build offers the unfiltered
    // set as a wrong answer at 75 per cent when any was rejected.
    // Otherwise: the general solutions, tidied, none rejected.
    void finishSolutionSet(bool oneTurn);
    // A wrong answer made from the solutions: each dropped at 50 per cent,
    // special angles added while a 30 per cent draw succeeds, drawn again
    // until it differs from the answer (and, without allowEmpty, is not
    // empty). Offered to `owner` unless rebuilding; none when no draw of
    // kMaxAlteredDraws suits.
    void addAlteredSolutionChoice(bool allowEmpty);
    // Offers the set to `owner` as a one-item wrong answer.
    void offerSolutionSet(const MSolutionSet& set);
    // The set as a one-item list to print: in degrees every angle carries
    // its degree sign, a general solution's step too (30° + 360°n).
    MMathList printedSolutions(const MSolutionSet& set) const;

    MExpression zeroForm;
    MExpression displayForm;
    MEquation equation;
    MSolutionSet solutions;
    MSolutionSet rejectedSolutions;
    int angleUnit = kDegrees;
    bool rebuilding = false;
    int* signatureTarget = nullptr;
    MDeferredChoicesGenerator* owner = nullptr;

private:
    // Read tables by function code: linear forms, square forms.
    mutable std::map<int, std::vector<MExpression>> m_keptLinearForms;
    mutable std::map<int, std::vector<MExpression>> m_keptSquareForms;
};
