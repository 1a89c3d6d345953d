#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/CPtrList.h"
#include "core/MException.h"

#include "support/ArchiveTestSupport.h"
#include "support/ByteMatchers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ListTestItem = CountedTestItem;

std::vector<void*> forward(const CPtrList& list)
{
    std::vector<void*> elements;
    for (POSITION position = list.getHeadPosition(); position;)
        elements.push_back(list.getNextValue(position));
    return elements;
}

// Walks from the tail and returns head-first, so that it must equal forward()
// when the back links agree with the forward ones.
std::vector<void*> backward(const CPtrList& list)
{
    std::vector<void*> elements;
    for (POSITION position = list.getTailPosition(); position;)
        elements.insert(elements.begin(), list.getPrevValue(position));
    return elements;
}

class CPtrListTest : public testing::Test
{
protected:
    void expectElements(const CPtrList& list, const std::vector<void*>& expected)
    {
        EXPECT_EQ(forward(list), expected);
        EXPECT_EQ(backward(list), expected);
        EXPECT_EQ(list.count(), int(expected.size()));
    }

    int values[6] = {};
    void* a = &values[0];
    void* b = &values[1];
    void* c = &values[2];
    void* d = &values[3];
    void* e = &values[4];
};

TEST_F(CPtrListTest, AddsAndRemovesAtBothEnds)
{
    CPtrList list;
    EXPECT_EQ(list.removeHead(), nullptr);
    EXPECT_EQ(list.removeTail(), nullptr);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.getHeadPosition(), nullptr);

    list.addTail(b);
    list.addHead(a);
    list.addTail(c);
    expectElements(list, {a, b, c});

    EXPECT_EQ(list.removeHead(), a);
    EXPECT_EQ(list.removeTail(), c);
    expectElements(list, {b});
    EXPECT_EQ(list.removeTail(), b);
    expectElements(list, {});
    EXPECT_EQ(list.removeHead(), nullptr);
    EXPECT_EQ(list.count(), 0);
}

TEST_F(CPtrListTest, InsertsBeforeAndAfterPositions)
{
    CPtrList list;
    const POSITION pb = list.addTail(b);
    const POSITION pd = list.insertAfter(pb, d);   // after the tail: new tail
    list.insertBefore(pb, a);                       // before the head: new head
    list.insertAfter(pb, c);                        // in the middle
    const POSITION pe = list.insertAfter(pd, e);
    expectElements(list, {a, b, c, d, e});
    EXPECT_EQ(list.getTailPosition(), pe);
    EXPECT_EQ(list.getAtValue(pd), d);
}

TEST_F(CPtrListTest, RemoveAtKeepsOtherPositionsValid)
{
    CPtrList list;
    const POSITION pa = list.addTail(a);
    const POSITION pb = list.addTail(b);
    const POSITION pc = list.addTail(c);
    const POSITION pd = list.addTail(d);

    list.removeAt(pb);
    expectElements(list, {a, c, d});
    list.removeAt(pa);
    list.removeAt(pd);
    expectElements(list, {c});
    EXPECT_EQ(list.getAtValue(pc), c);
    EXPECT_EQ(list.getHeadPosition(), pc);
    EXPECT_EQ(list.getTailPosition(), pc);
}

TEST_F(CPtrListTest, AccessorsWalkAndReplaceElements)
{
    CPtrList list;
    list.addTail(a);
    const POSITION pb = list.addTail(b);
    list.addTail(c);

    POSITION position = list.getHeadPosition();
    list.getNext(position) = d;   // the reference assigns the element
    EXPECT_EQ(position, pb);
    list.setAt(position, e);
    EXPECT_EQ(list.getAt(position), e);
    list.getNext(position);
    list.getNext(position);
    EXPECT_EQ(position, nullptr);

    position = pb;
    EXPECT_EQ(list.getPrev(position), e);
    EXPECT_EQ(list.getPrev(position), d);
    EXPECT_EQ(position, nullptr);
    expectElements(list, {d, e, c});
}

TEST_F(CPtrListTest, FindIndexCountsFromEitherEnd)
{
    CPtrList list;
    for (void* element : {a, b, c, d, e})
        list.addTail(element);

    const struct {
        int n;
        void* expected;
    } cases[] = {
        {-1, nullptr}, {0, a}, {1, b}, {2, c}, {3, d}, {4, e}, {5, nullptr}, {100, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.n);
        const POSITION position = list.findIndex(row.n);
        EXPECT_EQ(position ? list.getAtValue(position) : nullptr, row.expected);
    }
    EXPECT_EQ(list.findIndex(4), list.getTailPosition());

    CPtrList empty;
    EXPECT_EQ(empty.findIndex(0), nullptr);
}

TEST_F(CPtrListTest, FindStartsAfterTheGivenPosition)
{
    CPtrList list;
    list.addTail(a);
    const POSITION first = list.addTail(b);
    list.addTail(c);
    const POSITION second = list.addTail(b);

    EXPECT_EQ(list.find(b), first);
    EXPECT_EQ(list.find(b, first), second);
    EXPECT_EQ(list.find(b, second), nullptr);
    EXPECT_EQ(list.find(a, first), nullptr);
    EXPECT_EQ(list.find(d), nullptr);
}

