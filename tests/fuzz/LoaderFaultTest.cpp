// Small crafted inputs that once made the loader free an object twice, reach
// freed memory, blow up in time or memory, let a non-archive exception out,
// or overflow an int. Each is loaded and then used as the program would.

#include "core/CArchive.h"
#include "core/CObList.h"
#include "core/MException.h"
#include "core/MSerializeHelper.h"
#include "core/StoredNumbers.h"
#include "geometry/MPointElement.h"
#include "geometry/MShape.h"
#include "geometry/MSimpleArc.h"
#include "geometry/MSimpleBezierFigure.h"
#include "geometry/MSimpleCircle.h"
#include "geometry/MSimpleLineSegment.h"
#include "math/display/MEvaluation.h"
#include "math/display/MFancyText.h"
#include "math/display/MMathList.h"
#include "math/expression/MExpression.h"
#include "math/values/MDrawContext.h"
#include "math/values/MExtent.h"
#include "math/values/MMathObject.h"
#include "math/values/MTerm.h"
#include "math/values/MVariablePower.h"
#include "support/ArchiveTestNode.h"
#include "support/ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <QImage>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZPC_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZPC_TEST_ASAN 1
#endif
#endif
#ifdef ZPC_TEST_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// Every allocation through new is counted, so that a test can tell how many
// objects some work made.
namespace {
std::atomic<long long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

// Bytes the allocator hands out right now.
qint64 allocatedBytes()
{
#ifdef ZPC_TEST_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// Reports each event of a load to a callback.
class CallbackTracer : public MArchiveTracer
{
public:
    explicit CallbackTracer(std::function<void(const MArchiveEvent&)> callback) : m_callback(std::move(callback)) {}
    void archiveEvent(const MArchiveEvent& event) override { m_callback(event); }

private:
    std::function<void(const MArchiveEvent&)> m_callback;
};

std::unique_ptr<ArchiveTestNode> loadNode(QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::Load);
    return std::unique_ptr<ArchiveTestNode>(readObjectOf<ArchiveTestNode>(ar));
}

// --- Ownership of the objects in keyed data -----------------------------------------------

// A keyed datum owns its list and the list's elements. A stored list that
// names an object another element owns, or the list itself, would have the
// datum free that object a second time.
TEST(LoaderFaultTest, KeyedListElementsOwnedElsewhereAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(CObList&, std::vector<std::unique_ptr<CObject>>&)> fill;
    };
    const Case cases[] = {
        {"an element's child",
         [](CObList& list, std::vector<std::unique_ptr<CObject>>& keep) {
             auto owner = std::make_unique<ArchiveTestNode>(1, "owner");
             owner->setChild(new CountedTestItem(5));
             list.addTail(owner.get());
             list.addTail(owner->child);
             keep.push_back(std::move(owner));
         }},
        {"the list itself", [](CObList& list, std::vector<std::unique_ptr<CObject>>& keep) {
             keep.push_back(std::make_unique<CountedTestItem>(6));
             list.addTail(keep.back().get());
             list.addTail(&list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CObList list;
        std::vector<std::unique_ptr<CObject>> keep;
        c.fill(list, keep);
        ArchiveTestNode root(0, "root");
        MSerializeHelper::addObject(root.keyed, "List", &list, false, false);
        const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&root); });
        keep.clear();

        const int liveBefore = CountedTestItem::live;
        EXPECT_THROW(loadNode(bytes), MArchiveSharedObject);
        EXPECT_EQ(CountedTestItem::live, liveBefore);
    }

    // An element the list made itself may be named twice; it is freed once.
    CObList twice;
    CountedTestItem item(7);
    twice.addTail(&item);
    twice.addTail(&item);
    ArchiveTestNode root(0, "root");
    MSerializeHelper::addObject(root.keyed, "Twice", &twice, false, false);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&root); });
    const int liveBefore = CountedTestItem::live;
    {
        std::unique_ptr<ArchiveTestNode> loaded = loadNode(bytes);
        EXPECT_EQ(CountedTestItem::live, liveBefore + 1);
    }
    EXPECT_EQ(CountedTestItem::live, liveBefore);
}

