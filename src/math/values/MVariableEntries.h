#pragma once

#include "math/values/MVariablePower.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

// The entries of a variable list. Every expression node holds a term and
// every copy of a node copies its list, while nearly all terms have one or
// two variables: those live inside the list and cost no allocation; longer
// lists move to the heap. Iterators are pointers and stay valid until the
// list grows past its room or is moved.
class MVariableEntries
{
public:
    using value_type = MVariablePower;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = MVariablePower&;
    using const_reference = const MVariablePower&;
    using iterator = MVariablePower*;
    using const_iterator = const MVariablePower*;

    static constexpr size_type kInlineCount = 2;

    MVariableEntries() noexcept = default;
    MVariableEntries(const MVariableEntries& other) { append(other.begin(), other.end()); }
    MVariableEntries(MVariableEntries&& other) noexcept { takeFrom(other); }
    MVariableEntries& operator=(const MVariableEntries& other)
    {
        if (this != &other) {
            clear();
            append(other.begin(), other.end());
        }
        return *this;
    }
    MVariableEntries& operator=(MVariableEntries&& other) noexcept
    {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    ~MVariableEntries() { release(); }

    size_type size() const { return m_size; }
    size_type capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }

    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }
    MVariablePower& operator[](size_type i) { return m_data[i]; }
    const MVariablePower& operator[](size_type i) const { return m_data[i]; }
    MVariablePower& front() { return m_data[0]; }
    const MVariablePower& front() const { return m_data[0]; }
    MVariablePower& back() { return m_data[m_size - 1]; }
    const MVariablePower& back() const { return m_data[m_size - 1]; }

    void reserve(size_type n)
    {
        if (n > m_capacity)
            relocate(n);
    }
    void push_back(const MVariablePower& entry)
    {
        if (m_size == m_capacity) {
            // The entry may live in this list: copy it before the room moves.
            MVariablePower copy(entry);
            relocate(grownCapacity(m_size + 1));
            ::new (static_cast<void*>(m_data + m_size)) MVariablePower(std::move(copy));
        } else {
            ::new (static_cast<void*>(m_data + m_size)) MVariablePower(entry);
        }
        ++m_size;
    }
    void push_back(MVariablePower&& entry)
    {
        if (m_size == m_capacity) {
            MVariablePower taken(std::move(entry));
            relocate(grownCapacity(m_size + 1));
            ::new (static_cast<void*>(m_data + m_size)) MVariablePower(std::move(taken));
        } else {
            ::new (static_cast<void*>(m_data + m_size)) MVariablePower(std::move(entry));
        }
        ++m_size;
    }
    // Copies of [first, last), which must not lie in this list, at the end.
    void append(const_iterator first, const_iterator last)
    {
        const size_type added = size_type(last - first);
        if (m_size + added > m_capacity)
            relocate(grownCapacity(m_size + added));
        for (; first != last; ++first) {
            ::new (static_cast<void*>(m_data + m_size)) MVariablePower(*first);
            ++m_size;
        }
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last)
    {
        iterator from = m_data + (first - m_data);
        iterator to = m_data + (last - m_data);
        if (from == to)
            return from;
        iterator kept = std::move(to, end(), from);
        std::destroy(kept, end());
        m_size = uint32_t(kept - m_data);
        return from;
    }
    // Empties the list; the room stays.
    void clear()
    {
        std::destroy(begin(), end());
        m_size = 0;
    }

private:
    bool isInline() const { return m_data == inlineData(); }
    MVariablePower* inlineData() { return std::launder(reinterpret_cast<MVariablePower*>(m_inline)); }
    const MVariablePower* inlineData() const
    {
        return std::launder(reinterpret_cast<const MVariablePower*>(m_inline));
    }
    size_type grownCapacity(size_type needed) const { return std::max(needed, size_type(2) * m_capacity); }

    // Moves the entries into room for n (n >= size).
    void relocate(size_type n)
    {
        auto* room = static_cast<MVariablePower*>(::operator new(n * sizeof(MVariablePower)));
        std::uninitialized_move(begin(), end(), room);
        std::destroy(begin(), end());
        if (!isInline())
            ::operator delete(m_data);
        m_data = room;
        m_capacity = uint32_t(n);
    }
    // Destroys the entries and frees heap room; the list is left inline and
    // empty.
    void release() noexcept
    {
        std::destroy(begin(), end());
        if (!isInline())
            ::operator delete(m_data);
        m_data = inlineData();
        m_size = 0;
        m_capacity = kInlineCount;
    }
    // Takes other's entries (this list is empty and inline); other is left
    // empty and inline.
    void takeFrom(MVariableEntries& other) noexcept
    {
        if (other.isInline()) {
            std::uninitialized_move(other.begin(), other.end(), inlineData());
            m_size = other.m_size;
            other.clear();
            return;
        }
        m_data = std::exchange(other.m_data, other.inlineData());
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, kInlineCount);
    }

    alignas(MVariablePower) unsigned char m_inline[kInlineCount * sizeof(MVariablePower)];
    MVariablePower* m_data = inlineData();
    uint32_t m_size = 0;
    uint32_t m_capacity = kInlineCount;
};