TEST_F(CPtrListTest, AddsWholeListsInOrder)
{
    CPtrList front;
    front.addTail(a);
    front.addTail(b);
    CPtrList list;
    list.addTail(c);

    list.addHeadList(front);
    expectElements(list, {a, b, c});
    list.addTailList(front);
    expectElements(list, {a, b, c, a, b});
    expectElements(front, {a, b});

    CPtrList self;
    self.addTail(d);
    self.addTail(e);
    self.addTailList(self);
    expectElements(self, {d, e, d, e});
    self.addHeadList(self);
    expectElements(self, {d, e, d, e, d, e, d, e});
}

TEST_F(CPtrListTest, RemoveAllEmptiesTheList)
{
    CPtrList list;
    list.addTail(a);
    list.addTail(b);
    list.removeAll();
    expectElements(list, {});
    EXPECT_EQ(list.getTailPosition(), nullptr);
    list.addTail(c);
    expectElements(list, {c});
}

// --- CObList ---------------------------------------------------------------

// The new-class tag of ListTestItem, schema 1.
QByteArray itemClassTag()
{
    return bytesOf({0xFF, 0xFF, 0x01, 0x00, 15, 0x00}) + QByteArray("CountedTestItem");
}

// Owns the elements of a CObList, as the list's owners do.
struct OwnedObList
{
    CObList list;
    ~OwnedObList()
    {
        while (!list.isEmpty())
            delete static_cast<CObject*>(list.removeHead());
    }
};

std::vector<int32_t> valuesOf(const CObList& list)
{
    std::vector<int32_t> result;
    for (void* element : forward(list))
        result.push_back(static_cast<const ListTestItem*>(element)->value());
    return result;
}

TEST(CObListTest, RecordNamesTheListClass)
{
    const CRuntimeClass* record = findRuntimeClass("CObList");
    ASSERT_EQ(record, &CObList::classRecord);
    EXPECT_EQ(record->baseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 0);
    std::unique_ptr<CObject> made(record->createObject());
    auto* list = dynamic_cast<CObList*>(made.get());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isEmpty());
}

TEST(CObListTest, StoresCountThenReferences)
{
    ListTestItem first(7);
    ListTestItem second(-2);
    CObList list;
    list.addTail(&first);
    list.addTail(&second);
    list.addTail(&first);

    // The count word 3, the first item in full (class index 1, object 2),
    // the second through a class reference, the third as object index 2.
    const QByteArray expected = bytesOf({0x03, 0x00}) + itemClassTag() + intBytes(7) + bytesOf({0x01, 0x80})
        + intBytes(-2) + bytesOf({0x02, 0x00});
    EXPECT_EQ(list.toByteArray().toHex(' '), expected.toHex(' '));
}

TEST(CObListTest, LoadAppendsToExistingElements)
{
    const int liveBefore = ListTestItem::live;
    {
        ListTestItem x(10), y(20), z(30);
        CObList source;
        for (ListTestItem* item : {&x, &y, &z})
            source.addTail(item);
        QByteArray bytes = source.toByteArray();

        OwnedObList target;
        target.list.addTail(new ListTestItem(1));
        target.list.addTail(new ListTestItem(2));
        CArchive ar(&bytes, CArchive::Load);
        target.list.serialize(ar);
        EXPECT_EQ(ar.bytesLeft(), 0);
        EXPECT_EQ(valuesOf(target.list), (std::vector<int32_t>{1, 2, 10, 20, 30}));
        for (void* element : forward(target.list))
            EXPECT_TRUE(element != &x && element != &y && element != &z);
    }
    EXPECT_EQ(ListTestItem::live, liveBefore);
}

TEST(CObListTest, CloneCopiesElementsAndDestroyingKeepsThem)
{
    ListTestItem x(4), y(5);
    auto original = std::make_unique<CObList>();
    original->addTail(&x);
    original->addTail(&y);

    OwnedObList copy;
    {
        std::unique_ptr<CObList> cloned(cloneAs(original.get()));
        ASSERT_NE(cloned, nullptr);
        copy.list.addTailList(*cloned);
    }
    EXPECT_EQ(valuesOf(copy.list), (std::vector<int32_t>{4, 5}));
    EXPECT_NE(copy.list.getAtValue(copy.list.getHeadPosition()), &x);

    const int liveBefore = ListTestItem::live;
    original.reset();
    EXPECT_EQ(ListTestItem::live, liveBefore);
    EXPECT_EQ(x.value(), 4);
}

TEST(CObListTest, FailedLoadRestoresListAndReleasesWhatItMade)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // Count 3: a new item, a reference to it, then an object index that
        // was never read.
        {"bad index", bytesOf({0x03, 0x00}) + itemClassTag() + intBytes(7) + bytesOf({0x02, 0x00, 0x09, 0x00})},
        // Count 3: a new item, then the data end.
        {"truncated", bytesOf({0x03, 0x00}) + itemClassTag() + intBytes(7) + bytesOf({0x00})},
        // More elements than the bytes left could hold.
        {"count too large", bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const int liveBefore = ListTestItem::live;
        {
            OwnedObList target;
            auto* kept = new ListTestItem(1);
            target.list.addTail(kept);
            QByteArray bytes = row.bytes;
            CArchive ar(&bytes, CArchive::Load);
            EXPECT_THROW(target.list.serialize(ar), MArchiveException);
            EXPECT_EQ(forward(target.list), std::vector<void*>{kept});
            EXPECT_EQ(ListTestItem::live, liveBefore + 1);
        }
        EXPECT_EQ(ListTestItem::live, liveBefore);
    }
}

} // namespace