// A list that owns its elements may sit at the root of a load (as a fuzz
// target or a document loader reads one), in a keyed datum or as a node's
// child, and a list among its elements owns its own. Wherever it is, an
// element that another loaded object owns is refused, and what loads is
// freed exactly once, nested lists' elements included.
TEST(LoaderFaultTest, OwningListsRefuseElementsOwnedElsewhere)
{
    using Keep = std::vector<std::unique_ptr<CObject>>;
    struct Case
    {
        const char* name;
        std::function<void(CObList&, Keep&)> fill;
        bool refused;
        int items; // alive while the load is held
    };
    const auto ownerWithItem = [](Keep& keep) {
        auto owner = std::make_unique<ArchiveTestNode>(1, "owner");
        owner->setChild(new CountedTestItem(5));
        keep.push_back(std::move(owner));
        return static_cast<ArchiveTestNode*>(keep.back().get());
    };
    const auto innerList = [](Keep& keep) {
        keep.push_back(std::make_unique<CObList>());
        return static_cast<CObList*>(keep.back().get());
    };
    const Case cases[] = {
        {"an element's child",
         [&](CObList& list, Keep& keep) {
             ArchiveTestNode* owner = ownerWithItem(keep);
             list.addTail(owner);
             list.addTail(owner->child);
         },
         true, 0},
        {"an element's child, named by a list inside",
         [&](CObList& list, Keep& keep) {
             ArchiveTestNode* owner = ownerWithItem(keep);
             CObList* inner = innerList(keep);
             inner->addTail(owner->child);
             list.addTail(owner);
             list.addTail(inner);
         },
         true, 0},
        {"one item twice, in a list inside",
         [&](CObList& list, Keep& keep) {
             keep.push_back(std::make_unique<CountedTestItem>(6));
             CObList* inner = innerList(keep);
             inner->addTail(keep.front().get());
             inner->addTail(keep.front().get());
             list.addTail(inner);
         },
         false, 1},
        {"an element's child beside the element",
         [&](CObList& list, Keep& keep) {
             list.addTail(ownerWithItem(keep));
             keep.push_back(std::make_unique<CountedTestItem>(7));
             list.addTail(keep.back().get());
         },
         false, 2},
    };

    enum Place { Root, Keyed, Child };
    for (const Case& c : cases) {
        for (Place place : {Root, Keyed, Child}) {
            SCOPED_TRACE(testing::Message() << c.name << ", place " << place);
            CObList list;
            Keep keep;
            c.fill(list, keep);
            ArchiveTestNode node(0, "root");
            if (place == Keyed)
                MSerializeHelper::addObject(node.keyed, "List", &list, false, false);
            else if (place == Child)
                node.child = &list;
            const QByteArray bytes = storeToBytes([&](CArchive& ar) {
                if (place == Root)
                    ar.writeObject(&list);
                else
                    ar.writeObject(&node);
            });
            node.child = nullptr;
            keep.clear();

            const int liveBefore = CountedTestItem::live;
            const auto load = [&] {
                if (place != Root) {
                    const std::unique_ptr<ArchiveTestNode> loaded = loadNode(bytes);
                    EXPECT_EQ(CountedTestItem::live, liveBefore + c.items);
                    return;
                }
                QByteArray copy = bytes;
                CArchive ar(&copy, CArchive::Load);
                ar.setOwningListDepth(ar.depth() + 1);
                std::unique_ptr<CObList> loaded(readObjectOf<CObList>(ar));
                EXPECT_EQ(CountedTestItem::live, liveBefore + c.items);
                deleteOwnedElements(*loaded);
            };
            if (c.refused)
                EXPECT_THROW(load(), MArchiveSharedObject);
            else
                EXPECT_NO_THROW(load());
            EXPECT_EQ(CountedTestItem::live, liveBefore);
        }
    }
}

