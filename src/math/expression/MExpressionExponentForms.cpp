// Negative exponents against denominators, and cancelling the factors that
// the two sides of a quotient share.

#include "math/expression/MExpression.h"
#include "math/expression/MExpressionShapes.h"

#include "math/values/MVariablePower.h"

#include <cstdlib>

namespace {

// Which way moveNegativeExponents moves factors.
constexpr int kNegativeToDenominator = 1;
constexpr int kDenominatorToNegative = 2;
// Scan steps allowed per pair of factors when cancelling.
constexpr int kCancelStepsPerPair = 2;

bool isPowerNodeAt(const MExpression* node)
{
    return node && isPowerNode(*node);
}

bool hasNegativeExponentNode(const MExpression* node)
{
    return isPowerNodeAt(node) && node->child(kExponent)->firstTermNegative();
}

// The exponent is multiplied by -1 and rewritten with the command.
void negatePowerExponent(MExpression& power, int command, MSimplifyOptions* options)
{
    MExpression& exponent = *power.child(kExponent);
    exponent *= expressionMinusOne;
    exponent.applyCommand(command, options);
    power.setSimplifyState(StateNotSimplified);
}

// A side's factors moved into `factors`: a product's children (the emptied
// product is deleted), else the side itself.
void takeFactors(MExpression* side, MExpressionArray& factors)
{
    if (side->kind() == ExpressionProduct) {
        factors.appendAll(side->childArray());
        side->childArray().clear();
        delete side;
    } else {
        factors.push(side);
    }
}

// One node for a list of factors: null for none, the factor itself for one
// (a single-child sum or product unwrapped), else a new product.
MExpression* joinFactors(const MExpressionArray& factors)
{
    if (factors.isEmpty())
        return nullptr;
    if (factors.count() == 1) {
        MExpression* only = factors.first();
        only->unwrapSingleChild();
        return only;
    }
    MExpression* product = factors.toProduct();
    product->setSimplifyState(StateNotSimplified);
    return product;
}

// The node takes over `replacement`, which is deleted.
void becomeNode(MExpression& node, MExpression* replacement)
{
    node.absorb(*replacement);
    delete replacement;
    node.setSimplifyState(StateNotSimplified);
}

// The node becomes the quotient of the two sides it adopts.
void becomeQuotient(MExpression& node, MExpression* numerator, MExpression* denominator)
{
    MExpression quotient(ExpressionQuotient, numerator, denominator);
    node.absorb(quotient);
    node.setSimplifyState(StateNotSimplified);
}

// Multiplies a numerator by a factor; a numerator 1 is replaced instead.
void multiplyInto(MExpression& numerator, const MExpression& factor)
{
    if (numerator.equalsInteger(1)) {
        numerator = factor;
        numerator.setSimplifyState(StateNotSimplified);
    } else {
        numerator *= factor;
    }
}

// A real integer term without variables (e and pi count as variables).
bool integerExponent(const MExpression& exponent, int& value)
{
    if (exponent.kind() != ExpressionTerm)
        return false;
    const MTerm& term = exponent.term();
    if (term.variableCount(0, 0) != 0 || term.coefficient().isImaginary()
        || term.coefficient().kind() != MNumber::Integer)
        return false;
    value = term.coefficient().integerValue();
    return true;
}

bool equalsNegationOf(const MExpression& candidate, const MExpression& node)
{
    MExpression negation = -node;
    negation.simplifyNode();
    return candidate == negation;
}

// --- moveNegativeExponents ------------------------------------------------------------------

void negativePowersOfProductDown(MExpression& product, int command, MSimplifyOptions* options)
{
    MExpression* denominator = nullptr;
    for (int i = 0; i < product.childCount();) {
        MExpression* factor = product.child(i);
        if (!hasNegativeExponentNode(factor)) {
            ++i;
            continue;
        }
        product.childArray().removeAt(i);
        negatePowerExponent(*factor, command, options);
        if (!denominator) {
            denominator = factor;
        } else {
            *denominator *= *factor;
            delete factor;
        }
    }
    if (!denominator)
        return;
    if (product.childCount() == 0) {
        // x^-2 · y^-1 -> 1/(x^2·y)
        becomeQuotient(product, new MExpression(1), denominator);
        return;
    }
    // x^-2 · y -> y/x^2
    product.unwrapSingleChild();
    auto* numerator = new MExpression;
    numerator->absorb(product);
    becomeQuotient(product, numerator, denominator);
}

void negativePowersOfQuotientAcross(MExpression& quotient, int command, MSimplifyOptions* options)
{
    MExpressionArray numerator;
    MExpressionArray denominator;
    MExpressionArray toDenominator;
    MExpressionArray toNumerator;
    MExpression* top = quotient.child(kNumerator);
    MExpression* bottom = quotient.child(kDenominator);
    const auto sideFactors = [](MExpression* side, MExpressionArray& factors) {
        if (side->kind() == ExpressionProduct)
            factors.assignPointers(side->childArray());
        else
            factors.push(side);
    };
    sideFactors(top, numerator);
    sideFactors(bottom, denominator);
    const auto moveNegatives = [&](MExpressionArray& from, MExpressionArray& to) {
        for (int i = 0; i < from.count();) {
            if (!hasNegativeExponentNode(from.at(i))) {
                ++i;
                continue;
            }
            negatePowerExponent(*from.at(i), command, options);
            to.push(from.at(i));
            from.removeAt(i);
        }
    };
    moveNegatives(numerator, toDenominator);
    moveNegatives(denominator, toNumerator);
    if (toDenominator.isEmpty() && toNumerator.isEmpty())
        return;

    // The sides are rebuilt from the lists; their old product shells go.
    quotient.childArray().clear();
    for (MExpression* side : {top, bottom}) {
        if (side->kind() == ExpressionProduct) {
            side->childArray().clear();
            delete side;
        }
    }
    numerator.appendAll(toNumerator);
    denominator.appendAll(toDenominator);
    MExpression* newNumerator = joinFactors(numerator);
    if (!newNumerator)
        newNumerator = new MExpression(1);
    MExpression* newDenominator = joinFactors(denominator);
    if (!newDenominator) {
        // (x^-2)^... over y^-1 with nothing left below -> the numerator alone
        becomeNode(quotient, newNumerator);
        return;
    }
    // ((x+1)^-2·y)/z -> y/(z·(x+1)^2)
    becomeQuotient(quotient, newNumerator, newDenominator);
}

void denominatorToNegativePowers(MExpression& quotient, int command, MSimplifyOptions* options)
{
    MExpression& numerator = *quotient.child(kNumerator);
    MExpression* bottom = quotient.child(kDenominator);
    const bool numeratorWasSum = numerator.kind() == ExpressionSum;
    MExpressionArray factors;
    if (bottom->kind() == ExpressionProduct)
        factors.assignPointers(bottom->childArray());
    else
        factors.push(bottom);

    bool moved = false;
    MExpressionArray kept;
    MExpressionArray gone;
    for (MExpression* factor : factors) {
        if (isPowerNodeAt(factor)) {
            // x/y^2 -> x·y^-2
            negatePowerExponent(*factor, command, options);
            multiplyInto(numerator, *factor);
            gone.push(factor);
            moved = true;
            continue;
        }
        if (factor->kind() == ExpressionTerm)
            factor->term().normalize();
        if (factor->kind() == ExpressionTerm && factor->term().variableCount(0, 0) > 0) {
            // x/(3y^2) -> x·y^-2 / 3
            for (const MVariablePower& entry : factor->term().variableEntries(1)) {
                MVariablePower variable(entry);
                variable.setExponent(1);
                multiplyInto(numerator, MExpression(MTerm(variable)) ^ MExpression(-entry.exponent()));
                MVariablePower removal(entry);
                removal.setExponent(0);
                factor->term().setEntryExponent(removal);
            }
            factor->term().normalize();
            factor->setSimplifyState(StateNotSimplified);
            moved = true;
            if (factor->equalsInteger(1)) {
                gone.push(factor);
                continue;
            }
        }
        kept.push(factor);
    }
    if (!moved)
        return;
    // The denominator is rebuilt from the factors it keeps; a lone
    // denominator is in one of the two lists itself.
    quotient.childArray().removeAt(kDenominator);
    if (bottom->kind() == ExpressionProduct) {
        bottom->childArray().clear();
        delete bottom;
    }
    gone.deleteAll();
    MExpression* newDenominator = joinFactors(kept);
    if (!newDenominator) {
        quotient.replaceByChild(kNumerator);
        quotient.setSimplifyState(StateNotSimplified);
    } else {
        quotient.childArray().push(newDenominator);
        quotient.setSimplifyState(StateNotSimplified);
    }
    if (!numeratorWasSum)
        return;
    MExpression& product = quotient.kind() == ExpressionQuotient ? *quotient.child(kNumerator) : quotient;
    if (product.kind() == ExpressionProduct)
        product.expandAndOrderProduct(command, options);
}

// Bottom-up, except that a quotient is rewritten as a whole and its sides
// are not visited.
void moveNegativeExponentsIn(MExpression& node, int command, int mode, MSimplifyOptions* options, bool isFactor)
{
    if (node.kind() == ExpressionInvalid)
        return;
    if (node.kind() != ExpressionQuotient) {
        const bool factors = node.kind() == ExpressionProduct;
        for (MExpression* child : node.childArray())
            moveNegativeExponentsIn(*child, command, mode, options, factors);
    }
    switch (node.kind()) {
    case ExpressionProduct:
        if (mode == kNegativeToDenominator)
            negativePowersOfProductDown(node, command, options);
        break;
    case ExpressionQuotient:
        if (!isQuotientNode(node))
            break;
        if (mode == kNegativeToDenominator)
            negativePowersOfQuotientAcross(node, command, options);
        else
            denominatorToNegativePowers(node, command, options);
        break;
    case ExpressionPower:
        // A factor's negative power is moved by its product instead.
        if (mode == kNegativeToDenominator && !isFactor && hasNegativeExponentNode(&node)) {
            // x^-2 -> 1/x^2
            negatePowerExponent(node, command, options);
            auto* power = new MExpression;
            power->absorb(node);
            becomeQuotient(node, new MExpression(1), power);
        }
        break;
    default:
        break;
    }
}

// --- cancelQuotientFactors ------------------------------------------------------------------

enum class PairOutcome {
    Kept,               // nothing applied
    NumeratorDeleted,   // P[h] is now another factor: restart the denominators
    DenominatorRemoved, // Q[g] is now another factor
    Rewritten,          // both stay, changed
};

// The two factor lists of one quotient and the running sign.
struct CancelScan
{
    MExpressionArray& p;
    MExpressionArray& q;
    int command;
    int signCount = 0;
    bool changed = false;

