// The memo of the two passes: results of whole subtrees, keyed by an exact
// image of the tree, kept for as long as the outermost pass on the thread
// runs.

#include "math/expression/MExpression.h"
#include "math/values/MMathObject.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

// Bytes of keys and results kept at most; beyond it nothing more is
// remembered (recalling goes on), so the memo never outgrows the trees.
constexpr size_t kMaxMemoBytes = size_t(48) << 20;

struct MemoTable
{
    std::unordered_map<std::string, MExpression> results;
    size_t bytes = 0;
};

thread_local MemoTable* t_memoTable = nullptr;
thread_local uint64_t t_nestingCuts = 0;

template <typename T>
void appendValue(std::string& key, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void appendNumber(std::string& key, const MNumber& number)
{
    appendValue(key, int32_t(number.kind()));
    appendValue(key, number.decimalValue());
    appendValue(key, number.numerator());
    appendValue(key, number.denominator());
    appendValue(key, number.integerValue());
    appendValue(key, number.imaginary());
}

bool appendTree(std::string& key, const MExpression& node, size_t& nodes);

// An expression subscript with everything a copy of its holder carries:
// the style, whether it was compared and the comparison copy it keeps.
// False for any other subscript.
bool appendSubscript(std::string& key, const MMathObject& holder, size_t& nodes)
{
    const MExpression* expression = holder.expressionPayload();
    if (!expression)
        return false;
    appendValue(key, int32_t(holder.fontSize()));
    appendValue(key, int32_t(holder.color()));
    appendValue(key, int32_t(holder.fontWeight()));
    appendValue(key, int32_t(holder.italic()));
    appendValue(key, int32_t(holder.underline()));
    appendValue(key, holder.isCompared());
    const MExpression* copy = holder.storedComparisonCopy();
    appendValue(key, copy != nullptr);
    if (copy && !appendTree(key, *copy, nodes))
        return false;
    return appendTree(key, *expression, nodes);
}

// Every field a pass reads, children in order, subscripts in full. False
// for trees the image does not capture exactly (payload nodes, subscripts
// other than expressions); those are not remembered.
bool appendTree(std::string& key, const MExpression& node, size_t& nodes)
{
    ++nodes;
    appendValue(key, int32_t(node.kind()));
    appendValue(key, int32_t(node.childCount()));
    appendValue(key, int32_t(node.simplifyState()));
    appendValue(key, int32_t(node.quotientStyle()));
    appendValue(key, int32_t(node.productStyle()));
    appendValue(key, int32_t(node.negativeStyle()));
    appendValue(key, int32_t(node.imaginaryStyle()));
    appendValue(key, int32_t(node.angleUnit()));
    if (node.hasPayload() || MExpression::isPayloadKind(node.kind()))
        return false;
    if (node.kind() == ExpressionTerm) {
        const MTerm& term = node.term();
        appendValue(key, term.state());
        appendNumber(key, term.coefficient());
        const MVariableList& variables = term.variables();
        appendValue(key, variables.isNormalized());
        appendValue(key, uint32_t(variables.entries().size()));
        for (const MVariablePower& entry : variables.entries()) {
            appendValue(key, entry.symbol());
            appendValue(key, entry.exponent());
            appendValue(key, entry.subscript() != nullptr);
            if (entry.subscript() && !appendSubscript(key, *entry.subscript(), nodes))
                return false;
        }
    }
    for (const MExpression* child : node.childArray()) {
        if (!appendTree(key, *child, nodes))
            return false;
    }
    return true;
}

void appendOptions(std::string& key, const MSimplifyOptions* options)
{
    appendValue(key, options != nullptr);
    if (!options)
        return;
    appendValue(key, options->rootsForRationalExponents);
    appendValue(key, options->powerOfProductRule);
    appendValue(key, options->powerOfTermRule);
    appendValue(key, options->expandPowers);
    appendValue(key, options->subCommand);
    appendValue(key, options->thoroughQuotients);
    appendValue(key, options->rationalizeDenominators);
    appendValue(key, options->absForEvenRoots);
    appendValue(key, options->integerFactoringMode);
}

size_t nodeCount(const MExpression& node)
{
    size_t count = 1;
    for (const MExpression* child : node.childArray())
        count += nodeCount(*child);
    return count;
}

} // namespace

MExpression::PassMemo::PassMemo(int passCode, const MSimplifyOptions* options, const MExpression& node)
{
    // A term is rewritten faster than looked up, unless its subscripts
    // hold expressions that are simplified with it.
    if ((node.kind() == ExpressionTerm && !node.term().variables().hasSubscripts())
        || node.kind() == ExpressionInvalid)
        return;
    if (options && options->depthBudget >= 0)
        return;
    appendValue(m_key, int32_t(passCode));
    appendOptions(m_key, options);
    size_t nodes = 0;
    if (!appendTree(m_key, node, nodes)) {
        m_key.clear();
        return;
    }
    m_cutsBefore = t_nestingCuts;
    if (!t_memoTable) {
        t_memoTable = new MemoTable;
        m_ownsTable = true;
    }
    m_usable = true;
}

MExpression::PassMemo::~PassMemo()
{
    if (m_ownsTable) {
        delete t_memoTable;
        t_memoTable = nullptr;
    }
}

bool MExpression::PassMemo::recall(MExpression& node) const
{
    if (!m_usable)
        return false;
    const auto found = t_memoTable->results.find(m_key);
    if (found == t_memoTable->results.end())
        return false;
    node = found->second;
    return true;
}

void MExpression::PassMemo::remember(const MExpression& result)
{
    // A result the nesting cap cut short is not passed on to a shallower
    // place that could have finished it; one the size bound made invalid
    // is remembered like any other.
    if (!m_usable || t_nestingCuts != m_cutsBefore)
        return;
    const size_t bytes = m_key.size() + nodeCount(result) * sizeof(MExpression);
    if (t_memoTable->bytes + bytes > kMaxMemoBytes)
        return;
    const auto [place, inserted] = t_memoTable->results.try_emplace(m_key, result);
    if (inserted)
        t_memoTable->bytes += bytes;
}

namespace {

// Counts down from the limit; below zero once the tree holds more.
void countDown(const MExpression& node, int& left)
{
    if (--left < 0)
        return;
    for (const MExpression* child : node.childArray()) {
        countDown(*child, left);
        if (left < 0)
            return;
    }
}

} // namespace

bool MExpression::exceedsNodeCount(int limit) const
{
    int left = limit;
    countDown(*this, left);
    return left < 0;
}

void MExpression::noteNestingCut()
{
    ++t_nestingCuts;
}

MExpression::PassMemoScope::PassMemoScope()
{
    if (t_memoTable)
        return;
    t_memoTable = new MemoTable;
    m_ownsTable = true;
}

MExpression::PassMemoScope::~PassMemoScope()
{
    if (m_ownsTable) {
        delete t_memoTable;
        t_memoTable = nullptr;
    }
}
