#include "questiontypes/trigidentities/MIdentityProof.h"

#include "math/display/MEquation.h"
#include "math/display/MMathList.h"

MIdentityProof::MIdentityProof() = default;

MIdentityProof::MIdentityProof(const MIdentityProof& other)
    : m_steps(other.m_steps), m_table(other.m_table ? std::make_unique<MMathList>(*other.m_table) : nullptr)
{
}

MIdentityProof::MIdentityProof(MIdentityProof&& other) noexcept
    : m_steps(std::move(other.m_steps)), m_table(std::move(other.m_table))
{
}

MIdentityProof& MIdentityProof::operator=(const MIdentityProof& other)
{
    if (this == &other)
        return *this;
    m_steps = other.m_steps;
    m_table = other.m_table ? std::make_unique<MMathList>(*other.m_table) : nullptr;
    return *this;
}

MIdentityProof& MIdentityProof::operator=(MIdentityProof&& other) noexcept
{
    if (this == &other)
        return *this;
    m_steps = std::move(other.m_steps);
    m_table = std::move(other.m_table);
    return *this;
}

MIdentityProof::~MIdentityProof() = default;

void MIdentityProof::prependStep(int action, int value, int cost, const MExpression& expression)
{
    const int hash = int(expression.hashValue());
    // A form met again on the way back: the forms after this earlier
    // meeting, up to and including the later one, are a detour that comes
    // back to where it started. They go, and the form stays once, with the
    // action that reached it first; keeping the detour's inner steps instead
    // would label a step with a rule that does not lead to it.
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        if (m_steps.at(i).hashValue == hash) {
            m_steps.remove(0, i + 1);
            break;
        }
    }
    MProofStep step;
    step.action = action;
    step.value = value;
    step.cost = cost;
    step.hashValue = hash;
    step.expression = expression;
    m_steps.prepend(std::move(step));
}

bool MIdentityProof::containsHash(int hashValue) const
{
    for (const MProofStep& step : m_steps) {
        if (step.hashValue == hashValue)
            return true;
    }
    return false;
}

void MIdentityProof::clear()
{
    m_steps.clear();
    m_table.reset();
}

MEquation MIdentityProof::equation() const
{
    if (m_steps.isEmpty())
        return MEquation(MExpression(0), MExpression(0));
    return MEquation(m_steps.first().expression, m_steps.last().expression);
}

void MIdentityProof::setTable(MMathList* table)
{
    m_table.reset(table);
}
