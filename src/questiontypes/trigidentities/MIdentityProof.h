#pragma once

#include "math/expression/MExpression.h"

#include <QList>

#include <memory>

class MEquation;
class MMathList;

// Actions of proof steps besides the use of a rule (a rule's use records
// the rule's index, 0 or more).
enum MProofAction : int {
    ActionStart = -99,              // the first form of a proof
    ActionSimplify = -11,           // after a decomposition into sine and cosine
    ActionDecompose = -9,           // into sine and cosine
    ActionCreateCommonFactor = -8,  // the reverse of a cancellation
    ActionCancelCommonFactors = -5,
};

// One line of a proof: the form shown and how it was reached from the
// line before.
struct MProofStep
{
    int action = ActionStart;
    int value = 0;  // the rule's direction, or 5 on a cancel shortcut
    int cost = 0;
    int hashValue = 0;
    MExpression expression;
};

// A proof: its forms from the side it starts from to the other, and the
// printed table once it is built. A value: copies share the step list and
// each holds its own table.
class MIdentityProof
{
public:
    MIdentityProof();
    MIdentityProof(const MIdentityProof& other);
    MIdentityProof(MIdentityProof&& other) noexcept;
    MIdentityProof& operator=(const MIdentityProof& other);
    MIdentityProof& operator=(MIdentityProof&& other) noexcept;
    ~MIdentityProof();

    const QList<MProofStep>& steps() const { return m_steps; }
    int stepCount() const { return int(m_steps.size()); }
    bool isEmpty() const { return m_steps.isEmpty(); }

    // Puts the step first unless a step with the same form is already in
    // the proof (see the source for what is then dropped).
    void prependStep(int action, int value, int cost, const MExpression& expression);
    bool containsHash(int hashValue) const;
    // No steps and no table.
    void clear();

    // First form = last form; 0 = 0 for an empty proof.
    MEquation equation() const;

    const MMathList* table() const { return m_table.get(); }
    // Deletes the current table and takes ownership of the new one.
    void setTable(MMathList* table);

private:
    QList<MProofStep> m_steps;
    std::unique_ptr<MMathList> m_table;
};