// A figure's child must be a figure element, whose family has no class record
// to look up. An object of another class in its place once read its fields
// first and was then released: a list there went without the elements it
// had made. Now nothing of such a record is made, alone or inside a list
// that owns its elements.
TEST(LoaderFaultTest, FigureChildOfAnotherClassMakesNothing)
{
    using Keep = std::vector<std::unique_ptr<CObject>>;
    struct Case
    {
        const char* name;
        std::function<CObject*(Keep&)> make;
        bool refused;
    };
    const auto listOf = [](Keep& keep, CObject* element) {
        auto list = std::make_unique<CObList>();
        list->addTail(element);
        keep.push_back(std::move(list));
        return keep.back().get();
    };
    const auto item = [](Keep& keep) {
        keep.push_back(std::make_unique<CountedTestItem>(3));
        return keep.back().get();
    };
    const MSimpleLineSegment segment(MPoint(0, 0), MPoint(10, 10), CString());
    const Case cases[] = {
        {"a segment",
         [&](Keep& keep) {
             keep.push_back(std::make_unique<MSimpleLineSegment>(segment));
             return keep.back().get();
         },
         false},
        {"an item", [&](Keep& keep) { return item(keep); }, true},
        {"a list of items", [&](Keep& keep) { return listOf(keep, item(keep)); }, true},
        {"a list of lists of items", [&](Keep& keep) { return listOf(keep, listOf(keep, item(keep))); }, true},
    };
    // A figure of one segment, cut around the segment's record; the figure's
    // own class and object are the only ones mapped before it.
    const QByteArray segmentBytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&segment); });
    MShape figure;
    figure.addElement(new MSimpleLineSegment(segment));
    const QByteArray figureBytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&figure); });
    const qsizetype segmentAt = figureBytes.indexOf(segmentBytes);
    ASSERT_GT(segmentAt, 0);
    const QByteArray before = figureBytes.left(segmentAt);
    const QByteArray after = figureBytes.mid(segmentAt + segmentBytes.size());

    for (const Case& c : cases) {
        for (bool inOwningList : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (inOwningList ? ", in an owning list" : ""));
            Keep keep;
            CObject* child = c.make(keep);
            QByteArray bytes = storeToBytes([&](CArchive& ar) {
                CObList list;
                if (inOwningList) {
                    ar.WriteClass(&CObList::classRecord);
                    ar.mapObject(&list);
                    ar.writeCount(1);
                }
                ar.writeBytes(before.constData(), before.size());
                ar.mapObject(&MShape::classRecord);
                ar.mapObject(&figure);
                ar.writeObject(child);
                ar.writeBytes(after.constData(), after.size());
            });
            keep.clear();

            const int liveBefore = CountedTestItem::live;
            const auto load = [&] {
                CArchive ar(&bytes, CArchive::Load);
                if (inOwningList) {
                    ar.setOwningListDepth(ar.depth() + 1);
                    std::unique_ptr<CObList> loaded(readObjectOf<CObList>(ar));
                    ASSERT_EQ(loaded->count(), 1);
                    deleteOwnedElements(*loaded);
                } else {
                    std::unique_ptr<MShape> loaded(readOwnedObject<MShape>(ar));
                    EXPECT_EQ(loaded->elementCount(), 1);
                }
                EXPECT_EQ(ar.bytesLeft(), 0);
            };
            if (c.refused)
                EXPECT_THROW(load(), MArchiveWrongClass);
            else
                EXPECT_NO_THROW(load());
            EXPECT_EQ(CountedTestItem::live, liveBefore);
        }
    }
}

// --- References to freed objects ----------------------------------------------------------

