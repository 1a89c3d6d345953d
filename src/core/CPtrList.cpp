#include "core/CPtrList.h"

#include "core/RandomHelpers.h"

#include <numeric>
#include <vector>

struct CPtrListNode
{
    void* element;
    CPtrListNode* next;
    CPtrListNode* previous;
};

CPtrList::~CPtrList()
{
    removeAll();
}

CPtrListNode* CPtrList::newNode(void* element, CPtrListNode* previous, CPtrListNode* next)
{
    auto* node = new CPtrListNode{element, next, previous};
    if (previous)
        previous->next = node;
    else
        m_head = node;
    if (next)
        next->previous = node;
    else
        m_tail = node;
    ++m_count;
    return node;
}

void CPtrList::freeNode(CPtrListNode* node)
{
    if (node->previous)
        node->previous->next = node->next;
    else
        m_head = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        m_tail = node->previous;
    delete node;
    --m_count;
}

POSITION CPtrList::addHead(void* element)
{
    return newNode(element, nullptr, m_head);
}

POSITION CPtrList::addTail(void* element)
{
    return newNode(element, m_tail, nullptr);
}

// Both walks are bounded by the other list's count taken up front, so adding
// a list to itself doubles it instead of running forever.
void CPtrList::addHeadList(const CPtrList& other)
{
    CPtrListNode* node = other.m_tail;
    for (int remaining = other.m_count; remaining > 0; --remaining) {
        CPtrListNode* previous = node->previous;
        addHead(node->element);
        node = previous;
    }
}

void CPtrList::addTailList(const CPtrList& other)
{
    CPtrListNode* node = other.m_head;
    for (int remaining = other.m_count; remaining > 0; --remaining) {
        CPtrListNode* next = node->next;
        addTail(node->element);
        node = next;
    }
}

POSITION CPtrList::insertAfter(POSITION position, void* element)
{
    return newNode(element, position, position->next);
}

POSITION CPtrList::insertBefore(POSITION position, void* element)
{
    return newNode(element, position->previous, position);
}

void* CPtrList::removeHead()
{
    if (!m_head)
        return nullptr;
    void* element = m_head->element;
    freeNode(m_head);
    return element;
}

void* CPtrList::removeTail()
{
    if (!m_tail)
        return nullptr;
    void* element = m_tail->element;
    freeNode(m_tail);
    return element;
}

void CPtrList::removeAt(POSITION position)
{
    freeNode(position);
}

void CPtrList::removeAll()
{
    CPtrListNode* node = m_head;
    while (node) {
        CPtrListNode* next = node->next;
        delete node;
        node = next;
    }
    m_head = nullptr;
    m_tail = nullptr;
    m_count = 0;
}

POSITION CPtrList::getHeadPosition() const
{
    return m_head;
}

POSITION CPtrList::getTailPosition() const
{
    return m_tail;
}

void*& CPtrList::getNext(POSITION& position)
{
    CPtrListNode* node = position;
    position = node->next;
    return node->element;
}

void* CPtrList::getNextValue(POSITION& position) const
{
    CPtrListNode* node = position;
    position = node->next;
    return node->element;
}

void*& CPtrList::getPrev(POSITION& position)
{
    CPtrListNode* node = position;
    position = node->previous;
    return node->element;
}

void* CPtrList::getPrevValue(POSITION& position) const
{
    CPtrListNode* node = position;
    position = node->previous;
    return node->element;
}

void*& CPtrList::getAt(POSITION position)
{
    return position->element;
}

void* CPtrList::getAtValue(POSITION position) const
{
    return position->element;
}

void CPtrList::setAt(POSITION position, void* element)
{
    position->element = element;
}

POSITION CPtrList::find(const void* element, POSITION startAfter) const
{
    for (CPtrListNode* node = startAfter ? startAfter->next : m_head; node; node = node->next) {
        if (node->element == element)
            return node;
    }
    return nullptr;
}

POSITION CPtrList::findIndex(int n) const
{
    if (n < 0 || n >= m_count)
        return nullptr;
    CPtrListNode* node;
    if (n > m_count / 2) {
        node = m_tail;
        for (int steps = m_count - n - 1; steps > 0; --steps)
            node = node->previous;
    } else {
        node = m_head;
        for (int steps = n; steps > 0; --steps)
            node = node->next;
    }
    return node;
}

void CPtrList::shuffle()
{
    const int n = m_count;
    if (n < 2)
        return;
    std::vector<int> order(size_t(n), 0);
    std::iota(order.begin(), order.end(), 0);
    shuffleInts(order.data(), n);

    std::vector<void*> elements;
    elements.reserve(size_t(n));
    for (CPtrListNode* node = m_head; node; node = node->next)
        elements.push_back(node->element);
    removeAll();
    for (const int index : order)
        addTail(elements[size_t(index)]);
}
