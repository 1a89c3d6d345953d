#pragma once

#include <cstdint>
#include <cstdlib>

class MExpression;

// The children of an expression node, and the working factor lists of the
// rewriting passes: an array of node pointers that keeps its first two
// pointers inside itself, so the many one- and two-child nodes never
// allocate.
//
// The array never owns what it points to. Only the operations named
// "delete" destroy expressions; everything else moves pointers about.
class MExpressionArray
{
public:
    // Slots held inside the array before it needs a heap block.
    static constexpr int32_t kInlineCapacity = 2;
    // Slots that push adds at least when the array is full; a larger array
    // grows by half, so that a long list is built in linear time.
    static constexpr int32_t kGrowthStep = 4;

    MExpressionArray() = default;
    // Copies the pointers, not the expressions; a heap block of exactly
    // `count` slots when they do not fit inline.
    MExpressionArray(const MExpressionArray& other);
    // Takes over the other's elements; the other is left empty and inline.
    MExpressionArray(MExpressionArray&& other) noexcept;
    MExpressionArray& operator=(MExpressionArray&& other) noexcept;
    // Use assignPointers, which says what it does.
    MExpressionArray& operator=(const MExpressionArray&) = delete;
    // Frees the heap block; never deletes an expression.
    // Inline: every node destroyed ends an array.
    ~MExpressionArray()
    {
        if (!isInline())
            std::free(m_items);
    }

    int32_t count() const { return m_count; }
    int32_t capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }
    bool isInline() const { return m_items == m_inline; }
    bool isValidIndex(int i) const { return i >= 0 && i < m_count; }
    // Null for a bad index.
    MExpression* at(int i) const { return isValidIndex(i) ? m_items[i] : nullptr; }
    MExpression* first() const { return at(0); }
    MExpression* last() const { return at(m_count - 1); }
    MExpression* const* begin() const { return m_items; }
    MExpression* const* end() const { return m_items + m_count; }
    // The slot index of the first element equal to p; -1 when absent.
    int indexOf(const MExpression* p) const;

    // --- Storage ---------------------------------------------------------------

    // Holds the same pointers as the other, growing to exactly its count.
    void assignPointers(const MExpressionArray& other);
    // Appends the other's pointers, growing to exactly the sum of counts.
    void appendAll(const MExpressionArray& other);
    // Inline: every node copy pushes each child.
    void push(MExpression* p)
    {
        if (m_count == m_capacity)
            growForPush();
        m_items[m_count++] = p;
    }
    // Grows to exactly n slots when fewer are available.
    void reserve(int n)
    {
        if (n > m_capacity)
            growTo(n);
    }
    // Count 0; nothing is deleted and the storage stays.
    void clear() { m_count = 0; }

    // --- Elements (a bad index does nothing or answers false/null) -----------

    void setNullAt(int i);
    // Returns the previous pointer.
    MExpression* replaceAt(int i, MExpression* p);
    // Without deleting; later elements move left.
    bool removeAt(int i);
    bool removeItem(const MExpression* p);
    // Deletes the expression (when not null) and removes the slot.
    void deleteAt(int i);
    // Deletes from the last slot to the first; count ends at 0.
    void deleteAll();
    // Drops null slots, keeping the order of the others.
    void compact();
    void moveToFront(int i);
    void moveToEnd(int i);
    // Element i is replaced by the children of the expression it points at.
    // The expression keeps its own child array, so its children are then
    // held twice: the caller empties and deletes it.
    void spliceChildrenAt(int i);

    // --- The array read as the factors of one product ------------------------

    // Negates the first term factor (MTerm::negate), or puts a new -1 in
    // front when there is none; returns 1 in that case.
    int negateFactors();
    // A new 1 for no factors, the only factor itself, or a new product node
    // sharing this list's pointers. The list keeps its pointers as well and
    // is then discarded without deleting.
    MExpression* toProduct() const;
    // Every power with exponent 1 becomes its base, in place.
    bool unwrapFirstPowers();
    // Deletes factors 1 and powers with exponent 0 and a base other than 0.
    bool removeUnitFactors();
    // Some power here and some power of the other list share a base, and
    // their exponents a like part holding a variable (x^(2n) and x^(3n)).
    bool sharesSymbolicExponent(const MExpressionArray& other) const;

private:
    // Makes room for at least n slots, exactly n when it grows.
    void growTo(int32_t n);
    // The room push makes in a full array.
    void growForPush();

    int32_t m_capacity = kInlineCapacity;
    int32_t m_count = 0;
    MExpression** m_items = m_inline;
    MExpression* m_inline[kInlineCapacity] = {nullptr, nullptr};
};