// A holder's record may carry a stale comparison copy, which is read past and
// freed with the objects inside it. A later reference to one of them is
// refused rather than followed into freed memory.
TEST(LoaderFaultTest, ReferenceIntoStaleComparisonCopyIsRefused)
{
    MMathList lower;
    lower.append(MMathObject("a"));
    MMathList upper;
    upper.append(MMathObject("b"));
    const MExpression stale(MEvaluation(MExpression("x^2"), lower, upper));
    MMathObject placeholder;
    QByteArray bytes = storeToBytes([&](CArchive& ar) {
        // A tagged holder written field by field: expression, a stored copy
        // holding tagged items, default style.
        ar.WriteClass(&MMathObject::classRecord);
        ar.mapObject(&placeholder);
        ar.writeInt(MMathObject::kSchema);
        ar.writeInt(MathExpression);
        ar << MExpression("x+x");
        ar.writeInt(1);
        ar << stale;
        ar.writeInt(0);
        ar.writeInt(0);
        ar.writeLong(MMathObject::kNormalWeight);
        ar.writeInt(0);
        ar.writeInt(0);
    });

    // The index of the last object the stale copy made.
    uint32_t lastIndex = 0;
    {
        QByteArray probe = bytes;
        CallbackTracer tracer([&](const MArchiveEvent& e) {
            if (e.kind == MArchiveEvent::NewObject)
                lastIndex = e.index;
        });
        CArchive ar(&probe, CArchive::Load);
        ar.setTracer(&tracer);
        std::unique_ptr<MMathObject> holder(readOwnedObject<MMathObject>(ar));
    }
    ASSERT_GT(lastIndex, 2u);
    ASSERT_LT(lastIndex, uint32_t(CArchive::BigTag));
    bytes.append(char(lastIndex & 0xFF)).append(char(lastIndex >> 8));

    CArchive ar(&bytes, CArchive::Load);
    std::unique_ptr<MMathObject> holder(readOwnedObject<MMathObject>(ar));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(*holder == MMathObject(MExpression("2x")));
    EXPECT_THROW(readObjectOf<MMathObject>(ar), MArchiveBadIndex);
}

// An object whose record fails part-way is freed with what it made; a caller
// that goes on reading must not reach them through the map.
TEST(LoaderFaultTest, ObjectsOfAFailedRecordLeaveTheMap)
{
    ArchiveTestNode node(1, "broken");
    node.setChild(new CountedTestItem(9));
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&node); });
    // Cut the node's record after its child; then refer to the child
    // (index 4: node class 1, node 2, child class 3, child 4).
    const QByteArray child = storeToBytes([](CArchive& ar) {
        CountedTestItem item(9);
        ar.writeObject(&item);
    });
    const qsizetype childAt = bytes.indexOf(child);
    ASSERT_GT(childAt, 0);
    bytes.truncate(childAt + child.size());
    QByteArray reference = storeToBytes([](CArchive& ar) { ar.writeWord(4); });

    CArchive ar(&bytes, CArchive::Load);
    const int liveBefore = CountedTestItem::live;
    EXPECT_THROW(readObjectOf<ArchiveTestNode>(ar), MArchiveEndOfData);
    EXPECT_EQ(CountedTestItem::live, liveBefore);
    bytes.append(reference);
    EXPECT_THROW(readObjectOf<CountedTestItem>(ar), MArchiveBadIndex);
}

// --- Nested term subscripts -----------------------------------------------------------------