    void rewriteExponent(MExpression& power)
    {
        power.child(kExponent)->applyCommand(command);
        power.setSimplifyState(StateNotSimplified);
    }
    void subtractExponent(MExpression& power, const MExpression& subtrahend)
    {
        *power.child(kExponent) -= subtrahend;
        rewriteExponent(power);
    }
    // A numerator power that has cancelled down to exponent 0 is the factor 1
    // and leaves at once. Kept in the scan, it would go on cancelling the
    // further denominator powers of its base and leave b^-k·b^k behind, a
    // product the common-factor step takes apart again without end.
    // b^0 -> 1
    PairOutcome dropSpentNumerator(int h)
    {
        const MExpression& power = *p.at(h);
        if (!power.child(kExponent)->equalsInteger(0) || power.child(kBase)->equalsInteger(0))
            return PairOutcome::DenominatorRemoved;
        p.deleteAt(h);
        return PairOutcome::NumeratorDeleted;
    }
};

PairOutcome cancelPair(CancelScan& scan, int h, int g)
{
    MExpression* n = scan.p.at(h);
    MExpression* d = scan.q.at(g);
    int value = 0;

    // A factor 1 cancels nothing. Taken as the negation of the base -1 it
    // would turn (-1)^e / 1 into -(-1)^(e-1): the same value, written anew
    // on every pass with the exponent one lower each time.
    if (n->equalsInteger(1) || d->equalsInteger(1))
        return PairOutcome::Kept;

    if (isPowerNodeAt(n) && isPowerNodeAt(d)) {
        const MExpression& nBase = *n->child(kBase);
        const MExpression& dBase = *d->child(kBase);
        if (nBase == dBase) {
            // b^m / b^k -> b^(m-k)
            scan.subtractExponent(*n, *d->child(kExponent));
            scan.q.deleteAt(g);
            return scan.dropSpentNumerator(h);
        }
        if (equalsNegationOf(dBase, nBase)) {
            if (integerExponent(*d->child(kExponent), value)) {
                // b^m / (-b)^k -> (-1)^k · b^(m-k)
                scan.subtractExponent(*n, *d->child(kExponent));
                scan.signCount += std::abs(value);
                scan.q.deleteAt(g);
                return scan.dropSpentNumerator(h);
            }
            if (integerExponent(*n->child(kExponent), value)) {
                // b^m / (-b)^k -> (-1)^m / (-b)^(k-m)
                scan.subtractExponent(*d, *n->child(kExponent));
                scan.signCount += std::abs(value);
                scan.p.deleteAt(h);
                return PairOutcome::NumeratorDeleted;
            }
            // Both exponents unknown: the sign cannot be told.
            return PairOutcome::Kept;
        }
    }

    if (isPowerNodeAt(n) && n->child(kBase)->kind() == ExpressionTerm && d->kind() == ExpressionTerm) {
        // x^n / (3x^2) -> x^(n-2) / 3
        const int taken = d->term().divideOutPowerOf(n->child(kBase)->term());
        d->setSimplifyState(StateNotSimplified);
        if (taken > 0) {
            scan.subtractExponent(*n, MExpression(taken));
            return PairOutcome::Rewritten;
        }
    }

    if (n->kind() == ExpressionTerm && isPowerNodeAt(d) && d->child(kBase)->kind() == ExpressionTerm) {
        // 3x^2 / x^n -> 3 · x^(2-n)
        const int taken = n->term().divideOutPowerOf(d->child(kBase)->term());
        n->setSimplifyState(StateNotSimplified);
        if (taken > 0) {
            auto* power = new MExpression(ExpressionPower, new MExpression(*d->child(kBase)),
                                          new MExpression(MExpression(taken) - *d->child(kExponent)));
            scan.rewriteExponent(*power);
            scan.q.deleteAt(g);
            scan.p.push(power);
            return PairOutcome::DenominatorRemoved;
        }
    }

    if (isPowerNodeAt(d) && !isPowerNodeAt(n)) {
        const MExpression& base = *d->child(kBase);
        const bool equal = *n == base;
        if (equal || equalsNegationOf(*n, base)) {
            // (x+1) / (x+1)^3 -> (x+1)^(1-3)
            if (!equal)
                ++scan.signCount;
            MExpression& exponent = *d->child(kExponent);
            exponent = expressionOne - exponent;
            scan.rewriteExponent(*d);
            scan.q.removeAt(g);
            delete scan.p.replaceAt(h, d);
            return PairOutcome::NumeratorDeleted;
        }
    }

    if (isPowerNodeAt(n) && !isPowerNodeAt(d)) {
        const MExpression& base = *n->child(kBase);
        const bool equal = *d == base;
        if (equal || equalsNegationOf(*d, base)) {
            // (x+1)^3 / (x+1) -> (x+1)^2
            if (!equal)
                ++scan.signCount;
            scan.subtractExponent(*n, expressionOne);
            scan.q.deleteAt(g);
            return scan.dropSpentNumerator(h);
        }
    }

    if (!isPowerNodeAt(n) && !isPowerNodeAt(d)) {
        const bool equal = *n == *d;
        if (equal || equalsNegationOf(*n, *d)) {
            // u·v / (u·w) -> v/w
            if (!equal)
                ++scan.signCount;
            scan.p.deleteAt(h);
            scan.q.deleteAt(g);
            return PairOutcome::NumeratorDeleted;
        }
    }
    return PairOutcome::Kept;
}

// A power on both sides cancels as it stands. Paired by base first,
// x^a·x^g / x^g would become x^(a-g)·x^g: the same product with x^g still in
// it, and a sum whose common factor x^g was taken out that way kept it in
// every summand, to be taken out again level after level until the pass
// ran out of nesting. A power of 0 is left to the scan, which knows when
// it may cancel.
bool cancelIdenticalPowers(MExpressionArray& p, MExpressionArray& q)
{
    bool changed = false;
    for (int g = 0; g < q.count();) {
        const MExpression& d = *q.at(g);
        int h = p.count();
        if (isPowerNodeAt(&d) && !d.child(kBase)->equalsInteger(0)) {
            h = 0;
            while (h < p.count() && !MExpression::isSameTree(*p.at(h), d))
                ++h;
        }
        if (h == p.count()) {
            ++g;
            continue;
        }
        p.deleteAt(h);
        q.deleteAt(g);
        changed = true;
    }
    return changed;
}

// Powers with exponent 1 unwrapped, 1s and zero powers dropped.
void cleanNumerator(MExpressionArray& factors)
{
    factors.unwrapFirstPowers();
    factors.removeUnitFactors();
}

void cleanDenominator(MExpressionArray& factors)
{
    factors.removeUnitFactors();
    factors.unwrapFirstPowers();
}

MExpression* sideOf(const MExpressionArray& factors)
{
    if (factors.count() == 1)
        return factors.first();
    MExpression* product = factors.toProduct();
    product->setSimplifyState(StateNotSimplified);
    return product;
}

bool cancelInQuotient(MExpression& quotient, int command)
{
    MExpressionArray p;
    MExpressionArray q;
    quotient.splitQuotientFactors(p, q);
    CancelScan scan{p, q, command};
    scan.changed = cancelIdenticalPowers(p, q);

    // Each step moves on or removes a factor (a restart follows only a
    // removal), so the scan ends well within this bound; it only guards
    // against a rewrite that keeps handing back new factors.
    const int factorCount = p.count() + q.count() + 1;
    const int stepBound = kCancelStepsPerPair * factorCount * factorCount;
    int steps = 0;
    for (int h = 0; h < p.count() && steps < stepBound; ++h) {
        for (int g = 0; g < q.count() && h < p.count() && steps < stepBound; ++steps) {
            switch (cancelPair(scan, h, g)) {
            case PairOutcome::Kept:
                ++g;
                break;
            case PairOutcome::NumeratorDeleted:
                scan.changed = true;
                g = 0;
                break;
            case PairOutcome::DenominatorRemoved:
                scan.changed = true;
                break;
            case PairOutcome::Rewritten:
                scan.changed = true;
                ++g;
                break;
            }
        }
    }

    cleanNumerator(p);
    const bool oddSign = scan.signCount % 2 != 0;
    if (oddSign)
        p.negateFactors();
    cleanDenominator(q);

    if (q.isEmpty()) {
        if (p.isEmpty()) {
            quotient = MExpression(1);
        } else {
            becomeNode(quotient, sideOf(p));
        }
        quotient.setSimplifyState(StateNotSimplified);
        return scan.changed;
    }
    MExpression* numerator = p.isEmpty() ? new MExpression(1) : sideOf(p);
    quotient.childArray().push(numerator);
    quotient.childArray().push(sideOf(q));
    quotient.setSimplifyState(StateNotSimplified);

    if (oddSign) {
        MExpression* top = leadingTermOf(*quotient.child(kNumerator));
        MExpression* bottom = leadingTermOf(*quotient.child(kDenominator));
        if (top && bottom) {
            top->term().cancelCommonFactor(bottom->term());
            top->setSimplifyState(StateNotSimplified);
            bottom->setSimplifyState(StateNotSimplified);
        }
        quotient.child(kNumerator)->tidyNode();
        quotient.child(kDenominator)->tidyNode();
    }
    return scan.changed;
}

} // namespace

