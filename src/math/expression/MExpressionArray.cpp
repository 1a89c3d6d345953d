/*
 * Moves, grows and rewrites a pointer list whose storage is either two slots inside the object or
 * one malloc block. m_items points at whichever is in use, and comparing it with m_inline tells
 * the two apart, so the pointer and m_capacity must change together. Every growth goes through
 * growTo, which callers run before writing past the current capacity. The element edits build on a
 * few index-checked primitives, while the factor functions at the end also change or delete the
 * expressions themselves.
 */
#include "math/expression/MExpressionArray.h"

#include "math/expression/MExpression.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

MExpressionArray::MExpressionArray(const MExpressionArray& other)
{
    // The member initializers have already made this array empty and inline, the valid state
    // growTo needs.
    assignPointers(other);
}

MExpressionArray::MExpressionArray(MExpressionArray&& other) noexcept
{
    *this = std::move(other);
}

MExpressionArray& MExpressionArray::operator=(MExpressionArray&& other) noexcept
{
    if (this == &other)
        return *this;
    // Inline slots live inside the other object, so their pointers are copied. A heap block
    // already held here is kept along with its capacity.
    if (other.isInline()) {
        // Our own storage (inline or heap) always has room for two; both
        // slots are copied, used or not, which is cheaper than a copy loop.
        static_assert(kInlineCapacity == 2);
        m_items[0] = other.m_inline[0];
        m_items[1] = other.m_inline[1];
    } else {
        if (!isInline())
            std::free(m_items);
        m_items = other.m_items;
        m_capacity = other.m_capacity;
    }
    m_count = other.m_count;
    // Without this reset both destructors would free the same block.
    other.m_items = other.m_inline;
    other.m_capacity = kInlineCapacity;
    other.m_count = 0;
    return *this;
}

int MExpressionArray::indexOf(const MExpression* p) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_items[i] == p)
            return i;
    }
    // removeItem relies on -1 failing the index check in removeAt.
    return -1;
}

void MExpressionArray::growTo(int32_t n)
{
    if (n <= m_capacity)
        return;
    if (isInline()) {
        auto* block = static_cast<MExpression**>(std::malloc(sizeof(MExpression*) * size_t(n)));
        if (!block)
            throw std::bad_alloc();
        std::copy(m_inline, m_inline + m_count, block);
        m_items = block;
    } else {
        // The result stays in a local until checked: when realloc fails, the old block is still
        // valid and m_items still owns it.
        auto* block = static_cast<MExpression**>(std::realloc(m_items, sizeof(MExpression*) * size_t(n)));
        if (!block)
            throw std::bad_alloc();
        m_items = block;
    }
    m_capacity = n;
}

void MExpressionArray::assignPointers(const MExpressionArray& other)
{
    if (this == &other)
        return;
    growTo(other.m_count);
    std::copy(other.m_items, other.m_items + other.m_count, m_items);
    m_count = other.m_count;
}

void MExpressionArray::appendAll(const MExpressionArray& other)
{
    const int32_t otherCount = other.m_count; // `other` may be this array
    // Growth comes before other.m_items is read, because realloc may move the block when both are
    // the same array. Appending [a, b] to itself gives [a, b, a, b].
    growTo(m_count + otherCount);
    std::copy(other.m_items, other.m_items + otherCount, m_items + m_count);
    m_count += otherCount;
}

void MExpressionArray::growForPush()
{
    // From the inline 2 slots a push grows to 6, then 10, then 15.
    growTo(m_capacity + std::max(kGrowthStep, m_capacity / 2));
}

void MExpressionArray::setNullAt(int i)
{
    if (isValidIndex(i))
        m_items[i] = nullptr;
}

MExpression* MExpressionArray::replaceAt(int i, MExpression* p)
{
    if (!isValidIndex(i))
        return nullptr;
    return std::exchange(m_items[i], p);
}

bool MExpressionArray::removeAt(int i)
{
    if (!isValidIndex(i))
        return false;
    std::copy(m_items + i + 1, m_items + m_count, m_items + i);
    --m_count;
    return true;
}