// A term a_[a_[a_[...]]] whose holders all carry a stored comparison copy.
// Making each copy while loading simplified a copy of everything below it,
// so the work doubled with each level; the copies are now made when first
// wanted, from holders without copies of their own.
TEST(LoaderFaultTest, NestedComparedSubscriptsLoadInLinearWork)
{
    constexpr int kLevels = 14;
    MMathObject holder{MExpression("a")};
    for (int i = 0; i < kLevels; ++i) {
        MTerm term(MNumber(1), MVariablePower('a', 1, holder));
        holder = MMathObject(MExpression(term));
    }
    QByteArray bytes = storeToBytes([&](CArchive& ar) { holder.serialize(ar); });

    // Every holder record ends in: flag 0 (no copy), size, colour, weight
    // 400, italic 0, underline 0. Each flag becomes 1 followed by a stored
    // copy: the empty expression.
    const QByteArray tail = storeToBytes([](CArchive& ar) {
        ar.writeLong(MMathObject::kNormalWeight);
        ar.writeInt(0);
        ar.writeInt(0);
    });
    const QByteArray flagged = storeToBytes([](CArchive& ar) {
        ar.writeInt(1);
        ar << MExpression();
    });
    int holders = 0;
    for (qsizetype at = bytes.lastIndexOf(tail); at >= 12; at = bytes.lastIndexOf(tail, at - 1)) {
        const qsizetype flag = at - 12;
        ASSERT_EQ(bytes.mid(flag, 4), QByteArray(4, '\0'));
        bytes.replace(flag, 4, flagged);
        ++holders;
    }
    ASSERT_EQ(holders, kLevels + 1);

    // A level of the file is a few hundred bytes and makes a few dozen
    // objects, when loaded and when copied.
    const long long limit = bytes.size();
    const long long before = g_allocations.load();
    auto loaded = std::make_unique<MMathObject>();
    {
        CArchive ar(&bytes, CArchive::Load);
        loaded->serialize(ar);
        EXPECT_EQ(ar.bytesLeft(), 0);
    }
    EXPECT_LT(g_allocations.load() - before, limit);
    const MMathObject copy(*loaded);
    EXPECT_LT(g_allocations.load() - before, 2 * limit);
    EXPECT_EQ(copy.kind(), MathExpression);
}

// --- Keyed data nested in keyed data ------------------------------------------------------

// The bytes the allocator holds at the deepest point of loading a chain of
// `levels` objects, each keeping the next in its keyed data.
qint64 peakWhileLoadingNestedData(int levels)
{
    auto root = std::make_unique<ArchiveTestNode>(0, "");
    ArchiveTestNode* at = root.get();
    for (int i = 1; i <= levels; ++i) {
        auto* next = new ArchiveTestNode(i, "");
        MSerializeHelper::addObject(at->keyed, "Next", next, false, true);
        at = next;
    }
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(root.get()); });
    root.reset();

    qint64 base = -1;
    qint64 peak = 0;
    CallbackTracer tracer([&](const MArchiveEvent& e) {
        if (e.kind != MArchiveEvent::NestedBegin)
            return;
        const qint64 now = allocatedBytes();
        if (base < 0)
            base = now;
        peak = qMax(peak, now - base);
    });
    CArchive ar(&bytes, CArchive::Load);
    ar.setTracer(&tracer);
    std::unique_ptr<ArchiveTestNode> loaded(readObjectOf<ArchiveTestNode>(ar));
    EXPECT_NE(loaded, nullptr);
    return peak;
}

// Each level once copied the rest of the input for its nested archive, so
// the memory a load held grew with the square of the input's size.
TEST(LoaderFaultTest, NestedKeyedDataAreReadInPlace)
{
    const qint64 shallow = peakWhileLoadingNestedData(250);
    const qint64 deep = peakWhileLoadingNestedData(500);
    ASSERT_GT(shallow, 0);
    // Twice the depth, about twice the memory (a square would give four).
    EXPECT_LT(deep, 3 * shallow) << shallow << " then " << deep;
}

