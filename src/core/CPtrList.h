#pragma once

#include "core/CObject.h"

// One element's node; opaque to callers, who hold positions.
struct CPtrListNode;

// A position in a CPtrList: valid until its node is removed. Null stands for
// none (before the head or after the tail).
using POSITION = CPtrListNode*;

// A doubly linked list of untyped pointers, walked through positions. The
// list never owns what its elements point to: removing elements and
// destroying the list free the nodes only.
//
// Positions are not checked: passing a null or foreign position where a
// valid one is required is a caller error.
class CPtrList : public CObject
{
public:
    CPtrList() = default;
    ~CPtrList() override;

    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    POSITION addHead(void* element);
    POSITION addTail(void* element);
    // Every element of `other` before the head, in `other`'s order.
    void addHeadList(const CPtrList& other);
    // Every element of `other` after the tail, in order.
    void addTailList(const CPtrList& other);
    POSITION insertAfter(POSITION position, void* element);
    POSITION insertBefore(POSITION position, void* element);

    // Unlink the end node and return its element; null when empty.
    void* removeHead();
    void* removeTail();
    void removeAt(POSITION position);
    void removeAll();

    POSITION getHeadPosition() const;
    POSITION getTailPosition() const;

    // The element at `position`, after which `position` moves on (null past
    // the end). The reference may be assigned to.
    void*& getNext(POSITION& position);
    void* getNextValue(POSITION& position) const;
    void*& getPrev(POSITION& position);
    void* getPrevValue(POSITION& position) const;

    void*& getAt(POSITION position);
    void* getAtValue(POSITION position) const;
    void setAt(POSITION position, void* element);

    // The first node holding exactly `element`, searching from the node after
    // `startAfter`, or from the head without it; null when not found.
    POSITION find(const void* element, POSITION startAfter = nullptr) const;
    // The n-th node counting from 0, walked from whichever end is nearer;
    // null when n is out of range.
    POSITION findIndex(int n) const;

    // Puts the elements in a random order drawn from the shuffle engine
    // (core/RandomHelpers.h); nothing when fewer than 2. The elements
    // themselves are neither copied nor freed.
    void shuffle();

private:
    CPtrListNode* newNode(void* element, CPtrListNode* previous, CPtrListNode* next);
    void freeNode(CPtrListNode* node);

    CPtrListNode* m_head = nullptr;
    CPtrListNode* m_tail = nullptr;
    int m_count = 0;
};