bool MExpressionArray::removeItem(const MExpression* p)
{
    return removeAt(indexOf(p));
}

void MExpressionArray::deleteAt(int i)
{
    if (!isValidIndex(i))
        return;
    // The same pointer in another slot would be left dangling.
    delete m_items[i];
    removeAt(i);
}

void MExpressionArray::deleteAll()
{
    // Each expression may occupy only one slot, or it would be deleted twice.
    for (int i = m_count - 1; i >= 0; --i) {
        delete m_items[i];
        m_items[i] = nullptr;
    }
    m_count = 0;
}

void MExpressionArray::compact()
{
    MExpression** kept = std::remove(m_items, m_items + m_count, nullptr);
    m_count = int32_t(kept - m_items);
}

void MExpressionArray::moveToFront(int i)
{
    if (i <= 0 || i >= m_count)
        return;
    // With i = 2, [a, b, c, d] becomes [c, a, b, d]; the others keep their order.
    std::rotate(m_items, m_items + i, m_items + i + 1);
}

void MExpressionArray::moveToEnd(int i)
{
    if (i < 0 || i >= m_count - 1)
        return;
    std::rotate(m_items + i, m_items + i + 1, m_items + m_count);
}

void MExpressionArray::spliceChildrenAt(int i)
{
    if (!isValidIndex(i))
        return;
    MExpression* spliced = m_items[i];
    const int32_t inserted = spliced ? spliced->childCount() : 0;
    if (inserted == 0) {
        removeAt(i);
        return;
    }
    // The spliced slot is reused, hence the minus 1. For [a, s, b] where s has children c and d,
    // the count becomes 4: b moves from slot 2 to 3, then c and d fill slots 1 and 2.
    growTo(m_count + inserted - 1);
    // Later elements move right to make room for the children.
    std::copy_backward(m_items + i + 1, m_items + m_count, m_items + m_count + inserted - 1);
    const MExpressionArray& children = spliced->childArray();
    std::copy(children.begin(), children.end(), m_items + i);
    m_count += inserted - 1;
}

int MExpressionArray::negateFactors()
{
    for (MExpression* factor : *this) {
        if (factor && factor->kind() == ExpressionTerm) {
            // An error number is left alone and reports the failure.
            const bool negated = factor->term().coefficient().kind() != MNumber::Error;
            factor->term().negate();
            factor->setSimplifyState(StateNotSimplified);
            return negated ? 1 : 0;
        }
    }
    // The slot is secured before the -1 is allocated, so a failed growth leaks nothing.
    push(nullptr);
    moveToFront(m_count - 1);
    m_items[0] = new MExpression(-1);
    return 1;
}

MExpression* MExpressionArray::toProduct() const
{
    // Null slots count as factors here.
    if (m_count == 0)
        return new MExpression(1);
    if (m_count == 1)
        return m_items[0];
    auto* product = new MExpression();
    product->setKind(ExpressionProduct);
    product->setSimplifyState(StateNotSimplified);
    product->childArray().assignPointers(*this);
    return product;
}

bool MExpressionArray::unwrapFirstPowers()
{
    bool found = false;
    for (MExpression* factor : *this) {
        if (factor && factor->kind() == ExpressionPower && factor->childCount() == 2
            && factor->child(1)->equalsInteger(1)) {
            factor->replaceByChild(0);
            found = true;
        }
    }
    return found;
}

bool MExpressionArray::removeUnitFactors()
{
    bool removed = false;
    for (int i = 0; i < m_count; ++i) {
        MExpression* factor = m_items[i];
        if (!factor)
            continue;
        // x^0 -> 1, but 0^0 has no value and stays
        const bool unitPower = factor->kind() == ExpressionPower && factor->childCount() == 2
            && factor->child(1)->equalsInteger(0) && !factor->child(0)->equalsInteger(0);
        if (factor->equalsInteger(1) || unitPower) {
            delete factor;
            m_items[i] = nullptr;
            removed = true;
        }
    }
    // Slots are only nulled during the loop, so indices stay stable. If every factor was a unit
    // the list ends empty, which toProduct turns into 1.
    if (removed)
        compact();
    return removed;
}