// A datum of an unknown version is dropped, and nothing tells where the
// next one starts. What its list read before it, a list of objects in a
// keyed datum included, is freed exactly once, and the loss is noted on the
// outermost archive from a list nested in keyed data.
TEST(LoaderFaultTest, DatumOfAnUnknownVersionIsNotedAndWhatItsListReadIsFreed)
{
    CountedTestItem first(1);
    CountedTestItem second(2);
    CObList items;
    items.addTail(&first);
    items.addTail(&second);
    ArchiveTestNode inner(2, "inner");
    MSerializeHelper::addObject(inner.keyed, "Items", &items, false, false);
    MSerializeHelper::addInt(inner.keyed, "Lost", 7);
    ArchiveTestNode root(1, "root");
    MSerializeHelper::addObject(root.keyed, "Inner", &inner, false, false);
    QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&root); });
    items.removeAll();
    const qsizetype lost = bytes.indexOf(QByteArray("\x04Lost")) - 8;
    ASSERT_GT(lost, 0);
    ASSERT_EQ(bytes[lost], char(1));
    bytes[lost] = 2;

    const int liveBefore = CountedTestItem::live;
    {
        CArchive ar(&bytes, CArchive::Load);
        std::unique_ptr<ArchiveTestNode> loaded;
        try {
            loaded.reset(readObjectOf<ArchiveTestNode>(ar));
        } catch (const MArchiveException&) {
            // Reading on out of step may fail; the loss is noted either way.
        }
        EXPECT_EQ(ar.unreadableRecords(), 1);
    }
    EXPECT_EQ(CountedTestItem::live, liveBefore);
}

// A class whose record runs out of memory.
class OutOfMemoryItem : public CObject
{
    DECLARE_RUNTIME_CLASS(OutOfMemoryItem)

public:
    void serialize(CArchive& ar) override
    {
        if (ar.isStoring())
            ar.writeInt(0);
        else
            throw std::bad_alloc();
    }
};

IMPLEMENT_RUNTIME_CLASS(OutOfMemoryItem, CObject, 1)

// Loading promises archive exceptions: running out of memory on a file's
// say-so is one more damaged file, also inside nested keyed data.
TEST(LoaderFaultTest, RunningOutOfMemoryIsAnArchiveError)
{
    OutOfMemoryItem item;
    QByteArray direct = storeToBytes([&](CArchive& ar) { ar.writeObject(&item); });
    CArchive ar(&direct, CArchive::Load);
    EXPECT_THROW(ar.readObject(), MArchiveLoadTooLarge);

    ArchiveTestNode root(0, "root");
    MSerializeHelper::addObject(root.keyed, "Item", &item, false, false);
    QByteArray nested = storeToBytes([&](CArchive& ar) { ar.writeObject(&root); });
    EXPECT_THROW(loadNode(nested), MArchiveLoadTooLarge);
}

// --- Sizes from loaded values ---------------------------------------------------------------

// A figure spanning the whole int range: its size saturates instead of
// overflowing, and its anchored extent stops at the largest a line takes.
// A file cannot hold one (its coordinates are refused where they are read);
// a figure can still be built so.
TEST(LoaderFaultTest, ShapeExtentOfExtremeCoordinatesSaturates)
{
    MShape loaded;
    loaded.addElement(new MSimpleLineSegment(MPoint(-1e12, -1e12), MPoint(1e12, 1e12), CString()));
    EXPECT_THROW(reloaded(loaded), MArchiveValueOutOfRange);

    const IntPoint size = loaded.extentSize();
    EXPECT_EQ(size.x, INT_MAX);
    EXPECT_EQ(size.y, INT_MAX);
    MDrawContext context;
    for (int anchor : {MShape::AnchorHanging, MShape::AnchorStanding, MShape::AnchorTextBaseline}) {
        SCOPED_TRACE(anchor);
        loaded.setAnchorMode(anchor);
        MExtent extent;
        IntPoint position(100, 100);
        loaded.drawAnchored(extent, context, position, true);
        EXPECT_EQ(extent.width(), MShape::kMaxAnchoredExtent);
        EXPECT_GT(extent.height(), 0);
    }
}

// A figure whose every number is one of these, each once.
MShape figureOfMarkedNumbers(std::vector<double>& markers)
{
    markers.clear();
    double next = 10.5;
    const auto marked = [&] {
        markers.push_back(next);
        next += 1.0;
        return markers.back();
    };
    const auto point = [&] {
        const double x = marked();
        return MPoint(x, marked());
    };
    MShape shape;
    const MPoint start = point();
    const MPoint end = point();
    shape.addElement(new MSimpleLineSegment(start, end, CString()));
    auto* curve = new MSimpleBezierFigure();
    const MPoint from = point();
    const MPoint control1 = point();
    const MPoint control2 = point();
    curve->addCurve(from, control1, control2, point());
    shape.addElement(curve);
    const MPoint centre = point();
    shape.addElement(new MSimpleCircle(centre, marked(), CString()));
    const MPoint arcCentre = point();
    const double radius = marked();
    const double startAngle = marked();
    shape.addElement(new MSimpleArc(arcCentre, radius, startAngle, marked(), CString(), false));
    shape.addElement(new MPointElement(point(), CString()));
    return shape;
}