// --- Negative exponents -----------------------------------------------------------------------

bool MExpression::firstTermNegative() const
{
    const MExpression* node = this;
    while (node->m_kind == ExpressionSum || node->m_kind == ExpressionProduct || node->m_kind == ExpressionQuotient) {
        if (node->childCount() == 0)
            return false;
        node = node->child(0);
    }
    return node->m_kind == ExpressionTerm && node->m_term.coefficient() < MNumber(0);
}

void MExpression::moveNegativeExponents(int command, int mode, MSimplifyOptions* options)
{
    if (mode != kNegativeToDenominator && mode != kDenominatorToNegative)
        return;
    moveNegativeExponentsIn(*this, command, mode, options, false);
}

void MExpression::expandAndOrderProduct(int command, MSimplifyOptions* options)
{
    if (m_kind != ExpressionProduct)
        return;
    // (x+1)·y^-2 -> x·y^-2 + y^-2
    distributeOverSum(0, options, false);
    flattenTree();
    combinePowersInProducts(command, options);
    tidyNode();
    const auto termFirst = [](MExpression& product) {
        if (product.m_kind != ExpressionProduct || product.childCount() < 2)
            return;
        for (int i = 0; i < product.childCount(); ++i) {
            if (product.child(i)->m_kind == ExpressionTerm) {
                if (i > 0) {
                    product.m_children.moveToFront(i);
                    product.setSimplifyState(StateNotSimplified);
                }
                return;
            }
        }
    };
    for (MExpression* node : m_children)
        termFirst(*node);
    termFirst(*this);
}

// --- Cancelling common factors ---------------------------------------------------------------

void MExpression::splitQuotientFactors(MExpressionArray& numerator, MExpressionArray& denominator)
{
    if (!isQuotientNode(*this))
        return;
    MExpression* top = child(kNumerator);
    MExpression* bottom = child(kDenominator);
    m_children.clear();
    takeFactors(top, numerator);
    takeFactors(bottom, denominator);
    setSimplifyState(StateNotSimplified);
}

int MExpression::cancelQuotientFactors(int command, int mode, MSimplifyOptions* options)
{
    if (m_kind == ExpressionInvalid)
        return 0;
    bool changed = false;
    for (MExpression* node : m_children)
        changed = node->cancelQuotientFactors(command, mode, options) != 0 || changed;
    if (isQuotientNode(*this))
        changed = cancelInQuotient(*this, command) || changed;
    return changed ? 1 : 0;
}