// Numbers that no figure the program makes holds: each refuses the figure
// where it is read, so that no measuring or drawing sees it. Numbers up to
// the bound are read as stored, and such a figure measures and draws in
// int arithmetic without overflow (the sanitizer build checks).
TEST(LoaderFaultTest, FigureNumbersBeyondTheBoundRefuseTheFigure)
{
    std::vector<double> markers;
    MShape original = figureOfMarkedNumbers(markers);
    const QByteArray bytes = storeToBytes([&](CArchive& ar) { ar.writeObject(&original); });
    const auto withNumber = [&](double marker, double value) {
        QByteArray stored(sizeof marker, Qt::Uninitialized);
        std::memcpy(stored.data(), &marker, sizeof marker);
        const qsizetype at = bytes.indexOf(stored);
        EXPECT_GE(at, 0) << marker;
        EXPECT_EQ(bytes.indexOf(stored, at + 1), -1) << marker;
        QByteArray damaged = bytes;
        std::memcpy(damaged.data() + at, &value, sizeof value);
        return damaged;
    };
    const auto load = [](QByteArray stored) {
        CArchive ar(&stored, CArchive::Load);
        return std::unique_ptr<MShape>(readOwnedObject<MShape>(ar));
    };
    ASSERT_NE(load(bytes), nullptr);

    const double hostile[] = {
        1.7e308, -1.7e308, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), std::nextafter(kMaxStoredMagnitude, 1e300), -1e12,
    };
    for (double marker : markers) {
        for (double value : hostile) {
            SCOPED_TRACE(testing::Message() << marker << " stored as " << value);
            EXPECT_THROW(load(withNumber(marker, value)), MArchiveValueOutOfRange);
        }
        for (double value : {kMaxStoredMagnitude, -kMaxStoredMagnitude}) {
            SCOPED_TRACE(testing::Message() << marker << " stored as " << value);
            std::unique_ptr<MShape> shape = load(withNumber(marker, value));
            ASSERT_NE(shape, nullptr);
            int left = 0, right = 0, bottom = 0, top = 0;
            EXPECT_TRUE(shape->getExtent(IntPoint(1000, -1000), left, right, bottom, top, true));
            EXPECT_LE(left, right);
            EXPECT_LE(bottom, top);
            const IntPoint size = shape->extentSize();
            EXPECT_GT(size.x, 0);
            QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            MDrawContext context(&image);
            context.setZoom(0, 0.1);
            shape->drawAtTopLeft(context, IntPoint(5, 5), true);
            shape->drawAtTopLeft(context, IntPoint(5, 5), false);
            MExtent extent;
            IntPoint position(5, 5);
            shape->drawAnchored(extent, context, position, false);
        }
    }
}

// A styled text of an absurd size draws no smaller than one of a large size.
TEST(LoaderFaultTest, StyledTextOfHugeSizeKeepsAValidFont)
{
    for (int size : {INT_MAX, 1 << 27, 1 << 30}) {
        SCOPED_TRACE(size);
        MFancyText original("x", 0, size, MFancyText::kDefaultFamily, MFancyText::kBlack);
        MFancyText loaded = reloaded(original);
        EXPECT_EQ(loaded.size(), size);
        const MFancyText large("x", 0, 1000, MFancyText::kDefaultFamily, MFancyText::kBlack);
        EXPECT_GE(loaded.font().pixelSize(), large.font().pixelSize());
    }
}

} // namespace
